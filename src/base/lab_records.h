#pragma once

#include <string>
#include <utility>

namespace kv {

// Plain records of the project's laboratory data. The default lists of the term tables are made of
// them, so they sit below the constants.

/// One laboratory value of a property (code 0 to 67). The project file stores code, flag and value;
/// the integer pair lives in memory only.
struct LabCodeValue
{
    int code = 0;
    bool flag = true;
    std::wstring value;
    std::pair<int, int> range{0, 999};
    friend bool operator==(const LabCodeValue&, const LabCodeValue&) = default;
};

/// A coded text; also the element of a map from code to text.
struct LabCodeText
{
    int code = 0;
    std::wstring text;
    friend bool operator==(const LabCodeText&, const LabCodeText&) = default;
};

/// A code with three texts: a default laboratory row.
struct LabCodeRow
{
    int code = 0;
    std::wstring text1;
    std::wstring text2;
    std::wstring text3;
    friend bool operator==(const LabCodeRow&, const LabCodeRow&) = default;
};

/// A code with three texts and an extra pair of a number and a text: a default laboratory test triple.
struct LabCodeTriple
{
    int code = 0;
    std::wstring text1;
    std::wstring text2;
    std::wstring text3;
    int number = 0;
    std::wstring text4;
    friend bool operator==(const LabCodeTriple&, const LabCodeTriple&) = default;
};

/// A laboratory table row: a 32-bit value and six texts.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the compiler's, in its own ==
struct LabTableRow
{
    int value = 0;
    std::wstring texts[6];
    friend bool operator==(const LabTableRow&, const LabTableRow&) = default;
};

} // namespace kv
