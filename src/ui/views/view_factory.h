#pragma once

#include "model/entities/gl_object.h"
#include "ui/views/check_draw_mode.h"
#include "ui/views/kv_view.h"
#include "ui/views/outline_font.h"

namespace kv {

/// What the views of texts and symbols need from their canvas.
struct ViewContext
{
    int listBase = 0;
    const GlyphMetrics* metrics = nullptr;
    /// Asked by polyline and text views; may be null.
    ICheckDrawMode* checker = nullptr;
};

/// The view of one record by its class; null for a class without a view. A block has none itself:
/// `appendViews` gives the views of its entities.
Ref<KVView> makeView(GLObjectDB& record, const ViewContext& context);

/// Appends the views of the records in order, the entities of blocks (at any depth) in their place.
void appendViews(const GLObjectList& records, const ViewContext& context, std::vector<Ref<KVView>>& views);

} // namespace kv
