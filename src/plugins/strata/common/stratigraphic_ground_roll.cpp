/*
 * Builds the tabs of the chooser from static tables of codes, arranged as groups, rows and boxes.
 * The panel's constructor picks the table of its kind, makes a check box for each code and
 * registers it with the controller; captions and swatch colours are looked up by the same code. A
 * user's toggle passes through `onToggled` to the controller, which clears the other boxes and
 * stores the choice. Toggles that the controller causes itself come back to the same handler and
 * are dropped there.
 */
#include "plugins/strata/common/stratigraphic_ground_roll.h"

#include "constants/backgrounds.h"
#include "constants/geochronology.h"
#include "constants/rocks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

namespace kv {

/// One box of a row: its code, the width that lines the boxes to its right up in columns (0: its
/// own), and whether its indicator stays at the first line of a caption of several lines.
struct ChoiceBoxPlan
{
    int code = 0;
    int minimumWidth = 0;
    bool topLeft = false;
};

/// A row of boxes, or a sub-heading line between rows (an empty heading spaces the groups).
struct ChoiceRowPlan
{
    std::vector<ChoiceBoxPlan> boxes;
    // Null marks a row of boxes. A heading is only pointed at, so its text must live as long as
    // the static tables; an empty text still makes a heading row.
    const std::wstring* heading = nullptr;
};

namespace {

struct ChoiceGroupPlan
{
    QString caption;
    std::vector<ChoiceRowPlan> rows;
};

// A named object, because `headingRow` keeps the address of its text.
const std::wstring kSpacer;

// Stores the address of `text`, so the argument must be a lasting `std::wstring`. A literal would
// make a temporary and leave the pointer dangling.
ChoiceRowPlan headingRow(const std::wstring& text)
{
    return {{}, &text};
}

/// One background row a code, the runs ascending, as the group lists its subdivisions.
std::vector<ChoiceRowPlan> backgroundRows(std::initializer_list<std::pair<int, int>> runs)
{
    // Both ends of a run are included and the runs keep their given order. {21, 29} and {210, 212}
    // give 9 + 3 = 12 rows: 21 to 29, then 210, 211 and 212, with none of the codes between 29 and
    // 210.
    std::vector<ChoiceRowPlan> rows;
    for (const auto& [first, last] : runs) {
        for (int code = first; code <= last; ++code) {
            // One box with default width and indicator, and no heading. `addBackgroundRow` is
            // given just the first box of a row, so background rows must hold exactly one.
            rows.push_back({{{code}}});
        }
    }
    return rows;
}

std::vector<ChoiceRowPlan> joined(std::initializer_list<std::vector<ChoiceRowPlan>> parts)
{
    // Appends the parts in order, so a heading stays directly above its runs. Group 6.2 comes to
    // 27 rows: a heading, 12 boxes, a spacer and a heading, then 12 boxes.
    std::vector<ChoiceRowPlan> rows;
    for (const auto& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

// Each row lists its boxes from left to right as {code, minimum width, indicator at the top}.
const std::vector<ChoiceGroupPlan>& groundTypeGroups()
{
    constexpr bool kTopLeft = true;
    // Built on the first call and returned by reference. The order is that of the screen, not of
    // the numbers: 15 stands before 13. In the first row box 1 takes at least 170 pixels and box 2
    // at least 120, so the boxes to their right start at the same place as in the rows below with
    // the same widths. A caption that needs more room than its minimum widens its box and shifts
    // the rest of that row.
    static const std::vector<ChoiceGroupPlan> groups{
        {QStringLiteral("4.1. Осадочные грунты"),
         {{{{1, 170}, {2, 120}, {3}}},
          {{{4, 170}, {5, 120}, {6}}},
          {{{7, 170}, {8, 120}, {9}}},
          {{{10, 170}, {11}}},
          {{{12, 170}}},
          {{{15, 170}, {13}}},
          {{{16, 170}, {14}}},
          {{{18, 170}, {17}}},
          {{{19, 170}}},
          {{{20, 170}, {21}}},
          {{{23, 170}, {22}}},
          {{{24, 170}, {25}}},
          {{{26, 170}, {27}}},
          {{{28, 170}}},
          {{{29, 170}}},
          {{{30, 170}, {31}}},
          {{{32, 170}, {33}}},
          {{{34, 170}, {35}}},
          {{{36, 170}}},
          {{{37, 170}}},
          {{{38, 170}}}}},
        {QStringLiteral("4.2. Искуственные грунты"),
         {{{{101, 0, kTopLeft}}},
          {{{102, 0, kTopLeft}}},
          {{{103, 0, kTopLeft}}},
          {{{104, 0, kTopLeft}}},
          {{{105, 0, kTopLeft}}},
          {{{106}}}}},
        {QStringLiteral("4.3. Интрузивные (глубинные) грунты"),
         {{{{201, 190}, {202}}}, {{{203, 190}, {204}}}, {{{205, 190}, {206}}}, {{{207, 190}, {208}}}}},
        {QStringLiteral("4.4. Эффузивные (излившиеся) грунты"),
         {{{{301, 190}, {302}}},
          {{{303, 190}, {304}}},
          {{{305}}},
          {{{306}}},
          {{{307}}},
          {{{308}}},
          {{{309}}},
          {{{310}}},
          {{{311, 190}, {312}}}}},
        {QStringLiteral("4.5. Метаморфические грунты"),
         {{{{401, 150}, {402, 115}, {403}}}, {{{405, 150}, {406, 115}, {404}}}, {{{408, 272}, {407}}}}},
    };
    return groups;
}

const std::vector<ChoiceGroupPlan>& featureGroups()
{
    // The codes run from 501 to 522 in reading order. 517 and 522 have rows to themselves and no
    // minimum width, as nothing to their right has to line up.
    static const std::vector<ChoiceGroupPlan> groups{
        {QStringLiteral("5.1. Особенности грунтов"),
         {{{{501, 170}, {502}}},
          {{{503, 170}, {504}}},
          {{{505, 170}, {506}}},
          {{{507, 170}, {508}}},
          {{{509, 170}, {510}}},
          {{{511, 170}, {512}}},
          {{{513, 170}, {514}}},
          {{{515, 170}, {516}}},
          {{{517}}},
          {{{518, 170}, {519}}},
          {{{520, 170}, {521}}},
          {{{522}}}}},
    };
    return groups;
}

const std::vector<ChoiceGroupPlan>& backgroundGroups()
{
    // The headings and spacers are rows of their own, so group 6.3 has 64 rows: 5 + 16 + 38 boxes,
    // three headings and two spacers.
    static const std::vector<ChoiceGroupPlan> groups{
        // No full stop after "6.1", unlike the two groups below it.
        {QStringLiteral("6.1 ") + QString::fromStdWString(kQuaternaryGeneticTypesHeading),
         backgroundRows({{11, 19}, {110, 132}})},
        {QStringLiteral("6.2. Нестратиграфические подразделения"),
         joined({{headingRow(kIntrusiveFormationsHeading)},
                 backgroundRows({{21, 29}, {210, 212}}),
                 {headingRow(kSpacer), headingRow(kMetamorphicFormationsHeading)},
                 backgroundRows({{31, 39}, {310, 312}})})},
        {QStringLiteral("6.3. Стратиграфические подразделения"),
         joined({{headingRow(kErathemsHeading)},
                 backgroundRows({{41, 45}}),
                 {headingRow(kSpacer), headingRow(kSystemsHeading)},
                 backgroundRows({{51, 59}, {510, 516}}),
                 {headingRow(kSpacer), headingRow(kSeriesHeading)},
                 backgroundRows({{61, 69}, {610, 638}})})},
    };
    return groups;
}

const std::vector<ChoiceGroupPlan>& groupsOf(GroundChoice kind)
{
    // Background leaves the switch for the return at the end, so every path returns a table, and
    // without a `default` the compiler can still warn of an unhandled kind.
    switch (kind) {
    case GroundChoice::GroundType:
        return groundTypeGroups();
    case GroundChoice::Feature:
        return featureGroups();
    case GroundChoice::Background:
        break;
    }
    return backgroundGroups();
}

template <typename Table, typename Key>
QString captionOf(const Table& table, const Key& key)
{
    // A code missing from the table gives an empty caption instead of an exception; its box is
    // still made and registered. The key type differs by table: language and code for rocks, the
    // code alone for backgrounds.
    const auto entry = table.find(key);
    return entry == table.end() ? QString() : QString::fromStdWString(entry->second);
}

QLabel* makeSwatch(QWidget* parent, int code)
{
    auto* swatch = new QLabel(parent);
    swatch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The label has no text, so under the fixed policy it would shrink to almost nothing without
    // this width.
    swatch->setMinimumWidth(100);
    swatch->setFrameShape(QFrame::StyledPanel);
    swatch->setFrameShadow(QFrame::Raised);
    const auto colour = kSoilColors.find(code);
    // A code without a colour keeps the default palette and shows as an unfilled frame.
    if (colour != kSoilColors.end()) {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window,
                         QColor(colour->second.red, colour->second.green, colour->second.blue));
        swatch->setPalette(palette);
        swatch->setAutoFillBackground(true);
    }
    return swatch;
}

} // namespace

StratigraphicChoiceRoll::StratigraphicChoiceRoll(const KV_Modes& mode, GroundChoice kind,
                                                 StratigraphicGroundController* controller,
                                                 QTabWidget* parent)
    : RollControl(mode, parent), kind_(kind), controller_(controller)
{
    QVBoxLayout* content = getContentLayout();
    content->setContentsMargins(10, 5, 5, 5);
    for (const ChoiceGroupPlan& groupShape : groupsOf(kind)) {
        auto* group = new QGroupBox(groupShape.caption, getContentWidget());
        group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        group->setMaximumWidth(480);
        auto* rows = new QVBoxLayout(group);
        for (const ChoiceRowPlan& row : groupShape.rows) {
            // Tested first because heading rows have no boxes: calling `front()` on their empty
            // vector would be undefined behaviour.
            if (row.heading != nullptr) {
                rows->addWidget(new QLabel(QString::fromStdWString(*row.heading), group));
            } else if (kind == GroundChoice::Background) {
                addBackgroundRow(group, row.boxes.front().code);
            } else {
                addGroundRow(group, row);
            }
        }
        content->addWidget(group);
    }
    // Done after all groups are in, so that the size hint read below covers the whole content.
    setWidget(getContentWidget());
    // The frame counts twice, once for each side: a content hint of 480, a bar of 17 and a frame
    // of 1 would give 480 + 17 + 2 = 499.
    if (mode == KV_Modes::StratigraphicColumns) {
        // The column editor's side panel has room for the widest row beside the scroll bar: the
        // tab scrolls up and down only.
        setMinimumWidth(getContentWidget()->sizeHint().width() + verticalScrollBar()->sizeHint().width() +
                        2 * frameWidth());
    } else {
        // The IGE column's side panel is narrower than the widest rows of boxes in some fonts:
        // scroll rather than cut them off.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

QCheckBox* StratigraphicChoiceRoll::boxOf(int code) const
{
    const auto box = boxes_.find(code);
    return box == boxes_.end() ? nullptr : box->second;
}

QCheckBox* StratigraphicChoiceRoll::addBox(QGroupBox* group, QHBoxLayout* row, int code,
                                           const QString& caption)
{
    auto* box = new QCheckBox(caption, group);
    // Registered before the signal is connected, so that by the first toggle the controller can
    // already find the box and clear it along with the others.
    controller_->registerBox(kind_, group, box, code);
    boxes_.emplace(code, box);
    // `toggled` fires for changes made in code as well as for clicks, which is why `onToggled` has
    // to ask the controller's flag first.
    connect(box, &QCheckBox::toggled, this,
            [this, box, code](bool checked) { onToggled(box, code, checked); });
    row->addWidget(box, 0);
    return box;
}

void StratigraphicChoiceRoll::addGroundRow(QGroupBox* group, const ChoiceRowPlan& rowShape)
{
    // Made without a parent; `addLayout` below hands it to the group's layout, which then owns it.
    // The boxes are already children of the group.
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft);
    for (const ChoiceBoxPlan& boxPlan : rowShape.boxes) {
        // Always the Russian names, whatever the report language.
        QCheckBox* box = addBox(group, row, boxPlan.code,
                                captionOf(kRockNamesNumbered, TermKey{Language::Russian, boxPlan.code}));
        if (boxPlan.minimumWidth > 0) {
            // A check box may otherwise grow and take spare width, which would break the columns.
            // A width of 0 leaves the default policy in place.
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            box->setMinimumWidth(boxPlan.minimumWidth);
        }
        if (boxPlan.topLeft) {
            box->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top;}"));
        }
    }
    // The cast relies on the constructor having given the group its `QVBoxLayout` before any row
    // is added.
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
}

void StratigraphicChoiceRoll::addBackgroundRow(QGroupBox* group, int code)
{
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft);
    addBox(group, row, code, captionOf(kBackgroundCodeNames, code));
    // Takes up the spare width, so the swatches line up at the right edge however long the
    // captions are.
    row->addStretch(1);
    row->addWidget(makeSwatch(group, code));
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
}

void StratigraphicChoiceRoll::onToggled(QCheckBox* box, int code, bool checked)
{
    if (!controller_->isSignalEnabled(kind_)) {
        return; // the controller is showing a choice itself
    }
    // If 3 is checked and the user checks 5, box 3 is cleared quietly and 5 becomes the choice.
    // Clicking 5 again arrives with `checked` false and chooses 999, or 777 on the background tab.
    // No roll is passed, since a box just clicked needs no scrolling to.
    controller_->uncheckOtherBoxes(kind_, box);
    controller_->setCurrent(kind_, checked ? code : noneCodeOf(kind_), nullptr);
}

StratigraphicGroundRoll::StratigraphicGroundRoll(const KV_Modes& mode,
                                                 StratigraphicGroundController* controller,
                                                 QTabWidget* parent)
    : StratigraphicChoiceRoll(mode, GroundChoice::GroundType, controller, parent)
{}

StratigraphicFeatureRoll::StratigraphicFeatureRoll(const KV_Modes& mode,
                                                   StratigraphicGroundController* controller,
                                                   QTabWidget* parent)
    : StratigraphicChoiceRoll(mode, GroundChoice::Feature, controller, parent)
{}

// The Background kind gives this tab its swatch rows and makes a choice on it set the hatch colour
// too.
StratigraphicGroundFonRoll::StratigraphicGroundFonRoll(const KV_Modes& mode,
                                                       StratigraphicGroundController* controller,
                                                       QTabWidget* parent)
    : StratigraphicChoiceRoll(mode, GroundChoice::Background, controller, parent)
{}

} // namespace kv
