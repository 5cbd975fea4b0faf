#include "chooser_fixture.h"

#include "constants/rocks.h"

#include <QDir>

namespace kv::test {
namespace {

using enum GroundChoice;

/// Lays pictures out with their captions at twice their size, as a legend is read.
class ContactSheet
{
public:
    explicit ContactSheet(int count)
        : sheet_(kCell.width() * kColumns, kCell.height() * ((count + kColumns - 1) / kColumns),
                 QImage::Format_RGB32)
    {
        sheet_.fill(QColor(225, 225, 225));
        painter_.begin(&sheet_);
        QFont font = painter_.font();
        font.setPixelSize(11);
        painter_.setFont(font);
    }

    void add(const QString& caption, const QImage& picture)
    {
        const QPoint corner(next_ % kColumns * kCell.width() + 12, next_ / kColumns * kCell.height() + 16);
        painter_.drawText(QRect(corner.x(), corner.y() - 15, kCell.width() - 14, 14), Qt::AlignLeft, caption);
        painter_.drawImage(QRect(corner, picture.size() * 2), picture);
        ++next_;
    }

    bool save(const QString& path)
    {
        painter_.end();
        return sheet_.save(path);
    }

private:
    static constexpr int kColumns = 4;
    static constexpr QSize kCell{170 * 2 + 24, 40 * 2 + 22};
    QImage sheet_;
    QPainter painter_;
    int next_ = 0;
};

// Every ground type and feature as the user sees it: its box clicked and the preview grabbed. The
// preview must show exactly the picture a row stores.
TEST_F(GroundChooser, ContactSheetOfEveryGroundAndFeatureInThePreview)
{
    const std::size_t count = boxesOf(GroundType).size() + boxesOf(Feature).size();
    ASSERT_EQ(count, 94u);
    ContactSheet sheet{static_cast<int>(count)};
    for (GroundChoice kind : {GroundType, Feature}) {
        for (int code = 0; code < 1000; ++code) {
            if (!box(kind, code))
                continue;
            SCOPED_TRACE(code);
            click(kind, code);
            // A feature is shown alone, over no ground.
            if (kind == Feature && ground_.getChosenGroundCode() != kNoGroundCode)
                click(GroundType, ground_.getChosenGroundCode());
            ASSERT_EQ(ground_.getChosen(kind), code);
            const QImage shown = previewPicture();
            const GroundHatch alone =
                kind == GroundType ? GroundHatch{code} : GroundHatch{kNoGroundCode, code};
            EXPECT_EQ(pictureDifference(shown, groundHatchImage(alone)), "");
            sheet.add(QString::number(code) + " " +
                          QString::fromStdWString(kRockNames.at({Language::Russian, code})),
                      shown);
        }
    }
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    EXPECT_TRUE(sheet.save(QStringLiteral(KV_SCREENSHOT_FOLDER "/ground-chooser-contact-sheet.png")));
}

} // namespace
} // namespace kv::test
