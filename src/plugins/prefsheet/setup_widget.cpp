/*
 * Builds the modal settings dialog, fits it to the primary screen and undoes its changes on
 * rejection. The constructor first takes a snapshot of the settings and the project, then creates
 * the pages, which write to the live settings, then the buttons, and measures the result last.
 * Accepting needs no code here because the changes are already stored; rejecting goes through the
 * snapshot. The size depends on the hints of the pages, so scrolling pages report their real needs
 * through the hint functions shared with the static-probing page.
 */
#include "plugins/prefsheet/setup_widget.h"

#include "model/host/ikelvora_controller.h"
#include "plugins/prefsheet/common_pages.h"
#include "plugins/prefsheet/drawing_pages.h"
#include "plugins/prefsheet/laboratory_pages.h"
#include "plugins/prefsheet/page_hints.h"
#include "plugins/prefsheet/profile_pages.h"
#include "plugins/prefsheet/projects_page.h"
#include "plugins/prefsheet/section_editor_page.h"
#include "plugins/prefsheet/static_controller.h"
#include "plugins/prefsheet/static_page.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

/// The area of a page that does not scroll itself.
class PageScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // QScrollArea caps its own size hint at a small multiple of the font height, which would keep
    // the dialog from growing to its pages.
    QSize sizeHint() const override { return wholePageSize(*this); }
    QSize minimumSizeHint() const override { return narrowestPageSize(*this); }
};

/// What the window manager is likely to put around the dialog: a title bar and thin borders, as
/// the style draws them for windows inside a window.
QMargins windowFrame(const QWidget& dialog)
{
    const QStyle* style = dialog.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &dialog);
    // In the order left, top, right, bottom: a border of 4 and a title bar of 24 give 4, 28, 4, 4.
    return {border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog) + border, border, border};
}

} // namespace

// The controller and its settings are dereferenced at once, so neither may be null; the project
// may be. Members are initialised in the order of their declaration, so the snapshot is complete
// before any page exists that could change a value.
SetupWidget::SetupWidget(IKelvoraController* controller)
    : QDialog(nullptr, Qt::WindowCloseButtonHint),
      opened_(*controller->getSettings(), controller->getProject()),
      staticController_(std::make_unique<StaticController>(controller))
{
    setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.ico")));
    setWindowTitle(QStringLiteral("Установки"));
    setModal(true);

    tabs_ = new QTabWidget(this);
    tabs_->setTabPosition(QTabWidget::West);
    // Needs tabs_ as the parent of the pages and staticController_ for the static-probing page, so
    // both are made before this call.
    addPages(controller);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes last because the size hints count the pages and the buttons only once they are in the
    // layout.
    placeOnScreen();
}

// Defined here, where StaticController is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
SetupWidget::~SetupWidget() = default;

// QDialog sends Escape and the close button here as well as Cancel. The values are put back before
// the base class closes the dialog and emits its signals, so whoever handles those signals already
// sees the old settings.
void SetupWidget::reject()
{
    opened_.restore();
    QDialog::reject();
}

void SetupWidget::addPages(IKelvoraController* controller)
{
    ISettings* settings = controller->getSettings();
    // These two are made ahead of the list because they are connected to each other below; the
    // order of the list is the order of the tabs.
    auto* common = new CommonSetup(settings, tabs_);
    auto* laboratory = new LaboratorySetup(settings, tabs_);

    // The tab texts stay empty: a label on each tab reads horizontally although the tabs run down.
    const std::pair<QWidget*, QString> pages[] = {
        {new ListFileProjects(settings, tabs_), QStringLiteral("Проекты")},
        {common, QStringLiteral("Общие")},
        {new TypeDesignSetup(settings, tabs_), QStringLiteral("Тип\nпроектируемого\nобъекта")},
        {new SectionSetup(settings, tabs_), QStringLiteral("Разрез")},
        {new PatternSectionSetup(settings, tabs_), QStringLiteral("Штриховка\nразреза")},
        {new CrossSectionSetup(settings, tabs_), QStringLiteral("Профили")},
        {new ScaleHatchingSetup(settings, tabs_), QStringLiteral("Масштабы\nштриховок")},
        {new DigitalModelSetup(settings, tabs_), QStringLiteral("Цифровая модель\nместности")},
        {laboratory, QStringLiteral("Лабораторные\nпробы")},
        {new StaticSetup(settings, controller->getProject(), staticController_.get(), tabs_),
         QStringLiteral("Статическое\nзондирование")},
        {new IGESetup(settings, tabs_), QStringLiteral("Инженерно-\nгеологический\nэлемент")},
        {new IGKSetup(settings, tabs_), QStringLiteral("Инженерно-\nгеологическая\nколонка")},
        {new CommonSubsidence(settings, tabs_), QStringLiteral("Общая\nпросадочность")},
        {new SectionEditSetup(settings, tabs_), QStringLiteral("Редактор разреза")},
    };
    for (const auto& [page, caption] : pages) {
        const int index = tabs_->addTab(scrollable(page), QString());
        auto* label = new QLabel(caption, tabs_);
        if (caption.contains('\n'))
            label->setAlignment(Qt::AlignHCenter);
        tabs_->tabBar()->setTabButton(index, QTabBar::LeftSide, label);
    }
    connect(common, &CommonSetup::signalChoosedLanguage, laboratory, &LaboratorySetup::chooseLanguage);
}

QWidget* SetupWidget::scrollable(QWidget* page)
{
    // A page that is itself a QScrollArea is returned as it is, since wrapping it would nest one
    // scrolling area in another.
    if (qobject_cast<QScrollArea*>(page))
        return page;
    auto* area = new PageScrollArea(tabs_);
    area->setFrameShape(QFrame::NoFrame);
    // The page follows the width of the area and scrolls only vertically. With no horizontal bar,
    // a page wider than the area would be cut off, which is why the area reports a minimum size
    // taken from its page.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(page);
    return area;
}

void SetupWidget::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry() - windowFrame(*this);
    // Every tab stays in sight where the screen is tall enough for all of them; else they scroll,
    // rather than pushing the buttons off the screen.
    tabs_->setUsesScrollButtons(false);
    // The minimum height is measured with the scroll buttons off, when the tab bar has to count
    // all of its tabs; measured with them on, it would come out small and hide that the tabs do
    // not fit.
    tabs_->setUsesScrollButtons(minimumSizeHint().height() > room.height());
    tabs_->updateGeometry();
    // The minimum is applied last and so wins over the room. A hint of 900 x 1200 in a room of
    // 1800 x 1000 with a minimum of 600 x 500 gives 900 x 1000.
    const QSize size = sizeHint().boundedTo(room.size()).expandedTo(minimumSizeHint());
    resize(size);

    const QRect whole = screen->geometry();
    // On a screen of 1920 x 1080 at the origin this is 480, 77; integer division drops the
    // remainder.
    const QPoint wanted(whole.x() + whole.width() / 4, whole.y() + whole.height() / 14);
    const QRect frame = QRect(QPoint(), size) + windowFrame(*this);
    const QRect free = screen->availableGeometry();
    // QRect::right() is the last column inside, hence the + 1: with free columns 0 to 1919, a
    // frame 1600 wide may start at 320 at most, so a wanted 480 becomes 320. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires; a frame larger
    // than the free area starts at its left or top edge.
    move(std::clamp(wanted.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())),
         std::clamp(wanted.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
}

} // namespace kv
