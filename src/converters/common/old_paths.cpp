/*
 * Adapts two general helpers, the extension lookup and the id generator, to the converters' rules
 * for paths and failures.
 */
#include "converters/common/old_paths.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "platform/text.h"

namespace kv {

std::wstring oldExtensionOf(std::wstring_view path)
{
    return path.find(L'.') == std::wstring_view::npos ? std::wstring(path) : getExtension(path);
}

Id createGuid()
{
    try {
        return newId();
    } catch (const MException&) {
        // Rethrown as KVException, so that runConverter reports this text and not its general one.
        throw KVException(kUuidError);
    }
}

} // namespace kv
