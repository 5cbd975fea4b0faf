#pragma once

#include <QString>

namespace kv {

// The three words of the version label in every module window, drawn one after the other.

extern const QString kBrandPrefix;
extern const QString kBrandWord;
/// The year of the brand; it does not follow the version suffix.
extern const QString kBrandYear;

} // namespace kv
