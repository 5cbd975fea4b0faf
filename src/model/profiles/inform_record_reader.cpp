#include "model/profiles/inform_record_reader.h"

#include "base/mexception.h"
#include "constants/profile_texts.h"
#include "constants/scales.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_polyline.h"
#include "model/profiles/pickets.h"
#include "model/project/idb_project.h"
#include "platform/text.h"

#include <cmath>

namespace kv {
namespace {

// ---- Scales ----

struct ScaleTable
{
    const ScaleChoices<float>& choices;
    const std::map<int, float>& factors;
};

ScaleTable scaleTable(ProfileScaleTable table)
{
    switch (table) {
    case ProfileScaleTable::LongitudinalHorizontal:
        return {kScaleChoices100To20000, kScaleFactorsA};
    case ProfileScaleTable::LongitudinalVertical:
        return {kScaleChoices10To2000, kScaleFactorsB};
    case ProfileScaleTable::Cross:
        break;
    }
    return {kScaleChoices100To200, kScaleFactors100To200};
}

// A measured ratio names the scale whose factor it meets within this share of the factor.
constexpr float kScaleMatchShare = 0.01f;
// Horizontal marks read as metres give ratios below the smallest factor per picket (5).
constexpr float kMetreRatioLimit = 4.0f;
constexpr float kMetresPerPicket = 100.0f;

ProfileScaleTable horizontalTable(const InformRecord& record)
{
    return record.getKind() == KV_Modes::LongitudinalProfile ? ProfileScaleTable::LongitudinalHorizontal
                                                             : ProfileScaleTable::Cross;
}

ProfileScaleTable verticalTable(const InformRecord& record)
{
    return record.getKind() == KV_Modes::LongitudinalProfile ? ProfileScaleTable::LongitudinalVertical
                                                             : ProfileScaleTable::Cross;
}

// ---- Links ----

/// Below this a value counts as 0, and a 0 without a value id was never filled in.
constexpr double kUnsetValue = 1e-5;
/// A cross profile stands at a picket within a millimetre of its own.
constexpr double kPicketTolerance = 1e-5;
/// What reading one picket two ways ("12+34.56", "12.3456") may differ by; a window's ends stay
/// inclusive through it.
constexpr double kPicketRounding = 1e-9;

/// The text a failed link raises, so the user learns which row to fill.
const std::wstring& linkFailureText(ProfileRole role)
{
    switch (role) {
    case ProfileRole::StartPicket:
        return kStartPicketError;
    case ProfileRole::StartPicketX:
        return kStartPicketModelError;
    case ProfileRole::HorizontalScale:
        return kHorizontalScaleError;
    case ProfileRole::StartElevation:
        return kStartMarkError;
    case ProfileRole::StartElevationY:
        return kStartMarkModelError;
    case ProfileRole::VerticalScale:
        return kVerticalScaleError;
    case ProfileRole::ReliefBlock:
        return kInvalidInformIdMessage;
    default:
        // The curve and the boreholes of a break, and a cross profile's boreholes.
        return kFaultCurveIdError;
    }
}

/// Why a link names no usable row.
enum class LinkFault {
    /// Missing, null, the section id, or naming no row of the record.
    Invalid,
    /// It names a row that keeps no value id.
    NotProfileRow,
};

struct LinkedRow
{
    const ProfilePropertyGridItem* row = nullptr;
    LinkFault fault = LinkFault::Invalid;
};

/// The row of the record's link of `role` when the link is valid: it exists, its id is neither null
/// nor the record's section id, and it names a profile row of the record.
LinkedRow lookUpLink(const InformRecord& record, ProfileRole role)
{
    const InformRecordLink* link = record.findLink(role);
    if (!link || link->rowId.isNull() || link->rowId == record.getSectionId())
        return {};
    const PropertyGridItem* row = findRowById(record.getRows(), link->rowId);
    if (!row)
        return {};
    const auto* profileRow = dynamic_cast<const ProfilePropertyGridItem*>(row);
    return profileRow ? LinkedRow{profileRow} : LinkedRow{nullptr, LinkFault::NotProfileRow};
}

[[noreturn]] void raiseLinkFault(ProfileRole role, LinkFault fault)
{
    if (role == ProfileRole::ReliefBlock && fault == LinkFault::NotProfileRow)
        throw MException(kReliefBlockIdError);
    throw MException(linkFailureText(role));
}

/// The row of a valid link; throws the link's text otherwise.
const ProfilePropertyGridItem& validRow(const InformRecord& record, ProfileRole role)
{
    const LinkedRow linked = lookUpLink(record, role);
    if (!linked.row)
        raiseLinkFault(role, linked.fault);
    return *linked.row;
}

const std::wstring& valueText(const ProfilePropertyGridItem& row)
{
    return row.getText().second;
}

/// The value of a valid link read as a number (a picket for the picket roles); a value that is no
/// number raises the link's text.
double linkNumber(const InformRecord& record, ProfileRole role)
{
    const ProfilePropertyGridItem& row = validRow(record, role);
    const std::optional<double> number =
        role == ProfileRole::StartPicket ? readPicket(valueText(row)) : readProfileNumber(valueText(row));
    if (!number)
        throw MException(linkFailureText(role));
    return *number;
}

/// `linkNumber` of a value the user must have given: 0 counts only when the row was bound or typed
/// (it has a value id), so a road starting at 0+00 or a profile at elevation 0 works while a row
/// never filled in is refused.
double setLinkNumber(const InformRecord& record, ProfileRole role)
{
    const double number = linkNumber(record, role);
    if (std::fabs(number) < kUnsetValue && validRow(record, role).getValueId().isNull())
        throw MException(kSetInformValuesMessage);
    return number;
}

double scaleOf(const InformRecord& record, ProfileRole role, ProfileScaleTable table)
{
    const std::optional<float> factor = profileScaleFactor(table, valueText(validRow(record, role)));
    if (!factor)
        throw MException(linkFailureText(role));
    return *factor;
}

double horizontalScaleOf(const InformRecord& record)
{
    return scaleOf(record, ProfileRole::HorizontalScale, horizontalTable(record));
}

double verticalScaleOf(const InformRecord& record)
{
    return scaleOf(record, ProfileRole::VerticalScale, verticalTable(record));
}

/// The borehole row of a break or a cross profile, when there is one, must name its boreholes and
/// be bound.
void checkBoreholesRow(const InformRecord& record)
{
    if (!record.findLink(ProfileRole::FaultBoreholes))
        return;
    const ProfilePropertyGridItem& row = validRow(record, ProfileRole::FaultBoreholes);
    if (row.getLinkedRecords().empty())
        throw MException(kNoFaultBoreholesMessage);
    if (row.getValueId().isNull())
        throw MException(kFaultCurveIdError);
}

void checkFault(const InformRecord& fault)
{
    if (validRow(fault, ProfileRole::FaultCurve).getValueId().isNull())
        throw MException(kFaultCurveIdError);
    checkBoreholesRow(fault);
}

// ---- Entities ----

/// The entity of that id among `entities` and inside their blocks, depth first.
GLObjectDB* findEntity(const GLObjectList& entities, const Id& id)
{
    for (const auto& entity : entities) {
        if (entity->getId() == id)
            return entity.get();
        if (const auto* block = dynamic_cast<const GLBlockDB*>(entity.get()))
            if (GLObjectDB* inner = findEntity(block->getEntities(), id))
                return inner;
    }
    return nullptr;
}

/// A picket key of the section calculation: one with "+" is written, one without already a number
/// of pickets; no number reads as 0.
double picketKey(const std::wstring& key)
{
    return readPicket(key).value_or(0.0);
}

} // namespace

std::optional<float> profileScaleFactor(ProfileScaleTable table, const std::wstring& text)
{
    const auto colon = text.rfind(L':');
    const std::wstring number = colon == std::wstring::npos ? text : text.substr(colon + 1);
    const ScaleTable scales = scaleTable(table);
    for (const auto& [index, choice] : scales.choices)
        if (choice.first == number)
            return scales.factors.at(index);
    return std::nullopt;
}

std::wstring profileScaleText(ProfileScaleTable table, float ratio)
{
    if (table == ProfileScaleTable::LongitudinalHorizontal && ratio < kMetreRatioLimit)
        ratio *= kMetresPerPicket;
    const ScaleTable scales = scaleTable(table);
    for (const auto& [index, choice] : scales.choices) {
        const float factor = scales.factors.at(index);
        if (std::fabs(ratio - factor) <= kScaleMatchShare * factor)
            return kScalePrefix + choice.first;
    }
    return kScalePrefix;
}

InformRecordReader::InformRecordReader(IDBProject& project) : project_(project) {}

const InformRecordList& InformRecordReader::records(KV_Modes mode) const
{
    return mode == KV_Modes::LongitudinalProfile ? project_.getProfileInforms()
                                                 : project_.getCrossProfileInforms();
}

InformRecord* InformRecordReader::currentRecord() const
{
    InformRecord* record = current_ ? current_() : nullptr;
    return record ? resolveRecord(record) : nullptr;
}

InformRecord* InformRecordReader::resolveRecord(InformRecord* record) const
{
    if (!record || record->getHeader().type != InformRecordKind::Fault)
        return record;
    for (const auto& window : project_.getProfileInforms())
        if (window->getId() == record->getOwnerId())
            return window.get();
    return record;
}

void InformRecordReader::applyCurrent(KV_Modes mode) const
{
    if (mode != KV_Modes::LongitudinalProfile) {
        for (const auto& record : records(mode))
            checkRecord(*record);
        return;
    }
    const InformRecord* record = currentRecord();
    if (!record)
        throw MException(project_.getProfileInforms().empty() ? kInformsUndefinedMessage
                                                              : kChooseInformMessage);
    checkRecord(*record);
}

void InformRecordReader::checkRecord(const InformRecord& record) const
{
    const bool longitudinal = record.getKind() == KV_Modes::LongitudinalProfile;
    if (longitudinal)
        setLinkNumber(record, ProfileRole::StartPicket);
    setLinkNumber(record, ProfileRole::StartPicketX);
    horizontalScaleOf(record);
    setLinkNumber(record, ProfileRole::StartElevation);
    setLinkNumber(record, ProfileRole::StartElevationY);
    verticalScaleOf(record);
    validRow(record, ProfileRole::ReliefBlock);
    if (longitudinal && record.getObjects().empty())
        throw MException(kSetFaultInformsMessage);
    for (const auto& fault : record.getObjects())
        checkFault(*fault);
    checkBoreholesRow(record);
}

InformRecord* InformRecordReader::findRecord(KV_Modes mode, const std::wstring& key) const
{
    if (mode != KV_Modes::LongitudinalProfile && mode != KV_Modes::CrossProfile)
        return nullptr;
    const double picket = picketKey(key);
    const auto picketOf = [this](const InformRecord& record, ProfileRole role) -> std::optional<double> {
        const ProfilePropertyGridItem* row = findLinkedItem(record, role);
        return row ? std::optional(picketKey(valueText(*row))) : std::nullopt;
    };
    for (const auto& record : records(mode)) {
        const std::optional<double> start = picketOf(*record, ProfileRole::StartPicket);
        if (!start)
            continue;
        if (mode == KV_Modes::CrossProfile) {
            if (std::fabs(*start - picket) < kPicketTolerance)
                return record.get();
            continue;
        }
        const std::optional<double> end = picketOf(*record, ProfileRole::EndPicket);
        if (end && *start - kPicketRounding <= picket && picket <= *end + kPicketRounding)
            return record.get();
    }
    return nullptr;
}

bool InformRecordReader::hasRecordForPicket(KV_Modes mode, const std::wstring& key) const
{
    return findRecord(mode, key) != nullptr;
}

ProfilePropertyGridItem* InformRecordReader::findLinkedItem(const InformRecord& record,
                                                            ProfileRole role) const
{
    return dynamic_cast<ProfilePropertyGridItem*>(record.findLinkedRow(role));
}

float InformRecordReader::getHorizontalScale(KV_Modes mode, const std::wstring& key) const
{
    const InformRecord* record = findRecord(mode, key);
    return record ? getRecordHorizontalScale(*record) : 0.0f;
}

float InformRecordReader::getVerticalScale(KV_Modes mode, const std::wstring& key) const
{
    const InformRecord* record = findRecord(mode, key);
    return record ? getRecordVerticalScale(*record) : 0.0f;
}

float InformRecordReader::getRecordHorizontalScale(const InformRecord& record) const
{
    return static_cast<float>(horizontalScaleOf(record));
}

float InformRecordReader::getRecordVerticalScale(const InformRecord& record) const
{
    return static_cast<float>(verticalScaleOf(record));
}

float InformRecordReader::getStartValue(KV_Modes mode, const std::wstring& key, float offsetA,
                                        float offsetB) const
{
    const InformRecord* record = findRecord(mode, key);
    if (!record)
        return 0.0f;
    if (record->getKind() == KV_Modes::LongitudinalProfile) {
        const std::optional<double> picket = key.empty() ? std::nullopt : readPicket(key);
        if (!picket)
            throw MException(kPicketNumberMissingMessage);
        const double start = setLinkNumber(*record, ProfileRole::StartPicket);
        const double x0 = linkNumber(*record, ProfileRole::StartPicketX);
        return static_cast<float>((*picket - start) * horizontalScaleOf(*record) + x0);
    }
    const double x0 = linkNumber(*record, ProfileRole::StartPicketX);
    const double scale = horizontalScaleOf(*record);
    // A point left of the axis has only a left offset, one right of it only a right offset.
    double offset = 0.0;
    if (offsetA < kUnsetValue)
        offset = offsetB;
    else if (offsetB < kUnsetValue)
        offset = -offsetA;
    return static_cast<float>(offset * scale + x0);
}

float InformRecordReader::getValueByKey(KV_Modes mode, const std::wstring& key,
                                        const std::wstring& elevationText) const
{
    const InformRecord* record = findRecord(mode, key);
    if (!record)
        return 0.0f;
    const std::optional<double> elevation = readProfileNumber(elevationText);
    if (!elevation)
        throw MException(kAbsoluteMarkMissingMessage);
    const double start = setLinkNumber(*record, ProfileRole::StartElevation);
    const double y0 = setLinkNumber(*record, ProfileRole::StartElevationY);
    return static_cast<float>((*elevation - start) * verticalScaleOf(*record) + y0);
}

float InformRecordReader::getNumberByName(KV_Modes mode, const std::wstring& key) const
{
    const InformRecord* record = findRecord(mode, key);
    return record ? static_cast<float>(linkNumber(*record, ProfileRole::StartElevationY)) : 0.0f;
}

float InformRecordReader::getCurrentNumber() const
{
    const InformRecord* record = currentRecord();
    return record ? static_cast<float>(linkNumber(*record, ProfileRole::StartElevationY)) : 0.0f;
}

std::wstring InformRecordReader::getRecordText(const InformRecord& record) const
{
    const ProfilePropertyGridItem* row = findLinkedItem(record, ProfileRole::StartPicket);
    return row ? normalizePicketText(valueText(*row)) : std::wstring();
}

std::wstring InformRecordReader::getPicketText(const SpacePoint& point) const
{
    const InformRecord* record = currentRecord();
    if (!record)
        return kPicketUndefinedText;
    const double startElevation = setLinkNumber(*record, ProfileRole::StartElevation);
    const double y0 = setLinkNumber(*record, ProfileRole::StartElevationY);
    const double elevation = startElevation + (point.y - y0) / verticalScaleOf(*record);

    const double startPicket = record->getKind() == KV_Modes::LongitudinalProfile
                                   ? setLinkNumber(*record, ProfileRole::StartPicket)
                                   : 0.0;
    const double x0 = setLinkNumber(*record, ProfileRole::StartPicketX);
    const double picket = startPicket + (point.x - x0) / horizontalScaleOf(*record);
    return kPicketCaptionPrefix + picketText(picket) + L" ; " + kMarkCaptionPrefix +
           floatToString(elevation, 2);
}

int InformRecordReader::countCurrentObjects() const
{
    const InformRecord* record = currentRecord();
    return record ? static_cast<int>(record->getObjects().size()) : 0;
}

GLPolyLineDB* InformRecordReader::getObjectsByName(KV_Modes mode, const std::wstring& key) const
{
    const InformRecord* record = findRecord(mode, key);
    const ProfilePropertyGridItem* row = record ? findLinkedItem(*record, ProfileRole::ReliefBlock) : nullptr;
    if (!row || row->getValueId().isNull())
        return nullptr;
    const auto* block =
        dynamic_cast<const GLBlockDB*>(findEntity(project_.getCrossProfileEntities(), row->getValueId()));
    if (!block)
        return nullptr;
    // The block also holds the profile's ticks and frame; the ground line is its first real line.
    for (const auto& entity : block->getEntities())
        if (auto* line = dynamic_cast<GLPolyLineDB*>(entity.get()); line && line->getPoints().size() > 2)
            return line;
    return nullptr;
}

GLPolyLineDB* InformRecordReader::getCurrentObject(int index) const
{
    const InformRecord* record = currentRecord();
    if (!record || index < 0 || index >= static_cast<int>(record->getObjects().size()))
        return nullptr;
    const ProfilePropertyGridItem* row =
        findLinkedItem(*record->getObjects()[index], ProfileRole::FaultCurve);
    if (!row || row->getValueId().isNull())
        return nullptr;
    return dynamic_cast<GLPolyLineDB*>(findEntity(project_.getProfileEntities(), row->getValueId()));
}

float InformRecordReader::getCurrentStartValue(bool first, int index) const
{
    const GLPolyLineDB* curve = getCurrentObject(index);
    if (!curve || curve->getPoints().empty())
        return 0.0f;
    return first ? curve->getPoints().front().x : curve->getPoints().back().x;
}

float InformRecordReader::getCurrentValueAt(bool first, int index) const
{
    const GLPolyLineDB* curve = getCurrentObject(index);
    if (!curve || curve->getPoints().empty())
        return 0.0f;
    return first ? curve->getPoints().front().y : curve->getPoints().back().y;
}

bool InformRecordReader::containsObject(KV_Modes mode, const Id& blockId) const
{
    const InformRecordList& list = records(mode);
    const auto ownerOf = [&list](const InformRecord& record) -> const InformRecord* {
        for (const auto& candidate : list)
            if (candidate->getId() == record.getOwnerId())
                return candidate.get();
        return nullptr;
    };
    for (const auto& record : list) {
        LinkedRow relief = lookUpLink(*record, ProfileRole::ReliefBlock);
        // A record without a relief block of its own asks its window.
        if (const InformRecord* owner = relief.row ? nullptr : ownerOf(*record))
            relief = lookUpLink(*owner, ProfileRole::ReliefBlock);
        if (!relief.row)
            raiseLinkFault(ProfileRole::ReliefBlock, relief.fault);
        if (relief.row->getValueId() == blockId)
            return true;
    }
    return false;
}

} // namespace kv
