#include "model/entities/list_extremes.h"

namespace kv {

namespace {

/// The first value that `better` prefers to every value before it.
template <class Better>
float findExtreme(const std::list<float>& values, Better better)
{
    if (values.empty())
        return 0;
    float kept = values.front();
    for (const float value : values) {
        if (better(value, kept))
            kept = value;
    }
    return kept;
}

} // namespace

float getListMaximum(const std::list<float>& values)
{
    return findExtreme(values, [](float value, float kept) { return value > kept; });
}

float getListMinimum(const std::list<float>& values)
{
    return findExtreme(values, [](float value, float kept) { return value < kept; });
}

} // namespace kv
