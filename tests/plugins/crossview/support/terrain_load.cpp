/*
 * Builds a triangulated terrain drawing from an elevation function and works the terrain page's
 * load controls through simulated input. A file is chosen by preparing the dialog's answer and
 * then clicking the button that opens it; a level is then picked by its displayed text. Widgets
 * are looked up at run time by Qt class name, object name or type, so renaming them in the program
 * makes these helpers fail.
 */
#include "plugins/crossview/support/terrain_load.h"

#include "app/shell_fixture.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace kv::test {

drawing::Drawing terrainDrawing(const ReliefGrid& grid, const std::wstring& roadLevel,
                                drawing::EntityCommon& road)
{
    using drawing::Face, drawing::Vec3;
    drawing::Drawing drawing;
    drawing.addLayer(L"Рельеф").color = 3;
    drawing.addLayer(roadLevel).color = 1;
    // Only the layer name is set here; the caller adds its own entities with `road`.
    road.layer = roadLevel;
    drawing::EntityCommon relief;
    relief.layer = L"Рельеф";
    const auto corner = [&](double x, double y) { return Vec3{x, y, grid.elevation(x, y)}; };
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            // With x = 100 and cell = 10, column 2 spans 120 to 130.
            const double west = grid.x + grid.cell * column, south = grid.y + grid.cell * row;
            const Vec3 a = corner(west, south), b = corner(west + grid.cell, south);
            const Vec3 c = corner(west + grid.cell, south + grid.cell), d = corner(west, south + grid.cell);
            // A face takes four corners, so repeating the last one makes a triangle; both halves
            // share the diagonal a-c.
            drawing.addEntity(drawing.modelSpace(), drawing::makeEntity(Face{{{a, b, c, c}}, 0}, relief));
            drawing.addEntity(drawing.modelSpace(), drawing::makeEntity(Face{{{a, c, d, d}}, 0}, relief));
        }
    return drawing;
}

void answerFileDialog(const QString& path)
{
    whenModalShows([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog) << modal->metaObject()->className();
        // The path typed as the file's name, as the user may; the dialog checks it when accepted.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(path);
        EXPECT_TRUE(test::key(name, Qt::Key_Return));
    });
}

void chooseTerrainFile(QWidget* page, const QString& path)
{
    // Must precede the click, since a modal dialog can hold up the code after it until it closes.
    answerFileDialog(path);
    QWidget* loadPanel = nullptr;
    for (QWidget* panel : page->findChildren<QWidget*>())
        if (panel->inherits("kv::SectionDigitalModelLoad"))
            loadPanel = panel;
    ASSERT_TRUE(loadPanel);
    QPushButton* chooser = loadPanel->findChild<QPushButton*>(); // "..." comes first
    ASSERT_TRUE(chooser);
    test::scrollIntoView(chooser);
    EXPECT_TRUE(test::click(chooser));
    QApplication::processEvents();
}

void clickTerrainLevel(QWidget* page, const QString& name)
{
    QListView* levels = nullptr;
    for (QListView* view : page->findChildren<QListView*>())
        if (view->inherits("kv::SectionDigitModelLayerView"))
            levels = view;
    ASSERT_TRUE(levels);
    test::scrollIntoView(levels);
    for (int row = 0; row < levels->model()->rowCount(); ++row) {
        const QModelIndex level = levels->model()->index(row, 0);
        if (level.data().toString() == name) {
            // visualRect is in viewport coordinates, so the click goes to the viewport rather than
            // the list itself.
            EXPECT_TRUE(test::clickAt(levels->viewport(), levels->visualRect(level).center()));
            QApplication::processEvents();
            return;
        }
    }
    ADD_FAILURE() << "no level " << name.toStdString();
}

} // namespace kv::test
