#pragma once

#include "constants/shared_texts.h"

#include "base/lab_records.h"
#include "constants/codes.h"

#include <map>
#include <string>
#include <vector>

namespace kv {

// Laboratory properties by their code 0-67: names, symbols, code lists and default record lists.

/// Name and unit of every property, codes 0-67 in both languages.
extern const TermTable kLabPropertyNames;
/// One default value record a property, codes 0-67.
extern const std::vector<LabCodeValue> kLabDefaultValues0To67;
/// The derived properties of the statistics, walked after kCodeListB.
extern const std::vector<int> kCodeListA;
/// The properties whose statistics come from the sample values.
extern const std::vector<int> kCodeListB;
extern const std::vector<int> kCodeList1To18;

/// The symbol of each property; codes 46-67 have the empty text. Characters from U+0080 up are
/// glyphs of the symbol font.
extern const std::map<int, std::wstring> kLabPropertySymbols;

// Default property lists of the kinds of soil
extern const std::vector<LabCodeValue> kLabDefaultsPlastic;
extern const std::vector<LabCodeValue> kLabDefaultsPlasticFrozen;
extern const std::vector<LabCodeValue> kLabDefaultsNonPlasticFrozen;
extern const std::vector<LabCodeValue> kLabDefaultsAll; ///< every code from 0 to 44 once
extern const std::vector<LabCodeValue> kLabDefaultsRockFrozen;
extern const std::vector<LabCodeValue> kLabDefaultsNonPlastic;

/// The kinds of test of the subsidence test, codes 21-25.
extern const TermTable kSubsidenceTestKinds;
/// The units of compression-test readings: 1 centimetres, 2 millimetres.
extern const std::map<int, std::wstring> kCompressionUnitNames;

// Decimal step texts. The three series share no text; the reverse tables match a text exactly.
extern const std::wstring kZeroText;     ///< "0.0", also step 0 of kDecimalStepTexts40
extern const std::wstring kOneTenthText; ///< "0.1", also step 8 of kDecimalStepTexts40
extern const std::map<int, std::wstring> kDecimalStepTexts40;
extern const std::map<int, std::wstring> kDecimalStepTexts38;
extern const std::map<int, std::wstring> kDecimalStepTexts14;
extern const std::map<std::wstring, int> kDecimalStepByText40;
extern const std::map<std::wstring, int> kDecimalStepByText38;

/// The friction-angle caption of the strength characteristics, on one line.
/// The pressure steps of `kDecimalStepTexts38` (items 0 to 37, the same in both languages) and the
/// strength captions of a shear test (38 to 40 on two lines, 41 to 43 on one).
extern const TermTable kLabPressureAndStrengthTexts;

// Default laboratory lists, one empty record a step of the series above
extern const std::vector<LabCodeTriple> kLabDefaultTriples0To39;
extern const std::vector<LabCodeText> kLabDefaultTexts0To37;
extern const std::vector<LabCodeRow> kLabDefaultRows0To13;
extern const std::vector<LabTableRow> kLabDefaultTableRows; ///< always empty

} // namespace kv
