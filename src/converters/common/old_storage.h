#pragma once

#include "converters/common/record_reader.h"
#include "platform/storage/compound_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The storages of the older files as the converters open them: a listed element that cannot be
// read throws KVException with the damaged-project text; only an unlisted one is missing.
//
// A changed name in the directory reads as another sound name, so the names are checked as well.
// The older program named its elements with Latin letters, digits and "_" alone; any other
// character in a storage the converter reads is damage. And an element a reader looks for is
// missing only when nothing beside it bears a name no reader knows that may be the element's own,
// changed (mayBeRenamed): otherwise the storage is damage. Any other element of an unknown name is
// named on standard error and left out: sound files hold sections and storages of modules that no
// reader converts beside optional elements that are absent.

/// Whether the converter reads the elements of a storage it opens, so that their names count.
enum class ElementNames {
    Checked,
    NotRead
};

std::optional<CompoundStorage> openOldStorage(const CompoundStorage& parent, const std::wstring& name,
                                              ElementNames names = ElementNames::Checked);
std::vector<std::wstring> listOldElements(const CompoundStorage& storage);
std::optional<std::string> readOldStream(const CompoundStorage& parent, const std::wstring& name);
/// Checks the names of a document's root as openOldStorage checks those of a storage it opens,
/// once the root lists a name of the older files; a root that lists none is no older file.
void checkOldRootNames(const CompoundStorage& root);
/// True when `name` is the name of an element that some reader of the older files looks for.
bool isKnownOldName(const std::wstring& name);
/// Whether the unknown name `unknown` may be `wanted` changed by damage: of the same length with
/// one character different (letter case aside), or one of the two the start of the other (a
/// changed length field).
bool mayBeRenamed(const std::wstring& unknown, const std::wstring& wanted);
/// The index of a column's row storage, "CLF_DATA_" and digits in any letter case (the largest
/// index for more digits than it holds); none for another name.
std::optional<std::int64_t> oldColumnRowIndex(const std::wstring& name);
/// The stream of the same name inside the storage `name` ("STORAGE_DATA" in "STORAGE_DATA").
std::optional<std::string> readNestedStream(const CompoundStorage& parent, const std::wstring& name);

/// What a data storage holds: its record version, the number stored after it, and its data stream.
struct OldRecords
{
    /// None when the storage has no version stream; such a storage is skipped unless its reader
    /// knows a default.
    std::optional<std::int32_t> version;
    std::int32_t extra = 0;
    /// None when the storage has no data stream.
    std::optional<std::string> data;
};

/// What a reader takes from a version stream: most read the version and the number after it, some
/// only the version, so that a stream of four bytes serves them.
enum class VersionFields {
    VersionAndNumber,
    VersionOnly
};

/// Opens the data storage `name` of a section; none when the storage is missing. A version stream
/// shorter than the numbers read from it is damage.
std::optional<OldRecords> openOldRecords(const CompoundStorage& section, const std::wstring& name,
                                         VersionFields fields = VersionFields::VersionAndNumber);

/// A data stream to convert, with its record version.
struct VersionedRecords
{
    std::int32_t version = 0;
    RecordReader reader;
};

/// The records of the data storage `name` of a section; none when the storage or its data stream
/// is missing. Data without a record version cannot be read: it is named as left out, and none.
std::optional<VersionedRecords> openVersionedRecords(const CompoundStorage& section, const std::wstring& name,
                                                     VersionFields fields = VersionFields::VersionAndNumber);

/// Names a storage that holds data the converter leaves out (an unknown or missing record
/// version, or one that is read and not converted) in one line on standard error; the
/// conversion goes on. The user is told of it as well, after the conversion (takeUserNotes).
void reportNotConverted(const std::wstring& storage, std::optional<std::int32_t> version);
/// Names, as reportNotConverted does, a storage left out for the storage mode (or save type)
/// `mode` read: one that no reader knows, or one that reads other storages than this.
void reportModeNotConverted(const std::wstring& storage, std::int32_t mode);
/// What the user is to be told of the conversion that ran since the last call, and forgets it.
std::vector<std::wstring> takeUserNotes();
/// Names a section storage that holds data and that no reader converts.
void reportSectionNotConverted(const std::wstring& section);

} // namespace kv
