#pragma once

#include "model/layer_records.h"
#include "plugins/strata/common/stratigraphic_row.h"
#include "ui/hatches/ground_hatch.h"

#include <QPixmap>
#include <QSize>

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

class IKelvoraController;
class ISettings;

// Every unit keeps its index picture and its hatch picture as the bytes of a picture file with a
// flag: non-zero for an SVG document, 0 for a 16-bit Windows metafile (columns converted from the
// old format). The tables show them as pixmaps made here, in memory; the stored bytes and their
// flag are never rewritten.

/// The size of the index picture: that of the index editor's preview. Hatch pictures are
/// `kHatchSize` (ui/hatches).
inline constexpr QSize kIndexPictureSize{140, 40};

/// Which of the two picture sizes a pixmap is made at.
enum class PictureKind {
    Index,
    Hatch
};

QSize pictureSize(PictureKind kind);

/// The picture and ground-name services that the controllers of both column modules, and the copy
/// command of the IGE column, are built on.
class StratigraphicAdditionController
{
public:
    /// Keeps the program's settings for the report language of ground names; `controller` may be
    /// null, and so may its settings: the names are then Russian.
    explicit StratigraphicAdditionController(IKelvoraController* controller);

    /// The index picture at 140 x 40.
    static QPixmap makeIndexPixmap(const ColumnLayerRecord& index);
    /// The hatch picture at 170 x 40.
    static QPixmap makeHatchPixmap(int hatchIsSvg, const std::vector<std::uint8_t>& hatchPicture);

    /// The SVG document rendered onto a white pixmap, its view box scaled onto the whole pixmap.
    /// Empty bytes, and a document the renderer cannot read, give a white pixmap.
    static QPixmap makeSvgPixmap(const std::vector<std::uint8_t>& svg, PictureKind kind);
    /// The metafile played onto a white pixmap; empty or damaged bytes give a null pixmap.
    static QPixmap makeMetafilePixmap(const std::vector<std::uint8_t>& metafile, PictureKind kind);

    /// The ground description in the report language.
    std::wstring composeGroundName(int groundCode, int featureCode) const;

    /// Makes the index pixmap of `row` from its stored picture.
    static void showIndex(StratigraphicRow& row);
    /// Makes the ground description and the hatch pixmap of `row` from its codes and picture.
    void showGround(StratigraphicRow& row) const;
    /// The table row of a stored unit (a column record, or an element's unit in the project), with
    /// its pictures and description made; the marker is empty.
    template <class Stored>
    StratigraphicRow makeRow(const Stored& stored) const
    {
        StratigraphicRow row;
        row.index = stored.index;
        row.groundCode = stored.groundCode;
        row.featureCode = stored.featureCode;
        row.backgroundCode = stored.backgroundCode;
        row.hatchIsSvg = stored.hatchIsSvg;
        row.hatchPicture = stored.hatchPicture;
        showIndex(row);
        showGround(row);
        return row;
    }

protected:
    ISettings* settings() const { return settings_; }

private:
    ISettings* settings_ = nullptr; // not owned
};

} // namespace kv
