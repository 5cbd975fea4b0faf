#include "model/project/file/db_to_file_v104_writer.h"

#include "base/mexception.h"
#include "model/profiles/inform_record_io.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_fixture.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

class ProjectSave : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    QString projectsFolder() const { return home_.path() + QStringLiteral("/Проекты"); }

    QTemporaryDir home_;
};

/// Breaks inside breaks, deeper than a record may nest, so that writing it fails half-way.
Ref<InformRecord> tooDeepRecord()
{
    auto top = makeRef<InformRecord>(KV_Modes::LongitudinalProfile, Id{}, Id{}, InformLink{},
                                     PropertyGridItemList{}, std::vector<InformRecordLink>{}, L"", Id{});
    InformRecord* level = top.get();
    for (int i = 0; i < kMaxInformNesting + 1; ++i) {
        auto inner =
            makeRef<InformRecord>(KV_Modes::LongitudinalProfile, Id{}, Id{}, InformLink{},
                                  PropertyGridItemList{}, std::vector<InformRecordLink>{}, L"", Id{});
        InformRecord* next = inner.get();
        level->addObject(std::move(inner));
        level = next;
    }
    return top;
}

TEST_F(ProjectSave, CreatesTheFolderAndKeepsTheFileSavedBeforeAsBackup)
{
    const Ref<DBProject> project = test::fullProject();
    const DBToFilev104Writer writer(project.get(), home_.path());
    const QString target = projectsFolder() + QStringLiteral("/Мост/Участок.KVR");
    EXPECT_EQ(writer.target(), target);
    writer.write();
    const std::string first = readFile(target);
    EXPECT_FALSE(QFile::exists(projectsFolder() + QStringLiteral("/Мост/Участок.bak")));

    project->setName(L"другое имя");
    writer.write();
    EXPECT_EQ(readFile(projectsFolder() + QStringLiteral("/Мост/Участок.bak")), first);
    DBFromFilev104Factory factory(target, readFile(target));
    EXPECT_EQ(factory.create()->getName(), L"другое имя");
}

TEST_F(ProjectSave, WithoutAFolderTheFileGoesIntoProjects)
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"obj.KVR");
    DBToFilev104Writer(project.get(), home_.path()).write();
    EXPECT_TRUE(QFile::exists(projectsFolder() + QStringLiteral("/obj.KVR")));
}

TEST_F(ProjectSave, AFailedSaveLeavesThePreviousFileWhole)
{
    const Ref<DBProject> project = test::fullProject();
    const DBToFilev104Writer writer(project.get(), home_.path());
    writer.write();
    const std::string saved = readFile(writer.target());

    project->setProfileInforms({tooDeepRecord()});
    EXPECT_THROW(writer.write(), MException);
    EXPECT_EQ(readFile(writer.target()), saved);
    // Nothing is left of the new file; the backup made before writing is the previous file.
    EXPECT_EQ(
        QDir(projectsFolder() + QStringLiteral("/Мост")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList{QStringLiteral("Участок.KVR"), QStringLiteral("Участок.bak")}));
    EXPECT_EQ(readFile(projectsFolder() + QStringLiteral("/Мост/Участок.bak")), saved);
}

TEST_F(ProjectSave, AStoredFolderOutsideTheProjectsFolderIsRefused)
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"obj.KVR");
    project->setFolder(L"../../elsewhere");
    const DBToFilev104Writer writer(project.get(), home_.path());
    EXPECT_THROW(writer.write(), MException);
    EXPECT_TRUE(QDir(home_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFile::exists(home_.path() + QStringLiteral("/../elsewhere")));
}

TEST_F(ProjectSave, WithoutAProjectIsRefused)
{
    EXPECT_THROW(DBToFilev104Writer(nullptr, home_.path()), MException);
}

} // namespace
} // namespace kv
