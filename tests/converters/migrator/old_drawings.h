#pragma once

#include "constants/old_format.h"
#include "platform/workbook/package.h"

#include "drawing_storage_builder.h"
#include "support/rar_builder.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kv::test {

// The drawings of an older project as the tests build them: the longitudinal and the cross
// profile, their records and drawing models, and a terrain model.

inline OldModelBuilder eightReals(OldModelBuilder model = {})
{
    return model.reals({0, 0, 0, 0, 0, 0, 0, 0});
}

/// An excavation drawn on a profile, with one entry in each of its lists.
inline OldModelBuilder& excavation(OldModelBuilder& model)
{
    model.int32(1).int32(0).line(L"Скв1").line("a").line("b").reals({1, 2}).int32(0).int32(0).int32(0);
    model.reals({0, 0, 0, 0, 0, 0, 0}).int32(0).int32(0).int32(0);
    model.int32(1).reals({0, 0}).int32(1).reals({0, 0, 0, 0, 0, 0});
    model.int32(1).int32(0).line("1").line("2").line("3").int32(1).int32(0).line("1").line("2");
    model.int32(1).int32(0).profileText(0, 0, 0, "t");
    model.int32(1).int32(0).hatchRecord().int32(1).int32(0).lineRecord(0, 0, 1, 1, 1);
    return model;
}

/// A group of the longitudinal profile: its entities (each an unused int32, the code, an unused
/// int32 and the record), the texts of its two lists and its polylines.
inline void longitudinalGroup(OldModelBuilder& model, const std::string& name, const std::string& entities,
                              int entityCount, std::initializer_list<const char*> textsA,
                              std::initializer_list<const char*> textsB, bool polyline)
{
    model.int32(0).line(name).reals({0, 0, 0, 0}).int32(entityCount).bytes(entities);
    const auto textList = [&](std::initializer_list<const char*> texts) {
        model.int32(static_cast<std::int32_t>(texts.size()));
        for (const char* text : texts)
            model.int32(0).profileText(1, 2, 30, text);
    };
    textList(textsA);
    model.int32(0).int32(0);
    textList(textsB);
    model.int32(polyline ? 1 : 0);
    if (polyline) {
        model.line("").int32(1).int32(0).polyLineRecord(0, {0, 1}, {0, 1});
        excavation(model);
    }
}

/// An entry of a profile's entity list: an unused int32, the code, an unused int32 and the record.
inline std::string profileEntity(std::int32_t code, const OldModelBuilder& record)
{
    return OldModelBuilder().int32(0).int32(code).int32(0).bytes(record.data()).data();
}

/// A longitudinal model: loose entities read past, then the groups B, A, an empty C and B again.
inline std::string longitudinalModel()
{
    OldModelBuilder model = eightReals();
    model.int32(3).int32(99).int32(100).int32(1).int32(0).lineRecord(0, 0, 1, 1, 1);
    model.int32(100).int32(17).int32(0).int32(1).int32(15).int32(0).reals({0, 0, 1, 0, 90}).colour(0, 0, 0);
    model.int32(4);
    longitudinalGroup(model, "B", profileEntity(1, OldModelBuilder().lineRecord(0, 0, 2, 2, 1)), 1,
                      {"b\\Pone"}, {}, true);
    longitudinalGroup(model, "A", profileEntity(7, OldModelBuilder().circleRecord(0, 0, 1)), 1, {}, {"a"},
                      false);
    longitudinalGroup(model, "C", "", 0, {"c"}, {}, false);
    longitudinalGroup(model, "B", profileEntity(7, OldModelBuilder().circleRecord(0, 0, 1)), 1, {"b2"}, {},
                      false);
    return model.data();
}

inline std::string longitudinalRecord(int version, std::int32_t modelStorage,
                                      const std::wstring& hatch = L"Штриховка")
{
    OldModelBuilder record;
    record.int32(0).int32(0).int32(0).int32(0).int32(0).int32(0).int32(0).int32(1).int32(1).int32(
        modelStorage);
    record.line(L"C:\\профиль.dwg").line(L"Линии").int32(0).int32(0).line(hatch).line(L"Текст");
    if (version == 202)
        record.line(L"График");
    return record.data();
}

/// An archive embedded in a data stream: its byte count, then its bytes.
inline std::string embeddedArchive(const std::string& archive)
{
    return OldModelBuilder().int32(static_cast<std::int32_t>(archive.size())).bytes(archive).data();
}

inline std::string embeddedZip(const std::wstring& name, const std::string& model)
{
    return embeddedArchive(writePackageBytes({{QString::fromStdWString(name).toStdString(), model}}));
}

inline std::string longitudinalInforms()
{
    OldModelBuilder informs;
    informs.int32(1)
        .line(L"инфо")
        .reals({0, 0, 0, 0, 0, 0, 0, 0})
        .int32(0)
        .int32(0)
        .bytes(std::string(2, '\0'));
    informs.int32(1)
        .line("s")
        .reals({0})
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0)
        .bytes(std::string(4, '\0'))
        .int32(0);
    return informs.data();
}

/// The storages of a longitudinal profile in the section storage.
inline std::vector<CompoundEntry> longitudinalStorages(int saveType, int version, const std::string& data,
                                                       const std::string& informs = longitudinalInforms())
{
    return {compoundPair(kOldProfileSaveType, int32Bytes({saveType})),
            compoundStorage(kOldProfileData, {compoundPair(kRecordVersionName, int32Bytes({version, 0})),
                                              compoundPair(kRecordDataName, data),
                                              compoundPair(kOldProfileAddonData, "addon\n"),
                                              compoundPair(kOldProfileInformData, informs)})};
}

inline std::string crossRecord(std::int32_t modelStorage)
{
    OldModelBuilder record;
    record.int32(0).int32(0).int32(0).int32(0).int32(0).int32(0).int32(0).int32(1).int32(1).int32(
        modelStorage);
    record.line(L"C:\\поперечник.dwg").line(L"Л").line(L"Ш").line(L"Т").int32(0);
    return record.data();
}

/// Groups X (a line, three texts, a polyline), an empty E and X again, then loose entities and the
/// trailing texts.
inline std::string crossModel(std::int32_t groupFormat = 2)
{
    OldModelBuilder model = eightReals();
    model.int32(groupFormat).int32(3);
    model.int32(0).line("X").reals({0, 0, 0}).int32(1).bytes(
        profileEntity(1, OldModelBuilder().lineRecord(0, 0, 3, 3, 1)));
    model.int32(1).int32(2);
    for (const char* text : {"x1", "x2", "x3"})
        model.int32(0).profileText(0, 0, 0, text);
    model.int32(1).int32(0).polyLineRecord(1, {0, 1}, {0, 1});
    excavation(model);
    model.int32(0).line("E").reals({0, 0, 0}).int32(0).int32(0).int32(0);
    model.int32(0).line("X").reals({0, 0, 0}).int32(1).bytes(
        profileEntity(7, OldModelBuilder().circleRecord(0, 0, 1)));
    model.int32(1).int32(0).int32(0).profileText(0, 0, 0, "late").int32(0);
    model.int32(1).int32(0).int32(17).int32(0).int32(1).int32(14).int32(0).int32(0).colour(0, 0, 0);
    model.realArray({0}).realArray({0});
    model.int32(1).int32(0).profileText(0, 0, 0, "trailing");
    return model.data();
}

inline std::string crossInforms()
{
    return OldModelBuilder().int32(1).line("i").reals({0, 0, 0, 0, 0, 0, 0}).int32(0).int32(0).data();
}

/// The storage of a cross profile in the section storage.
inline CompoundEntry crossStorage(int version, const std::string& data, std::int32_t crossType,
                                  const std::string& informs = crossInforms())
{
    return compoundStorage(kOldCrossProfileData, {compoundPair(kRecordVersionName, int32Bytes({version, 0})),
                                                  compoundPair(kOldCrossProfileBoreholes, int32Bytes({5})),
                                                  compoundPair(kRecordDataName, data),
                                                  compoundPair(kOldCrossProfileType, int32Bytes({crossType})),
                                                  compoundPair(kOldCrossProfileAddonData, "addon\n"),
                                                  compoundPair(kOldCrossProfileInformData, informs)});
}

// ---- Terrain model ----

/// The record before a terrain model: nine values, the archive kind, the drawing's path and, from
/// version 101 on, one more value.
inline std::string terrainHeader(int version, std::int32_t archiveKind, const std::wstring& modelPath)
{
    OldModelBuilder record;
    for (int value = 1; value < 10; ++value)
        record.int32(value);
    record.int32(archiveKind).line(modelPath);
    if (version >= 101)
        record.int32(11);
    return record.data();
}

/// A terrain model file of `version` for a project of `projectVersion`: a line, a text, a
/// polyline, a circle and a block holding a line (and from version 102 on a group holding an
/// arc), one skipped record, a plane and two level lists.
inline std::string terrainModel(int version, int projectVersion)
{
    OldModelBuilder model = eightReals();
    const bool groups = version >= 102;
    model.int32(groups ? 6 : 5)
        .lineEntity(1, 2, 3, 4, 1)
        .textEntity(5, 6, "\xCE\xC1")
        .polyLineEntity(1, {0, 1, 1}, {0, 0, 1})
        .circleEntity(9, 10, 4)
        .blockEntity(1)
        .lineEntity(0, 0, 1, 1, 2);
    if (groups)
        model.int32(17).int32(1).arcEntity(13, 14);
    model.int32(1).int32(99).int32(0); // a skipped record: its code, an empty block, no fields
    const auto plane = [&] { model.int32(1).colour(0, 0, 1).colour(1, 0, 2).colour(0, 1, 3); };
    if (!groups) {
        model.bytes(std::string("\x01\x00", 2)).countedText("100");
        model.bytes(std::string("\x01\x00", 2)).countedText("200");
        plane();
        return model.data();
    }
    if (projectVersion == 103)
        model.int32(1).reals({7, 8}).colour(0, 0, 0).countedText("list").reals({1.5});
    plane();
    model.int32(1).line("100").int32(1).line("200");
    return model.data();
}

/// The terrain model storage of `version`, the model inline or in an embedded archive (RAR up to
/// version 103, ZIP later).
inline CompoundEntry terrainStorage(int version, bool archived, int projectVersion)
{
    std::string data = terrainHeader(version, archived ? 1 : 0, L"C:\\рельеф.dxf");
    const std::string model = terrainModel(version, projectVersion);
    if (!archived)
        data += model;
    else if (version <= 103)
        data += embeddedArchive(buildStoredRar4({{"model.dat", model}}));
    else
        data += embeddedArchive(writePackageBytes({{"model.dat", model}}));
    return compoundStorage(kOldTerrainModelData, {compoundPair(kRecordVersionName, int32Bytes({version, 0})),
                                                  compoundPair(kRecordDataName, data)});
}

} // namespace kv::test
