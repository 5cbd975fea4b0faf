#pragma once

// Informational records of profiles built in code, with the row trees the profile modes give them:
// a longitudinal window, its breaks and a cross profile, each row nested where the grid shows it
// and each role linked to its row. The values are those a user leaves after binding the record.

#include "model/entities/gl_block.h"
#include "model/entities/gl_polyline.h"
#include "model/profiles/inform_record.h"

#include <optional>
#include <string>
#include <vector>

namespace kv::test {

/// What a record's rows hold. A set value is stored with the section id as its value id, as a pick
/// or a typed picket leaves it; an empty optional leaves the row as a new record has it (its first
/// value, no value id). The defaults make a complete record (a window also needs a break with its
/// curve and boreholes): picket 10+00 at x 500, elevation 100 at y 0, 10 units a metre upwards and
/// 100 units a picket (1 a metre) to the right.
struct ProfileRecordValues
{
    std::optional<std::wstring> startPicket = L"10+00.00";
    std::optional<std::wstring> startPicketX = L"500.0";
    /// Longitudinal windows only.
    std::optional<std::wstring> endPicket = L"15+00.00";
    std::optional<std::wstring> endPicketX = L"1000.0";
    std::optional<std::wstring> startElevation = L"100.0";
    std::optional<std::wstring> startElevationY = L"0.0";
    std::optional<std::wstring> verticalScale = L"1:100";
    /// 100 units a picket on a longitudinal profile; see `crossProfileValues`.
    std::optional<std::wstring> horizontalScale = L"1:1000";
    /// The block of the relief among the profile's entities; null: not chosen.
    Id reliefBlock;
    /// Cross profiles only: the boreholes bound one by one, left to right.
    std::vector<std::wstring> boreholes;
};

namespace profile_records_detail {

struct RowPlan
{
    int depth;
    const wchar_t* caption;
    const wchar_t* value;
    PropertyEditorKind kind;
    ProfileRole role;
    bool linked;
};

constexpr auto kNoRole = static_cast<ProfileRole>(0);
constexpr auto kGeologyScale = static_cast<ProfileRole>(13);
constexpr auto kFaultName = static_cast<ProfileRole>(14);
constexpr auto kFaultBinding = static_cast<ProfileRole>(17);

using K = PropertyEditorKind;
using R = ProfileRole;

inline std::vector<RowPlan> joinRows(std::initializer_list<std::vector<RowPlan>> parts)
{
    std::vector<RowPlan> rows;
    for (const auto& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The parts of the trees; a window and a cross profile share all but the end picket, the scale of
// the geology, the first horizontal scale and the cross profile's own boreholes.
inline const std::vector<RowPlan> kHeadRows{
    {0, L"Характеристики", L"Нет окна профиля", K::Text, R::WindowName, true},
    {1, L"Блок, содержащий рельеф профиля", L"Кривая не выбрана", K::Chooser, R::ReliefBlock, true},
    {2, L"Начальный пикет профиля:", L"", K::Text, kNoRole, false},
    {3, L"", L"0+00.00", K::Picket, R::StartPicket, true},
    {3, L"В координатах CAD", L"0.0", K::Chooser, R::StartPicketX, true},
};
inline const std::vector<RowPlan> kEndPicketRows{
    {2, L"Конечный пикет профиля:", L"", K::Text, kNoRole, false},
    {3, L"", L"0+00.00", K::Picket, R::EndPicket, true},
    {3, L"В координатах CAD", L"0.0", K::Chooser, R::EndPicketX, true},
};
inline const std::vector<RowPlan> kElevationAndScaleRows{
    {2, L"Минимальная отметка вертикальной шкалы профиля:", L"", K::Text, kNoRole, false},
    {3, L"", L"0.0", K::DecimalChooser, R::StartElevation, true},
    {3, L"В координатах CAD", L"0.0", K::Chooser, R::StartElevationY, true},
    {2, L"Масштабы профиля:", L"", K::Text, kNoRole, false},
    {3, L"вертикальный", L"1:100", K::ChooserWithChoice, R::VerticalScale, true},
};
/// The rows that bind boreholes one by one, below a row at `depth`.
inline std::vector<RowPlan> boreholeRows(int depth, const wchar_t* caption, const wchar_t* choiceCaption)
{
    return {
        {depth, caption, L"", K::ReadOnly, kFaultBinding, true},
        {depth + 1, choiceCaption, L"", K::Text, kNoRole, false},
        {depth + 2, L"по одной", L"Скважины не выбранны", K::Chooser, R::FaultBoreholes, true},
    };
}

inline const std::vector<RowPlan> kWindowRows = joinRows({
    kHeadRows,
    kEndPicketRows,
    kElevationAndScaleRows,
    {{3, L"горизонтальный", L"1:10000", K::ChooserWithChoice, R::HorizontalScale, true},
     {3, L"геологии", L"1:100", K::Choice, kGeologyScale, true}},
});

inline const std::vector<RowPlan> kFaultRows = joinRows({
    {{0, L"Характеристики", L"", K::Text, kFaultName, false},
     {1, L"Выбор скважин:", L"Кривая не выбрана", K::Chooser, R::FaultCurve, true}},
    boreholeRows(1, L"Привязка скважин к сбросу", L"Выбор скважин:"),
});

inline const std::vector<RowPlan> kCrossRows = joinRows({
    kHeadRows,
    kElevationAndScaleRows,
    {{3, L"горизонтальный", L"1:100", K::ChooserWithChoice, R::HorizontalScale, true}},
    boreholeRows(1, L"Привязка скважин", L"Привязка скважин"),
});

struct RowTree
{
    PropertyGridItemList roots;
    std::vector<InformRecordLink> links;
};

/// The rows of `plans`, each below the last row of the depth above it, and the links in row order.
inline RowTree buildRows(const std::vector<RowPlan>& plans)
{
    RowTree tree;
    std::vector<Ref<ProfilePropertyGridItem>> parents;
    for (const RowPlan& plan : plans) {
        parents.resize(plan.depth);
        const Id ownerId = parents.empty() ? Id{} : parents.back()->getId();
        auto row = makeRef<ProfilePropertyGridItem>(
            PropertyGridItem(newId(), {plan.caption, plan.value}, plan.kind, {}, ownerId),
            static_cast<std::int32_t>(plan.role));
        if (parents.empty())
            tree.roots.push_back(row);
        else
            parents.back()->addChild(row);
        if (plan.linked)
            tree.links.push_back({plan.role, row->getId()});
        parents.push_back(row);
    }
    return tree;
}

inline ProfilePropertyGridItem& linkedRow(const InformRecord& record, ProfileRole role)
{
    return dynamic_cast<ProfilePropertyGridItem&>(*record.findLinkedRow(role));
}

/// Stores a value as the user's pick does: the text and the section id as value id. A tree
/// without the role's row takes nothing.
inline void fill(const InformRecord& record, ProfileRole role, const std::optional<std::wstring>& value)
{
    if (!value || !record.findLinkedRow(role))
        return;
    ProfilePropertyGridItem& row = linkedRow(record, role);
    row.setText({row.getText().first, *value});
    row.setValueId(record.getSectionId());
}

/// Binds boreholes to a role-18 row as picking the wells one by one does.
inline void bindBoreholes(const InformRecord& record, const std::vector<std::wstring>& boreholes)
{
    if (boreholes.empty())
        return;
    ProfilePropertyGridItem& row = linkedRow(record, ProfileRole::FaultBoreholes);
    row.setLinkedRecords(boreholes);
    row.setText({row.getText().first, L"Скважины выбранны"});
    row.setValueId(record.getSectionId());
}

inline Ref<InformRecord> makeRecord(KV_Modes mode, const std::vector<RowPlan>& rows,
                                    const ProfileRecordValues& values, const Id& sectionId)
{
    RowTree tree = buildRows(rows);
    auto record = makeRef<InformRecord>(mode, newId(), sectionId, InformLink{}, std::move(tree.roots),
                                        std::move(tree.links), L"", Id{});
    fill(*record, ProfileRole::StartPicket, values.startPicket);
    fill(*record, ProfileRole::StartPicketX, values.startPicketX);
    fill(*record, ProfileRole::EndPicket, values.endPicket);
    fill(*record, ProfileRole::EndPicketX, values.endPicketX);
    fill(*record, ProfileRole::StartElevation, values.startElevation);
    fill(*record, ProfileRole::StartElevationY, values.startElevationY);
    fill(*record, ProfileRole::VerticalScale, values.verticalScale);
    fill(*record, ProfileRole::HorizontalScale, values.horizontalScale);
    if (!values.reliefBlock.isNull()) {
        ProfilePropertyGridItem& block = linkedRow(*record, ProfileRole::ReliefBlock);
        block.setText({block.getText().first, L"Кривая выбрана"});
        block.setValueId(values.reliefBlock);
    }
    bindBoreholes(*record, values.boreholes);
    return record;
}

} // namespace profile_records_detail

/// The row a record links for `role`; the record must have it.
inline ProfilePropertyGridItem& profileRow(const InformRecord& record, ProfileRole role)
{
    return profile_records_detail::linkedRow(record, role);
}

/// A window of a longitudinal profile (mode 14) without breaks; its tree has no borehole row.
inline Ref<InformRecord> makeProfileWindow(const ProfileRecordValues& values = {},
                                           const Id& sectionId = newId())
{
    using namespace profile_records_detail;
    return makeRecord(KV_Modes::LongitudinalProfile, kWindowRows, values, sectionId);
}

/// Appends a break to `window` ("Сброс: " and its place from 0) with the curve `curveId` (null: not
/// chosen) and the boreholes bound to it, and answers it.
inline InformRecord& addProfileBreak(InformRecord& window, const Id& curveId,
                                     const std::vector<std::wstring>& boreholes)
{
    using namespace profile_records_detail;
    const std::wstring name = L"Сброс: " + std::to_wstring(window.getObjects().size());
    RowTree tree = buildRows(kFaultRows);
    tree.roots.front()->setText({tree.roots.front()->getText().first, name});
    auto fault = makeRef<InformRecord>(window.getKind(), newId(), window.getSectionId(),
                                       InformLink{InformRecordKind::Fault, {}, {}}, std::move(tree.roots),
                                       std::move(tree.links), name, window.getId());
    if (!curveId.isNull()) {
        ProfilePropertyGridItem& curve = linkedRow(*fault, ProfileRole::FaultCurve);
        curve.setText({curve.getText().first, L"Кривая выбрана"});
        curve.setValueId(curveId);
    }
    bindBoreholes(*fault, boreholes);
    window.addObject(fault);
    return *fault;
}

/// The defaults of a complete cross profile: a cross profile has no end picket, and its horizontal
/// scale is per metre, "1:100" being 10 units a metre.
inline ProfileRecordValues crossProfileValues()
{
    ProfileRecordValues values;
    values.endPicket.reset();
    values.endPicketX.reset();
    values.horizontalScale = L"1:100";
    return values;
}

/// A cross profile (mode 15); its tree has no end picket.
inline Ref<InformRecord> makeCrossProfileRecord(const ProfileRecordValues& values = crossProfileValues(),
                                                const Id& sectionId = newId())
{
    using namespace profile_records_detail;
    return makeRecord(KV_Modes::CrossProfile, kCrossRows, values, sectionId);
}

/// A block of a loaded drawing that holds one polyline through `points`: a relief or a break curve.
struct CurveBlock
{
    Ref<GLBlockDB> block;
    Ref<GLPolyLineDB> curve;
};

inline CurveBlock makeCurveBlock(const std::vector<SpacePoint>& points)
{
    const Id blockId = newId();
    auto curve =
        makeRef<GLPolyLineDB>(newId(), points, SpacePoint{}, 1.0f, false, LineType::KeepsPattern, blockId);
    auto block = makeRef<GLBlockDB>(blockId, GLObjectList{curve}, Id{}, L"PROFILE");
    return {block, curve};
}

} // namespace kv::test
