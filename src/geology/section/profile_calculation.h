#pragma once

#include "geology/section/borehole_logs.h"
#include "geology/section/layer_dispatch.h"
#include "geology/section/profile_entries.h"
#include "geology/section/section_calculation.h"
#include "geology/section/section_results.h"
#include "model/entities/gl_well.h"

#include <string>
#include <vector>

namespace kv {

class InformRecordReader;
struct IDBProject;

/// The layer and fill columns of the excavations placed on a profile drawing, as its wells show them.
struct ProfileWells
{
    WellLayerColumn layers;
    WellFillColumn fills;
};

/// The ordered excavations of a window or cross profile, numbered from 1 in their order.
std::vector<SectionPointRef> makeBoreholeRefs(const std::vector<CrossProfileBoreholeEntry>& entries);
std::vector<SectionPointRef> makeBoreholeRefsFromList(const std::vector<ProfileBoreholeEntry>& entries);

/// The geology of the profiles (mode 14 the longitudinal profile, window by window; mode 15 the
/// cross profiles, record by record) in the coordinates of the loaded profile drawing: each
/// column stands at its picket and mouth elevation as the informational records place it, a strip
/// 3 units wide, with its items and the layer bodies to its neighbours on the drawing's ground
/// line. Every calculation replaces the results of the one before and the project's profile
/// ground lines.
///
/// Only excavations of the mode's profile kind whose picket some record holds get a column; the
/// bodies join neighbouring columns only. A virtual point (kind 4) of a window stands at the end of
/// the window's break curve that it opens or closes, a column of its own beside the borehole of
/// its name.
class ProfileCalculation
{
public:
    /// The logs, project, reader and dispatcher must outlive the calculation. `source` gives the
    /// item tables and the section settings (its section lines are not read).
    ProfileCalculation(KV_Modes mode, const BoreholeLogs& logs, IDBProject& project,
                       const InformRecordReader& reader, SectionSource source,
                       const LayerCaseDispatcher& dispatcher);

    /// The columns of the points on the drawing for their wells; a point that gets no column has
    /// no entry.
    ProfileWells calcProfileSections(const std::vector<std::wstring>& points);
    /// One result a window of the current record that holds entries, under "Сброс: " + its index.
    void calcLongitudinalProfile(const std::vector<ProfileBoreholeEntry>& entries);
    /// One result a cross record that holds entries, under its picket text.
    void calcCrossProfile(const std::vector<CrossProfileBoreholeEntry>& entries);

    const SectionResults& results() const { return results_; }
    /// The entries of the last longitudinal calculation.
    const std::vector<ProfileBoreholeEntry>& profileEntries() const { return profileEntries_; }

private:
    KV_Modes mode_;
    const BoreholeLogs& logs_;
    IDBProject& project_;
    const InformRecordReader& reader_;
    SectionSource source_;
    const LayerCaseDispatcher& dispatcher_;
    SectionResults results_;
    std::vector<ProfileBoreholeEntry> profileEntries_;
};

} // namespace kv
