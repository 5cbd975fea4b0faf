/*
 * Checks how the reader finds a profile record for a picket key and turns pickets, elevations and
 * scales into model coordinates and back. The fixture builds complete records, the helpers spoil
 * one value or link, and failureOf turns the exception into a message that can be compared.
 * Records reach the reader in two ways: lists set on the project, searched by mode and key, and a
 * source function that gives the record now chosen. A lookup that finds no record gives zero or
 * null, while a record that is found but incomplete raises a message.
 */
#include "model/profiles/inform_record_reader.h"

#include "base/mexception.h"
#include "constants/profile_texts.h"
#include "model/project/db_project.h"
#include "support/profile_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace kv {
namespace {

using test::addProfileBreak;
using test::crossProfileValues;
using test::makeCrossProfileRecord;
using test::makeCurveBlock;
using test::makeProfileWindow;
using test::ProfileRecordValues;
using test::profileRow;

constexpr auto kLongitudinal = KV_Modes::LongitudinalProfile;
constexpr auto kCross = KV_Modes::CrossProfile;

// An empty result means that nothing was thrown, which is how the tables below write a case that
// passes. Other exception types go through and fail the test.
std::wstring failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const MException& failure) {
        return failure.getMessage();
    }
    return {};
}

// Replaces the value and keeps the row's caption. The value id marks a row as filled in: with
// `bound` false it is null, and the same "0.0" counts as never set.
void setValue(const InformRecord& record, ProfileRole role, const std::wstring& value, bool bound = true)
{
    ProfilePropertyGridItem& row = profileRow(record, role);
    row.setText({row.getText().first, value});
    row.setValueId(bound ? record.getSectionId() : Id{});
}

/// Points the link of `role` to `rowId` (no other link changes).
void relink(InformRecord& record, ProfileRole role, const Id& rowId)
{
    // Works on a copy of the list and sets it back. A record without a link of this role stays as
    // it was, since no link is added.
    std::vector<InformRecordLink> links = record.getLinks();
    for (InformRecordLink& link : links)
        if (link.kind == role)
            link.rowId = rowId;
    record.setLinks(links);
}

void unlink(InformRecord& record, ProfileRole role)
{
    std::vector<InformRecordLink> links = record.getLinks();
    std::erase_if(links, [role](const InformRecordLink& link) { return link.kind == role; });
    record.setLinks(links);
}

/// Adds a plain row (one that keeps no value id) holding `value` and links `role` to it.
void linkPlainRow(InformRecord& record, ProfileRole role, const std::wstring& value)
{
    auto plain = makeRef<PropertyGridItem>(newId(), PropertyText{L"", value}, PropertyEditorKind::Text,
                                           PropertyGridItemList{}, Id{});
    PropertyGridItemList rows = record.getRows();
    rows.push_back(plain);
    record.setRows(rows);
    // relink changes a link that is already there, so the record needs one for this role; the
    // former row stays in the list, with no link of this role left to it.
    relink(record, role, plain->getId());
}

// Holds a project and a reader bound to it. Each test gets new ones, so records and the current
// source do not carry over.
class InformRecordReaderTest : public testing::Test
{
protected:
    /// A complete window: pickets 10+00 to 15+00 from x 500, 100 units a picket, elevation 100 at
    /// y 0, 10 units a metre, with one break bound to two boreholes.
    Ref<InformRecord> completeWindow(ProfileRecordValues values = {})
    {
        // The complete record must name a relief block; a fresh id will do, though the project
        // holds no such block.
        values.reliefBlock = newId();
        auto window = makeProfileWindow(values);
        addProfileBreak(*window, newId(), {L"1", L"2"});
        return window;
    }

    Ref<InformRecord> completeCross(ProfileRecordValues values = crossProfileValues())
    {
        values.reliefBlock = newId();
        values.boreholes = {L"1", L"2"};
        return makeCrossProfileRecord(values);
    }

    /// A way to spoil a complete record and the failure `checkRecord` then names; none for a pass.
    struct SpoilCase
    {
        const char* what;
        std::function<void(InformRecord&)> spoil;
        std::wstring failure;
    };

    void expectCheckFailures(const std::function<Ref<InformRecord>()>& complete,
                             const std::vector<SpoilCase>& cases)
    {
        for (const SpoilCase& c : cases) {
            SCOPED_TRACE(c.what);
            // A new record for each case, so what one case spoils cannot show in the next.
            auto record = complete();
            c.spoil(*record);
            EXPECT_EQ(failureOf([&] { reader.checkRecord(*record); }), c.failure);
        }
    }

    void setCurrent(InformRecord* record)
    {
        // The source keeps a bare pointer, so the caller's Ref has to outlive every later call
        // that asks for the current record.
        reader.setCurrentSource([record] { return record; });
    }

    Ref<DBProject> project = makeRef<DBProject>();
    // Declared after `project`, because members are initialised in order of declaration and the
    // reader takes *project.
    InformRecordReader reader{*project};
};

TEST(ProfileScales, FactorsOfTheTables)
{
    struct Case
    {
        ProfileScaleTable table;
        const wchar_t* text;
        std::optional<float> factor;
    };
    constexpr auto horizontal = ProfileScaleTable::LongitudinalHorizontal;
    constexpr auto vertical = ProfileScaleTable::LongitudinalVertical;
    constexpr auto cross = ProfileScaleTable::Cross;
    // The longitudinal horizontal factor is units per picket, 100000 / 500 = 200; the vertical and
    // cross factors are units per metre, 1000 / 500 = 2. A scale outside the table gives no
    // factor: 1:500 has one lengthwise and none for a cross profile. The "1:" may be missing, but
    // not the number.
    const Case cases[] = {
        {horizontal, L"1:500", 200.0f},
        {vertical, L"1:500", 2.0f},
        {cross, L"1:500", std::nullopt},
        {cross, L"1:100", 10.0f},
        {cross, L"1:200", 5.0f},
        {horizontal, L"1:20000", 5.0f},
        {vertical, L"1:2000", 0.5f},
        {horizontal, L"1000", 100.0f},
        {horizontal, L"1:", std::nullopt},
        {vertical, L"", std::nullopt},
        {vertical, L"1:300", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
        EXPECT_EQ(profileScaleFactor(c.table, c.text), c.factor);
    }
}

TEST(ProfileScales, MeasuredRatioNamesTheScaleWithinOnePercent)
{
    struct Case
    {
        ProfileScaleTable table;
        float ratio;
        const wchar_t* text;
    };
    constexpr auto horizontal = ProfileScaleTable::LongitudinalHorizontal;
    constexpr auto vertical = ProfileScaleTable::LongitudinalVertical;
    constexpr auto cross = ProfileScaleTable::Cross;
    // 1000 / 200 gives 5, so 4.96 is 0.8 percent off and still names 1:200, while 5.06 is 1.2
    // percent off and names nothing. A bare "1:" stands for no scale found. For a cross profile 2
    // would be 1:500, which its table lacks.
    const Case cases[] = {
        {vertical, 5.0f, L"1:200"},
        // Two marks picked from a drawing never give the factor exactly.
        {vertical, 10.0f * 3.0f / 3.0000002f, L"1:100"},
        {vertical, 4.96f, L"1:200"},
        {vertical, 5.06f, L"1:"},
        {horizontal, 50.0f, L"1:2000"},
        {horizontal, 100.0f / 0.99999f, L"1:1000"},
        // Horizontal marks in metres: 1 unit a metre is 100 a picket.
        {horizontal, 1.0f, L"1:1000"},
        {horizontal, 0.5f, L"1:2000"},
        {horizontal, 30.0f, L"1:"},
        {cross, 10.0f, L"1:100"},
        {cross, 5.0f, L"1:200"},
        {cross, 2.0f, L"1:"},
        {vertical, 0.0f, L"1:"},
        // Two marks of the same value.
        {vertical, std::numeric_limits<float>::infinity(), L"1:"},
        {horizontal, std::numeric_limits<float>::quiet_NaN(), L"1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
        EXPECT_EQ(profileScaleText(c.table, c.ratio), c.text);
    }
    // Every scale a user can choose reads back from its own factor.
    for (const auto table : {horizontal, vertical, cross})
        for (const wchar_t* text : {L"1:10", L"1:50", L"1:100", L"1:200", L"1:500", L"1:1000", L"1:2000",
                                    L"1:5000", L"1:10000", L"1:20000"})
            if (const auto factor = profileScaleFactor(table, text)) {
                // A horizontal ratio can be meant per picket or per metre, so the round trip also
                // shows that the reading per picket wins: 5 at 1:20000 must not be taken for 500 a
                // picket.
                EXPECT_EQ(profileScaleText(table, *factor), text);
            }
}

TEST_F(InformRecordReaderTest, LongitudinalKeysFindTheFirstWindowThatEnclosesThem)
{
    ProfileRecordValues second;
    second.startPicket = L"15+00.00";
    second.endPicket = L"20+00.00";
    auto first = completeWindow();
    auto next = completeWindow(second);
    // Both windows include picket 15+00, the end of one and the start of the other; the order in
    // this list decides for the first.
    project->setProfileInforms({first, next});

    const std::vector<std::pair<std::wstring, InformRecord*>> cases{
        {L"12+00", first.get()},   {L"10+00.00", first.get()}, {L"15+00", first.get()},
        {L"15+00.01", next.get()}, {L"20+00", next.get()},     {L"12.5", first.get()},
        {L"9+99.99", nullptr},     {L"20+00.01", nullptr},     {L"ПК", nullptr},
    };
    for (const auto& [key, record] : cases) {
        EXPECT_EQ(reader.findRecord(kLongitudinal, key), record) << key.size();
        EXPECT_EQ(reader.hasRecordForPicket(kLongitudinal, key), record != nullptr);
    }
    EXPECT_EQ(reader.findRecord(KV_Modes::Section, L"12+00"), nullptr);

    // The same picket read from "+" and from a number may differ in the last bit; the end holds.
    setValue(*first, ProfileRole::StartPicket, L"10+04.23");
    // The start moves to 10 + 4.23 / 100 = 10.0423, so the key lies right on the edge of the
    // window.
    EXPECT_EQ(reader.findRecord(kLongitudinal, L"10.0423"), first.get());
}

TEST_F(InformRecordReaderTest, CrossKeysWithPlusAreReadAsPickets)
{
    ProfileRecordValues at1235 = crossProfileValues();
    at1235.startPicket = L"12+35.40";
    ProfileRecordValues at12 = crossProfileValues();
    at12.startPicket = L"12+00.00";
    auto a = completeCross(at1235);
    auto b = completeCross(at12);
    project->setCrossProfileInforms({a, b});

    // A cross profile has one picket and no range, so a key has to name that picket: "12+35" is
    // 12.35 and not 12.354. Without a plus the key is a picket number, so "1235.4" is far away and
    // not 12+35.40.
    const std::vector<std::pair<std::wstring, InformRecord*>> cases{
        {L"12+35.40", a.get()}, {L"12+35,4", a.get()}, {reader.getRecordText(*a), a.get()},
        {L"12", b.get()},       {L"12+00", b.get()},   {L"12+35", nullptr},
        {L"1235.4", nullptr},
    };
    for (const auto& [key, record] : cases)
        EXPECT_EQ(reader.findRecord(kCross, key), record) << key.size();
    EXPECT_EQ(reader.getRecordText(*a), L"12.354");
}

TEST_F(InformRecordReaderTest, PicketsAndElevationsBecomeModelCoordinates)
{
    auto window = completeWindow();
    project->setProfileInforms({window});

    // (12.5 - 10) pickets * 100 + 500; "12+5" lies 5 m past picket 12.
    EXPECT_FLOAT_EQ(reader.getStartValue(kLongitudinal, L"12+50", 0, 0), 750.0f);
    EXPECT_FLOAT_EQ(reader.getStartValue(kLongitudinal, L"12+5", 0, 0), 705.0f);
    // (120.5 - 100) m * 10 + 0, typed with a decimal comma.
    EXPECT_FLOAT_EQ(reader.getValueByKey(kLongitudinal, L"12+50", L"120,5"), 205.0f);

    // No window holds the key.
    EXPECT_EQ(reader.getStartValue(kLongitudinal, L"30+00", 0, 0), 0.0f);
    EXPECT_EQ(reader.getValueByKey(kLongitudinal, L"30+00", L"120"), 0.0f);

    EXPECT_EQ(failureOf([&] { reader.getValueByKey(kLongitudinal, L"12+00", L""); }),
              kAbsoluteMarkMissingMessage);
    EXPECT_EQ(failureOf([&] { reader.getValueByKey(kLongitudinal, L"12+00", L"н/д"); }),
              kAbsoluteMarkMissingMessage);
    setCurrent(window.get());
    // The way back: (750 - 500) / 100 + 10 = 12.5 pickets and 205 / 10 + 100 = 120.5 m. It takes
    // no key, so it needs a current record.
    EXPECT_EQ(reader.getPicketText({750.0f, 205.0f, 0}), L"Пикет: 12+50.00 ; отметка: 120.50");
}

TEST_F(InformRecordReaderTest, CrossOffsetsMoveFromTheAxis)
{
    auto record = completeCross();
    project->setCrossProfileInforms({record});
    const std::wstring key = reader.getRecordText(*record);

    // 10 units a metre from the axis at x 500; a point with both offsets stands on the axis.
    EXPECT_FLOAT_EQ(reader.getStartValue(kCross, key, 0, 3), 530.0f);
    // The third argument moves towards smaller x, 500 - 2 * 10 = 480; the fourth, used above,
    // towards larger x, 500 + 3 * 10 = 530.
    EXPECT_FLOAT_EQ(reader.getStartValue(kCross, key, 2, 0), 480.0f);
    EXPECT_FLOAT_EQ(reader.getStartValue(kCross, key, 2, 3), 500.0f);
    EXPECT_FLOAT_EQ(reader.getHorizontalScale(kCross, key), 10.0f);
    EXPECT_FLOAT_EQ(reader.getVerticalScale(kCross, key), 10.0f);
    EXPECT_EQ(reader.getHorizontalScale(kCross, L"99"), 0.0f);
}

TEST_F(InformRecordReaderTest, ZeroCountsWhenItWasFilledIn)
{
    // A road from 0+00 drawn at negative coordinates and elevations.
    ProfileRecordValues values;
    values.startPicket = L"0+00.00";
    values.endPicket = L"5+00.00";
    values.startPicketX = L"0";
    values.startElevation = L"0";
    values.startElevationY = L"-250";
    auto window = completeWindow(values);
    project->setProfileInforms({window});
    setCurrent(window.get());

    EXPECT_EQ(failureOf([&] { reader.checkRecord(*window); }), L"");
    EXPECT_FLOAT_EQ(reader.getStartValue(kLongitudinal, L"1+00", 0, 0), 100.0f);
    // (-2 - 0) * 10 - 250 = -270: neither the zero elevation nor the negative y is taken for a
    // missing value.
    EXPECT_FLOAT_EQ(reader.getValueByKey(kLongitudinal, L"1+00", L"-2"), -270.0f);
    EXPECT_FLOAT_EQ(reader.getCurrentNumber(), -250.0f);
    EXPECT_FLOAT_EQ(reader.getNumberByName(kLongitudinal, L"1+00"), -250.0f);
    // x -100 is one picket before 0+00 and y -260 one metre under the start, so both numbers come
    // out negative.
    EXPECT_EQ(reader.getPicketText({-100.0f, -260.0f, 0}), L"Пикет: -1+00.00 ; отметка: -1.00");

    // A start elevation never filled in stays refused.
    setValue(*window, ProfileRole::StartElevation, L"0.0", false);
    // The text is still a valid zero; the missing value id is what makes the row refused.
    EXPECT_EQ(failureOf([&] { reader.getValueByKey(kLongitudinal, L"1+00", L"10"); }),
              kSetInformValuesMessage);
    EXPECT_EQ(failureOf([&] { reader.getPicketText({0, 0, 0}); }), kSetInformValuesMessage);
}

TEST_F(InformRecordReaderTest, CheckRecordNamesTheFirstThingMissing)
{
    // Makes a spoiler that puts the value in a row that cannot keep a value id, so even a correct
    // scale text is refused.
    const auto plainRow = [](ProfileRole role, const wchar_t* value) {
        return [=](InformRecord& r) { linkPlainRow(r, role, value); };
    };
    // The untouched record passes first, so a failure below comes from what its own case spoils.
    expectCheckFailures(
        [this] { return completeWindow(); },
        {
            {"complete", [](InformRecord&) {}, L""},
            {"start picket unlinked", [](InformRecord& r) { unlink(r, ProfileRole::StartPicket); },
             kStartPicketError},
            {"start picket never set",
             [](InformRecord& r) { setValue(r, ProfileRole::StartPicket, L"0+00.00", false); },
             kSetInformValuesMessage},
            {"start picket no number", [](InformRecord& r) { setValue(r, ProfileRole::StartPicket, L"ПК"); },
             kStartPicketError},
            {"x0 names no row", [](InformRecord& r) { relink(r, ProfileRole::StartPicketX, newId()); },
             kStartPicketModelError},
            {"x0 is the section id",
             [](InformRecord& r) { relink(r, ProfileRole::StartPicketX, r.getSectionId()); },
             kStartPicketModelError},
            {"x0 never set", [](InformRecord& r) { setValue(r, ProfileRole::StartPicketX, L"0.0", false); },
             kSetInformValuesMessage},
            {"horizontal scale not in its table",
             [](InformRecord& r) { setValue(r, ProfileRole::HorizontalScale, L"1:"); },
             kHorizontalScaleError},
            {"horizontal scale in a plain row", plainRow(ProfileRole::HorizontalScale, L"1:1000"),
             kHorizontalScaleError},
            {"start elevation null link",
             [](InformRecord& r) { relink(r, ProfileRole::StartElevation, Id{}); }, kStartMarkError},
            {"y0 never set", [](InformRecord& r) { setValue(r, ProfileRole::StartElevationY, L"0", false); },
             kSetInformValuesMessage},
            {"y0 unlinked", [](InformRecord& r) { unlink(r, ProfileRole::StartElevationY); },
             kStartMarkModelError},
            {"vertical scale not in its table",
             [](InformRecord& r) { setValue(r, ProfileRole::VerticalScale, L"1:300"); }, kVerticalScaleError},
            {"relief block unlinked", [](InformRecord& r) { unlink(r, ProfileRole::ReliefBlock); },
             kInvalidInformIdMessage},
            {"relief block in a plain row", plainRow(ProfileRole::ReliefBlock, L""), kReliefBlockIdError},
            {"no breaks", [](InformRecord& r) { r.setObjects({}); }, kSetFaultInformsMessage},
            {"break curve unbound",
             [](InformRecord& r) { profileRow(*r.getObjects()[0], ProfileRole::FaultCurve).setValueId({}); },
             kFaultCurveIdError},
            {"break curve names no row",
             [](InformRecord& r) { relink(*r.getObjects()[0], ProfileRole::FaultCurve, newId()); },
             kFaultCurveIdError},
            {"break without boreholes",
             [](InformRecord& r) {
                 // The value id stays, so the empty list alone is the cause; the next case does
                 // the reverse and keeps the boreholes.
                 profileRow(*r.getObjects()[0], ProfileRole::FaultBoreholes).setLinkedRecords({});
             },
             kNoFaultBoreholesMessage},
            {"break boreholes unbound",
             [](InformRecord& r) {
                 profileRow(*r.getObjects()[0], ProfileRole::FaultBoreholes).setValueId({});
             },
             kFaultCurveIdError},
            {"second break incomplete", [](InformRecord& r) { addProfileBreak(r, newId(), {}); },
             kNoFaultBoreholesMessage},
            {"first of two faults wins",
             [](InformRecord& r) {
                 // The scale is spoiled first, yet the model x is reported: the order of the
                 // checks decides, not the order of the changes.
                 setValue(r, ProfileRole::VerticalScale, L"1:");
                 unlink(r, ProfileRole::StartPicketX);
             },
             kStartPicketModelError},
        });
}

TEST_F(InformRecordReaderTest, CheckCrossRecord)
{
    // 1:1000 is a good horizontal scale lengthwise, but the cross table lacks it. Boreholes sit on
    // the cross record itself and not on a break, so their two messages apply to the record.
    expectCheckFailures(
        [this] { return completeCross(); },
        {
            {"complete", [](InformRecord&) {}, L""},
            // A cross profile's picket is only its name; it needs no end picket and no breaks.
            {"picket never set",
             [](InformRecord& r) { setValue(r, ProfileRole::StartPicket, L"0+00.00", false); }, L""},
            {"horizontal scale of a longitudinal profile",
             [](InformRecord& r) { setValue(r, ProfileRole::HorizontalScale, L"1:1000"); },
             kHorizontalScaleError},
            {"no boreholes",
             [](InformRecord& r) { profileRow(r, ProfileRole::FaultBoreholes).setLinkedRecords({}); },
             kNoFaultBoreholesMessage},
            {"boreholes row names no row",
             [](InformRecord& r) { relink(r, ProfileRole::FaultBoreholes, newId()); }, kFaultCurveIdError},
        });
}

TEST_F(InformRecordReaderTest, ScaleGettersRefuseAScaleOutsideTheirTable)
{
    auto window = completeWindow();
    project->setProfileInforms({window});
    EXPECT_FLOAT_EQ(reader.getRecordHorizontalScale(*window), 100.0f);
    EXPECT_FLOAT_EQ(reader.getVerticalScale(kLongitudinal, L"12+00"), 10.0f);

    setValue(*window, ProfileRole::HorizontalScale, L"1:");
    setValue(*window, ProfileRole::VerticalScale, L"1:");
    EXPECT_EQ(failureOf([&] { reader.getHorizontalScale(kLongitudinal, L"12+00"); }), kHorizontalScaleError);
    EXPECT_EQ(failureOf([&] { reader.getRecordVerticalScale(*window); }), kVerticalScaleError);
    // Both scales are spoiled, so each getter shows which one it uses: start values the
    // horizontal, elevations the vertical.
    EXPECT_EQ(failureOf([&] { reader.getStartValue(kLongitudinal, L"12+00", 0, 0); }), kHorizontalScaleError);
    EXPECT_EQ(failureOf([&] { reader.getValueByKey(kLongitudinal, L"12+00", L"110"); }), kVerticalScaleError);
}

TEST_F(InformRecordReaderTest, StartValueNeedsAPicketKey)
{
    auto window = completeWindow();
    project->setProfileInforms({window});
    // "" and a word read as picket 0, which no window 10+00 .. 15+00 holds; a window from 0+00 does.
    EXPECT_EQ(reader.getStartValue(kLongitudinal, L"", 0, 0), 0.0f);
    setValue(*window, ProfileRole::StartPicket, L"0+00");
    // The window is looked up first and the key is refused afterwards, so the same empty key gives
    // 0 above and a message here, where 0+00 to 15+00 includes picket 0.
    EXPECT_EQ(failureOf([&] { reader.getStartValue(kLongitudinal, L"", 0, 0); }),
              kPicketNumberMissingMessage);
    EXPECT_EQ(failureOf([&] { reader.getStartValue(kLongitudinal, L"ПК", 0, 0); }),
              kPicketNumberMissingMessage);
}

TEST_F(InformRecordReaderTest, ApplyCurrent)
{
    // An empty project and a project with records but none chosen give different messages, so the
    // check for records comes first.
    EXPECT_EQ(failureOf([&] { reader.applyCurrent(kLongitudinal); }), kInformsUndefinedMessage);

    auto window = completeWindow();
    project->setProfileInforms({window});
    EXPECT_EQ(failureOf([&] { reader.applyCurrent(kLongitudinal); }), kChooseInformMessage);

    // A break chosen in the list stands for its window.
    InformRecord& fault = *window->getObjects()[0];
    setCurrent(&fault);
    // The break's owner id leads to the window, so the scale spoiled below on the window is found
    // although the break is still the one chosen.
    EXPECT_EQ(reader.currentRecord(), window.get());
    EXPECT_EQ(failureOf([&] { reader.applyCurrent(kLongitudinal); }), L"");
    setValue(*window, ProfileRole::VerticalScale, L"1:7");
    EXPECT_EQ(failureOf([&] { reader.applyCurrent(kLongitudinal); }), kVerticalScaleError);

    // Every cross record, ticked or not.
    auto incomplete = completeCross();
    setValue(*incomplete, ProfileRole::StartElevationY, L"0", false);
    project->setCrossProfileInforms({completeCross(), incomplete});
    // The failure comes from the second record, as the first is complete; the chosen longitudinal
    // break plays no part in this mode.
    EXPECT_EQ(failureOf([&] { reader.applyCurrent(kCross); }), kSetInformValuesMessage);
}

TEST_F(InformRecordReaderTest, WithoutACurrentRecord)
{
    project->setProfileInforms({completeWindow()});
    EXPECT_EQ(reader.getPicketText({750.0f, 0, 0}), kPicketUndefinedText);
    EXPECT_EQ(reader.countCurrentObjects(), 0);
    EXPECT_EQ(reader.getCurrentObject(0), nullptr);
    EXPECT_EQ(reader.getCurrentNumber(), 0.0f);
    // A source that returns null has to behave like no source at all.
    setCurrent(nullptr);
    EXPECT_EQ(reader.getPicketText({750.0f, 0, 0}), kPicketUndefinedText);
}

TEST_F(InformRecordReaderTest, BreakCurvesOfTheCurrentWindow)
{
    const auto bound = makeCurveBlock({{100, 50, 0}, {200, 60, 0}, {300, 40, 0}});
    const auto empty = makeCurveBlock({});
    project->setProfileEntities({bound.block, empty.block});

    auto window = completeWindow();
    // Drops the break that completeWindow adds, so that index 0 is the first one added here.
    window->setObjects({});
    addProfileBreak(*window, bound.curve->getId(), {L"1"});
    addProfileBreak(*window, empty.curve->getId(), {L"2"});
    addProfileBreak(*window, Id{}, {L"3"});
    project->setProfileInforms({window});
    setCurrent(window.get());

    // Counts breaks, not curves: the one without a curve is included, and index 2 below gives null
    // for it.
    EXPECT_EQ(reader.countCurrentObjects(), 3);
    EXPECT_EQ(reader.getCurrentObject(0), bound.curve.get());
    // `true` asks for the first point of the curve and `false` for the last; getCurrentStartValue
    // gives its x and getCurrentValueAt its y.
    EXPECT_EQ(reader.getCurrentStartValue(true, 0), 100.0f);
    EXPECT_EQ(reader.getCurrentStartValue(false, 0), 300.0f);
    EXPECT_EQ(reader.getCurrentValueAt(true, 0), 50.0f);
    EXPECT_EQ(reader.getCurrentValueAt(false, 0), 40.0f);
    // A curve without points counts as none.
    EXPECT_EQ(reader.getCurrentObject(1), empty.curve.get());
    EXPECT_EQ(reader.getCurrentStartValue(true, 1), 0.0f);
    EXPECT_EQ(reader.getCurrentValueAt(false, 1), 0.0f);
    // 2 is the break with a null curve id, 3 is past the end and -1 before the start.
    for (const int index : {2, 3, -1}) {
        EXPECT_EQ(reader.getCurrentObject(index), nullptr);
        EXPECT_EQ(reader.getCurrentStartValue(true, index), 0.0f);
    }
}

TEST_F(InformRecordReaderTest, ReliefLineOfACrossProfile)
{
    auto relief = makeCurveBlock({{0, 0, 0}, {10, 1, 0}, {20, 0, 0}});
    // A tick of two points comes first in the block and is no ground line.
    auto tick = makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{0, 0, 0}, {0, 5, 0}}, SpacePoint{},
                                      1.0f, false, LineType::KeepsPattern, relief.block->getId());
    relief.block->setEntities({tick, relief.curve});
    project->setCrossProfileEntities({relief.block});

    ProfileRecordValues values = crossProfileValues();
    auto withRelief = makeCrossProfileRecord(values);
    setValue(*withRelief, ProfileRole::ReliefBlock, L"Кривая выбрана");
    // Has to come after setValue, which overwrites the value id with the section id.
    profileRow(*withRelief, ProfileRole::ReliefBlock).setValueId(relief.block->getId());
    values.startPicket = L"20+00";
    auto withoutRelief = makeCrossProfileRecord(values);
    project->setCrossProfileInforms({withRelief, withoutRelief});

    EXPECT_EQ(reader.getObjectsByName(kCross, L"10"), relief.curve.get());
    EXPECT_EQ(reader.getObjectsByName(kCross, L"20"), nullptr);
    EXPECT_EQ(reader.getObjectsByName(kCross, L"30"), nullptr);

    // Asks about the id bound to the record, that of the block; the id of an entity inside the
    // block does not count.
    EXPECT_TRUE(reader.containsObject(kCross, relief.block->getId()));
    EXPECT_FALSE(reader.containsObject(kCross, tick->getId()));
}

TEST_F(InformRecordReaderTest, ReliefBlockTestAsksTheOwner)
{
    const Id blockId = newId();
    ProfileRecordValues values = crossProfileValues();
    values.reliefBlock = blockId;
    auto owner = makeCrossProfileRecord(values);
    auto part =
        makeRef<InformRecord>(kCross, newId(), owner->getSectionId(), InformLink{}, PropertyGridItemList{},
                              std::vector<InformRecordLink>{}, L"", owner->getId());
    // The part has no links of its own, so a lookup that reaches it first has to go through its
    // owner id to find the block.
    project->setCrossProfileInforms({part, owner});
    EXPECT_TRUE(reader.containsObject(kCross, blockId));

    auto orphan = makeRef<InformRecord>(kCross, newId(), Id{}, InformLink{}, PropertyGridItemList{},
                                        std::vector<InformRecordLink>{}, L"", newId());
    project->setCrossProfileInforms({orphan, owner});
    // The orphan comes first and its owner id names no record, so the call fails although the
    // record after it does hold the block.
    EXPECT_EQ(failureOf([&] { reader.containsObject(kCross, blockId); }), kInvalidInformIdMessage);
    linkPlainRow(*owner, ProfileRole::ReliefBlock, L"");
    project->setCrossProfileInforms({owner});
    EXPECT_EQ(failureOf([&] { reader.containsObject(kCross, blockId); }), kReliefBlockIdError);
}

TEST_F(InformRecordReaderTest, RecordTextAndLinkedItems)
{
    ProfileRecordValues values;
    values.startPicket = L"12+5.5";
    auto window = makeProfileWindow(values);
    // 12 + 5.5 / 100 = 12.055: what follows the plus is metres, not decimals, so "5.5" and "05.5"
    // mean the same.
    EXPECT_EQ(reader.getRecordText(*window), L"12.055");
    setValue(*window, ProfileRole::StartPicket, L"12+05.5");
    EXPECT_EQ(reader.getRecordText(*window), L"12.055");

    EXPECT_EQ(reader.findLinkedItem(*window, ProfileRole::ReliefBlock),
              &profileRow(*window, ProfileRole::ReliefBlock));
    // Boreholes belong to the breaks of a longitudinal window, so the window itself has no such
    // link.
    EXPECT_EQ(reader.findLinkedItem(*window, ProfileRole::FaultBoreholes), nullptr);
    linkPlainRow(*window, ProfileRole::ReliefBlock, L"");
    EXPECT_EQ(reader.findLinkedItem(*window, ProfileRole::ReliefBlock), nullptr);

    unlink(*window, ProfileRole::StartPicket);
    EXPECT_EQ(reader.getRecordText(*window), L"");
}

} // namespace
} // namespace kv
