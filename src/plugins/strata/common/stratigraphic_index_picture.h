#pragma once

#include "model/layer_records.h"
#include "plugins/strata/common/stratigraphic_addition_controller.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;

namespace kv {

// The picture of a geological index: its eleven texts in the index font on a grid of five columns
// and three rows, black on white, as the index editor shows it and every unit stores it.

inline constexpr int kKVIndexGridColumns = 5;
inline constexpr int kKVIndexGridRows = 3;

/// One of the eleven texts of a geological index and its cell on the index grid (column 0 at the
/// left, row 0 at the top).
struct KVIndexGridPlace
{
    std::wstring ColumnLayerRecord::*part;
    int column;
    int row;
};

/// The eleven places, column by column from the top left: the order in which the editor reloads
/// and hands on its texts.
extern const std::array<KVIndexGridPlace, 11> kKVIndexGrid;

/// The cells of the eleven places, in the order of `kKVIndexGrid`.
using KVIndexCells = std::array<QRect, 11>;

/// The cells over a picture: its rectangle moved in by 1 pixel at the left and top and by 2 at the
/// right and bottom, cut into five columns and three rows (27 x 12 pixels in a 140 x 40 picture).
KVIndexCells kvIndexCells(const QRect& picture);

/// The index text in the characters the index font shows it with. Qt's text layout ends a text at
/// U+009C, so the characters U+0084 to U+009F are drawn through the ones they stand for.
QString shownKVIndexText(const std::wstring& text);

/// The pixel size of the index font at which a text drawn at the top of a cell of `cellHeight`
/// keeps the tails of its letters ("Q", "g") inside the cell.
int kvIndexPixelSize(int cellHeight);

/// Draws the texts of `index` into their cells, black on white, onto `painter` over `rect`; through
/// a raster picture, so that every painter (screen or SVG) shows the same pixels. Texts in grid
/// columns 0 and 1 stand against the centre from the left, the others from the right.
void paintKVIndex(QPainter& painter, const QRect& rect, const KVIndexCells& cells,
                  const ColumnLayerRecord& index);

/// The index picture that units store: an SVG document of `size` holding the rendered index.
/// Throws MException with the index picture's warning when it cannot be made.
std::vector<std::uint8_t> kvIndexPictureSvg(const ColumnLayerRecord& index, QSize size = kIndexPictureSize);

} // namespace kv
