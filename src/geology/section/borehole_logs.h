#pragma once

#include "constants/codes.h"

#include <map>
#include <string>
#include <vector>

namespace kv {

struct IDBProject;
struct PointRecord;

/// One logged layer of a borehole: its IGE and the depth of its bottom, as entered and as read.
struct LogLayer
{
    std::wstring ige;
    std::wstring depthText;
    float depth = 0; // 0 when the text is no number
    friend bool operator==(const LogLayer&, const LogLayer&) = default;
};

/// What the section calculation reads of the borehole logs. Behind an interface so that the
/// geometry can be fed from a project or from plain tables.
class BoreholeLogs
{
public:
    virtual ~BoreholeLogs() = default;

    /// The borehole's layers from the top down, in the log's order; none for an unknown borehole.
    virtual std::vector<LogLayer> layers(const std::wstring& borehole) const = 0;
    /// The mouth elevation as entered; empty for an unknown borehole.
    virtual std::wstring zText(const std::wstring& borehole) const = 0;
    /// A borehole when the point is unknown.
    virtual ExcavationKind excavationKind(const std::wstring& borehole) const = 0;
    /// The layer number of an IGE: a larger number lies lower.
    virtual int layerOrder(const std::wstring& ige) const = 0;
    /// The distance in plan between two points in metres; 0 for an unknown one.
    virtual float pointDistance(const std::wstring& a, const std::wstring& b) const = 0;
    /// The label of the point's excavation kind in the report language, as messages name it.
    virtual std::wstring kindLabel(const std::wstring& borehole) const = 0;

    /// The depth of the borehole: the greatest depth of its layers; 0 without layers.
    float depth(const std::wstring& borehole) const;
    /// The mouth elevation; 0 when it is no number.
    float mouthElevation(const std::wstring& borehole) const;
    /// The IGE of the first layer whose bottom lies within 1e-5 of `depth`; empty when none.
    std::wstring igeAtDepth(const std::wstring& borehole, float depth) const;
};

/// Logs given as plain tables.
class TableBoreholeLogs : public BoreholeLogs
{
public:
    struct Borehole
    {
        std::wstring zText;
        ExcavationKind kind = ExcavationKind::Borehole;
        std::vector<LogLayer> layers;
        float position = 0; // metres along a straight line
    };

    std::map<std::wstring, Borehole> boreholes;
    std::map<std::wstring, int> orders; // IGE -> layer number; 0 when missing

    /// Adds a borehole whose layers end at the given depths, written with two decimals, or three
    /// where the depth has a third one.
    void add(const std::wstring& name, float z, const std::vector<std::pair<std::wstring, float>>& layers,
             float position = 0, ExcavationKind kind = ExcavationKind::Borehole);

    std::vector<LogLayer> layers(const std::wstring& borehole) const override;
    std::wstring zText(const std::wstring& borehole) const override;
    ExcavationKind excavationKind(const std::wstring& borehole) const override;
    int layerOrder(const std::wstring& ige) const override;
    float pointDistance(const std::wstring& a, const std::wstring& b) const override;
    std::wstring kindLabel(const std::wstring& borehole) const override;
};

/// The logs of an open project: its lithology and points tables, and the IGE order of its
/// stratigraphic column, or the order of the sounding soil names when no IGE has an index.
class ProjectBoreholeLogs : public BoreholeLogs
{
public:
    ProjectBoreholeLogs(const IDBProject& project, Language language) : project_(project), language_(language)
    {}

    std::vector<LogLayer> layers(const std::wstring& borehole) const override;
    std::wstring zText(const std::wstring& borehole) const override;
    ExcavationKind excavationKind(const std::wstring& borehole) const override;
    int layerOrder(const std::wstring& ige) const override;
    float pointDistance(const std::wstring& a, const std::wstring& b) const override;
    std::wstring kindLabel(const std::wstring& borehole) const override;

private:
    const PointRecord* firstRecord(const std::wstring& borehole) const;

    const IDBProject& project_;
    Language language_;
};

} // namespace kv
