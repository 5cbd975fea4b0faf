#pragma once

#include "model/project/idb_project.h"

#include <string>
#include <vector>

namespace kv {

/// One text of a rig that the rig editor changes on its own.
enum class RigField {
    ReadingInterval,
    Kq,
    Kf,
    Ks,
    Zq,
    Zf,
    Date
};

/// The date format of every stored rig, whatever the locale.
inline constexpr const char* kRigDateFormat = "dd.MM.yyyy";
/// The name of the first rig of an empty list.
extern const std::wstring kFirstRigName;

/// One text of the rig.
const std::wstring& rigField(const ProbeCalibration& rig, RigField field);

/// A rig with the values a new rig starts with.
ProbeCalibration makeNewRig(const std::wstring& name);

/// The static-probing rigs of the open project, found and changed by name (names compare exactly).
/// Every change is written into the project at once.
class RigBook
{
public:
    explicit RigBook(IDBProject& project) : project_(project) {}

    std::vector<std::wstring> names() const;
    /// The first rig of that name; null when there is none.
    const ProbeCalibration* find(const std::wstring& name) const;
    bool contains(const std::wstring& name) const { return find(name) != nullptr; }

    /// Appends a rig with the new-rig values.
    void appendNew(const std::wstring& name);
    /// Changes one text of the named rig; nothing when there is none.
    void setField(const std::wstring& name, RigField field, const std::wstring& text);
    /// Gives the rig a new name in its place, keeping its values, and moves the soundings made with
    /// it to the new name. Nothing when there is no such rig.
    void rename(const std::wstring& oldName, const std::wstring& newName);
    /// Removes the first rig of that name.
    void remove(const std::wstring& name);

private:
    IDBProject& project_;
};

} // namespace kv
