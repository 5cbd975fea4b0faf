/*
 * Turns the stored codes and picture bytes of a unit into what a table row shows. A flag beside
 * the bytes picks the SVG or the metafile path, and the picture kind picks the size. `showIndex`
 * and `showGround` write the results into the row, reading just fields that must be filled in
 * beforehand, as `makeRow` does. The settings are consulted for the ground name alone, so the
 * pictures can be made without an instance.
 */
#include "plugins/strata/common/stratigraphic_addition_controller.h"

#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "platform/metafile/metafile_player.h"
#include "ui/hatches/ground_name.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace kv {

QSize pictureSize(PictureKind kind)
{
    return kind == PictureKind::Index ? kIndexPictureSize : kHatchSize;
}

StratigraphicAdditionController::StratigraphicAdditionController(IKelvoraController* controller)
    : settings_(controller ? controller->getSettings() : nullptr)
{}

QPixmap StratigraphicAdditionController::makeIndexPixmap(const ColumnLayerRecord& index)
{
    return index.pictureIsSvg ? makeSvgPixmap(index.picture, PictureKind::Index)
                              : makeMetafilePixmap(index.picture, PictureKind::Index);
}

QPixmap StratigraphicAdditionController::makeHatchPixmap(int hatchIsSvg,
                                                         const std::vector<std::uint8_t>& hatchPicture)
{
    return hatchIsSvg ? makeSvgPixmap(hatchPicture, PictureKind::Hatch)
                      : makeMetafilePixmap(hatchPicture, PictureKind::Hatch);
}

QPixmap StratigraphicAdditionController::makeSvgPixmap(const std::vector<std::uint8_t>& svg, PictureKind kind)
{
    QImage image(pictureSize(kind), QImage::Format_RGB32);
    // A new QImage has undefined pixels; this white is what remains under transparent parts and
    // when the document is not valid.
    image.fill(Qt::white);
    // The length is passed explicitly, so a zero byte does not cut the document short.
    const QByteArray document(reinterpret_cast<const char*>(svg.data()), int(svg.size()));
    QSvgRenderer renderer(document);
    if (renderer.isValid()) {
        // The inner scope ends the painter before the image is turned into a pixmap.
        QPainter painter(&image);
        // Proportions are not kept: a 100 x 100 view box drawn as an index picture is stretched by
        // 1.4 across and squeezed to 0.4 in height.
        renderer.render(&painter, QRectF(image.rect()));
    }
    return QPixmap::fromImage(image);
}

QPixmap StratigraphicAdditionController::makeMetafilePixmap(const std::vector<std::uint8_t>& metafile,
                                                            PictureKind kind)
{
    const QImage image = playWindowsMetafile(metafile, pictureSize(kind));
    // Unlike the SVG path, a failure leaves no white picture, so users of the row must cope with a
    // null pixmap.
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

std::wstring StratigraphicAdditionController::composeGroundName(int groundCode, int featureCode) const
{
    // Read anew at each call: a changed report language affects the names composed afterwards,
    // while rows already made keep their text until `showGround` runs again.
    const Language language = languageFromSetting(settings_ ? settings_->get(kReportLanguage) : 0);
    // The `kv::` is needed, as the unqualified name would find this two-argument member and fail
    // to compile.
    return kv::composeGroundName(language, groundCode, featureCode);
}

void StratigraphicAdditionController::showIndex(StratigraphicRow& row)
{
    row.indexPixmap = makeIndexPixmap(row.index);
}

void StratigraphicAdditionController::showGround(StratigraphicRow& row) const
{
    // Both results are copies derived from the row's fields, so call this again after changing its
    // codes or hatch.
    row.groundDescription = composeGroundName(row.groundCode, row.featureCode);
    row.hatchPixmap = makeHatchPixmap(row.hatchIsSvg, row.hatchPicture);
}

} // namespace kv
