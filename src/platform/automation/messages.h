#pragma once

#include <string>

namespace kv {

// Messages of the automation values and of the class-id look-up. The two English texts go to the
// OLE log only, followed by the ProgID.

extern const std::wstring kArrayAccessError;
extern const std::wstring kPrimitiveArrayCreateError;
extern const std::wstring kPrimitiveCreateError;
extern const std::wstring kPointArrayCreateError;
extern const std::wstring kPointCreateError;
extern const std::wstring kClsidInvalidText;
extern const std::wstring kClsidWriteErrorText;

} // namespace kv
