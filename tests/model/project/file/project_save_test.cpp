#include "model/project/file/db_to_file_v104_writer.h"

#include "base/mexception.h"
#include "model/profiles/inform_record_io.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_fixture.h"
#include "platform/files.h"
#include "support/default_settings.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace kv {
namespace {

/// Settings that know only the projects path.
class ProjectPathSettings : public test::DefaultSettings
{
public:
    using DefaultSettings::get;

    explicit ProjectPathSettings(const QString& path) : path_(path.toStdWString()) {}

    std::wstring get(const Setting<std::wstring>& key) const override
    {
        return &key == &kProjectPath ? path_ : key.defaultValue;
    }

private:
    std::wstring path_;
};

class ProjectSave : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    DBToFilev104Writer writerOf(const IDBProject& project) const { return {&project, &settings_}; }

    QString projectsFolder() const { return home_.path() + QStringLiteral("/Проекты"); }

    QTemporaryDir home_;
    ProjectPathSettings settings_{home_.path()};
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
    const DBToFilev104Writer writer = writerOf(*project);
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
    writerOf(*project).write();
    EXPECT_TRUE(QFile::exists(projectsFolder() + QStringLiteral("/obj.KVR")));
}

TEST_F(ProjectSave, AFailedSaveLeavesThePreviousFileWhole)
{
    // A record that cannot be written, found half-way through the file, and a disk that fills up.
    const std::function<void(DBProject&, const DBToFilev104Writer&)> failures[] = {
        [](DBProject& project, const DBToFilev104Writer& writer) {
            project.setProfileInforms({tooDeepRecord()});
            EXPECT_THROW(writer.write(), MException);
        },
        [](DBProject&, const DBToFilev104Writer& writer) {
            const test::FileSizeLimit limit(2000);
            EXPECT_THROW(writer.write(), MException);
        },
    };
    for (const auto& fail : failures) {
        auto project = makeRef<DBProject>();
        project->setFileName(L"Участок.KVR");
        const DBToFilev104Writer writer = writerOf(*project);
        writer.write();
        const std::string saved = readFile(writer.target());

        const Ref<DBProject> full = test::fullProject();
        full->setFolder(L"");
        const DBToFilev104Writer fullWriter = writerOf(*full);
        ASSERT_EQ(fullWriter.target(), writer.target());
        fail(*full, fullWriter);
        EXPECT_EQ(readFile(writer.target()), saved);
        // Nothing is left of the new file; the backup made before writing is the previous file.
        EXPECT_EQ(QDir(projectsFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("Участок.KVR"), QStringLiteral("Участок.bak")}));
        EXPECT_EQ(readFile(projectsFolder() + QStringLiteral("/Участок.bak")), saved);
        QDir(projectsFolder()).removeRecursively();
    }
}

TEST_F(ProjectSave, AStoredFolderOutsideTheProjectsFolderIsReadAsStoredAndRefusedOnSaving)
{
    auto stored = makeRef<DBProject>();
    stored->setFileName(L"obj.KVR");
    stored->setFolder(L"../../elsewhere");
    std::ostringstream file;
    writeProjectFile(file, *stored);
    DBFromFilev104Factory factory(QStringLiteral("obj.KVR"), file.str());
    const Ref<DBProject> project = factory.create();
    EXPECT_EQ(project->getFolder(), L"../../elsewhere");

    EXPECT_THROW(writerOf(*project).write(), MException);
    EXPECT_TRUE(QDir(home_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFile::exists(home_.path() + QStringLiteral("/../elsewhere")));
}

TEST_F(ProjectSave, WithoutAProjectOrSettingsIsRefused)
{
    DBProject project;
    EXPECT_THROW(DBToFilev104Writer(nullptr, &settings_), MException);
    EXPECT_THROW(DBToFilev104Writer(&project, nullptr), MException);
}

} // namespace
} // namespace kv
