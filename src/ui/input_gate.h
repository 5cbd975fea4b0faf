#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kv {

/// While it lives, the user's input reaches only the widgets inside `open`: every other key, mouse,
/// wheel, touch, shortcut and close request of the program is dropped. A long step that keeps the
/// interface alive (a load, a build) holds one, so that nothing can change or close the data it
/// works on while its "Прервать" button stays usable.
class InputGate : public QObject
{
    Q_OBJECT

public:
    /// `open` may be null: then no widget takes input.
    explicit InputGate(QWidget* open);
    ~InputGate() override;
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOpen(QObject* watched) const;

    QPointer<QWidget> open_;
};

} // namespace kv
