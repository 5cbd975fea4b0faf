#pragma once

#include <map>

namespace kv {

// Statistical coefficients by the number of values n, each table with the keys 3 to 60. The values
// never rise with n; n = 3 gives the largest one.

extern const std::map<int, float> kCountCoefficients1;
extern const std::map<int, float> kCountCoefficients2;
extern const std::map<int, float> kCountCoefficients3;
extern const std::map<int, float> kCountCoefficients4;
extern const std::map<int, float> kCountCoefficients5;
extern const std::map<int, float> kCountCoefficients6;
extern const std::map<int, float> kCountCoefficients7;
extern const std::map<int, float> kCountCoefficients8;
extern const std::map<int, float> kCountCoefficients9;
extern const std::map<int, float> kCountCoefficients10;
extern const std::map<int, float> kCountCoefficients11;

} // namespace kv
