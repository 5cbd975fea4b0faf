#pragma once

#include "constants/codes.h"

#include <QWidget>

#include <functional>

namespace kv {

/// The kind that new samples get, and that a double click gives a stored sample: three buttons side by
/// side, the disturbed kind chosen at the start.
class TestsCode : public QWidget
{
    Q_OBJECT

public:
    /// `choose` hears of every kind the user picks.
    TestsCode(std::function<void(SampleKind)> choose, QWidget* parent);

public slots:
    void slotButButton();
    void slotMonolitButton();
    void slotGrossButton();

private:
    std::function<void(SampleKind)> choose_;
};

} // namespace kv
