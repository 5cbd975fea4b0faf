#pragma once

#include <QLabel>

namespace kv {

/// A label that paints its text on one line at a fixed baseline, elided in the middle to its
/// width, so that both ends of a long path stay in sight. The label keeps the whole text.
class MiddleElidedLabel : public QLabel
{
    Q_OBJECT

public:
    MiddleElidedLabel(const QString& text, int baseline, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int baseline_;
};

} // namespace kv
