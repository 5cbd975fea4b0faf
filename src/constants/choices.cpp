/*
 * Builds lookup tables that turn a small integer, mostly a position in a choice list, into the
 * text shown and in some cases the number behind it, and adds a few fixed colours and matrices.
 * Texts come first, lists of them next, and tables made from other tables last; each step copies,
 * so a definition moved above its sources would copy unbuilt objects. Of the matrices at the end,
 * the one with 0.5 scales and offsets maps a coordinate from -1..1 to 0..1: -1 gives 0 and 1 gives
 * 1.
 */
#include "constants/choices.h"

#include "constants/table_builders.h"

namespace kv {

// The lists copy the texts defined above them: static initialisation runs in the order of this file.

const std::wstring kText0p6 = L"0.6";
const std::wstring kText0p7 = L"0.7";
const std::wstring kText0p8 = L"0.8";
const std::wstring kText0p9 = L"0.9";
const std::wstring kText1p0 = L"1.0";
const std::wstring kText1p3 = L"1.3";
// Not interchangeable with "1.0" above: the step lists show "1", the coefficient lists "1.0", and
// a lookup by text tells them apart.
const std::wstring kText1 = L"1";
const std::wstring kText2 = L"2";
const std::wstring kText5 = L"5";
const std::wstring kText10 = L"10";
const std::wstring kText20 = L"20";
const std::wstring kText50 = L"50";
const std::wstring kText100 = L"100";

const std::wstring kRomanOne = L"I";
const std::wstring kRomanTwo = L"II";
const std::wstring kRomanThree = L"III";

const std::wstring kSampleKindDisturbed = L"Нарушенная (Б|Н)";
const std::wstring kSampleKindMonolith = L"Монолит (М)";
const std::wstring kSampleKindBulk = L"Валовая (В)";
const std::map<SampleKind, std::wstring> kSampleKindNames{
    {SampleKind::Disturbed, kSampleKindDisturbed},
    {SampleKind::Monolith, kSampleKindMonolith},
    {SampleKind::Bulk, kSampleKindBulk},
};
// Derived from the names above, so a changed name needs one edit. The names have to stay distinct,
// since a text used for two kinds could lead back to only one of them.
const std::map<std::wstring, SampleKind> kSampleKindByName = invertMap(kSampleKindNames);

const std::map<int, std::wstring> kProbeTypeNames{{0, kRomanOne}, {1, kRomanTwo}};
// The number is one less than the numeral: "II" stands for 1.
const std::map<std::wstring, int> kProbeTypeByName = invertMap(kProbeTypeNames);
// Key 3 is present with an empty text, so looking it up succeeds and yields nothing to show; "III"
// is key 2.
const std::map<int, std::wstring> kRomanNumeralsTo3{
    {0, kRomanOne}, {1, kRomanTwo}, {2, kRomanThree}, {3, L""}};

// Text and number stand side by side and have to be changed together: position 4 shows "20" and
// carries 20.
const StepChoices<int> kStepChoices1To100{
    {0, {kText1, 1}},   {1, {kText2, 2}},   {2, {kText5, 5}},     {3, {kText10, 10}},
    {4, {kText20, 20}}, {5, {kText50, 50}}, {6, {kText100, 100}},
};
// A reference is initialised before any dynamic initialisation, so readers elsewhere may use it early.
const StepChoices<int>& kStepChoices1To100B = kStepChoices1To100;
const StepChoices<int> kStepChoices1To10{
    {0, {kText1, 1}},
    {1, {kText2, 2}},
    {2, {kText5, 5}},
    {3, {kText10, 10}},
};
// Here the number is not the one shown: "1" carries 10 and "2" carries 5, so text times number is
// 10 in both rows.
const StepChoices<float> kStepChoices1To2{{0, {kText1, 10.0f}}, {1, {kText2, 5.0f}}};

const std::map<int, std::wstring> kCoefficientChoices0p8To1p0{{0, kText0p8}, {1, kText1p0}};
const std::map<int, std::wstring> kCoefficientChoices0p9To1p3{{0, kText0p9}, {1, kText1p0}, {2, kText1p3}};

namespace {

/// Four rows from `firstRow` on: sand, sandy loam, loam, clay.
std::map<int, std::wstring> sideRows(int firstRow, const std::wstring& sand, const std::wstring& sandyLoam,
                                     const std::wstring& loam, const std::wstring& clay)
{
    // The keys are absolute row numbers, not 0 to 3. With firstRow 24 and the texts 1.0, 0.9, 0.7,
    // 0.6, clay is found under 27.
    return {{firstRow, sand}, {firstRow + 1, sandyLoam}, {firstRow + 2, loam}, {firstRow + 3, clay}};
}

} // namespace

const std::map<int, std::wstring> kPileSideCoefficientsRows0To3 =
    sideRows(0, kText0p8, kText0p8, kText0p8, kText0p7);
const std::map<int, std::wstring> kPileSideCoefficientsRows4To7 =
    sideRows(4, kText0p9, kText0p9, kText0p9, kText0p9);
const std::map<int, std::wstring> kPileSideCoefficientsRows8To11 =
    sideRows(8, kText0p7, kText0p7, kText0p7, kText0p6);
const std::map<int, std::wstring> kPileSideCoefficientsRows12To15 =
    sideRows(12, kText0p6, kText0p6, kText0p6, kText0p6);
const std::map<int, std::wstring> kPileSideCoefficientsRows16To19 =
    sideRows(16, kText0p8, kText0p8, kText0p8, kText0p7);
// Same texts as rows 0 to 3 and 16 to 19, but a map of its own because its keys differ.
const std::map<int, std::wstring> kPileSideCoefficientsRows20To23 =
    sideRows(20, kText0p8, kText0p8, kText0p8, kText0p7);
const std::map<int, std::wstring> kPileSideCoefficientsRows24To27 =
    sideRows(24, kText1p0, kText0p9, kText0p7, kText0p6);
const std::map<int, std::wstring> kPileSideCoefficientsRows28To31 =
    sideRows(28, kText0p7, kText0p7, kText0p7, kText0p6);
const std::map<int, std::wstring> kPileSideCoefficientsRows32To35 =
    sideRows(32, kText0p9, kText0p8, kText0p8, kText0p8);
// The outer keys skip 2 while the rows run on without a gap, so the first row is 4 * key for keys
// 0 and 1 and 4 * (key - 1) from key 3 on: key 7 starts at row 24. A lookup has to allow for the
// absent key 2 and use the absolute row inside.
const std::map<int, std::map<int, std::wstring>> kPileSideCoefficients{
    {0, kPileSideCoefficientsRows0To3},   {1, kPileSideCoefficientsRows4To7},
    {3, kPileSideCoefficientsRows8To11},  {4, kPileSideCoefficientsRows12To15},
    {5, kPileSideCoefficientsRows16To19}, {6, kPileSideCoefficientsRows20To23},
    {7, kPileSideCoefficientsRows24To27}, {8, kPileSideCoefficientsRows28To31},
    {9, kPileSideCoefficientsRows32To35},
};

const QString kPortionThird = QStringLiteral("Треть");
const QString kPortionHalf = QStringLiteral("Половина");
const QString kPortionFull = QStringLiteral("Полное");
// Positions count from 0, so 1 is the half.
const QStringList kPortionNames{kPortionThird, kPortionHalf, kPortionFull};
const QString kCadAddOnDefault = QStringLiteral("Надстройка САПР");
const QStringList kCadAddOnNames{kCadAddOnDefault};

// Codes start at 1, so code 0 has no factor, and the steps are uneven: 0.5, 1.5, 2.0.
const std::map<int, float> kFactorByCode3{{1, 0.5f}, {2, 1.5f}, {3, 2.0f}};
const std::map<int, int> kCodeToCodeMap{{0, 33}, {1, 31}, {2, 8}, {3, 27}, {4, 999}};

const std::vector<std::wstring> kEmptyRecordList;
// The coordinates hold red, green and blue from 0 to 1; the paler tone keeps full red and raises
// the other two to 0.52.
const SpacePoint kPaleRedPoint{1.0f, 0.52f, 0.52f};
const SpacePoint kRedPoint{1.0f, 0.0f, 0.0f};

namespace {

// Qt's matrix constructors take the values row by row; the comments give them in storage order.
constexpr float kIdentity3Rows[]{1, 0, 0, 0, 1, 0, 0, 0, 1};

} // namespace

// The constructor reads nine floats through a pointer without checking the length, so the array
// must keep nine values.
const QMatrix3x3 kIdentityMatrix3{kIdentity3Rows};
// The zeros are written out because a default-constructed QMatrix4x4 is the identity, not zero.
const QMatrix4x4 kZeroMatrix4{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Storage order (0.5, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0.5, 0, 0.5, 0.5, 0.5, 1).
const QMatrix4x4 kBiasMatrix4{0.5f, 0, 0, 0.5f, 0, 0.5f, 0, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 0, 1};
// (x, y, z, w) = (0, 0, 0, 1).
const QQuaternion kIdentityRotation{1, 0, 0, 0};

} // namespace kv
