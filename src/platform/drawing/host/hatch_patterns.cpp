#include "platform/drawing/host/hatch_patterns.h"

#include "base/mexception.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <QFileInfo>
#include <QString>

namespace kv::cadhost {

namespace {

/// Pattern files are small; a larger one is no pattern file.
constexpr qint64 kLargestPatternFile = 4 * 1024 * 1024;

std::wstring upper(const std::wstring& text)
{
    return QString::fromStdWString(text).toUpper().toStdWString();
}

std::wstring trimmed(std::wstring_view text)
{
    const auto first = text.find_first_not_of(L" \t\r");
    if (first == std::wstring_view::npos)
        return {};
    const auto last = text.find_last_not_of(L" \t\r");
    return std::wstring(text.substr(first, last - first + 1));
}

std::optional<PatternLine> readPatternRow(const std::wstring& row)
{
    std::vector<double> numbers;
    for (const std::wstring& field : makeSplitVector(row, L',')) {
        const auto number = readDouble(trimmed(field));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 5)
        return std::nullopt;
    return PatternLine{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                       std::vector<double>(numbers.begin() + 5, numbers.end())};
}

bool isSolidName(const std::wstring& name)
{
    return upper(name) == L"SOLID";
}

// The two line patterns every CAD program knows, with lines 3.175 apart (an eighth of an inch).
const std::vector<HatchPattern>& builtInPatterns()
{
    static const std::vector<HatchPattern> patterns{
        {L"LINE", {{0, 0, 0, 0, 3.175, {}}}, false},
        {L"ANSI31", {{45, 0, 0, 0, 3.175, {}}}, false},
        {L"SOLID", {}, true},
    };
    return patterns;
}

} // namespace

std::wstring decodeTextFile(const std::string& bytes)
{
    const QByteArray raw = QByteArray::fromRawData(bytes.data(), int(bytes.size()));
    const QString utf8 = QString::fromUtf8(raw);
    if (!utf8.contains(QChar::ReplacementCharacter))
        return utf8.toStdWString();
    return fromNarrowString(bytes);
}

std::vector<HatchPattern> parsePatternText(const std::wstring& text)
{
    std::vector<HatchPattern> patterns;
    for (const std::wstring& rawRow : makeSplitVector(text, L'\n')) {
        std::wstring row = trimmed(rawRow);
        if (const auto comment = row.find(L';'); comment != std::wstring::npos)
            row = trimmed(row.substr(0, comment));
        if (row.empty())
            continue;
        if (row.front() == L'*') {
            const std::wstring name = trimmed(row.substr(1, row.find(L',') - 1));
            patterns.push_back({name, {}, isSolidName(name)});
            continue;
        }
        if (patterns.empty())
            continue;
        if (auto line = readPatternRow(row))
            patterns.back().lines.push_back(std::move(*line));
    }
    std::erase_if(patterns, [](const HatchPattern& pattern) {
        return pattern.name.empty() || (pattern.lines.empty() && !pattern.solid);
    });
    return patterns;
}

PatternLibrary::PatternLibrary(std::wstring folder) : folder_(std::move(folder)) {}

std::optional<HatchPattern> PatternLibrary::find(const std::wstring& name) const
{
    const std::wstring key = upper(name);
    for (const HatchPattern& pattern : builtInPatterns())
        if (pattern.name == key)
            return pattern;
    if (const auto cached = cache_.find(key); cached != cache_.end())
        return cached->second;
    std::optional<HatchPattern> found;
    const QString path = QString::fromStdWString(folder_ + L"/" + name + L".pat");
    const QFileInfo file(path);
    if (!name.empty() && file.isFile() && file.size() <= kLargestPatternFile) {
        try {
            for (HatchPattern& pattern : parsePatternText(decodeTextFile(readFile(path))))
                if (upper(pattern.name) == key)
                    found = std::move(pattern);
        } catch (const MException&) {
            // An unreadable file is a pattern that is not there.
        }
    }
    cache_[key] = found;
    return found;
}

} // namespace kv::cadhost
