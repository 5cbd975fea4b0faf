/*
 * Chooses the view class for a drawing record by its run-time type and flattens nested blocks into
 * one list of views. `appendViews` walks the records, calls itself for a block's entities and
 * `makeView` for the other records, so the views come out in the order of the records.
 */
#include "ui/views/view_factory.h"

#include "model/entities/gl_block.h"
#include "ui/views/symbol_views.h"

namespace kv {

Ref<KVView> makeView(GLObjectDB& record, const ViewContext& context)
{
    GLObjectDB* r = &record;
    const int base = context.listBase;
    const GlyphMetrics* metrics = context.metrics;
    // A dynamic_cast also accepts derived classes and the first match wins, so a record class
    // derived from another one tested here has to be tested before its base.
    if (auto* line = dynamic_cast<GLLineDB*>(r))
        return makeRef<GLLineView>(line);
    if (auto* custom = dynamic_cast<GLCustomPolyLineDB*>(r))
        return makeRef<GLCustomPolyLineView>(custom);
    if (auto* polyline = dynamic_cast<GLPolyLineDB*>(r))
        return makeRef<GLPolyLineView>(polyline, context.checker);
    if (auto* polygon = dynamic_cast<GLPolygonDB*>(r))
        return makeRef<GLPolygonView>(polygon);
    if (auto* hatch = dynamic_cast<GLHatchDB*>(r))
        return makeRef<GLHatchView>(hatch);
    if (auto* spline = dynamic_cast<GLSplineDB*>(r))
        return makeRef<GLSplineView>(spline);
    if (auto* arc = dynamic_cast<GLArcDB*>(r))
        return makeRef<GLArcView>(arc);
    if (auto* circle = dynamic_cast<GLCircleDB*>(r))
        return makeRef<GLCircleView>(circle);
    if (auto* ellipse = dynamic_cast<GLEllipseDB*>(r))
        return makeRef<GLEllipseView>(ellipse);
    if (auto* plane = dynamic_cast<GLPlaneDB*>(r))
        return makeRef<GLPlaneView>(plane);
    if (auto* text = dynamic_cast<GLTextDB*>(r))
        return makeRef<GLTextView>(text, metrics, context.checker);
    if (auto* borehole = dynamic_cast<GLBoreholeDB*>(r))
        return makeRef<GLBoreholeView>(borehole, base, metrics);
    if (auto* probe = dynamic_cast<GLStaticPointDB*>(r))
        return makeRef<GLStaticPointView>(probe, base, metrics);
    if (auto* pit = dynamic_cast<GLNounDB*>(r))
        return makeRef<GLNounView>(pit, base, metrics);
    if (auto* well = dynamic_cast<GLWellDB*>(r))
        return makeRef<GLWellView>(well, metrics);
    return nullptr;
}

void appendViews(const GLObjectList& records, const ViewContext& context, std::vector<Ref<KVView>>& views)
{
    // Null entries are skipped before `makeView`, which takes a reference. Records A, a block of B
    // and C, then D give the views A, B, C, D; a record whose class has no view adds nothing.
    for (const Ref<GLObjectDB>& record : records) {
        if (!record)
            continue;
        if (const auto* block = dynamic_cast<const GLBlockDB*>(record.get()))
            appendViews(block->getEntities(), context, views);
        else if (Ref<KVView> view = makeView(*record, context))
            views.push_back(std::move(view));
    }
}

} // namespace kv
