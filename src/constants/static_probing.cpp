/*
 * Holds the captions, factors and default calibration for static probing as constants built once
 * at start-up. Captions that depend on the report language are either entries of a table keyed by
 * language and code or pairs of Ru and Ua constants. Texts shared with other tables are copied
 * from the inline variables of shared_texts.h, which exist before these tables are filled. The
 * number tables are exact-key maps: a key between two entries finds nothing.
 */
#include "constants/static_probing.h"

#include "constants/shared_texts.h"

#include "constants/table_builders.h"

namespace kv {
namespace {

constexpr Language ru = Language::Russian;
constexpr Language ua = Language::Ukrainian;

// Copies a map entry by entry, keeping the keys and turning the values into floats, so {3, 3}
// becomes {3, 3.0f}. An empty map gives an empty one.
std::map<int, float> asFloats(const std::map<int, int>& numbers)
{
    std::map<int, float> floats;
    for (const auto& [key, value] : numbers)
        floats.emplace(key, static_cast<float>(value));
    return floats;
}

} // namespace

// The friction angle (code 5) and "not determined" (code 4) read as the same terms of the
// laboratory and soil tables.
const TermTable kStaticProbingPropertyCaptions{
    {{ru, 0}, L"Плотность песков в зависимости от q, МПа"},
    {{ru, 1}, L"* маловлажные и влажные"},
    {{ru, 2}, L"* водонасыщенные"},
    {{ru, 3}, L"Показатель текучести глинестых грунтов при f, МПа"},
    {{ru, 4}, L"Нормативный модуль деформации E, МПа"},
    {{ru, 5}, kFrictionAngleCaptionRu},
    {{ru, 6}, L"Удельное сцепление c, МПа"},
    {{ua, 0}, L"Щільність піску в залежності від q, МПа"},
    {{ua, 1}, L"* маловологі і вологі"},
    {{ua, 2}, L"* водонасиченні"},
    {{ua, 3}, L"Показник текучості глинистих ґрунтів при f, МПа"},
    {{ua, 4}, L"Нормативний модуль деформації E, МПа"},
    {{ua, 5}, kFrictionAngleCaptionUa},
    {{ua, 6}, L"Питоме зчеплення c, МПа"},
};

const TermTable kStaticProbingResistanceCaptions{
    {{ru, 0}, L"Удельное сопротивление грунта под наконечником, МПа"},
    {{ru, 1}, L"Общее сопротивление грунта на боковой поверхности, кН"},
    {{ru, 2}, L"Удельное сопротивление грунта на боковой поверхности, кПа"},
    {{ua, 0}, L"Питомий опір ґрунту під конусом зонду, МПа"},
    {{ua, 1}, L"Питомий опір ґрунту на боковій поверхні зонду, кН"},
    {{ua, 2}, L"Питомий опір ґрунту на ділянці муфти тертя, кПа"},
};

// The codes start at 1, so a lookup by a zero-based index would be off by one class.
const TermTable kSandDensityClasses{
    {{ru, 1}, L"Рыхлые"},  {{ru, 2}, L"Средней плотности"},
    {{ru, 3}, L"Плотные"}, {{ru, 4}, kNotDeterminedRu},
    {{ua, 1}, L"Пухкі"},   {{ua, 2}, L"Середньої щільності"},
    {{ua, 3}, L"Щільні"},  {{ua, 4}, kNotDeterminedUa},
};

const std::map<std::pair<int, int>, float> kPileFactorTableB{
    {{0, 20}, 0.75f}, {{0, 40}, 0.6f}, {{0, 60}, 0.55f}, {{0, 80}, 0.5f}, {{0, 100}, 0.5f},  {{0, 120}, 0.5f},
    {{1, 20}, 0.75f}, {{1, 40}, 0.6f}, {{1, 60}, 0.55f}, {{1, 80}, 0.5f}, {{1, 100}, 0.45f}, {{1, 120}, 0.4f},
};

// The value is not the number itself from 4 on: number 4 stands for 5.0 and number 9 for 20.0.
const std::map<int, float> kNumberedValues1To9{
    {1, 1.0f}, {2, 2.0f}, {3, 3.0f}, {4, 5.0f}, {5, 8.0f}, {6, 10.0f}, {7, 12.0f}, {8, 15.0f}, {9, 20.0f},
};

// After the first entry, 0.5, each value is the number less one: number 4 gives 3.0.
const std::map<int, float> kNumberedValues1To7{
    {1, 0.5f}, {2, 1.0f}, {3, 2.0f}, {4, 3.0f}, {5, 4.0f}, {6, 5.0f}, {7, 6.0f},
};

// Goes through asFloats because this table holds floats like its two neighbours.
const std::map<int, float> kNumberedValues1To6 = asFloats(identityMap(1, 6));

const std::map<std::uint32_t, float> kStepFactorTableB{
    {20, 2.4f}, {40, 1.65f}, {60, 1.2f}, {80, 1.0f}, {100, 0.85f}, {120, 0.75f},
};

// The values are told apart by position alone, in the order the header gives: 0.2 is the reading
// interval and 0.5 is kq. They are texts, with a point as the decimal sign.
const std::array<std::wstring, 6> kNewRigCalibration{L"0.2", L"0.5", L"1.0", L"1.0", L"0.0", L"0.0"};
const std::wstring kNewRigDate = L"01.01.2019";

const std::wstring kLegendTitleRu = L"Условные обозначения";
const std::wstring kLegendTitleUa = L"Умовні позначення";
const std::wstring kConeResistanceLegendRu = L"qc - Лобовое сопротивление";
const std::wstring kConeResistanceLegendUa = L"qc - Лобовий опір";
const std::wstring kSideResistanceLegendRu = L"f - Боковое сопротивление";
const std::wstring kSideResistanceLegendUa = L"f - Боковий опір";
// The words match those of kSideResistanceLegendRu; only the symbol, Qs or f, tells the two legend
// lines apart.
const std::wstring kTotalSideResistanceLegendRu = L"Qs - Боковое сопротивление";
const std::wstring kTotalSideResistanceLegendUa = L"Qs - Боковий опір";
const std::wstring kProbeTypePrefixRu = L"Тип зонда: ";
const std::wstring kProbeTypePrefixUa = L"Тип зонду: ";

const std::wstring kConeResistanceAxisCaption = L"qc, МПа";
// The unit starts with a Latin k, so this text does not match the Cyrillic unit in
// kStaticProbingResistanceCaptions.
const std::wstring kSideResistanceAxisCaption = L"f, kПа";
const std::wstring kTotalSideResistanceAxisCaption = L"Qs, kH";
const std::wstring kDepthAxisCaption = L"H, м";

} // namespace kv
