#pragma once

#include "model/profiles/inform_record.h"
#include "platform/binary.h"

#include <ostream>

namespace kv {

// The binary form of the informational records in the project file. Ids are stored as their text
// form, points as three floats, and every list after an int32 count:
//   record: int32 type, header's first id, header's second id, int32 module, name, id, owner id,
//           section id, bool flag, the rows, the links (int32 kind, row id), the breaks (as records);
//   row:    id, owner id, name, value, int32 editor kind, int32 action code, value id, the named
//           points (text, point), the linked texts, the child rows.
// A plain row is written with action code 0, the null value id and empty lists; every row reads
// back as a profile row.

/// How many levels of breaks a record may hold, the record itself counted, and how many levels of
/// rows, its own rows counted. Deeper trees are neither written nor read.
inline constexpr int kMaxInformNesting = 256;

/// Throws MException when breaks or rows nest deeper than `kMaxInformNesting`, before anything is
/// written.
void writeInformRecord(std::ostream& out, const InformRecord& record);
/// The count, then each record.
void writeInformRecords(std::ostream& out, const InformRecordList& records);

/// Throws MException on a short or damaged record; counts are checked before anything is made for them.
Ref<InformRecord> readInformRecord(ByteReader& reader);
/// The count, then each record.
InformRecordList readInformRecords(ByteReader& reader);

/// Equal in every stored field, rows, links and breaks included.
bool sameContent(const InformRecord& a, const InformRecord& b);
bool sameContent(const PropertyGridItem& a, const PropertyGridItem& b);

} // namespace kv
