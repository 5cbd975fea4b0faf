// ground-chooser [repeats]: builds the ground chooser of a side panel as the column editor does,
// shows it and has it show a row's ground type, feature and background, and prints the time of each
// opening against its budget of 0.2 s. Needs a display; scripts/bench starts a virtual one.

#include "desktop.h"
#include "harness.h"
#include "measurements.h"

#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "plugins/strata/common/stratigraphic_ground.h"
#include "plugins/strata/common/stratigraphic_ground_controller.h"
#include "resources/resources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace kv::bench {
namespace {

constexpr double kBudgetSeconds = 0.2;

/// One current row with a ground, a feature and a background, as the chooser reads it.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, so nothing is deleted through a base
class OneRow final : public StratigraphicCommonController
{
public:
    void refreshRows(bool) override {}
    int getGroundCode() const override { return 301; }
    int getFeatureCode() const override { return 517; }
    int getBackgroundCode() const override { return 55; }
    ColumnLayerRecord getIndexParts() const override { return {}; }
    void setIndexPart(std::wstring ColumnLayerRecord::*, const std::wstring&) override {}
    void clearIndexParts() override {}
    void applyIndex(const std::vector<std::uint8_t>&) override {}
    void applyGround(const std::vector<std::uint8_t>&) override {}
    void disableChoosers() override {}
    std::vector<StratigraphicRow>* getRows() override { return &rows_; }

private:
    std::vector<StratigraphicRow> rows_;
};

double openChooser()
{
    OneRow row;
    StratigraphicGroundController ground(row);
    QWidget panel;
    QElapsedTimer timer;
    timer.start();
    auto* layout = new QVBoxLayout(&panel);
    auto* chooser = new StratigraphicGround(KV_Modes::StratigraphicColumns, &ground, &panel);
    layout->addWidget(chooser);
    panel.show();
    while (!panel.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    emit chooser->signalSetCurrentChoosedGround();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

void groundChooser(const Arguments& arguments)
{
    requireDisplay();
    const int repeats = std::max(1, intArgument(arguments, 0, 10));
    int argc = 1;
    char name[] = "kelvora-bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    registerResources();

    const Series openings = openGroundChooser(repeats);
    const double slowest = openings.max() / 1000;
    std::printf("ground chooser (209 boxes) opened %d times: first %.3f s, median %.3f s, slowest %.3f s; "
                "budget %.1f s%s\n",
                repeats, openings.ms.front() / 1000, openings.median() / 1000, slowest, kBudgetSeconds,
                slowest > kBudgetSeconds ? ": OVER BUDGET" : "");
}

const Registration kRegistration{{"ground-chooser", "[repeats]", groundChooser}};

} // namespace

Series openGroundChooser(int repeats)
{
    Series openings;
    for (int i = 0; i < repeats; ++i)
        openings.add(openChooser());
    return openings;
}

} // namespace kv::bench
