#pragma once

#include "base/geometry.h"
#include "constants/codes.h"
#include "model/entities/gl_object.h"
#include "model/stores/db_igk_preset.h"
#include "ui/views/kv_view.h"
#include "ui/views/text_label.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kv {

/// One head of the preset preview: a framed rectangle of the column type's width with the type's
/// title inside, horizontal or turned upright.
class GLIgkPresetCellDB final : public GLObjectDB
{
public:
    GLIgkPresetCellDB(const PlaneRect& rect, float textSize, bool upright, bool shown, bool selected,
                      std::vector<std::wstring> lines);

    /// Always black: the view colours a head by its flags.
    const SpacePoint& getColor() const override { return colour_; }
    void setColor(const SpacePoint&) override {}

    const PlaneRect& getRect() const { return rect_; }
    float getTextSize() const { return textSize_; }
    bool isUpright() const { return upright_; }
    bool isShown() const { return shown_; }
    bool isSelectedColumn() const { return selected_; }
    const std::vector<std::wstring>& getLines() const { return lines_; }

private:
    PlaneRect rect_;
    SpacePoint colour_;
    float textSize_;
    bool upright_;
    bool shown_;
    bool selected_;
    std::vector<std::wstring> lines_;
};

using PresetHeads = std::vector<Ref<GLIgkPresetCellDB>>;

/// The heads of a preset's columns in their order, from x = 5, 0.7 apart, between y = 95 and 145;
/// the excluded flag plays no part. A column of a type the program does not know (read from a
/// file) has no width or title and is left out.
PresetHeads buildPresetHeads(const std::vector<IgkPresetColumn>& columns, Language language,
                             int selectedType);

/// The box of all heads; none without heads.
std::optional<PlaneRect> presetHeadsExtent(const PresetHeads& heads);

/// The colour of a head: black, red while selected, grey or light red for an unmarked column.
SpacePoint presetHeadColour(bool shown, bool selected);

/// Draws one head: its frame and its title lines, centred in it. It cannot be picked or hovered.
class GLIgkPresetCellView final : public KVView
{
public:
    GLIgkPresetCellView(const GLIgkPresetCellDB& head, int fontListBase, const GlyphMetrics* metrics);

    void draw(Sketch& sketch) override;

    const SpacePoint& colour() const { return colour_; }
    const std::vector<std::unique_ptr<MGLTextView>>& texts() const { return texts_; }

private:
    PlaneRect rect_;
    SpacePoint colour_;
    std::vector<std::unique_ptr<MGLTextView>> texts_;
};

} // namespace kv
