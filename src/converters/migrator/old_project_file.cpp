#include "converters/migrator/old_project_file.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "converters/common/old_paths.h"
#include "converters/common/old_storage.h"
#include "converters/common/record_reader.h"
#include "converters/migrator/converted_project_writer.h"
#include "converters/migrator/section_readers.h"
#include "platform/storage/compound_file.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <exception>
#include <map>
#include <optional>

namespace kv {

namespace {

/// The section storages of an older project, by the numbers under which they are filed.
enum class OldSection {
    Coordinates = 1,
    Lithology = 3,
    Samples = 4,
    WaterLevels = 5,
    Consistency = 6,
    Laboratory = 7,
    Elements = 8, // never read
    StaticProbing = 10,
    Sections = 11,
    IgkColumns = 17,
    Subsidence = 19, // never read
    Chemistry = 20,
    Stratigraphy = 22,
};

/// The sections in the order in which their storages are opened, each at the place of its name
/// in kOldSectionStorages.
constexpr std::array<OldSection, 13> kSectionOrder{
    OldSection::Coordinates, OldSection::Lithology,     OldSection::Samples,    OldSection::WaterLevels,
    OldSection::Consistency, OldSection::StaticProbing, OldSection::Laboratory, OldSection::Sections,
    OldSection::Elements,    OldSection::IgkColumns,    OldSection::Subsidence, OldSection::Chemistry,
    OldSection::Stratigraphy};

/// The element and subsidence sections, which the current project has no place for, are not read.
bool isConverted(OldSection section)
{
    return section != OldSection::Elements && section != OldSection::Subsidence;
}

using SectionReader = void (*)(const CompoundStorage&, DBProjectProxy&);

struct SectionDispatch
{
    OldSection section;
    SectionReader read;
};

/// The readers in the order in which they run; the sections reader also takes the file's version.
constexpr std::array<SectionDispatch, 7> kReadersBeforeSections{{
    {OldSection::Coordinates, readCoordinates},
    {OldSection::Lithology, readLithology},
    {OldSection::Samples, readSamples},
    {OldSection::WaterLevels, readWaterLevels},
    {OldSection::Consistency, readConsistency},
    {OldSection::Laboratory, readLaboratory},
    {OldSection::StaticProbing, readStaticProbing},
}};
constexpr std::array<SectionDispatch, 3> kReadersAfterSections{{
    {OldSection::IgkColumns, readIgkColumns},
    {OldSection::Chemistry, readChemistry},
    {OldSection::Stratigraphy, readStratigraphicIges},
}};

using Sections = std::map<OldSection, CompoundStorage>;

struct ProjectVersion
{
    std::int32_t version = 0;
    std::int32_t objectType = 1;
};

constexpr std::int32_t kFirstVersion = 100;
constexpr std::int32_t kLastVersion = 103;
constexpr std::int32_t kFirstVersionWithObjectType = 102;

ProjectVersion readProjectVersion(const std::string& stream)
{
    RecordReader reader(stream);
    ProjectVersion read;
    read.version = reader.readInt32();
    reader.readInt32();
    reader.readInt32();
    if (read.version >= kFirstVersionWithObjectType && read.version <= kLastVersion)
        read.objectType = reader.readInt32();
    // The older program wrote the object type only from version 102 on: a stream of a known version
    // with a number more, or one less, had its version changed, which would read every point as
    // one of an area object.
    if (read.version >= kFirstVersion && read.version <= kLastVersion)
        reader.expectEnd();
    return read;
}

Sections openSections(const CompoundStorage& projectStorage)
{
    Sections sections;
    const auto data = openOldStorage(projectStorage, kProjectDataStorage);
    if (!data)
        return sections;
    for (std::size_t i = 0; i < kSectionOrder.size(); ++i) {
        const OldSection section = kSectionOrder[i];
        if (auto storage =
                openOldStorage(*data, kOldSectionStorages[i],
                               isConverted(section) ? ElementNames::Checked : ElementNames::NotRead))
            sections.emplace(section, std::move(*storage));
    }
    return sections;
}

void runReaders(const Sections& sections, DBProjectProxy& project, const auto& readers)
{
    for (const auto& [section, read] : readers)
        if (const auto found = sections.find(section); found != sections.end())
            read(found->second, project);
}

/// Names the sections that hold data the current project has no place for: the elements and the
/// subsidence, which no reader converts.
void reportSectionsNotConverted(const Sections& sections)
{
    for (std::size_t i = 0; i < kSectionOrder.size(); ++i) {
        const OldSection section = kSectionOrder[i];
        const auto found = sections.find(section);
        if (!isConverted(section) && found != sections.end() && !listOldElements(found->second).empty())
            reportSectionNotConverted(kOldSectionStorages[i]);
    }
}

void dispatchSections(const Sections& sections, const ProjectVersion& version, DBProjectProxy& project)
{
    project.typeObject = version.objectType;
    runReaders(sections, project, kReadersBeforeSections);
    if (const auto found = sections.find(OldSection::Sections); found != sections.end())
        readSections(found->second, project, version.version);
    runReaders(sections, project, kReadersAfterSections);
    reportSectionsNotConverted(sections);
}

/// The converted project, or KVException: a reader's own text, the damaged-project text for a
/// failure of the standard library (a number that does not parse), and the creation text for any
/// other failure.
std::unique_ptr<DBProjectProxy> convertSections(const Sections& sections, const ProjectVersion& version,
                                                const std::wstring& path)
{
    try {
        auto project = std::make_unique<DBProjectProxy>();
        project->path = path;
        dispatchSections(sections, version, *project);
        return project;
    } catch (const KVException&) {
        throw;
    } catch (const std::exception&) {
        throwDamaged();
    } catch (...) {
        throw KVException(kUnknownCreationError);
    }
}

std::unique_ptr<DBProjectProxy> readProjectContainer(const CompoundStorage& root, const std::wstring& path)
{
    checkOldRootNames(root);
    const auto versionStream = readOldStream(root, kProjectVersionStream);
    if (!versionStream)
        return nullptr;
    const ProjectVersion version = readProjectVersion(*versionStream);
    if (version.version < kFirstVersion || version.version > kLastVersion)
        return nullptr;
    const auto projectStorage = openOldStorage(root, kProjectStorage);
    if (!projectStorage)
        return nullptr;
    return convertSections(openSections(*projectStorage), version, path);
}

} // namespace

std::unique_ptr<DBProjectProxy> readOldProject(const std::string& bytes, const std::wstring& path,
                                               const MessageSink& report)
{
    std::optional<CompoundFile> file;
    try {
        file = CompoundFile::open(bytes);
    } catch (const CompoundFileDamage&) {
    }
    if (!file) {
        report(kOldProjectOldFormatError);
        return nullptr;
    }
    auto project = readProjectContainer(file->root(), path);
    // A version or storage that the walk found damaged may be what made it no older project, and a
    // damaged storage that no reader opened may be where a wrong link took the sections it holds.
    if (!file->sound())
        throwDamaged();
    return project;
}

std::unique_ptr<DBProjectProxy> readOldProjectFile(const QString& path, const MessageSink& report)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    if (QString::fromStdWString(oldExtensionOf(path.toStdWString())).toUpper().toStdWString() !=
        kOldProjectExtension)
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return readOldProject(file.readAll().toStdString(), path.toStdWString(), report);
}

OldFileReader oldProjectFileReader()
{
    return [](const QString& path, const MessageSink& report) -> std::optional<NewFileWriter> {
        std::shared_ptr<const DBProjectProxy> project = readOldProjectFile(path, report);
        if (!project)
            return std::nullopt;
        return [project](std::ostream& out) { writeConvertedProject(out, *project); };
    };
}

} // namespace kv
