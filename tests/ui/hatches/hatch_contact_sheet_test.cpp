#include "hatch_codes.h"

#include "constants/rocks.h"
#include "ui/hatches/ground_hatch.h"

#include <QDir>
#include <QPainter>
#include <algorithm>

#include <gtest/gtest.h>

namespace kv {
namespace {

// Draws every ground pattern and feature mark at twice its size with its code and name, so that
// the set can be looked over as a geologist reads a legend.
QImage contactSheet(const std::vector<int>& codes, bool features)
{
    constexpr int kScale = 2;
    constexpr int kColumns = 3;
    const QSize cell(kHatchSize.width() * kScale + 24, kHatchSize.height() * kScale + 22);
    const int rows = int(codes.size() + kColumns - 1) / kColumns;
    QImage sheet(cell.width() * kColumns, cell.height() * rows, QImage::Format_RGB32);
    sheet.fill(QColor(225, 225, 225));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        GroundHatch hatch;
        (features ? hatch.featureCode : hatch.groundCode) = codes[i];
        const QImage picture = groundHatchImage(hatch);
        const QPoint corner(int(i % kColumns) * cell.width() + 12, int(i / kColumns) * cell.height() + 16);
        const QString name = QString::fromStdWString(kRockNames.at({Language::Russian, codes[i]}));
        painter.setPen(Qt::black);
        painter.drawText(QRect(corner.x(), corner.y() - 15, cell.width() - 14, 14), Qt::AlignLeft,
                         QString::number(codes[i]) + "  " + name);
        painter.drawImage(QRect(corner, picture.size() * kScale), picture);
    }
    return sheet;
}

TEST(HatchContactSheet, EveryGroundAndFeatureIsDrawnOnTheSheet)
{
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    const QString folder = QStringLiteral(KV_SCREENSHOT_FOLDER "/");
    const auto sedimentary = std::find(kGroundCodes.begin(), kGroundCodes.end(), 101);
    EXPECT_TRUE(
        contactSheet({kGroundCodes.begin(), sedimentary}, false).save(folder + "ground-hatches-1.png"));
    EXPECT_TRUE(contactSheet({sedimentary, kGroundCodes.end()}, false).save(folder + "ground-hatches-2.png"));
    EXPECT_TRUE(contactSheet(kFeatureCodes, true).save(folder + "feature-marks.png"));
}

} // namespace
} // namespace kv
