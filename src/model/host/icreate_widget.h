#pragma once

#include "constants/codes.h"

class QWidget;

namespace kv {

/// Creates the widget of a module through its plug-in, for a module that hosts another one.
class ICreateWidget
{
public:
    virtual ~ICreateWidget() = default;

    /// The module's widget, owned by the caller; null when its library is not loaded, has no
    /// `createWidget` or gives none.
    virtual QWidget* createWidget(const KV_Modes& mode) = 0;
};

} // namespace kv
