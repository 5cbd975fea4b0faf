/*
 * Turns the typed texts of a static-probing table into numbers ready for drawing. A point's
 * sounding is looked up first, its kind picks the probe type, the rig named in its key supplies
 * the coefficients, and its readings are then converted with them. No state is kept between calls.
 * Text that holds no number becomes an empty optional, which either leaves a default in place or
 * drops the reading.
 */
#include "geology/probing/static_readings.h"

#include "constants/static_probing.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"

#include <algorithm>
#include <optional>

namespace kv {

namespace {

// Taken by value because the comma is replaced in place; the caller's text stays as it was typed.
std::optional<float> readTypedNumber(std::wstring text)
{
    std::replace(text.begin(), text.end(), L',', L'.');
    return readFloat(text);
}

/// The given value when its text is not empty, else (reading - zero) * factor.
std::optional<float> valueOf(const std::wstring& given, const std::wstring& reading, float zero, float factor)
{
    // A given text that holds no number yields none; the reading is not tried in its place.
    if (!given.empty())
        return readTypedNumber(given);
    const std::optional<float> raw = readTypedNumber(reading);
    if (!raw)
        return std::nullopt;
    // Reading "12,5" with zero 0.5 and factor 0.5 gives (12.5 - 0.5) * 0.5 = 6.
    return (*raw - zero) * factor;
}

} // namespace

ProbeType probeTypeOfKind(int kind)
{
    return kind == 1 ? ProbeType::II : ProbeType::I;
}

const std::wstring& sideAxisCaption(ProbeType type)
{
    return type == ProbeType::I ? kTotalSideResistanceAxisCaption : kSideResistanceAxisCaption;
}

ProbeCoefficients rigCoefficients(const std::vector<ProbeCalibration>& rigs, const std::wstring& rigName)
{
    ProbeCoefficients coefficients;
    const auto rig = std::find_if(rigs.begin(), rigs.end(),
                                  [&](const ProbeCalibration& r) { return r.rigName == rigName; });
    if (rig == rigs.end())
        return coefficients;
    const auto take = [](const std::wstring& text, float& value) {
        value = readTypedNumber(text).value_or(value);
    };
    take(rig->kq, coefficients.kq);
    take(rig->kf, coefficients.kf);
    take(rig->ks, coefficients.ks);
    take(rig->zq, coefficients.zq);
    take(rig->zf, coefficients.zf);
    return coefficients;
}

std::vector<StaticReading> readSounding(const SoundingReadings& readings, ProbeType type,
                                        const ProbeCoefficients& coefficients)
{
    // Only the factor depends on the probe type; the zero `zf` serves both.
    const float sideFactor = type == ProbeType::I ? coefficients.ks : coefficients.kf;
    std::vector<StaticReading> result;
    result.reserve(readings.size());
    for (const SoundingReading& reading : readings) {
        const auto& t = reading.texts;
        const std::optional<float> depth = readTypedNumber(t[0]);
        const std::optional<float> cone = valueOf(t[3], t[1], coefficients.zq, coefficients.kq);
        const std::optional<float> side = valueOf(t[4], t[2], coefficients.zf, sideFactor);
        // Tests that the numbers are present, not their values, so a reading of 0 is kept.
        if (depth && cone && side)
            result.push_back({*depth, *cone, *side});
    }
    return result;
}

// The table keeps one sounding a point, so kind 0 is chosen over kind 1 simply by being the one there.
std::optional<PointSounding> readPointSounding(const IDBProject& project, const std::wstring& point)
{
    const SoundingTable& soundings = project.getSoundings();
    const auto found = soundings.find(TripleTextEntry{point, 0, {}, {}});
    if (found == soundings.end() || found->first.pointName != point)
        return std::nullopt;
    const auto& [key, readings] = *found;
    // Must come before `probeTypeOfKind`, which would turn any other kind into type I.
    if (key.kind != 0 && key.kind != 1)
        return std::nullopt;
    const ProbeType type = probeTypeOfKind(key.kind);
    return PointSounding{
        type, readSounding(readings, type, rigCoefficients(project.getProbeCalibrations(), key.text))};
}

} // namespace kv
