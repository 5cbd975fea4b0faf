/*
 * Lays out the vertical ruler of a section and converts between elevation and drawing y. The marks
 * sit in a map ordered by the number in their label, and the conversions walk it from the lowest
 * mark up, so elevation and y must both grow along it. Adding a mark at either end also moves the
 * drawn limit on that side.
 */
#include "geology/section/ruler.h"

#include "base/mexception.h"
#include "constants/scales.h"
#include "constants/section_texts.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <cmath>
#include <iterator>
#include <optional>

namespace kv {

namespace {

constexpr float kMarkTolerance = 1e-5f;
constexpr float kExtentLimit = 100000.f; // metres above or below sea level that a section may span

// A bottom that is infinite or not a number would keep the loop in buildRulerMarks from ending;
// comparing with the limit alone would let a not-a-number through.
void checkExtent(float elevation)
{
    if (!std::isfinite(elevation) || std::fabs(elevation) > kExtentLimit)
        throw MException(kSectionCalcError);
}

using MarkValue = float RulerMark::*;

/// The value of `to` at `value` of `from`, linear along the two marks.
float interpolate(const RulerMark& a, const RulerMark& b, float value, MarkValue from, MarkValue to)
{
    const double span = double(b.*from) - a.*from;
    if (span == 0)
        return a.*to;
    return static_cast<float>(a.*to + (double(value) - a.*from) * (double(b.*to) - a.*to) / span);
}

/// Linear between the neighbouring marks around `value`, the ends included; none outside.
std::optional<float> convertInside(const RulerMarks& marks, float value, MarkValue from, MarkValue to)
{
    const RulerMark* previous = nullptr;
    for (const auto& [label, mark] : marks) {
        // Checked first so that a value off a mark by rounding, even just outside the ruler's
        // ends, still takes that mark's exact partner.
        if (std::fabs(mark.*from - value) < kMarkTolerance)
            return mark.*to;
        if (previous && previous->*from <= value && value <= mark.*from)
            return interpolate(*previous, mark, value, from, to);
        previous = &mark;
    }
    return std::nullopt;
}

float labelValue(const std::wstring& label)
{
    return readFloat(label).value_or(0.f);
}

} // namespace

// Plain text order would put "10.0" before "9.0" and break the conversions. Labels of equal
// number, such as "1" and "1.0", are one key.
bool RulerLabelLess::operator()(const std::wstring& a, const std::wstring& b) const
{
    const auto va = readDouble(a);
    const auto vb = readDouble(b);
    if (va && vb)
        return *va < *vb;
    return a < b;
}

std::wstring rulerLabel(float elevation)
{
    return floatToString(elevation, 1);
}

Ruler buildRulerMarks(float top, float bottom, float verticalFactor)
{
    checkExtent(top);
    checkExtent(bottom);
    Ruler ruler;
    const float a = top + 1;
    // A top of 100.3 gives the first mark 101, with the limit 102 and topRaised set; a top of 100
    // gives mark 101 and limit 101, not raised. The drawing y starts equal to the elevation.
    float value = std::ceil(a) == a ? a : std::ceil(a) - 1;
    float y = value;
    ruler.top = std::ceil(a);
    ruler.topRaised = std::ceil(a) != a;
    ruler.marks.emplace(rulerLabel(value), RulerMark{value, y});
    for (;;) {
        // y falls before the test, so on leaving the loop it is already the bottom limit. From
        // mark 101 with factor 2 and bottom 98.5, the last mark is 98 at y 95 and the limit is 93.
        y -= verticalFactor;
        if (bottom >= value)
            break;
        value -= 1;
        ruler.marks.emplace(rulerLabel(value), RulerMark{value, y});
    }
    ruler.bottom = y;
    return ruler;
}

void addRulerMarkAbove(Ruler& ruler, float verticalFactor)
{
    if (ruler.marks.empty())
        return;
    const auto& [label, highest] = *ruler.marks.rbegin();
    const RulerMark added{highest.elevation + 1, highest.y + verticalFactor};
    ruler.marks.emplace(rulerLabel(labelValue(label) + 1), added);
    // Read again after the insertion, so the highest mark is now the added one.
    ruler.top = ruler.marks.rbegin()->second.y + verticalFactor;
    ruler.topRaised = false;
}

void addRulerMarkBelow(Ruler& ruler, float verticalFactor)
{
    if (ruler.marks.empty())
        return;
    const auto& [label, lowest] = *ruler.marks.begin();
    const RulerMark added{lowest.elevation - 1, lowest.y - verticalFactor};
    ruler.marks.emplace(rulerLabel(labelValue(label) - 1), added);
    ruler.bottom = ruler.marks.begin()->second.y - verticalFactor;
}

RulerMarks lowerRulerMarks(const RulerMarks& marks, float dy)
{
    RulerMarks lowered = marks;
    for (auto& [label, mark] : lowered)
        mark.y -= dy;
    return lowered;
}

// Limits of 93 and 102 become 0 and 9, and a mark at y 95 moves to 2.
Ruler lowerToBottom(const Ruler& ruler)
{
    return {lowerRulerMarks(ruler.marks, ruler.bottom), ruler.top - ruler.bottom, 0, ruler.topRaised};
}

float getDrawingYAt(const RulerMarks& marks, float elevation)
{
    return convertInside(marks, elevation, &RulerMark::elevation, &RulerMark::y).value_or(0.f);
}

float getElevationAt(const RulerMarks& marks, float y)
{
    return convertInside(marks, y, &RulerMark::y, &RulerMark::elevation).value_or(0.f);
}

float extrapolateDrawingY(const RulerMarks& marks, float elevation)
{
    if (auto y = convertInside(marks, elevation, &RulerMark::elevation, &RulerMark::y))
        return *y;
    if (marks.size() < 2)
        return 0;
    // Values inside the ruler have returned already, so one not below the first mark lies above
    // the last. With the top marks 100 and 101 at y 50 and 52, elevation 103 gives 56.
    const bool below = elevation < marks.begin()->second.elevation;
    const RulerMark& a = below ? marks.begin()->second : std::next(marks.rbegin())->second;
    const RulerMark& b = below ? std::next(marks.begin())->second : marks.rbegin()->second;
    return interpolate(a, b, elevation, &RulerMark::elevation, &RulerMark::y);
}

float getScaleFactor(int code)
{
    const auto found = kScaleFactors100To5000.find(code);
    return found == kScaleFactors100To5000.end() ? 0.f : found->second;
}

} // namespace kv
