// Makes the installed hatch library and preset files from their readable sources, with the
// program's own writers, so each format is written in one place.
//
//   kelvora-make-data hatch SOURCE TARGET
//   kelvora-make-data presets SOURCE TARGET

#include "base/mexception.h"
#include "model/stores/db_hatch.h"
#include "model/stores/igk_preset_file.h"
#include "platform/files.h"

#include <QString>

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv {
namespace {

constexpr int kMaskSide = 32;

/// The lines of a source that carry something, with their numbers for messages.
struct SourceLine
{
    int number = 0;
    std::string text;
};

std::vector<SourceLine> readSourceLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<SourceLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (!text.empty() && !text.starts_with("//"))
            lines.push_back({number, text});
    }
    return lines;
}

[[noreturn]] void fail(const SourceLine& line, const std::string& what)
{
    throw std::runtime_error("line " + std::to_string(line.number) + ": " + what);
}

/// The rest of a line after its keyword, or a failure when the keyword is another.
std::string argumentOf(const SourceLine& line, const std::string& keyword)
{
    if (!line.text.starts_with(keyword + " "))
        fail(line, "expected \"" + keyword + "\"");
    return line.text.substr(keyword.size() + 1);
}

int numberOf(const SourceLine& line, const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        fail(line, "not a whole number: " + text);
    return value;
}

bool yesOrNo(const SourceLine& line, const std::string& text)
{
    if (text != "yes" && text != "no")
        fail(line, "expected yes or no: " + text);
    return text == "yes";
}

/// Rows as seen, top first, into the stipple layout: bottom row first, leftmost pixel in the
/// highest bit.
HatchMask maskFromRows(const std::vector<SourceLine>& lines, std::size_t first)
{
    HatchMask mask{};
    for (int row = 0; row < kMaskSide; ++row) {
        const SourceLine& line = lines[first + static_cast<std::size_t>(row)];
        if (line.text.size() != kMaskSide || line.text.find_first_not_of("#.") != std::string::npos)
            fail(line, "a row is 32 pixels of \"#\" and \".\"");
        const int stored = kMaskSide - 1 - row;
        for (int x = 0; x < kMaskSide; ++x) {
            if (line.text[static_cast<std::size_t>(x)] == '#')
                mask[static_cast<std::size_t>(stored) * 4 + static_cast<std::size_t>(x / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return mask;
}

HatchMasks readMasks(const std::string& path)
{
    const std::vector<SourceLine> lines = readSourceLines(path);
    HatchMasks masks;
    for (std::size_t i = 0; i < lines.size(); i += kMaskSide + 1) {
        const std::string heading = argumentOf(lines[i], "code");
        const int code = numberOf(lines[i], heading.substr(0, heading.find(' ')));
        if (lines.size() - i - 1 < kMaskSide)
            fail(lines[i], "the pattern has fewer than 32 rows");
        if (!masks.emplace(code, maskFromRows(lines, i + 1)).second)
            fail(lines[i], "a second pattern of this code");
    }
    return masks;
}

IgkPresets readPresets(const std::string& path)
{
    const std::vector<SourceLine> lines = readSourceLines(path);
    IgkPresets presets;
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::wstring name = QString::fromStdString(argumentOf(lines[i], "preset")).toStdWString();
        if (lines.size() - i < 3)
            fail(lines[i], "a preset needs \"active\" and \"kind\"");
        IgkPreset preset;
        preset.active = yesOrNo(lines[i + 1], argumentOf(lines[i + 1], "active"));
        preset.kind = static_cast<IgkPresetKind>(numberOf(lines[i + 2], argumentOf(lines[i + 2], "kind")));
        for (i += 3; i < lines.size() && lines[i].text.starts_with("column "); ++i) {
            std::istringstream fields(argumentOf(lines[i], "column"));
            std::string type, shown, excluded, extra;
            if (!(fields >> type >> shown >> excluded) || (fields >> extra))
                fail(lines[i], "a column is its type, shown and excluded");
            preset.columns.push_back({static_cast<IgkColumnType>(numberOf(lines[i], type)),
                                      yesOrNo(lines[i], shown), yesOrNo(lines[i], excluded)});
        }
        if (!presets.emplace(name, preset).second)
            throw std::runtime_error("a second preset of one name");
    }
    return presets;
}

int run(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 3 || (arguments[0] != "hatch" && arguments[0] != "presets")) {
        std::cerr << "usage: kelvora-make-data hatch|presets SOURCE TARGET\n";
        return 2;
    }
    const std::string& source = arguments[1];
    const QString target = QString::fromStdString(arguments[2]);
    if (arguments[0] == "hatch") {
        const HatchMasks masks = readMasks(source);
        saveFileWith(target, [&](std::ostream& out) { writeHatchFile(out, masks); });
    } else {
        const IgkPresets presets = readPresets(source);
        saveFileWith(target, [&](std::ostream& out) { writeIgkPresetFile(out, presets); });
    }
    return 0;
}

} // namespace
} // namespace kv

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return kv::run(arguments);
    } catch (const kv::MException& e) {
        std::cerr << QString::fromStdWString(e.getMessage()).toStdString() << '\n';
    } catch (const std::exception& e) {
        std::cerr << (arguments.size() > 1 ? arguments[1] : std::string()) << ": " << e.what() << '\n';
    }
    return 1;
}
