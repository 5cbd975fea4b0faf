/*
 * Lays hatches out on captioned sheets and saves four pictures to look over by eye: the ground
 * codes in two parts, the feature codes, and a few chosen pairs. entriesOf turns a range of codes
 * into captioned hatches, combinations builds its own list, and contactSheet draws either kind of
 * list in a grid. The test asserts only that each sheet could be saved, so whether a pattern looks
 * right is left to the person who opens it.
 */
#include "hatch_codes.h"

#include "constants/rocks.h"
#include "ui/hatches/ground_hatch.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace kv {
namespace {

struct SheetEntry
{
    GroundHatch hatch;
    QString caption;
};

QString nameOf(int code)
{
    // A code without a Russian name makes at() throw, so the test fails instead of drawing an
    // empty caption.
    return QString::number(code) + " " + QString::fromStdWString(kRockNames.at({Language::Russian, code}));
}

std::vector<SheetEntry> entriesOf(std::vector<int>::const_iterator first,
                                  std::vector<int>::const_iterator last, bool features)
{
    std::vector<SheetEntry> entries;
    for (auto code = first; code != last; ++code) {
        // A fresh hatch for each code keeps the other member at its default, so a ground is drawn
        // without a feature and the reverse.
        GroundHatch hatch;
        (features ? hatch.featureCode : hatch.groundCode) = *code;
        entries.push_back({hatch, nameOf(*code)});
    }
    return entries;
}

// Draws the hatches at twice their size with their captions, so that the set can be looked over as
// a geologist reads a legend.
QImage contactSheet(const std::vector<SheetEntry>& entries)
{
    constexpr int kScale = 2;
    constexpr int kColumns = 3;
    const QSize cell(kHatchSize.width() * kScale + 24, kHatchSize.height() * kScale + 22);
    // Rounds up so that a part-filled last row gets its place: 22 features give (22 + 2) / 3 = 8
    // rows.
    const int rows = int(entries.size() + kColumns - 1) / kColumns;
    QImage sheet(cell.width() * kColumns, cell.height() * rows, QImage::Format_RGB32);
    sheet.fill(QColor(225, 225, 225));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QImage picture = groundHatchImage(entries[i].hatch);
        const QPoint corner(int(i % kColumns) * cell.width() + 12, int(i / kColumns) * cell.height() + 16);
        painter.setPen(Qt::black);
        painter.drawText(QRect(corner.x(), corner.y() - 15, cell.width() - 14, 14), Qt::AlignLeft,
                         entries[i].caption);
        painter.drawImage(QRect(corner, picture.size() * kScale), picture);
    }
    return sheet;
}

// A few grounds with a feature over them in the colour of a background.
std::vector<SheetEntry> combinations()
{
    const GroundHatch hatches[] = {
        {101, 516, hatchColorOf(777)}, {103, 516, hatchColorOf(777)}, {8, 510, hatchColorOf(55)},
        {31, 515, hatchColorOf(14)},   {18, 522, hatchColorOf(41)},   {404, 501, hatchColorOf(638)},
        {25, 519, hatchColorOf(110)},  {406, 520, hatchColorOf(21)},  {kNoGroundCode, 508, hatchColorOf(612)},
    };
    std::vector<SheetEntry> entries;
    for (const GroundHatch& hatch : hatches) {
        entries.push_back(
            {hatch,
             QString("%1 + %2, %3").arg(hatch.groundCode).arg(hatch.featureCode).arg(hatch.color.name())});
    }
    return entries;
}

TEST(HatchContactSheet, EveryGroundAndFeatureIsDrawnOnTheSheet)
{
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    const QString folder = QStringLiteral(KV_SCREENSHOT_FOLDER "/");
    // The codes ascend, so this splits them into the 38 below 101 and the 34 from 101 on, which
    // makes sheets of 13 and 12 rows.
    const auto technogenic = std::find(kGroundCodes.begin(), kGroundCodes.end(), 101);
    EXPECT_TRUE(contactSheet(entriesOf(kGroundCodes.begin(), technogenic, false))
                    .save(folder + "ground-hatches-1.png"));
    EXPECT_TRUE(contactSheet(entriesOf(technogenic, kGroundCodes.end(), false))
                    .save(folder + "ground-hatches-2.png"));
    EXPECT_TRUE(contactSheet(entriesOf(kFeatureCodes.begin(), kFeatureCodes.end(), true))
                    .save(folder + "feature-marks.png"));
    EXPECT_TRUE(contactSheet(combinations()).save(folder + "hatch-combinations.png"));
}

} // namespace
} // namespace kv
