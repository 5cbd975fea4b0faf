#pragma once

#include <string>

namespace kv {

// Texts of the cumulative grain-size curve.

/// The title of the graph; the Russian one keeps its double "м".
extern const std::wstring kGranCurveTitleRu;
extern const std::wstring kGranCurveTitleUa;

// Labels of the diameter axis (mm, logarithmic from 0.001); 400 and 800 mm only under the newer
// standard, whose coarsest bound is 800 mm.

extern const std::wstring kGranAxis0p001;
extern const std::wstring kGranAxis0p01;
extern const std::wstring kGranAxis10p0;
extern const std::wstring kGranAxis100p0;
extern const std::wstring kGranAxis200p0;
extern const std::wstring kGranAxis400p0;
extern const std::wstring kGranAxis800p0;

// Labels of the percentage axis.

extern const std::wstring kGranAxis40;
extern const std::wstring kGranAxis60;
extern const std::wstring kGranAxis80;

// Pieces of a statement of d60, d10 and the coefficient of non-uniformity, the soil variety and the
// graph's image files. The blanks are part of the texts.

extern const std::wstring kGranD60D10Text;
extern const std::wstring kGranD60D10TextSpaced;
extern const std::wstring kGranUniformityText;
extern const std::wstring kSoilVarietyTitle;
extern const std::wstring kSoilVarietyCaption;
extern const std::wstring kGranImagePngFileName;
extern const std::wstring kGranImageSvgFileName;

} // namespace kv
