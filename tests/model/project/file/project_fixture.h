/*
 * Builds the project that the file and save tests write, read back and damage. fullProject() fills
 * the tables one after another, taking its drawing entities from everyEntityKind() and its profile
 * windows from profileWindow(). Each call makes new objects with the same content, so a test may
 * change its copy freely. The layout tests look for many of these values and count how often they
 * occur, so changing or repeating one here can break an expectation there.
 */
#pragma once

#include "model/profiles/inform_record.h"
#include "model/profiles/property_grid_item.h"
#include "model/project/db_project.h"
#include "model/project/file/entity_fixture.h"

namespace kv::test {

// The ids have to agree with each other: the link for StartPicket names fixedId(20), the id of the
// row, and the inner record names fixedId(22), the id of the window, as its last argument. The
// module is passed to both records, so one function serves both kinds of profile.
inline Ref<InformRecord> profileWindow(KV_Modes module)
{
    auto row =
        makeRef<ProfilePropertyGridItem>(PropertyGridItem(fixedId(20), {L"Начальный пикет", L"12+34.56"},
                                                          PropertyEditorKind::Picket, {}, Id{}),
                                         static_cast<std::int32_t>(ProfileRole::StartPicket));
    row->setNamedPoint(L"пересечение", {500.25f, -3.5f, 0});
    row->addLinkedRecord(L"С-2");
    row->setValueId(fixedId(21));
    auto window = makeRef<InformRecord>(
        module, fixedId(22), fixedId(23), InformLink{InformRecordKind::Note, fixedId(24), Id{}},
        PropertyGridItemList{row}, std::vector<InformRecordLink>{{ProfileRole::StartPicket, fixedId(20)}},
        L"Окно «1»", Id{});
    window->setFlag(true);
    window->addObject(makeRef<InformRecord>(
        module, fixedId(25), fixedId(23), InformLink{InformRecordKind::Fault, {}, {}}, PropertyGridItemList{},
        std::vector<InformRecordLink>{}, L"Сброс", fixedId(22)));
    return window;
}

// Only the first coordinate varies. The last text, "л7", is searched for in the encoded file,
// where it has to occur once for each point record.
inline PointRecord pointRecord(const std::wstring& x)
{
    return makePointRecord(x, L"667920.49", L"36.31", BoreholeCategory::Mapping, L"ПК12", L"+34", L"п7",
                           L"л7", ProfileKind::None);
}

/// A project with something in every stored table, unusual texts and values included: a "\x98"
/// byte, a name that is no number, a depth that is none, values that mean nothing to the project.
inline Ref<DBProject> fullProject()
{
    auto p = makeRef<DBProject>();
    // These two are the reverse of a new project's 1 and 0, and the object type 2 differs from its
    // 1, so a reader that skipped them and kept the defaults would be noticed.
    p->setGranGostLaboratory(0);
    p->setHeaderOptionB(1);
    p->setFileName(L"Участок.KVR");
    p->setCode(L"2019-\u0098");
    p->setName(L"Мост «Северный»");
    p->setFolder(L"Мост");
    p->setTypeObject(2);

    // Two records, one record and none: three in all, the number of places the layout test
    // expects.
    p->addPoint(L"2", {ExcavationKind::Pit, {pointRecord(L"257395.90"), pointRecord(L"1")}});
    p->addPoint(L"10", {ExcavationKind::StaticPoint, {pointRecord(L"2")}});
    p->addPoint(L"С-2", {ExcavationKind::Virtual, {}});

    p->addLithology({L"2", L"0.5"}, {L"1", L"насыпной"});
    p->addLithology({L"2", L"3.20"}, {L"2а", L""});
    p->addLithology({L"С-2", L"abc"}, {L"3", L""});
    p->addLithology({L"10", L""}, {L"4", L""});
    p->addSample({L"2", L"1.5"}, SampleKind::Bulk);
    // A bare 200 cast to the enum, which has to come back as the same number.
    p->addSample({L"10", L"2.0"}, static_cast<SampleKind>(200));
    // The year is a plain 15 here and 1998 in the next level. Neither may be completed or
    // shortened on the way.
    p->addWaterLevel({L"2", L"2.6"}, {15, 6, 1, WaterLevelKind::Confined, 3});
    p->addWaterLevel({L"10", L"4"}, {1998, 12, 31, WaterLevelKind::Spring, 10});
    p->addConsistency({L"2", L"1.0"}, 7);

    p->setLabOptionA(true);
    p->setLabOptionB(3);
    p->setLabOptionC(4);
    p->setCompressionInputUnit(2);
    p->setLabDefaultValues({{5, false, L"2.71"}, {2, true, L""}});
    p->setLabDefaultTexts({{7, L"суглинок"}});
    p->setLabDefaultTriples({{9, L"a", L"b", L"c", 0, L""}});
    p->setLabDefaultRows({{11, L"d", L"e", L"f"}});
    // Three different numbers, because the file stores them as -4.5, 1.25, 2.75 and equal ones
    // would hide a wrong order.
    p->setLabNumbers({1.25f, 2.75f, -4.5f});
    LabSampleData sample;
    sample.number = -17;
    sample.text = L"образец";
    sample.values = {{1, true, L"1.9"}};
    sample.kind = 2;
    sample.kindText = L"монолит";
    sample.texts = {{3, L"т3"}, {4, L"т4"}};
    sample.textLists = {{5, {{6, L"x"}, {7, L"y"}}}};
    sample.testSets = {{8, {{{1, L"p", L"q", L"r", 0, L""}}, {8, 16, 8, 16}, {0.1f, 0.2f, 0.3f, 0.4f}}}};
    sample.rows = {{12, L"g", L"h", L"i"}};
    LabTableRow tableRow;
    tableRow.value = 0x7FC00001;
    for (int i = 0; i < 6; ++i)
        tableRow.texts[i] = std::to_wstring(i);
    sample.tableRows = {tableRow};
    p->addLabSample({L"2", L"1.5"}, sample);

    p->addSounding({L"10", 1, L"УСЗ-15", L"01.01.2019"},
                   {{{L"0.2", L"1", L"2", L"3", L"4"}}, {{L"0.4", L"5", L"6", L"7", L"8"}}});
    p->addSoundingSoilType(L"2а", 3);
    p->setSoundingCoefficients({{4, {{0x3F800000u, 0xFFFFFFFFu, 7u}}}});
    p->addProbeCalibration({L"0.2", L"1", L"2", L"3", L"4", L"5", L"УСЗ-15", L"01.01.2019"});
    // The two flags differ, so exchanging them would show.
    p->setSoundingFlagA(true);
    p->setSoundingFlagB(false);
    p->setSoundingGraphOptions({1, 3, 5, 7});

    p->setSectionLinesLayer(L"Л");
    // The setters' order is not the file's: zoom 7 is written first, then the offset -1.5 and 2.5,
    // then the rectangle 1 to 4.
    p->setSectionViewRect({1, 2, 3, 4});
    p->setSectionZoom(7);
    p->setSectionViewOffset({-1.5f, 2.5f});
    p->addSectionLine(L"Разрез: 10 - 10'", {{L"2", 1}, {L"10", 2}});
    p->addSectionLine(L"Разрез: 9 - 9'", {{L"С-2", 1}});
    p->addSectionLineParams(L"Разрез: 9 - 9'", {L"С-2", L"2", 0, 12, 32.27f, 35.69f});
    p->addTerrainSectionLine(L"Разрез: 1 - 1'", {{L"2", 1}});
    p->addTerrainSectionLineParams(L"Разрез: 1 - 1'", {L"2", L"10", 1, 2, 3, 4});
    // The same two points are entered in both orders with different rows, so a reader that swapped
    // the names would exchange the reliefs.
    p->addSectionRelief({L"2", L"10"}, {{L"1.5", L"-0.5"}});
    p->addSectionRelief({L"10", L"2"}, {{L"3", L"0.25"}});

    p->setTerrainSectionGraphLayer(L"Г");
    p->setTerrainModelFile(L"C:\\Data\\рельеф.dwg");
    // A negative zoom, so the sign has to survive as well.
    p->setTerrainSectionZoom(-2);
    p->setTerrainModelEntities(everyEntityKind());
    p->setTerrainModelPlanes({makeRef<GLPlaneDB>(fixedId(30), SpacePoint{0, 0, 1}, SpacePoint{4, 0, 2},
                                                 SpacePoint{0, 4, 3}, SpacePoint{})});
    // The second level has an empty list, which must come back as a level and not vanish.
    p->setTerrainModelLevels({{0, {L"1", L"2а"}}, {1, {}}});

    p->setProfileFile(L"профиль.dwg");
    p->setProfileGeologyFile(L"геология.dwg");
    p->setProfileTextLayer(L"Т");
    p->setProfileViewRect({5, 6, 7, 8});
    p->setProfileEntities(everyEntityKind());
    p->setProfileInforms({profileWindow(KV_Modes::LongitudinalProfile)});

    p->setCrossProfileFile(L"поперечник.dwg");
    p->setCrossProfileGeologyFile(L"");
    // The text layer keeps its default name, so the file has "Ш", that default and the zoom 3 in a
    // row, which the layout test looks for.
    p->setCrossProfileHatchLayer(L"Ш");
    p->setCrossProfileZoom(3);
    p->setCrossProfileEntities(everyEntityKind());
    p->setCrossProfileInforms({profileWindow(KV_Modes::CrossProfile)});

    p->addIgkColumn(L"Колонка: 1а", L"2");
    p->addIgkColumn(L"Колонка: 1", L"10");
    ChemistryAnalysis analysis;
    // Gives "0", "3", "6" and so on up to "87". With the two texts of the key, one analysis takes
    // 32 texts.
    for (int i = 0; i < 30; ++i)
        analysis.values[static_cast<std::size_t>(i)] = std::to_wstring(i * 3);
    p->addChemistry({L"2", L"1.5"}, analysis);
    // The same depth spelt another way. Unlike the lithology table, chemistry keeps both entries,
    // and its stored count is 2.
    p->addChemistry({L"2", L"1.50"}, analysis);

    p->setStratigraphicOption(true);
    StratigraphicParam param;
    // Different values make the stored order visible: second, third, first, that is 222, 333, 111.
    param.order1 = 111;
    param.order2 = 222;
    param.order3 = 333;
    param.index.center = L"gQ";
    param.index.outerRightTop = L"\u0095I";
    param.index.picture = {1, 2, 3};
    param.index.pictureIsSvg = 1;
    param.groundCode = 8;
    param.backgroundCode = 15;
    param.hatchPicture = {'H', 'P'};
    param.hatchIsSvg = 1;
    p->addStratigraphicIge(L"2а", param);
    // An entry with nothing but default values, beside the filled one.
    p->addStratigraphicIge(L"10", StratigraphicParam{});
    return p;
}

} // namespace kv::test
