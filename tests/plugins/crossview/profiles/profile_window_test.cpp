// A geologist's whole work on a profile in the real main window: the road designer's drawing
// loaded, a record bound to it with the mouse, the project saved and opened again, and the geology
// written into a copy of the drawing, which ezdxf reads back. The drawings come from an independent
// writer (tests/support/make_profile_drawings.py).

#include "constants/profile_grid.h"
#include "constants/settings_keys.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/files.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/profiles/profile_items.h"
#include "plugins/crossview/profiles/profile_mode_window.h"
#include "plugins/crossview/profiles/profile_module.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "support/profile_drawings.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace kv::test {
namespace {

constexpr KV_Modes kLongitudinal = KV_Modes::LongitudinalProfile;
constexpr KV_Modes kCross = KV_Modes::CrossProfile;

/// A borehole of the road: where the road's profile places it and its mouth on the ground there.
struct RoadBorehole
{
    std::wstring name;
    std::wstring picket;
    std::wstring metres;
    std::wstring mouth;
    ProfileKind kind;
    std::wstring leftOffset{};
    std::wstring rightOffset{};
};

/// Boreholes on the ground of the first window of the longitudinal drawing (ПК0 - ПК7), and on the
/// cross profile at ПК 1+50, each logged with two layers.
const std::vector<RoadBorehole> kRoad{
    {L"1", L"1", L"00", L"146.30", ProfileKind::Longitudinal},
    {L"2", L"3", L"00", L"150.40", ProfileKind::Longitudinal},
    {L"3", L"5", L"50", L"155.60", ProfileKind::Longitudinal},
    {L"11", L"1", L"50", L"146.70", ProfileKind::Cross, L"10"},
    {L"12", L"1", L"50", L"147.10", ProfileKind::Cross},
    {L"13", L"1", L"50", L"147.50", ProfileKind::Cross, L"", L"10"},
};

Ref<DBProject> roadProject()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Трасса.KVR");
    project->setFolder(L"Трасса");
    project->setTypeObject(kRoadObjectType);
    float x = 100;
    for (const RoadBorehole& borehole : kRoad) {
        const PointRecord at = makePointRecord(
            QString::number(x += 20).toStdWString(), L"200", borehole.mouth, BoreholeCategory::Geological,
            borehole.picket, borehole.metres, borehole.rightOffset, borehole.leftOffset, borehole.kind);
        project->addPoint(borehole.name, PointEntry{ExcavationKind::Borehole, {at}});
        project->addLithology({borehole.name, L"2.0"}, {L"1", L"Суглинок"});
        project->addLithology({borehole.name, L"6.0"}, {L"2", L"Песок"});
    }
    // The soils of the two IGEs, loam and sand, which their bodies are hatched by.
    project->addSoundingSoilType(L"1", 1);
    project->addSoundingSoilType(L"2", 3);
    return project;
}

QPointF pointOf(const QJsonValue& value)
{
    const QJsonArray xy = value.toArray();
    return {xy.at(0).toDouble(), xy.at(1).toDouble()};
}

/// A point inside the box of a text of height 2.5 or more, right of and above its anchor.
QPointF onText(const QJsonValue& insert)
{
    return pointOf(insert) + QPointF(1.2, 1.0);
}

/// An entity as the independent reader sees it, without the handle a writer may renumber.
QJsonObject withoutHandle(QJsonObject entity)
{
    entity.remove(QStringLiteral("handle"));
    return entity;
}

/// How many of the entities of `before` the copy `after` does not hold, each counted as often as
/// it occurs; the blocks' contents must be equal.
int entitiesLost(const QJsonObject& before, const QJsonObject& after)
{
    std::vector<QJsonObject> left;
    for (const QJsonValue value : after["entities"].toArray())
        left.push_back(withoutHandle(value.toObject()));
    int lost = 0;
    for (const QJsonValue value : before["entities"].toArray()) {
        const auto found = std::find(left.begin(), left.end(), withoutHandle(value.toObject()));
        if (found == left.end())
            ++lost;
        else
            left.erase(found);
    }
    const QJsonObject blocks = before["block_entities"].toObject();
    for (auto block = blocks.begin(); block != blocks.end(); ++block)
        if (!block.key().startsWith(QLatin1Char('*')) &&
            after["block_entities"].toObject()[block.key()] != *block)
            ++lost;
    return lost;
}

/// The top of a drawn column: a vertex of a polyline on a geology layer at the mouth's height, at
/// most a column's width from x.
bool hasColumnTopAt(const QJsonObject& drawing, double x, double y)
{
    for (const QJsonValue value : drawing["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        if (!entity["layer"].toString().contains(QStringLiteral("геология")))
            continue;
        for (const QJsonValue point : entity["points"].toArray())
            if (std::abs(pointOf(point).x() - x) <= 3 && std::abs(pointOf(point).y() - y) < 0.05)
                return true;
    }
    return false;
}

/// The user's keys go to the main window again once the file dialog has gone.
void activateAfterFileDialog(QWidget* widget)
{
    EXPECT_TRUE(test::activate(widget));
}

/// The profile drawings of the road, the chosen drawing's bytes as they were before the work.
class ProfileWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        described = makeProfileDrawings(drawings.path());
        ASSERT_FALSE(described.isEmpty());
    }

    void load(ProfileModule& module, KV_Modes mode, const QString& drawing)
    {
        original = readFile(drawing);
        module.show(mode);
        module.chooseFile(module.fileButton(mode, 0), drawing);
        QPushButton* load = module.button(mode, QStringLiteral("Загрузить"));
        ASSERT_TRUE(load && load->isEnabled());
        activateAfterFileDialog(load);
        load->setFocus();
        const QStringList messages = messagesDuring([load] { EXPECT_TRUE(test::click(load)); });
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
        EXPECT_EQ(load->window()->focusWidget(), load) << "the next key goes to no layer name";
    }

    /// Picks the entity at the drawing point for the grid row, zoomed in so that a text of the
    /// drawing is some pixels high.
    void pick(ProfileModule& module, KV_Modes mode, const QModelIndex& row, const QPointF& at)
    {
        module.zoomAround(mode, at.x(), at.y(), 20);
        module.clickRow(mode, row);
        module.pickAt(mode, at.x(), at.y());
    }

    /// The messages of "Нанести геологию на профиль", one after the other.
    static std::string writeMessages(ProfileModule& module, KV_Modes mode)
    {
        return messagesDuring(
                   [&] { EXPECT_TRUE(module.trigger(mode, QStringLiteral("Нанести геологию на профиль"))); })
            .join(QStringLiteral(" | "))
            .toStdString();
    }

    /// Runs a step of the user's work; a message box it shows is answered and kept, with the step.
    void step(const char* what, const std::function<void()>& work)
    {
        for (const QString& message : messagesDuring(work))
            shown << QString::fromUtf8(what) + QStringLiteral(": ") + message;
    }

    QTemporaryDir drawings;
    QJsonObject described;
    QStringList shown;
    std::string original;
};

// A load started by the user's click or key leaves the focus where the user put it: the next key
// renames no geology layer.
TEST_F(ProfileWindow, AKeyAfterALoadByMouseOrKeyLandsInNoLayerName)
{
    const QString drawing = longitudinalProfileDrawing(drawings.path());
    ProfileModule module(*roadProject());
    ASSERT_TRUE(module.opened());
    module.show(kLongitudinal);
    QList<QLineEdit*> layers;
    for (QLineEdit* edit : module.tab(kLongitudinal)->findChildren<QLineEdit*>())
        if (edit->parentWidget()->inherits("kv::SectionLayerNames"))
            layers << edit;
    ASSERT_EQ(layers.size(), 4);
    ASSERT_EQ(layers[0]->text(), QStringLiteral("Продольный_геология_линии"));
    const auto layerTexts = [&] {
        QStringList texts;
        for (const QLineEdit* edit : layers)
            texts << edit->text();
        return texts;
    };
    const QStringList before = layerTexts();
    const std::wstring linesLayer = module.project().getProfileLinesLayer();

    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by key" : "by mouse");
        module.chooseFile(module.fileButton(kLongitudinal, 0), drawing);
        QPushButton* load = module.button(kLongitudinal, QStringLiteral("Загрузить"));
        ASSERT_TRUE(load && load->isEnabled());
        activateAfterFileDialog(load);
        const QStringList messages = messagesDuring([&] {
            if (byKey) {
                load->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(test::key(load, Qt::Key_Space));
            } else {
                ASSERT_TRUE(test::click(load));
            }
        });
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
        ASSERT_EQ(module.project().getProfileEntities().size(), 2u) << "the drawing was loaded";
        EXPECT_EQ(load->window()->focusWidget(), load);
        ASSERT_TRUE(test::type(load, QStringLiteral("x")));
        QApplication::processEvents();
        EXPECT_EQ(layerTexts(), before);
        EXPECT_EQ(module.project().getProfileLinesLayer(), linesLayer);
    }
}

// After the question of a delete the undo and redo keys reach the module, as before it: the
// focus the load left is no layer name, which would take Ctrl+Z as its own undo.
TEST_F(ProfileWindow, TheUndoAndRedoKeysTakeADeletedWindowBackAndAwayAfterItsQuestion)
{
    const QString drawing = longitudinalProfileDrawing(drawings.path());
    ProfileModule module(*roadProject());
    ASSERT_TRUE(module.opened());
    QWidget* page = module.show(kLongitudinal);
    module.chooseFile(module.fileButton(kLongitudinal, 0), drawing);
    QPushButton* load = module.button(kLongitudinal, QStringLiteral("Загрузить"));
    ASSERT_TRUE(load && load->isEnabled());
    activateAfterFileDialog(load);
    QStringList messages = messagesDuring([&] { ASSERT_TRUE(test::click(load)); });
    ASSERT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    ASSERT_EQ(module.project().getProfileEntities().size(), 2u) << "the drawing was loaded";
    ASSERT_TRUE(test::click(toolActionButton(page, QStringLiteral("Создать информационную запись"))));
    QApplication::processEvents();
    ASSERT_EQ(module.project().getProfileInforms().size(), 1u);

    messages = messagesDuring(
        [&] {
            ASSERT_TRUE(test::click(toolActionButton(page, QStringLiteral("Удалить информационную запись"))));
        },
        QMessageBox::Yes);
    ASSERT_EQ(messages,
              QStringList{QStringLiteral("Хотите удалить выбранное окно профиля из списка профилей?")});
    ASSERT_EQ(module.project().getProfileInforms().size(), 0u);

    const auto focus = [page] {
        QWidget* widget = page->window()->focusWidget();
        return std::string(widget ? widget->metaObject()->className() : "nothing");
    };
    const std::pair<Qt::Key, std::size_t> keys[] = {{Qt::Key_Z, 1}, {Qt::Key_Y, 0}};
    for (const auto& [key, records] : keys) {
        ASSERT_TRUE(test::key(page, key, Qt::ControlModifier));
        QApplication::processEvents();
        EXPECT_EQ(module.project().getProfileInforms().size(), records)
            << "Ctrl+" << char(key) << " to " << focus();
        EXPECT_EQ(module.recordList(kLongitudinal)->model()->rowCount(), int(records));
    }
}

TEST_F(ProfileWindow, ALongitudinalProfileBoundWithTheMouseGetsItsGeologyIntoACopyOfTheDrawing)
{
    const QString drawing = longitudinalProfileDrawing(drawings.path());
    const QJsonObject window = described["longitudinal"].toArray().at(0).toObject();
    const QJsonArray pickets = window["pickets"].toArray();
    const QJsonArray scale = window["scale"].toArray();
    const QPointF origin = pointOf(window["insert"]);
    const auto columnX = [&](double pickets) { return origin.x() + pickets * 50; };
    const auto columnY = [&](double mouth) { return origin.y() + (mouth - 140) * 5; };

    ProfileModule module(*roadProject());
    ASSERT_TRUE(module.opened());
    load(module, kLongitudinal, drawing);
    ASSERT_EQ(module.project().getProfileEntities().size(), 2u) << "the two windows' blocks";
    EXPECT_EQ(QString::fromStdWString(module.project().getProfileFile()), drawing);

    // A window named by its caption on the drawing.
    ASSERT_TRUE(module.trigger(kLongitudinal, QStringLiteral("Создать информационную запись")));
    const QPointF name = onText(window["name_insert"]);
    module.zoomAround(kLongitudinal, name.x(), name.y(), 40);
    module.pickAt(kLongitudinal, name.x(), name.y());
    QTreeView* list = module.recordList(kLongitudinal);
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), window["name"].toString());
    module.clickRecord(kLongitudinal, 0);

    // Its rows bound to the drawing: the ground's block, the picket numbers and marks, the scale's
    // foot and marks, two picket numbers for the horizontal scale.
    const auto row = [&](const char* caption, int child = -1) {
        return module.gridRow(kLongitudinal, QString::fromUtf8(caption), child);
    };
    const auto picketText = [&](int index) { return onText(pickets.at(index).toObject()["insert"]); };
    step("relief", [&] {
        pick(module, kLongitudinal, row("Блок, содержащий рельеф профиля"),
             pointOf(window["ground"].toArray().at(1)));
    });
    step("start picket", [&] {
        pick(module, kLongitudinal, row("Начальный пикет профиля:", 0), picketText(0));
        pick(module, kLongitudinal, row("Начальный пикет профиля:", 1),
             pointOf(pickets.at(0).toObject()["mark"].toArray().at(1)));
    });
    step("end picket", [&] {
        pick(module, kLongitudinal, row("Конечный пикет профиля:", 0), picketText(7));
        pick(module, kLongitudinal, row("Конечный пикет профиля:", 1),
             pointOf(pickets.at(7).toObject()["mark"].toArray().at(1)));
    });
    step("minimum mark", [&] {
        pick(module, kLongitudinal, row("Минимальная отметка вертикальной шкалы профиля:", 0),
             onText(scale.at(0).toObject()["insert"]));
        pick(module, kLongitudinal, row("Минимальная отметка вертикальной шкалы профиля:", 1),
             pointOf(scale.at(0).toObject()["tick"]) + QPointF(0, 0.3));
    });
    step("vertical scale", [&] {
        pick(module, kLongitudinal, row("вертикальный"), onText(scale.at(0).toObject()["insert"]));
        const QPointF second = onText(scale.at(1).toObject()["insert"]);
        module.pickAt(kLongitudinal, second.x(), second.y());
    });
    step("horizontal scale", [&] {
        pick(module, kLongitudinal, row("горизонтальный"), picketText(1));
        const QPointF second = picketText(2);
        module.pickAt(kLongitudinal, second.x(), second.y());
    });
    const auto value = [&](const char* caption, int child = -1) {
        return row(caption, child).siblingAtColumn(1).data().toString().toStdString();
    };
    EXPECT_EQ(value("Блок, содержащий рельеф профиля"), "Кривая выбрана");
    EXPECT_EQ(value("Начальный пикет профиля:", 0), "0+00.00");
    EXPECT_EQ(value("Конечный пикет профиля:", 0), "7+00.00");
    EXPECT_EQ(value("Минимальная отметка вертикальной шкалы профиля:", 0), "140");
    EXPECT_EQ(value("вертикальный"), "1:200");
    EXPECT_EQ(value("горизонтальный"), "1:2000");

    // An incomplete record names what it lacks: a window without breaks, a break without wells.
    module.clickRecord(kLongitudinal, 0);
    EXPECT_EQ(writeMessages(module, kLongitudinal), "Необходимо задать информационные записи для сбросов");

    // The wells of the project on the drawing, a break and its wells picked from left to right.
    step("wells",
         [&] { EXPECT_TRUE(module.trigger(kLongitudinal, QStringLiteral("Нанесение скважин на профиль"))); });
    step("break", [&] {
        EXPECT_TRUE(module.trigger(kLongitudinal, QStringLiteral("Создать сброс профиля")));
        module.clickRecord(kLongitudinal, 0, 0);
        pick(module, kLongitudinal, module.gridRow(kLongitudinal, QStringLiteral("Выбор скважин:")),
             pointOf(window["ground"].toArray().at(3)));
    });
    module.clickRecord(kLongitudinal, 0);
    EXPECT_EQ(writeMessages(module, kLongitudinal), "Нет присвоеных скважин для сброса");
    module.clickRecord(kLongitudinal, 0, 0);
    step("break wells", [&] {
        module.zoomAround(kLongitudinal, columnX(3), columnY(150), 130);
        module.clickRow(kLongitudinal, module.gridRow(kLongitudinal, QStringLiteral("по одной")));
        for (const auto& [pickets, mouth] : {std::pair{1.0, 146.3}, {3.0, 150.4}, {5.5, 155.6}})
            module.pickAt(kLongitudinal, columnX(pickets) + 1.5, columnY(mouth) - 3);
        EXPECT_TRUE(test::key(module.canvas(kLongitudinal), Qt::Key_Escape));
    });
    EXPECT_EQ(module.gridRow(kLongitudinal, QStringLiteral("по одной"))
                  .siblingAtColumn(1)
                  .data()
                  .toString()
                  .toStdString(),
              "Скважины выбранны");

    // Everything bound is kept with the project and found again.
    ASSERT_TRUE(module.reopen());
    module.show(kLongitudinal);
    ASSERT_EQ(module.project().getProfileInforms().size(), 1u);
    module.clickRecord(kLongitudinal, 0, 0);
    EXPECT_EQ(module.gridRow(kLongitudinal, QStringLiteral("по одной"))
                  .siblingAtColumn(1)
                  .data(Qt::ToolTipRole)
                  .toString(),
              QStringLiteral("Скв.: 1; Скв.: 2; Скв.: 3; "));
    module.clickRecord(kLongitudinal, 0);
    EXPECT_EQ(value("вертикальный"), "1:200");
    EXPECT_EQ(std::stod(value("Конечный пикет профиля:", 1)), columnX(7));
    module.chooseFile(module.fileButton(kLongitudinal, 1), drawing);
    // The bodies hatched by the soils of their IGEs, which no unit of a column gives.
    testSettings().set(kIsPatternSectionActivated, true);
    step("geology",
         [&] { EXPECT_TRUE(module.trigger(kLongitudinal, QStringLiteral("Нанести геологию на профиль"))); });
    EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();

    EXPECT_EQ(readFile(drawing), original) << "the chosen drawing is never changed";
    const QString copy = drawings.filePath(QStringLiteral("longitudinal_profile_геология.dxf"));
    ASSERT_TRUE(QFileInfo::exists(copy));
    // Kept beside the screenshots, to be looked at.
    const QString kept = QStringLiteral(KV_SCREENSHOT_DIR "/profile_geology.dxf");
    QFile::remove(kept);
    QFile::copy(copy, kept);
    const QJsonObject written = readWithEzdxf(copy);
    EXPECT_TRUE(written["errors"].toArray().isEmpty());
    EXPECT_EQ(entitiesLost(readWithEzdxf(drawing), written), 0);
    for (const auto& [pickets, mouth] : {std::pair{1.0, 146.3}, {3.0, 150.4}, {5.5, 155.6}})
        EXPECT_TRUE(hasColumnTopAt(written, columnX(pickets), columnY(mouth)))
            << "the borehole at " << pickets;
    const QJsonArray entities = written["entities"].toArray();
    EXPECT_TRUE(std::any_of(entities.begin(), entities.end(), [](const QJsonValue& entity) {
        return entity["type"].toString() == QStringLiteral("HATCH") &&
               entity["layer"].toString() == QStringLiteral("Продольный_геология_штриховка");
    }));
    saveScreenshot(module.widget(), QStringLiteral("profile_window_written"));
}

// Escape ends a pick when it is released over the record panel or the canvas; the Escape that
// answers a box or closes a menu is released there too, once the box or menu has closed, and must
// leave the pick waiting.
TEST_F(ProfileWindow, TheEscapeThatAnswersABoxOrClosesAMenuLeavesThePickWaiting)
{
    const QString drawing = longitudinalProfileDrawing(drawings.path());
    const QJsonObject window = described["longitudinal"].toArray().at(0).toObject();
    const QJsonArray pickets = window["pickets"].toArray();
    const QJsonObject lowestMark = window["scale"].toArray().at(0).toObject();
    ProfileModule module(*roadProject());
    ASSERT_TRUE(module.opened());
    load(module, kLongitudinal, drawing);
    ASSERT_TRUE(module.trigger(kLongitudinal, QStringLiteral("Создать информационную запись")));
    const QPointF name = onText(window["name_insert"]);
    module.zoomAround(kLongitudinal, name.x(), name.y(), 40);
    module.pickAt(kLongitudinal, name.x(), name.y());
    module.clickRecord(kLongitudinal, 0);
    // The record panel's menu opens by a right click on its tool bar beside the tools, which takes
    // neither the keyboard nor a pick.
    auto* recordBar = module.recordList(kLongitudinal)->parentWidget()->findChild<QToolBar*>();
    ASSERT_NE(recordBar, nullptr);
    const QPoint besideTools(recordBar->childrenRect().right() + 4, recordBar->height() / 2);
    ASSERT_LT(besideTools.x(), recordBar->width());

    const struct
    {
        bool onCanvas;
        bool menu; ///< the record panel's menu closed by Escape, else the quit question's «Отмена»
        const char* row;
        int child;
        QPointF at;
        double bound; ///< the number that the row's value starts with once picked
    } cases[] = {
        {false, false, "Начальный пикет профиля:", 0, onText(pickets.at(2).toObject()["insert"]), 2},
        // The zoom frame drawn after the row's click gives the canvas the keyboard.
        {true, false, "Конечный пикет профиля:", 0, onText(pickets.at(7).toObject()["insert"]), 7},
        {false, true, "Минимальная отметка вертикальной шкалы профиля:", 0, onText(lowestMark["insert"]),
         140},
        {true, true, "Конечный пикет профиля:", 1, pointOf(pickets.at(7).toObject()["mark"].toArray().at(1)),
         pointOf(window["insert"]).x() + 7 * 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.onCanvas ? "the canvas has the keyboard, " : "the record panel has it, ") +
                     (c.menu ? "a menu closed" : "a box answered"));
        const QModelIndex row = module.gridRow(kLongitudinal, QString::fromUtf8(c.row), c.child);
        ASSERT_TRUE(row.isValid());
        if (!c.onCanvas)
            module.zoomAround(kLongitudinal, c.at.x(), c.at.y(), 20);
        module.clickRow(kLongitudinal, row);
        if (c.onCanvas)
            module.zoomAround(kLongitudinal, c.at.x(), c.at.y(), 20);
        ASSERT_TRUE(c.onCanvas ? module.canvas(kLongitudinal)->hasFocus()
                               : module.grid(kLongitudinal)->hasFocus());

        if (c.menu) {
            ASSERT_TRUE(escapeContextMenu(recordBar, besideTools))
                << "the record panel's menu opens and closes";
        } else {
            KeyHold hold;
            whileModal([&] { EXPECT_TRUE(key(module.widget()->window(), Qt::Key_Q, Qt::ControlModifier)); },
                       {[](QWidget* box) {
                           keyLater(box, Qt::Key_Escape);
                           return true;
                       }});
            ASSERT_NE(module.main().getProject(), nullptr) << "«Отмена» keeps the project open";
            ASSERT_TRUE(keyboardBackIn(module.widget()));
            hold.letGo();
        }
        EXPECT_TRUE(module.grid(kLongitudinal)->currentIndex() == row) << "the waiting row stays chosen";

        module.pickAt(kLongitudinal, c.at.x(), c.at.y());
        const QString value = row.siblingAtColumn(1).data().toString();
        EXPECT_EQ(std::stod(value.toStdString()), c.bound)
            << "the row still waited for its pick: " << value.toStdString();
    }
}

// The commands stay in the history when the module closes: undo and redo reach the controller of
// the module opened again, and take back the record and then the drawing.
TEST_F(ProfileWindow, UndoAndRedoWorkAfterTheModuleIsClosedAndOpenedAgain)
{
    const QString drawing = longitudinalProfileDrawing(drawings.path());
    ProfileModule module(*roadProject());
    ASSERT_TRUE(module.opened());
    load(module, kLongitudinal, drawing);
    ASSERT_TRUE(module.trigger(kLongitudinal, QStringLiteral("Создать информационную запись")));
    ASSERT_EQ(module.project().getProfileInforms().size(), 1u);

    ASSERT_TRUE(module.closeAndOpenAgain());
    module.show(kLongitudinal);
    const auto state = [&module] {
        return std::pair{module.project().getProfileInforms().size(),
                         module.project().getProfileEntities().size()};
    };
    EXPECT_EQ(module.recordList(kLongitudinal)->model()->rowCount(), 1);
    const std::pair<std::size_t, std::size_t> steps[] = {{0, 2}, {0, 0}};
    for (const auto& expected : steps) {
        module.undo();
        QApplication::processEvents();
        EXPECT_EQ(state(), expected);
    }
    EXPECT_TRUE(module.project().getProfileFile().empty());
    module.redo();
    module.redo();
    QApplication::processEvents();
    EXPECT_EQ(state(), (std::pair<std::size_t, std::size_t>{1, 2}));
    EXPECT_EQ(module.recordList(kLongitudinal)->model()->rowCount(), 1);
    EXPECT_EQ(QString::fromStdWString(module.project().getProfileFile()), drawing);
}

TEST_F(ProfileWindow, ACrossProfileBoundWithTheMouseGetsItsGeologyIntoACopyOfTheDrawing)
{
    const QString drawing = crossProfileDrawing(drawings.path());
    const QJsonObject profile = described["cross"].toArray().at(0).toObject();
    const QJsonArray scale = profile["scale"].toArray();
    const QPointF origin = pointOf(profile["insert"]);
    // Left of the axis is left on the sheet; 5 units a metre both ways.
    const auto columnX = [&](double offset) { return origin.x() + offset * 5; };
    const auto columnY = [&](double mouth) { return origin.y() + (mouth - profile["datum"].toDouble()) * 5; };
    const std::pair<double, double> boreholes[] = {{-10, 146.7}, {0, 147.1}, {10, 147.5}};

    ProfileModule module(*roadProject());
    ASSERT_TRUE(module.opened());
    load(module, kCross, drawing);
    ASSERT_EQ(module.project().getCrossProfileEntities().size(), 4u) << "the four cross profiles' blocks";

    // A cross profile named by its picket caption, its rows bound to the drawing.
    ASSERT_TRUE(module.trigger(kCross, QStringLiteral("Создать информационную запись")));
    const QPointF name = onText(profile["picket_insert"]);
    module.zoomAround(kCross, name.x(), name.y(), 30);
    module.pickAt(kCross, name.x(), name.y());
    QTreeView* list = module.recordList(kCross);
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), profile["picket_text"].toString());
    module.clickRecord(kCross, 0);
    const auto row = [&](const char* caption, int child = -1) {
        return module.gridRow(kCross, QString::fromUtf8(caption), child);
    };
    const auto value = [&](const char* caption, int child = -1) {
        return row(caption, child).siblingAtColumn(1).data().toString().toStdString();
    };
    step("relief", [&] {
        pick(module, kCross, row("Блок, содержащий рельеф профиля"),
             pointOf(profile["ground"].toArray().at(2)));
    });
    step("picket", [&] {
        pick(module, kCross, row("Начальный пикет профиля:", 0), name);
        pick(module, kCross, row("Начальный пикет профиля:", 1),
             pointOf(profile["axis"].toArray().at(0)) + QPointF(0, 0.3));
    });
    step("minimum mark", [&] {
        pick(module, kCross, row("Минимальная отметка вертикальной шкалы профиля:", 0),
             onText(scale.at(0).toObject()["insert"]));
        pick(module, kCross, row("Минимальная отметка вертикальной шкалы профиля:", 1),
             pointOf(scale.at(0).toObject()["tick"]) + QPointF(0, 0.3));
    });
    step("scales", [&] {
        pick(module, kCross, row("вертикальный"), onText(scale.at(0).toObject()["insert"]));
        const QPointF second = onText(scale.at(1).toObject()["insert"]);
        module.pickAt(kCross, second.x(), second.y());
        module.chooseInRow(kCross, row("горизонтальный"), QStringLiteral("1:200"));
    });
    EXPECT_EQ(value("Начальный пикет профиля:", 0), "1+50");
    EXPECT_EQ(value("Минимальная отметка вертикальной шкалы профиля:", 0), "142");
    EXPECT_EQ(value("вертикальный"), "1:200");

    // What the record lacks is named: first its wells, then its tick.
    EXPECT_EQ(writeMessages(module, kCross), "Нет присвоеных скважин для сброса");
    step("wells", [&] {
        EXPECT_TRUE(module.trigger(kCross, QStringLiteral("Нанесение скважин на профиль")));
        // The frame reaches past the outer wells, which stand 50 units either side of the axis.
        module.zoomAround(kCross, columnX(0), columnY(147), 60);
        module.clickRow(kCross, row("по одной"));
        for (const auto& [offset, mouth] : boreholes)
            module.pickAt(kCross, columnX(offset) + 1.5, columnY(mouth) - 3);
        EXPECT_TRUE(test::key(module.canvas(kCross), Qt::Key_Escape));
    });
    EXPECT_EQ(writeMessages(module, kCross), "Необходимо выбрать окно профиля!");
    ASSERT_TRUE(module.trigger(kCross, QStringLiteral("Выбрать все информационные записи")));
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(row("по одной").siblingAtColumn(1).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Скв.: 11; Скв.: 12; Скв.: 13; "));

    ASSERT_TRUE(module.reopen());
    module.show(kCross);
    ASSERT_EQ(module.project().getCrossProfileInforms().size(), 1u);
    module.clickRecord(kCross, 0);
    EXPECT_EQ(value("по одной"), "Скважины выбранны");
    module.chooseFile(module.fileButton(kCross, 1), drawing);
    step("geology",
         [&] { EXPECT_TRUE(module.trigger(kCross, QStringLiteral("Нанести геологию на профиль"))); });
    EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();

    EXPECT_EQ(readFile(drawing), original) << "the chosen drawing is never changed";
    const QString copy = drawings.filePath(QStringLiteral("cross_profiles_геология.dxf"));
    ASSERT_TRUE(QFileInfo::exists(copy));
    const QJsonObject written = readWithEzdxf(copy);
    EXPECT_TRUE(written["errors"].toArray().isEmpty());
    EXPECT_EQ(entitiesLost(readWithEzdxf(drawing), written), 0);
    for (const auto& [offset, mouth] : boreholes)
        EXPECT_TRUE(hasColumnTopAt(written, columnX(offset), columnY(mouth))) << "the borehole at " << offset;
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

TEST_F(ProfileWindow, AFailedWriteLeavesNoWordOfAnEarlierDrawingInTheStatusBar)
{
    ProfileModule module(*roadProject());
    ASSERT_TRUE(module.opened());
    QStatusBar* bar = qobject_cast<QMainWindow*>(module.widget()->window())->statusBar();
    for (const KV_Modes mode : {kLongitudinal, kCross}) {
        module.show(mode);
        // The word an earlier write left there.
        bar->showMessage(QStringLiteral("Чертеж записан: ") + drawings.filePath(QStringLiteral("ранее.dxf")));
        EXPECT_FALSE(writeMessages(module, mode).empty()) << "the write without a record fails and says so";
        EXPECT_FALSE(bar->currentMessage().startsWith(QStringLiteral("Чертеж")))
            << bar->currentMessage().toStdString();
    }
}

/// The value of the first row of `role` in the rows and their children; empty when there is none.
std::wstring valueOfRole(const PropertyGridItemList& rows, ProfileRole role)
{
    for (const Ref<PropertyGridItem>& row : rows) {
        if (profileRoleOf(row.get()) == int(role))
            return row->getText().second;
        if (std::wstring value = valueOfRole(row->getChildren(), role); !value.empty())
            return value;
    }
    return {};
}

// The record grid writes what it shows: a mark typed into its editor and not left yet is saved by
// Ctrl+S with the rest of the project.
TEST(ProfileRecordGrid, AValueTypedIntoItAndNotLeftIsSavedByCtrlS)
{
    Ref<DBProject> site = profileProject(kLongitudinal, {});
    site->setTypeObject(kRoadObjectType);
    ProfileModule module(*site);
    ASSERT_TRUE(module.opened());
    module.show(kLongitudinal);
    module.clickRecord(kLongitudinal, 0);
    QWidget* editor = module.openEditor(
        kLongitudinal, module.gridRow(kLongitudinal, QString::fromStdWString(kMinimumMarkCaption), 0));
    ASSERT_TRUE(editor);
    QLineEdit* field = editor->findChild<QLineEdit*>();
    ASSERT_TRUE(field && field->isVisible());
    field->setFocus();
    field->selectAll();
    EXPECT_TRUE(test::type(field, QStringLiteral("120.5")));
    EXPECT_TRUE(test::key(module.widget()->window(), Qt::Key_S, Qt::ControlModifier));

    const QString saved = module.main().session()->saveTarget();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Ref<DBProject> read = makeRef<DBFromFilev104Factory>(saved, file.readAll().toStdString())->create();
    ASSERT_EQ(read->getProfileInforms().size(), 1u);
    const std::wstring stored =
        valueOfRole(read->getProfileInforms().front()->getRows(), ProfileRole::StartElevation);
    EXPECT_NE(stored.find(L"120"), std::wstring::npos) << stored;
    EXPECT_EQ(QString::fromStdWString(stored),
              module.gridRow(kLongitudinal, QString::fromStdWString(kMinimumMarkCaption), 0)
                  .siblingAtColumn(1)
                  .data()
                  .toString());
}

} // namespace
} // namespace kv::test
