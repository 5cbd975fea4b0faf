/*
 * Drives the OLE layer with fake automation objects and checks what reaches the object, what comes
 * back and what is written to the log. In OleLayer a call goes through the controller to the
 * document, which notes it in the journal, while the controller writes its entries to the stream;
 * the tests look at one or both. The last two tests take the message filter by itself, first its
 * fixed answers and then how nested registrations install and restore it.
 */
#include "cad/message_filter.h"
#include "cad/ole_controller.h"
#include "fake_automation.h"
#include "support/default_settings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kv {
namespace {

using test::makeFake;

struct LogSettings : test::DefaultSettings
{
    bool log = true;
    // Recognises the log switch by its address; other keys get their default. Declaring one get
    // hides the overloads of the base, hence the using line below.
    bool get(const Setting<bool>& key) const override { return &key == &kIsLog ? log : key.defaultValue; }
    using DefaultSettings::get;
};

/// An OLE layer whose idle answer the test sets.
class GatedController : public OleController
{
public:
    using OleController::OleController;
    bool quiescent = true;
    bool isQuiescent() override { return quiescent; }
};

/// The entries of a log stream: each a 32-bit little-endian count and that many bytes.
std::vector<std::string> entriesOf(const std::string& bytes)
{
    std::vector<std::string> entries;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        // The step through uint8_t keeps bytes above 0x7F from being widened as negative numbers
        // and spoiling the count.
        const auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
        // Low byte first: 0A 00 00 00 gives 10, the length of "Layers 0" with its line end.
        const std::uint32_t count = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
        entries.push_back(bytes.substr(at + 4, count));
        at += 4 + count;
    }
    // Fails on a torn log: a count that is cut short leaves at before the end, and one that is too
    // large carries it past the end.
    EXPECT_EQ(at, bytes.size());
    return entries;
}

struct OleLayer : testing::Test
{
    std::shared_ptr<test::Journal> journal = std::make_shared<test::Journal>();
    Ref<test::FakeObject> document = makeFake(L"document", journal);
    Ref<test::FakeObject> layers = makeFake(L"layers", journal);
    LogSettings settings;
    std::ostringstream log;
    // Comes after settings and log, whose addresses it gets, so that it is also destroyed before
    // them.
    GatedController ole{&log, &settings};

    void SetUp() override { document->set(L"Layers", layers.get()); }
};

TEST_F(OleLayer, EachCallWritesOneSizedRecordOfMemberBlankStatusAndLineEnd)
{
    EXPECT_TRUE(ole.getObjectProperty(document.get(), L"Layers"));
    EXPECT_EQ(ole.callMethod(nullptr, L"Save"), status::kFail);
    document->fail(L"Open", status::kException, L"Файл не найден");
    AutomationStatus openStatus = 0;
    EXPECT_FALSE(
        ole.callForObjectWithStatus(document.get(), L"Open", openStatus, {ComVariant::fromString(L"a.dxf")}));
    EXPECT_EQ(openStatus, status::kException);
    document->set(L"IsQuiescent", ComVariant::fromBool(true));
    EXPECT_TRUE(ole.getBoolProperty(document.get(), L"IsQuiescent"));
    // Neither the handle read nor a put is logged.
    ole.getHandleProperty(document.get(), L"HWND");
    ole.putProperty(document.get(), L"Layer", {ComVariant::fromString(L"0")});

    const std::string bytes = log.str();
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 14), std::string("\x0A\0\0\0Layers 0\r\n", 14));
    // Failing statuses appear 64 bits wide: 0x80004005 is negative as a 32-bit number, so its sign
    // fills the upper half with f. Russian text is written one byte a letter, in Windows-1251,
    // where D4 is Ф.
    EXPECT_EQ(entriesOf(bytes),
              (std::vector<std::string>{
                  "Layers 0\r\n",
                  "Save ffffffff80004005\r\n",
                  // The error text: description, blank, source (none), blank, argument.
                  "Open ffffffff80020009 \xD4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED  a.dxf \r\n",
                  "IsQuiescent 0   \r\n",
              }));
}

TEST_F(OleLayer, NothingIsLoggedWithoutSettingsStreamOrTheLogSwitch)
{
    settings.log = false;
    ole.getObjectProperty(document.get(), L"Layers");
    GatedController withoutSettings(&log, nullptr);
    withoutSettings.getObjectProperty(document.get(), L"Layers");
    settings.log = true;
    GatedController withoutStream(nullptr, &settings);
    withoutStream.getObjectProperty(document.get(), L"Layers");
    EXPECT_TRUE(log.str().empty());
}

TEST_F(OleLayer, ARefusedGateMakesNoGatedCallAndGivesEachDefault)
{
    document->set(L"Height", ComVariant::fromDouble(2.5));
    document->set(L"Flag", ComVariant::fromBool(true));
    document->set(L"State", layers.get());
    ole.quiescent = false;

    EXPECT_EQ(ole.callMethod(document.get(), L"Regen"), status::kFail);
    EXPECT_FALSE(ole.getObjectProperty(document.get(), L"Layers"));
    EXPECT_EQ(ole.getFloatProperty(document.get(), L"Height"), 0.0);
    // A marker value: a refused call must leave the caller's status and error text as they were.
    AutomationStatus kept = 12345;
    EXPECT_FALSE(ole.getObjectPropertyWithStatus(document.get(), L"Layers", kept));
    EXPECT_EQ(kept, 12345);
    std::wstring errorText = L"untouched";
    EXPECT_FALSE(ole.getObjectPropertyWithError(document.get(), L"Layers", kept, errorText));
    EXPECT_EQ(errorText, L"untouched");
    EXPECT_TRUE(journal->empty());

    // The two calls the gate itself needs are made anyway.
    EXPECT_TRUE(ole.getBoolProperty(document.get(), L"Flag"));
    EXPECT_TRUE(ole.getNamedObject(document.get(), L"State"));
    EXPECT_EQ(journal->size(), 2u);
    // Entry 0 is the refused Regen; entry 1 shows that a refused read is logged too, with 1 where
    // a successful one has 0.
    EXPECT_EQ(entriesOf(log.str()).at(1), "Layers 1\r\n");
}

TEST_F(OleLayer, AnswersAreConvertedOrGiveTheDefaultOnFailureOrAnotherType)
{
    // These lists hold more numbers than fit: the third number of Point is dropped, and of 5
    // numbers read as pairs or 7 read as triples the last is left out.
    document->set(L"Point", ComVariant::fromDoubleArray({1.5, 2.5, 9}));
    document->set(L"Pairs", ComVariant::fromDoubleArray({1, 2, 3, 4, 5}));
    document->set(L"Triples", ComVariant::fromDoubleArray({1, 2, 3, 4, 5, 6, 7}));
    document->set(L"Name", ComVariant::fromString(L"Слой"));
    document->set(L"Count", ComVariant::fromLong(7));
    document->set(L"Text", ComVariant::fromString(L"not a number"));
    document->fail(L"Broken", status::kFail);

    EXPECT_EQ(ole.getPointProperty(document.get(), L"Point"), (SpacePoint{1.5f, 2.5f, 0}));
    EXPECT_EQ(ole.getPointList2DProperty(document.get(), L"Pairs"),
              (std::vector<SpacePoint>{{1, 2, 0}, {3, 4, 0}}));
    EXPECT_EQ(ole.getPointListProperty(document.get(), L"Triples"),
              (std::vector<SpacePoint>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(ole.getFloatListProperty(document.get(), L"Pairs"), (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ole.getStringProperty(document.get(), L"Name"), L"Слой");
    EXPECT_EQ(ole.getIntProperty(document.get(), L"Count"), 7);

    EXPECT_EQ(ole.getPointProperty(document.get(), L"Text"), SpacePoint{});
    EXPECT_TRUE(ole.getPointListProperty(document.get(), L"Name").empty());
    EXPECT_EQ(ole.getStringProperty(document.get(), L"Broken"), L"");
    EXPECT_EQ(ole.getFloatProperty(document.get(), L"Unknown"), 0.0);
    EXPECT_EQ(ole.getVariantProperty(document.get(), L"Broken").type(), VariantType::Empty);
}

TEST_F(OleLayer, ArgumentsReachTheObjectInParameterOrderAndPutsAsPuts)
{
    // OLE automation carries arguments last first, so three different types and values show
    // whether the object sees them in the order given here.
    ole.callMethod(document.get(), L"Move",
                   {ComVariant::fromInt(1), ComVariant::fromString(L"b"), ComVariant::fromBool(true)});
    ole.putProperty(document.get(), L"Layer", {ComVariant::fromString(L"Геология")});
    ASSERT_EQ(journal->size(), 2u);
    const test::Call& move = journal->at(0);
    EXPECT_EQ(move.kind, CallKind::Method);
    ASSERT_EQ(move.arguments.size(), 3u);
    EXPECT_EQ(move.arguments[0].intValue(), 1);
    EXPECT_EQ(move.arguments[1].stringValue(), L"b");
    EXPECT_TRUE(move.arguments[2].boolValue());
    EXPECT_EQ(journal->at(1).kind, CallKind::PropertyPut);
    EXPECT_EQ(ole.getStringProperty(document.get(), L"Layer"), L"Геология");
}

TEST(MessageFilter, AcceptsCallsRetriesOnlyLaterRejectionsAndCountsNothing)
{
    KVMessageFilter filter;
    void* untouched = &filter;
    EXPECT_EQ(filter.queryInterface(Id{}, &untouched), status::kNotImplemented);
    EXPECT_EQ(untouched, &filter);
    // The count calls answer the not-implemented code and keep no count, so the filter lives
    // exactly as long as its variable.
    EXPECT_EQ(filter.addRef(), 0x80004001u);
    EXPECT_EQ(filter.release(), 0x80004001u);
    EXPECT_EQ(filter.handleInComingCall(0, 0, 0, nullptr), 0u);
    // To OLE an answer from 0 to 99 means retry at once and -1 means give up; type 2 is a server
    // that asks to be tried later, type 1 one that refuses.
    EXPECT_EQ(filter.retryRejectedCall(0, 0, 2), 99);
    EXPECT_EQ(filter.retryRejectedCall(0, 0, 1), -1);
    EXPECT_EQ(filter.messagePending(0, 0, 0), 2u);
}

TEST(MessageFilter, ARegistrationInstallsItsFilterAndPutsThePreviousBack)
{
    // Holds only if no earlier test left a filter installed. Scopes end in reverse order, so inner
    // puts back outer's filter, and outer puts back none.
    ASSERT_EQ(currentMessageFilter(), nullptr);
    {
        MessageFilterRegistration outer;
        EXPECT_EQ(currentMessageFilter(), outer.filter());
        {
            MessageFilterRegistration inner;
            EXPECT_EQ(currentMessageFilter(), inner.filter());
        }
        EXPECT_EQ(currentMessageFilter(), outer.filter());
    }
    EXPECT_EQ(currentMessageFilter(), nullptr);
}

} // namespace
} // namespace kv
