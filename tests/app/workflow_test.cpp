// A user's work from start to end: the real main window with the real project list and settings
// dialog in a temporary home, driven by keys and clicks, and every file checked with the project
// reader.

#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "app/small_widgets.h"
#include "constants/modules.h"
#include "constants/old_format.h"
#include "constants/settings_keys.h"
#include "converters/migrator/old_project_builder.h"
#include "converters/migrator/old_streams.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_header.h"
#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "support/read_only_folder.h"
#include "support/typing.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <map>
#include <type_traits>
#include <variant>

namespace kv::test {
namespace {

const QString kExistsMessage = QStringLiteral("Проект с таким именем уже существует!");
const QString kSaveFailed = QStringLiteral("Ошибка при сохранения проекта!");

/// A project of the user's as the program's writer stores it, `relative` below the projects folder
/// (which ends with "/").
QString writeProject(const QString& projectsFolder, const QString& relative, const std::wstring& name,
                     const std::wstring& code = L"Ш-1")
{
    QString file = projectsFolder + relative;
    const QFileInfo info(file);
    QDir().mkpath(info.path());
    auto project = makeRef<DBProject>();
    QString folder = QDir(projectsFolder).relativeFilePath(info.path());
    project->setFolder(folder == QStringLiteral(".") ? std::wstring() : folder.toStdWString());
    project->setFileName(info.fileName().toStdWString());
    project->setName(name);
    project->setCode(code);
    project->setTypeObject(1);
    project->addPoint(L"С-1", {ExcavationKind::Borehole, {}});
    saveProjectFile(file, *project);
    return file;
}

/// The project in the file, read by the program's reader.
Ref<DBProject> readBack(const QString& path)
{
    return makeRef<DBFromFilev104Factory>(path, readFile(path))->create();
}

/// Every file below `folder` with its bytes, to show that nothing was lost or changed.
std::map<QString, std::string> snapshot(const QString& folder)
{
    std::map<QString, std::string> files;
    QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (info.isDir()) {
            for (auto& [path, bytes] : snapshot(info.filePath()))
                files[path] = std::move(bytes);
        } else {
            files[info.filePath()] = readFile(info.filePath());
        }
    }
    return files;
}

/// The user's hand on the main window and its project list.
class User
{
public:
    explicit User(const ShellFixture& shell) : shell_(shell) { shell.activate(); }

    /// Clicks the entry's tool-bar button, or its item in its menu when no tool bar shows it.
    void choose(MenuEntry entry) const
    {
        QAction* action = shell_.main().action(entry);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(test::chooseAction(action)) << action->text().toStdString();
    }

    /// Presses a key with Ctrl on the widget that has the focus in the main window.
    void pressControl(Qt::Key key) const
    {
        shell_.activate();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(test::key(focus ? focus : shell_.window(), key, Qt::ControlModifier));
    }

    /// "Сохранить" by its key.
    void save() const { pressControl(Qt::Key_S); }

    /// "Закрыть текущий проект", answering the question whether to save.
    QString closeProject(QMessageBox::StandardButton answer) const
    {
        QString question;
        const std::size_t answered =
            whileModal([this] { choose(MenuEntry::CloseProject); }, {answerMessage(&question, answer)});
        EXPECT_EQ(answered, 1u);
        return question;
    }

    QTableWidget* list() const
    {
        KVWidget* module = shell_.main().moduleWidget(KV_Modes::Projects);
        return module ? module->findChild<QTableWidget*>() : nullptr;
    }

    /// The file names the list shows, sorted and joined by ", ".
    std::string listed() const
    {
        QStringList names;
        for (int row = 0; row < list()->rowCount(); ++row)
            names << list()->item(row, 0)->text();
        names.sort();
        return names.join(QStringLiteral(", ")).toStdString();
    }

    /// Clicks the row of the project file.
    void highlight(const QString& fileName) const
    {
        QTableWidget* table = list();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == fileName) {
                EXPECT_TRUE(test::clickAt(table->viewport(),
                                          table->visualRect(table->model()->index(row, 0)).center()));
                return;
            }
        }
        ADD_FAILURE() << "the list shows no " << fileName.toStdString();
    }

    /// Highlights the project and presses the list's button, answering the windows it opens.
    void command(const QString& fileName, const QString& button, std::vector<ModalStep> steps = {}) const
    {
        highlight(fileName);
        QPushButton* pressed = nullptr;
        for (QPushButton* candidate : list()->window()->findChildren<QPushButton*>())
            if (candidate->text() == button && candidate->isVisible())
                pressed = candidate;
        ASSERT_NE(pressed, nullptr) << button.toStdString();
        const std::size_t expected = steps.size();
        EXPECT_EQ(whileModal([pressed] { EXPECT_TRUE(test::click(pressed)); }, std::move(steps)), expected)
            << button.toStdString();
    }

    void open(const QString& fileName) const { command(fileName, QStringLiteral("Открыть")); }

private:
    const ShellFixture& shell_;
};

/// Types the text into the field in place of what it holds, as the user does.
void retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    EXPECT_TRUE(test::key(field, Qt::Key_Backspace));
    EXPECT_TRUE(test::type(field, text));
}

/// Answers the copy or rename dialog with the name typed into its first field, the code into its
/// second.
ModalStep typeNames(const QString& name, const QString& code = {})
{
    return answerDialog([name, code](QDialog* dialog) {
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        retype(fields.at(0), name);
        if (!code.isEmpty())
            retype(fields.at(1), code);
    });
}

TEST(Workflow, NewProjectsAreSavedUnderFreeNamesClosedAndReopened)
{
    const OwnSettings settings;
    ShellFixture shell(settings.store());
    ASSERT_TRUE(shell.started());
    const User user(shell);
    const QString projects = shell.projectsFolder() + QLatin1Char('/');
    const QString first = projects + QStringLiteral("KVRXXXX.KVR");
    const QString second = projects + QStringLiteral("KVRXXXX_2.KVR");

    user.choose(MenuEntry::NewProject);
    ASSERT_NE(shell.main().getProject(), nullptr);
    EXPECT_EQ(shell.controller().getMode(), KV_Modes::Coordinates);
    shell.main().getProject()->setName(L"Первый участок");
    user.save();
    ASSERT_TRUE(QFileInfo::exists(first));
    EXPECT_EQ(readBack(first)->getName(), L"Первый участок");
    EXPECT_EQ(user.closeProject(QMessageBox::No), QStringLiteral("Сохранить текущий проект?"));
    EXPECT_EQ(shell.main().getProject(), nullptr);
    const std::string firstBytes = readFile(first);

    // The next new project does not overwrite the first; "Yes" saves it as it closes.
    user.choose(MenuEntry::NewProject);
    shell.main().getProject()->setName(L"Второй участок");
    // A point typed into the coordinates list reaches the file through the module's own rows.
    auto* points = shell.main().moduleWidget(KV_Modes::Coordinates)->findChild<ListCoordTable*>();
    ASSERT_NE(points, nullptr);
    points->getListModel()->setData(points->getListModel()->index(0, 1), QStringLiteral("С2"), Qt::EditRole);
    user.closeProject(QMessageBox::Yes);
    EXPECT_EQ(readFile(first), firstBytes);
    const Ref<DBProject> saved = readBack(second);
    EXPECT_EQ(saved->getName(), L"Второй участок");
    ASSERT_EQ(saved->getPoints().count(L"С2"), 1u);
    EXPECT_EQ(saved->getPoints().at(L"С2").kind, ExcavationKind::Borehole);
    EXPECT_TRUE(shell.main().findModuleWindow(KV_Modes::Projects)->isVisible());
    EXPECT_EQ(user.listed(), "KVRXXXX.KVR, KVRXXXX_2.KVR");

    // Reopened from the list, a project is saved where it was opened from.
    user.open(QStringLiteral("KVRXXXX.KVR"));
    ASSERT_NE(shell.main().getProject(), nullptr);
    EXPECT_EQ(shell.main().getProject()->getName(), L"Первый участок");
    shell.main().getProject()->setCode(L"2019-05");
    user.save();
    EXPECT_EQ(readBack(first)->getCode(), L"2019-05");
    EXPECT_EQ(readBack(first)->getName(), L"Первый участок");
    EXPECT_EQ(readBack(second)->getCode(), L"");
    user.closeProject(QMessageBox::No);
}

TEST(Workflow, CopyAndRenameMakeProjectsOfTheirOwnThatAreSavedWhereTheyLie)
{
    const OwnSettings settings;
    const QString projects = projectsFolder(settings.store()) + QLatin1Char('/');
    const QString alpha = writeProject(projects, QStringLiteral("Alpha/Alpha.KVR"), L"Участок А", L"A-1");
    const QString beta = writeProject(projects, QStringLiteral("Beta/Beta.KVR"), L"Участок Б", L"B-1");
    const std::string alphaBytes = readFile(alpha);
    const std::string betaBytes = readFile(beta);
    ShellFixture shell(settings.store());
    const User user(shell);

    user.command(QStringLiteral("Alpha.KVR"), QStringLiteral("Копировать"),
                 {typeNames(QStringLiteral("Гамма"))});
    EXPECT_EQ(user.listed(), "Alpha.KVR, Beta.KVR, Гамма.KVR");
    const QString gamma = projects + QStringLiteral("Гамма/Гамма.KVR");
    const Ref<DBProject> copy = readBack(gamma);
    EXPECT_EQ(copy->getFolder(), L"Гамма");
    EXPECT_EQ(copy->getFileName(), L"Гамма.KVR");
    EXPECT_EQ(copy->getName(), L"Участок А");
    EXPECT_EQ(copy->getPoints().count(L"С-1"), 1u);

    // The opened copy is saved into itself: the original stays as it was.
    user.open(QStringLiteral("Гамма.KVR"));
    shell.main().getProject()->setName(L"Участок Г");
    user.save();
    EXPECT_EQ(readBack(gamma)->getName(), L"Участок Г");
    EXPECT_EQ(readFile(alpha), alphaBytes);
    user.closeProject(QMessageBox::No);

    // A renamed project moves with its folder and takes the new code; saving it brings back no
    // file under the old name.
    user.command(QStringLiteral("Гамма.KVR"), QStringLiteral("Переименовать"),
                 {typeNames(QStringLiteral("Дельта"), QStringLiteral("Д_7"))});
    EXPECT_EQ(user.listed(), "Alpha.KVR, Beta.KVR, Дельта.KVR");
    EXPECT_FALSE(QFileInfo::exists(projects + QStringLiteral("Гамма")));
    const QString delta = projects + QStringLiteral("Дельта/Дельта.KVR");
    EXPECT_EQ(readBack(delta)->getCode(), L"Д_7");
    EXPECT_EQ(readBack(delta)->getName(), L"Участок Г");
    user.open(QStringLiteral("Дельта.KVR"));
    shell.main().getProject()->setName(L"Участок Д");
    user.closeProject(QMessageBox::Yes);
    EXPECT_FALSE(QFileInfo::exists(projects + QStringLiteral("Гамма")));
    EXPECT_EQ(readBack(delta)->getName(), L"Участок Д");
    EXPECT_EQ(readBack(delta)->getFolder(), L"Дельта");

    // A rename onto another project is refused before anything changes.
    const std::string deltaBytes = readFile(delta);
    QString refusal;
    user.command(QStringLiteral("Дельта.KVR"), QStringLiteral("Переименовать"),
                 {typeNames(QStringLiteral("Beta"), QStringLiteral("X-1")), answerMessage(&refusal)});
    EXPECT_EQ(refusal, kExistsMessage);
    EXPECT_EQ(readFile(beta), betaBytes);
    EXPECT_EQ(readFile(delta), deltaBytes);
    EXPECT_EQ(user.listed(), "Alpha.KVR, Beta.KVR, Дельта.KVR");
}

TEST(Workflow, DeleteRemovesTheFileOrTheProjectsOwnFolderOnly)
{
    const OwnSettings settings;
    const QString projects = projectsFolder(settings.store()) + QLatin1Char('/');
    for (const char* relative : {"Top.KVR", "Misc/One.KVR", "Misc/Two.KVR", "Own/Own.KVR", "Keep/Keep.KVR"})
        writeProject(projects, QString::fromUtf8(relative), L"Участок");
    ShellFixture shell(settings.store());
    const User user(shell);

    struct Case
    {
        const char* project;
        QMessageBox::StandardButton answer;
        std::vector<const char*> gone;
    };
    const std::vector<Case> cases = {
        {"Keep.KVR", QMessageBox::Cancel, {}},
        {"Keep.KVR", QMessageBox::Yes, {"Keep/Keep.KVR"}},    // "Удалить файл"
        {"Top.KVR", QMessageBox::No, {"Top.KVR"}},            // never the projects folder
        {"One.KVR", QMessageBox::No, {"Misc/One.KVR"}},       // nor a folder of another project
        {"Own.KVR", QMessageBox::No, {"Own/Own.KVR", "Own"}}, // "Удалить каталог"
    };
    std::set<QString> present{"Top.KVR",       "Misc/One.KVR", "Misc/Two.KVR", "Own/Own.KVR",
                              "Keep/Keep.KVR", "Keep",         "Misc",         "Own"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + " answered " + std::to_string(int(c.answer)));
        QString question;
        user.command(QString::fromUtf8(c.project), QStringLiteral("Удалить"),
                     {answerMessage(&question, c.answer)});
        EXPECT_TRUE(question.startsWith(QStringLiteral("Это действие приведет к его полной утрате.")));
        for (const char* relative : c.gone)
            present.erase(QString::fromUtf8(relative));
        for (const QString& relative : present)
            EXPECT_TRUE(QFileInfo::exists(projects + relative)) << relative.toStdString();
        for (const char* relative : c.gone)
            EXPECT_FALSE(QFileInfo::exists(projects + QString::fromUtf8(relative))) << relative;
    }
    EXPECT_TRUE(QFileInfo(projects).isDir());
    EXPECT_EQ(readBack(projects + QStringLiteral("Misc/Two.KVR"))->getName(), L"Участок");
    EXPECT_EQ(user.listed(), "Two.KVR");
}

} // namespace
} // namespace kv::test

// ---- The settings dialog ----

namespace kv::test {
namespace {

enum SetupPage {
    ProjectsPage = 0,
    CommonPage = 1,
    TypeDesignPage = 2,
    SectionPage = 3,
    PatternSectionPage = 4,
    ProfilesPage = 5,
    ScaleHatchingPage = 6,
    LaboratoryPage = 8,
    StaticPage = 9,
    IgePage = 10,
    IgkPage = 11,
    SubsidencePage = 12,
    SectionEditorPage = 13
};

/// Clicks the tab of the settings page and gives the page.
QWidget* showPage(QDialog* dialog, int page)
{
    auto* tabs = dialog->findChild<QTabWidget*>();
    QTabBar* bar = tabs->tabBar();
    EXPECT_TRUE(test::clickAt(bar, bar->tabRect(page).center()));
    EXPECT_EQ(tabs->currentIndex(), page);
    return tabs->widget(page);
}

/// The control of that kind in the page's group of that title, counted in the order of the page.
template <class Control>
Control* controlOf(QDialog* dialog, int page, const QString& group, int index = 0)
{
    for (QGroupBox* box : showPage(dialog, page)->findChildren<QGroupBox*>()) {
        if (box->title() != group)
            continue;
        const QList<Control*> found = box->findChildren<Control*>();
        return index < found.size() ? found.at(index) : nullptr;
    }
    return nullptr;
}

void clickButton(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    EXPECT_TRUE(test::clickMark(button));
}

/// Presses the "..." button and answers the colour dialog with `colour`, or cancels it when that
/// is not valid. The colour the dialog started at, which is the sample's.
QColor answerColour(QPushButton* button, const QColor& colour)
{
    QColor initial;
    whileModal([button] { clickButton(button); }, {[&initial, colour](QWidget* modal) {
                   auto* dialog = qobject_cast<QColorDialog*>(modal);
                   if (!dialog)
                       return false;
                   initial = dialog->currentColor();
                   if (colour.isValid())
                       dialog->setCurrentColor(colour);
                   answerByUser(dialog, colour.isValid());
                   return true;
               }});
    return initial;
}

/// One change the user makes on a settings page: the change, and what the store and the page show
/// afterwards.
struct SettingEdit
{
    std::string what;
    std::function<void(QDialog*)> change;
    std::function<void(const ISettings&)> stored;
    std::function<void(QDialog*)> shown;
};

struct Place
{
    int page;
    QString group;
    int index = 0;
};

SettingEdit tick(const Place& at, const Setting<bool>& key)
{
    const bool value = !key.defaultValue;
    return {std::string(key.key),
            [at](QDialog* d) { clickButton(controlOf<QCheckBox>(d, at.page, at.group, at.index)); },
            [&key, value](const ISettings& s) { EXPECT_EQ(s.get(key), value); },
            [at, value](QDialog* d) {
                auto* box = controlOf<QCheckBox>(d, at.page, at.group, at.index);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->isChecked(), value);
            }};
}

template <class Spin, class Value>
SettingEdit step(const Place& at, const Setting<Value>& key, Qt::Key arrow, Value value)
{
    return {std::string(key.key),
            [at, arrow](QDialog* d) {
                auto* spin = controlOf<Spin>(d, at.page, at.group, at.index);
                ASSERT_NE(spin, nullptr);
                ASSERT_TRUE(spin->isEnabled());
                ASSERT_TRUE(test::focusByClick(spin));
                EXPECT_TRUE(test::key(spin, arrow));
            },
            [&key, value](const ISettings& s) { EXPECT_NEAR(s.get(key), value, 1e-9); },
            [at, value](QDialog* d) {
                auto* spin = controlOf<Spin>(d, at.page, at.group, at.index);
                ASSERT_NE(spin, nullptr);
                EXPECT_NEAR(spin->value(), value, 1e-9);
            }};
}

SettingEdit pick(const Place& at, const Setting<int>& key, int row)
{
    return {std::string(key.key),
            [at, row](QDialog* d) {
                auto* combo = controlOf<QComboBox>(d, at.page, at.group, at.index);
                ASSERT_NE(combo, nullptr);
                combo->showPopup();
                QAbstractItemView* list = combo->view();
                list->setCurrentIndex(list->model()->index(row, 0));
                EXPECT_TRUE(test::key(list, Qt::Key_Return));
            },
            [&key, row](const ISettings& s) { EXPECT_EQ(s.get(key), row); },
            [at, row](QDialog* d) {
                auto* combo = controlOf<QComboBox>(d, at.page, at.group, at.index);
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(combo->currentIndex(), row);
            }};
}

/// The radio button `at.index` of the group, which stores `code`.
SettingEdit choose(const Place& at, const Setting<int>& key, int code)
{
    return {std::string(key.key),
            [at](QDialog* d) { clickButton(controlOf<QRadioButton>(d, at.page, at.group, at.index)); },
            [&key, code](const ISettings& s) { EXPECT_EQ(s.get(key), code); },
            [at](QDialog* d) {
                auto* button = controlOf<QRadioButton>(d, at.page, at.group, at.index);
                ASSERT_NE(button, nullptr);
                EXPECT_TRUE(button->isChecked());
            }};
}

SettingEdit paint(const Place& at, const Setting<QColor>& key, const QColor& colour)
{
    return {std::string(key.key),
            [at, colour](QDialog* d) {
                answerColour(controlOf<QPushButton>(d, at.page, at.group, at.index), colour);
            },
            [&key, colour](const ISettings& s) { EXPECT_EQ(s.get(key), colour); },
            [at, colour](QDialog* d) {
                EXPECT_EQ(answerColour(controlOf<QPushButton>(d, at.page, at.group, at.index), QColor()),
                          colour);
            }};
}

/// A click on the folder in the projects page's tree.
SettingEdit projectsFolderAt(const QString& folder)
{
    const auto tree = [](QDialog* d) { return showPage(d, ProjectsPage)->findChild<QTreeView*>(); };
    return {"projectPath",
            [tree, folder](QDialog* d) {
                QTreeView* view = tree(d);
                const QModelIndex index = qobject_cast<QFileSystemModel*>(view->model())->index(folder);
                ASSERT_TRUE(index.isValid()) << folder.toStdString();
                view->scrollTo(index);
                EXPECT_TRUE(test::clickAt(view->viewport(), view->visualRect(index).center()));
            },
            [folder](const ISettings& s) { EXPECT_EQ(QString::fromStdWString(s.get(kProjectPath)), folder); },
            [tree, folder](QDialog* d) {
                QTreeView* view = tree(d);
                EXPECT_EQ(qobject_cast<QFileSystemModel*>(view->model())->filePath(view->currentIndex()),
                          folder);
            }};
}

/// Opens the settings dialog through its entry, runs `work` on it and closes it with OK or Cancel.
void inSettingsDialog(const User& user, const std::function<void(QDialog*)>& work, bool accept)
{
    const std::size_t answered =
        whileModal([&user] { user.choose(MenuEntry::Setup); }, {answerDialog(work, accept)});
    EXPECT_EQ(answered, 1u);
}

/// Runs that part of every edit on the dialog, in order.
std::function<void(QDialog*)> onEveryEdit(const std::vector<SettingEdit>& edits,
                                          std::function<void(QDialog*)> SettingEdit::*part)
{
    return [&edits, part](QDialog* dialog) {
        for (const SettingEdit& edit : edits) {
            SCOPED_TRACE(edit.what);
            (edit.*part)(dialog);
        }
    };
}

/// A folder "Работа" beside the projects folder that holds a project of its own, to be chosen as the
/// folder of the projects.
QString workFolderBeside(const ISettings& settings)
{
    const QString work =
        QFileInfo(QString::fromStdWString(settings.get(kProjectPath))).path() + QStringLiteral("/Работа");
    writeProject(work + QStringLiteral("/Проекты/"), QStringLiteral("Site/Site.KVR"), L"Участок");
    return work;
}

/// A change of a control on every page, the projects folder changed to `work`.
std::vector<SettingEdit> everyPageEdit(const QString& work)
{
    const QString laboratory = QStringLiteral("Испытания образца по гранулометрическому составу согласно");
    const QString graphs = QStringLiteral("Формировать графики статического зондирования");
    const QString oneFile = QStringLiteral("Формировать все колонки в один файл");
    // In the order a user could make them: a control that depends on a box comes after it.
    return {
        projectsFolderAt(work),
        tick({CommonPage, "Автоматическое сохранение проекта каждые"}, kIsSetTimer),
        step<QSpinBox>({CommonPage, "Автоматическое сохранение проекта каждые"}, kTimer, Qt::Key_Up, 11),
        choose({TypeDesignPage, "Линейный"}, kTypeObject, 2),
        pick({SectionPage, graphs}, kStaticGraphSectionValues, 2),
        paint({SectionPage, "Отрисовка выбранным цветом", 0}, kStaticGraphColorForeheadColor,
              QColor(10, 120, 200)),
        step<QSpinBox>({SectionPage, "Условные обозначения"}, kConventionsCellHeightSection, Qt::Key_Up, 11),
        tick({PatternSectionPage, "Условные обозначения"}, kIsPatternSectionConventionsColor),
        paint({PatternSectionPage, "Цвет для штриховки ( если не создана стратиграфия )", 0},
              kPatternSectionColorSand, QColor(250, 240, 10)),
        tick({ProfilesPage, "Простановка номера пробы по реесту проб"}, kIsNumberTestsProfile),
        pick({ProfilesPage, graphs}, kStaticGraphProfileValues, 1),
        step<QSpinBox>({ScaleHatchingPage, "Колонка"}, kScaleHatchingColumn, Qt::Key_Up, 16),
        tick({LaboratoryPage, "Масштабирование графиков гранулометрического состава"},
             kIsScaleGranGraphLaboratory),
        choose({LaboratoryPage, laboratory, 0}, kGranGostLaboratory, 0),
        tick({StaticPage, ""}, kIsBlueLabelStatic),
        choose({StaticPage, "Тип графика", 0}, kTypeGraphStatic, 0),
        tick({IgePage, "Включать вычисления удельного веса"}, kIsValuesGravityIge),
        tick({IgkPage, oneFile}, kIsFormColIgk),
        step<QSpinBox>({IgkPage, oneFile}, kFormColNumberColIgk, Qt::Key_Up, 6),
        choose({IgkPage, "Раположение геоиндекса", 1}, kKvIndexIgk, 1),
        choose({SubsidencePage, "Текущий метод рассчета", 2}, kTypeCalcSubsidence,
               int(SubsidenceMethod::Combined)),
        tick({SubsidencePage, "Сглаживать графические зависимости кубическим сплайном"},
             kIsSmoothingGraphSubsidence),
        tick({SectionEditorPage, "Показывать штриховку контуров"}, kIsShowHatch),
        step<QDoubleSpinBox>({SectionEditorPage, "Мощность слоя не менее"}, kPowerSectionEditor, Qt::Key_Up,
                             0.2),
        step<QSpinBox>({SectionEditorPage, "Количество точек на линии"}, kCountPolylinePoints, Qt::Key_Down,
                       49),
    };
}

TEST(Workflow, EverySettingChangedInTheDialogSurvivesARestart)
{
    OwnSettings settings;
    const std::vector<SettingEdit> edits = everyPageEdit(workFolderBeside(settings.store()));
    {
        ShellFixture shell(settings.store());
        const User user(shell);
        inSettingsDialog(user, onEveryEdit(edits, &SettingEdit::change), true);
        EXPECT_EQ(user.listed(), "Site.KVR") << "the list follows the new projects folder at once";
    }

    Settings& restarted = settings.restart();
    ShellFixture shell(restarted);
    const User user(shell);
    for (const SettingEdit& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.stored(restarted);
    }
    EXPECT_EQ(user.listed(), "Site.KVR");
    EXPECT_TRUE(shell.main().session()->autosaveTimer()->isActive());
    EXPECT_EQ(shell.main().session()->autosaveTimer()->interval(), 11 * 60 * 1000);
    inSettingsDialog(user, onEveryEdit(edits, &SettingEdit::shown), false);
}

/// Every setting of the store, one "group/key=value" a line.
QStringList settingValues(const ISettings& store)
{
    QStringList values;
    for (const AnySetting& setting : kSettingsTable)
        std::visit(
            [&](const auto* key) {
                using T = std::decay_t<decltype(key->defaultValue)>;
                const T value = store.get(*key);
                QString text;
                if constexpr (std::is_same_v<T, std::wstring>)
                    text = QString::fromStdWString(value);
                else if constexpr (std::is_same_v<T, QColor>)
                    text = value.name();
                else
                    text = QString::number(value);
                values << key->path() + QLatin1Char('=') + text;
            },
            setting);
    return values;
}

// The pages store each change at once; Escape puts every one of them back, for the rest of the run
// and for the next OK, which writes the settings as they were before.
TEST(Workflow, EveryChangeOfADialogLeftByEscapeIsPutBack)
{
    OwnSettings settings;
    const std::vector<SettingEdit> edits = everyPageEdit(workFolderBeside(settings.store()));
    const QStringList before = settingValues(settings.store());
    {
        ShellFixture shell(settings.store());
        const User user(shell);
        const std::string listed = user.listed();
        inSettingsDialog(user, onEveryEdit(edits, &SettingEdit::change), false);
        EXPECT_EQ(settingValues(settings.store()), before);
        EXPECT_EQ(user.listed(), listed);
        inSettingsDialog(user, {}, true);
        EXPECT_FALSE(shell.main().session()->autosaveTimer()->isActive());
        EXPECT_EQ(user.listed(), listed);
    }
    EXPECT_EQ(settingValues(settings.restart()), before);
}

} // namespace
} // namespace kv::test

// ---- Autosave, undo and redo ----

namespace kv::test {
namespace {

/// The table of the probe that stands in for a module whose edits are commands (the chemistry
/// module is an outside one, so it is a probe in every run).
QTableView* openEditingModule(const ShellFixture& shell, const User& user)
{
    user.choose(MenuEntry::Chemistry);
    KVWidget* module = shell.main().moduleWidget(KV_Modes::Chemistry);
    return module ? module->findChild<QTableView*>() : nullptr;
}

/// Double-clicks the cell, types the text in place of what it shows and presses Enter.
void editCell(QTableView* table, int column, const QString& text)
{
    const QRect cell = table->visualRect(table->model()->index(0, column));
    EXPECT_TRUE(test::doubleClickAt(table->viewport(), cell.center()));
    // An editor closed before waits for its deletion; the open one is the visible one.
    QLineEdit* editor = nullptr;
    for (QLineEdit* candidate : table->viewport()->findChildren<QLineEdit*>())
        if (candidate->isVisible())
            editor = candidate;
    ASSERT_NE(editor, nullptr) << "no editor opened";
    retype(editor, text);
    EXPECT_TRUE(test::key(editor, Qt::Key_Return));
}

QString cellText(const QTableView* table, int column)
{
    return table->model()->index(0, column).data().toString();
}

/// Waits until the file holds a project whose name is `name`; false after `milliseconds`.
bool waitForSavedName(const QString& path, const std::wstring& name, int milliseconds = 5000)
{
    return QTest::qWaitFor(
        [&] {
            const auto header = readProjectHeader(path);
            return header && header->name == name;
        },
        milliseconds);
}

TEST(Workflow, AutosaveWritesTheChangedProjectWhileItIsOn)
{
    OwnSettings settings;
    ShellFixture shell(settings.store());
    const User user(shell);
    QTimer* timer = shell.main().session()->autosaveTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()) << "autosave is off until the user turns it on";
    const Place autosave{CommonPage, QStringLiteral("Автоматическое сохранение проекта каждые")};
    inSettingsDialog(
        user,
        [&](QDialog* dialog) {
            tick(autosave, kIsSetTimer).change(dialog);
            auto* minutes = controlOf<QSpinBox>(dialog, autosave.page, autosave.group);
            ASSERT_TRUE(test::focusByClick(minutes));
            minutes->selectAll();
            EXPECT_TRUE(test::key(minutes, Qt::Key_1));
        },
        true);
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60 * 1000);

    user.choose(MenuEntry::NewProject);
    shell.main().getProject()->setName(L"Участок");
    QTableView* table = openEditingModule(shell, user);
    ASSERT_NE(table, nullptr);
    editCell(table, 0, QStringLiteral("Участок у реки"));
    // A minute passes in a few milliseconds here; the tick is the program's own.
    timer->setInterval(20);
    const QString file = shell.projectsFolder() + QStringLiteral("/KVRXXXX.KVR");
    EXPECT_TRUE(waitForSavedName(file, L"Участок у реки")) << "the module's pending row is saved too";
    editCell(table, 0, QStringLiteral("Участок у моста"));
    EXPECT_TRUE(waitForSavedName(file, L"Участок у моста")) << "every tick saves";
    EXPECT_EQ(readBack(file)->getFileName(), L"KVRXXXX.KVR");

    inSettingsDialog(
        user, [&](QDialog* dialog) { tick(autosave, kIsSetTimer).change(dialog); }, true);
    EXPECT_FALSE(timer->isActive());
    editCell(table, 0, QStringLiteral("Не сохранять"));
    EXPECT_FALSE(waitForSavedName(file, L"Не сохранять", 300)) << "the stopped timer saved";
    user.closeProject(QMessageBox::No);
}

// The settings dialog changes the project's rigs at once and puts them back unless it is accepted:
// an autosave under it would keep in the file what Cancel undoes.
TEST(Workflow, NoAutosaveWritesTheProjectWhileTheSettingsDialogIsOpen)
{
    OwnSettings settings;
    settings.store().set(kIsSetTimer, true);
    ShellFixture shell(settings.store());
    const User user(shell);
    QTimer* timer = shell.main().session()->autosaveTimer();
    ASSERT_TRUE(timer->isActive());
    user.choose(MenuEntry::NewProject);
    timer->setInterval(20);
    const QString file = shell.projectsFolder() + QStringLiteral("/KVRXXXX.KVR");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, 5000));

    inSettingsDialog(
        user,
        [&](QDialog*) {
            ASSERT_TRUE(QFile::remove(file));
            QTest::qWait(300);
            EXPECT_FALSE(QFile::exists(file)) << "an autosave wrote the project under the dialog";
        },
        false);
    EXPECT_TRUE(timer->isActive()) << "the autosave goes on once the dialog is closed";
    EXPECT_EQ(timer->interval(), 10 * 60 * 1000);
    user.closeProject(QMessageBox::No);
}

TEST(Workflow, UndoAndRedoByTheirKeysReachTheSavedProject)
{
    OwnSettings settings;
    ShellFixture shell(settings.store());
    const User user(shell);
    QAction* undo = shell.main().action(MenuEntry::Undo);
    QAction* redo = shell.main().action(MenuEntry::Redo);
    user.choose(MenuEntry::NewProject);
    shell.main().getProject()->setName(L"Участок");
    shell.main().getProject()->setCode(L"К_1");
    QTableView* table = openEditingModule(shell, user);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(undo->isEnabled());

    editCell(table, 0, QStringLiteral("Карьер"));
    editCell(table, 1, QStringLiteral("К_2"));
    ASSERT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    struct Step
    {
        Qt::Key key;
        const char* name;
        const char* code;
    };
    const std::vector<Step> steps = {
        {Qt::Key_Z, "Карьер", "К_1"},
        {Qt::Key_Z, "Участок", "К_1"},
        {Qt::Key_Z, "Участок", "К_1"}, // nothing left to undo
        {Qt::Key_Y, "Карьер", "К_1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.key == Qt::Key_Z ? "Ctrl+Z to " : "Ctrl+Y to ") + step.name);
        table->setFocus();
        user.pressControl(step.key);
        EXPECT_EQ(cellText(table, 0), QString::fromUtf8(step.name));
        EXPECT_EQ(cellText(table, 1), QString::fromUtf8(step.code));
    }
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());

    // Cancel in the closing question keeps the history.
    user.closeProject(QMessageBox::Cancel);
    EXPECT_TRUE(redo->isEnabled());
    user.pressControl(Qt::Key_Y);
    EXPECT_EQ(cellText(table, 1), QStringLiteral("К_2"));
    user.pressControl(Qt::Key_Z);
    user.save();
    const Ref<DBProject> saved = readBack(shell.projectsFolder() + QStringLiteral("/KVRXXXX.KVR"));
    EXPECT_EQ(saved->getName(), L"Карьер");
    EXPECT_EQ(saved->getCode(), L"К_1");
    user.closeProject(QMessageBox::No);
}

} // namespace
} // namespace kv::test

// ---- Faults the user meets ----

namespace kv::test {
namespace {

void writeBytes(const QString& path, const std::string& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

/// The text of the message shown while the user opens the project from the list.
QString openingMessage(const ShellFixture& shell, const QString& fileName)
{
    QString message;
    User(shell).command(fileName, QStringLiteral("Открыть"), {answerMessage(&message)});
    EXPECT_EQ(shell.main().getProject(), nullptr) << "a damaged project was opened";
    EXPECT_TRUE(shell.main().findModuleWindow(KV_Modes::Projects)->isVisible());
    // A failed opening does not hold back the next new project.
    User(shell).choose(MenuEntry::NewProject);
    EXPECT_NE(shell.main().getProject(), nullptr);
    return message;
}

TEST(Workflow, DamagedFilesAReadOnlyFolderAndAMissingModuleAreReportedAndLoseNothing)
{
    struct Mishap
    {
        std::string what;
        /// Puts the fault in place below the projects folder (ending with "/").
        std::function<void(const QString& projects)> prepare;
        /// What the user does; the message it shows.
        std::function<QString(Settings&, const QString& projects)> run;
        QString message;
    };
    const std::vector<Mishap> mishaps = {
        {"a project cut short",
         [](const QString& projects) {
             const QString file = writeProject(projects, QStringLiteral("Cut/Cut.KVR"), L"Участок");
             const std::string bytes = readFile(file);
             writeBytes(file, bytes.substr(0, bytes.size() / 2));
         },
         [](Settings& settings, const QString&) {
             ShellFixture shell(settings);
             return openingMessage(shell, QStringLiteral("Cut.KVR"));
         },
         QStringLiteral("Не удалось прочитать проект ")},
        {"a file of another kind",
         [](const QString& projects) {
             writeBytes(projects + QStringLiteral("Junk/Junk.KVR"), std::string(600, '\x5a'));
         },
         [](Settings& settings, const QString& projects) {
             ShellFixture shell(settings);
             // Taken for an older project, it needs the converter, which this installation lacks.
             shell.main().session()->setConverterPath(projects + QStringLiteral("Junk/migrator19"));
             return openingMessage(shell, QStringLiteral("Junk.KVR"));
         },
         QStringLiteral("migrator19 не найден.")},
        {"saving into a read-only projects folder", [](const QString&) {},
         [](Settings& settings, const QString& projects) {
             ShellFixture shell(settings);
             const User user(shell);
             user.choose(MenuEntry::NewProject);
             shell.main().getProject()->setName(L"Новый участок");
             const ReadOnlyFolder readOnly(projects);
             QString message;
             whileModal([&user] { user.save(); }, {answerMessage(&message)});
             // The project stays open, so that nothing typed into it is lost.
             EXPECT_NE(shell.main().getProject(), nullptr);
             EXPECT_EQ(shell.main().getProject()->getName(), L"Новый участок");
             return message;
         },
         kSaveFailed},
        {"saving onto a disk that fills up", [](const QString&) {},
         [](Settings& settings, const QString&) {
             ShellFixture shell(settings);
             const User user(shell);
             user.open(QStringLiteral("Alpha.KVR"));
             shell.main().getProject()->setName(L"Участок А, второй сезон");
             QString message;
             {
                 const FileSizeLimit fullDisk(64);
                 whileModal([&user] { user.save(); }, {answerMessage(&message)});
             }
             EXPECT_EQ(shell.main().getProject()->getName(), L"Участок А, второй сезон");
             return message;
         },
         kSaveFailed},
        {"accepting the settings on a disk that fills up", [](const QString&) {},
         [](Settings& settings, const QString&) {
             ShellFixture shell(settings);
             const User user(shell);
             QString message;
             const FileSizeLimit fullDisk(64);
             whileModal([&user] { user.choose(MenuEntry::Setup); },
                        {answerDialog({}), answerMessage(&message)});
             return message;
         },
         QStringLiteral("Не удалось сохранить настройки программы: ")},
        {"copying in a read-only projects folder", [](const QString&) {},
         [](Settings& settings, const QString& projects) {
             ShellFixture shell(settings);
             const ReadOnlyFolder readOnly(projects);
             QString message;
             User(shell).command(QStringLiteral("Alpha.KVR"), QStringLiteral("Копировать"),
                                 {typeNames(QStringLiteral("Gamma")), answerMessage(&message)});
             return message;
         },
         QStringLiteral("Copy project file: Unknown Error...")},
        {"a required module missing", [](const QString&) {},
         [](Settings& settings, const QString&) {
             std::unique_ptr<ShellFixture> shell;
             QString message = captureNextMessage([&] {
                 shell = std::make_unique<ShellFixture>(std::set<QString>{kProjectsLibraryFile},
                                                        Modules::RealWhereBuilt, settings);
             });
             EXPECT_FALSE(shell->started());
             EXPECT_FALSE(shell->window()->isVisible());
             return message;
         },
         QStringLiteral(
             "Invalid load libray: casefolder19.so\r\nCritical error. Application will be closed!")},
    };
    for (const Mishap& mishap : mishaps) {
        SCOPED_TRACE(mishap.what);
        OwnSettings settings;
        const QString projects = projectsFolder(settings.store()) + QLatin1Char('/');
        writeProject(projects, QStringLiteral("Alpha/Alpha.KVR"), L"Участок А");
        writeProject(projects, QStringLiteral("Beta.KVR"), L"Участок Б");
        mishap.prepare(projects);
        const auto before = snapshot(projects);
        const std::string settingsBefore = readFile(settings.store().filePath());

        const QString message = mishap.run(settings.store(), projects);
        EXPECT_TRUE(!message.isEmpty() && message.startsWith(mishap.message)) << message.toStdString();
        EXPECT_EQ(snapshot(projects), before) << "a file below the projects folder changed";
        EXPECT_EQ(readFile(settings.store().filePath()), settingsBefore);
        EXPECT_EQ(readBack(projects + QStringLiteral("Alpha/Alpha.KVR"))->getName(), L"Участок А");
    }
}

} // namespace
} // namespace kv::test

// ---- The command line ----

namespace kv::test {
namespace {

TEST(Workflow, AProjectNamedOnTheCommandLineOpensAndIsSavedBelowTheProjectsFolder)
{
    struct Case
    {
        std::string what;
        bool targetTaken;
        QString savedAs;
    };
    const std::vector<Case> cases = {
        {"into the folder it names", false, QStringLiteral("Site/site.KVR")},
        {"beside another project of that name", true, QStringLiteral("Site/site_2.KVR")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnSettings settings;
        const QString projects = projectsFolder(settings.store()) + QLatin1Char('/');
        // Written for the folder "Site" of another computer, then carried here on a stick.
        const QString carried =
            writeProject(projects, QStringLiteral("Site/site.KVR"), L"Участок у реки", L"2019-17");
        const QString elsewhere = QFileInfo(projects).dir().filePath(QStringLiteral("../Флешка/site.KVR"));
        QDir().mkpath(QFileInfo(elsewhere).path());
        ASSERT_TRUE(QFile::rename(carried, elsewhere));
        const std::string carriedBytes = readFile(elsewhere);
        std::string otherBytes;
        if (c.targetTaken)
            otherBytes = readFile(writeProject(projects, QStringLiteral("Site/site.KVR"), L"Другой участок"));

        ShellFixture shell(settings.store());
        shell.workbench().openProject(elsewhere.toStdWString());
        ASSERT_NE(shell.main().getProject(), nullptr);
        EXPECT_EQ(shell.main().getProject()->getName(), L"Участок у реки");
        EXPECT_EQ(shell.main().getProject()->getPoints().count(L"С-1"), 1u);
        EXPECT_EQ(shell.controller().getMode(), KV_Modes::Coordinates);
        User(shell).save();

        const Ref<DBProject> saved = readBack(projects + c.savedAs);
        EXPECT_EQ(saved->getName(), L"Участок у реки");
        EXPECT_EQ(saved->getCode(), L"2019-17");
        EXPECT_EQ(readFile(elsewhere), carriedBytes) << "the file opened stays as it was";
        if (c.targetTaken) {
            EXPECT_EQ(readFile(projects + QStringLiteral("Site/site.KVR")), otherBytes);
        }
    }
}

/// An older area project (format 1.03): two points, the lithology of one of them, and the element
/// classifier of its element "1" on clay.
std::string olderSite()
{
    const std::string borehole = "\xD1\xEA\xE2\x31"; // "Скв1" in Windows-1251
    const std::vector<OldPoint> points{{borehole, 1, "100.5", "200.25", "150"}, {"2", 3, "7", "8", "9"}};
    const std::vector<OldIntervalPoint> layers{{borehole, {{"0.5", "1", ""}, {"2.0", "2", "X"}}}};
    OldIge clay;
    clay.name = "1";
    clay.number = 1;
    clay.firstIndexText = "Q";
    clay.groundCode = 8;
    clay.featureCode = 777;
    return oldProjectFile(
        103,
        {oldSection(L"STORAGE_VED_KOORD", kOldCoordinatesData, 102, pointStream(102, 1, points)),
         oldSection(L"STORAGE_LITOLOGY", kOldLithologyData, 102, intervalStream(102, layers)),
         oldSection(L"STORAGE_STRATIGRAFIC", kOldStratigraphicIgeData, 103, classifierStream(103, {clay}))});
}

// The installed converter turns an older project into the current format when the list opens
// it; the older bytes stay beside it.
TEST(Workflow, AnOlderProjectOpensFromTheListConvertedAndItsCopyKept)
{
    const OwnSettings settings;
    const QString projects = projectsFolder(settings.store()) + QLatin1Char('/');
    const QString path = projects + QStringLiteral("Мост/Мост.KVR");
    QDir().mkpath(QFileInfo(path).path());
    const std::string older = olderSite();
    writeBytes(path, older);

    ShellFixture shell(settings.store());
    ASSERT_TRUE(shell.started());
    User(shell).open(QStringLiteral("Мост.KVR"));
    const IDBProject* project = shell.main().getProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(shell.controller().getMode(), KV_Modes::Coordinates);
    EXPECT_EQ(project->getFileName(), L"Мост.KVR");
    ASSERT_EQ(project->getPoints().size(), 2u);
    EXPECT_EQ(project->getPoints().at(L"Скв1").kind, ExcavationKind::Borehole);
    EXPECT_EQ(project->getPoints().at(L"2").kind, ExcavationKind::Pit);
    EXPECT_EQ(project->getLithology(),
              (LithologyTable{{{L"Скв1", L"0.5"}, {L"1", L""}}, {{L"Скв1", L"2.0"}, {L"2", L"X"}}}));
    ASSERT_EQ(project->getStratigraphicIges().count(L"1"), 1u);
    const StratigraphicParam& clayParam = project->getStratigraphicIges().at(L"1");
    EXPECT_EQ(clayParam.index.outerLeftMiddle, L"Q");
    EXPECT_EQ((std::array<int, 2>{clayParam.groundCode, clayParam.featureCode}),
              (std::array<int, 2>{8, 999}));

    EXPECT_EQ(readFile(projects + QStringLiteral("Мост/Мост.old")), older);
    EXPECT_EQ(readBack(path)->getPoints().size(), 2u) << "the file is a current project now";
    auto* coordinates = shell.main().moduleWidget(KV_Modes::Coordinates)->findChild<ListCoordTable*>();
    ASSERT_NE(coordinates, nullptr);
    QStringList shown;
    for (int row = 0; row < coordinates->getListModel()->rowCount(); ++row)
        shown << coordinates->getListModel()->index(row, 1).data().toString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Скв1")) && shown.contains(QStringLiteral("2")))
        << shown.join(' ').toStdString();
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    shell.window()->grab().save(QStringLiteral(KV_SCREENSHOT_DIR "/workflow_converted_project.png"));
}

TEST(Workflow, AnotherProjectOpensIntoFreshModuleWindows)
{
    const OwnSettings settings;
    const QString projects = projectsFolder(settings.store()) + QLatin1Char('/');
    const QString first = writeProject(projects, QStringLiteral("A/a.KVR"), L"Первый");
    const QString second = writeProject(projects, QStringLiteral("B/b.KVR"), L"Второй");
    ShellFixture shell(settings.store());
    shell.workbench().openProject(first.toStdWString());
    ASSERT_TRUE(shell.main().isModuleOpen(KV_Modes::Coordinates));

    // The coordinates list of the first project must not outlive it.
    shell.workbench().openProject(second.toStdWString());
    QApplication::processEvents();
    ASSERT_NE(shell.main().getProject(), nullptr);
    EXPECT_EQ(shell.main().getProject()->getName(), L"Второй");
    auto* points = shell.main().moduleWidget(KV_Modes::Coordinates)->findChild<ListCoordTable*>();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getListModel()->index(0, 1).data().toString(), QStringLiteral("С-1"));
    User(shell).save();
    EXPECT_EQ(readBack(second)->getName(), L"Второй");
}

} // namespace
} // namespace kv::test
