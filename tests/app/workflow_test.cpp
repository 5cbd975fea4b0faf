// A user's work from start to end: the real main window with the real project list and settings
// dialog in a temporary home, driven by keys and clicks, and every file checked with the project
// reader.

#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_header.h"
#include "app/small_widgets.h"
#include "platform/files.h"
#include "support/modal.h"
#include "support/typing.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>

namespace kv::test {
namespace {

const QString kExistsMessage = QStringLiteral("Проект с таким именем уже существует!");
const QString kSaveFailed = QStringLiteral("Ошибка при сохранения проекта!");

/// A project of the user's as the program's writer stores it, `relative` below the projects folder
/// (which ends with "/").
QString writeProject(const QString& projectsFolder, const QString& relative, const std::wstring& name,
                     const std::wstring& code = L"Ш-1")
{
    const QString file = projectsFolder + relative;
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

    /// Clicks the entry's tool-bar button, or chooses it from its menu when it has no button.
    void choose(MenuEntry entry) const
    {
        QAction* action = shell_.main().action(entry);
        ASSERT_NE(action, nullptr);
        for (QToolBar* bar : shell_.window()->findChildren<QToolBar*>()) {
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        action->trigger();
    }

    /// Presses a key with Ctrl on the widget that has the focus in the main window.
    void pressControl(Qt::Key key) const
    {
        shell_.activate();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : shell_.window(), key, Qt::ControlModifier);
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
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                  table->visualRect(table->model()->index(row, 0)).center());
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
        EXPECT_EQ(whileModal([pressed] { QTest::mouseClick(pressed, Qt::LeftButton); }, std::move(steps)),
                  expected)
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
    QTest::keyClick(field, Qt::Key_Backspace);
    typeInto(field, text);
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
    shell.main().getProject()->addPoint(L"С-2", {ExcavationKind::Pit, {}});
    user.closeProject(QMessageBox::Yes);
    EXPECT_EQ(readFile(first), firstBytes);
    const Ref<DBProject> saved = readBack(second);
    EXPECT_EQ(saved->getName(), L"Второй участок");
    EXPECT_EQ(saved->getPoints().at(L"С-2").kind, ExcavationKind::Pit);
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

    user.command(QStringLiteral("Alpha.KVR"), QStringLiteral("Копировать"), {typeNames(QStringLiteral("Гамма"))});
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
        {"Keep.KVR", QMessageBox::Yes, {"Keep/Keep.KVR"}},             // "Удалить файл"
        {"Top.KVR", QMessageBox::No, {"Top.KVR"}},                     // never the projects folder
        {"One.KVR", QMessageBox::No, {"Misc/One.KVR"}},                // nor a folder of another project
        {"Own.KVR", QMessageBox::No, {"Own/Own.KVR", "Own"}},          // "Удалить каталог"
    };
    std::set<QString> present{"Top.KVR", "Misc/One.KVR", "Misc/Two.KVR", "Own/Own.KVR", "Keep/Keep.KVR",
                              "Keep", "Misc", "Own"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + " answered " + std::to_string(int(c.answer)));
        QString question;
        user.command(QString::fromUtf8(c.project), QStringLiteral("Удалить"), {answerMessage(&question, c.answer)});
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
