#pragma once

#include "base/mobject.h"
#include "model/entities/gl_hatch.h"

#include <QString>

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace kv {

/// The fill patterns of the grounds, by ground code.
using HatchMasks = std::map<int, HatchMask>;

/// The hatch library: the fill pattern of each ground that has one. Loaded once at start-up from
/// the installed file and never saved.
struct IDBHatch
{
    virtual ~IDBHatch() = default;
    /// The pattern of the ground code; null when the library has none for it.
    virtual const HatchMask* findMask(int groundCode) const = 0;
    virtual const HatchMasks& getMasks() const = 0;
};

class DBHatch final : public MObject, public IDBHatch
{
public:
    explicit DBHatch(HatchMasks masks) : masks_(std::move(masks)) {}

    const HatchMask* findMask(int groundCode) const override;
    const HatchMasks& getMasks() const override { return masks_; }

private:
    HatchMasks masks_;
};

// The hatch file: "HatchDB", a zero byte, the version 100 as int32; then an int32 count and, per
// entry, the int32 ground code and the 128 bytes of its pattern. All integers are little-endian.

inline constexpr std::string_view kHatchFileMagic = "HatchDB";
inline constexpr std::size_t kHatchFileHeaderSize = 12;

/// Checks the 12 bytes at `offset` and moves past them. Fewer than 12 bytes throw
/// std::out_of_range, not MException.
bool isHatchFileHeader(std::string_view bytes, std::size_t& offset);

/// Reads a hatch file held in memory.
class DBFromHatchFilev100Factory
{
public:
    DBFromHatchFilev100Factory(QString path, std::string bytes);

    /// The store, with the first reference. A damaged file or one of another kind throws
    /// MException; a file too short for its header throws std::out_of_range. Of two entries of one
    /// code the first is kept.
    Ref<DBHatch> create() const;

private:
    QString path_;
    std::string bytes_;
};

void writeHatchFile(std::ostream& out, const HatchMasks& masks);

/// "hatch/gl/hatch.dat" beside the program.
QString installedHatchFilePath();

/// The message of a hatch file that cannot be read.
extern const std::wstring kUnknownHatchReadError;

/// Loads the hatch library as the program does at start-up. A missing file throws MException.
/// A file without the extension ".dat" or with another header gives no store (null). Every
/// failure to read it throws MException, also one that is not an MException inside.
Ref<DBHatch> loadHatchLibrary(const QString& path);

} // namespace kv
