#pragma once

#include "converters/migrator/converted_project.h"
#include "converters/migrator/old_record_fields.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

// The parts of the laboratory section: the storages of the project's laboratory defaults, the
// working lists that they leave for the sample register, and the register, which joins them into
// per-sample data.

/// How a laboratory list stores its records: raw (record version 100), in its record class's
/// archive form (102), or inline with a number before each record (103 and later).
enum class LabEncoding {
    Raw,
    Archive,
    Inline
};

/// The encoding of the counted lists of a storage by its record version; none for version 101,
/// which ends its lists with a marker instead of counting them.
std::optional<LabEncoding> countedListEncoding(std::int32_t version);

/// The two heights of a ring of the compression device, for one test of a sample.
struct OldRing
{
    std::int32_t sampleNumber = 0;
    std::int32_t testNumber = 0;
    double first = 0;
    double second = 0;
};

/// The ground kind of a rock sample.
struct OldRockGround
{
    std::int32_t sampleNumber = 0;
    std::int32_t code = 0;
    std::wstring groundText;
};

/// What the earlier storages of the section leave for the register.
struct LabWorkingLists
{
    std::vector<OldRing> rings;
    std::vector<OldRockGround> rockGrounds;
};

/// A laboratory number typed by hand for a sample.
struct ManualLabNumber
{
    std::int32_t sampleNumber = 0;
    std::wstring text;
};

/// A granulometry fraction under its older number, 1 to 16.
struct OldFraction
{
    std::int32_t number = 0;
    std::wstring text;
};

/// One laboratory test of a sample in the register, whatever its record version.
struct RegisterEntry
{
    std::int32_t sampleNumber = 0;
    std::int32_t labNumber = 0;
    std::wstring pointName;
    std::wstring depth;
    std::int32_t testKind = 0;
    std::vector<LabCodeValue> indexValues;
    std::vector<OldFraction> fractions;
    std::vector<LabCodeTriple> compressionRows;
    std::vector<LabCodeText> shearRows;
    std::vector<LabCodeRow> swellingRows;
    std::vector<LabTableRow> shrinkageRows;
};

// The record lists of the laboratory: an int32 count, then the records in the given encoding.
// Swelling and shrinkage rows have no raw form.
std::vector<LabCodeValue> readIndexValues(RecordReader& reader, LabEncoding encoding);
std::vector<OldFraction> readFractions(RecordReader& reader, LabEncoding encoding);
std::vector<LabCodeTriple> readCompressionRows(RecordReader& reader, LabEncoding encoding);
std::vector<LabCodeText> readShearRows(RecordReader& reader, LabEncoding encoding);
std::vector<LabCodeRow> readSwellingRows(RecordReader& reader, LabEncoding encoding);
std::vector<LabTableRow> readShrinkageRows(RecordReader& reader, LabEncoding encoding);

/// The last storages of the section: the manual laboratory numbers and the sample register.
void readManualNumbersAndRegister(const CompoundStorage& section, DBProjectProxy& project,
                                  const LabWorkingLists& lists);

/// Builds the per-sample data from the register entries (in file order), the manual numbers and
/// the working lists, and replaces `labSamples` with it.
void convertRegister(const std::vector<RegisterEntry>& entries,
                     const std::vector<ManualLabNumber>& manualNumbers, const LabWorkingLists& lists,
                     DBProjectProxy& project);

} // namespace kv
