#pragma once

#include <QLabel>

namespace kv {

/// The projects folder above the list, in blue. A long path is elided in the middle as it is
/// painted; the label keeps the whole text.
class PathProjectLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PathProjectLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kv
