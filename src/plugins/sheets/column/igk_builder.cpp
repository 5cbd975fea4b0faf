/*
 * Turns the calculated columns into CAD drawings, one for each column or a common one for all.
 * Every sheet is drawn cell by cell at its own origin; once the lowest point reached is known, its
 * size is settled and its objects are moved to the place the placer gives. The placer must receive
 * the sheets by row and then by grid column, since a row's bottoms enter the skyline only when the
 * next row begins. One ColumnSheet serves all columns and refers to the builder's input and CAD
 * controller, so it is released before the controller.
 */
#include "plugins/sheets/column/igk_builder.h"

#include "cad/cad_write_column_controller.h"
#include "constants/section_drawing.h"
#include "constants/settings_keys.h"
#include "geology/columns/igk_column_calc.h"
#include "geology/db_project_controller.h"
#include "model/host/isettings.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "plugins/sheets/column/column_frames.h"
#include "plugins/sheets/column/column_symbols.h"
#include "plugins/sheets/column/column_texts.h"
#include "plugins/sheets/column/graph_cell.h"
#include "plugins/sheets/section/section_builder.h"
#include "plugins/sheets/sheet_output.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

namespace kv {

/// The lowest bottom of the sheets placed so far along x: the pieces of x, each with its bottom.
class Skyline
{
public:
    /// The lowest bottom over the open range (a, b); none when no sheet stands there.
    std::optional<float> lowestOver(float a, float b) const
    {
        std::optional<float> lowest;
        for (auto it = firstOver(a); it != pieces_.end() && it->first < b; ++it)
            lowest = std::min(lowest.value_or(it->second.bottom), it->second.bottom);
        return lowest;
    }

    /// A sheet over (a, b) whose bottom lies lower than everything it stands under.
    void lower(float a, float b, float bottom)
    {
        // A sheet of no width would leave a piece that ends where it starts.
        if (!(a < b))
            return;
        // Parts of older pieces that stick out past a or b survive. With (0, 100) at -50, lowering
        // (40, 60) to -80 leaves (0, 40) at -50, (40, 60) at -80 and (60, 100) at -50. They are
        // inserted after the loop, because a left part reuses the key of the piece being erased.
        std::vector<std::pair<float, Piece>> remnants;
        for (auto it = firstOver(a); it != pieces_.end() && it->first < b;) {
            const auto [start, piece] = *it;
            if (start < a)
                remnants.push_back({start, {a, piece.bottom}});
            if (piece.end > b)
                remnants.push_back({b, {piece.end, piece.bottom}});
            it = pieces_.erase(it);
        }
        pieces_.insert(remnants.begin(), remnants.end());
        // This replaces whatever stood here without taking a minimum, so it relies on `bottom`
        // being the lowest over (a, b).
        pieces_[a] = {b, bottom};
    }

private:
    // A stretch of x from its map key to `end`. Pieces never overlap, as lower() cuts away what a
    // new one covers.
    struct Piece
    {
        float end;
        float bottom;
    };
    using Pieces = std::map<float, Piece>;

    Pieces::const_iterator firstOver(float a) const
    {
        // The piece before the first one starting past a may still reach over a. One step back is
        // enough because pieces do not overlap; one ending exactly at a does not count.
        auto it = pieces_.upper_bound(a);
        if (it != pieces_.begin() && std::prev(it)->second.end > a)
            --it;
        return it;
    }

    Pieces pieces_;
};

namespace {

const QString kSupportFolderName = QStringLiteral("Support");
// Kept both between neighbouring grid columns and between a sheet and what stands above it.
constexpr float kSheetGap = 10;

/// The outer frame's lower left corner: (-20, -D * f - 35) for a column of depth D.
constexpr float kFrameLeft = -20;
constexpr float kFrameBelowBody = 35;
// Used with the 35 below for a column without a stamp cell: a body 200 deep makes a sheet 200 + 35
// + 75 = 310 high.
constexpr float kFrameAboveBody = 75;

// The result points into `cells` and lives no longer than they do; null when the list has no stamp
// cell.
const IgkStampCell* stampOf(const ColumnCellList& cells)
{
    for (const auto& [type, cell] : cells)
        if (type == kIgkStampCellType)
            if (const auto* stamp = dynamic_cast<const IgkStampCell*>(cell.get()))
                return stamp;
    return nullptr;
}

/// The thickness, depth and bottom elevation columns: one plain cell a layer.
bool isValueType(IgkColumnCode type)
{
    return type == int(IgkColumnType::Thickness) || type == int(IgkColumnType::Depth) ||
           type == int(IgkColumnType::BottomElevation);
}

/// Past the last of the consecutive layer cells of the type of the cell at `first`.
std::size_t valueRunEnd(const ColumnCellList& cells, std::size_t first)
{
    // Starts one past `first`, so a run holds at least one cell and the caller's loop moves on. A
    // missing cell, another type or another kind ends it.
    std::size_t end = first + 1;
    while (end < cells.size() && cells[end].first == cells[first].first && cells[end].second &&
           cells[end].second->kind == IgkCellKind::Entries)
        ++end;
    return end;
}

/// The texts and bands of the layer cells from `first` to `end`, from the top.
std::vector<IgkLayerText> valueRun(const ColumnCellList& cells, std::size_t first, std::size_t end)
{
    // Dereferences every cell of the range, which valueRunEnd has checked except for the first;
    // the caller checks that one.
    std::vector<IgkLayerText> layers;
    layers.reserve(end - first);
    for (std::size_t i = first; i < end; ++i)
        layers.push_back({cells[i].second->text, cells[i].second->rect});
    return layers;
}

} // namespace

// Slashes in a point's name would be read as folders in the drawing's path, so "12/3" becomes
// "12_3" after the prefix.
std::wstring columnDrawingTitle(const std::wstring& pointName)
{
    return kColumnFilePrefix + replaceChar(replaceChar(pointName, L'/', L'_'), L'\\', L'_');
}

PlanePoint ColumnSheetPlacer::place(const ColumnSheetSlot& slot)
{
    // A row is known to be complete only when a sheet of another row arrives, hence the need for
    // sheets sorted by row.
    if (row_ && slot.row != *row_) {
        finishRow();
        firstRow_ = false;
    }
    row_ = slot.row;
    // x follows from the widths of the sheets of the row in grid columns before this one.
    if (slot.column != column_) {
        widthsBefore_ += widthsOfColumn_;
        widthsOfColumn_ = 0;
        column_ = slot.column;
    }
    // With a sheet 200 wide in grid column 0, one in column 1 starts at 10 + 200 = 210. A skipped
    // grid column still adds its gap.
    PlanePoint place{kSheetGap * float(slot.column) + widthsBefore_, 0};
    widthsOfColumn_ += slot.width;
    // Every sheet of the row is placed under what stood there before the row.
    if (!firstRow_) {
        std::optional<float> above = skyline_->lowestOver(place.x, place.x + slot.width);
        // The sheet also stays below earlier sheets of its own grid column, even where their
        // widths do not meet in x. This also covers sheets of width 0, which leave no piece in the
        // skyline.
        if (const auto grid = gridColumnBottom_.find(slot.column); grid != gridColumnBottom_.end())
            above = std::min(above.value_or(grid->second), grid->second);
        // Where nothing stands above, the lowest bottom of all finished rows is used. The place is
        // the lower left corner: under a bottom at -300, a sheet 310 high goes to -300 - 10 - 310
        // = -620.
        place.y = above.value_or(lowest_) - kSheetGap - slot.height;
    }
    // Held back from the skyline until the row ends, so that sheets of one row do not push each
    // other down.
    rowMembers_.push_back({slot, place});
    return place;
}

void ColumnSheetPlacer::finishRow()
{
    for (const auto& [slot, place] : rowMembers_) {
        skyline_->lower(place.x, place.x + slot.width, place.y);
        // A new grid column starts with this bottom; a known one keeps the lower of the two.
        auto [grid, added] = gridColumnBottom_.try_emplace(slot.column, place.y);
        grid->second = std::min(grid->second, place.y);
        lowest_ = std::min(lowest_, place.y);
    }
    rowMembers_.clear();
    // x is counted afresh in each row, while the skyline and the grid column bottoms carry over.
    widthsBefore_ = 0;
    widthsOfColumn_ = 0;
    column_ = 0;
}

ColumnSheetPlacer::ColumnSheetPlacer() : skyline_(std::make_unique<Skyline>()) {}
// Defined here, where Skyline is a complete type, as std::unique_ptr needs it to be for deletion.
ColumnSheetPlacer::~ColumnSheetPlacer() = default;

std::vector<PlanePoint> placeColumnSheets(const std::vector<ColumnSheetSlot>& sheets)
{
    std::vector<std::size_t> order(sheets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Indices are sorted instead of the slots, so the placer sees row and column order while
    // `places` keeps the order of `sheets`.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(sheets[a].row, sheets[a].column) < std::tie(sheets[b].row, sheets[b].column);
    });
    std::vector<PlanePoint> places(sheets.size());
    ColumnSheetPlacer placer;
    for (const std::size_t i : order)
        places[i] = placer.place(sheets[i]);
    return places;
}

// The settings are read at once and must not be null. Members are initialised in the order of
// their declaration, so `input_` has to stay declared before `language_`.
IgkBuilder::IgkBuilder(ColumnDrawingInput input)
    : input_(std::move(input)), language_(Language(input_.settings->get(kReportLanguage)))
{
    // The installation is settled first, because the default template folder is built from it.
    if (input_.installation.isEmpty())
        input_.installation = installedDataFolder();
    if (input_.templateFolder.isEmpty())
        input_.templateFolder = input_.installation + QLatin1Char('/') + kSupportFolderName;
    if (input_.outputFolder.isEmpty())
        input_.outputFolder = sectionOutputFolder(QString::fromStdWString(input_.settings->get(kProjectPath)),
                                                  input_.project->getFolder());
    // Both templates are looked up before the CAD controller exists, so an exception here ends
    // construction without one.
    const QString mainStamp =
        requireTemplate(input_.templateFolder, language_, kMainStampTemplateRu, kMainStampTemplateUa);
    const QString cornerStamp =
        requireTemplate(input_.templateFolder, language_, kCornerStampTemplateRu, kCornerStampTemplateUa);
    for (const auto& [key, cells] : *input_.columns)
        removeLockFiles(input_.outputFolder, columnDrawingTitle(key.pointName));
    cad_ =
        std::make_unique<CADWriteColumnController>(input_.settings, true, input_.oleLog, input_.installation);
    // The sheet keeps references to `input_` and `*cad_`; replacing the controller means making
    // the sheet anew.
    sheet_ = std::make_unique<ColumnSheet>(ColumnSheet{input_, language_, *cad_, mainStamp, cornerStamp});
    connect();
}

IgkBuilder::~IgkBuilder()
{
    // Also correct after closeStartedSession(), when both pointers are already empty and the
    // resets do nothing.
    progress().hide();
    // The writer's own end quits a CAD program it started and lets an attached one run on.
    sheet_.reset();
    cad_.reset();
}

void IgkBuilder::connect()
{
    connectShowingProgress(*cad_, progress(), [this] { closeStartedSession(); });
}

void IgkBuilder::write()
{
    runSheetWrite(
        [this] {
            // Once closeStartedSession() has released the controller, this builder cannot write
            // again.
            if (!cad_)
                throw MException(kWriteUnknownError);
            writeColumns();
        },
        [this](bool) { closeStartedSession(); });
}

void IgkBuilder::writeColumns()
{
    makeOutputFolder(input_.outputFolder, kColumnFolderCreateError);
    // Both settings count only with the "Все" flag, and closing each drawing only when they are
    // separate. The flag does not choose columns: the loop below writes all that the input holds.
    const bool common = input_.allColumns && input_.settings->get(kIsFormColIgk);
    const bool closeEach = input_.allColumns && !common && input_.settings->get(kIsCloseFileIgk);
    const QString commonPath = inFolder(input_.outputFolder, kCommonColumnsTitle + kSectionDrawingExtension);
    if (common)
        startDrawing(commonPath, kCommonColumnsFileError);

    // One placer serves the whole write, so sheets in separate drawings are also moved to their
    // places in the common grid.
    ColumnSheetPlacer placer;
    for (const auto* column : columnsInSheetOrder()) {
        const auto& [key, cells] = *column;
        const std::wstring title = columnDrawingTitle(key.pointName);
        progress().setText(kWritingText + title);
        progress().setRange(0, int(cells.size()));
        const QString path = inFolder(input_.outputFolder, title + kSectionDrawingExtension);
        if (!common)
            startDrawing(path, kColumnFileError);
        writeSheet(key, cells, placer);
        if (!common)
            saveDrawing(path);
        // Comes after the save, so the document closed here is already on disk.
        if (closeEach)
            cad_->closeDocument(false, path.toStdWString());
    }
    // The common drawing replaces an older one only once every sheet stands on it.
    if (common)
        saveDrawing(commonPath);
    cad_->quit();
    progress().hide();
    progress().written(saved_);
}

void IgkBuilder::writeSheet(const IgkColumnKey& key, const ColumnCellList& cells, ColumnSheetPlacer& placer)
{
    ColumnSheet& sheet = *sheet_;
    // The sheet object is shared, so a deep column before this one would otherwise stretch the
    // frames of this one.
    sheet.lowest = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        progress().setValue(int(i));
        const auto& [type, cell] = cells[i];
        if (!cell)
            continue;
        switch (cell->kind) {
        case IgkCellKind::Header:
            if (const auto* header = dynamic_cast<const IgkCommonHeaderCell*>(cell.get()))
                writeHeaderCell(sheet, *header);
            break;
        case IgkCellKind::Text:
            writeTitleCell(sheet, *cell, type);
            break;
        case IgkCellKind::Entries:
            if (isValueType(type)) {
                // Consecutive layers of one value column are drawn in one call. With cells 4 to 6
                // in the run, `end` is 7 and i becomes 6, so the loop's increment goes on at 7.
                const std::size_t end = valueRunEnd(cells, i);
                writeValueColumn(sheet, type, valueRun(cells, i, end));
                i = end - 1;
            } else {
                writeBodyCell(type, *cell);
            }
            break;
        }
    }
    // The sheet takes its place once its frames hold what it drew.
    ColumnSheetSlot slot{key.row, key.column, 0, 0};
    SpacePoint lowerLeft;
    // Asked only after the loop, when `lowest` covers all cells. Corner 0 of the outer frame is
    // the upper left, corner 1 the lower right.
    if (const IgkStampCell* stamp = stampOf(cells)) {
        const IgkStampCell framed = framesHolding(*stamp, sheet.lowest);
        slot.width = framed.outerFrame[1].x - framed.outerFrame[0].x;
        slot.height = framed.outerFrame[0].y - framed.outerFrame[1].y;
        lowerLeft = {framed.outerFrame[0].x, framed.outerFrame[1].y, 0};
    } else {
        // Without a stamp the frame follows from the depth alone and the width stays 0. A scaled
        // depth of 200 puts the lower left corner at (-20, -235), and the height of 310 sets the
        // top at 75.
        const float depth = DBProjectController(input_.project).getLithologyValue(key.pointName) *
                            igkVerticalFactor(input_.scaleIndex);
        slot.height = depth + kFrameBelowBody + kFrameAboveBody;
        lowerLeft = {kFrameLeft, -depth - kFrameBelowBody, 0};
    }
    const PlanePoint place = placer.place(slot);
    cad_->moveObjects(lowerLeft, {place.x, place.y, 0});
}

void IgkBuilder::writeBodyCell(IgkColumnCode type, const IgkCell& cell)
{
    ColumnSheet& sheet = *sheet_;
    // An index cell is known by its class, whatever its column code. For the other codes, a cell
    // whose class does not fit its code draws nothing.
    if (const auto* index = dynamic_cast<const KVIndexCell*>(&cell)) {
        writeIndexCell(sheet, *index);
        return;
    }
    switch (IgkColumnType(type)) {
    case IgkColumnType::LithologicalSection:
        if (const auto* section = dynamic_cast<const IgkSectionCell*>(&cell))
            writeSectionCell(sheet, *section);
        return;
    case IgkColumnType::Water:
        if (const auto* waters = dynamic_cast<const IgkWatersCell*>(&cell))
            writeWatersCell(sheet, *waters);
        return;
    case IgkColumnType::Samples:
        if (const auto* tests = dynamic_cast<const IgkTestsCell*>(&cell))
            writeTestsCell(sheet, *tests);
        return;
    case IgkColumnType::IgeNumbers:
        if (const auto* iges = dynamic_cast<const IgkIgesCell*>(&cell))
            writeIgesCell(sheet, *iges);
        return;
    case IgkColumnType::Ground:
        if (const auto* ground = dynamic_cast<const IgkGroundCell*>(&cell))
            writeSoilCell(sheet, *ground);
        return;
    case IgkColumnType::StaticProbingGraph:
        if (const auto* graph = dynamic_cast<const IgkStaticGraphCell*>(&cell))
            writeStaticGraphCell(sheet, *graph);
        return;
    default:
        break;
    }
    if (type == kIgkStampCellType)
        if (const auto* stamp = dynamic_cast<const IgkStampCell*>(&cell))
            writeStampCell(sheet, *stamp);
}

void IgkBuilder::startDrawing(const QString& path, const std::wstring& failure)
{
    try {
        // An empty drawing, not the older file's content; that file is replaced only by the save.
        cad_->newEmptyDocument(path.toStdWString());
    } catch (const MException&) {
        // An MException keeps its own message; any other exception is replaced by `failure`.
        throw;
    } catch (...) {
        throw MException(failure);
    }
}

void IgkBuilder::saveDrawing(const QString& path)
{
    cad_->saveAs(path.toStdWString());
    // Listed only once saveAs() has returned, so a failed one does not show up among the written
    // drawings.
    saved_.push_back(path.toStdWString());
    cad_->zoomAll();
    cad_->regen();
    // Saved a second time so that the file also holds the zoomed view.
    cad_->save();
}

std::vector<const IgkColumnMap::value_type*> IgkBuilder::columnsInSheetOrder() const
{
    std::vector<const IgkColumnMap::value_type*> columns;
    columns.reserve(input_.columns->size());
    for (const auto& column : *input_.columns)
        columns.push_back(&column);
    // The placer depends on this order. The pointers refer to the input's map, which must stay
    // unchanged while they are used; equal places keep the map's own order.
    std::stable_sort(columns.begin(), columns.end(), [](const auto* a, const auto* b) {
        return std::tie(a->first.row, a->first.column) < std::tie(b->first.row, b->first.column);
    });
    return columns;
}

void IgkBuilder::closeStartedSession()
{
    // An attached CAD program is left alone. Otherwise the sheet goes first, since it refers to
    // the controller; a second call finds `cad_` empty and does nothing.
    if (cad_ && cad_->getLaunchMode() != LaunchMode::Attached) {
        sheet_.reset();
        cad_.reset();
        progress().hide();
    }
}

SheetProgress& IgkBuilder::progress() const
{
    // Shared by all builders without a progress of their own, so that callers need no null check.
    static SheetProgress silent;
    return input_.progress ? *input_.progress : silent;
}

} // namespace kv
