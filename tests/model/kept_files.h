#pragma once

#include "base/mexception.h"
#include "model/host/settings.h"
#include "model/project/file/db_to_file_v104_writer.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_fixture.h"
#include "model/stores/igk_preset_file.h"
#include "model/strata/column_file.h"
#include "model/strata/stratigraphic_column.h"
#include "platform/files.h"

#include <QString>

#include <functional>

namespace kv::test {

// Every file the user keeps, with the program's own save of each: the tests of saving onto a full
// disk and through a symbolic link share them.

/// One kind of file: where it lies below the disk's root, how its old content is put there, and
/// the save of the new content, which must fail.
struct KeptFile
{
    const char* name;
    QString relativePath;
    /// Writes the old file; the new content does not fit into `room` bytes.
    std::function<void(const QString& path)> writeOld;
    /// Saves the new content over the old file: throws MException or answers false on failure.
    std::function<bool(const QString& root, const QString& path)> saveNew;
    off_t room;
};

inline IgkPresets presets(int count)
{
    IgkPresets all;
    for (int i = 0; i < count; ++i)
        all[L"Набор " + std::to_wstring(i)] = {
            .active = i == 0, .kind = IgkPresetKind::User, .columns = std::vector<IgkPresetColumn>(12)};
    return all;
}

inline DBStratigraphicColumn column(int units)
{
    DBStratigraphicColumn column;
    for (int i = 0; i < units; ++i) {
        StratigraphicColumnRecord unit;
        unit.layerNumber = i + 1;
        unit.index.center = L"Q" + std::to_wstring(i);
        unit.hatchPicture = std::vector<std::uint8_t>(400, std::uint8_t(i));
        column.addRecord(unit);
    }
    return column;
}

inline Ref<DBProject> site(int boreholes)
{
    Ref<DBProject> project = test::fullProject();
    for (int i = 0; i < boreholes; ++i) {
        const std::wstring point = L"С-" + std::to_wstring(i);
        project->addPoint(point, {ExcavationKind::Borehole, {test::pointRecord(std::to_wstring(i))}});
        project->addLithology({point, L"2.5"}, {L"1", L"песок мелкий"});
    }
    return project;
}

inline const KeptFile kKeptFiles[] = {
    {"project", QStringLiteral("Проекты/Мост/Участок.KVR"),
     [](const QString& path) { saveProjectFile(path, *site(1)); },
     [](const QString& root, const QString&) {
         Settings settings;
         settings.set(kProjectPath, root.toStdWString());
         DBToFilev104Writer(site(3000).get(), &settings).write();
         return true;
     },
     64L * 1024},
    {"stratigraphic column", QStringLiteral("Stratigraphic/Район.str"),
     [](const QString& path) { writeStratigraphicColumn(path, column(1)); },
     [](const QString&, const QString& path) {
         writeStratigraphicColumn(path, column(200));
         return true;
     },
     16L * 1024},
    {"presets", QStringLiteral("igkPreset/igkPreset.dat"),
     [](const QString& path) {
         saveFileWith(path, [](std::ostream& out) { writeIgkPresetFile(out, presets(1)); });
     },
     [](const QString&, const QString& path) {
         const auto store = makeRef<DBIgkPreset>(presets(2000));
         IgkPresetFileWriter(store.get(), path).write();
         return true;
     },
     16L * 1024},
    {"settings", QStringLiteral("kelvora/kelvora19.ini"),
     [](const QString& path) {
         Settings settings;
         settings.open(path);
         settings.save();
     },
     [](const QString&, const QString& path) {
         Settings settings;
         settings.open(path);
         settings.set(kProjectPath, std::wstring(20000, L'п'));
         return settings.save();
     },
     4096},
};

} // namespace kv::test
