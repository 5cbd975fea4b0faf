/*
 * Sets up a small project whose boreholes stand at pickets, and a profile calculation over it. A
 * test fills windows or crosses in the records, adds boreholes, sets the skeleton flag if it wants
 * one, and then asks for the calculation. A borehole's picket is stored in the project as two
 * texts, whole pickets and plus, while the records parse joined keys such as 2+50 and turn them
 * into drawing coordinates. The scale constants tie both sides together, so expected points can be
 * worked out by hand.
 */
#pragma once

// Boreholes on profile records given as plain tables, for the tests of the profile calculation.

#include "geology/project_fixture.h"
#include "geology/section/profile_calculation.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "section_survey.h"

#include <cmath>
#include <string>
#include <vector>

namespace kv::profile_site {

inline constexpr float kPerPicket = 50; // drawing units a picket of 100 m (1:2000)
inline constexpr float kPerMetre = 10;  // drawing units a metre of elevation and depth (1:100)
inline constexpr float kBaseElevation = 100;

// Reads 2+50 as 2 + 50 / 100 = 2.5, and a key without a plus as a plain number. A part that cannot
// be read counts as 0.
inline double picketOf(const std::wstring& key)
{
    const std::size_t plus = key.find(L'+');
    if (plus == std::wstring::npos)
        return readFloatOr(key, 0);
    return readFloatOr(key.substr(0, plus), 0) + readFloatOr(key.substr(plus + 1), 0) / 100.0;
}

/// Profile records as plain tables. A window covers a range of pickets and is drawn from its own
/// origin, picket `from` at the origin's x and the base elevation at its y; a cross profile stands
/// at one picket with its axis at the origin's x.
struct TableProfileRecords : ProfileRecords
{
    struct Window
    {
        double from = 0;
        double to = 0;
        PlanePoint origin;
        std::vector<SpacePoint> ground;
        // Used by pointY and verticalFactor, so a test can give one window a vertical scale of its
        // own.
        float verticalFactor = kPerMetre;
    };
    struct Cross
    {
        std::wstring picket; // the record's text
        double at = 0;
        PlanePoint origin;
        std::vector<SpacePoint> ground;
    };
    std::vector<Window> windows;
    std::vector<Cross> crosses;

    // Both ends belong to the window. Where two windows share a picket, the one added first is
    // returned. The pointer leads into the vector and is invalid once windows are added.
    const Window* windowOf(const std::wstring& key) const
    {
        const double p = picketOf(key);
        for (const Window& w : windows)
            if (w.from <= p && p <= w.to)
                return &w;
        return nullptr;
    }
    // Compares pickets as numbers with a small tolerance, since the key is parsed through floating
    // point; 1+00 and 1 therefore find the same cross profile.
    const Cross* crossOf(const std::wstring& key) const
    {
        for (const Cross& c : crosses)
            if (std::fabs(c.at - picketOf(key)) < 1e-6)
                return &c;
        return nullptr;
    }
    // Compares the exact text, unlike crossOf: a cross stored as 1+00 is not found under 1.
    const Cross* crossNamed(const std::wstring& picket) const
    {
        for (const Cross& c : crosses)
            if (c.picket == picket)
                return &c;
        return nullptr;
    }

    bool holdsPicket(const std::wstring& key) const override
    {
        // As soon as one cross profile is present, windows no longer decide whether a picket is
        // held.
        return crosses.empty() ? windowOf(key) != nullptr : crossOf(key) != nullptr;
    }
    float pointX(const std::wstring& key, float left, float right) const override
    {
        // On a cross profile the picket gives no x; the offset does. With left 0 and right 3 the
        // point lies 30 units right of the axis, and a larger left moves it to the other side.
        if (const Cross* c = crossOf(key))
            return c->origin.x + (right - left) * kPerMetre;
        const Window* w = windowOf(key);
        // In a window starting at picket 2, the key 2+50 lies 0.5 * 50 = 25 units right of the
        // origin. A picket outside the windows gives 0.
        return w ? w->origin.x + float(picketOf(key) - w->from) * kPerPicket : 0.f;
    }
    float pointY(const std::wstring& key, const std::wstring& elevation) const override
    {
        // Heights count from the base elevation: 103 is 3 m above it, so 30 units above the origin
        // at the default factor.
        const float e = readFloatOr(elevation, 0) - kBaseElevation;
        if (const Cross* c = crossOf(key))
            return c->origin.y + e * kPerMetre;
        const Window* w = windowOf(key);
        return w ? w->origin.y + e * w->verticalFactor : 0.f;
    }
    float verticalFactor(const std::wstring& key) const override
    {
        const Window* w = windowOf(key);
        return w ? w->verticalFactor : kPerMetre;
    }
    int windowCount() const override { return int(windows.size()); }
    // The bounds-checked at() throws std::out_of_range for a wrong index instead of reading past
    // the end.
    std::vector<SpacePoint> windowGround(int window) const override { return windows.at(window).ground; }
    float windowBottom() const override { return windows.empty() ? 0.f : windows.front().origin.y; }
    std::vector<std::wstring> crossProfiles() const override
    {
        std::vector<std::wstring> names;
        for (const Cross& c : crosses)
            names.push_back(c.picket);
        return names;
    }
    std::vector<SpacePoint> crossGround(const std::wstring& picket) const override
    {
        const Cross* c = crossNamed(picket);
        return c ? c->ground : std::vector<SpacePoint>{};
    }
    float crossBottom(const std::wstring& picket) const override
    {
        const Cross* c = crossNamed(picket);
        return c ? c->origin.y : 0.f;
    }
};

/// The drawing point of a picket and an elevation in a window.
inline SpacePoint drawn(const TableProfileRecords::Window& w, double picket, float elevation)
{
    // Scales height by kPerMetre, so the result matches pointY for a window that keeps its default
    // vertical factor.
    return {w.origin.x + float(picket - w.from) * kPerPicket,
            w.origin.y + (elevation - kBaseElevation) * kPerMetre, 0};
}

inline std::wstring picketNumberText(double picket)
{
    // The cast cuts the fraction off: 12.5 gives 12, and plusText supplies the remaining 50.
    const int number = int(picket);
    return std::to_wstring(number);
}

inline std::wstring plusText(double picket)
{
    return floatToString(float((picket - int(picket)) * 100), 2);
}

struct Borehole
{
    std::wstring name;
    double picket;
    float elevation;
    std::vector<std::pair<std::wstring, float>> layers;
    ProfileKind profileKind = ProfileKind::Both;
    ExcavationKind kind = ExcavationKind::Borehole;
};

/// A project with boreholes on profile records, and the calculation over them.
struct ProfileSite
{
    ProjectHolder holder;
    // Refers into the holder, so the holder must be declared first and live as long as the project
    // is used.
    IDBProject& project = *holder.get();
    TableBoreholeLogs logs;
    TableProfileRecords records;
    WaterLevelTable water;
    SampleTable samples;
    ConsistencyTable consistency;
    survey::Survey tally;
    // Built from the tally, which must therefore be declared before it; members are initialised in
    // declaration order.
    LayerCaseDispatcher dispatcher = survey::surveyDispatcher(tally);
    bool skeleton = false;

    ProfileSite() { logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}}; }

    void addBorehole(const Borehole& b)
    {
        // The table is a local copy, so the new point reaches the project through setPoints below.
        // Adding a name again replaces the point stored under it.
        PointTable points = project.getPoints();
        PointEntry entry = makePoint(b.kind, L"0", L"0", floatToString(b.elevation, 2), b.profileKind);
        entry.records.front().picketNumber = picketNumberText(b.picket);
        entry.records.front().picketPlus = plusText(b.picket);
        points[b.name] = entry;
        project.setPoints(points);
        // The borehole has to be in the logs as well as in the project, because the calculation is
        // given both.
        logs.add(b.name, b.elevation, b.layers, 0, b.kind);
    }

    ProfileCalculation calculation(KV_Modes mode = KV_Modes::LongitudinalProfile)
    {
        // The source carries addresses of this site's tables, so the site must outlive the use of
        // the calculation. The skeleton flag is copied here and has to be set before the call.
        SectionSource source;
        source.relief.mode = mode;
        source.relief.profile = &project.getProfileReliefs();
        source.water = &water;
        source.samples = &samples;
        source.consistency = &consistency;
        source.skeletonSection = skeleton;
        return ProfileCalculation(mode, logs, project, records, source, dispatcher);
    }
};

/// The columns of a result from left to right.
inline std::vector<BoreholeRef> columnOrder(const SectionCalcResult& result)
{
    std::vector<BoreholeRef> order;
    for (const ColumnEntry& entry : copyNameList(result.positions))
        order.push_back(entry.column);
    return order;
}

inline std::vector<ColumnCouple> couplesOf(const std::vector<BoreholeRef>& columns)
{
    std::vector<ColumnCouple> couples;
    // Starting at 1 pairs each column with its left neighbour: three columns give two couples, one
    // or none gives an empty list.
    for (std::size_t i = 1; i < columns.size(); ++i)
        couples.push_back({columns[i - 1], columns[i]});
    return couples;
}

} // namespace kv::profile_site
