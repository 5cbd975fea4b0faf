/*
 * Exercises the operations on a folder of project files: reading and storing header fields,
 * finding and listing projects, and copying, renaming and deleting them. Apart from the test of
 * the folder setting, the tests build real files through a ProjectsFolder, run an operation and
 * inspect what is then on disk, by reading headers back, comparing raw bytes or checking which
 * paths exist. Refusals arrive either as a ProjectChange value or as an exception, and several
 * tests check that a refused or failed operation left the files as they were. New codes are
 * written through a callback, for which the rename tests pass CodeWrites.
 */
#include "model/project/catalog/catalog_fixture.h"

#include "base/mexception.h"
#include "model/project/catalog/project_file_operations.h"
#include "model/project/catalog/project_list.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_header.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv {
namespace {

using test::ProjectsFolder;

// Gives the raw content, so a test can compare a file before and after an operation byte for byte,
// including the parts that the header reader does not return.
std::string bytesOf(const QString& path)
{
    return readFile(path);
}

// Parses the complete project instead of only its header. This shows that the data behind the
// header is still readable after the header has changed its length.
Ref<DBProject> readProject(const QString& path)
{
    return DBFromFilev104Factory(path, readFile(path)).create();
}

// Sorts the names so that the comparisons do not depend on the order in which the folders were
// walked. Duplicates are kept and an empty text sorts first.
QStringList namesOf(const std::vector<ProjectListEntry>& entries)
{
    QStringList names;
    for (const auto& entry : entries)
        names.append(entry.name);
    names.sort();
    return names;
}

// --- header ---

TEST(HeaderOnlyReader, ReadsTheFieldsThatTheWriterStored)
{
    ProjectsFolder projects;
    const QString file = projects.addProject("Мост/Мост.KVR", L"2019-ш");
    const auto header = readProjectHeader(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->fileName, L"Мост.KVR");
    EXPECT_EQ(header->code, L"2019-ш");
    // Neither the name nor the object type is passed to addProject; both are values that the
    // fixture gives its projects.
    EXPECT_EQ(header->name, L"Участок");
    EXPECT_EQ(header->folder, L"Мост");
    EXPECT_EQ(header->typeObject, 1);
}

TEST(HeaderOnlyReader, GivesNothingForFilesThatAreNoCurrentProject)
{
    ProjectsFolder projects;
    const QString file = projects.addProject("a/a.KVR");
    std::string cut = bytesOf(file);
    cut.resize(30); // inside the file name's text
    const std::string older = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(600, '\0');
    // Changing byte 12 alone is enough for a refusal, although everything else in the file is
    // still a complete project.
    std::string otherVersion = bytesOf(file);
    otherVersion[12] = 103;
    for (const std::string& bytes : {std::string("KelvoraData"), cut, older, otherVersion}) {
        // Each pass overwrites the same b.KVR, so the path and the extension are equal for all
        // four contents and only the bytes decide the result.
        saveFile(projects.path("b.KVR"), bytes);
        // The contents are binary, so a failure prints the length to tell the cases apart: 11 for
        // the bare text, 30 for the cut file, 608 for the older one and the full project size for
        // the changed byte.
        EXPECT_FALSE(readProjectHeader(projects.path("b.KVR"))) << bytes.size();
    }
    EXPECT_FALSE(readProjectHeader(projects.path("missing.KVR")));
}

TEST(HeaderOnlyReader, StoringTheLocationKeepsEveryOtherByte)
{
    ProjectsFolder projects;
    const QString file = projects.addProject("a/a.KVR", L"Код");
    const std::string before = bytesOf(file);
    storeProjectLocation(file, L"Новая/папка", L"Новый.KVR");

    const auto header = readProjectHeader(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->folder, L"Новая/папка");
    EXPECT_EQ(header->fileName, L"Новый.KVR");
    EXPECT_EQ(header->code, L"Код");
    // "a/a.KVR" held 5 + 1 bytes of texts; the new ones hold 11 + 9.
    const std::string after = bytesOf(file);
    // The growth is 20 - 6 = 14 bytes. That only works out if a Cyrillic letter takes one byte in
    // the file, just like a Latin one, and if nothing else in the file changes its length.
    ASSERT_EQ(after.size(), before.size() + 14);
    // The end of the file has moved by 14 bytes, so the last 100 bytes are compared counted from
    // each file's own end. The project has to be at least 100 bytes long, otherwise the
    // subtraction wraps around and substr throws.
    EXPECT_EQ(after.substr(after.size() - 100), before.substr(before.size() - 100));
    const auto project = readProject(file);
    EXPECT_EQ(project->getPoints().size(), 1u);
    EXPECT_EQ(project->getName(), L"Участок");
}

TEST(HeaderOnlyReader, StoringTheLocationRefusesAnOlderFile)
{
    ProjectsFolder projects;
    const QString file = projects.addFile("old.KVR", QByteArray(600, '\x01'));
    EXPECT_THROW(storeProjectLocation(file, L"x", L"x.KVR"), MException);
    // The exception alone would not show that the refusal came before the first write, so the
    // content is compared as well.
    EXPECT_EQ(bytesOf(file), std::string(600, '\x01'));
}

// --- list ---

TEST(ProjectList, FolderOfTheSetting)
{
    EXPECT_EQ(projectListFolder(L"/home/u/Kelvora"), QStringLiteral("/home/u/Kelvora/Проекты"));
    // A setting that already ends in a slash gets no second one: "/" becomes "/Проекты" and not
    // "//Проекты".
    EXPECT_EQ(projectListFolder(L"/"), QStringLiteral("/Проекты"));
    EXPECT_THROW(projectListFolder(L""), MException);
}

// The extension is matched without regard to case and must be the last one, so "b.kvr" and
// "top.Kvr" count while "a.KVR.bak" does not. Files lying directly in the projects folder are
// found as well as those two levels down.
TEST(ProjectList, FindsProjectFilesOfEveryCaseInEverySubfolder)
{
    ProjectsFolder projects;
    projects.addProject("a/a.KVR", L"A");
    projects.addProject("b/c/b.kvr", L"B");
    projects.addProject("top.Kvr", L"");
    projects.addFile("a/a.KVR.bak");
    projects.addFile("a/notes.txt");
    const QStringList files = findProjectFiles(projects.folder());
    ASSERT_EQ(files.size(), 3);

    EXPECT_EQ(namesOf(listProjects(files, ProjectListMode::FileNames, {})),
              (QStringList{"a.KVR", "b.kvr", "top.Kvr"}));
    // The project stored with an empty code stays in the list as an empty entry instead of being
    // dropped.
    EXPECT_EQ(namesOf(listProjects(files, ProjectListMode::Codes, {})), (QStringList{"", "A", "B"}));
    for (const auto& entry : listProjects(files, ProjectListMode::FileNames, {})) {
        // The size is a text holding the plain number of bytes, without a unit or rounding.
        EXPECT_EQ(entry.size, QString::number(QFileInfo(entry.path).size()));
        EXPECT_FALSE(entry.modified.isEmpty());
    }
}

TEST(ProjectList, AsksTheMainProgramOnlyForOlderFilesAndOnlyForCodes)
{
    ProjectsFolder projects;
    projects.addProject("a/a.KVR", L"A");
    const QString older = projects.addFile("old/old.KVR", QByteArray(600, '\x01'));
    const QStringList files = findProjectFiles(projects.folder());
    QStringList asked;
    // Records each path it is asked for. It refers to the local list, so asked must outlive every
    // call that uses olderCode.
    const OlderProjectCode olderCode = [&asked](const QString& path) {
        asked.append(path);
        return std::wstring(L"converted");
    };
    int steps = 0;
    listProjects(files, ProjectListMode::FileNames, olderCode, [&steps] { ++steps; });
    EXPECT_TRUE(asked.isEmpty());
    // The step callback runs once per file, two files giving two steps, and the older file counts
    // although no code was requested for it.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(namesOf(listProjects(files, ProjectListMode::Codes, olderCode)),
              (QStringList{"A", "converted"}));
    // Holds exactly one path: the current project was never asked for, and the older one was asked
    // for once.
    EXPECT_EQ(asked, QStringList{older});
}

// --- copy ---

TEST(CopyProject, CopiesIntoTheFolderOfTheNewNameAndStoresItThere)
{
    ProjectsFolder projects;
    const QString alpha = projects.addProject("Alpha/Alpha.KVR", L"Код");
    // The new folder comes from replacing the old base name in the folder's name: "Alpha" in
    // "Alpha" becomes "Beta", which gives Beta/Beta.KVR.
    ASSERT_EQ(copyProject(projects.folder(), alpha, "Beta.KVR"), ProjectChange::Done);
    const auto header = readProjectHeader(projects.path("Beta/Beta.KVR"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->folder, L"Beta");
    EXPECT_EQ(header->fileName, L"Beta.KVR");
    EXPECT_EQ(header->code, L"Код");
    // The new location belongs in the copy only; the header of the source must keep its old file
    // name.
    EXPECT_EQ(readProjectHeader(alpha)->fileName, L"Alpha.KVR");
}

TEST(CopyProject, ReplacesTheBaseNameOnlyInTheProjectsOwnFolder)
{
    // The base name "o" also lies in "Kelvora", "Проекты" is never renamed, and the parent of the
    // project's own folder stays.
    ProjectsFolder projects;
    // Base name "o" turns the own folder "o_site" into "x_site", while the "o" at the end of
    // "group_o" is left alone.
    const QString o = projects.addProject("group_o/o_site/o.KVR");
    ASSERT_EQ(copyProject(projects.folder(), o, "x.KVR"), ProjectChange::Done);
    EXPECT_TRUE(projects.exists("group_o/x_site/x.KVR"));
    EXPECT_EQ(readProjectHeader(projects.path("group_o/x_site/x.KVR"))->folder, L"group_o/x_site");
}

TEST(CopyProject, RefusesItsOwnNameAndAnExistingFolder)
{
    ProjectsFolder projects;
    const QString alpha = projects.addProject("Alpha/Alpha.KVR");
    const QString misc = projects.addProject("Misc/Gamma.KVR");
    const QString top = projects.addProject("Top.KVR");
    projects.addProject("Beta/Beta.KVR");
    EXPECT_EQ(copyProject(projects.folder(), alpha, "Alpha.KVR"), ProjectChange::SameName);
    EXPECT_EQ(copyProject(projects.folder(), alpha, "Beta.KVR"), ProjectChange::TargetExists);
    // "Misc" does not contain the base name "Gamma", so the replacement changes nothing and the
    // target folder is Misc itself, which exists. A project directly in the projects folder fails
    // the same way in the next check.
    EXPECT_EQ(copyProject(projects.folder(), misc, "Delta.KVR"), ProjectChange::TargetExists);
    EXPECT_EQ(copyProject(projects.folder(), top, "Delta.KVR"), ProjectChange::TargetExists);
    // Still the four projects created above, so none of the refusals left a copy behind.
    EXPECT_EQ(findProjectFiles(projects.folder()).size(), 4);
}

TEST(CopyProject, AFailedCopyLeavesNoFolderBehind)
{
    ProjectsFolder projects;
    const QString alpha = projects.addProject("Alpha/Alpha.KVR");
    {
        // The limit is set only after the source project has been written, and the inner block
        // ends it before the folder is checked. If it covered the whole test, addProject would be
        // subject to it too.
        const test::FileSizeLimit fullDisk(16);
        EXPECT_THROW(copyProject(projects.folder(), alpha, "Beta.KVR"), ProjectFileError);
    }
    EXPECT_FALSE(projects.exists("Beta"));
}

// --- rename ---

struct CodeWrites
{
    // Stands in for the main program's code writer. It remembers every path it was called with,
    // and can be told to fail.
    QStringList paths;
    bool fails = false;

    ProjectCodeWriter writer()
    {
        // The returned function keeps a pointer to this object, so the CodeWrites must stay alive
        // and in place for as long as the function may be called.
        return [this](const QString& path, const std::wstring& code) {
            // Recorded before the failure check, so an attempt that fails is counted too.
            paths.append(path);
            if (fails)
                throw MException(L"write failed");
            // What the main program does: the project read, its code changed and written again.
            auto project = DBFromFilev104Factory(path, readFile(path)).create();
            project->setCode(code);
            saveProjectFile(path, *project);
        };
    }
};

TEST(RenameProject, RenamesFileAndFolderAndStoresThem)
{
    ProjectsFolder projects;
    const QString alpha = projects.addProject("Alpha/Alpha.KVR", L"A");
    CodeWrites writes;
    EXPECT_EQ(renameProject(projects.folder(), alpha, "Beta.KVR", L"A", L"A", writes.writer()),
              ProjectChange::Done);
    EXPECT_FALSE(projects.exists("Alpha"));
    const auto header = readProjectHeader(projects.path("Beta/Beta.KVR"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->folder, L"Beta");
    EXPECT_EQ(header->fileName, L"Beta.KVR");
    // Old and new code are both "A", so the rename must get by without calling the writer.
    EXPECT_TRUE(writes.paths.isEmpty());
}

TEST(RenameProject, WritesANewCodeIntoTheRenamedFileOnly)
{
    ProjectsFolder projects;
    const QString alpha = projects.addProject("Alpha/Alpha.KVR", L"A");
    CodeWrites writes;
    EXPECT_EQ(renameProject(projects.folder(), alpha, "Beta.KVR", L"A", L"B", writes.writer()),
              ProjectChange::Done);
    // The writer gets the path after the rename. Given the old path, it would find no file to
    // read.
    EXPECT_EQ(writes.paths, QStringList{projects.path("Beta/Beta.KVR")});
    EXPECT_EQ(readProjectHeader(projects.path("Beta/Beta.KVR"))->code, L"B");

    // The file name stays the same and only the code differs. This counts as a change and goes
    // straight to the writer.
    EXPECT_EQ(renameProject(projects.folder(), projects.path("Beta/Beta.KVR"), "Beta.KVR", L"B", L"C",
                            writes.writer()),
              ProjectChange::Done);
    EXPECT_EQ(readProjectHeader(projects.path("Beta/Beta.KVR"))->code, L"C");
    // An empty new code does not erase the old one: with the name unchanged too, there is nothing
    // to do and the writer is not called, which leaves two calls in total.
    EXPECT_EQ(renameProject(projects.folder(), projects.path("Beta/Beta.KVR"), "Beta.KVR", L"C", L"",
                            writes.writer()),
              ProjectChange::NothingToDo);
    EXPECT_EQ(writes.paths.size(), 2);
}

TEST(RenameProject, ADirectProjectKeepsTheProjectsFolder)
{
    ProjectsFolder projects;
    const QString top = projects.addProject("Top.KVR");
    CodeWrites writes;
    EXPECT_EQ(renameProject(projects.folder(), top, "Проекты.KVR", L"", L"", writes.writer()),
              ProjectChange::Done);
    EXPECT_TRUE(projects.exists("Проекты.KVR"));
    // The stored folder is relative to the projects folder, so a project lying directly in it has
    // an empty one. The new base name equals the name of the projects folder, and that folder must
    // still not be renamed.
    EXPECT_EQ(readProjectHeader(projects.path("Проекты.KVR"))->folder, L"");
}

TEST(RenameProject, RefusesAnExistingProjectBeforeAnythingChanges)
{
    ProjectsFolder projects;
    const QString alpha = projects.addProject("Alpha/Alpha.KVR", L"A");
    const QString beta = projects.addProject("Beta/Beta.KVR", L"B");
    const QString misc = projects.addProject("Misc/One.KVR", L"1");
    projects.addProject("Misc/Two.KVR", L"2");
    const std::string alphaBytes = bytesOf(alpha);
    const std::string betaBytes = bytesOf(beta);
    CodeWrites writes;
    // Alpha would collide with a project in another folder, One with its neighbour in the same
    // folder. Only the first pair names its type, because it fixes the element type of the list
    // for the second.
    for (const auto& [path, name] : {std::pair{alpha, "Beta.KVR"}, {misc, "Two.KVR"}}) {
        try {
            renameProject(projects.folder(), path, name, L"A", L"X", writes.writer());
            // Reached only if renameProject returns normally. The try block is used instead of
            // EXPECT_THROW because the message is compared too.
            ADD_FAILURE() << name;
        } catch (const MException& error) {
            EXPECT_EQ(error.getMessage(), kProjectExistsMessage);
        }
    }
    EXPECT_EQ(bytesOf(alpha), alphaBytes);
    EXPECT_EQ(bytesOf(beta), betaBytes);
    EXPECT_TRUE(projects.exists("Misc/One.KVR"));
    // The requested code "X" differs from "A", so a write would be due; the empty list shows that
    // the collision is found first.
    EXPECT_TRUE(writes.paths.isEmpty());
}

TEST(RenameProject, AFailedCodeWriteUndoesTheRename)
{
    ProjectsFolder projects;
    const QString alpha = projects.addProject("Alpha/Alpha.KVR", L"A");
    const std::string before = bytesOf(alpha);
    CodeWrites writes;
    writes.fails = true;
    // The writer throws an MException, which the caller of renameProject receives as a
    // ProjectFileError. By then the file may already carry its new name, so the undo has to
    // restore the folder, the file name and the location stored in the header.
    EXPECT_THROW(renameProject(projects.folder(), alpha, "Beta.KVR", L"A", L"B", writes.writer()),
                 ProjectFileError);
    EXPECT_FALSE(projects.exists("Beta"));
    EXPECT_EQ(bytesOf(alpha), before);
    // Without a change of name there is no rename to undo, and the failed write must still be
    // reported and leave the bytes alone.
    EXPECT_THROW(renameProject(projects.folder(), alpha, "Alpha.KVR", L"A", L"B", writes.writer()),
                 ProjectFileError);
    EXPECT_EQ(bytesOf(alpha), before);
}

// --- delete ---

struct DeleteCase
{
    // One row of the table below. scope is what the caller asks for and removed is what
    // deleteProject reports having deleted, which may be less. others are files that are no
    // projects, and title is printed with each failure.
    const char* title;
    QStringList projects;
    QStringList others;
    const char* target;
    DeleteScope scope;
    DeleteScope removed;
    QStringList survivors;
};

// A request for the folder is reduced to the file in three situations: the project lies directly
// in the projects folder, another project shares its folder, or another project lies somewhere
// below it. Other files, as in "A/sub/notes.txt", do not prevent the folder from being deleted.
TEST(DeleteProject, RemovesTheOwnFolderOnlyWhenNoOtherProjectNeedsIt)
{
    const DeleteCase cases[] = {
        {"file",
         {"A/A.KVR"},
         {"A/notes.txt"},
         "A/A.KVR",
         DeleteScope::File,
         DeleteScope::File,
         {"A/notes.txt"}},
        {"own folder",
         {"A/A.KVR", "B/B.KVR"},
         {"A/sub/notes.txt"},
         "A/A.KVR",
         DeleteScope::Folder,
         DeleteScope::Folder,
         {"B/B.KVR"}},
        {"projects folder",
         {"Top.KVR", "B/B.KVR"},
         {"notes.txt"},
         "Top.KVR",
         DeleteScope::Folder,
         DeleteScope::File,
         {"B/B.KVR", "notes.txt"}},
        {"shared folder",
         {"Misc/One.KVR", "Misc/Two.KVR"},
         {},
         "Misc/One.KVR",
         DeleteScope::Folder,
         DeleteScope::File,
         {"Misc/Two.KVR"}},
        {"project below",
         {"A/A.KVR", "A/B/B.KVR"},
         {},
         "A/A.KVR",
         DeleteScope::Folder,
         DeleteScope::File,
         {"A/B/B.KVR"}},
    };
    for (const DeleteCase& c : cases) {
        // A new folder for each row, so that leftovers of one case cannot influence the next.
        ProjectsFolder projects;
        for (const QString& p : c.projects)
            projects.addProject(p);
        for (const QString& o : c.others)
            projects.addFile(o);
        EXPECT_EQ(deleteProject(projects.folder(), projects.path(c.target), c.scope), c.removed) << c.title;
        EXPECT_FALSE(projects.exists(c.target)) << c.title;
        EXPECT_TRUE(QFileInfo(projects.folder()).isDir()) << c.title;
        for (const QString& s : c.survivors)
            EXPECT_TRUE(projects.exists(s)) << c.title << " " << s.toStdString();
        // Counts the listed projects that still exist. Exactly one may be missing, so "own folder"
        // with two projects must leave one.
        const int left = static_cast<int>(std::count_if(
            c.projects.begin(), c.projects.end(), [&](const QString& p) { return projects.exists(p); }));
        EXPECT_EQ(left, c.projects.size() - 1) << c.title;
    }
}

TEST(DeleteProject, RefusesAnEmptyPathAndAMissingFile)
{
    ProjectsFolder projects;
    // The two refusals have different messages, so an empty path is told apart from a path whose
    // file does not exist.
    for (const auto& [path, message] :
         {std::pair{QString(), L"Delete project file: Empty project path name..."},
          {projects.path("gone.KVR"), L"Delete project file. Find project file..."}}) {
        try {
            deleteProject(projects.folder(), path, DeleteScope::File);
            ADD_FAILURE() << message;
        } catch (const MException& error) {
            EXPECT_EQ(error.getMessage(), message);
        }
    }
}

} // namespace
} // namespace kv
