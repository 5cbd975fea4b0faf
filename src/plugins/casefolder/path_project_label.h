#pragma once

#include "ui/middle_elided_label.h"

namespace kv {

/// The projects folder above the list, in blue. A long path is elided in the middle as it is
/// painted; the label keeps the whole text.
class PathProjectLabel : public MiddleElidedLabel
{
    Q_OBJECT

public:
    explicit PathProjectLabel(QWidget* parent);
};

} // namespace kv
