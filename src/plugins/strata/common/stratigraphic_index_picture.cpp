/*
 * Draws the eleven texts of a layer's index into a grid of cells and turns the picture into SVG
 * bytes. `kvIndexPictureSvg` works out the cells and has `paintKVIndex` draw the texts into an
 * image, which then goes into the SVG. Cells, texts and alignments all follow the order of
 * `kKVIndexGrid`, so one subscript means the same part in each.
 */
#include "plugins/strata/common/stratigraphic_index_picture.h"

#include "base/mexception.h"
#include "constants/cad_codes.h"
#include "constants/strata.h"
#include "platform/fonts/drawing_fonts.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace kv {

// Each entry is the text's member, its column and its row. Four places stay empty: the middle of
// columns 1 and 4, and the top and bottom of column 2.
const std::array<KVIndexGridPlace, 11> kKVIndexGrid{{
    {&ColumnLayerRecord::outerLeftTop, 0, 0},
    {&ColumnLayerRecord::outerLeftMiddle, 0, 1},
    {&ColumnLayerRecord::outerLeftBottom, 0, 2},
    {&ColumnLayerRecord::innerLeftTop, 1, 0},
    {&ColumnLayerRecord::innerLeftBottom, 1, 2},
    {&ColumnLayerRecord::center, 2, 1},
    {&ColumnLayerRecord::innerRightTop, 3, 0},
    {&ColumnLayerRecord::innerRightMiddle, 3, 1},
    {&ColumnLayerRecord::innerRightBottom, 3, 2},
    {&ColumnLayerRecord::outerRightTop, 4, 0},
    {&ColumnLayerRecord::outerRightBottom, 4, 2},
}};

namespace {

constexpr int kSvgResolution = 300;

QFont indexFont(QFont font, int pixelSize)
{
    font.setFamily(QString::fromStdWString(std::wstring(kIndexFontFamily)));
    font.setPixelSize(pixelSize);
    return font;
}

Qt::Alignment alignmentOf(const KVIndexGridPlace& place)
{
    // The two left columns align right and the others left, which draws the side texts towards the
    // centre.
    return place.column < 2 ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace

KVIndexCells kvIndexCells(const QRect& picture)
{
    // Takes 3 pixels off each dimension. With 5 columns and 3 rows, 170 x 40 leaves 167 x 37 and
    // cells of 33 x 12; the remainders of 2 and 1 pixels stay unused at the right and bottom.
    const QRect area = picture.adjusted(1, 1, -2, -2);
    const int width = area.width() / kKVIndexGridColumns;
    const int height = area.height() / kKVIndexGridRows;
    KVIndexCells cells;
    for (std::size_t i = 0; i < kKVIndexGrid.size(); ++i)
        cells[i] = QRect(area.left() + kKVIndexGrid[i].column * width,
                         area.top() + kKVIndexGrid[i].row * height, width, height);
    return cells;
}

QString shownKVIndexText(const std::wstring& text)
{
    return QString::fromStdWString(translateCharacters(text));
}

int kvIndexPixelSize(int cellHeight)
{
    // A text taller than its rectangle is clipped to it, which cuts the descenders off.
    for (int size = cellHeight; size > 1; --size) {
        if (QFontMetricsF(indexFont(QFont(), size)).height() <= cellHeight)
            return size;
    }
    // Reached when no larger size fits or the cell is at most 1 high; a pixel size must be above
    // zero.
    return 1;
}

void paintKVIndex(QPainter& painter, const QRect& rect, const KVIndexCells& cells,
                  const ColumnLayerRecord& index)
{
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter imagePainter(&image);
        imagePainter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // All cells are equally high, so the first one decides the font size for every text.
        imagePainter.setFont(indexFont(imagePainter.font(), kvIndexPixelSize(cells[0].height())));
        for (std::size_t i = 0; i < kKVIndexGrid.size(); ++i) {
            imagePainter.drawText(cells[i], int(alignmentOf(kKVIndexGrid[i])),
                                  shownKVIndexText(index.*kKVIndexGrid[i].part));
        }
    }
    // Just the size of `rect` matters: the image goes to (0, 0) wherever `rect` lies.
    painter.drawImage(QPoint(0, 0), image);
}

std::vector<std::uint8_t> kvIndexPictureSvg(const ColumnLayerRecord& index, QSize size)
{
    const QRect rect(QPoint(0, 0), size);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(rect);
    generator.setResolution(kSvgResolution);
    {
        // The painter must end before the buffer is read, as the generator writes its document out
        // when painting ends.
        QPainter painter;
        if (!painter.begin(&generator))
            throw MException(kIndexSvgError);
        paintKVIndex(painter, rect, kvIndexCells(rect), index);
    }
    const QByteArray& bytes = buffer.data();
    if (bytes.isEmpty())
        throw MException(kIndexSvgError);
    return {bytes.begin(), bytes.end()};
}

} // namespace kv
