#pragma once

#include "base/geometry.h"
#include "base/id.h"
#include "constants/codes.h"
#include "model/profiles/inform_record.h"

#include <functional>
#include <optional>
#include <string>

namespace kv {

class GLPolyLineDB;
struct IDBProject;

// Scales of a profile: a scale text ("1:1000") names a factor of drawing units. The horizontal
// factor of a longitudinal profile is per picket of 100 m; every other factor is per metre.

/// Which table a scale text is read in.
enum class ProfileScaleTable {
    LongitudinalHorizontal,
    LongitudinalVertical,
    Cross,
};

/// The factor of the text's part after its last ":"; none when the table does not hold it.
std::optional<float> profileScaleFactor(ProfileScaleTable table, const std::wstring& text);
/// The scale text ("1:" and the denominator) whose factor lies within 1 % of `ratio`, drawing units
/// per unit of the values picked; "1:" alone when none does. A longitudinal horizontal ratio under
/// 4 counts as picked in metres and is first multiplied by 100.
std::wstring profileScaleText(ProfileScaleTable table, float ratio);

/// Answers the section calculation, the profile modes and the section widget from the
/// informational records of the project's profiles: the record of a picket, whether a record is
/// complete, and the conversions between drawing coordinates, pickets and elevations by the
/// record's scales. Failures are MException with the texts the user reads to learn what is missing.
///
/// A link is valid when its row exists, is a profile row, and its id is neither null nor the
/// record's section id. A value id is set whenever it is not null. A value that must be set counts
/// as set when it is not 0 or its row has a value id; a row value that is no number raises its
/// link's text. Pickets are read as the number before "+" plus the metres divided by 100; a decimal
/// comma reads as a point.
class InformRecordReader
{
public:
    /// The record the profile list shows as current, unresolved; null without one.
    using CurrentRecordSource = std::function<InformRecord*()>;

    /// The project must outlive the reader.
    explicit InformRecordReader(IDBProject& project);

    /// Where the current record comes from (the mode's profile list); none: no current record.
    void setCurrentSource(CurrentRecordSource source) { current_ = std::move(source); }
    /// The current record, a break standing for its window; null without one.
    InformRecord* currentRecord() const;

    /// Mode 14: the current record must exist and be complete ("Информационные записи не
    /// определены" without records, "Необходимо выбрать информационную запись" without a current
    /// one). Mode 15: every cross record, in order.
    void applyCurrent(KV_Modes mode) const;
    /// Throws the text of the first thing the record lacks, in the order the user fills it in.
    void checkRecord(const InformRecord& record) const;

    /// The first record of the mode's list that holds the picket `key`: mode 14 a window whose start
    /// and end pickets enclose it, mode 15 a cross profile at that picket. A key with "+" is a
    /// written picket, one without a number of pickets. Null when none.
    InformRecord* findRecord(KV_Modes mode, const std::wstring& key) const;
    bool hasRecordForPicket(KV_Modes mode, const std::wstring& key) const;
    /// A break stands for its window (the break itself when the window is gone); others unchanged.
    InformRecord* resolveRecord(InformRecord* record) const;

    /// The row of the record's first link of `role` among its own rows; null when the link is
    /// missing or its row is no profile row.
    ProfilePropertyGridItem* findLinkedItem(const InformRecord& record, ProfileRole role) const;

    /// The factors of the record of `key` (0 when none matches) and of a record; a scale text not
    /// in its table throws the failure text of its link.
    float getHorizontalScale(KV_Modes mode, const std::wstring& key) const;
    float getVerticalScale(KV_Modes mode, const std::wstring& key) const;
    float getRecordHorizontalScale(const InformRecord& record) const;
    float getRecordVerticalScale(const InformRecord& record) const;

    /// The model x of the picket `key` (longitudinal), or of the axis moved by the offsets a (left)
    /// and b (right) (cross); 0 when no record holds the key.
    float getStartValue(KV_Modes mode, const std::wstring& key, float offsetA, float offsetB) const;
    /// The model y of an elevation on the record of `key`; 0 when none holds it.
    float getValueByKey(KV_Modes mode, const std::wstring& key, const std::wstring& elevationText) const;
    /// The model y of the start elevation of the record of `key`, and of the current record; 0
    /// without one.
    float getNumberByName(KV_Modes mode, const std::wstring& key) const;
    float getCurrentNumber() const;

    /// The record's start picket as a number of pickets ("12+05.5" gives "12.055"); empty without
    /// a start picket link.
    std::wstring getRecordText(const InformRecord& record) const;
    /// "Пикет: " + picket + " ; " + "отметка: " + elevation at a drawing point of the current
    /// record; "Пикет/отметка не заданы" without one.
    std::wstring getPicketText(const SpacePoint& point) const;

    /// The breaks of the current record; 0 without one.
    int countCurrentObjects() const;
    /// The relief line of the cross record of `key`; null when there is none.
    GLPolyLineDB* getObjectsByName(KV_Modes mode, const std::wstring& key) const;
    /// The curve of break `index` of the current record; null when there is none.
    GLPolyLineDB* getCurrentObject(int index) const;
    /// The x and y of the first (`first`) or last vertex of that curve; 0 without a curve or
    /// without points.
    float getCurrentStartValue(bool first, int index) const;
    float getCurrentValueAt(bool first, int index) const;
    /// Whether a record of the mode has `blockId` as its relief block (a break asks its window).
    bool containsObject(KV_Modes mode, const Id& blockId) const;

private:
    const InformRecordList& records(KV_Modes mode) const;

    IDBProject& project_;
    CurrentRecordSource current_;
};

} // namespace kv
