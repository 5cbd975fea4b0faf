// The geology of the longitudinal and the cross profiles, drawn into a copy of the profile drawing.

#include "plugins/sheets/section/section_builder.h"

#include "base/mexception.h"
#include "cad/cad_write_column_controller.h"
#include "constants/section_drawing.h"
#include "constants/settings_keys.h"
#include "geology/section/profile_calculation.h"
#include "model/host/isettings.h"
#include "model/project/file/project_save_target.h"
#include "model/project/idb_project.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "plugins/sheets/section/borehole_captions.h"
#include "plugins/sheets/section/borehole_columns.h"
#include "plugins/sheets/section/consistency_zones.h"
#include "plugins/sheets/section/layer_bodies.h"
#include "plugins/sheets/sheet_output.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kv {

namespace {

template <class Entry, class Keep>
std::vector<Entry> entriesWhere(const std::vector<Entry>& entries, Keep keep)
{
    std::vector<Entry> kept;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept), keep);
    return kept;
}

/// What a profile shows of its excavations, in the order of its steps: columns, consistency and
/// samples, then the captions, bodies, water and graphs over them.
template <class Captions>
void writeProfileGeology(SectionSheet& sheet, const std::wstring& key, const SectionCalcResult& result,
                         const std::vector<SectionPointRef>& boreholes, Captions writeCaptions)
{
    writeBoreholeColumns(sheet, result, key);
    writeConsistencyZones(sheet, result);
    writeSampleMarks(sheet, boreholes, result);
    writeCaptions();
    writeLayerBodies(sheet, result);
    writeWaterLevels(sheet, result);
    writeStaticGraphs(sheet, result);
}

void writeWindowGeology(SectionSheet& sheet, const std::wstring& key, const SectionCalcResult& result)
{
    const int segment = profileSegmentOfKey(key);
    const auto entries = entriesWhere(sheet.input.profileEntries, [&](const ProfileBoreholeEntry& entry) {
        return entry.segment == segment;
    });
    writeProfileGeology(sheet, key, result, makeBoreholeRefsFromList(entries),
                        [&] { writeProfileCaptions(sheet, entries, result); });
}

void writeCrossGeology(SectionSheet& sheet, const std::wstring& key, const SectionCalcResult& result)
{
    // The picket text as the record holds it, not trimmed.
    const auto entries = entriesWhere(sheet.input.crossEntries, [&](const CrossProfileBoreholeEntry& entry) {
        return entry.picket == key;
    });
    writeProfileGeology(sheet, key, result, makeBoreholeRefs(entries),
                        [&] { writeCrossProfileCaptions(sheet, entries, result); });
}

} // namespace

/// What the two profile writes do differently: the drawing they copy and the excavations of a result.
struct ProfileFlow
{
    const std::wstring& (IDBProject::*geologyFile)() const;
    void (*writeGeology)(SectionSheet& sheet, const std::wstring& key, const SectionCalcResult& result);
};

namespace {

const ProfileFlow kLongitudinalFlow{&IDBProject::getProfileGeologyFile, &writeWindowGeology};
const ProfileFlow kCrossFlow{&IDBProject::getCrossProfileGeologyFile, &writeCrossGeology};

} // namespace

QString profileGeologyPath(const QString& drawing)
{
    const QFileInfo file(drawing);
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QString::fromStdWString(kGeologyFileSuffix);
    const QString copy = dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
    return file.dir().filePath(copy);
}

int profileSegmentOfKey(const std::wstring& key)
{
    std::wstring number = pickDelimitedPart(key, L':', 1);
    if (const auto blank = number.find(L' '); blank != std::wstring::npos)
        number.erase(blank, 1);
    return readInt(number).value_or(0);
}

void SectionBuilder::writeLongitudinalProfile()
{
    writeProfiles(kLongitudinalFlow);
}

void SectionBuilder::writeCrossProfiles()
{
    writeProfiles(kCrossFlow);
}

void SectionBuilder::writeProfiles(const ProfileFlow& flow)
{
    runSheetWrite(
        [&] {
            // A relative path, as a bare file name, names a file of the project's folder.
            const QString input =
                projectFilePath(QString::fromStdWString(input_.settings->get(kProjectPath)),
                                input_.project->getFolder(), (input_.project->*flow.geologyFile)());
            if (input.isEmpty() || !QFileInfo(input).isFile())
                throw MException(kProfileFileMissingPrefix + input.toStdWString());
            // The copy is made whole before the CAD program opens it; the chosen drawing is only read.
            const QString output = profileGeologyPath(input);
            saveFile(output, readFile(input));
            startDrawing(output.toStdWString(), true);

            static const SectionResults none;
            const SectionResults& results = input_.profileResults ? *input_.profileResults : none;
            for (const auto& [key, result] : results.all())
                flow.writeGeology(*sheet_, key, result);
            cad_->saveAs(output.toStdWString());
            finishWrite();
            progress().written({output.toStdWString()});
        },
        // A failed write saves nothing: the copy on disk stays the plain copy of the drawing.
        [this](bool) { closeStartedSession(); });
}

} // namespace kv
