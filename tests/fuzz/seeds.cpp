/*
 * Builds the starting inputs of the fuzz runs in memory. seedsOf looks a reader's name up in a
 * table of maker functions, and each maker fills small records or drawings and turns them into
 * bytes with the project's writers or the test builders. damagedSeedsOf takes one old-format seed
 * from the same makers and returns copies of it, each with one directory entry broken or renamed.
 * The workbook and drawing-model seeds begin with a byte that is a position in a table of seeds.h,
 * so reordering those tables changes what the seeds mean. The skeleton workbook is read from disk
 * once and then kept.
 */
#include "seeds.h"

#include "constants/old_format.h"
#include "model/project/file/project_file_writer.h"
#include "model/stores/db_hatch.h"
#include "model/stores/igk_preset_file.h"
#include "model/strata/column_file.h"
#include "platform/drawing/dxf.h"
#include "platform/files.h"
#include "platform/workbook/package.h"

#include "converters/migrator/old_project_builder.h"
#include "converters/migrator/old_streams.h"
#include "model/project/file/project_fixture.h"
#include "platform/drawing/sample_drawings.h"
#include "support/compound_file_builder.h"
#include "support/metafile_builder.h"
#include "support/old_column_builder.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>

#include <algorithm>
#include <map>
#include <sstream>

namespace kv::fuzz {
namespace {

// Copies by the vector's length, so zero bytes inside a binary file survive.
std::string asString(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A literal passed here gives its characters without the closing zero, because the view's length
// ends before it.
std::vector<std::uint8_t> asBytes(std::string_view text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

/// A picture with every kind of record the player draws, an embedded bitmap among them.
std::string metafile()
{
    QImage image(3, 2, QImage::Format_RGB32);
    // QImage leaves its pixels uninitialised, so the fill must come before the single blue pixel;
    // without it the seed's bytes could differ from run to run.
    image.fill(Qt::red);
    image.setPixel(1, 1, qRgb(0, 0, 255));
    test::MetafileBuilder picture;
    // A metafile numbers its objects in the order they are created, each in the lowest free slot:
    // the pen is 0, the brush 1 and the font 2, which is what the three selects and the later
    // remove(1) refer to. restoreState(-1) goes back to the latest saved state, so it needs the
    // saveState at the start.
    picture.windowOrigin(0, 0)
        .windowExtent(170, 40)
        .saveState()
        .pen(0, 2, Qt::black)
        .brush(0, Qt::green)
        .font(12, "Times New Roman")
        .select(0)
        .select(1)
        .select(2)
        .moveTo(1, 1)
        .lineTo(100, 30)
        .polygon({{5, 5}, {60, 5}, {30, 35}})
        .polyline({{0, 39}, {169, 0}})
        .ellipse({10, 10, 40, 20})
        .textOut(20, 20, "\xCF\xE5\xF1\xEE\xEA")
        .stretchBitmap({100, 5, 30, 20}, test::MetafileBuilder::bitmap(image, 8), 3, 2)
        .remove(1)
        .restoreState(-1);
    return asString(picture.bytes());
}

std::vector<Seed> projectSeeds()
{
    std::ostringstream full;
    writeProjectFile(full, *test::fullProject());
    std::ostringstream empty;
    // The new project is a temporary that lives to the end of this statement, which is long enough
    // for the write.
    writeProjectFile(empty, *makeRef<DBProject>());
    return {{"full", full.str()}, {"empty", empty.str()}};
}

// The two units fill different fields: the first has a picture, a ground and a hatch picture, the
// second just a layer number and an index text in the fourth place. The other seed has no units at
// all.
std::vector<Seed> columnSeeds()
{
    ColumnFileRecord sand;
    sand.indexCodes[0] = encodeColumnIndexText(L"aQ4");
    // The flag goes with the picture bytes below; the clay unit leaves both at their defaults.
    sand.pictureFlag = 1;
    sand.picture = asBytes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"/>");
    sand.groundCode = 12;
    // The whole metafile seed is nested here, so changes to a column file reach picture records
    // too.
    sand.hatchPicture = asBytes(metafile());
    ColumnFileRecord clay;
    clay.layerNumber = 2;
    clay.indexCodes[3] = encodeColumnIndexText(L"J3,K1");
    return {{"two_units", formatColumnFile(L"Песок.str", {sand, clay})},
            {"empty", formatColumnFile(L"0.str", {})}};
}

// One file holds both preset kinds, both values of the leading flag, two columns with opposite
// flags, and a preset with an empty column list.
std::vector<Seed> presetSeeds()
{
    IgkPresets presets;
    presets[L"Стандартная"] = {
        true,
        IgkPresetKind::Standard,
        {{IgkColumnType::GeologicalIndex, true, false}, {IgkColumnType::Depth, false, true}}};
    presets[L"Своя"] = {false, IgkPresetKind::User, {}};
    std::ostringstream out;
    writeIgkPresetFile(out, presets);
    return {{"two_presets", out.str()}};
}

std::vector<Seed> hatchSeeds()
{
    HatchMasks masks;
    // The two fills differ in bits, 10101010 against 00001111, so the masks can be told apart in
    // the file.
    masks[12].fill(0xAA);
    masks[31].fill(0x0F);
    std::ostringstream out;
    writeHatchFile(out, masks);
    return {{"two_masks", out.str()}};
}

// One drawing comes from the samples, the other has nothing set but its version, so the output for
// an empty R12 drawing is a starting point as well.
std::vector<Seed> dxfSeeds()
{
    drawing::Drawing older;
    older.version = drawing::DxfVersion::R12;
    return {{"every_kind", drawing::formatDxf(drawing::samples::everyKind())},
            {"empty_r12", drawing::formatDxf(older)}};
}

// The first seed is a whole package, a ZIP file that starts with the letter P (0x50). The others
// are the XML of one part behind its index, 0 to 4, which is a control byte, so the two forms
// cannot be confused.
std::vector<Seed> workbookSeeds()
{
    std::vector<Seed> seeds{{"skeleton", writePackageBytes(skeletonWorkbookParts())}};
    for (std::size_t index = 0; index < std::size(kWorkbookXmlParts); ++index) {
        // For index 1 the styles part gives the seed xml_1, starting with byte 0x01. The cast to
        // char makes the plus prepend a byte, a zero byte for index 0. A part that the skeleton
        // lacks adds no seed, and the names of the others keep their index.
        for (const PackagePart& part : skeletonWorkbookParts())
            if (part.name == kWorkbookXmlParts[index])
                seeds.push_back({"xml_" + std::to_string(index), char(index) + part.bytes});
    }
    return seeds;
}

std::vector<Seed> metafileSeeds()
{
    return {{"every_record", metafile()}};
}

/// One way of damaging a directory entry that a reader must tell from a missing element.
struct EntryDamage
{
    // Becomes the end of the seed's name, after an underscore.
    const char* name;
    test::EntryField field;
    std::uint32_t value;
    bool ofStream; ///< damages the seed's stream rather than its storage
};

// Each value breaks a rule of the compound file format: entry types stop at 5, colours are 0 or 1,
// a name takes at most 64 bytes, and entry 0 is the root, which is nobody's sibling. The start and
// child values lie below the format's special markers, which begin at 0xFFFFFFFA, so they read as
// ordinary numbers that point far outside the file, not as "none".
constexpr EntryDamage kEntryDamages[] = {
    {"type_7", test::EntryField::Type, 7, false},
    {"size_past_end", test::EntryField::Size, 0xFFFFFFF0, true},
    {"chain_past_end", test::EntryField::Start, 0x00FFFFF0, true},
    {"sibling_to_root", test::EntryField::Left, 0, false},
    {"child_past_directory", test::EntryField::Child, 0x7FFFFFFF, false},
    {"name_past_field", test::EntryField::NameLength, 66, false},
    {"colour_2", test::EntryField::Colour, 2, false},
};

/// A name changed into another sound one, which a reader must tell from a missing element.
struct NameDamage
{
    const char* name;
    std::wstring entry;
    // The names used below keep the length of the old one. The format orders siblings by length
    // first and then by letters, so a changed first letter is what puts a name out of its place.
    std::wstring renamed;
};

/// A copy of `whole` for each way of damaging the entry of `storage` or of `stream`, and one for
/// each changed name.
std::vector<Seed> withDamagedEntries(const Seed& whole, const std::wstring& storage,
                                     const std::wstring& stream, const std::vector<NameDamage>& names)
{
    // Each seed starts from a fresh copy of the whole file and is changed in place, so it carries
    // one damage. Seven entry damages and five names make 12 seeds for the old project.
    std::vector<Seed> seeds;
    for (const EntryDamage& damage : kEntryDamages) {
        Seed damaged{whole.name + "_" + damage.name, whole.bytes};
        test::damageEntry(damaged.bytes, damage.ofStream ? stream : storage, damage.field, damage.value);
        seeds.push_back(std::move(damaged));
    }
    for (const NameDamage& damage : names) {
        Seed damaged{whole.name + "_" + damage.name, whole.bytes};
        test::renameEntry(damaged.bytes, damage.entry, damage.renamed);
        seeds.push_back(std::move(damaged));
    }
    return seeds;
}

// damagedSeedsOf takes the first seed of this list and changes entries by name in it, so that seed
// must stay in front and keep its lithology and coordinate storages.
std::vector<Seed> oldProjectSeeds()
{
    const std::vector<test::OldPoint> points{{"1", 1, "10.5", "20.25", "101.0"},
                                             {"2", 1, "11", "21", "99.5"}};
    const std::vector<test::OldIntervalPoint> layers{{"1", {{"0.5", "1", ""}, {"2.0", "2", "X"}}}};
    std::vector<test::CompoundEntry> sections{
        test::chemistrySection(),
        test::igkSection(),
        test::oldSection(L"STORAGE_VED_KOORD", kOldCoordinatesData, 101, test::pointStream(101, 2, points)),
        test::oldSection(L"STORAGE_LITOLOGY", kOldLithologyData, 103, test::intervalStream(103, layers)),
    };
    return {{"four_sections", test::oldProjectFile(103, std::move(sections), 2)}};
}

// The order matters: the seeds are rows_100, rows_102 and stream_103, and damagedSeedsOf takes the
// second by its index.
std::vector<Seed> oldColumnSeeds()
{
    const test::OldRow sand{"\x41\xC0", metafile(), 12, 777, 255, 777, "HATCH"};
    const test::OldRow clay{"B", "", 12, 3, 0, 21, ""};
    std::vector<Seed> seeds;
    for (const bool archive : {false, true})
        seeds.push_back({archive ? "rows_102" : "rows_100",
                         test::oldColumnFile(test::columnVersionStream(archive ? 102 : 100, 2),
                                             {test::oldRowStorage(0, sand, archive),
                                              test::oldRowStorage(1, clay, archive)})});
    // The same two rows as above, here as records joined end to end in one stream instead of a
    // storage each.
    seeds.push_back({"stream_103", test::oldStreamColumnFile(2, test::oldStreamRecord(sand) +
                                                                    test::oldStreamRecord(clay))});
    return seeds;
}

/// Each drawing model of the rich project's in each layout of the drawing-model entry that reads
/// it, behind the byte that chooses the layout.
std::vector<Seed> oldModelSeeds()
{
    std::vector<Seed> seeds;
    for (std::size_t i = 0; i < std::size(kOldModelLayouts); ++i) {
        const OldModelLayout& layout = kOldModelLayouts[i];
        // Terrain models depend on both versions, while the two longitudinal layouts share one
        // model and differ in the first byte alone. The test for version 100 comes last, so it
        // concerns the cross model: layout 8 gets the eight reals, layout 9 the full cross model.
        const std::string model = layout.model == OldDrawingModel::Terrain
                                      ? test::terrainModel(layout.version, layout.projectVersion)
                                  : layout.model == OldDrawingModel::Longitudinal ? test::longitudinalModel()
                                  : layout.version == 100                         ? test::eightReals().data()
                                                                                  : test::crossModel();
        // The string is built from a count and a character so that layout 0 keeps its leading zero
        // byte.
        seeds.push_back({"layout_" + std::to_string(i), std::string(1, static_cast<char>(i)) + model});
    }
    return seeds;
}

} // namespace

std::vector<Seed> damagedSeedsOf(std::string_view reader)
{
    if (reader == "old_project")
        return withDamagedEntries(oldProjectSeeds().front(), L"STORAGE_LITOLOGY", L"VERSION_PROJECT",
                                  {{"name_one_bit", L"STORAGE_LITOLOGY", L"STORAGE_LITOLOGX"},
                                   {"name_outside_letters", L"STORAGE_LITOLOGY", L"STORAGE-LITOLOGY"},
                                   {"name_format_mark", L"STORAGE_VER", L"\x13TORAGE_VER"},
                                   {"name_out_of_place", L"STORAGE_VED_KOORD", L"ATORAGE_VED_KOORD"},
                                   {"name_of_version", L"VERSION_PROJECT", L"VERSION_PROJECU"}});
    // Index 1 is rows_102, whose two rows are numbered 0 and 1. CLF_DATA_9 is therefore a row past
    // the count, and CLF_DATA_q has no number.
    if (reader == "old_column")
        return withDamagedEntries(oldColumnSeeds()[1], L"CLF_DATA_1", L"Version_CLF",
                                  {{"row_beyond_count", L"CLF_DATA_1", L"CLF_DATA_9"},
                                   {"row_name_letter", L"CLF_DATA_1", L"CLF_DATA_q"},
                                   {"name_outside_letters", L"NAME_CLASSF", L"NAME-CLASSF"},
                                   {"name_of_version", L"Version_CLF", L"Version_CLG"}});
    // A reader without such damage gets an empty list, so callers can loop over the result without
    // a special case.
    return {};
}

const std::vector<PackagePart>& skeletonWorkbookParts()
{
    // The lambda runs at the first call; later calls return the same vector, so references to it
    // stay valid.
    static const std::vector<PackagePart> parts = [] {
        // The folder is fixed when the program is built, so the source tree must still be there
        // when it runs.
        const QString folder = QStringLiteral(KV_SOURCE_DIR "/data/tables/ListCoord/skeleton");
        std::vector<PackagePart> read;
        // Without the Hidden filter, files whose names begin with a dot, such as a package's
        // .rels, would be left out on Unix.
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            read.push_back({QDir(folder).relativeFilePath(path).toStdString(), readFile(path)});
        }
        // False sorts before true, so the content types come first and the rest follow by name.
        // The directory iterator promises no order, so without the sort the package could differ
        // between machines.
        const auto rank = [](const PackagePart& part) {
            return std::pair(part.name != "[Content_Types].xml", part.name);
        };
        std::sort(read.begin(), read.end(),
                  [&](const PackagePart& a, const PackagePart& b) { return rank(a) < rank(b); });
        return read;
    }();
    return parts;
}

std::vector<Seed> seedsOf(std::string_view reader)
{
    // The table holds functions, so a lookup runs just the one maker asked for.
    static const std::map<std::string_view, std::vector<Seed> (*)()> kMakers{
        {"project", projectSeeds},
        {"column", columnSeeds},
        {"preset", presetSeeds},
        {"hatch", hatchSeeds},
        {"dxf", dxfSeeds},
        {"workbook", workbookSeeds},
        {"metafile", metafileSeeds},
        {"old_project", oldProjectSeeds},
        {"old_column", oldColumnSeeds},
        {"old_model", oldModelSeeds},
    };
    const auto maker = kMakers.find(reader);
    // An unknown name gives an empty list and no error, so a reader's name must match its key here
    // exactly.
    return maker == kMakers.end() ? std::vector<Seed>{} : maker->second();
}

} // namespace kv::fuzz
