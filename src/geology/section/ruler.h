#pragma once

#include <map>
#include <string>

namespace kv {

/// One labelled whole-metre elevation of a section's vertical ruler and its drawing y.
struct RulerMark
{
    float elevation = 0; // metres
    float y = 0;         // drawing units, growing with the elevation
    friend bool operator==(const RulerMark&, const RulerMark&) = default;
};

/// Labels in numeric order ("9.0" before "10.0"); a label that is no number compares as text.
struct RulerLabelLess
{
    bool operator()(const std::wstring& a, const std::wstring& b) const;
};

/// The marks of a ruler, the lowest first.
using RulerMarks = std::map<std::wstring, RulerMark, RulerLabelLess>;

/// A ruler with its drawn limits: it runs from `top` (less 1 when `topRaised`) down to `bottom`.
struct Ruler
{
    RulerMarks marks;
    float top = 0;
    float bottom = 0;
    bool topRaised = false;
    friend bool operator==(const Ruler&, const Ruler&) = default;
};

/// The label of a mark: the elevation with one decimal ("101.0", "-3.0").
std::wstring rulerLabel(float elevation);

/// Whole metres from the first one above `top` (one metre above a whole-metre top) down to the
/// first one at or below `bottom`, falling by `verticalFactor` a metre; `bottom` lies one factor
/// below the last mark. An extent that is not finite or reaches beyond 100,000 m throws
/// MException "Ошибка расчета разреза!".
Ruler buildRulerMarks(float top, float bottom, float verticalFactor);

/// Adds the mark one metre above the highest; the top moves one factor above it and is no longer
/// raised. Nothing happens to a ruler without marks.
void addRulerMarkAbove(Ruler& ruler, float verticalFactor);
/// Adds the mark one metre below the lowest; the bottom moves one factor below it.
void addRulerMarkBelow(Ruler& ruler, float verticalFactor);

/// The marks with every y decreased by dy; elevations and labels stay, so the conversions between
/// elevation and y keep working on the lowered ruler.
RulerMarks lowerRulerMarks(const RulerMarks& marks, float dy);
/// The ruler lowered so that its bottom lies at y = 0.
Ruler lowerToBottom(const Ruler& ruler);

/// The drawing y of an elevation, linear between the two marks around it; 0 outside the ruler.
float getDrawingYAt(const RulerMarks& marks, float elevation);
/// The elevation of a drawing y, linear between the two marks around it; 0 outside the ruler.
float getElevationAt(const RulerMarks& marks, float y);
/// As `getDrawingYAt`, continuing the end spans straight beyond the ruler (the ground between
/// columns may rise above the top mark); 0 for a ruler of fewer than two marks.
float extrapolateDrawingY(const RulerMarks& marks, float elevation);

/// Drawing units per metre of a scale code 0 to 5 (10, 5, 2, 1, 0.5, 0.2); 0 for other codes.
float getScaleFactor(int code);

/// The section's vertical and horizontal scale codes, as the section window chose them.
struct SectionScales
{
    int vertical = 0;
    int horizontal = 0;
    float verticalFactor() const { return getScaleFactor(vertical); }
    float horizontalFactor() const { return getScaleFactor(horizontal); }
};

} // namespace kv
