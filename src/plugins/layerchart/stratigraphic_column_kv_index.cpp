/*
 * Lets the user compose a geological index from eleven short texts and hands it, with an SVG
 * picture, to the controller. The widgets share one state object, which must exist before them and
 * outlive them. A changed edit goes through the state to the controller and the preview, while a
 * click in the symbol table returns through the state as a signal to the editor. OK builds the
 * picture and applies the index. The state measures the symbol table and the preview once, so both
 * need their final size before they are registered with it.
 */
#include "plugins/layerchart/stratigraphic_column_kv_index.h"

#include "base/mexception.h"
#include "constants/codes.h"
#include "constants/kv_index.h"
#include "constants/strata.h"
#include "platform/fonts/drawing_fonts.h"
#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "ui/coded_message.h"
#include "ui/enter_value_validator.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

// Both groups are optional, so an empty text and ",2" match as well as "ab12.3"; "abcde" does not.
const QString kKVIndexPartPattern = QStringLiteral("([0-9A-Za-z_]{1,4})?([,.][0-9A-Za-z_]{1,2})?");

namespace {

constexpr double kLargeSymbolsFromDpi = 120;

const QString kFontFamily = QString::fromStdWString(std::wstring(kIndexFontFamily));

// Returns the position of a part in `kKVIndexGrid`, which is also the position of its edit. A part
// outside the grid gives the grid's size, so callers need a checked access.
std::size_t placeOf(std::wstring ColumnLayerRecord::*part)
{
    const auto found = std::find_if(kKVIndexGrid.begin(), kKVIndexGrid.end(),
                                    [part](const KVIndexGridPlace& place) { return place.part == part; });
    return std::size_t(found - kKVIndexGrid.begin());
}

QPen tablePen(const QColor& color, int width)
{
    // The square cap carries a line half its width past its end points, which closes the corners
    // where separately drawn lines meet.
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void fillWhite(QWidget* widget)
{
    // Without auto fill a child widget would show its parent's background; with it Qt paints the
    // Window colour before `paintEvent` runs.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

} // namespace

bool isKVIndexSymbol(QChar symbol)
{
    return kKVIndexByteMap.count(wchar_t(symbol.unicode())) != 0;
}

// --- state ---

StratigraphicColumnKVIndexState::StratigraphicColumnKVIndexState(StratigraphicCommonController* controller,
                                                                 double dotsPerInch)
    : controller_(controller)
{
    // The member defaults describe the large layout, so only the small one is set here: 96 dpi
    // gives cells of 16 by 25, 120 dpi keeps 25 by 30.
    if (dotsPerInch < kLargeSymbolsFromDpi) {
        cellWidth_ = 16;
        cellHeight_ = 25;
        largeSymbols_ = false;
    }
}

void StratigraphicColumnKVIndexState::setPreview(StratigraphicColumnKVIndexPaintPreview* preview)
{
    preview_ = preview;
    // For the 140 x 40 preview this area runs from (1, 1) to (137, 37). The index cells below are
    // laid out over the full rectangle instead.
    previewArea_ = preview->rect().adjusted(1, 1, -2, -2);
    indexCells_ = kvIndexCells(preview->rect());
}

void StratigraphicColumnKVIndexState::setSymbolTable(StratigraphicColumnKVIndexSymbol* symbolTable)
{
    symbolTable_ = symbolTable;
    // The 470 x 250 table leaves an area from (3, 3) to (466, 246). Only whole cells are placed in
    // it: 28 columns by 9 rows of small cells, or 18 by 8 of large ones.
    symbolArea_ = symbolTable->rect().adjusted(3, 3, -3, -3);
    symbolCells_.clear();
    // Neighbouring cells share their border line, so a cell spans one pixel more than its step.
    for (int row = 0; symbolArea_.top() + (row + 1) * cellHeight_ <= symbolArea_.bottom(); ++row) {
        for (int column = 0; symbolArea_.left() + (column + 1) * cellWidth_ <= symbolArea_.right();
             ++column) {
            KVIndexSymbolCell cell;
            cell.number = int(symbolCells_.size());
            cell.rect =
                QRect(QPoint(symbolArea_.left() + column * cellWidth_, symbolArea_.top() + row * cellHeight_),
                      QPoint(symbolArea_.left() + (column + 1) * cellWidth_,
                             symbolArea_.top() + (row + 1) * cellHeight_));
            // Cells are numbered row by row, so cell 0 carries "!" and cell 32 carries "A".
            // Characters that the index cannot use still take up a cell, which keeps this sum
            // valid.
            cell.symbol = QChar(0x21 + cell.number);
            symbolCells_.push_back(cell);
        }
    }
}

// This is the path of every text change of the edits: the local copy feeds the preview and the
// picture, the controller's copy feeds the row. The pointers are checked because the state works
// without a controller and before a preview is registered.
void StratigraphicColumnKVIndexState::setPart(std::wstring ColumnLayerRecord::*part, const std::wstring& text)
{
    parts_.*part = text;
    if (controller_)
        controller_->setIndexPart(part, text);
    if (preview_)
        preview_->update();
}

void StratigraphicColumnKVIndexState::clearParts()
{
    // Only the local copy is emptied; the controller is not told and no repaint is requested.
    for (const auto part : kColumnLayerIndexTexts)
        (parts_.*part).clear();
}

void StratigraphicColumnKVIndexState::renderKVIndex(QPainter& painter, const QRect& rect) const
{
    paintKVIndex(painter, rect, indexCells_, parts_);
}

void StratigraphicColumnKVIndexState::paintSymbolTable(QPainter& painter) const
{
    painter.setPen(tablePen(Qt::black, 1));
    QFont font(kFontFamily, largeSymbols_ ? 13 : 8, 75);
    painter.setFont(font);
    for (const KVIndexSymbolCell& cell : symbolCells_) {
        // A cell draws just its right and bottom border, since its neighbours supply the others.
        // The two lines after the loop add the outer left and top edges.
        painter.drawLine(cell.rect.topRight(), cell.rect.bottomRight());
        painter.drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
    }
    painter.drawLine(symbolArea_.topLeft(), QPoint(symbolArea_.left(), symbolArea_.bottom() - 3));
    painter.drawLine(symbolArea_.topLeft(), QPoint(symbolArea_.right() - 9, symbolArea_.top()));

    // A second pass over the cells lets the blue frame of the hovered cell lie on top of the black
    // grid lines; in a single pass, cells drawn later would cover parts of it.
    for (const KVIndexSymbolCell& cell : symbolCells_) {
        painter.setPen(tablePen(cell.hovered ? Qt::blue : Qt::black, 3));
        if (cell.hovered)
            painter.drawRect(cell.rect);
        // A cell whose character the index cannot keep stays blank, and `hoverSymbolAt` refuses to
        // mark it, so it cannot be chosen either.
        if (isKVIndexSymbol(cell.symbol)) {
            painter.drawText(cell.rect.adjusted(0, 3, 0, 0), Qt::AlignCenter,
                             shownKVIndexText(std::wstring(1, wchar_t(cell.symbol.unicode()))));
        }
    }
}

void StratigraphicColumnKVIndexState::hoverSymbolAt(const QPoint& point)
{
    // Each move recomputes the mark of every cell, which also clears the old one. Neighbours share
    // a border, so a point on it can mark two: small cells 0 and 1 span x from 3 to 19 and from 19
    // to 35, and x = 19 lies in both.
    for (KVIndexSymbolCell& cell : symbolCells_)
        cell.hovered = isKVIndexSymbol(cell.symbol) && cell.rect.contains(point);
    if (symbolTable_)
        symbolTable_->update();
}

void StratigraphicColumnKVIndexState::chooseHoveredSymbol()
{
    // When a border point has marked several cells, the one with the lowest number wins.
    const auto hovered = std::find_if(symbolCells_.begin(), symbolCells_.end(),
                                      [](const KVIndexSymbolCell& cell) { return cell.hovered; });
    if (hovered != symbolCells_.end() && editor_)
        emit editor_->signalSetChoosedSymbol(hovered->symbol);
}

std::vector<std::uint8_t> StratigraphicColumnKVIndexState::writeIndexSvg() const
{
    return kvIndexPictureSvg(parts_, preview_ ? preview_->size() : kKVIndexPictureSize);
}

void StratigraphicColumnKVIndexState::storeIndexPicture(QWidget* messageParent)
{
    std::vector<std::uint8_t> picture;
    try {
        // The assignment happens only if the picture was made, so after an exception `picture` is
        // still empty and the index is applied without one.
        picture = writeIndexSvg();
    } catch (...) {
        showCodedMessage(KV_Modes::StratigraphicColumn, kIndexSvgError, messageParent, QMessageBox::Warning);
    }
    // This call stands outside the `try`, so an exception from the controller travels on to
    // `StratigraphicColumnKVIndexPaint::applyIndex`, which reports it.
    if (controller_)
        controller_->applyIndex(picture);
}

// --- the editor ---

StratigraphicColumnKVIndex::StratigraphicColumnKVIndex(StratigraphicCommonController* controller,
                                                       QWidget* parent)
    : QWidget(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the fallback of 96 dpi selects the small cells. The state is created ahead of
    // the child widgets because they keep references to it.
    state_ = std::make_unique<StratigraphicColumnKVIndexState>(controller,
                                                               screen ? screen->logicalDotsPerInchX() : 96);

    auto* group = new QGroupBox(QStringLiteral("Геоиндекс"), this);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    group->setMaximumWidth(600);

    symbolTable_ = new StratigraphicColumnKVIndexSymbol(*state_, group);
    // The table's constructor has fixed its size by now, so the state can lay out the symbol
    // cells. The preview is registered in the same way inside the editor's constructor.
    state_->setSymbolTable(symbolTable_);
    editor_ = new StratigraphicColumnKVIndexPaint(controller, *state_, group);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setAlignment(Qt::AlignLeft);
    groupLayout->addWidget(symbolTable_);
    groupLayout->addWidget(editor_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);

    // One signal triggers the other, and the editor's own connection then runs `reload`; the side
    // panel needs to know only this outer widget.
    connect(this, &StratigraphicColumnKVIndex::signalSetCurrentKVIndex, editor_,
            &StratigraphicColumnKVIndexPaint::signalSetCurrentKVIndex);
}

// The widgets draw from the state, so they go first.
StratigraphicColumnKVIndex::~StratigraphicColumnKVIndex()
{
    // `state_` is destroyed right after this body, but the QWidget base deletes remaining children
    // later still. Deleting the direct children here takes their descendants along while the state
    // is alive.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// --- the symbol table ---

StratigraphicColumnKVIndexSymbol::StratigraphicColumnKVIndexSymbol(StratigraphicColumnKVIndexState& state,
                                                                   QWidget* parent)
    : QWidget(parent), state_(state)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The grid is laid out once, from this size.
    setFixedSize(kKVIndexSymbolTableSize);
    // Without tracking Qt sends move events only while a button is held, and no cell would be
    // marked before a click.
    setMouseTracking(true);
    fillWhite(this);
}

void StratigraphicColumnKVIndexSymbol::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // The press position is not looked at: the symbol taken is the one marked by the last mouse
    // move.
    state_.chooseHoveredSymbol();
}

void StratigraphicColumnKVIndexSymbol::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    state_.hoverSymbolAt(event->pos());
}

void StratigraphicColumnKVIndexSymbol::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    state_.paintSymbolTable(painter);
}

// --- the edits ---

StratigraphicColumnKVIndexPaint::StratigraphicColumnKVIndexPaint(StratigraphicCommonController* controller,
                                                                 StratigraphicColumnKVIndexState& state,
                                                                 QWidget* parent)
    : QWidget(parent), validator_(std::make_unique<EnterValueValidator>(kKVIndexPartPattern, nullptr)),
      controller_(controller), state_(state)
{
    auto* group = new QGroupBox(this);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    group->setMinimumWidth(460);

    QFont editFont = font();
    editFont.setFamily(kFontFamily);
    editFont.setPointSizeF(editFont.pointSizeF() - 1);
    // The reference to the pointer lets the loop fill `edits_` itself; the lines below rely on
    // every entry being set.
    for (QLineEdit*& edit : edits_) {
        edit = new QLineEdit(group);
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        edit->setMaximumSize(55, 30);
        edit->setValidator(validator_.get());
        edit->setFont(editFont);
    }

    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft);
    for (int column = 0; column < kKVIndexGridColumns; ++column) {
        auto* columnLayout = new QVBoxLayout;
        for (int gridRow = 0; gridRow < kKVIndexGridRows; ++gridRow) {
            // The layout is filled column by column, top to bottom. A grid position without a part
            // becomes a stretch, and the index found here ties an edit to the part at the same
            // index of `kKVIndexGrid`.
            const auto place =
                std::find_if(kKVIndexGrid.begin(), kKVIndexGrid.end(), [&](const KVIndexGridPlace& p) {
                    return p.column == column && p.row == gridRow;
                });
            if (place == kKVIndexGrid.end())
                columnLayout->addStretch();
            else
                columnLayout->addWidget(edits_[std::size_t(place - kKVIndexGrid.begin())]);
        }
        row->addLayout(columnLayout);
    }
    okButton_ = new QPushButton(QStringLiteral("OK"), group);
    clearButton_ = new QPushButton(QStringLiteral("Очистить"), group);
    auto* buttons = new QVBoxLayout;
    buttons->setAlignment(Qt::AlignRight);
    for (QPushButton* button : {okButton_, clearButton_}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMaximumHeight(30);
        button->setMinimumWidth(40);
        buttons->addWidget(button);
    }
    row->addLayout(buttons);

    auto* frame = new QLabel(group);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setMinimumSize(145, 45);
    preview_ = new StratigraphicColumnKVIndexPaintPreview(state_, frame);
    // The offset of 3 keeps the preview clear of the frame's line: 3 + 140 and 3 + 40 stay within
    // the frame's minimum of 145 by 45.
    preview_->move(3, 3);
    state_.setPreview(preview_);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(row);
    groupLayout->addWidget(frame, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    state_.setControlPointer(this);
    // A starting edit is set so that a symbol clicked before any edit had the focus has a place to
    // go.
    currentEdit_ = edit(&ColumnLayerRecord::outerLeftMiddle);
    // Setting the focus waits for the event loop, when the surrounding widgets are built. The edit
    // is also the timer's context, so the call is dropped if the edit is gone by then.
    QTimer::singleShot(0, currentEdit_, [edit = currentEdit_] { edit->setFocus(); });
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i]->installEventFilter(this);
        connect(edits_[i], &QLineEdit::textChanged, this,
                [this, part = kKVIndexGrid[i].part](const QString& text) {
                    state_.setPart(part, text.toStdWString());
                });
    }
    connect(okButton_, &QPushButton::clicked, this, &StratigraphicColumnKVIndexPaint::applyIndex);
    connect(clearButton_, &QPushButton::clicked, this, &StratigraphicColumnKVIndexPaint::clearIndex);
    connect(this, &StratigraphicColumnKVIndexPaint::signalSetChoosedSymbol, this,
            &StratigraphicColumnKVIndexPaint::slotSetChoosedSymbol);
    connect(this, &StratigraphicColumnKVIndexPaint::signalSetCurrentKVIndex, this,
            &StratigraphicColumnKVIndexPaint::reload);
}

// The edits keep a guarded pointer to the validator, so it may go before them.
StratigraphicColumnKVIndexPaint::~StratigraphicColumnKVIndexPaint() = default;

QLineEdit* StratigraphicColumnKVIndexPaint::edit(std::wstring ColumnLayerRecord::*part) const
{
    // `at` throws `std::out_of_range` for a part that the grid does not hold.
    return edits_.at(placeOf(part));
}

bool StratigraphicColumnKVIndexPaint::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only remembers which edit got the focus and lets the event pass. Focus moving to
    // a button changes nothing here, so the last edit stays the target for symbols.
    if (event->type() == QEvent::FocusIn) {
        const auto found = std::find(edits_.begin(), edits_.end(), watched);
        if (found != edits_.end())
            currentEdit_ = *found;
    }
    return QWidget::eventFilter(watched, event);
}

// Appends at the end, wherever the cursor stands, and only while the text has fewer than four
// characters in all. "ab,1" is therefore full for the table, although typing can reach seven, as
// in "abcd.12".
void StratigraphicColumnKVIndexPaint::slotSetChoosedSymbol(QChar symbol)
{
    // Set as a whole, past the validator: the table is the way to the signs typing cannot enter.
    if (currentEdit_->text().size() < 4)
        currentEdit_->setText(currentEdit_->text() + symbol);
}

void StratigraphicColumnKVIndexPaint::reload()
{
    // The connection is direct, so `clearIndex` has finished when this line returns: the edits and
    // the controller's parts are emptied before the controller is asked for the parts to show.
    emit clearButton_->clicked(true);
    state_.clearParts();
    const ColumnLayerRecord current = controller_ ? controller_->getIndexParts() : ColumnLayerRecord{};
    // Setting a text emits `textChanged`, which carries the part back through `setPart` to the
    // preview and the controller. An empty part emits nothing, as its edit is already empty.
    // Without a controller all edits stay empty.
    for (std::size_t i = 0; i < edits_.size(); ++i)
        edits_[i]->setText(QString::fromStdWString(current.*kKVIndexGrid[i].part));
}

void StratigraphicColumnKVIndexPaint::applyIndex()
{
    if (controller_) {
        // `setPart` has passed on the changes one by one; sending all eleven again makes the
        // controller's parts equal the edits before the row is written.
        for (std::size_t i = 0; i < edits_.size(); ++i)
            controller_->setIndexPart(kKVIndexGrid[i].part, edits_[i]->text().toStdWString());
    }
    // An error of the controller (no current row) leaves the row as it was; it must not leave the slot.
    try {
        state_.storeIndexPicture(this);
    } catch (const MException& error) {
        showCodedMessage(KV_Modes::StratigraphicColumns, error.getMessage(), this, QMessageBox::Warning);
    } catch (const std::exception&) {
        showCodedMessage(KV_Modes::StratigraphicColumns, kIndexSvgError, this, QMessageBox::Warning);
    }
}

void StratigraphicColumnKVIndexPaint::clearIndex()
{
    // Clearing an edit that held text emits `textChanged`, so the state's parts and the preview
    // follow. No picture is stored here.
    for (QLineEdit* edit : edits_)
        edit->clear();
    if (controller_)
        controller_->clearIndexParts();
}

// --- the preview ---

StratigraphicColumnKVIndexPaintPreview::StratigraphicColumnKVIndexPaintPreview(
    StratigraphicColumnKVIndexState& state, QWidget* parent)
    : QWidget(parent), state_(state)
{
    // The size must be set in the constructor, because `setPreview` lays out the index cells from
    // it right afterwards.
    setFixedSize(kKVIndexPictureSize);
    fillWhite(this);
}

void StratigraphicColumnKVIndexPaintPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    state_.renderKVIndex(painter, rect());
}

} // namespace kv
