#pragma once

namespace kv {

/// The line drawn on the sides of a cell.
enum class BorderLine {
    Thin,
    Medium,
    Thick,
};

} // namespace kv
