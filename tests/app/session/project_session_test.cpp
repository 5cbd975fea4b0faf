/*
 * Tests how a session opens, saves, closes, autosaves and converts project files. The files are
 * written to disk, while the fixture's host and prompts stand in for windows and questions: they
 * record calls and warnings and hand out the answers queued beforehand. Many tests write a
 * project, act on the session and compare the bytes on disk with fileBytes() of the project in
 * memory. Opening takes two steps: openProject() reads the file, and onShowOpenProject() then
 * shows it or, after a failure, uses up that failure. For conversion a shell script takes the
 * converter's place.
 */
#include "app/session/project_session.h"

#include "base/mexception.h"
#include "model/project/file/project_file_fields.h"
#include "platform/files.h"
#include "session_fixture.h"
#include "support/file_size_limit.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <unistd.h>

namespace kv {
namespace {

using test::fileBytes;
using test::SessionFixture;

/// A small project that stores `folder` and `fileName` as its place.
Ref<DBProject> storedProject(const std::wstring& folder, const std::wstring& fileName, int points = 2)
{
    auto project = makeRef<DBProject>();
    // The place is stored as given and need not agree with where the file is then written; several
    // tests rely on that mismatch.
    project->setFolder(folder);
    project->setFileName(fileName);
    project->setCode(L"К-19");
    project->setTypeObject(2);
    project->setGranGostLaboratory(0);
    for (int i = 1; i <= points; ++i)
        project->addPoint(std::to_wstring(i), PointEntry{ExcavationKind::Borehole, {}});
    // The row names point "1", which the loop must have added, so callers ask for at least one
    // point.
    project->addLithology({L"1", L"2.5"}, {L"1", L""});
    return project;
}

void writeProject(const QString& path, const IDBProject& project)
{
    saveProjectFile(path, project);
}

// A missing file and an empty one both give an empty string, so a test that must tell them apart
// asks QFileInfo::exists().
std::string bytesAt(const QString& path)
{
    return QFileInfo::exists(path) ? readFile(path) : std::string();
}

// A new object is built for each test, but within a test the host and prompts carry over from one
// table row to the next. That is why the loops below clear calls and warnings or set the state
// again.
class ProjectSessionTest : public testing::Test, protected SessionFixture
{
protected:
    // openProject() takes no argument, so the path is set first. This is just the reading step: a
    // test that wants the project shown calls onShowOpenProject() afterwards.
    bool open(const QString& path)
    {
        session.setProjectFilePath(path.toStdWString());
        return session.openProject();
    }
};

TEST_F(ProjectSessionTest, NewProjectSavedAndReopenedIsEqual)
{
    // Set before the project exists, because a new project takes these three values from the
    // settings; they are read back from it below.
    settings.set(kTypeObject, 2);
    settings.set(kGranGostLaboratory, 0);
    settings.set(kCompressionInputUnit, 2);
    // No opening came before this call, so it creates a new project instead of showing one that
    // was read.
    session.onShowOpenProject();
    ASSERT_TRUE(session.hasProject());
    DBProject* created = session.getProjectObject();
    EXPECT_EQ(host.lent, created);
    EXPECT_TRUE(host.called("showCoordinates"));
    EXPECT_EQ(created->getFileName(), L"KVRXXXX.KVR");
    EXPECT_EQ(session.getProjectFilePath(), L"KVRXXXX.KVR");
    EXPECT_EQ(created->getTypeObject(), 2);
    EXPECT_EQ(created->getGranGostLaboratory(), 0);
    EXPECT_EQ(created->getCompressionInputUnit(), 2);
    // The setting is off while a project is open; the closing tests below expect it on again.
    EXPECT_FALSE(settings.get(kIsShowTypeObject));

    // The module gives back the row still in its table before the file is written.
    created->addPoint(L"С-1", PointEntry{ExcavationKind::Pit, {}});
    // This row reaches the project during the save itself, so the file can match the memory only
    // if the module is asked before the bytes are written.
    host.onUpdateData = [&] { created->addLithology({L"С-1", L"1.0"}, {L"2", L""}); };
    ASSERT_TRUE(session.saveProject());
    EXPECT_TRUE(host.called("updateDB 1"));
    EXPECT_EQ(prompts.statuses.last(), QStringLiteral("Готово."));
    const QString file = inProjects("KVRXXXX.KVR");
    EXPECT_EQ(session.saveTarget(), file);
    // Taken after the save, since the module's row changed the project on the way.
    const std::string saved = fileBytes(*created);
    ASSERT_EQ(bytesAt(file), saved);

    // Moved away from the stored value 2, so that finding 2 again after opening shows it came from
    // the file.
    settings.set(kTypeObject, 1);
    ASSERT_TRUE(open(file));
    EXPECT_NE(session.getProjectObject(), created);
    EXPECT_EQ(fileBytes(*session.getProject()), saved);
    EXPECT_EQ(session.getProject()->getLithology().size(), 1u);
    EXPECT_EQ(settings.get(kTypeObject), 2);
    EXPECT_TRUE(prompts.warnings.empty());
}

TEST_F(ProjectSessionTest, NewProjectTakesTheFirstFreeName)
{
    // With the plain name and _2 both taken, the search has to go on to KVRXXXX_3.KVR.
    writeProject(inProjects("KVRXXXX.KVR"), *storedProject(L"", L"KVRXXXX.KVR"));
    writeProject(inProjects("KVRXXXX_2.KVR"), *storedProject(L"", L"KVRXXXX_2.KVR"));
    const std::string first = bytesAt(inProjects("KVRXXXX.KVR"));
    session.onShowOpenProject();
    EXPECT_EQ(session.getProject()->getFileName(), L"KVRXXXX_3.KVR");
    ASSERT_TRUE(session.saveProject());
    EXPECT_TRUE(QFileInfo::exists(inProjects("KVRXXXX_3.KVR")));
    EXPECT_EQ(bytesAt(inProjects("KVRXXXX.KVR")), first);
}

TEST_F(ProjectSessionTest, ProjectFromBelowTheProjectsFolderIsSavedWhereItWasOpened)
{
    // The stored folder and name disagree with the real place in every row, and the real place
    // wins: Мост/участок.KVR stores Другой and другой.KVR, yet the opened project reports Мост and
    // участок.KVR. The last row also has a lower-case suffix and a stored folder that climbs
    // upwards.
    const struct
    {
        const char* path;
        const wchar_t* storedFolder;
        const wchar_t* storedName;
        const wchar_t* folder;
    } cases[] = {
        {"Мост/участок.KVR", L"Другой", L"другой.KVR", L"Мост"},
        {"верх.KVR", L"x", L"y.KVR", L""},
        {"a/b/c.kvr", L"../..", L"", L"a/b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = inProjects(QString::fromUtf8(c.path));
        writeProject(path, *storedProject(c.storedFolder, c.storedName));
        const std::string before = bytesAt(path);
        ASSERT_TRUE(open(path));
        EXPECT_EQ(session.getProject()->getFolder(), c.folder);
        EXPECT_EQ(session.getProject()->getFileName(), QFileInfo(path).fileName().toStdWString());
        // The change makes the new bytes differ from the old ones, so the comparison with the
        // backup can tell the two apart.
        session.getProject()->setName(L"изменён");
        ASSERT_TRUE(session.saveProject());
        EXPECT_EQ(bytesAt(path), fileBytes(*session.getProject()));
        const QFileInfo info(path);
        // completeBaseName() drops just the last suffix: участок.KVR has its previous contents
        // kept in участок.bak beside it.
        EXPECT_EQ(bytesAt(info.dir().filePath(info.completeBaseName() + ".bak")), before);
        // Without a stored name the path would name a folder, which may well exist, so there is no
        // file to look for.
        if (*c.storedName) {
            EXPECT_FALSE(QFileInfo::exists(inProjects(QString::fromStdWString(c.storedFolder) + '/' +
                                                      QString::fromStdWString(c.storedName))));
        }
    }
}

TEST_F(ProjectSessionTest, ProjectFromElsewhereIsSavedBelowTheProjectsFolderUnderAFreeName)
{
    // The stored folder picks the target as long as it stays below the projects folder. Мост gives
    // Мост/a.KVR; in Склон that name is taken, so the file becomes a_2.KVR; the path that climbs
    // out is dropped, and the folder is named after the file, giving a/a.KVR.
    const struct
    {
        const wchar_t* storedFolder;
        const char* occupied; // another project already there, or none
        const char* target;
    } cases[] = {
        {L"Мост", "", "Мост/a.KVR"},
        {L"Склон", "Склон/a.KVR", "Склон/a_2.KVR"},
        {L"../../наружу", "", "a/a.KVR"}, // a stored place outside gives way to the file's own
    };
    const QString elsewhere = home.path() + "/почта/a.KVR";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        writeProject(elsewhere, *storedProject(c.storedFolder, L"a.KVR"));
        const std::string original = bytesAt(elsewhere);
        std::string other;
        if (*c.occupied) {
            // Seven points instead of two make this project's bytes differ from those being saved,
            // so an overwrite would show.
            writeProject(inProjects(c.occupied), *storedProject(L"x", L"x.KVR", 7));
            other = bytesAt(inProjects(c.occupied));
        }
        ASSERT_TRUE(open(elsewhere));
        ASSERT_TRUE(session.saveProject());
        ASSERT_TRUE(session.saveProject()); // the second save keeps the name the first one took
        const QString target = inProjects(c.target);
        EXPECT_EQ(session.saveTarget(), target);
        EXPECT_EQ(bytesAt(target), fileBytes(*session.getProject()));
        // The file that was opened is left as it was; the saves go to the target alone.
        EXPECT_EQ(bytesAt(elsewhere), original);
        if (*c.occupied) {
            EXPECT_EQ(bytesAt(inProjects(c.occupied)), other);
        }
        // In the Склон row a second search for a free name would find a_2.KVR taken by the first
        // save and move on to a_3.KVR.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(target).dir().filePath("a_3.KVR")));
    }
}

TEST_F(ProjectSessionTest, FailedSaveKeepsTheProjectOpenAndTheOldFileWhole)
{
    const QString path = inProjects("p/p.KVR");
    writeProject(path, *storedProject(L"p", L"p.KVR"));
    const std::string before = bytesAt(path);
    ASSERT_TRUE(open(path));
    // The extra points make the project far larger than the file size allowed below, so writing it
    // must fail. With the two stored points they give the 2002 counted later.
    for (int i = 0; i < 2000; ++i)
        session.getProject()->addPoint(L"N" + std::to_wstring(i), PointEntry{ExcavationKind::Borehole, {}});
    host.openWindows.insert(KV_Modes::Lithology);
    host.mode = KV_Modes::Lithology;
    // Cleared after the opening, so that the checks below see the calls made by the attempts to
    // close.
    host.calls.clear();
    DBProject* project = session.getProjectObject();

    // Tries both ways out, closing the project and quitting. Each takes one Yes and ends in one
    // warning, so a run of this lambda adds two.
    const auto closeAndExit = [&] {
        prompts.answers = {SaveAnswer::Yes};
        session.closeCurrent();
        prompts.answers = {SaveAnswer::Yes};
        EXPECT_FALSE(session.handleClose());
    };
    {
        // The limit lasts as long as this object, so it ends with the block. It leaves 64 bytes
        // more than the old file needs.
        const test::FileSizeLimit fullDisk(before.size() + 64);
        closeAndExit();
    }
    // A read-only folder stops every user but root, for whom the full disk above stands in.
    if (geteuid() != 0) {
        // Without write permission on the folder no file can be created or renamed in it, even
        // though the project file itself is unchanged.
        QFile::setPermissions(inProjects("p"), QFile::ReadOwner | QFile::ExeOwner);
        closeAndExit();
        // Given back before the last save, which needs to write here again.
        QFile::setPermissions(inProjects("p"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The expected list is built as long as the real one, so this compares the texts; the number
    // is checked next: two attempts with the size limit, and two more when the user is not root.
    EXPECT_EQ(prompts.warnings,
              std::vector<std::wstring>(prompts.warnings.size(), L"Ошибка при сохранения проекта!"));
    EXPECT_EQ(prompts.warnings.size(), geteuid() != 0 ? 4u : 2u);
    EXPECT_EQ(session.getProjectObject(), project);
    EXPECT_EQ(host.lent, project);
    EXPECT_EQ(session.getProject()->getPoints().size(), 2002u);
    EXPECT_FALSE(host.called("closeWindows"));
    EXPECT_FALSE(host.called("detach"));
    EXPECT_TRUE(host.isModuleOpen(KV_Modes::Lithology));
    EXPECT_EQ(bytesAt(path), before);

    // Once the disk has room again, the same save goes through.
    const std::string edited = fileBytes(*session.getProject());
    prompts.answers = {SaveAnswer::Yes};
    EXPECT_TRUE(session.handleClose());
    EXPECT_FALSE(session.hasProject());
    // The expected bytes were taken before handleClose(), because the session no longer has the
    // project afterwards.
    EXPECT_EQ(bytesAt(path), edited);
}

TEST_F(ProjectSessionTest, CancelAndRefusalChangeNothingAndNoClosesWithoutWriting)
{
    const QString path = inProjects("p/p.KVR");
    writeProject(path, *storedProject(L"p", L"p.KVR"));
    ASSERT_TRUE(open(path));
    DBProject* project = session.getProjectObject();
    session.getProject()->setName(L"не сохранять");
    host.openWindows.insert(KV_Modes::Lithology);
    host.mode = KV_Modes::Lithology;
    host.calls.clear();

    prompts.answers = {SaveAnswer::Cancel};
    session.closeCurrent();
    prompts.answers = {SaveAnswer::Cancel};
    EXPECT_FALSE(session.handleClose());
    host.page = 8; // the laboratory's sample register is being edited
    // This answer must stay in the queue: the open register refuses the exit before any question
    // is put, and the size of 1 below shows it.
    prompts.answers = {SaveAnswer::No};
    EXPECT_FALSE(session.handleClose());
    EXPECT_EQ(prompts.answers.size(), 1u); // not asked
    EXPECT_EQ(prompts.warnings,
              std::vector<std::wstring>{L"Необходмо закончить режим редактирования\n<Реестра проб>!"});
    EXPECT_EQ(session.getProjectObject(), project);
    EXPECT_FALSE(host.called("detach"));
    EXPECT_FALSE(host.called("closeWindows"));
    EXPECT_TRUE(host.isModuleOpen(KV_Modes::Lithology));

    host.page = 0;
    host.calls.clear();
    const std::string before = bytesAt(path);
    // The No left over from the refused attempt answers the question asked here.
    session.closeCurrent();
    EXPECT_FALSE(session.hasProject());
    EXPECT_EQ(host.lent, nullptr);
    EXPECT_TRUE(settings.get(kIsShowTypeObject));
    EXPECT_EQ(bytesAt(path), before);
    const std::vector<std::string> closing{"commitEditors", "closeEditCells", "closeWindows",
                                           "showProjectList", "detach"};
    // The whole list is compared because the order matters: editors hand over their values first,
    // then the windows close, and the project is detached last.
    EXPECT_EQ(host.calls, closing);
}

// Without a project the question is the column's: a column whose save failed stays open with its
// window, as after Cancel, both when closing and when quitting.
TEST_F(ProjectSessionTest, AColumnWhoseSaveFailedStaysOpenAsAfterCancel)
{
    struct Case
    {
        const char* what;
        SaveAnswer answer;
        bool saved;
        bool closes;
    };
    // "saved" counts for the Yes rows. In the Cancel row it is true, so the window staying open
    // cannot be put down to a failed write; in the No row it is false, and the column closes all
    // the same.
    const Case cases[] = {
        {"Yes, written", SaveAnswer::Yes, true, true},
        {"Yes, not written", SaveAnswer::Yes, false, false},
        {"No", SaveAnswer::No, false, true},
        {"Cancel", SaveAnswer::Cancel, true, false},
    };
    for (const Case& c : cases)
        for (const bool quitting : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (quitting ? ", quitting" : ", closing"));
            // Everything is set again for each round, since the round before may have closed the
            // windows or used the column's state.
            host.columnModified = true;
            host.columnSaved = c.saved;
            host.openWindows = {KV_Modes::Projects, KV_Modes::StratigraphicColumns};
            host.mode = KV_Modes::StratigraphicColumns;
            host.calls.clear();
            prompts.answers = {c.answer};
            // Only handleClose() gives a result to compare; for closeCurrent() the outcome is read
            // from the host's calls and windows.
            if (quitting)
                EXPECT_EQ(session.handleClose(), c.closes);
            else
                session.closeCurrent();
            EXPECT_TRUE(prompts.answers.empty()) << "asked";
            EXPECT_EQ(host.called("saveColumn"), c.answer == SaveAnswer::Yes);
            EXPECT_EQ(host.called("closeWindows"), c.closes);
            EXPECT_EQ(host.called("detach"), c.closes);
            EXPECT_EQ(host.isModuleOpen(KV_Modes::StratigraphicColumns), !c.closes);
        }
}

// Quitting while the preset tab shows unsaved changes asks about them before the project's or the
// column's question, which close the module windows: the program ends only once they are written
// or dropped. Unchanged presets are not asked about.
TEST_F(ProjectSessionTest, UnsavedPresetsAreAskedAboutBeforeTheProgramEnds)
{
    struct Case
    {
        const char* what;
        bool changed;
        SaveAnswer answer;
        bool saved;
        bool ends;
    };
    // Yes lets the program end just when the write succeeds. No ends it without a write, and
    // Cancel keeps it running even though a write would have succeeded.
    const Case cases[] = {
        {"unchanged", false, SaveAnswer::Cancel, true, true},
        {"Yes, written", true, SaveAnswer::Yes, true, true},
        {"Yes, not written", true, SaveAnswer::Yes, false, false},
        {"No", true, SaveAnswer::No, true, true},
        {"Cancel", true, SaveAnswer::Cancel, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.presetsChanged = c.changed;
        host.presetsSaved = c.saved;
        host.calls.clear();
        prompts.answers = {c.answer};
        EXPECT_EQ(session.handleClose(), c.ends);
        // A question takes its answer out of the queue. In the unchanged row the Cancel has to
        // remain there; had it been used, the program would not have ended.
        EXPECT_EQ(prompts.answers.empty(), c.changed) << "asked";
        EXPECT_EQ(host.called("savePresets"), c.changed && c.answer == SaveAnswer::Yes);
        EXPECT_EQ(host.called("detach"), c.ends);
    }
}

TEST_F(ProjectSessionTest, ModuleThatKeepsItsRowsStopsTheWayBackToTheProjectList)
{
    host.openWindows.insert(KV_Modes::Lithology);
    host.mode = KV_Modes::Lithology;
    host.moduleGivesData = false;
    session.returnToProjectList();
    EXPECT_FALSE(host.called("showProjectList"));
    EXPECT_EQ(prompts.warnings, std::vector<std::wstring>{L"Данные для режима [Литология] не могут быть "
                                                          L"синхронизированны с базой проекта!\n"
                                                          L"Возможно есть пустые строки в текущих данных."});
    // The refusal leaves the module open and the session ready for another try: the same call
    // succeeds once the module gives up its rows.
    host.moduleGivesData = true;
    session.returnToProjectList();
    EXPECT_TRUE(host.called("showProjectList"));
}

TEST_F(ProjectSessionTest, SaveAsksTheModuleOfTheCurrentWindowForItsRows)
{
    // The window that shows a mode can belong to another one: TerrainSection and CrossProfile are
    // both shown in the Section window, so both lead to "updateDB 11". Projects and Igk have their
    // windows open and still send no signal.
    const struct
    {
        KV_Modes mode;
        KV_Modes window;
        const char* call; // empty: no signalUpdateDB
    } cases[] = {
        {KV_Modes::Lithology, KV_Modes::Lithology, "updateDB 3"},
        {KV_Modes::TerrainSection, KV_Modes::Section, "updateDB 11"},
        {KV_Modes::CrossProfile, KV_Modes::Section, "updateDB 11"},
        {KV_Modes::Projects, KV_Modes::Projects, ""},
        {KV_Modes::Igk, KV_Modes::Igk, ""},
        {KV_Modes::Samples, KV_Modes::Lithology, ""}, // its window is not open
    };
    session.newProject();
    for (const auto& c : cases) {
        host.openWindows = {KV_Modes::Projects, c.window};
        host.mode = c.mode;
        host.calls.clear();
        ASSERT_TRUE(session.saveProject());
        // The open cell editors give their values to the tables before the module its rows.
        std::vector<std::string> expected{"commitEditors"};
        if (*c.call)
            expected.push_back(c.call);
        // Comparing the full list also proves the absence of a signal: for those modes
        // "commitEditors" must stand alone.
        EXPECT_EQ(host.calls, expected) << int(c.mode);
    }
}

TEST_F(ProjectSessionTest, FailedOpeningHoldsBackOnlyItsOwnSignal)
{
    const QString good = inProjects("p/p.KVR");
    writeProject(good, *storedProject(L"p", L"p.KVR"));
    ASSERT_TRUE(open(good));
    // This project must stay the open one through every failure below.
    DBProject* kept = session.getProjectObject();

    QFile::copy(good, home.path() + "/p.txt");
    writeProject(inProjects("damaged.KVR"), *storedProject(L"", L""));
    QFile damaged(inProjects("damaged.KVR"));
    // Cutting a valid file to 40 bytes keeps its beginning but loses the rest, so reading starts
    // and then breaks off.
    ASSERT_TRUE(damaged.resize(40));
    // Eleven bytes, shorter than what is left of the damaged file; this one gets the general
    // message.
    saveFile(inProjects("short.KVR"), "KelvoraData");
    // Every message names the file, once.
    const struct
    {
        QString path;
        std::wstring message;
    } cases[] = {
        {inProjects("missing.KVR"), L"Файл проекта не найден: "},
        {home.path() + "/p.txt", L"Файл не является проектом (*.KVR): "},
        {inProjects("damaged.KVR"), L"Не удалось прочитать проект "},
        {inProjects("short.KVR"), L"Неизвестная ошибка при чтении файла проекта!\nФайл проекта: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompts.warnings.clear();
        host.calls.clear();
        EXPECT_FALSE(open(c.path));
        EXPECT_TRUE(session.lastOpeningFailed());
        ASSERT_EQ(prompts.warnings.size(), 1u);
        const QString warning = QString::fromStdWString(prompts.warnings.front());
        EXPECT_TRUE(warning.startsWith(QString::fromStdWString(c.message))) << warning.toStdString();
        // Counting the path guards against a message that names the file both in its reason and in
        // the line added to it.
        EXPECT_EQ(warning.count(c.path), 1) << warning.toStdString();
        EXPECT_EQ(session.getProjectObject(), kept);
        // This call uses up the failure: it shows no list, leaves the earlier project open and
        // clears lastOpeningFailed().
        session.onShowOpenProject(); // the signal of that opening
        EXPECT_FALSE(host.called("showCoordinates"));
        EXPECT_FALSE(session.lastOpeningFailed());
    }
    prompts.warnings.clear();
    session.setProjectFilePath(L"");
    EXPECT_FALSE(session.openProject());
    EXPECT_TRUE(prompts.warnings.empty()) << "no file named, nothing to say";
    // The opening without a file failed as well, so its signal is sent too before the next part
    // begins.
    session.onShowOpenProject();

    // "Создание нового проекта" works again at once.
    prompts.answers = {SaveAnswer::No};
    session.closeCurrent();
    EXPECT_FALSE(open(inProjects("missing.KVR")));
    // The first call belongs to the failed opening and is held back; the second is a new request
    // and creates a project.
    session.onShowOpenProject();
    session.onShowOpenProject();
    EXPECT_TRUE(session.hasProject());
    EXPECT_TRUE(host.called("showCoordinates"));
}

TEST_F(ProjectSessionTest, AProjectWhoseListCannotBeShownIsClosedAgainWithItsFileNamed)
{
    const QString path = inProjects("p/p.KVR");
    writeProject(path, *storedProject(L"p", L"p.KVR"));
    // The text of an MException is passed on as the reason, while any other exception is reported
    // with the general words.
    const struct
    {
        const char* what;
        std::function<void()> fail;
        std::wstring reason;
    } cases[] = {
        {"a message", [] { throw MException(L"Нет столбца"); }, L"Нет столбца"},
        {"anything else", [] { throw std::out_of_range("map::at"); }, L"Неизвестная ошибка!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.warnings.clear();
        host.calls.clear();
        host.onShowCoordinates = c.fail;
        // Reading succeeds here, as the host throws only when the list is shown; the error
        // therefore comes up in onShowOpenProject().
        ASSERT_TRUE(open(path));
        session.onShowOpenProject();
        EXPECT_EQ(prompts.warnings, std::vector<std::wstring>{L"Проект не удалось показать: " +
                                                              path.toStdWString() + L"\n" + c.reason});
        // The half-shown project is taken back completely: the host has no project, the windows
        // are closed and the mode is the project list again.
        EXPECT_FALSE(session.hasProject());
        EXPECT_EQ(host.lent, nullptr);
        EXPECT_TRUE(host.called("closeWindows"));
        EXPECT_EQ(host.mode, KV_Modes::Projects);
        EXPECT_TRUE(settings.get(kIsShowTypeObject));
    }
    // The list takes the next opening as ever.
    host.onShowCoordinates = nullptr;
    ASSERT_TRUE(open(path));
    session.onShowOpenProject();
    EXPECT_TRUE(session.hasProject());
    EXPECT_EQ(host.mode, KV_Modes::Coordinates);
}

TEST_F(ProjectSessionTest, RepeatedEntriesLeftOutAreShownOnceWhenOpening)
{
    // An empty project whose lithology section holds the same point and depth twice.
    const std::string empty = fileBytes(DBProject());
    // Adds up to 39, the offset of the lithology count in the bytes of an empty project. It holds
    // for these bytes only; a change to the fields written before it would shift it.
    constexpr std::size_t kLithologyCount = 16 + 2 + 4 * 4 + 1 + 4;
    std::ostringstream lithology;
    // Depths are compared as numbers, not as text: "3.0" equals "3", and "1.0" equals "1.00". The
    // first entry of each pair is kept and the later one is reported as it was spelled.
    const std::pair<TextPair, TextPair> entries[] = {{{L"10", L"3.0"}, {L"1", L""}},
                                                     {{L"10", L"3"}, {L"2", L""}},
                                                     {{L"С-2", L"1.0"}, {L"3", L""}},
                                                     {{L"С-2", L"1.00"}, {L"4", L""}}};
    writeCounted(lithology, entries, [](std::ostream& out, const auto& entry) {
        writeLithologyEntry(out, entry.first, entry.second);
    });
    const QString path = inProjects("r/r.KVR");
    // The empty file is cut at byte 39, its four-byte count is replaced by a new count with the
    // four entries, and the rest follows from byte 43.
    saveFile(path, empty.substr(0, kLithologyCount) + lithology.str() + empty.substr(kLithologyCount + 4));

    // Reading just the code passes over the repeated entries without a word; the warning belongs
    // to opening.
    EXPECT_EQ(session.readProjectCode(path.toStdWString()), L"");
    EXPECT_TRUE(prompts.warnings.empty());
    ASSERT_TRUE(open(path));
    // Both repeats share one warning, so the user has a single message to close.
    EXPECT_EQ(prompts.warnings, std::vector<std::wstring>{L"Повторяющиеся записи пропущены:\n"
                                                          L"Литология: 10, 3\n"
                                                          L"Литология: С-2, 1.00"});
    EXPECT_EQ(session.getProject()->getLithology().size(), 2u);
}

TEST_F(ProjectSessionTest, ProjectCodeIsReadAndWrittenAtTheGivenPath)
{
    const QString path = home.path() + "/почта/a.KVR";
    writeProject(path, *storedProject(L"Мост", L"a.KVR"));
    // Another project is open meanwhile, to show that work on the code of a file leaves it in
    // place.
    session.newProject();
    DBProject* open = session.getProjectObject();

    session.writeProjectCode(path.toStdWString(), L"Новый-1");
    EXPECT_EQ(session.readProjectCode(path.toStdWString()), L"Новый-1");
    EXPECT_TRUE(QFileInfo::exists(home.path() + "/почта/a.bak"));
    // The file stores Мост as its folder, but the code is written to the path given, so no such
    // folder may appear.
    EXPECT_FALSE(QFileInfo::exists(inProjects("Мост")));
    EXPECT_EQ(session.getProjectObject(), open);
    EXPECT_FALSE(host.called("detach"));

    // For a missing file reading gives an empty code and writing throws; neither shows a warning,
    // so the caller of the write has to handle the exception.
    EXPECT_EQ(session.readProjectCode(L"/нет/такого.KVR"), L"");
    EXPECT_THROW(session.writeProjectCode((home.path() + "/нет.KVR").toStdWString(), L"x"), MException);
    EXPECT_TRUE(prompts.warnings.empty());
}

// A tick that finds a cell editor showing an edit saves nothing until the user has left the cell,
// so that a value is never taken half typed; with no edit shown it saves at once.
TEST_F(ProjectSessionTest, AnAutosaveTickWaitsUntilTheUserHasLeftTheCell)
{
    session.newProject();
    session.initAutosave(nullptr);
    // One millisecond between looks at the editors keeps the wait short.
    session.editWatch()->setInterval(1);
    // Saving starts with "commitEditors", as the module test above shows, so this call marks the
    // moment a save begins.
    const auto saved = [&] { return host.called("commitEditors"); };
    const std::string look = "look at editors";
    const struct
    {
        const char* what;
        std::deque<bool> shown;
        std::vector<std::string> calls;
    } cases[] = {
        {"typed, then left", {true, true, true, false}, {look, look, look, look, "commitEditors"}},
        {"no edit shown", {}, {look, "commitEditors"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.editsShown = c.shown;
        host.calls.clear();
        session.autosaveTimer()->start(5);
        EXPECT_TRUE(QTest::qWaitFor(saved, 2000));
        session.restartAutosaveTimer(); // off by the settings
        // The timer may tick again before it is stopped, so the calls are cut off just after the
        // first save begins.
        const std::vector<std::string> before(
            host.calls.begin(), std::find(host.calls.begin(), host.calls.end(), "commitEditors") + 1);
        EXPECT_EQ(before, c.calls);
        // Once the save has gone through, the watch must not keep looking at the editors.
        EXPECT_FALSE(session.editWatch()->isActive());
    }
}

TEST_F(ProjectSessionTest, AutosaveFollowsTheSettingsAndWritesOnEachTick)
{
    settings.set(kIsSetTimer, true);
    settings.set(kTimer, 5);
    session.initAutosave(nullptr);
    QTimer* timer = session.autosaveTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The setting is in minutes and the timer in milliseconds: 5 × 60 × 1000 = 300000.
    EXPECT_EQ(timer->interval(), 300000);
    settings.set(kIsSetTimer, false);
    // The settings are read again here and the same timer object is kept, so the pointer taken
    // above stays usable.
    session.restartAutosaveTimer();
    EXPECT_FALSE(timer->isActive());

    // Without a project a tick saves the open stratigraphic column, and nothing otherwise.
    timer->start(5);
    host.openWindows.insert(KV_Modes::StratigraphicColumns);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.called("saveColumn"); }, 2000));

    // The timer is still running at 5 ms; from now on its ticks write the project to its file,
    // which had not existed.
    session.newProject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(inProjects("KVRXXXX.KVR")); }, 2000));
    timer->stop();
    EXPECT_EQ(bytesAt(inProjects("KVRXXXX.KVR")), fileBytes(*session.getProject()));
}

} // namespace
} // namespace kv

namespace kv {
namespace {

// A file of the older format: anything long enough whose header is not the current one.
const std::string kOlderBytes = "OLD-FORMAT-PROJECT-FILE: compound document";

/// The converter as a small script in the home: it records its arguments, then does `body`.
class ConversionTest : public testing::Test, protected test::SessionFixture
{
protected:
    ConversionTest()
    {
        converted_ = home.path() + "/converted.KVR";
        // Three points instead of the usual two, so that a project that came out of the converter
        // can be recognised by its count.
        saveProjectFile(converted_, *storedProject(L"", L"", 3));
    }

    void useConverter(const std::string& body, bool executable = true)
    {
        const QString path = home.path() + "/bin/migrator19";
        // The arguments go into one line of the args file, which each run replaces. The paths are
        // quoted for the shell because they may hold spaces.
        const std::string script =
            "#!/bin/sh\necho \"$@\" > '" + argsFile().toStdString() + "'\n" + body + "\n";
        saveFile(path, script);
        // Without the execute permission the script is still found at its path, but the system
        // refuses to start it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                        (executable ? QFile::ExeOwner : QFile::Permissions()));
        session.setConverterPath(path);
    }
    /// A script line that puts a current project over the file it was given.
    std::string convertLine() const { return "cp '" + converted_.toStdString() + "' \"${1#-}\""; }

    QString argsFile() const { return home.path() + "/args"; }
    QString converted_;
};

TEST_F(ConversionTest, ConverterRunsOnceAnIdenticalCopyLiesBesideTheFile)
{
    const QString path = inProjects("a.1.KVR");
    // An identical copy is used again, while one with other contents is left alone and the next
    // number is tried: .old, .old1, .old2. The name a.1.KVR checks that just the last suffix is
    // replaced, giving a.1.old and not a.old.
    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, std::string>> before; // files beside it before opening
        const char* copy;                                        // where the identical copy lies after
    } cases[] = {
        {"no copy yet", {}, "a.1.old"},
        {"the same copy", {{"a.1.old", kOlderBytes}}, "a.1.old"},
        {"another file's copy", {{"a.1.old", "a.2.KVR's bytes"}}, "a.1.old1"},
        {"two others", {{"a.1.old", "first"}, {"a.1.old1", "second"}}, "a.1.old2"},
    };
    // The converter gets the path with a dash in front, and convertLine() strips it: "-/x/a.KVR"
    // becomes "/x/a.KVR". Exit code 1 is the one that reports success.
    useConverter(convertLine() + "\nexit 1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies from the row before would change which name is free, so they are removed first.
        for (const char* old : {"a.1.old", "a.1.old1", "a.1.old2", "a.1.old3"})
            QFile::remove(inProjects(old));
        for (const auto& [name, bytes] : c.before)
            saveFile(inProjects(name), bytes);
        // Written anew in every row, because the conversion in the row before turned it into a
        // current file.
        saveFile(path, kOlderBytes);

        session.setProjectFilePath(path.toStdWString());
        ASSERT_TRUE(session.openProject());
        EXPECT_TRUE(prompts.warnings.empty());
        EXPECT_EQ(session.getProject()->getPoints().size(), 3u);
        EXPECT_EQ(bytesAt(argsFile()), "-" + path.toStdString() + "\n");
        EXPECT_EQ(bytesAt(inProjects(c.copy)), kOlderBytes);
        for (const auto& [name, bytes] : c.before)
            EXPECT_EQ(bytesAt(inProjects(name)), bytes) << name; // never replaced
        EXPECT_FALSE(QFileInfo::exists(inProjects("a.1.old3")));
    }
}

TEST_F(ConversionTest, OnlyExitCodeOneWithACurrentFileIsSuccess)
{
    // Both conditions are needed. The rows with exit 0, exit 2 and the crash leave a good file
    // behind and still fail, and "file left old" returns 1 but converts nothing. In the crash row
    // the script kills itself, so there is no normal exit code.
    const struct
    {
        const char* name;
        std::string body; // empty: no converter at all
        std::wstring message;
    } cases[] = {
        {"exit 0", convertLine() + "\nexit 0", L"Неизвестная ошибка при конвертации проекта!."},
        {"exit 2", convertLine() + "\nexit 2", L"Неизвестная ошибка при конвертации проекта!."},
        {"crash", convertLine() + "\nkill -SEGV $$", L"Неизвестная ошибка при конвертации проекта!."},
        {"file left old", "exit 1", L"Неизвестная ошибка при конвертации проекта!."},
        {"cannot start", convertLine() + "\nexit 1", L"Неизвестная ошибка при конвертации проекта!."},
        {"missing", "", L"migrator19 не найден.\nПроверьте наличие файла по пути установки Kelvora."},
    };
    const QString path = inProjects("b.KVR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.warnings.clear();
        // A copy left by the row before would hide that the row without a converter makes none.
        QFile::remove(inProjects("b.old"));
        saveFile(path, kOlderBytes);
        // Two different failures: a path where no file lies, and, for "cannot start", a script
        // that is there but may not be executed.
        if (c.body.empty())
            session.setConverterPath(home.path() + "/bin/нет/migrator19");
        else
            useConverter(c.body, c.name != std::string("cannot start"));

        session.setProjectFilePath(path.toStdWString());
        EXPECT_FALSE(session.openProject());
        EXPECT_TRUE(session.lastOpeningFailed());
        EXPECT_FALSE(session.hasProject());
        EXPECT_EQ(prompts.warnings,
                  std::vector<std::wstring>{c.message + L"\nФайл проекта: " + path.toStdWString()});
        // The copy stays; without a converter none is made.
        EXPECT_EQ(bytesAt(inProjects("b.old")), c.body.empty() ? std::string() : kOlderBytes);
        // Uses up this row's failure before the next opening.
        session.onShowOpenProject();
    }
}

TEST_F(ConversionTest, ReadingTheCodeConvertsTooButShowsNothing)
{
    const QString path = inProjects("c.KVR");
    saveFile(path, kOlderBytes);
    useConverter(convertLine() + "\nexit 1");
    // К-19 is the code storedProject() gives the converted file; the old bytes hold no such text,
    // so the answer can only come from after the conversion.
    EXPECT_EQ(session.readProjectCode(path.toStdWString()), L"К-19");
    EXPECT_EQ(bytesAt(inProjects("c.old")), kOlderBytes);
    // Asking for the code has a lasting effect: the file on disk is now the converted one, with
    // its old contents beside it, although no project was opened.
    EXPECT_EQ(bytesAt(path), bytesAt(converted_));
    EXPECT_FALSE(session.hasProject());
}

} // namespace
} // namespace kv
