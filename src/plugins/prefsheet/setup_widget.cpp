#include "plugins/prefsheet/setup_widget.h"

#include "model/host/ikelvora_controller.h"
#include "plugins/prefsheet/common_pages.h"
#include "plugins/prefsheet/drawing_pages.h"
#include "plugins/prefsheet/laboratory_pages.h"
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

SetupWidget::SetupWidget(IKelvoraController* controller)
    : QDialog(nullptr, Qt::WindowCloseButtonHint),
      staticController_(std::make_unique<StaticController>(controller))
{
    setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.ico")));
    setWindowTitle(QStringLiteral("Установки"));
    setModal(true);

    tabs_ = new QTabWidget(this);
    tabs_->setTabPosition(QTabWidget::West);
    // Every tab stays in sight: the dialog is as tall as its fourteen tabs.
    tabs_->setUsesScrollButtons(false);
    addPages(controller);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SetupWidget::~SetupWidget() = default;

void SetupWidget::addPages(IKelvoraController* controller)
{
    ISettings* settings = controller->getSettings();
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
    const int pageRoom = roomForPages();
    for (const auto& [page, caption] : pages) {
        const int index = tabs_->addTab(scrollable(page, pageRoom), QString());
        auto* label = new QLabel(caption, tabs_);
        if (caption.contains('\n'))
            label->setAlignment(Qt::AlignHCenter);
        tabs_->tabBar()->setTabButton(index, QTabBar::LeftSide, label);
    }

    // On a short screen the tabs scroll too, rather than pushing the buttons off the screen.
    tabs_->setUsesScrollButtons(tabs_->tabBar()->sizeHint().height() > pageRoom);
    connect(common, &CommonSetup::signalChoosedLanguage, laboratory, &LaboratorySetup::chooseLanguage);
}

int SetupWidget::roomForPages()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int top = screen->geometry().height() / 14;
    // What the button box, the margins and a window frame take below and above the pages.
    constexpr int kChrome = 110;
    return std::max(kSmallestPageHeight, screen->availableGeometry().bottom() - top - kChrome);
}

QWidget* SetupWidget::scrollable(QWidget* page, int room)
{
    // The dialog is held at its smallest size, so the area is given the page's own size, or as
    // much of its height as the screen has room for.
    auto* area = new QScrollArea(tabs_);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(page);
    const QSize wanted = page->sizeHint();
    const bool scrolls = wanted.height() > room;
    const int scrollBar = scrolls ? area->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    area->setMinimumSize(wanted.width() + scrollBar, std::min(wanted.height(), room));
    return area;
}

void SetupWidget::resizeEvent(QResizeEvent*)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setGeometry(screen.width() / 4, screen.height() / 14, 200, 200);
}

} // namespace kv
