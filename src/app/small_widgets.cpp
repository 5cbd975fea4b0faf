#include "app/small_widgets.h"

#include "constants/modules.h"
#include "platform/fonts/font_families.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace kv {

namespace {

const QString kVersionPrefix = QStringLiteral("Обновление: ");
const QString kNoBuildTail = QStringLiteral(".1");
const QString kVisualStyleTip = QStringLiteral("Изменение визуального стиля");
const QSize kAboutSize{424, 464};
const QPoint kAboutTextOrigin{15, 25};
constexpr int kHintBaseline = 20;

bool isAreaWindowKey(const QKeyEvent* key)
{
    const bool control = key->modifiers() & Qt::ControlModifier;
    return control && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                       key->key() == Qt::Key_F4 || key->key() == Qt::Key_W);
}

/// Ctrl+Tab (Ctrl+Shift+Tab) moves the focus on (back) within the module's window as Tab does,
/// also out of a table that walks its cells with Tab: a plain Tab to the sub-window does that.
void moveFocusOn(QWidget* widget, const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return;
    QWidget* subWindow = widget;
    while (subWindow && subWindow->windowType() != Qt::SubWindow)
        subWindow = subWindow->parentWidget();
    if (!subWindow)
        return;
    const bool back = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
    QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                  back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(subWindow, &tab);
}

} // namespace

QString versionLine(const std::wstring& buildText)
{
    const QString tail =
        buildText.empty() ? kNoBuildTail : QStringLiteral(".") + QString::fromStdWString(buildText);
    return kVersionPrefix + kVersionSuffix + tail;
}

SplashScreen::SplashScreen(const QPixmap& pixmap, const std::wstring& buildText) : QSplashScreen(pixmap)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(versionLine(buildText), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label);
}

void SplashScreen::keyPressEvent(QKeyEvent* /*event*/)
{
    close();
}

MdiChild::MdiChild(QWidget* parent, const KV_Modes& mode, QWidget* moduleWidget)
    : QMdiSubWindow(parent), mode_(mode)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The system menu carries the close action with the standard Close keys.
    setSystemMenu(nullptr);
    showMaximized();
    moduleWidget->setParent(this);
    setWidget(moduleWidget);
}

bool MdiChild::event(QEvent* event)
{
    // The area switches windows on Ctrl+Tab from the shortcut override of its sub-windows.
    if (event->type() == QEvent::ShortcutOverride && isAreaWindowKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QMdiSubWindow::event(event);
}

void MdiChild::keyPressEvent(QKeyEvent* event)
{
    if (isAreaWindowKey(event)) {
        event->accept();
        return;
    }
    QMdiSubWindow::keyPressEvent(event);
}

AreaKeyGuard::AreaKeyGuard(QWidget* area) : QObject(area), area_(area)
{
    // Filters installed later run first, so this one sees the keys before the area's own.
    qApp->installEventFilter(this);
}

bool AreaKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || !isAreaWindowKey(static_cast<QKeyEvent*>(event)))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != area_ && !area_->isAncestorOf(widget)))
        return false;
    if (event->type() == QEvent::KeyPress) {
        event->accept(); // handled here: no parent of the widget gets it again
        moveFocusOn(widget, *static_cast<QKeyEvent*>(event));
    }
    return true;
}

AboutDialog::AboutDialog(const std::wstring& buildText)
    : logo_(QStringLiteral(":/images/logo.png")), versionLine_(versionLine(buildText))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(kAboutSize);
    setModal(true);
}

void AboutDialog::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, logo_);
    painter.setFont(font());
    painter.drawText(kAboutTextOrigin, versionLine_);
}

void AboutDialog::mousePressEvent(QMouseEvent* /*event*/)
{
    close();
}

void AboutDialog::keyPressEvent(QKeyEvent* /*event*/)
{
    close();
}

ComboBoxVisualStyle::ComboBoxVisualStyle(QWidget* parent) : QComboBox(parent) {}

bool ComboBoxVisualStyle::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), kVisualStyleTip);
    return QComboBox::event(event);
}

ShowLabel::ShowLabel(const QString& text, QWidget* parent) : MiddleElidedLabel(text, kHintBaseline, parent)
{
    setStyleSheet(QStringLiteral("QLabel { color : darkblue; }"));
    setFont(shownFont(QStringLiteral("Impact"), 10));
}

QSize ShowLabel::sizeHint() const
{
    // The text is drawn on a fixed baseline, so the label must reach below it whatever the font.
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2,
            std::max(kHintBaseline + metrics.descent() + 1, metrics.height())};
}

QSize ShowLabel::minimumSizeHint() const
{
    return {QFontMetrics(font()).horizontalAdvance(QStringLiteral("W...W")), sizeHint().height()};
}

} // namespace kv
