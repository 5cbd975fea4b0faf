/*
 * Builds the project panel and paints its labels by hand. The constructor asks the controller once
 * for the project's texts and nests each label in a titled box; the version label is added with or
 * without a project. In both kinds of label the size hint and the painting use the same text,
 * positions and baseline, so the layout reserves the room that the painting needs.
 */
#include "ui/info_control.h"

#include "constants/identity.h"
#include "platform/fonts/font_families.h"
#include "ui/coded_message.h"
#include "ui/roll_common_controller.h"

#include <QGroupBox>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {
namespace {

const QString kInfoTitle = QStringLiteral("Информация");
const QString kNameTitle = QStringLiteral("Наименование проекта");
const QString kPathTitle = QStringLiteral("Путь расположения проекта");
const QString kNameStyle = QStringLiteral("QLabel { color : darkred; }");
const QString kBrandFont = QStringLiteral("Impact");

// Fixed, whatever the label's own width: a label widened to 400 still shortens its text at 350.
constexpr int kElideWidth = 350;
constexpr int kNameBaseline = 20;
constexpr int kPathBaseline = 10;
constexpr int kVersionBaseline = 15;
constexpr int kNamePointSize = 14;
constexpr int kVersionPointSize = 10;
constexpr int kVersionMinimumWidth = 110;
/// Where the product name is cut into its two coloured parts.
constexpr int kBrandCut = 3;

struct PanelWidths
{
    int box;
    int label;
};

// The box width is a maximum and the label width a minimum; the difference leaves room for the
// margins of the nested boxes.
PanelWidths panelWidths(KV_Modes mode)
{
    return mode == KV_Modes::StratigraphicColumn ? PanelWidths{600, 400} : PanelWidths{500, 340};
}

QGroupBox* fixedBox(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QGroupBox* labelBox(const QString& title, QLabel* label, int minimumWidth, QWidget* parent)
{
    QGroupBox* box = fixedBox(title, parent);
    // The label was built as a child of the outer box; from here on this box owns it and deletes
    // it.
    label->setParent(box);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumWidth(minimumWidth);
    (new QVBoxLayout(box))->addWidget(label);
    return box;
}

} // namespace

ElidedPaintedLabel::ElidedPaintedLabel(const QString& text, int baseline, QWidget* parent)
    : QLabel(text, parent), baseline_(baseline)
{}

QString ElidedPaintedLabel::paintedText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, kElideWidth);
}

int ElidedPaintedLabel::baseline() const
{
    // A font rising 24 pixels moves a baseline of 20 down to 24, while one rising 12 leaves it at
    // 20.
    return std::max(baseline_, fontMetrics().ascent());
}

QSize ElidedPaintedLabel::sizeHint() const
{
    const int width = fontMetrics().horizontalAdvance(paintedText()) + 1;
    // The minimum width set by labelBox counts here: a painted text of 120 pixels in a label of at
    // least 340 asks for 340, one of 350 asks for 351.
    return {std::max(width, minimumWidth()), baseline() + fontMetrics().descent() + 1};
}

QSize ElidedPaintedLabel::minimumSizeHint() const
{
    return sizeHint();
}

// QLabel's own painting is not called, as it would draw the whole text as well. The pen comes from
// the palette, through which the style sheet's colour arrives.
void ElidedPaintedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPoint(0, baseline()), paintedText());
}

InfoControlNameProject::InfoControlNameProject(const QString& text, QWidget* parent)
    : ElidedPaintedLabel(text, kNameBaseline, parent)
{
    setStyleSheet(kNameStyle);
    QFont nameFont = shownFont(kBrandFont, kNamePointSize);
    nameFont.setUnderline(true);
    setFont(nameFont);
}

InfoControlPathProject::InfoControlPathProject(const QString& text, QWidget* parent)
    : ElidedPaintedLabel(text, kPathBaseline, parent)
{}

InfoControlVersion::InfoControlVersion(QWidget* parent) : QLabel(parent)
{
    setFont(shownFont(kBrandFont, kVersionPointSize));
    setMinimumWidth(kVersionMinimumWidth);
}

std::vector<InfoControlVersion::Part> InfoControlVersion::parts() const
{
    const QString first = kProductName.left(kBrandCut);
    const QString second = kProductName.mid(kBrandCut);
    const int w1 = fontMetrics().boundingRect(first).width();
    const int w2 = fontMetrics().boundingRect(second).width();
    // Each x builds on the measured widths, so the parts follow the font. With widths of 24 and 30
    // the second part starts at 26 and the year at 62, 6 pixels after the second ends.
    return {{first, Qt::darkGreen, 0}, {second, Qt::blue, w1 + 2}, {kBrandYear, Qt::red, w1 + w2 + 8}};
}

int InfoControlVersion::baseline() const
{
    return std::max(kVersionBaseline, fontMetrics().ascent());
}

QSize InfoControlVersion::sizeHint() const
{
    // The last part lies furthest right, so its end gives the width of the whole label.
    const Part last = parts().back();
    const int width = last.x + fontMetrics().horizontalAdvance(last.text) + 1;
    return {std::max(width, minimumWidth()), baseline() + fontMetrics().descent() + 1};
}

QSize InfoControlVersion::minimumSizeHint() const
{
    return sizeHint();
}

void InfoControlVersion::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Part& part : parts()) {
        painter.setPen(part.colour);
        painter.drawText(QPoint(part.x, baseline()), part.text);
    }
}

InfoControl::InfoControl(const KV_Modes& mode, RollCommonController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller)
{
    const PanelWidths widths = panelWidths(mode);
    QGroupBox* infoBox = fixedBox(kInfoTitle, this);
    infoBox->setMaximumWidth(widths.box);
    auto* infoLayout = new QVBoxLayout(infoBox);

    // Without a controller or a project both label pointers stay null, which callers of the
    // getters must expect. The controller is not owned and has to outlive the panel, because
    // slotUpdateInfo uses it later.
    if (controller_ && controller_->getProject()) {
        const ProjectInfoTexts texts = controller_->describeProject();
        nameLabel_ = new InfoControlNameProject(texts.fileName, infoBox);
        pathLabel_ = new InfoControlPathProject(texts.folderPath, infoBox);
        infoLayout->addWidget(labelBox(kNameTitle, nameLabel_, widths.label, infoBox));
        infoLayout->addWidget(labelBox(kPathTitle, pathLabel_, widths.label, infoBox));
    }
    infoLayout->addWidget(new InfoControlVersion(infoBox), 0, Qt::AlignRight);

    (new QVBoxLayout(this))->addWidget(infoBox);
}

void InfoControl::slotUpdateInfo()
{
    if (controller_)
        controller_->updateInfo();
}

} // namespace kv
