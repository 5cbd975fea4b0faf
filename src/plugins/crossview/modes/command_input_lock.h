#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace kv {

/// While a long command of the module runs it lets pending events through, so that its progress
/// shows and "Прервать" can be pressed. This lock keeps every other input away meanwhile: mouse, key,
/// wheel and shortcut events reach only the widgets inside the open ones, and no window closes, so
/// nothing can change or close the project under the running command. Installed on the application
/// for the lock's life; locks may nest.
class CommandInputLock : public QObject
{
public:
    explicit CommandInputLock(std::vector<QPointer<QWidget>> open = {});
    ~CommandInputLock() override;
    CommandInputLock(const CommandInputLock&) = delete;
    CommandInputLock& operator=(const CommandInputLock&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOpen(const QObject* watched) const;

    std::vector<QPointer<QWidget>> open_;
};

} // namespace kv
