#pragma once

#include "converters/common/converter_entry.h"
#include "converters/common/kv_exception.h"
#include "model/strata/column_file.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace kv {

// The older stratigraphic column file: a compound document with the version stream
// "Version_CLF" and the column's records in "Storage_CLF"/"CLF_DATA", in format 1.00, 1.02 or 1.03.

inline constexpr std::int32_t kOldColumnIdentifier = 0x28121965;

/// The failure of a file that is no compound document.
class OldColumnNotCompound : public KVException
{
public:
    using KVException::KVException;
};

/// The records of the older column file `bytes`, ready for the current column file; none when it is
/// no older column (no version stream or no "Storage_CLF"). A file that is no compound document,
/// a damaged one and one of another identifier or version throw KVException: the first as
/// OldColumnNotCompound, the last two as ConversionStopped.
std::optional<std::vector<ColumnFileRecord>> readOldColumnFile(const std::string& bytes);

/// The whole conversion of the file at `path` into the bytes of its current column file; none when
/// the path names no older column file.
std::optional<std::string> convertOldColumnFile(const QString& path);

/// The reader of the column converter's run. A file that is no compound document is told through
/// `reportNotCompound` alone, whose box bears the project converter's title; the run then tells
/// that nothing was read.
OldFileReader oldColumnFileReader(const MessageSink& reportNotCompound);

} // namespace kv
