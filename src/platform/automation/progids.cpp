/*
 * Keeps the ProgID table in memory and looks class ids up in it. Each access goes through
 * foldCase, so that storing, erasing and finding agree on the key.
 */
#include "platform/automation/progids.h"
#include "platform/binary.h"

#include "base/mexception.h"
#include "platform/automation/messages.h"
#include "platform/text.h"

#include <algorithm>
#include <map>

namespace kv {

namespace {

std::wstring foldCase(const std::wstring& progId)
{
    std::wstring folded = progId;
    std::transform(folded.begin(), folded.end(), folded.begin(), [](wchar_t c) {
        // Only A to Z are folded, without the locale: "Cad.App" and "CAD.APP" share a key, while
        // other letters must match exactly.
        return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    });
    return folded;
}

/// Keyed by the case-folded ProgID. Used on the thread that talks to the automation objects.
std::map<std::wstring, Id>& progIdTable()
{
    static std::map<std::wstring, Id> table;
    return table;
}

} // namespace

void registerProgId(const std::wstring& progId, const Id& classId)
{
    // The null id is refused because findClsidByProgId uses it to say that nothing was found.
    if (progId.empty() || classId.isNull())
        throw MException(kClsidWriteErrorText + progId);
    progIdTable()[foldCase(progId)] = classId;
}

void unregisterProgId(const std::wstring& progId)
{
    progIdTable().erase(foldCase(progId));
}

Id findClsidByProgId(const std::wstring& progId, std::ostream* log)
{
    const auto& table = progIdTable();
    const auto found = table.find(foldCase(progId));
    if (found != table.end())
        return found->second;
    if (log)
        writeSizedString(*log, kClsidInvalidText + progId);
    return {};
}

} // namespace kv
