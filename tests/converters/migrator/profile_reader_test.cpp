#include "constants/old_format.h"
#include "converters/migrator/drawing_storages.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"
#include "platform/workbook/package.h"

#include "drawing_storage_builder.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::compoundPair;
using test::compoundStorage;
using test::entityAs;
using test::int32Bytes;
using test::OldModelBuilder;
using test::ScratchCurrentFolder;
using test::sectionStorage;
using test::writtenAndReadBack;

OldModelBuilder eightReals(OldModelBuilder model = {})
{
    return model.reals({0, 0, 0, 0, 0, 0, 0, 0});
}

/// An excavation drawn on a profile, with one entry in each of its lists.
OldModelBuilder& excavation(OldModelBuilder& model)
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
void longitudinalGroup(OldModelBuilder& model, const std::string& name, const std::string& entities,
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

std::string entity(std::int32_t code, const OldModelBuilder& record)
{
    return OldModelBuilder().int32(0).int32(code).int32(0).bytes(record.data()).data();
}

/// A longitudinal model: loose entities read past, then the groups B, A, an empty C and B again.
std::string longitudinalModel()
{
    OldModelBuilder model = eightReals();
    model.int32(3).int32(99).int32(100).int32(1).int32(0).lineRecord(0, 0, 1, 1, 1);
    model.int32(100).int32(17).int32(0).int32(1).int32(15).int32(0).reals({0, 0, 1, 0, 90}).colour(0, 0, 0);
    model.int32(4);
    longitudinalGroup(model, "B", entity(1, OldModelBuilder().lineRecord(0, 0, 2, 2, 1)), 1, {"b\\Pone"}, {},
                      true);
    longitudinalGroup(model, "A", entity(7, OldModelBuilder().circleRecord(0, 0, 1)), 1, {}, {"a"}, false);
    longitudinalGroup(model, "C", "", 0, {"c"}, {}, false);
    longitudinalGroup(model, "B", entity(7, OldModelBuilder().circleRecord(0, 0, 1)), 1, {"b2"}, {}, false);
    return model.data();
}

std::string longitudinalRecord(int version, std::int32_t modelStorage,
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

std::string embeddedZip(const std::wstring& name, const std::string& model)
{
    const std::string archive = writePackageBytes({{QString::fromStdWString(name).toStdString(), model}});
    return OldModelBuilder().int32(static_cast<std::int32_t>(archive.size())).bytes(archive).data();
}

std::string longitudinalInforms()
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

CompoundStorage longitudinalSection(int saveType, int version, const std::string& data,
                                    const std::string& informs = longitudinalInforms())
{
    return sectionStorage(
        {compoundPair(kOldProfileSaveType, int32Bytes({saveType})),
         compoundStorage(kOldProfileData,
                         {compoundPair(kRecordVersionName, int32Bytes({version, 0})),
                          compoundPair(kRecordDataName, data), compoundPair(kOldProfileAddonData, "addon\n"),
                          compoundPair(kOldProfileInformData, informs)})});
}

DBProjectProxy readLongitudinal(const CompoundStorage& section)
{
    DBProjectProxy project;
    readLongitudinalProfile(section, project);
    return project;
}

TEST(ProfileReader, TheNamedGroupsOfALongitudinalProfileBecomeBlocksInNameOrder)
{
    ScratchCurrentFolder folder;
    const DBProjectProxy project = readLongitudinal(longitudinalSection(
        2, 202, longitudinalRecord(202, 0) + embeddedZip(kOldProfileModelFile, longitudinalModel())));
    EXPECT_EQ(project.profileFile, L"C:\\профиль.dwg");
    EXPECT_EQ(project.profileLayers, (SectionLayers{L"Линии", L"Штриховка", L"Текст", L"График"}));

    const GLObjectList blocks = writtenAndReadBack(project.profileEntities);
    ASSERT_EQ(blocks.size(), 2u);
    const auto& a = entityAs<GLBlockDB>(blocks, 0);
    EXPECT_EQ(a.getTypeTag(), L"A");
    ASSERT_EQ(a.getEntities().size(), 2u);
    EXPECT_EQ(entityAs<GLTextDB>(a.getEntities(), 0).getText(), L"a");
    EXPECT_EQ(entityAs<GLCircleDB>(a.getEntities(), 1).getOwnerId(), a.getId());

    // The first B keeps its entities and gathers the texts and polylines of both.
    const auto& b = entityAs<GLBlockDB>(blocks, 1);
    EXPECT_EQ(b.getTypeTag(), L"B");
    const GLObjectList& members = b.getEntities();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(entityAs<GLLineDB>(members, 0).getEnd(), (SpacePoint{2, 2, 0}));
    const auto& text = entityAs<GLTextDB>(members, 1);
    EXPECT_EQ(text.getText(), L"b one");
    EXPECT_EQ(text.getRotation(), 30.0f);
    EXPECT_EQ(text.getPosition(), (SpacePoint{1, 2, 0}));
    EXPECT_EQ(text.getHeight(), 3.0f);
    EXPECT_EQ(entityAs<GLTextDB>(members, 2).getText(), L"b2");
    EXPECT_EQ(entityAs<GLPolyLineDB>(members, 3).getPoints().size(), 2u);
    EXPECT_TRUE(folder.contents().isEmpty());
}

TEST(ProfileReader, TheLongitudinalRecordVersionsAndSaveTypes)
{
    const std::string inlineModel = longitudinalRecord(200, 0, L"") + longitudinalModel();
    struct Case
    {
        int saveType;
        int version;
        std::string data;
        SectionLayers layers;
        std::size_t blocks;
    };
    const SectionLayers read{L"Линии", L"Штриховка", L"Текст", kProfileLayers.graph};
    const Case cases[] = {
        {1, 202, "not read", kProfileLayers, 0},
        {2, 203, "not read", kProfileLayers, 0},
        {2, 200, inlineModel, {L"Линии", L"", L"Текст", kProfileLayers.graph}, 2},
        {2, 201, longitudinalRecord(201, 5) + embeddedZip(L"PROFILE.DAT", longitudinalModel()), read, 2},
        {2, 200, longitudinalRecord(200, 1) + embeddedZip(kOldProfileModelFile, ""), read, 0},
    };
    for (const Case& c : cases) {
        const DBProjectProxy project = readLongitudinal(longitudinalSection(c.saveType, c.version, c.data));
        EXPECT_EQ(project.profileLayers, c.layers) << c.version;
        EXPECT_EQ(project.profileEntities.size(), c.blocks) << c.version;
    }
    // The informational records are read beside any version, and only with the save type 2.
    EXPECT_THROW(readLongitudinal(longitudinalSection(2, 203, "", "cut")), KVException);
    EXPECT_NO_THROW(readLongitudinal(longitudinalSection(1, 203, "", "cut")));
    EXPECT_TRUE(readLongitudinal(sectionStorage({})).profileFile.empty());
}

TEST(ProfileReader, AMissingOrCutLongitudinalModelIsDamage)
{
    std::string cutModel = longitudinalModel();
    cutModel.resize(cutModel.size() - 3);
    const std::pair<int, std::string> cases[] = {
        {201, longitudinalRecord(201, 0) + embeddedZip(L"model.dat", longitudinalModel())},
        {201, longitudinalRecord(201, 0) + embeddedZip(kOldProfileModelFile, cutModel)},
        {200, longitudinalRecord(200, 0) + cutModel},
    };
    for (const auto& [version, data] : cases)
        EXPECT_THROW(readLongitudinal(longitudinalSection(2, version, data)), KVException) << version;
}

// ---- Cross profile ----

std::string crossRecord(std::int32_t modelStorage)
{
    OldModelBuilder record;
    record.int32(0).int32(0).int32(0).int32(0).int32(0).int32(0).int32(0).int32(1).int32(1).int32(
        modelStorage);
    record.line(L"C:\\поперечник.dwg").line(L"Л").line(L"Ш").line(L"Т").int32(0);
    return record.data();
}

/// Groups X (a line, three texts, a polyline), an empty E and X again, then loose entities and the
/// trailing texts.
std::string crossModel(std::int32_t groupFormat = 2)
{
    OldModelBuilder model = eightReals();
    model.int32(groupFormat).int32(3);
    model.int32(0).line("X").reals({0, 0, 0}).int32(1).bytes(
        entity(1, OldModelBuilder().lineRecord(0, 0, 3, 3, 1)));
    model.int32(1).int32(2);
    for (const char* text : {"x1", "x2", "x3"})
        model.int32(0).profileText(0, 0, 0, text);
    model.int32(1).int32(0).polyLineRecord(1, {0, 1}, {0, 1});
    excavation(model);
    model.int32(0).line("E").reals({0, 0, 0}).int32(0).int32(0).int32(0);
    model.int32(0).line("X").reals({0, 0, 0}).int32(1).bytes(
        entity(7, OldModelBuilder().circleRecord(0, 0, 1)));
    model.int32(1).int32(0).int32(0).profileText(0, 0, 0, "late").int32(0);
    model.int32(1).int32(0).int32(17).int32(0).int32(1).int32(14).int32(0).int32(0).colour(0, 0, 0);
    model.realArray({0}).realArray({0});
    model.int32(1).int32(0).profileText(0, 0, 0, "trailing");
    return model.data();
}

std::string crossInforms()
{
    return OldModelBuilder().int32(1).line("i").reals({0, 0, 0, 0, 0, 0, 0}).int32(0).int32(0).data();
}

CompoundStorage crossSection(int version, const std::string& data, std::int32_t crossType,
                             const std::string& informs = crossInforms())
{
    return sectionStorage(
        {compoundStorage(kOldCrossProfileData, {compoundPair(kRecordVersionName, int32Bytes({version, 0})),
                                                compoundPair(kOldCrossProfileBoreholes, int32Bytes({5})),
                                                compoundPair(kRecordDataName, data),
                                                compoundPair(kOldCrossProfileType, int32Bytes({crossType})),
                                                compoundPair(kOldCrossProfileAddonData, "addon\n"),
                                                compoundPair(kOldCrossProfileInformData, informs)})});
}

DBProjectProxy readCross(const CompoundStorage& section)
{
    DBProjectProxy project;
    readCrossProfile(section, project);
    return project;
}

TEST(ProfileReader, EveryCrossGroupBecomesABlockTheFirstOfANameStaying)
{
    for (const std::string& data :
         {crossRecord(0) + crossModel(), crossRecord(1) + embeddedZip(L"profile_cross.dat", crossModel())}) {
        const DBProjectProxy project = readCross(crossSection(101, data, 2));
        EXPECT_EQ(project.crossProfileFile, L"C:\\поперечник.dwg");
        EXPECT_EQ(project.crossProfileLayers, (SectionLayers{L"Л", L"Ш", L"Т", L""}));
        const GLObjectList blocks = writtenAndReadBack(project.crossProfileEntities);
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[0]->getTypeTag(), L"E");
        EXPECT_TRUE(entityAs<GLBlockDB>(blocks, 0).getEntities().empty());
        const GLObjectList& x = entityAs<GLBlockDB>(blocks, 1).getEntities();
        ASSERT_EQ(x.size(), 4u);
        EXPECT_EQ(entityAs<GLLineDB>(x, 0).getEnd(), (SpacePoint{3, 3, 0}));
        EXPECT_EQ(entityAs<GLTextDB>(x, 3).getText(), L"x3");
    }
    const DBProjectProxy zip = readCross(
        crossSection(102, crossRecord(0) + embeddedZip(kOldCrossProfileModelFile, crossModel()), 2));
    EXPECT_EQ(zip.crossProfileEntities.size(), 2u);
}

TEST(ProfileReader, TheCrossVersionsFormatsAndTypes)
{
    // Version 100: the texts, a model of eight reals, and no informational records.
    const DBProjectProxy oldest =
        readCross(crossSection(100, crossRecord(0) + eightReals().data(), 2, "cut"));
    EXPECT_EQ(oldest.crossProfileFile, L"C:\\поперечник.dwg");
    EXPECT_TRUE(oldest.crossProfileEntities.empty());

    EXPECT_TRUE(readCross(crossSection(101, crossRecord(0) + crossModel(1), 1)).crossProfileEntities.empty());
    EXPECT_NO_THROW(readCross(crossSection(101, crossRecord(0) + crossModel(), 1, "cut")));
    EXPECT_THROW(readCross(crossSection(101, crossRecord(0) + crossModel(), 2, "cut")), KVException);

    testing::internal::CaptureStderr();
    const DBProjectProxy later = readCross(crossSection(103, "not read", 2, "cut"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("STORAGE_PROFILE_CROSS_DATA"), std::string::npos);
    EXPECT_EQ(later.crossProfileLayers, kCrossProfileLayers);
    EXPECT_EQ(readCross(sectionStorage({})).crossProfileLayers, kCrossProfileLayers);
}

TEST(ProfileReader, TheFirstFailureOrAMissingModelEndsTheCrossConversion)
{
    const std::string model = crossModel();
    // Cut inside the first group's second text: the older program went on counting.
    const std::size_t secondText = model.find("x2");
    ASSERT_NE(secondText, std::string::npos);
    const std::string cut = model.substr(0, secondText) + "x2";
    EXPECT_THROW(readCross(crossSection(101, crossRecord(0) + cut, 1)), KVException);
    EXPECT_THROW(readCross(crossSection(102, crossRecord(0) + embeddedZip(L"profile.dat", model), 1)),
                 KVException);
}

} // namespace
} // namespace kv
