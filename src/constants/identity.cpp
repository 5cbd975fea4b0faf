#include "constants/identity.h"

#include <string>

namespace kv {
namespace {

constexpr int kBrandYearNumber = 2019;

} // namespace

const QString kBrandPrefix = QStringLiteral("KVR");
const QString kBrandWord = QStringLiteral("Tavik");
const QString kBrandYear = QString::fromStdWString(std::to_wstring(kBrandYearNumber));

} // namespace kv
