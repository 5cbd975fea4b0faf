#pragma once

#include "geology/controller_context.h"
#include "geology/db_project_controller.h"

#include <string>
#include <vector>

namespace kv {

/// The base of the module controllers: the project queries that lists, combo boxes and drawings share.
///
/// It takes the project that is open when it is made and works without one: every query then
/// answers empty (or 0).
class CommonController : public DBProjectController
{
public:
    explicit CommonController(IControllerContext* context);

    IControllerContext* getContext() const { return context_; }

    /// The names of the project's points, in the order of the points table.
    std::vector<std::wstring> getPointNames() const;
    /// The Z text of the point's first coordinate row, as typed; empty when the point is missing.
    std::wstring getPointZText(const std::wstring& pointName) const;
    /// The distance in plan between two points, from the X and Y of their first rows (0 for a point
    /// that is missing or a coordinate that does not read).
    float calcPointDistance(const std::wstring& a, const std::wstring& b) const;
    /// The short label of the excavation kind `code` in the report language; empty when there is none.
    std::wstring getLocalizedTerm(int code) const;
    /// Every IGE of the lithology once, in the order of `sortIgeNames`.
    std::vector<std::wstring> getLithologyIgeNames() const;

private:
    IControllerContext* context_ = nullptr;
};

} // namespace kv
