#pragma once

#include <QWidget>

#include <vector>

namespace kv {

/// One choice of a group: its button's text and the code it stands for.
struct Choice
{
    QString text;
    int code = 0;
};

/// A titled group of radio buttons of the side panel, each row of choices centred on a line. A
/// click on a button tells its code.
class ChoiceGroup : public QWidget
{
    Q_OBJECT

public:
    /// `lines` are the rows of buttons; the button of `initialCode` is on at the start.
    ChoiceGroup(const QString& title, const std::vector<std::vector<Choice>>& lines, int initialCode,
                QWidget* parent);

signals:
    void signalChosen(int code);
};

} // namespace kv
