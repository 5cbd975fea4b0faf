/*
 * Builds a fixed legend out of a constant two-by-two table of level kinds. The constructor walks
 * that table and puts a name label and a small symbol box for each kind into a grid, with the
 * texts taken from the shared constant maps. It neither reads the project nor reacts to input.
 */
#include "plugins/intervals/aquabook/water_conventions.h"

#include "constants/water_levels.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace kv {
namespace {

constexpr int kMaximumWidth = 500;
constexpr int kSymbolWidth = 30;

/// A kind in the legend, and the least width of its name so that both columns line up.
struct LegendCell
{
    WaterLevelKind kind;
    int nameWidth;
};

/// Two rows of two kinds: appeared and confined above, steady and spring below.
constexpr std::array<std::array<LegendCell, 2>, 2> kLegendRows{{
    {{{WaterLevelKind::Appeared, 100}, {WaterLevelKind::Confined, 60}}},
    {{{WaterLevelKind::Steady, 100}, {WaterLevelKind::Spring, 60}}},
}};

QLabel* nameLabel(const LegendCell& cell, QWidget* parent)
{
    // `at` throws for a missing key, so a kind added to kLegendRows needs an entry in the name map
    // here and in the symbol map used by symbolBox.
    auto* label = new QLabel(QString::fromStdWString(kWaterKindNames.at(cell.kind)), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(cell.nameWidth);
    return label;
}

QLineEdit* symbolBox(WaterLevelKind kind, QWidget* parent)
{
    auto* box = new QLineEdit(QString::fromStdWString(kWaterKindSymbols.at(kind)), parent);
    box->setReadOnly(true);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setMaximumWidth(kSymbolWidth);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

} // namespace

WaterConventions::WaterConventions(QWidget* parent) : QWidget(parent)
{
    auto* group = new QGroupBox(QString::fromStdWString(kWaterLegendTitle), this);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    group->setMaximumWidth(kMaximumWidth);

    auto* grid = new QGridLayout;
    for (int row = 0; row < int(kLegendRows.size()); ++row) {
        for (int pair = 0; pair < int(kLegendRows[row].size()); ++pair) {
            const LegendCell& cell = kLegendRows[row][pair];
            // Each kind takes two grid columns, name then symbol: pair 0 fills columns 0 and 1,
            // pair 1 fills columns 2 and 3.
            grid->addWidget(nameLabel(cell, group), row, 2 * pair);
            grid->addWidget(symbolBox(cell.kind, group), row, 2 * pair + 1, Qt::AlignLeft);
        }
    }
    auto* rows = new QVBoxLayout(group);
    // The grid sits inside a second layout so that it can be centred in the group as one block.
    rows->addLayout(grid);
    rows->setAlignment(grid, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
}

} // namespace kv
