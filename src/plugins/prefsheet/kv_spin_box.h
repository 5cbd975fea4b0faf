#pragma once

#include <QSpinBox>

namespace kv {

/// A spin box that steps once per press: holding an arrow button or an arrow key never repeats.
class KVSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

protected:
    // The base class repeats and accelerates the steps from its timers.
    void timerEvent(QTimerEvent* event) override;
};

} // namespace kv
