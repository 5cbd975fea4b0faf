#include "fuzz/readers.h"
#include "fuzz/seeds.h"

#include "platform/files.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <ostream>
#include <random>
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

TEST_P(FuzzInputs, SeedsWithADamagedDirectoryAreRefused)
{
    for (const Seed& seed : damagedSeedsOf(GetParam().name)) {
        SCOPED_TRACE(seed.name);
        EXPECT_EQ(
            GetParam().entry(reinterpret_cast<const std::uint8_t*>(seed.bytes.data()), seed.bytes.size()),
            Outcome::Refused);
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

/// `bytes` with a few bytes changed, inserted or removed, or cut, as the fuzzer's first steps are.
std::string mutated(std::string bytes, std::mt19937& random)
{
    const auto at = [&] { return bytes.empty() ? 0 : random() % bytes.size(); };
    const int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes; ++i) {
        switch (random() % 5) {
        case 0: // one bit
            if (!bytes.empty())
                bytes[at()] ^= char(1 << (random() % 8));
            break;
        case 1: // a boundary value, as counts and lengths meet them
            if (!bytes.empty())
                bytes[at()] = "\x00\x01\x7f\x80\xff"[random() % 5];
            break;
        case 2:
            bytes.insert(at(), 1 + random() % 8, char(random()));
            break;
        case 3:
            if (!bytes.empty())
                bytes.erase(at(), 1 + random() % 8);
            break;
        default:
            bytes.resize(at());
        }
    }
    return bytes;
}

TEST_P(FuzzInputs, MutatedSeedsAreReadOrRefused)
{
    // The fuzz run's fast form for every build: a fixed sequence of small damages to each seed.
    constexpr int kMutations = 400;
    std::mt19937 random(14);
    for (const Seed& seed : seedsOf(GetParam().name)) {
        for (int i = 0; i < kMutations; ++i) {
            const std::string bytes = mutated(seed.bytes, random);
            EXPECT_NO_THROW(
                GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
                << seed.name << ", mutation " << i;
        }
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
