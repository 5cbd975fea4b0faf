#include "hatch_codes.h"

#include "platform/drawing/patterns.h"
#include "platform/paths.h"
#include "ui/hatches/ground_hatch.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>

namespace kv {
namespace {

// The legend picture of 170 x 40 pixels is 0.85 x 0.2 pattern units, its top left corner at the
// pattern's origin: the patterns are drawn after the pictures at that size.
constexpr double kPictureUnits = 0.85;
constexpr int kZoom = 2;
const double kPixelsPerUnit = kHatchSize.width() * kZoom / kPictureUnits;

/// The pattern names of the ground codes, as the readable source of the pattern files gives them.
std::map<int, QString> sourcePatternNames()
{
    std::ifstream in(qEnvironmentVariable("KV_TEST_SOURCE_DIR").toStdString() +
                     "/data/hatch/cad_patterns.txt");
    const QRegularExpression head(QStringLiteral("^pattern (\\d+) ([^:]+):"));
    std::map<int, QString> names;
    for (std::string line; std::getline(in, line);) {
        const auto match = head.match(QString::fromStdString(line));
        if (match.hasMatch())
            names[match.captured(1).toInt()] = match.captured(2);
    }
    return names;
}

struct Point
{
    double x, y;
};

double along(const Point& p, double c, double s)
{
    return p.x * c + p.y * s;
}

// Draws every line of the families inside the picture, the dashes as they repeat from each line's
// own start, so that the pattern shows as a CAD program draws it.
void drawPatternLines(QPainter& painter, const std::vector<PatternLine>& lines, const QSize& size)
{
    const Point corners[] = {{0, 0},
                             {size.width() / kPixelsPerUnit, 0},
                             {0, -size.height() / kPixelsPerUnit},
                             {size.width() / kPixelsPerUnit, -size.height() / kPixelsPerUnit}};
    const auto toPicture = [](double x, double y) {
        return QPointF(x * kPixelsPerUnit, -y * kPixelsPerUnit);
    };
    for (const PatternLine& line : lines) {
        const double a = line.angle * std::numbers::pi / 180;
        const double c = std::cos(a);
        const double s = std::sin(a);
        const auto [stepX, stepY] = lineOffset(line);
        // Across the lines the picture spans these numbers of steps from the origin.
        double lowest = 1e300, highest = -1e300;
        for (const Point& p : corners) {
            const double across = (-(p.x - line.originX) * s + (p.y - line.originY) * c) / line.deltaY;
            lowest = std::min(lowest, across);
            highest = std::max(highest, across);
        }
        double period = 0;
        for (const double dash : line.dashes)
            period += std::abs(dash);
        for (long k = long(std::floor(std::min(lowest, highest)));
             k <= long(std::ceil(std::max(lowest, highest))); ++k) {
            const Point start{line.originX + k * stepX, line.originY + k * stepY};
            double first = 1e300, last = -1e300;
            for (const Point& p : corners) {
                const double t = along({p.x - start.x, p.y - start.y}, c, s);
                first = std::min(first, t);
                last = std::max(last, t);
            }
            const auto at = [&](double t) { return toPicture(start.x + t * c, start.y + t * s); };
            if (line.dashes.empty()) {
                painter.drawLine(at(first), at(last));
                continue;
            }
            for (double t = std::floor(first / period) * period; t < last;) {
                for (const double dash : line.dashes) {
                    if (dash > 0)
                        painter.drawLine(at(t), at(t + dash));
                    else if (dash == 0)
                        painter.drawPoint(at(t));
                    t += std::abs(dash);
                }
            }
        }
    }
}

QImage patternPicture(const std::vector<PatternLine>& lines)
{
    QImage picture = makeBlankHatchImage(kHatchSize.width() * kZoom, kHatchSize.height() * kZoom);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    drawPatternLines(painter, lines, picture.size());
    return picture;
}

double inkShare(const QImage& picture)
{
    long dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    return double(dark) / (double(picture.width()) * picture.height());
}

// Each ground's legend picture beside its CAD pattern drawn at the picture's size, two pairs a row and
// 24 grounds a sheet, so that the two can be compared by eye; every pattern must put ink on the
// picture, and not too much.
TEST(CadHatchPatternSheet, EveryGroundHasAPatternDrawnBesideItsPicture)
{
    const std::map<int, QString> names = sourcePatternNames();
    const QString folder = QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin/hatch/CAD/"));
    constexpr int kPairs = 2;
    constexpr int kPerSheet = 24;
    const QSize picture = kHatchSize * kZoom;
    const QSize cell(2 * picture.width() + 36, picture.height() + 22);
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    for (std::size_t first = 0; first < kGroundCodes.size(); first += kPerSheet) {
        const std::size_t count = std::min<std::size_t>(kPerSheet, kGroundCodes.size() - first);
        QImage sheet(cell.width() * kPairs, cell.height() * int(count + kPairs - 1) / kPairs,
                     QImage::Format_RGB32);
        sheet.fill(QColor(225, 225, 225));
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        for (std::size_t i = 0; i < count; ++i) {
            const int code = kGroundCodes[first + i];
            SCOPED_TRACE(code);
            ASSERT_TRUE(names.contains(code));
            const auto patterns =
                readHatchPatternFile(folder + QLatin1Char('/') + names.at(code) + QStringLiteral(".pat"));
            ASSERT_EQ(patterns.size(), 1u);
            const QImage drawn = patternPicture(patterns[0].lines);
            const double ink = inkShare(drawn);
            EXPECT_GT(ink, 0.01);
            EXPECT_LT(ink, 0.5);
            GroundHatch hatch;
            hatch.groundCode = code;
            const QPoint corner(int(i % kPairs) * cell.width() + 12, int(i / kPairs) * cell.height() + 16);
            painter.setPen(Qt::black);
            painter.drawText(QRect(corner.x(), corner.y() - 15, cell.width() - 14, 14), Qt::AlignLeft,
                             QString::number(code) + QLatin1Char(' ') + names.at(code));
            painter.drawImage(QRect(corner, picture), groundHatchImage(hatch));
            painter.drawImage(corner + QPoint(picture.width() + 8, 0), drawn);
        }
        const QString name = QStringLiteral("/cad-hatch-patterns-%1.png").arg(first / kPerSheet + 1);
        EXPECT_TRUE(sheet.save(QStringLiteral(KV_SCREENSHOT_FOLDER) + name));
    }
}

} // namespace
} // namespace kv
