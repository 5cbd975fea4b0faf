/*
 * Edits the probe calibrations held by the project, finding each rig by its name. RigBook keeps no
 * list of its own: a read asks the project each time, and a change to existing rigs copies the
 * whole list, alters the copy and hands it back. Where names repeat, the first match is the one
 * used, and a name that is not found changes nothing. Renaming also rewrites the soundings that
 * refer to the rig.
 */
#include "plugins/prefsheet/rig_book.h"

#include "constants/static_probing.h"

#include <algorithm>

namespace kv {

const std::wstring kFirstRigName = L"ТЕСТ-K2"; // Cyrillic word, Latin K

ProbeCalibration makeNewRig(const std::wstring& name)
{
    // The initialisation is positional: the six calibration texts, the name and the date must
    // follow the member order of ProbeCalibration.
    const auto& n = kNewRigCalibration;
    return {n[0], n[1], n[2], n[3], n[4], n[5], name, kNewRigDate};
}

namespace {

/// The text of `field` in a rig, changeable when the rig is.
template <class Rig>
auto& fieldOf(Rig& rig, RigField field)
{
    // Having no default lets the compiler warn about a new enumerator without a case; Date leaves
    // the switch and is returned below.
    switch (field) {
    case RigField::ReadingInterval:
        return rig.readingInterval;
    case RigField::Kq:
        return rig.kq;
    case RigField::Kf:
        return rig.kf;
    case RigField::Ks:
        return rig.ks;
    case RigField::Zq:
        return rig.zq;
    case RigField::Zf:
        return rig.zf;
    case RigField::Date:
        break;
    }
    return rig.date;
}

// The predicate holds a reference to the name, so the string must outlive it.
auto byName(const std::wstring& name)
{
    return [&name](const ProbeCalibration& rig) { return rig.rigName == name; };
}

} // namespace

const std::wstring& rigField(const ProbeCalibration& rig, RigField field)
{
    return fieldOf(rig, field);
}

std::vector<std::wstring> RigBook::names() const
{
    std::vector<std::wstring> names;
    for (const ProbeCalibration& rig : project_.getProbeCalibrations())
        names.push_back(rig.rigName);
    return names;
}

const ProbeCalibration* RigBook::find(const std::wstring& name) const
{
    // The result points into this container, so it must not be kept across a change to the rigs.
    const auto& rigs = project_.getProbeCalibrations();
    const auto found = std::find_if(rigs.begin(), rigs.end(), byName(name));
    return found == rigs.end() ? nullptr : &*found;
}

void RigBook::appendNew(const std::wstring& name)
{
    project_.addProbeCalibration(makeNewRig(name));
}

void RigBook::setField(const std::wstring& name, RigField field, const std::wstring& text)
{
    std::vector<ProbeCalibration> rigs = project_.getProbeCalibrations();
    const auto found = std::find_if(rigs.begin(), rigs.end(), byName(name));
    if (found == rigs.end())
        return;
    // The copy is not const, so fieldOf yields a writable reference here, while rigField gets a
    // const one.
    fieldOf(*found, field) = text;
    project_.setProbeCalibrations(rigs);
}

void RigBook::rename(const std::wstring& oldName, const std::wstring& newName)
{
    std::vector<ProbeCalibration> rigs = project_.getProbeCalibrations();
    const auto found = std::find_if(rigs.begin(), rigs.end(), byName(oldName));
    if (found == rigs.end())
        return;
    found->rigName = newName;
    project_.setProbeCalibrations(rigs);

    // The soundings are keyed by their point alone, so a key with another rig text keeps its place.
    SoundingTable soundings;
    // Map keys are const, so the table is rebuilt with copied keys; entries of other rigs go
    // through unchanged.
    for (const auto& [stored, readings] : project_.getSoundings()) {
        TripleTextEntry key = stored;
        if (key.text == oldName)
            key.text = newName;
        soundings.emplace(std::move(key), readings);
    }
    project_.setSoundings(soundings);
}

void RigBook::remove(const std::wstring& name)
{
    std::vector<ProbeCalibration> rigs = project_.getProbeCalibrations();
    const auto found = std::find_if(rigs.begin(), rigs.end(), byName(name));
    if (found == rigs.end())
        return;
    // Only the calibration goes; soundings that name this rig are left as they are.
    rigs.erase(found);
    project_.setProbeCalibrations(rigs);
}

} // namespace kv
