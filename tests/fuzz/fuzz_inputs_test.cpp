#include "fuzz/readers.h"
#include "fuzz/seeds.h"

#include "platform/files.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kv::fuzz {

/// Test names and messages name the reader.
void PrintTo(const Reader& reader, std::ostream* out)
{
    *out << reader.name;
}

namespace {

// Each reader's kept inputs (the fuzzer's findings, mended) go through the same entry as in the
// fuzz targets, so that a fault found once stays found by every ordinary build.

class FuzzInputs : public testing::TestWithParam<Reader>
{};

std::string nameOf(const testing::TestParamInfo<Reader>& info)
{
    return std::string(info.param.name);
}

TEST_P(FuzzInputs, EveryKeptInputIsReadOrRefused)
{
    const QString folder = QStringLiteral(KV_SOURCE_DIR "/tests/fuzz/inputs/") +
                           QString::fromLatin1(GetParam().name.data(), int(GetParam().name.size()));
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        const std::string bytes = readFile(path);
        // A fault escapes as an exception, or as a sanitizer report in the asan build.
        EXPECT_NO_THROW(GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
}

TEST_P(FuzzInputs, SeedsAreReadWhole)
{
    // A seed the entry refused would leave the fuzzer outside the reader.
    const auto seeds = seedsOf(GetParam().name);
    ASSERT_FALSE(seeds.empty());
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(seed.name);
        EXPECT_EQ(
            GetParam().entry(reinterpret_cast<const std::uint8_t*>(seed.bytes.data()), seed.bytes.size()),
            Outcome::Read);
    }
}

TEST_P(FuzzInputs, CutAndEmptyFilesAreRefused)
{
    const auto seeds = seedsOf(GetParam().name);
    ASSERT_FALSE(seeds.empty());
    const std::string& whole = seeds.front().bytes;
    for (const std::size_t size : {std::size_t(0), std::size_t(1), whole.size() / 2}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(GetParam().entry(reinterpret_cast<const std::uint8_t*>(whole.data()), size),
                  Outcome::Refused);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzInputs, testing::ValuesIn(readers().begin(), readers().end()), nameOf);

} // namespace
} // namespace kv::fuzz

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    kv::fuzz::prepareReaders(argc, argv);
    return RUN_ALL_TESTS();
}
