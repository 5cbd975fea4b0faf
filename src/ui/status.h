#pragma once

#include <QWidget>

#include <Qt>

class QLabel;
class QProgressBar;

namespace kv {

/// The progress of a long drawing or report: a text line and a bar. It lays out nothing itself; its
/// owner places the two parts.
class Status : public QWidget
{
    Q_OBJECT

public:
    explicit Status(QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    QProgressBar* progressBar() const { return progressBar_; }

    void setRange(int minimum, int maximum);
    void setValue(int value);
    /// Shows the text, shortened in its middle to at most 350 pixels of the label's font.
    void setText(const QString& text);

protected:
    /// Puts the text and the bar into a box titled "Статус формирования", the text above the bar
    /// (`Qt::Vertical`) or beside it, and hides the panel until its owner shows it.
    void placeInTitledBox(Qt::Orientation orientation);

private:
    QProgressBar* progressBar_ = nullptr;
    QLabel* label_ = nullptr;
};

/// The ready-laid-out progress of the section panels: a titled box with the text above the bar. It
/// starts hidden; its owner shows it while a drawing is formed.
class CalcStatus : public Status
{
    Q_OBJECT

public:
    explicit CalcStatus(QWidget* parent = nullptr);
};

} // namespace kv
