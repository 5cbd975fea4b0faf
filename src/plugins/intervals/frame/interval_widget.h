#pragma once

#include "model/host/observer.h"
#include "ui/kv_widget.h"

#include <memory>

namespace kv {

class IKelvoraController;
class IntervalController;
class IntervalRoll;
class IntervalTable;
class LithologySideController;
class LithologySideTable;

/// The page of an interval module: the lithology beside the table (when the module shows it), the
/// table and the side panel, from left to right. It owns the lithology's controller.
class IntervalPage : public QWidget
{
    Q_OBJECT

public:
    IntervalPage(IntervalController* controller, QWidget* parent);
    ~IntervalPage() override;

    IntervalTable* table() const { return table_; }
    IntervalRoll* roll() const { return roll_; }
    /// Null when the module shows no lithology beside its table.
    LithologySideTable* sideTable() const { return sideTable_; }

public slots:
    void slotCloseAllEditCell();
    bool slotUpdateDB();
    void slotDelSelectedRecord();
    void slotAddSelectedRecord();
    void slotUpdateComplexPoints();
    void slotUpdateInfo();

private:
    IntervalController* controller_ = nullptr;
    std::unique_ptr<LithologySideController> side_;
    LithologySideTable* sideTable_ = nullptr;
    IntervalTable* table_ = nullptr;
    IntervalRoll* roll_ = nullptr;
};

/// The module widget of an interval table. It follows the central controller: every change of the
/// project reloads the rows.
class IntervalWidget : public KVWidget, public IMObserver
{
    Q_OBJECT

public:
    IntervalWidget(IKelvoraController* central, std::unique_ptr<IntervalController> controller);
    ~IntervalWidget() override;

    IntervalController* controller() const { return controller_.get(); }
    IntervalPage* page() const { return page_; }

    void update() override;

private:
    IKelvoraController* central_ = nullptr;
    std::unique_ptr<IntervalController> controller_;
    IntervalPage* page_ = nullptr;
};

/// The body of a member's `createWidget`: the widget over a new `Controller`, shown maximised.
/// It catches nothing, so a failure to build reaches the host.
template <class Controller>
QWidget* createIntervalWidget(IKelvoraController* central)
{
    auto* widget = new IntervalWidget(central, std::make_unique<Controller>(central));
    widget->showMaximized();
    return widget;
}

} // namespace kv
