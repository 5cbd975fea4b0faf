#pragma once

#include "base/mobject.h"
#include "model/stores/db_igk_preset.h"

#include <QString>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace kv {

// The preset file: "IgkPresetDB", a zero byte, the version 100 as int32; an int32 preset count;
// then per preset in name order: the name as a sized Windows-1251 text, the active flag (1 byte),
// the int32 kind, an int32 column count and per column the int32 type, the shown flag (1 byte)
// and the excluded flag (1 byte). All integers are little-endian.
//
// The program installs one preset file beside itself and never writes it: on first use it is
// copied into the user's data folder, and that copy is read and saved from then on.

inline constexpr std::string_view kIgkPresetFileMagic = "IgkPresetDB";
inline constexpr std::size_t kIgkPresetFileHeaderSize = 16;

/// "igkPreset/igkPreset.dat" beside the program.
QString installedIgkPresetFilePath();
/// "igkPreset/igkPreset.dat" in the user's data folder.
QString userIgkPresetFilePath();

/// Checks the 16 bytes at `offset` and moves past them. Fewer than 16 bytes throw
/// std::out_of_range, not MException.
bool isIgkPresetFileHeader(std::string_view bytes, std::size_t& offset);

/// Reads a preset file held in memory.
class DBFromIgkPresetFilev100Factory
{
public:
    DBFromIgkPresetFilev100Factory(QString path, std::string bytes);

    /// The store, with the first reference. A file that ends early, a count that cannot fit or a
    /// file of another kind throws MException; a file too short for its header throws
    /// std::out_of_range. Of two presets of one name the first is kept.
    Ref<DBIgkPreset> create() const;

private:
    QString path_;
    std::string bytes_;
};

void writeIgkPresetFile(std::ostream& out, const IgkPresets& presets);

/// Writes the presets of a store back over the user's preset file.
class IgkPresetFileWriter
{
public:
    /// Throws MException without a store, and when the file does not exist yet: the writer only
    /// ever replaces the file that the presets were read from.
    explicit IgkPresetFileWriter(const IDBIgkPreset* store, QString path = userIgkPresetFilePath());

    /// Replaces the file whole; every failure throws MException and leaves the old file as it was.
    void write() const;

private:
    const IDBIgkPreset* store_;
    QString path_;
};

/// Loads presets as the program does at start-up. A missing file throws MException. A file
/// without the extension ".dat" or with another header gives no store (null). Every failure to
/// read it throws MException, also one that is not an MException inside.
Ref<DBIgkPreset> loadIgkPresets(const QString& path);

/// Loads the user's presets, first copying the installed file there when the user has none.
/// Throws MException when neither file exists or the copy cannot be made.
Ref<DBIgkPreset> openUserIgkPresets(const QString& installedPath = installedIgkPresetFilePath(),
                                    const QString& userPath = userIgkPresetFilePath());

} // namespace kv
