/*
 * Gives the converters one shared way to stop on damaged data, with one text.
 */
#include "converters/common/kv_exception.h"

#include "constants/old_format.h"

namespace kv {

void throwDamaged()
{
    throw KVException(kOldProjectDamagedError);
}

} // namespace kv
