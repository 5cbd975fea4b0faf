/*
 * Looks a pattern up by name: the built-in ones come first, then the answers kept from earlier
 * calls, then the file of that name in the folder.
 */
#include "platform/drawing/host/hatch_patterns.h"

#include "base/mexception.h"

#include <QFileInfo>
#include <QString>

namespace kv::cadhost {

namespace {

QString folded(const std::wstring& name)
{
    return QString::fromStdWString(name).toUpper();
}

} // namespace

PatternLibrary::PatternLibrary(std::wstring folder) : folder_(std::move(folder)) {}

std::optional<HatchPatternDefinition> PatternLibrary::find(const std::wstring& name) const
{
    if (auto builtIn = builtInHatchPattern(name))
        return builtIn;
    const std::wstring key = folded(name).toStdWString();
    if (const auto cached = cache_.find(key); cached != cache_.end())
        return cached->second;
    std::optional<HatchPatternDefinition> found;
    const QString path = QString::fromStdWString(folder_ + L"/" + name + L".pat");
    if (!name.empty() && QFileInfo(path).isFile()) {
        try {
            for (HatchPatternDefinition& pattern : readHatchPatternFile(path))
                if (folded(pattern.name) == folded(name))
                    found = std::move(pattern);
        } catch (const MException&) {
        }
    }
    // An empty result is stored as well, so a name without a readable pattern costs one file
    // check; a file added later goes unseen by this object.
    cache_[key] = found;
    return found;
}

} // namespace kv::cadhost
