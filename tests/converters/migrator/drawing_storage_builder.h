#pragma once

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "model/entities/gl_block.h"
#include "model/project/file/drawing_entity_file.h"
#include "platform/binary.h"
#include "platform/storage/compound_file.h"
#include "platform/text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace kv::test {

// Section storages and drawing models of the older project file, for the tests of the drawing
// readers, and the main program's own record of the drawing entities they give.

/// A storage holding a stream of the same name.
inline CompoundEntry compoundPair(const std::wstring& name, std::string bytes)
{
    return compoundStorage(name, {compoundStream(name, std::move(bytes))});
}

inline std::string int32Bytes(std::initializer_list<std::int32_t> values)
{
    OldRecordBuilder record;
    for (const std::int32_t value : values)
        record.int32(value);
    return record.data();
}

/// The section storage "STORAGE_SECTION" of a compound document holding `children`.
inline CompoundStorage sectionStorage(std::vector<CompoundEntry> children)
{
    const std::string file = buildCompoundFile({compoundStorage(L"STORAGE_SECTION", std::move(children))});
    return *CompoundFile::open(file)->root().storage(L"STORAGE_SECTION");
}

/// The entities as the main program writes them into a project file and reads them back.
inline GLObjectList writtenAndReadBack(const GLObjectList& entities)
{
    std::ostringstream out;
    writeDrawingEntities(out, entities);
    ByteReader reader(out.str());
    GLObjectList read = readDrawingEntities(reader);
    EXPECT_TRUE(reader.atEnd());
    return read;
}

/// The entities of a list and the members of its blocks at every depth.
inline std::size_t entitiesAtEveryDepth(const GLObjectList& entities)
{
    std::size_t count = entities.size();
    for (const auto& entity : entities)
        if (const auto* block = dynamic_cast<const GLBlockDB*>(entity.get()))
            count += entitiesAtEveryDepth(block->getEntities());
    return count;
}

template <class Kind>
const Kind& entityAs(const GLObjectList& entities, std::size_t index)
{
    const auto* entity = dynamic_cast<const Kind*>(entities.at(index).get());
    if (!entity)
        throw std::runtime_error("the entity is of another kind");
    return *entity;
}

/// The records of an older drawing model, written field by field.
class OldModelBuilder
{
public:
    OldModelBuilder& int32(std::int32_t value)
    {
        record_.int32(value);
        return *this;
    }
    OldModelBuilder& reals(std::initializer_list<double> values)
    {
        for (const double value : values)
            record_.real64(value);
        return *this;
    }
    OldModelBuilder& colour(float red, float green, float blue)
    {
        record_.real(red).real(green).real(blue);
        return *this;
    }
    /// A record array: a 16-bit count, then the reals.
    OldModelBuilder& realArray(std::initializer_list<double> values)
    {
        record_.uint16(static_cast<std::uint16_t>(values.size()));
        return reals(values);
    }
    OldModelBuilder& line(std::string_view text)
    {
        record_.line(text);
        return *this;
    }
    /// A line in Windows-1251, as the older files hold texts.
    OldModelBuilder& line(std::wstring_view text) { return line(toNarrowString(text)); }
    OldModelBuilder& countedText(std::string_view text)
    {
        record_.countedText(text);
        return *this;
    }
    OldModelBuilder& bytes(std::string_view bytes)
    {
        record_.bytes(bytes);
        return *this;
    }

    // Entity records, each with its code.
    OldModelBuilder& lineRecord(double x1, double y1, double x2, double y2, std::int32_t lineType)
    {
        return reals({x1, y1, x2, y2, 0.5}).int32(lineType).colour(1, 0, 0);
    }
    OldModelBuilder& lineEntity(double x1, double y1, double x2, double y2, std::int32_t lineType)
    {
        return int32(1).lineRecord(x1, y1, x2, y2, lineType);
    }
    OldModelBuilder& textEntity(double x, double y, std::string_view text)
    {
        return int32(3).reals({x, y}).colour(0, 1, 0).countedText(text).reals({2.5});
    }
    OldModelBuilder& polyLineRecord(std::int32_t closed, std::initializer_list<double> xs,
                                    std::initializer_list<double> ys)
    {
        return colour(0, 0, 1).reals({0.25}).int32(closed).int32(2).int32(0).realArray(xs).realArray(ys);
    }
    OldModelBuilder& polyLineEntity(std::int32_t closed, std::initializer_list<double> xs,
                                    std::initializer_list<double> ys)
    {
        return int32(5).polyLineRecord(closed, xs, ys);
    }
    OldModelBuilder& circleRecord(double x, double y, double diameter)
    {
        return reals({x, y, diameter}).colour(0, 0, 0);
    }
    OldModelBuilder& circleEntity(double x, double y, double diameter)
    {
        return int32(7).circleRecord(x, y, diameter);
    }
    OldModelBuilder& arcEntity(double x, double y)
    {
        return int32(15).reals({x, y, 3, 10, 80}).colour(0, 0, 0);
    }
    OldModelBuilder& hatchRecord()
    {
        return int32(1).reals({1, 2}).int32(4).colour(0, 0, 0).realArray({0, 1}).realArray({0, 1});
    }
    OldModelBuilder& hatchEntity() { return int32(9).hatchRecord(); }
    /// A block of `count` entries, whose records the caller adds next.
    OldModelBuilder& blockEntity(std::int32_t count) { return int32(2).int32(count); }
    /// The text record of the profile drawings.
    OldModelBuilder& profileText(double x, double y, double rotation, std::string_view text)
    {
        return reals({x, y}).colour(0, 0, 0).reals({3, 0, 0, 0, 0, rotation}).line(text);
    }

    const std::string& data() const { return record_.data(); }

private:
    OldRecordBuilder record_;
};

/// A fresh current folder for the time of a test, with the files the test puts there; the
/// readers must neither change nor add any.
class ScratchCurrentFolder
{
public:
    ScratchCurrentFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~ScratchCurrentFolder() { QDir::setCurrent(previous_); }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    /// Each file's name and content.
    QStringList contents() const
    {
        QStringList listed;
        const QDir dir(folder_.path());
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            listed << name + QLatin1Char('=') + QString::fromLatin1(file.readAll().toHex());
        }
        return listed;
    }

private:
    QString previous_;
    QTemporaryDir folder_;
};

/// A section line as the tests write it: its name and its points with their positions.
struct OldSectionLine
{
    std::wstring name;
    std::vector<std::pair<std::wstring, std::int32_t>> points;
};

/// The section lines in the layout of record versions 100 and 101.
inline std::string sectionRecords(const std::vector<OldSectionLine>& lines)
{
    OldModelBuilder stream;
    stream.int32(static_cast<std::int32_t>(lines.size()));
    for (const OldSectionLine& line : lines) {
        stream.int32(static_cast<std::int32_t>(line.points.size()));
        for (const auto& [point, value] : line.points)
            stream.int32(7).int32(7).int32(1).int32(0).int32(2).int32(7).line(point).int32(value);
        stream.line(line.name);
    }
    return stream.data();
}

/// A data storage of the section storage: the record version and the given streams.
inline CompoundEntry lineStorage(const std::wstring& name, std::int32_t version,
                                 std::vector<CompoundEntry> streams)
{
    streams.push_back(compoundPair(kRecordVersionName, int32Bytes({version, 0})));
    return compoundStorage(name, std::move(streams));
}

/// Names and points up to the end marks.
inline std::string nameList(const std::vector<OldSectionLine>& lines)
{
    OldRecordBuilder stream;
    for (const OldSectionLine& line : lines) {
        stream.countedText(toNarrowString(line.name));
        for (const auto& [point, tag] : line.points)
            stream.int32(tag).countedText(toNarrowString(point)).int32(0).int32(0).int32(0).int32(0);
        stream.int32(111);
    }
    return stream.countedText("222").data();
}

/// The section lines of the later layout, each with its parameters.
inline std::string linesWithParameters(const std::vector<OldSectionLine>& lines)
{
    OldModelBuilder stream;
    stream.int32(0).int32(static_cast<std::int32_t>(lines.size()));
    for (const OldSectionLine& line : lines) {
        stream.int32(0).int32(static_cast<std::int32_t>(line.points.size())).line(line.name);
        for (const auto& [point, value] : line.points)
            stream.int32(1).int32(2).int32(3).int32(4).int32(5).int32(6).int32(7).int32(8).int32(value).line(
                point);
        stream.int32(9).int32(10).reals({2.5}).int32(20).reals({-1.25}).line(L"Скв1").line(L"Скв2");
    }
    return stream.data();
}

/// The storage mode of the section lines.
inline CompoundEntry modeStorage(std::int32_t mode)
{
    return compoundStorage(kOldSectionMode, {compoundPair(kOldSectionMode, int32Bytes({mode}))});
}

} // namespace kv::test
