/*
 * Drives the index editor window with simulated mouse and keyboard input against a controller
 * double, and checks the window's state object by itself for cell geometry and drawing. A typed
 * letter or a clicked symbol lands in a line edit, and from there in both the state's parts and
 * the controller's pending parts. OK hands over the texts together with an SVG picture, while
 * signalSetCurrentKVIndex runs the other way and loads the controller's current row into the
 * edits. The tests without a window give the state its table or preview widget first and read the
 * cells or draw afterwards.
 */
#include "plugins/layerchart/stratigraphic_column_kv_index.h"
#include "support/window_input.h"

#include "base/mexception.h"
#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "support/modal.h"
#include "support/pointer.h"
#include "support/typing.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

namespace kv {
namespace {

/// The column controller as the index editor sees it: a current row to reload from, the parts it
/// was handed, and the pictures applied.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, so nothing is deleted through a base
class IndexControllerDouble final : public StratigraphicCommonController
{
public:
    // Stands for the selected row: a test sets it before it emits signalSetCurrentKVIndex, and
    // nothing in the double writes to it.
    ColumnLayerRecord currentRow;
    // Collects what setIndexPart() delivered since the last clear, for comparison with the edits.
    ColumnLayerRecord pending;
    // Counted apart from the parts, because emptying each part through setIndexPart() would leave
    // the same pending record as one clear.
    int clears = 0;
    std::vector<std::vector<std::uint8_t>> applied;
    bool failApply = false;

    void refreshRows(bool) override {}
    int getGroundCode() const override { return 0; }
    int getFeatureCode() const override { return 0; }
    int getBackgroundCode() const override { return 0; }
    ColumnLayerRecord getIndexParts() const override { return currentRow; }
    // Only the named part changes, so a part that the editor does not pass on keeps its former
    // text and shows up in the comparisons.
    void setIndexPart(std::wstring ColumnLayerRecord::*part, const std::wstring& text) override
    {
        pending.*part = text;
    }
    void clearIndexParts() override
    {
        pending = {};
        ++clears;
    }
    void applyIndex(const std::vector<std::uint8_t>& indexSvg) override
    {
        // The throw comes before the picture is stored, so a failed call leaves no entry in
        // applied.
        if (failApply)
            throw MException(L"Нет текущей записи");
        applied.push_back(indexSvg);
    }
    void applyGround(const std::vector<std::uint8_t>&) override {}
    void disableChoosers() override {}
    std::vector<StratigraphicRow>* getRows() override { return nullptr; }
};

/// Every part holds a different text, so that a part put into the wrong place shows.
ColumnLayerRecord sampleIndex()
{
    ColumnLayerRecord index;
    // The loop below takes its length from kColumnLayerIndexTexts, so this list needs at least one
    // text for each entry there. "Qg" brings letters with tails, and "\x84k" a sign outside ASCII.
    const wchar_t* texts[] = {L"a1", L"b2", L"c3", L"d4", L"e5", L"Qg", L"f6", L"h7", L"i8", L"j9", L"\x84k"};
    for (std::size_t i = 0; i < kColumnLayerIndexTexts.size(); ++i)
        index.*kColumnLayerIndexTexts[i] = texts[i];
    return index;
}

// Counts the pixels that are not opaque white, so 0 means a blank picture. The image has to be of
// an opaque format such as RGB32: a transparent pixel differs from qRgb(255, 255, 255) and would
// count as ink.
int inkOf(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    return ink;
}

class KVIndexEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The focus checks need an active window. A fatal failure here makes the test framework
        // skip the test body.
        ASSERT_TRUE(test::activate(&window));
        QTest::qWait(0); // the focus goes to the first edit once the event loop runs
    }

    QLineEdit* edit(std::wstring ColumnLayerRecord::*part) const { return window.editor()->edit(part); }

    // ASSERT_TRUE needs a function that returns void, and it leaves only this helper: the calling
    // test goes on after a failure.
    void clickInto(std::wstring ColumnLayerRecord::*part)
    {
        EXPECT_TRUE(test::click(edit(part)));
        ASSERT_TRUE(edit(part)->hasFocus());
    }

    // Cells are numbered from the character U+0021, so a caller gets the cell of a letter as its
    // code minus 0x21: 'Q' is 0x51, which gives 48.
    QPoint cellCentre(int number) { return window.state().symbolCells().at(number).rect.center(); }

    /// The mouse comes to a point in two steps, as a hand moves it: the step that brings it into a
    /// widget is taken as entering it.
    void moveTo(QWidget* widget, QPoint point)
    {
        EXPECT_TRUE(test::movePointer(widget, point - QPoint(1, 1)));
        EXPECT_TRUE(test::movePointer(widget, point));
    }

    // The move has to come before the click, because a click chooses the hovered cell and a press
    // by itself hovers none.
    void chooseCell(int number)
    {
        moveTo(window.symbolTable(), cellCentre(number));
        EXPECT_TRUE(test::clickAt(window.symbolTable(), cellCentre(number)));
    }

    // Returns all lit cells and not just the first, so that a cell left lit after the mouse has
    // moved on is noticed.
    std::vector<int> hoveredCells()
    {
        std::vector<int> hovered;
        for (const KVIndexSymbolCell& cell : window.state().symbolCells()) {
            if (cell.hovered)
                hovered.push_back(cell.number);
        }
        return hovered;
    }

    QImage rendered()
    {
        // The pixels of a new QImage are undefined and are not filled here. The tests that expect
        // no ink after a clear thus also require renderKVIndex() to paint the whole background
        // white.
        QImage image(kKVIndexPictureSize, QImage::Format_RGB32);
        QPainter painter(&image);
        window.state().renderKVIndex(painter, image.rect());
        return image;
    }

    // Declared before the window, which holds its address: members are built in this order and
    // destroyed in reverse, so the controller outlives the window.
    IndexControllerDouble controller;
    StratigraphicColumnKVIndex window{&controller};
};

TEST_F(KVIndexEditorTest, AnEditTakesUpToFourLettersOrDigitsAndTwoAfterACommaOrAPoint)
{
    struct Case
    {
        QString typed;
        QString kept;
    };
    // Each key is judged by itself, and a refused one does not stop those after it. In "a,b.c" the
    // point is refused because a comma is already there, and the c still fits as the second
    // character after the comma. In "12,345" the 5 would be the third one and is dropped.
    const Case cases[] = {
        {"12,34", "12,34"},
        {"ab.c", "ab.c"},
        {"Q_g9", "Q_g9"},
        {"abcde", "abcd"},
        {"12,345", "12,34"},
        {"a,b.c", "a,bc"},
        {"ab c", "abc"},
        {"!", ""},
        // Files and drawings keep no Cyrillic letter of an index, so the edits take none.
        {"Гж", ""},
        {"aЖ1", "a1"},
        {"Jä", "J"},
    };
    QLineEdit* target = edit(&ColumnLayerRecord::innerRightTop);
    clickInto(&ColumnLayerRecord::innerRightTop);
    for (const Case& c : cases) {
        // Emptying the edit has to reach the controller too. For "!" no key is taken, and the
        // pending part, which held "abc" from the case before, is empty only if clear() was passed
        // on.
        target->clear();
        EXPECT_TRUE(test::type(target, c.typed));
        EXPECT_EQ(target->text(), c.kept) << c.typed.toStdString();
        EXPECT_EQ(controller.pending.innerRightTop, c.kept.toStdWString()) << c.typed.toStdString();
        EXPECT_EQ(window.state().parts().innerRightTop, c.kept.toStdWString());
    }
}

TEST(KVIndexSymbolGrid, CellsFollowTheScreenResolutionAndBelow120DpiTakeThe96DpiSizes)
{
    struct Case
    {
        double dpi;
        int width, height, across, rows;
        bool large;
    };
    // The counts are the most that fit with shared borders. At 16 pixels, 28 cells end at 3 + 448
    // = 451 and a 29th would end at 467, past the area's right edge at 466. At 25 pixels, 18 cells
    // end at 453 and a 19th would end at 478.
    const Case cases[] = {
        {96, 16, 25, 28, 9, false}, {72, 16, 25, 28, 9, false}, {110, 16, 25, 28, 9, false},
        {120, 25, 30, 18, 8, true}, {144, 25, 30, 18, 8, true},
    };
    for (const Case& c : cases) {
        StratigraphicColumnKVIndexState state(nullptr, c.dpi);
        StratigraphicColumnKVIndexSymbol table(state, nullptr);
        state.setSymbolTable(&table);
        const auto& cells = state.symbolCells();
        ASSERT_EQ(int(cells.size()), c.across * c.rows) << c.dpi;
        EXPECT_EQ(state.largeSymbols(), c.large);
        EXPECT_EQ(state.symbolArea(), QRect(3, 3, 464, 244));
        // Neighbouring cells share their border line; the last ones stay inside the area.
        EXPECT_EQ(cells[0].rect, QRect(QPoint(3, 3), QPoint(3 + c.width, 3 + c.height)));
        EXPECT_EQ(cells[1].rect.left(), cells[0].rect.right());
        EXPECT_EQ(cells[std::size_t(c.across)].rect.top(), cells[0].rect.bottom());
        EXPECT_LE(cells.back().rect.right(), state.symbolArea().right());
        EXPECT_LE(cells.back().rect.bottom(), state.symbolArea().bottom());
        // The symbol depends on the number alone, so a character keeps its cell number at either
        // size although its row and column differ.
        for (const KVIndexSymbolCell& cell : cells)
            EXPECT_EQ(cell.symbol, QChar(0x21 + cell.number));
    }
}

TEST(KVIndexSymbolGrid, ShowsExactlyTheHundredAndEighteenSymbolsOfTheFont)
{
    StratigraphicColumnKVIndexState state(nullptr, 96);
    StratigraphicColumnKVIndexSymbol table(state, nullptr);
    state.setSymbolTable(&table);
    std::vector<int> drawn;
    for (const KVIndexSymbolCell& cell : state.symbolCells()) {
        if (isKVIndexSymbol(cell.symbol))
            drawn.push_back(cell.number);
    }
    // Cells 0 to 89 are U+0021 to U+007A, which makes 90, and cells 99 to 126 are U+0084 to
    // U+009F, which makes 28. The grid has 252 cells at this resolution, and those after 126 stay
    // empty.
    ASSERT_EQ(drawn.size(), 118u);
    EXPECT_EQ(drawn[0], 0);
    EXPECT_EQ(drawn[89], 89);
    EXPECT_EQ(drawn[90], 99); // U+007B to U+0083 stay empty
    EXPECT_EQ(drawn.back(), 126);
}

TEST(KVIndexPreview, TheIndexCellsAreFiveColumnsAndThreeRowsOfTwentySevenByTwelve)
{
    StratigraphicColumnKVIndexState state(nullptr, 96);
    StratigraphicColumnKVIndexPaintPreview preview(state, nullptr);
    state.setPreview(&preview);
    // Both corners belong to the rectangle, so the area is 137 by 37 pixels. The index cells cover
    // x from 1 to 135 and y from 1 to 36 and stay within it.
    EXPECT_EQ(state.previewArea(), QRect(QPoint(1, 1), QPoint(137, 37)));
    for (std::size_t i = 0; i < kKVIndexGrid.size(); ++i) {
        EXPECT_EQ(state.indexCells()[i],
                  QRect(1 + 27 * kKVIndexGrid[i].column, 1 + 12 * kKVIndexGrid[i].row, 27, 12));
    }
}

TEST_F(KVIndexEditorTest, TheMouseHoversOnlyCellsWithASymbolAndTheLastStaysLitOutsideTheTable)
{
    moveTo(window.symbolTable(), cellCentre(int('Q' - 0x21)));
    EXPECT_EQ(hoveredCells(), std::vector<int>{'Q' - 0x21});
    moveTo(window.symbolTable(), cellCentre(100));
    EXPECT_EQ(hoveredCells(), std::vector<int>{100});
    // Leaving the table must not put out the lit cell, whereas moving onto a cell without a symbol
    // does, as the last step shows.
    moveTo(edit(&ColumnLayerRecord::center), QPoint(5, 5));
    EXPECT_EQ(hoveredCells(), std::vector<int>{100});
    moveTo(window.symbolTable(), cellCentre(92)); // U+007D, which the font lacks
    EXPECT_TRUE(hoveredCells().empty());
}

TEST_F(KVIndexEditorTest, AClickedSymbolGoesToTheEditThatHadTheFocusLast)
{
    // The first edit has the focus without any click, so a symbol chosen right after opening
    // already has a place to go.
    ASSERT_EQ(window.editor()->currentEdit(), edit(&ColumnLayerRecord::outerLeftMiddle));
    EXPECT_TRUE(edit(&ColumnLayerRecord::outerLeftMiddle)->hasFocus());
    chooseCell('Q' - 0x21);
    EXPECT_EQ(edit(&ColumnLayerRecord::outerLeftMiddle)->text(), "Q");

    clickInto(&ColumnLayerRecord::innerRightBottom);
    chooseCell(99); // U+0084, which typing cannot enter
    chooseCell('g' - 0x21);
    EXPECT_EQ(edit(&ColumnLayerRecord::innerRightBottom)->text(), QString::fromWCharArray(L"\x84g"));
    EXPECT_EQ(controller.pending.innerRightBottom, L"\x84g");
    EXPECT_EQ(edit(&ColumnLayerRecord::outerLeftMiddle)->text(), "Q");
}

TEST_F(KVIndexEditorTest, ASymbolIsAppendedOnlyToATextOfFewerThanFourCharacters)
{
    struct Case
    {
        QString before;
        int cell;
        QString after;
    };
    // The limit counts every character, separators included. "ab,c" has four and takes no symbol,
    // although typing could still add one more character after the comma.
    const Case cases[] = {
        {"", 0, "!"},
        {"abc", 99, QString::fromWCharArray(L"abc\x84")},
        {"ab,c", 'Q' - 0x21, "ab,c"},
        {"abcd", 126, "abcd"},
    };
    for (const Case& c : cases) {
        edit(&ColumnLayerRecord::outerLeftMiddle)->setText(c.before);
        chooseCell(c.cell);
        EXPECT_EQ(edit(&ColumnLayerRecord::outerLeftMiddle)->text(), c.after) << c.before.toStdString();
    }
}

TEST_F(KVIndexEditorTest, AClickWithoutAHoveredSymbolChoosesNothing)
{
    QSignalSpy chosen(window.editor(), &StratigraphicColumnKVIndexPaint::signalSetChoosedSymbol);
    // A press alone hovers nothing: only moving the mouse does. The window system moves the mouse
    // to a press, so the press goes to the table itself.
    QTest::mouseClick(window.symbolTable(), Qt::LeftButton, {}, cellCentre(5));
    chooseCell(90); // U+007B
    // Cell 200 is U+00E9, beyond the last sign of the font, while cell 90 lies in the gap between
    // its two ranges. Neither becomes hovered, so the clicks have nothing to choose.
    chooseCell(200);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(edit(&ColumnLayerRecord::outerLeftMiddle)->text().isEmpty());
}

TEST_F(KVIndexEditorTest, AReloadShowsTheCurrentRowInTheEditsThePreviewAndThePendingParts)
{
    controller.currentRow = sampleIndex();
    // Text typed before the reload must be overwritten in the edit, in the state and in the
    // controller, not merged with the row's index.
    EXPECT_TRUE(test::type(edit(&ColumnLayerRecord::center), "zz"));
    emit window.signalSetCurrentKVIndex();
    for (const KVIndexGridPlace& place : kKVIndexGrid)
        EXPECT_EQ(edit(place.part)->text().toStdWString(), controller.currentRow.*place.part);
    EXPECT_TRUE(window.state().parts().equals(controller.currentRow));
    EXPECT_TRUE(controller.pending.equals(controller.currentRow));
    EXPECT_EQ(controller.clears, 1);

    // Moving to a row without an index, or to no row at all, empties everything.
    controller.currentRow = {};
    emit window.signalSetCurrentKVIndex();
    for (const KVIndexGridPlace& place : kKVIndexGrid)
        EXPECT_TRUE(edit(place.part)->text().isEmpty());
    EXPECT_TRUE(controller.pending.equals({}));
    EXPECT_EQ(inkOf(rendered()), 0);
}

TEST_F(KVIndexEditorTest, ClearEmptiesTheEditsThePartsAndTheControllersParts)
{
    EXPECT_TRUE(test::type(edit(&ColumnLayerRecord::center), "Q2"));
    // Fills a second edit, so that clearing just the edit with the focus would not be enough.
    clickInto(&ColumnLayerRecord::outerRightTop);
    EXPECT_TRUE(test::type(edit(&ColumnLayerRecord::outerRightTop), "g"));
    ASSERT_GT(inkOf(rendered()), 0);
    EXPECT_TRUE(test::click(window.editor()->clearButton()));
    for (const KVIndexGridPlace& place : kKVIndexGrid)
        EXPECT_TRUE(edit(place.part)->text().isEmpty());
    EXPECT_TRUE(window.state().parts().equals({}));
    EXPECT_TRUE(controller.pending.equals({}));
    EXPECT_EQ(controller.clears, 1);
    EXPECT_EQ(inkOf(rendered()), 0);
}

TEST_F(KVIndexEditorTest, OkHandsTheTextsAndAnSvgPictureThatShowsWhatThePreviewShows)
{
    controller.currentRow = sampleIndex();
    emit window.signalSetCurrentKVIndex();
    controller.pending = {}; // OK hands every part again, whatever the controller held
    EXPECT_TRUE(test::click(window.editor()->okButton()));

    EXPECT_TRUE(controller.pending.equals(sampleIndex()));
    ASSERT_EQ(controller.applied.size(), 1u);
    const QByteArray svg(reinterpret_cast<const char*>(controller.applied[0].data()),
                         int(controller.applied[0].size()));
    EXPECT_TRUE(svg.contains("<svg"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // With a view box of the picture's own size, one SVG unit falls on one pixel below, which the
    // exact comparison with the preview relies on.
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), kKVIndexPictureSize));

    QImage fromSvg(kKVIndexPictureSize, QImage::Format_RGB32);
    fromSvg.fill(Qt::white);
    QPainter painter(&fromSvg);
    renderer.render(&painter);
    painter.end();
    // Images of different formats compare as unequal, so the grabbed preview is brought to the
    // format of the other one. The ink check after it keeps two blank pictures from passing as a
    // match.
    const QImage preview = window.editor()->preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(inkOf(preview), 0);
    EXPECT_EQ(fromSvg, preview);
}

TEST_F(KVIndexEditorTest, AnErrorOfTheControllerOnOkIsShownAndTheEditorStaysUsable)
{
    controller.failApply = true;
    clickInto(&ColumnLayerRecord::center);
    EXPECT_TRUE(test::type(edit(&ColumnLayerRecord::center), "J1"));
    QString message;
    // The click does not return until the message box is closed, so the answer to it is handed
    // over beforehand.
    EXPECT_EQ(test::whileModal([&] { EXPECT_TRUE(test::click(window.editor()->okButton())); },
                               {test::answerMessage(&message)}),
              1u);
    EXPECT_EQ(message, "Нет текущей записи");

    controller.failApply = false;
    EXPECT_TRUE(test::click(window.editor()->okButton()));
    // One picture after two clicks on OK: the first call threw before anything was stored.
    EXPECT_EQ(controller.applied.size(), 1u);
    EXPECT_EQ(controller.pending.center, L"J1");
}

/// The drawn signs U+0084 to U+009F: Qt's text layout would end a text at U+009C.
TEST(KVIndexPicture, EverySignOfTheFontIsDrawnAndSoIsWhatFollowsIt)
{
    StratigraphicColumnKVIndexState state(nullptr, 96);
    StratigraphicColumnKVIndexPaintPreview preview(state, nullptr);
    state.setPreview(&preview);
    // Gives the ink of a text in the center cell. The state is reused between calls, and setPart()
    // replaces the former text.
    const auto picture = [&](const std::wstring& center) {
        state.setPart(&ColumnLayerRecord::center, center);
        QImage image(kKVIndexPictureSize, QImage::Format_RGB32);
        QPainter painter(&image);
        state.renderKVIndex(painter, image.rect());
        return inkOf(image);
    };
    for (wchar_t sign = 0x84; sign <= 0x9F; ++sign) {
        const int alone = picture(std::wstring(1, sign));
        EXPECT_GT(alone, 0) << std::hex << unsigned(sign);
        // More ink than the sign gives alone proves that the W was drawn too; a text cut off at
        // the sign would give equal counts.
        EXPECT_GT(picture(std::wstring(1, sign) + L"W"), alone) << std::hex << unsigned(sign);
    }
}

TEST(KVIndexPicture, TheTailsOfQAndGStayInsideTheirCells)
{
    StratigraphicColumnKVIndexState state(nullptr, 96);
    StratigraphicColumnKVIndexPaintPreview preview(state, nullptr);
    state.setPreview(&preview);
    const int pixelSize = kvIndexPixelSize(12);
    EXPECT_GE(pixelSize, 9); // still a legible index
    for (const KVIndexGridPlace& place : kKVIndexGrid) {
        // Leaves one cell filled at a time, so that the two pictures can differ only through this
        // cell's text.
        state.clearParts();
        state.setPart(place.part, L"Qgj");
        QImage clipped(kKVIndexPictureSize, QImage::Format_RGB32);
        QPainter painter(&clipped);
        state.renderKVIndex(painter, clipped.rect());
        painter.end();

        // The same text, drawn where it stands but free to run out of its cell.
        QImage free(kKVIndexPictureSize, QImage::Format_RGB32);
        free.fill(Qt::white);
        QPainter freePainter(&free);
        QFont font;
        font.setFamily(QStringLiteral("KVIndex"));
        font.setPixelSize(pixelSize);
        freePainter.setFont(font);
        // The loop variable is a reference into kKVIndexGrid, so its distance from the start of
        // the array is the index of its cell. A copy in the loop would break this.
        const QRect cell = state.indexCells()[std::size_t(&place - kKVIndexGrid.data())];
        // The two left columns are aligned right and the others left. Font, size and alignment
        // must match those of renderKVIndex(), or the pictures differ for reasons other than
        // clipping.
        freePainter.drawText(cell, int(place.column < 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextDontClip,
                             QStringLiteral("Qgj"));
        freePainter.end();
        // Equal pictures mean that the cell's border cut nothing off the letters.
        EXPECT_EQ(clipped, free) << place.column << "," << place.row;
    }
}

TEST_F(KVIndexEditorTest, Screenshot)
{
    controller.currentRow = sampleIndex();
    // U+009C is the sign at which Qt's layout would end the text, so the Q behind it shows in the
    // picture whether the rest is drawn.
    controller.currentRow.outerLeftTop = L"\x9C"
                                         L"Q";
    emit window.signalSetCurrentKVIndex();
    edit(&ColumnLayerRecord::outerRightBottom)->clear();
    clickInto(&ColumnLayerRecord::outerRightBottom);
    EXPECT_TRUE(
        test::type(edit(&ColumnLayerRecord::outerRightBottom), "Гg")); // the Cyrillic letter is refused
    EXPECT_EQ(edit(&ColumnLayerRecord::outerRightBottom)->text(), "g");
    moveTo(window.symbolTable(), cellCentre(99));
    // Lets the event loop run, so that the hovered cell is repainted before the window is grabbed.
    QTest::qWait(50);

    // Saving a picture does not create missing folders, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    const QString folder = QStringLiteral(KV_SCREENSHOT_FOLDER "/");
    window.grab().save(folder + "index-editor.png");
    const QImage preview = window.editor()->preview()->grab().toImage();
    // The default scaling does not smooth, so each pixel of the preview becomes a sharp block of 6
    // by 6.
    preview.scaled(preview.size() * 6).save(folder + "index-editor-preview-x6.png");
}

} // namespace
} // namespace kv
