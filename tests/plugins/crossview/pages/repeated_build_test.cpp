// "Формировать" again and again in one session of the real main window, by real clicks and keys
// through the window system: with and without the terrain model, with saves, setting changes and
// terrain reloads between the builds, every build writes its drawing anew.

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "constants/settings_keys.h"
#include "model/project/db_project.h"
#include "platform/drawing/dxf.h"
#include "platform/drawing/ezdxf_reader.h"
#include "plugins/intervals/support/interval_shell.h"
#include "plugins/sheets/section/section_builder.h"
#include "support/modal.h"
#include "support/section_lines.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

namespace kv::test {
namespace {

const std::wstring kSectionName = L"Разрез: 1 - 1'";

/// Three boreholes along y = 200 with two layers each, and section 1 through them in both modes.
Ref<DBProject> siteWithSections()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Склон.KVR");
    project->setFolder(L"Склон");
    const std::vector<std::pair<std::wstring, float>> boreholes{{L"1", 100}, {L"2", 130}, {L"3", 160}};
    SectionPoints links;
    for (const auto& [name, x] : boreholes) {
        PointRecord at;
        at.x = QString::number(x).toStdWString();
        at.y = L"200";
        at.z = L"120";
        project->addPoint(name, PointEntry{ExcavationKind::Borehole, {at}});
        project->addLithology({name, L"2.0"}, {L"1", L"Суглинок"});
        project->addLithology({name, L"6.0"}, {L"2", L"Песок"});
        links.push_back({name, int(links.size()) + 1});
    }
    addSectionInBothModes(*project, kSectionName, links, {L"1", L"3", 0, 0, 120, 120});
    return project;
}

/// A plane terrain at `height` under the boreholes, two faces on "Рельеф".
QString writeTerrain(const QString& path, double height)
{
    using namespace drawing;
    Drawing drawing;
    drawing.addLayer(L"Рельеф").color = 3;
    EntityCommon relief;
    relief.layer = L"Рельеф";
    const Vec3 a{50, 150, height}, b{250, 150, height}, c{250, 250, height}, d{50, 250, height};
    drawing.addEntity(drawing.modelSpace(), makeEntity(Face{{{a, b, c, c}}, 0}, relief));
    drawing.addEntity(drawing.modelSpace(), makeEntity(Face{{{a, c, d, d}}, 0}, relief));
    writeDxf(drawing, path);
    return path;
}

const QString kStaleText = QStringLiteral("Прежний чертёж");

/// A drawing that only says it is stale, where the section's drawing is to be written.
void writeStaleDrawing(const QString& path)
{
    using namespace drawing;
    Drawing drawing;
    Text stale;
    stale.text = kStaleText.toStdWString();
    drawing.addEntity(drawing.modelSpace(), makeEntity(stale, EntityCommon{}));
    writeDxf(drawing, path);
}

/// The entities of a drawing as the independent reader reads them, without their handles, in a
/// fixed order; empty when it cannot be read.
QStringList drawnEntities(const QString& path)
{
    const QJsonObject drawing = readWithEzdxf(path);
    QStringList entities;
    for (const QJsonValue value : drawing["entities"].toArray()) {
        QJsonObject entity = value.toObject();
        entity.remove(QStringLiteral("handle"));
        entities << QString::fromUtf8(QJsonDocument(entity).toJson(QJsonDocument::Compact));
    }
    entities.sort();
    return entities;
}

bool mentionsStale(const QStringList& entities)
{
    return entities.filter(kStaleText).size() > 0;
}

/// Runs `action` and answers every message box it shows by a click on its OK; their texts.
QStringList boxesDuring(const std::function<void()>& action)
{
    QStringList texts;
    QWidget* answered = nullptr;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered || !box->isVisible())
            return;
        answered = box;
        texts << box->text();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        clickLater(ok ? ok : box->defaultButton());
    });
    timer.start();
    action();
    QApplication::processEvents();
    return texts;
}

/// Turns the mouse wheel over the side panel's scroll bar until `widget` shows whole, as the user
/// scrolls to it; false when it does not.
bool scrollIntoView(QWidget* widget)
{
    QScrollArea* area = nullptr;
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent && !area;
         parent = parent->parentWidget())
        area = qobject_cast<QScrollArea*>(parent);
    const auto whole = [widget] { return widget->visibleRegion().boundingRect() == widget->rect(); };
    for (int turn = 0; area && turn < 50 && !whole(); ++turn) {
        QScrollBar* bar = area->verticalScrollBar();
        QWindow* window = windowOf(bar);
        const QPoint at = inWindow(bar, middleOf(bar));
        const bool below =
            widget->mapTo(area->viewport(), QPoint(0, widget->height())).y() > area->viewport()->height();
        QWheelEvent wheel(at, window->mapToGlobal(at), {}, {0, below ? -120 : 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &wheel);
        QApplication::processEvents();
    }
    return widget && whole();
}

bool clickInView(QWidget* widget)
{
    return scrollIntoView(widget) && click(widget);
}

/// The section module of the real main window under the user's hand.
class SectionUser
{
public:
    explicit SectionUser(const DBProject& project) : shell_(project)
    {
        shell_.fixture().activate();
        clickEntry(MenuEntry::Section);
        module_ = main().moduleWidget(KV_Modes::Section);
        modes_ = module_ ? module_->findChild<QTabWidget*>(QStringLiteral("sectionModes")) : nullptr;
    }

    bool opened() const { return modes_ != nullptr; }
    MainController& main() { return shell_.fixture().main(); }
    IDBProject& project() { return *shell_.fixture().controller().getProject(); }

    /// Clicks the tool-bar button of the entry.
    void clickEntry(MenuEntry entry)
    {
        QAction* action = main().action(entry);
        for (QToolBar* bar : shell_.fixture().window()->findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(action)) {
                ASSERT_TRUE(click(button));
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no tool-bar button for " << action->text().toStdString();
    }
    /// Clicks the tab of the mode: 0 without the terrain model, 1 with it.
    void showMode(int mode)
    {
        QTabBar* tabs = modes_->tabBar();
        ASSERT_TRUE(clickAt(tabs, tabs->tabRect(mode).center()));
        QApplication::processEvents();
        ASSERT_EQ(modes_->currentIndex(), mode);
    }
    QWidget* page() const { return modes_->currentWidget(); }
    QPushButton* button(const QString& caption) const
    {
        for (QPushButton* candidate : page()->findChildren<QPushButton*>())
            if (candidate->text() == caption && candidate->isVisible())
                return candidate;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    }
    template <class View>
    View* viewOf(const char* className) const
    {
        for (View* view : page()->findChildren<View*>())
            if (view->inherits(className) && view->isVisible())
                return view;
        ADD_FAILURE() << "no " << className;
        return nullptr;
    }
    /// Clicks the row of the list that shows `text`.
    static void clickRow(QListView* list, const QString& text)
    {
        ASSERT_TRUE(scrollIntoView(list));
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data().toString() == text) {
                ASSERT_TRUE(clickAt(list->viewport(), list->visualRect(index).center()));
                QApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no row " << text.toStdString();
    }

    /// "..." with the drawing typed into the file dialog, "Загрузить", the level ticked, "Продолжить".
    void loadTerrain(const QString& path)
    {
        QWidget* loadPanel = viewOf<QWidget>("kv::SectionDigitalModelLoad");
        ASSERT_TRUE(loadPanel);
        whenModalShows([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_TRUE(dialog) << modal->metaObject()->className();
            type(dialog, path);
            keyLater(dialog, Qt::Key_Return);
        });
        ASSERT_TRUE(clickInView(loadPanel->findChild<QPushButton*>()));
        QApplication::processEvents();
        EXPECT_EQ(boxesDuring([this] { clickInView(button(QStringLiteral("Загрузить"))); }),
                  QStringList{QStringLiteral("Выберите уровни, на которых находится рельеф")});
        clickRow(viewOf<QListView>("kv::SectionDigitModelLayerView"), QStringLiteral("Рельеф"));
        EXPECT_EQ(boxesDuring([this] { clickInView(button(QStringLiteral("Продолжить"))); }), QStringList());
    }

    /// Chooses the last relief interval of the mode's chooser by its popup and keys.
    void chooseLastReliefInterval()
    {
        QComboBox* intervals = nullptr;
        for (QComboBox* box : page()->findChildren<QComboBox*>())
            if (box->count() == 8 && box->isVisible())
                intervals = box;
        ASSERT_TRUE(intervals);
        ASSERT_TRUE(clickInView(intervals));
        ASSERT_TRUE(QTest::qWaitFor([intervals] { return intervals->view()->isVisible(); }, 2000));
        key(intervals->view(), Qt::Key_End);
        key(intervals->view(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(intervals->currentIndex(), 7);
    }

    /// Ctrl+S on the main window.
    void save()
    {
        EXPECT_EQ(boxesDuring([this] { key(shell_.fixture().window(), Qt::Key_S, Qt::ControlModifier); }),
                  QStringList());
    }

    QString drawingPath()
    {
        const QString folder = sectionOutputFolder(QString::fromStdWString(testSettings().get(kProjectPath)),
                                                   project().getFolder());
        return QDir(folder).filePath(QString::fromStdWString(sectionDrawingTitle(L"1")) + ".dxf");
    }

    /// Chooses the section and presses "Формировать" over a stale drawing at the drawing's path:
    /// the boxes shown, and what the drawing holds after it.
    QStringList build(QStringList& drawn)
    {
        writeStaleDrawing(drawingPath());
        clickRow(viewOf<QListView>("kv::SectionListView"), QString::fromStdWString(kSectionName));
        const QStringList boxes = boxesDuring([this] { clickInView(button(QStringLiteral("Формировать"))); });
        drawn = drawnEntities(drawingPath());
        return boxes;
    }

private:
    IntervalShell shell_;
    KVWidget* module_ = nullptr;
    QTabWidget* modes_ = nullptr;
};

TEST(RepeatedBuild, EveryBuildOfASessionWritesWithAndWithoutTheTerrainModel)
{
    SectionUser user(*siteWithSections());
    ASSERT_TRUE(user.opened());
    QTemporaryDir drawings;
    const QString low = writeTerrain(drawings.filePath(QStringLiteral("Рельеф.dxf")), 121);
    const QString high = writeTerrain(drawings.filePath(QStringLiteral("Рельеф_2.dxf")), 123);

    // What each build must draw, against the build before it.
    enum class Drawn {
        Anew,
        Again
    };
    const struct
    {
        const char* after;
        std::function<void()> before;
        Drawn drawn;
    } steps[] = {
        {"the terrain load",
         [&] {
             user.showMode(1);
             user.loadTerrain(low);
         },
         Drawn::Anew},
        {"a save and the relief interval",
         [&] {
             user.save();
             user.chooseLastReliefInterval();
         },
         Drawn::Anew},
        {"nothing", [] {}, Drawn::Again},
        {"a terrain reload", [&] { user.loadTerrain(high); }, Drawn::Anew},
        {"a save", [&] { user.save(); }, Drawn::Again},
        {"the change of mode", [&] { user.showMode(0); }, Drawn::Anew},
        {"a save without the terrain model", [&] { user.save(); }, Drawn::Again},
        {"the return to the terrain model", [&] { user.showMode(1); }, Drawn::Anew},
        {"a terrain reload, built in the other mode",
         [&] {
             user.loadTerrain(low);
             user.showMode(0);
         },
         Drawn::Anew},
    };
    QStringList previous;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string("the build after ") + step.after);
        step.before();
        QStringList drawn;
        EXPECT_EQ(user.build(drawn).join(QStringLiteral(" | ")).toStdString(), "");
        EXPECT_FALSE(mentionsStale(drawn)) << "the drawing was not written";
        EXPECT_GT(drawn.size(), 20);
        if (!previous.isEmpty()) {
            const bool same = drawn == previous;
            EXPECT_EQ(same, step.drawn == Drawn::Again)
                << drawn.size() << " entities now, " << previous.size() << " before";
        }
        previous = drawn;
    }
}

} // namespace
} // namespace kv::test
