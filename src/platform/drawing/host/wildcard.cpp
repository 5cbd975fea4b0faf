/*
 * Decides whether a text fits a filter by folding both sides to upper case, cutting the pattern at
 * its commas and trying the alternatives in turn until one fits the whole text.
 */
#include "platform/drawing/host/wildcard.h"

#include "platform/text.h"

#include <QString>

namespace kv::cadhost {

namespace {

/// Greedy matching with one back-tracking point per "*": linear in practice, never exponential.
bool matchesOne(const std::wstring& pattern, const std::wstring& text)
{
    std::size_t p = 0, t = 0, starP = std::wstring::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starT = t;
        } else if (starP != std::wstring::npos) {
            // The last star takes one more character and matching resumes behind it: "*AB" on
            // "AAB" fails at the second A, returns to text position 1 and then fits.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // With the text used up, leftover stars stand for empty runs, so "A*" fits "A" but "A?" does
    // not.
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

std::wstring folded(const std::wstring& text)
{
    return QString::fromStdWString(text).toUpper().toStdWString();
}

} // namespace

bool matchesWildcard(const std::wstring& pattern, const std::wstring& text)
{
    const std::wstring subject = folded(text);
    for (const std::wstring& alternative : makeSplitVector(folded(pattern), L','))
        if (matchesOne(alternative, subject))
            return true;
    return false;
}

} // namespace kv::cadhost
