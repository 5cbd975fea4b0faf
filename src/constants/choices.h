#pragma once

#include "base/geometry.h"
#include "constants/codes.h"

#include <QMatrix3x3>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv {

// Choice lists and small code maps, with the number texts and Roman numerals they are made of.

// Numbers as text, shown as they stand and never parsed back by the lists below.
extern const std::wstring kText0p6;
extern const std::wstring kText0p7;
extern const std::wstring kText0p8;
extern const std::wstring kText0p9;
extern const std::wstring kText1p0;
extern const std::wstring kText1p3;
extern const std::wstring kText1;
extern const std::wstring kText2;
extern const std::wstring kText5;
extern const std::wstring kText10;
extern const std::wstring kText20;
extern const std::wstring kText50;
extern const std::wstring kText100;

// Roman numerals, of Latin capital letters I
extern const std::wstring kRomanOne;
extern const std::wstring kRomanTwo;
extern const std::wstring kRomanThree;

// Sample kinds
extern const std::wstring kSampleKindDisturbed;
extern const std::wstring kSampleKindMonolith;
extern const std::wstring kSampleKindBulk;
extern const std::map<SampleKind, std::wstring> kSampleKindNames;
extern const std::map<std::wstring, SampleKind> kSampleKindByName;

// Probe types of a static-probing point
extern const std::map<int, std::wstring> kProbeTypeNames;
extern const std::map<std::wstring, int> kProbeTypeByName;
/// 0 to 2 the numerals, 3 the empty text.
extern const std::map<int, std::wstring> kRomanNumeralsTo3;

/// A choice: the text shown and the step it stands for, keyed by the index of the choice.
template <class Step>
using StepChoices = std::map<int, std::pair<std::wstring, Step>>;

extern const StepChoices<int> kStepChoices1To100;
/// Read at a place of its own; the same list as kStepChoices1To100.
extern const StepChoices<int>& kStepChoices1To100B;
extern const StepChoices<int> kStepChoices1To10;
/// The depth scale: "1" stands for 10 drawing units a metre and "2" for 5.
extern const StepChoices<float> kStepChoices1To2;

// Coefficient choices of the pile calculation
extern const std::map<int, std::wstring> kCoefficientChoices0p8To1p0;
extern const std::map<int, std::wstring> kCoefficientChoices0p9To1p3;

// Working-condition coefficients of a pile side in sand, sandy loam, loam and clay, one map a pile
// kind; the row numbers run on from one kind to the next.
extern const std::map<int, std::wstring> kPileSideCoefficientsRows0To3;
extern const std::map<int, std::wstring> kPileSideCoefficientsRows4To7;
extern const std::map<int, std::wstring> kPileSideCoefficientsRows8To11;
extern const std::map<int, std::wstring> kPileSideCoefficientsRows12To15;
extern const std::map<int, std::wstring> kPileSideCoefficientsRows16To19;
extern const std::map<int, std::wstring> kPileSideCoefficientsRows20To23;
extern const std::map<int, std::wstring> kPileSideCoefficientsRows24To27;
extern const std::map<int, std::wstring> kPileSideCoefficientsRows28To31;
extern const std::map<int, std::wstring> kPileSideCoefficientsRows32To35;
/// By the key of kPileKindNames; the group heading (key 2) has none.
extern const std::map<int, std::map<int, std::wstring>> kPileSideCoefficients;

// Settings choices
extern const QString kPortionThird;
extern const QString kPortionHalf;
extern const QString kPortionFull;
extern const QStringList kPortionNames;
extern const QString kCadAddOnDefault;
extern const QStringList kCadAddOnNames;

// Code maps of the static-probing graphs and the section calculation
extern const std::map<int, float> kFactorByCode3;
/// Soil type of a static-probing record to a ground code; readers take 999 for a missing code.
extern const std::map<int, int> kCodeToCodeMap;

/// The linked records of a plain property grid item: always empty.
extern const std::vector<std::wstring> kEmptyRecordList;
extern const SpacePoint kPaleRedPoint; ///< the colour of a highlighted entity
extern const SpacePoint kRedPoint;     ///< the colour of a selected entity

extern const QMatrix3x3 kIdentityMatrix3;
extern const QMatrix4x4 kZeroMatrix4;
/// Scales by one half and moves by one half.
extern const QMatrix4x4 kBiasMatrix4;
extern const QQuaternion kIdentityRotation;

} // namespace kv
