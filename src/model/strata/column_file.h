#pragma once

#include "model/strata/stratigraphic_column.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The column file (".STR", "StratigraphicDB" version 101): one stratigraphic column, its name and
// its units from top to bottom. The layout is in docs/formats.md. No widgets here: the column
// converter links this code as well.

/// The 15 letters that open a column file; a zero byte and the version follow.
inline constexpr std::string_view kColumnFileMagic{"StratigraphicDB"};
inline constexpr std::int32_t kColumnFileVersion = 101;
inline constexpr std::size_t kColumnFileHeaderSize = 20;
/// A unit with empty texts and pictures.
inline constexpr std::size_t kColumnFileRecordMinimumSize = 70;

/// True when the file starts with the magic letters and version 101 (byte 15 is not looked at).
/// A file too short for the header is damaged, not of another format: it throws MException.
bool isStratigraphicColumnFile(std::string_view bytes);

/// Reads a column file of version 101 held in memory. The column takes the name of the file it was
/// read from (the last component of `path`), not the one stored inside, so that a copied or renamed
/// file is saved under its own name. `layerNumber` is 1 and `selected` 0 in every record. A cut or
/// damaged file throws MException naming the path; no part of the column is returned.
Ref<DBStratigraphicColumn> readStratigraphicColumn(const QString& path, const std::string& bytes);

/// An index text as the column file stores it: only the 118 characters of the index font, one byte
/// each; every other character is dropped.
std::string encodeColumnIndexText(std::wstring_view text);

/// One unit as the file holds it, its eleven index texts already in index-font codes (in the order
/// of `kColumnLayerIndexTexts`). Bytes outside the 118 codes are dropped when it is written.
struct ColumnFileRecord
{
    std::int32_t layerNumber = 1;
    std::array<std::string, 11> indexCodes;
    std::uint8_t pictureFlag = 0; // 1 SVG document, 0 Windows metafile; other values are kept
    std::vector<std::uint8_t> picture;
    std::int32_t groundCode = kNoGroundCode;
    std::int32_t featureCode = kNoFeatureCode;
    std::int32_t backgroundCode = kNoBackgroundCode;
    std::uint8_t hatchFlag = 0;
    std::vector<std::uint8_t> hatchPicture;
};

/// The unit with its index texts encoded; a flag wider than a byte keeps its low byte.
ColumnFileRecord toColumnFileRecord(const StratigraphicColumnRecord& record);

/// Whether the index texts written keep only the codes of the index font, or every byte given.
/// The column converter copies the older file's bytes as they stand.
enum class ColumnIndexBytes {
    FontCodesOnly,
    AsGiven
};

/// The whole file of a column named `storedName` (its file name with the suffix).
std::string formatColumnFile(std::wstring_view storedName, const std::vector<ColumnFileRecord>& records,
                             ColumnIndexBytes indexBytes = ColumnIndexBytes::FontCodesOnly);

/// Writes the records to `target` beside it and renames the new file over it, creating the folder
/// when missing; the name stored is the last component of `target`. Throws MException when the file
/// cannot be written; an old file is then left as it was.
void writeColumnFile(const QString& target, const std::vector<ColumnFileRecord>& records);

/// `writeColumnFile` for the records of an open column.
void writeStratigraphicColumn(const QString& target, const DBStratigraphicColumn& column);

} // namespace kv
