#pragma once

#include "base/id.h"
#include "platform/drawing/host/text_measure.h"

#include <memory>
#include <string>

namespace kv {

/// The ProgID under which the host answers, as the CAD program of kind 2.
extern const std::wstring kCadHostProgId;
/// The class id registered for that ProgID.
extern const Id kCadHostClassId;

/// Makes the in-process CAD host known to the automation layer, so that a client that starts the
/// CAD program of kind 2 gets it. The program calls this at start-up; `measure` gives the text
/// extents (the font layer's), `supportFolder` is the installed pattern folder (by default the
/// installed data's "hatch/CAD").
void registerCadHost(std::shared_ptr<const cadhost::TextMeasure> measure = cadhost::proportionalMeasure(),
                     std::wstring supportFolder = {});
/// Forgets the host and any running instance.
void unregisterCadHost();

} // namespace kv
