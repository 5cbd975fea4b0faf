#pragma once

#include "geology/section/borehole_logs.h"
#include "geology/section/layer_dispatch.h"
#include "geology/section/profile_entries.h"
#include "geology/section/section_calculation.h"
#include "geology/section/section_results.h"
#include "model/entities/gl_well.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kv {

class InformRecordReader;
struct IDBProject;

/// The layer and fill columns of the excavations placed on a profile drawing, as its wells show them.
struct ProfileWells
{
    WellLayerColumn layers;
    WellFillColumn fills; // one cell a consistency interval, its code as the fill
};

/// The ordered excavations of a window or cross profile, numbered from 1 in their order.
std::vector<SectionPointRef> makeBoreholeRefs(const std::vector<CrossProfileBoreholeEntry>& entries);
std::vector<SectionPointRef> makeBoreholeRefsFromList(const std::vector<ProfileBoreholeEntry>& entries);

/// What the profile calculation reads of its mode's informational records: where a picket and an
/// elevation stand on the drawing and the drawing units a metre of depth there, the windows of the
/// current longitudinal record and the cross records. Picket keys are written pickets ("12+35.40").
class ProfileRecords
{
public:
    virtual ~ProfileRecords() = default;

    /// Whether some record holds the picket.
    virtual bool holdsPicket(const std::wstring& key) const = 0;
    /// The drawing x of the picket; on a cross profile that of its axis moved by the offsets.
    virtual float pointX(const std::wstring& key, float leftOffset, float rightOffset) const = 0;
    /// The drawing y of an elevation, as entered, on the record of the picket.
    virtual float pointY(const std::wstring& key, const std::wstring& elevationText) const = 0;
    /// Drawing units a metre of depth on the record of the picket.
    virtual float verticalFactor(const std::wstring& key) const = 0;

    /// The windows (breaks) of the current longitudinal record.
    virtual int windowCount() const = 0;
    /// The ground line of a window as drawn; empty without one.
    virtual std::vector<SpacePoint> windowGround(int window) const = 0;
    /// The drawing y of the current record's start elevation, the lowest level of its bodies.
    virtual float windowBottom() const = 0;

    /// The picket texts of the cross records, in their order.
    virtual std::vector<std::wstring> crossProfiles() const = 0;
    virtual std::vector<SpacePoint> crossGround(const std::wstring& picket) const = 0;
    virtual float crossBottom(const std::wstring& picket) const = 0;
};

/// The geology of the profiles (mode 14 the longitudinal profile, window by window; mode 15 the
/// cross profiles, record by record) in the coordinates of the loaded profile drawing: each
/// column stands at its picket and mouth elevation as the informational records place it, a strip
/// 3 units wide from its x, with its items at its x and the layer bodies to its neighbours on the
/// drawing's ground line. Every calculation replaces the results of the one before; the window and
/// cross calculations also replace the project's profile ground lines.
///
/// Only excavations of the mode's profile kind whose picket some record holds get a column; the
/// bodies and ground lines join neighbouring columns only, so an excavation without a column is
/// passed over. A window's first excavation after a break also stands at the window's start and
/// closes the window before at its end: those two entries of kind 4 are virtual edge columns
/// (`BoreholeRef::edge`) at the ends of the window's ground line, beside the column the excavation
/// has at its picket. Every other entry, a virtual point of the project too, stands at its picket.
/// A cross profile shows each excavation once.
class ProfileCalculation
{
public:
    /// The logs, project, reader and dispatcher must outlive the calculation. `source` gives the
    /// item tables and the section settings; its section lines are not read, and the bodies take
    /// the ground lines that the calculation stores, not those the source points to.
    ProfileCalculation(KV_Modes mode, const BoreholeLogs& logs, IDBProject& project,
                       const InformRecordReader& reader, SectionSource source,
                       const LayerCaseDispatcher& dispatcher);
    /// The same over records given otherwise; they must outlive the calculation too.
    ProfileCalculation(KV_Modes mode, const BoreholeLogs& logs, IDBProject& project,
                       const ProfileRecords& records, SectionSource source,
                       const LayerCaseDispatcher& dispatcher);
    ~ProfileCalculation();

    /// The columns of the points on the drawing for their wells; a point that gets no column has
    /// no entry. The result is also kept under the empty name.
    ProfileWells calcProfileSections(const std::vector<std::wstring>& points);
    /// One result a window of the current record that holds entries, under "Сброс: " + its index
    /// from 0. A borehole without lithology stops it with the windows before it calculated and the
    /// ground lines stored.
    void calcLongitudinalProfile(const std::vector<ProfileBoreholeEntry>& entries);
    /// One result a cross record that holds entries, under its picket text.
    void calcCrossProfile(const std::vector<CrossProfileBoreholeEntry>& entries);

    const SectionResults& results() const { return results_; }
    /// The entries of the last longitudinal calculation.
    const std::vector<ProfileBoreholeEntry>& profileEntries() const { return profileEntries_; }
    /// What the case builders read; the results' ruler marks are empty.
    LayerCaseContext layerCaseContext() const;

    /// One placed column of a window or cross profile.
    struct PlacedColumn
    {
        ColumnEntry entry;
        float verticalFactor = 0;
    };

private:
    struct Piece;
    /// Which end of its window an entry marks. The first excavation of a later break is listed as
    /// (window − 1, name, 4) and (window, name, 4) before its own entry: it closes the window before
    /// and opens its own.
    enum class WindowEnd {
        None,
        Opens,
        Closes
    };
    struct WindowEntry
    {
        const ProfileBoreholeEntry* entry;
        WindowEnd end;
    };

    static std::vector<WindowEnd> windowEndsOf(const std::vector<ProfileBoreholeEntry>& entries);
    /// The columns of a window's entries; `ground` runs from left to right.
    std::vector<PlacedColumn> placeWindow(const std::vector<WindowEntry>& entries,
                                          const std::vector<SpacePoint>& ground) const;
    std::vector<PlacedColumn>
    placeCrossProfile(const std::vector<const CrossProfileBoreholeEntry*>& entries) const;
    /// The column at its picket; none when the point is not on the mode's profiles.
    std::optional<PlacedColumn> placeAtPicket(const BoreholeRef& column) const;
    /// Stores the ground lines of all pieces in the project, then calculates those with entries.
    void calculatePieces(const std::vector<Piece>& pieces);
    SectionCalcResult calculate(const Piece& piece) const;

    KV_Modes mode_;
    const BoreholeLogs& logs_;
    IDBProject& project_;
    std::unique_ptr<ProfileRecords> ownRecords_;
    const ProfileRecords& records_;
    SectionSource source_;
    const LayerCaseDispatcher& dispatcher_;
    SectionResults results_;
    std::vector<ProfileBoreholeEntry> profileEntries_;
};

/// The records of a mode as the project's reader answers them.
std::unique_ptr<ProfileRecords> makeReaderProfileRecords(KV_Modes mode, IDBProject& project,
                                                         const InformRecordReader& reader);

} // namespace kv
