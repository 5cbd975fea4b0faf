#include "model/project/file/db_to_file_v104_writer.h"

#include "base/mexception.h"
#include "model/entities/gl_plane.h"
#include "model/profiles/inform_record_io.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_fixture.h"
#include "platform/files.h"
#include "support/default_settings.h"
#include "support/file_size_limit.h"
#include "support/killed_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <random>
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

/// The bytes the program's writer makes of the project.
std::string bytesOf(const IDBProject& project)
{
    std::ostringstream out;
    writeProjectFile(out, project);
    return out.str();
}

/// A season's site on top of the full project: `boreholes` boreholes of ten layers with samples,
/// levels and consistency over a terrain of `faces` faces, so that a save takes tens of
/// milliseconds and a kill can land in each of its steps.
Ref<DBProject> largeSite(const std::wstring& name, int boreholes, int faces)
{
    Ref<DBProject> site = test::fullProject();
    site->setName(name);
    for (int i = 0; i < boreholes; ++i) {
        const std::wstring point = L"С-" + std::to_wstring(i);
        site->addPoint(point, {ExcavationKind::Borehole, {test::pointRecord(std::to_wstring(257000 + i))}});
        for (int layer = 1; layer <= 10; ++layer) {
            const std::wstring depth = std::to_wstring(layer) + L".5";
            site->addLithology({point, depth},
                               {std::to_wstring(layer), L"суглинок тугопластичный, с гравием"});
            site->addSample({point, depth}, SampleKind::Monolith);
        }
        site->addWaterLevel({point, L"3.1"}, {2026, 7, 14, WaterLevelKind::Confined, 2});
        site->addConsistency({point, L"4.5"}, 3);
    }
    TerrainPlaneList planes;
    for (int i = 0; i < faces; ++i) {
        const int row = i / 300, column = i % 300;
        const float x = float(column), y = float(row);
        planes.push_back(makeRef<GLPlaneDB>(test::fixedId(1000 + i), SpacePoint{x, y, 10},
                                            SpacePoint{x + 1, y, 11}, SpacePoint{x, y + 1, 12},
                                            SpacePoint{}));
    }
    site->setTerrainModelPlanes(planes);
    return site;
}

/// One content a file may hold after a kill: its bytes and the name of its project.
struct Content
{
    std::string bytes;
    std::wstring projectName;
};

Content contentOf(const IDBProject& project)
{
    return {bytesOf(project), project.getName()};
}

/// The file holds exactly one of the contents and opens with the program's reader; the answer is
/// the content's key.
std::string expectOneOf(const QString& path, const std::map<std::string, Content>& contents)
{
    const std::string bytes = readFile(path);
    for (const auto& [key, content] : contents) {
        if (bytes != content.bytes)
            continue;
        EXPECT_EQ(DBFromFilev104Factory(path, bytes).create()->getName(), content.projectName);
        return key;
    }
    ADD_FAILURE() << path.toStdString() << " holds neither content: " << bytes.size() << " bytes";
    return "damaged";
}

TEST_F(ProjectSave, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewProjectAndABackupThatOpens)
{
    // Each round starts from the old project with an earlier backup beside it; a copy of this
    // process saves the new project as the program does and is killed at a random moment.
    const Ref<DBProject> earlier = largeSite(L"разведка", 400, 4000);
    const Ref<DBProject> old = largeSite(L"первый сезон", 1000, 15000);
    const Ref<DBProject> renewed = largeSite(L"второй сезон", 1100, 15000);
    const DBToFilev104Writer writer = writerOf(*renewed);
    const QString target = writer.target();
    const QString folder = QFileInfo(target).path();
    const QString backup = folder + QStringLiteral("/Участок.bak");
    const std::map<std::string, Content> targets{{"old", contentOf(*old)}, {"new", contentOf(*renewed)}};
    const std::map<std::string, Content> backups{{"earlier", contentOf(*earlier)}, {"old", contentOf(*old)}};
    QDir().mkpath(folder);
    const auto reset = [&] {
        for (const QString& name : test::filesBesides(folder, {}))
            QFile::remove(folder + QLatin1Char('/') + name);
        test::placeBytes(target, targets.at("old").bytes);
        test::placeBytes(backup, backups.at("earlier").bytes);
    };
    const auto save = [&writer] { writer.write(); };
    const std::chrono::microseconds span = test::saveDuration(reset, save) * 5 / 4;

    const int kills = test::killCount(test::kSanitized ? 20 : 200);
    const unsigned seed = test::killSeed(20261229);
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, long(span.count()));
    std::map<std::string, int> outcomes;
    int strays = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of seed " << seed);
        reset();
        const test::SaveEnd end = test::killDuringSave(save, std::chrono::microseconds(delay(random)));
        ASSERT_NE(end, test::SaveEnd::Failed);
        const std::string inTarget = expectOneOf(target, targets);
        const std::string inBackup = expectOneOf(backup, backups);
        // The backup is made before the new file is written, so a new project has the old one beside it.
        if (inTarget == "new") {
            EXPECT_EQ(inBackup, "old");
        }
        const QStringList kept{QStringLiteral("Участок.KVR"), QStringLiteral("Участок.bak")};
        const QStringList left = test::filesBesides(folder, kept);
        const bool unfinished = !left.isEmpty();
        strays += unfinished;
        // Only a whole new file waiting for its rename is ever left, under its fixed pending name,
        // and the next save takes it over.
        if (unfinished) {
            const QStringList pending{QFileInfo(pendingSaveName(target)).fileName(),
                                      QFileInfo(pendingSaveName(backup)).fileName()};
            for (const QString& name : left)
                EXPECT_TRUE(pending.contains(name)) << name.toStdString();
            save();
            EXPECT_EQ(test::filesBesides(folder, kept), QStringList{});
        }
        std::string outcome = inTarget + " project, ";
        outcome += inBackup + " backup";
        outcome += unfinished ? ", a whole new file under its pending name" : "";
        outcome += end == test::SaveEnd::Finished ? ", saved" : "";
        ++outcomes[outcome];
    }
    std::ostringstream figures;
    for (const auto& [outcome, count] : outcomes)
        figures << "\n  " << outcome << ": " << count;
    std::cout << kills << " kills over " << span.count() << " us (seed " << seed << "), " << strays
              << " left a new file under its pending name:" << figures.str() << "\n";
    // The kills reached every step: the backup copy, the new file before its rename, and after it.
    if (kills >= 200) {
        EXPECT_GT(outcomes["old project, earlier backup"], 0);
        EXPECT_GT(outcomes["old project, old backup"], 0);
        EXPECT_GT(outcomes["new project, old backup"] + outcomes["new project, old backup, saved"], 0);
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
