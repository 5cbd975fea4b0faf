/*
 * Turns a folder of JSON files into a filled project and a stratigraphic column, both held in
 * memory and handed back to the caller. Each loader reads its table, converts the cells to records
 * and passes the result of every keyed insertion to a check, so bad input stops the build with the
 * place it was found. The order of the loaders matters: laboratory data is checked against the
 * samples already in the project, and section ends are worked out from its points. The units of
 * the column are read by one function for both results, so project and column agree on indexes,
 * codes and hatches.
 */
#include "example_project.h"

#include "example_source.h"

#include "constants/choices.h"
#include "constants/settings_keys.h"
#include "constants/soils.h"
#include "constants/water_levels.h"
#include "plugins/strata/common/stratigraphic_index_picture.h"
#include "ui/hatches/ground_hatch.h"

#include <QDate>

#include <map>

namespace kv::example {
namespace {

// Takes a zero-based row and names it from one, as a reader counts: row 0 of point "A" reads as
// `point "A", row 1`.
QString rowName(const QString& point, qsizetype row)
{
    return QStringLiteral("point \"%1\", row %2").arg(point).arg(row + 1);
}

/// Every row of a table keyed by point name: `add(point, row, where)` for each.
template <class AddRow>
void forEachPointRow(const SourceFile& file, AddRow add)
{
    // Kept in a local, because both iterators of the loop must come from the same object.
    const QJsonObject table = file.object();
    for (auto point = table.begin(); point != table.end(); ++point) {
        // `toArray()` turns any other value into an empty list, so without this check a mistyped
        // point would lose its rows without a word.
        if (!point.value().isArray())
            file.fail(point.key(), QStringLiteral("must be a list of rows"));
        const QJsonArray rows = point.value().toArray();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (!rows.at(r).isArray())
                file.fail(rowName(point.key(), r), QStringLiteral("must be a list of cells"));
            // The row is passed with its place in words, so that `add` can report a bad cell
            // without knowing its position.
            add(point.key().toStdWString(), rows.at(r).toArray(), rowName(point.key(), r));
        }
    }
}

/// Fails on a key that a table already holds: a repeated row of the source.
void require(bool added, const SourceFile& file, const QString& where)
{
    // The insertion itself has run by now, as the caller's argument; only its outcome arrives
    // here. Every `add...` call wrapped this way must therefore return false for a key it already
    // holds.
    if (!added)
        file.fail(where, QStringLiteral("repeats a row above it"));
}

// Finds a source word in a table of the program's own names and returns a copy of its value. The
// key must be a wide string, since the message quotes it. The last line relies on `fail` not
// returning: `found` would be the end iterator there.
template <class Key, class Map>
auto lookUp(const Map& map, const Key& key, const SourceFile& file, const QString& where)
{
    const auto found = map.find(key);
    if (found == map.end())
        file.fail(
            where,
            QStringLiteral("\"%1\" is none of the names the program uses").arg(QString::fromStdWString(key)));
    return found->second;
}

void addHeader(DBProject& project, const SourceFile& site)
{
    const QJsonObject header = site.object();
    project.setFileName(site.text(header, "file", QStringLiteral("header")));
    project.setCode(site.text(header, "code", QStringLiteral("header")));
    project.setName(site.text(header, "name", QStringLiteral("header")));
    project.setFolder(site.text(header, "folder", QStringLiteral("header")));
    // The object types as the settings dialog names them; a linear object has the profile tabs.
    static const std::map<std::wstring, DesignObjectType> kObjectTypes{
        {L"Площадной", DesignObjectType::Area},
        {L"Линейный", DesignObjectType::Linear},
    };
    // The project stores the type as a number, so the word is checked here, where a misspelling
    // can still be reported.
    project.setTypeObject(int(lookUp(kObjectTypes, site.text(header, "objectType", QStringLiteral("header")),
                                     site, QStringLiteral("header"))));
}

// Coordinates and offsets stay text, just as the source writes them. The road fields are optional,
// and an empty picket is what marks a point as standing off the road.
void addPoints(DBProject& project, const SourceFile& file)
{
    const QJsonArray points = file.array();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QJsonObject point = points.at(i).toObject();
        const QString where = QStringLiteral("point %1").arg(i + 1);
        PointRecord record;
        record.x = file.text(point, "x", where);
        record.y = file.text(point, "y", where);
        record.z = file.text(point, "z", where);
        record.picketNumber = file.optionalText(point, "picket");
        record.picketPlus = file.optionalText(point, "plus");
        record.leftOffset = file.optionalText(point, "left");
        record.rightOffset = file.optionalText(point, "right");
        // Only the points by the road stand on its profile.
        record.profileKind = record.picketNumber.empty() ? ProfileKind::None : ProfileKind::Both;
        // Each point becomes a borehole with a single record. The name is the key, so a second
        // point of the same name is refused.
        require(project.addPoint(file.text(point, "name", where), {ExcavationKind::Borehole, {record}}), file,
                where);
    }
}

// Reads cells 1 to 3 of a row: the kind, the date and a whole number. Cell 0 is left to the
// caller, which makes it part of the key.
WaterLevelValue waterLevel(const QJsonArray& row, const SourceFile& file, const QString& where)
{
    const QDate date =
        QDate::fromString(QString::fromStdWString(file.cell(row, 2, where)), QStringLiteral("dd.MM.yyyy"));
    // Catches days that do not exist as well as a wrong format: 31.02.2024 is refused.
    if (!date.isValid())
        file.fail(where, QStringLiteral("the date must read as DD.MM.YYYY"));
    // Turns the program's table from kind to name round, once, on the first call. The source thus
    // uses the same names as the program, and a new kind needs no change here.
    static const std::map<std::wstring, WaterLevelKind> kinds = [] {
        std::map<std::wstring, WaterLevelKind> byName;
        for (const auto& [kind, name] : kWaterKindNames)
            byName.emplace(name, kind);
        return byName;
    }();
    return {date.year(), date.month(), date.day(), lookUp(kinds, file.cell(row, 1, where), file, where),
            int(file.numberCell(row, 3, where))};
}

// Loads four tables of one shape: rows listed under a point's name, with the first cell of a row
// completing the key. Two rows of one point with the same first cell count as a repeat, while
// different points may share it.
void addIntervalTables(DBProject& project, const QString& folder)
{
    const SourceFile lithology(folder, QStringLiteral("lithology.json"));
    forEachPointRow(lithology, [&](const std::wstring& point, const QJsonArray& row, const QString& where) {
        require(project.addLithology({point, lithology.cell(row, 0, where)},
                                     {lithology.cell(row, 1, where), lithology.cell(row, 2, where)}),
                lithology, where);
    });
    const SourceFile samples(folder, QStringLiteral("samples.json"));
    // Must be loaded before the laboratory data, which accepts only samples found in the project.
    forEachPointRow(samples, [&](const std::wstring& point, const QJsonArray& row, const QString& where) {
        require(project.addSample({point, samples.cell(row, 0, where)},
                                  lookUp(kSampleKindByName, samples.cell(row, 1, where), samples, where)),
                samples, where);
    });
    const SourceFile water(folder, QStringLiteral("water.json"));
    forEachPointRow(water, [&](const std::wstring& point, const QJsonArray& row, const QString& where) {
        require(project.addWaterLevel({point, water.cell(row, 0, where)}, waterLevel(row, water, where)),
                water, where);
    });
    const SourceFile consistency(folder, QStringLiteral("consistency.json"));
    // The second cell is a number that is cut to a whole one before it is stored.
    forEachPointRow(consistency, [&](const std::wstring& point, const QJsonArray& row, const QString& where) {
        require(project.addConsistency({point, consistency.cell(row, 0, where)},
                                       int(consistency.numberCell(row, 1, where))),
                consistency, where);
    });
}

/// The laboratory keeps the natural moisture and the two limits of each sample tested, by the
/// property codes the soil naming reads.
void addLaboratory(DBProject& project, const QString& folder)
{
    // Pairs each name in the source with its property. The loop below goes through the whole table
    // for each sample, so a line added here is at once expected of every sample in the file.
    static const std::pair<const char*, LabProperty> kProperties[] = {
        {"W", LabProperty::NaturalMoisture},
        {"WL", LabProperty::LiquidLimit},
        {"WP", LabProperty::PlasticLimit},
    };
    const SourceFile file(folder, QStringLiteral("laboratory.json"));
    const QJsonObject table = file.object();
    for (auto point = table.begin(); point != table.end(); ++point) {
        const QJsonObject samples = point.value().toObject();
        // Qt keeps the keys of a JSON object sorted as text, not in file order, so sample "10"
        // comes before "2". The laboratory numbers given below follow that order.
        for (auto sample = samples.begin(); sample != samples.end(); ++sample) {
            const QString where = QStringLiteral("point \"%1\", sample %2").arg(point.key(), sample.key());
            const TextPair key{point.key().toStdWString(), sample.key().toStdWString()};
            // Keys are compared as text, so "2.0" here does not match "2" in the samples.
            if (!project.getSamples().contains(key))
                file.fail(where, QStringLiteral("is no sample of samples.json"));
            LabSampleData data;
            // One more than the samples stored so far: the numbers run 1, 2, 3 through all points
            // without starting again at each.
            data.number = int(project.getLabSamples().size()) + 1;
            // The number is turned back into text by `QString::number`, which keeps six
            // significant digits and drops trailing zeros: 23.50 is stored as "23.5".
            for (const auto& [name, property] : kProperties)
                data.values.push_back(
                    {int(property), true,
                     QString::number(file.number(sample.value().toObject(), name, where)).toStdWString()});
            require(project.addLabSample(key, data), file, where);
        }
    }
}

/// A reading keeps qc (MPa) and the side value in the columns of computed values, the instrument
/// readings left empty.
void addSoundings(DBProject& project, const QString& folder)
{
    const SourceFile file(folder, QStringLiteral("sounding.json"));
    const QJsonObject table = file.object();
    // The probe is named by the program's own Roman numeral constants, so the source must use the
    // same characters; the key holds 0 or 1.
    const std::map<std::wstring, int> probeKinds{{kRomanOne, 0}, {kRomanTwo, 1}};
    for (auto point = table.begin(); point != table.end(); ++point) {
        const QJsonObject sounding = point.value().toObject();
        const QString where = QStringLiteral("point \"%1\"").arg(point.key());
        SoundingReadings readings;
        const QJsonArray rows = file.arrayAt(sounding, "readings", where);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QString rowWhere = rowName(point.key(), r);
            const QJsonArray row = rows.at(r).toArray();
            // Three source cells fill five columns: a row of "0.2", "1.5", "30" becomes "0.2", "",
            // "", "1.5", "30".
            readings.push_back({{file.cell(row, 0, rowWhere), L"", L"", file.cell(row, 1, rowWhere),
                                 file.cell(row, 2, rowWhere)}});
        }
        // Probe, rig and date are part of the key as well, though the source, being keyed by
        // point, gives one sounding for each.
        const TripleTextEntry key{point.key().toStdWString(),
                                  lookUp(probeKinds, file.text(sounding, "probe", where), file, where),
                                  file.text(sounding, "rig", where), file.text(sounding, "date", where)};
        require(project.addSounding(key, readings), file, where);
    }
}

// Needs the points in the project already, because the ends of a section are worked out from them.
void addSectionsAndColumns(DBProject& project, const SourceFile& site)
{
    const QJsonObject header = site.object();
    const QJsonObject sections = site.objectAt(header, "sections", QStringLiteral("header"));
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        SectionPoints points;
        const QJsonArray names = section.value().toArray();
        // The numbers start at 1 and follow the list, so the order of names in the source is the
        // course of the section line.
        for (qsizetype i = 0; i < names.size(); ++i)
            points.push_back({names.at(i).toString().toStdWString(), int(i) + 1});
        if (points.size() < 2)
            site.fail(section.key(), QStringLiteral("a section needs two points at least"));
        // With the ends that a section added on the plan gets, so that «Параметры разрезов» lists it.
        const std::wstring name = section.key().toStdWString();
        // The line and its parameters are stored separately under the same name; both must be
        // added for each section.
        require(project.addSectionLine(name, points), site, section.key());
        require(project.addSectionLineParams(name, sectionEndsOf(points, project.getPoints())), site,
                section.key());
    }
    const QJsonObject columns = site.objectAt(header, "logColumns", QStringLiteral("header"));
    for (auto column = columns.begin(); column != columns.end(); ++column)
        require(project.addIgkColumn(column.key().toStdWString(), column.value().toString().toStdWString()),
                site, column.key());
}

// Reads the parts of a stratigraphic index by name, each into the member paired with it in the
// table. A part not given is left empty.
ColumnLayerRecord indexOf(const SourceFile& file, const QJsonObject& unit, const QString& where)
{
    static const std::pair<const char*, std::wstring ColumnLayerRecord::*> kParts[] = {
        {"outerLeftMiddle", &ColumnLayerRecord::outerLeftMiddle},
        {"innerLeftTop", &ColumnLayerRecord::innerLeftTop},
        {"innerLeftBottom", &ColumnLayerRecord::innerLeftBottom},
        {"outerLeftTop", &ColumnLayerRecord::outerLeftTop},
        {"outerLeftBottom", &ColumnLayerRecord::outerLeftBottom},
        {"center", &ColumnLayerRecord::center},
        {"innerRightMiddle", &ColumnLayerRecord::innerRightMiddle},
        {"outerRightTop", &ColumnLayerRecord::outerRightTop},
        {"outerRightBottom", &ColumnLayerRecord::outerRightBottom},
        {"innerRightTop", &ColumnLayerRecord::innerRightTop},
        {"innerRightBottom", &ColumnLayerRecord::innerRightBottom},
    };
    const QJsonObject parts = file.objectAt(unit, "index", where);
    ColumnLayerRecord index;
    // `index.*member` writes to the field the table entry points at, so a new part takes one line
    // in the table and no code.
    for (const auto& [name, member] : kParts)
        index.*member = file.optionalText(parts, name);
    // The reverse check: optional reads pass over unknown names, so a misspelled "centre" would
    // otherwise vanish and leave the index without its middle.
    for (auto part = parts.begin(); part != parts.end(); ++part)
        if (std::none_of(std::begin(kParts), std::end(kParts),
                         [&](const auto& known) { return part.key() == QLatin1String(known.first); }))
            file.fail(where, QStringLiteral("\"%1\" is no part of an index").arg(part.key()));
    return index;
}

/// Each unit of the column, with the IGE it is assigned to and, where the laboratory cannot tell
/// it, the IGE's soil type.
struct ExampleUnit
{
    std::wstring ige;
    StratigraphicParam param;
    // Empty when the source gives none; `addAssignment` then stores no soil type for the IGE.
    std::wstring soil;
};

// Both builders call this, so whatever is set here reaches the project and the column alike. The
// units keep the order of the file.
std::vector<ExampleUnit> readUnits(const QString& folder)
{
    const SourceFile file(folder, QStringLiteral("column.json"));
    const QJsonArray units = file.arrayAt(file.object(), "units", QStringLiteral("column"));
    std::vector<ExampleUnit> read;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const QJsonObject unit = units.at(i).toObject();
        const QString where = QStringLiteral("unit %1").arg(i + 1);
        ExampleUnit example;
        example.ige = file.text(unit, "ige", where);
        // The position in the file, counted from 1, becomes the order of the unit.
        example.param.order2 = int(i) + 1;
        example.param.index = indexOf(file, unit, where);
        example.param.groundCode = int(file.number(unit, "ground", where));
        example.param.backgroundCode = int(file.number(unit, "background", where));
        // The pictures the column editor would make of the unit, so that both column modules show it.
        example.param.index.pictureIsSvg = 1;
        // Drawn from the index itself, so its parts have to be filled in before this call.
        example.param.index.picture = kvIndexPictureSvg(example.param.index);
        // Uses the codes set above, so it has to follow them. The feature code is not read from
        // the source and keeps its default.
        const QByteArray hatch = groundHatchSvg({example.param.groundCode, example.param.featureCode,
                                                 hatchColorOf(example.param.backgroundCode)});
        example.param.hatchIsSvg = 1;
        example.param.hatchPicture.assign(hatch.begin(), hatch.end());
        example.soil = file.optionalText(unit, "soil");
        // The result is dropped on purpose: the call is made for its failure, which names the
        // unit. It also ensures that the `at()` in `addAssignment` finds the name.
        if (!example.soil.empty())
            lookUp(kSoilTypeByName, example.soil, file, where);
        read.push_back(std::move(example));
    }
    return read;
}

void addAssignment(DBProject& project, const QString& folder)
{
    project.setStratigraphicOption(true);
    for (const ExampleUnit& unit : readUnits(folder)) {
        // No source file is at hand here, so the message names it itself. This happens when two
        // units carry the same `ige`.
        if (!project.addStratigraphicIge(unit.ige, unit.param))
            throw std::runtime_error("column.json: an IGE is given two units");
        // The table's value is a pair, and the project keeps its second half.
        if (!unit.soil.empty())
            project.addSoundingSoilType(unit.ige, kSoilTypeByName.at(unit.soil).second);
    }
}

} // namespace

Ref<DBProject> buildExampleProject(const QString& folder)
{
    auto project = makeRef<DBProject>();
    // Opened once and used twice: for the header at the start and for the sections and log columns
    // at the end.
    const SourceFile site(folder, QStringLiteral("site.json"));
    addHeader(*project, site);
    addPoints(*project, SourceFile(folder, QStringLiteral("points.json")));
    // Brings in the samples that the next call looks up, so these two lines must keep their order.
    addIntervalTables(*project, folder);
    addLaboratory(*project, folder);
    addSoundings(*project, folder);
    addAssignment(*project, folder);
    // Comes after `addPoints`, whose records give the section ends.
    addSectionsAndColumns(*project, site);
    return project;
}

// Makes the column as a document of its own from the units the project also uses. The IGE and soil
// type are left out, since they belong to the project's assignment.
Ref<DBStratigraphicColumn> buildExampleColumn(const QString& folder)
{
    auto column = makeRef<DBStratigraphicColumn>(exampleColumnFileName(folder).toStdWString());
    for (const ExampleUnit& unit : readUnits(folder)) {
        StratigraphicColumnRecord record;
        record.index = unit.param.index;
        record.groundCode = unit.param.groundCode;
        record.featureCode = unit.param.featureCode;
        record.backgroundCode = unit.param.backgroundCode;
        record.hatchIsSvg = unit.param.hatchIsSvg;
        record.hatchPicture = unit.param.hatchPicture;
        column->addRecord(record);
    }
    // Called once, after the last record, so that the numbering covers the whole column.
    column->numberLayers();
    return column;
}

// Opens the column's source by itself, so it can be called without building the column;
// `buildExampleColumn` takes its file name from here too.
QString exampleColumnFileName(const QString& folder)
{
    const SourceFile file(folder, QStringLiteral("column.json"));
    return QString::fromStdWString(file.text(file.object(), "file", QStringLiteral("column")));
}

} // namespace kv::example
