#pragma once

#include "model/project/project_records.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

struct IDBProject;

/// The probe of a sounding; its number is the kind stored with the sounding.
enum class ProbeType : int {
    I = 0,  // measures the total side resistance Qs, kN
    II = 1, // measures the sleeve friction f, kPa
};

/// The probe type of a stored sounding kind; a kind other than 1 is taken as type I.
ProbeType probeTypeOfKind(int kind);
/// The caption of the side-resistance axis of a probe type.
const std::wstring& sideAxisCaption(ProbeType type);

/// The conversion coefficients of a rig: a value is (reading - zero) * factor.
struct ProbeCoefficients
{
    float kq = 0.5f; // cone
    float kf = 1.0f; // side, probe type II
    float ks = 1.0f; // side, probe type I
    float zq = 0.0f;
    float zf = 0.0f;

    friend bool operator==(const ProbeCoefficients&, const ProbeCoefficients&) = default;
};

/// The coefficients of the first rig named `rigName` (compared exactly), or those of a new rig when
/// there is none. A coefficient text that holds no number keeps the new rig's value.
ProbeCoefficients rigCoefficients(const std::vector<ProbeCalibration>& rigs, const std::wstring& rigName);

/// One reading of a sounding as the graph draws it.
struct StaticReading
{
    float depth = 0; // metres below the mouth
    float cone = 0;  // qc, MPa
    float side = 0;  // Qs, kN for probe type I; f, kPa for type II

    friend bool operator==(const StaticReading&, const StaticReading&) = default;
};

/// The readings of a sounding in stored order. A given qc or side text is taken as it stands; an empty
/// one is computed from the cone or side reading with the coefficients (KS in place of KF for probe
/// type I). A reading whose depth or either value holds no number is skipped. A comma is read as a
/// decimal point, since rigs and readings keep the numbers as they were typed.
std::vector<StaticReading> readSounding(const SoundingReadings& readings, ProbeType type,
                                        const ProbeCoefficients& coefficients);

/// A point's sounding, read with the coefficients of the rig that it names.
struct PointSounding
{
    ProbeType type = ProbeType::I;
    std::vector<StaticReading> readings;
};
/// The sounding of `point` in the project's static-probing table, of kind 0 (probe type I) or 1
/// (type II); none when the point has none or its kind names no probe.
std::optional<PointSounding> readPointSounding(const IDBProject& project, const std::wstring& point);

} // namespace kv
