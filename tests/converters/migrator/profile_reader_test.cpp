/*
 * Checks how the longitudinal and the cross profile of an older section are read into a project:
 * the drawing file, the layer names and the blocks made from the model's groups. Each test builds
 * a section in memory, runs it through `readLongitudinal` or `readCross`, and inspects the project
 * or the failure. Damage must throw a KVException, while a save type or version that is not
 * converted leaves the defaults in place. Blocks are compared after being written and read back
 * where their contents matter.
 */
#include "constants/old_format.h"
#include "converters/common/old_storage.h"
#include "converters/migrator/drawing_storages.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"
#include "platform/workbook/package.h"

#include "old_drawings.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kv {
namespace {

using test::compoundPair;
using test::compoundStorage;
using test::crossInforms;
using test::crossModel;
using test::crossRecord;
using test::crossStorage;
using test::eightReals;
using test::embeddedZip;
using test::entityAs;
using test::int32Bytes;
using test::longitudinalInforms;
using test::longitudinalModel;
using test::longitudinalRecord;
using test::longitudinalStorages;
using test::OldModelBuilder;
using test::ScratchCurrentFolder;
using test::sectionStorage;
using test::writtenAndReadBack;

// The save type and the version are both plain ints, so swapping them compiles. The informational
// records are valid unless a test passes others, such as "cut", to see whether they are read at
// all.
CompoundStorage longitudinalSection(int saveType, int version, const std::string& data,
                                    const std::string& informs = longitudinalInforms())
{
    return sectionStorage(longitudinalStorages(saveType, version, data, informs));
}

// The arguments stand in another order than for the longitudinal section: the version comes first
// and the type follows the data.
CompoundStorage crossSection(int version, const std::string& data, std::int32_t crossType,
                             const std::string& informs = crossInforms())
{
    return sectionStorage({crossStorage(version, data, crossType, informs)});
}

DBProjectProxy readLongitudinal(const CompoundStorage& section)
{
    // A fresh project for each read, so whatever the reader does not fill keeps its default and
    // can be compared with the default layers.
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
    // Version 202 stores all four layer names, the graph layer included; the next test shows 200
    // and 201 leaving that one at its default.
    EXPECT_EQ(project.profileLayers, (SectionLayers{L"Линии", L"Штриховка", L"Текст", L"График"}));

    const GLObjectList blocks = writtenAndReadBack(project.profileEntities);
    // Two blocks although the name B occurs twice, as groups of one name are merged.
    ASSERT_EQ(blocks.size(), 2u);
    const auto& a = entityAs<GLBlockDB>(blocks, 0);
    EXPECT_EQ(a.getTypeTag(), L"A");
    ASSERT_EQ(a.getEntities().size(), 2u);
    EXPECT_EQ(entityAs<GLTextDB>(a.getEntities(), 0).getText(), L"a");
    // The entity must name its block as owner, and the link must survive writing and reading back.
    EXPECT_EQ(entityAs<GLCircleDB>(a.getEntities(), 1).getOwnerId(), a.getId());

    // The first B keeps its entities and gathers the texts and polylines of both.
    const auto& b = entityAs<GLBlockDB>(blocks, 1);
    EXPECT_EQ(b.getTypeTag(), L"B");
    const GLObjectList& members = b.getEntities();
    // The line comes first, then the two texts, then the polyline; the indexes below rely on that
    // order.
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(entityAs<GLLineDB>(members, 0).getEnd(), (SpacePoint{2, 2, 0}));
    const auto& text = entityAs<GLTextDB>(members, 1);
    EXPECT_EQ(text.getText(), L"b one");
    EXPECT_EQ(text.getRotation(), 30.0f);
    EXPECT_EQ(text.getPosition(), (SpacePoint{1, 2, 0}));
    EXPECT_EQ(text.getHeight(), 3.0f);
    EXPECT_EQ(entityAs<GLTextDB>(members, 2).getText(), L"b2");
    EXPECT_EQ(entityAs<GLPolyLineDB>(members, 3).getPoints().size(), 2u);
    // Reading the embedded archive must leave no file behind in the current folder.
    EXPECT_TRUE(folder.contents().isEmpty());
}

TEST(ProfileReader, TheLongitudinalRecordVersionsAndSaveTypes)
{
    // The empty argument is the stored hatch layer name. It is expected back as empty, so an empty
    // stored name replaces the default.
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
    // "not read" is no valid record, so the first two cases would fail if the reader touched the
    // data. In 200 the record's second argument chooses the form: 0 for a model right after the
    // record, 1 for an archive. In 201 an archive is read whatever that number is. The last case
    // has an empty model file, which gives no blocks but is no damage.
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
    // The same cut records that throw with save type 2 go unnoticed with save type 1.
    EXPECT_NO_THROW(readLongitudinal(longitudinalSection(1, 203, "", "cut")));
    // A section without any profile storage is no damage either.
    EXPECT_TRUE(readLongitudinal(sectionStorage({})).profileFile.empty());
}

TEST(ProfileReader, AProfileLeftOutForItsSaveTypeIsTold)
{
    // The save type 2 with one bit changed: the profile is there and not read.
    takeUserNotes();
    testing::internal::CaptureStderr();
    const DBProjectProxy project =
        readLongitudinal(longitudinalSection(3, 200, longitudinalRecord(200, 0) + longitudinalModel()));
    // The log line is only searched for, so other output does not matter, while the user notes
    // below are compared as a whole.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("STORAGE_TYPE_SAVE_PROFILE: storage mode 3"),
              std::string::npos);
    EXPECT_TRUE(project.profileEntities.empty());
    // Taking the notes also empties the list, which the last check of this test depends on.
    EXPECT_EQ(takeUserNotes(),
              std::vector<std::wstring>{kOldProfileSaveType + L": " + kOldStorageModeNote + L" 3"});
    // Without a profile there is nothing to tell.
    readLongitudinal(sectionStorage({compoundPair(kOldProfileSaveType, int32Bytes({3}))}));
    // Here the save type 3 stands alone, without profile data, so no note may appear.
    EXPECT_TRUE(takeUserNotes().empty());
}

TEST(ProfileReader, AMissingOrCutLongitudinalModelIsDamage)
{
    std::string cutModel = longitudinalModel();
    // Losing the last three bytes leaves the model ending inside a value.
    cutModel.resize(cutModel.size() - 3);
    // The first case holds a whole model under a name the reader does not look for, so the missing
    // file is the only fault. The other two cut the model itself, once inside the archive and once
    // inline.
    const std::pair<int, std::string> cases[] = {
        {201, longitudinalRecord(201, 0) + embeddedZip(L"model.dat", longitudinalModel())},
        {201, longitudinalRecord(201, 0) + embeddedZip(kOldProfileModelFile, cutModel)},
        {200, longitudinalRecord(200, 0) + cutModel},
    };
    for (const auto& [version, data] : cases)
        EXPECT_THROW(readLongitudinal(longitudinalSection(2, version, data)), KVException) << version;
}

// ---- Cross profile ----

DBProjectProxy readCross(const CompoundStorage& section)
{
    DBProjectProxy project;
    readCrossProfile(section, project);
    return project;
}

TEST(ProfileReader, EveryCrossGroupBecomesABlockTheFirstOfANameStaying)
{
    // Version 101 takes both forms, with 0 for an inline model and 1 for an archive, and both must
    // give the same project.
    for (const std::string& data :
         {crossRecord(0) + crossModel(), crossRecord(1) + embeddedZip(L"profile_cross.dat", crossModel())}) {
        const DBProjectProxy project = readCross(crossSection(101, data, 2));
        EXPECT_EQ(project.crossProfileFile, L"C:\\поперечник.dwg");
        // The cross record gives three layer names; the graph layer ends up empty.
        EXPECT_EQ(project.crossProfileLayers, (SectionLayers{L"Л", L"Ш", L"Т", L""}));
        const GLObjectList blocks = writtenAndReadBack(project.crossProfileEntities);
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[0]->getTypeTag(), L"E");
        // A group without entities still becomes a block, and it must survive being written and
        // read back.
        EXPECT_TRUE(entityAs<GLBlockDB>(blocks, 0).getEntities().empty());
        const GLObjectList& x = entityAs<GLBlockDB>(blocks, 1).getEntities();
        ASSERT_EQ(x.size(), 4u);
        EXPECT_EQ(entityAs<GLLineDB>(x, 0).getEnd(), (SpacePoint{3, 3, 0}));
        EXPECT_EQ(entityAs<GLTextDB>(x, 3).getText(), L"x3");
    }
    // Version 102 reads the archive even with the 0 that means an inline model in 101.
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

    // Another group format ends the model: the groups after it would be lost unseen.
    EXPECT_TRUE(readCross(crossSection(101, crossRecord(0) + eightReals().int32(1).data(), 1))
                    .crossProfileEntities.empty());
    // A group format of 1 is accepted above only because nothing follows it. Here groups follow,
    // and dropping them silently would lose drawing content, so it counts as damage.
    EXPECT_THROW(readCross(crossSection(101, crossRecord(0) + crossModel(1), 1)), KVException);
    EXPECT_NO_THROW(readCross(crossSection(101, crossRecord(0) + crossModel(), 1, "cut")));
    // The cross type decides whether the informational records are read: the same cut bytes pass
    // with type 1 and throw with type 2.
    EXPECT_THROW(readCross(crossSection(101, crossRecord(0) + crossModel(), 2, "cut")), KVException);

    testing::internal::CaptureStderr();
    // Neither the data nor the cut records may be touched for version 103; the storage is named on
    // standard error and the layers keep their defaults.
    const DBProjectProxy later = readCross(crossSection(103, "not read", 2, "cut"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("STORAGE_PROFILE_CROSS_DATA"), std::string::npos);
    EXPECT_EQ(later.crossProfileLayers, kCrossProfileLayers);
    EXPECT_EQ(readCross(sectionStorage({})).crossProfileLayers, kCrossProfileLayers);
}

TEST(ProfileReader, AnUndefinedCodeOrBytesAfterAProfileModelAreDamage)
{
    // The line of the first group read with another code: one the format does not define, as a
    // changed bit gives, and 12, never given to an entity.
    const auto withCode = [](std::string model, std::int32_t code) {
        // The bytes of the line entity are built again and searched for, so the test needs no
        // fixed offset into the model. The code is the second int32 of the entity, hence the 4
        // bytes skipped below.
        const std::string line = test::profileEntity(1, OldModelBuilder().lineRecord(0, 0, 2, 2, 1));
        const std::size_t at = model.find(line);
        EXPECT_NE(at, std::string::npos);
        std::memcpy(model.data() + at + 4, &code, sizeof code);
        return model;
    };
    // The cross profile's loose entity list: the line of its group, then an unknown code.
    std::string looseCode = crossModel();
    const std::string looseGroup = OldModelBuilder().int32(1).int32(0).int32(17).data();
    // The search runs from the end to reach the loose list and not an equal run of bytes earlier
    // in the model. Offset 8 skips two int32 values, so the 17 is overwritten with 13.
    const std::size_t loose = looseCode.rfind(looseGroup);
    ASSERT_NE(loose, std::string::npos);
    const std::int32_t unknown = 13;
    std::memcpy(looseCode.data() + loose + 8, &unknown, sizeof unknown);
    // 8388609 is 1 with bit 23 set, which is 2 to the power 23, plus 1.
    for (const std::int32_t code : {8388609, 12}) {
        EXPECT_THROW(readLongitudinal(longitudinalSection(
                         2, 200, longitudinalRecord(200, 0) + withCode(longitudinalModel(), code))),
                     KVException)
            << code;
    }
    EXPECT_THROW(readCross(crossSection(101, crossRecord(0) + looseCode, 1)), KVException);

    // Bytes after the inline model, after the embedded archive, or after the model in its file.
    const std::pair<int, std::string> cases[] = {
        {200, longitudinalRecord(200, 0) + longitudinalModel() + "x"},
        {201, longitudinalRecord(201, 0) + embeddedZip(kOldProfileModelFile, longitudinalModel()) + "x"},
        {201, longitudinalRecord(201, 0) + embeddedZip(kOldProfileModelFile, longitudinalModel() + "x")},
    };
    for (const auto& [version, data] : cases)
        EXPECT_THROW(readLongitudinal(longitudinalSection(2, version, data)), KVException) << version;
    // A model of version 100 ends after its eight reals, so even a zero after them is too much,
    // whereas 101 reads a group format there.
    EXPECT_THROW(readCross(crossSection(100, crossRecord(0) + eightReals().int32(0).data(), 1)), KVException);
    EXPECT_THROW(readCross(crossSection(101, crossRecord(0) + crossModel() + "x", 1)), KVException);
}

TEST(ProfileReader, TheFirstFailureOrAMissingModelEndsTheCrossConversion)
{
    const std::string model = crossModel();
    // Cut inside the first group's second text: the older program went on counting.
    const std::size_t secondText = model.find("x2");
    ASSERT_NE(secondText, std::string::npos);
    const std::string cut = model.substr(0, secondText) + "x2";
    EXPECT_THROW(readCross(crossSection(101, crossRecord(0) + cut, 1)), KVException);
    // The model is whole, but it is stored under a name the cross reader does not accept, so it
    // counts as missing.
    EXPECT_THROW(readCross(crossSection(102, crossRecord(0) + embeddedZip(L"profile.dat", model), 1)),
                 KVException);
}

} // namespace
} // namespace kv
