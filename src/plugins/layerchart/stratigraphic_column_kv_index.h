#pragma once

#include "model/layer_records.h"
#include "plugins/strata/common/stratigraphic_index_picture.h"

#include <QChar>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QPainter;
class QPushButton;

namespace kv {

class EnterValueValidator;
class StratigraphicCommonController;
class StratigraphicColumnKVIndexPaint;
class StratigraphicColumnKVIndexPaintPreview;
class StratigraphicColumnKVIndexSymbol;

/// The pattern of the eleven edits: up to four letters or digits, then a comma or a point and up
/// to two more. Only ASCII letters, digits and "_" count as letters: files and drawings keep no
/// other character of an index text.
extern const QString kKVIndexPartPattern;

/// The size of the index picture and of its preview.
inline constexpr QSize kKVIndexPictureSize = kIndexPictureSize;
/// The fixed size of the symbol table.
inline constexpr QSize kKVIndexSymbolTableSize{470, 250};

/// One cell of the symbol table; cell n carries the character U+0021 + n.
struct KVIndexSymbolCell
{
    int number = 0;
    QRect rect;
    QChar symbol;
    bool hovered = false;
};

/// True for the 118 characters that the index font draws and an index text keeps.
bool isKVIndexSymbol(QChar symbol);

/// What the four widgets of the index editor share: the parts being composed, the cells of the
/// index grid and of the symbol table, and the controller that collects every change.
class StratigraphicColumnKVIndexState
{
public:
    /// `dotsPerInch` is the screen's horizontal logical resolution: from 120 up the symbol table
    /// has large cells and symbols, below it the cells of a 96-dpi screen.
    StratigraphicColumnKVIndexState(StratigraphicCommonController* controller, double dotsPerInch);

    StratigraphicCommonController* controller() const { return controller_; }

    void setControlPointer(StratigraphicColumnKVIndexPaint* editor) { editor_ = editor; }
    /// Keeps the preview and lays the index cells out over its rectangle.
    void setPreview(StratigraphicColumnKVIndexPaintPreview* preview);
    /// Keeps the symbol table and builds the symbol cells over its rectangle, once.
    void setSymbolTable(StratigraphicColumnKVIndexSymbol* symbolTable);

    /// Sets one part (a member of `kColumnLayerIndexTexts`) and repaints the preview.
    void setPart(std::wstring ColumnLayerRecord::*part, const std::wstring& text);
    void clearParts();
    const ColumnLayerRecord& parts() const { return parts_; }

    /// Draws the index, black on white, into `painter` over `rect`; through a raster picture, so
    /// that every painter (screen or SVG) shows the same pixels.
    void renderKVIndex(QPainter& painter, const QRect& rect) const;
    void paintSymbolTable(QPainter& painter) const;
    /// Hovers the cell of a drawn symbol under `point`, clears every other one, and repaints.
    void hoverSymbolAt(const QPoint& point);
    /// Hands the symbol of the hovered cell, if any, to the editor.
    void chooseHoveredSymbol();

    /// The index picture: an SVG document of the preview's size holding the rendered index.
    std::vector<std::uint8_t> writeIndexSvg() const;
    /// Makes the picture (an empty one, after a warning, when that fails) and applies the index
    /// with it to the controller's current row.
    void storeIndexPicture(QWidget* messageParent);

    const QRect& previewArea() const { return previewArea_; }
    const QRect& symbolArea() const { return symbolArea_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    bool largeSymbols() const { return largeSymbols_; }
    const std::vector<KVIndexSymbolCell>& symbolCells() const { return symbolCells_; }
    /// The cell of each place of `kKVIndexGrid`, in that order.
    const KVIndexCells& indexCells() const { return indexCells_; }

private:
    StratigraphicCommonController* controller_;
    StratigraphicColumnKVIndexPaint* editor_ = nullptr;
    StratigraphicColumnKVIndexPaintPreview* preview_ = nullptr;
    StratigraphicColumnKVIndexSymbol* symbolTable_ = nullptr;
    QRect previewArea_;
    QRect symbolArea_;
    int cellHeight_ = 30;
    int cellWidth_ = 25;
    bool largeSymbols_ = true;
    std::vector<KVIndexSymbolCell> symbolCells_;
    KVIndexCells indexCells_;
    ColumnLayerRecord parts_;
};

/// The geological index editor of the column editor's side panel: the symbol table, eleven edits,
/// the preview and the buttons "OK" and "Очистить". It starts hidden; the side panel shows it when
/// the controller asks for an index and emits `signalSetCurrentKVIndex` to reload the current row.
class StratigraphicColumnKVIndex : public QWidget
{
    Q_OBJECT

public:
    StratigraphicColumnKVIndex(StratigraphicCommonController* controller, QWidget* parent = nullptr);
    ~StratigraphicColumnKVIndex() override;

    StratigraphicColumnKVIndexState& state() { return *state_; }
    StratigraphicColumnKVIndexPaint* editor() const { return editor_; }
    StratigraphicColumnKVIndexSymbol* symbolTable() const { return symbolTable_; }

signals:
    void signalSetCurrentKVIndex();

private:
    std::unique_ptr<StratigraphicColumnKVIndexState> state_;
    StratigraphicColumnKVIndexSymbol* symbolTable_;
    StratigraphicColumnKVIndexPaint* editor_;
};

/// The table of the 118 symbols of the index font; a click appends the hovered one to the edit that
/// had the focus last.
class StratigraphicColumnKVIndexSymbol : public QWidget
{
    Q_OBJECT

public:
    StratigraphicColumnKVIndexSymbol(StratigraphicColumnKVIndexState& state, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    StratigraphicColumnKVIndexState& state_;
};

/// The eleven edits of the index parts, the buttons and the preview.
class StratigraphicColumnKVIndexPaint : public QWidget
{
    Q_OBJECT

public:
    StratigraphicColumnKVIndexPaint(StratigraphicCommonController* controller,
                                    StratigraphicColumnKVIndexState& state, QWidget* parent);
    ~StratigraphicColumnKVIndexPaint() override;

    /// The edit of a part (a member of `kColumnLayerIndexTexts`).
    QLineEdit* edit(std::wstring ColumnLayerRecord::*part) const;
    QLineEdit* currentEdit() const { return currentEdit_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    StratigraphicColumnKVIndexPaintPreview* preview() const { return preview_; }

signals:
    void signalSetChoosedSymbol(QChar symbol);
    void signalSetCurrentKVIndex();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slotSetChoosedSymbol(QChar symbol);

private:
    void reload();
    void applyIndex();
    void clearIndex();

    QLineEdit* currentEdit_ = nullptr;
    std::array<QLineEdit*, 11> edits_{}; // by the places of `kKVIndexGrid`
    std::unique_ptr<EnterValueValidator> validator_;
    StratigraphicCommonController* controller_;
    StratigraphicColumnKVIndexState& state_;
    QPushButton* okButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    StratigraphicColumnKVIndexPaintPreview* preview_ = nullptr;
};

/// The composed index as it will be stored, 140 x 40 pixels.
class StratigraphicColumnKVIndexPaintPreview : public QWidget
{
    Q_OBJECT

public:
    StratigraphicColumnKVIndexPaintPreview(StratigraphicColumnKVIndexState& state, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StratigraphicColumnKVIndexState& state_;
};

} // namespace kv
