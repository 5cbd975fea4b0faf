#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kv {

/// While it lives, the user's input reaches only the widgets inside `open`: every other key, mouse,
/// wheel, touch, shortcut and close request of the program is dropped. A long step that keeps the
/// interface alive (a load, a build) holds one, so that nothing can change or close the data it
/// works on while its "Прервать" button stays usable.
///
/// A modal window that the step shows meanwhile (a message, a question, a file dialog) is open too,
/// with its popups, for as long as it is the active modal window: the step waits for its answer,
/// and modality keeps that answer from reaching anything else.
class InputGate : public QObject
{
    Q_OBJECT

public:
    /// `open` may be null: then no widget but a later modal window takes input.
    explicit InputGate(QWidget* open);
    ~InputGate() override;
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOpen(QObject* watched) const;
    bool inLaterModal(const QWidget* widget) const;

    QPointer<QWidget> open_;
    /// The modal window active when the gate was taken: it stays gated like the rest.
    QPointer<QWidget> earlierModal_;
};

} // namespace kv
