/*
 * Builds the side panel beside an interval table and links its date editors to the controller's
 * date filter. The roll creates the research panel, hands it to the controller and stacks the
 * panels in one layout, leaving a slot where the controller can add its own. Data runs two ways:
 * the controller's filter fills the editors once, at construction, and later changes of an editor
 * go back through the slots to the controller. The two interval fields are output only, written
 * through showInterval.
 */
#include "plugins/intervals/frame/interval_panels.h"

#include "constants/intervals.h"
#include "plugins/intervals/frame/interval_controller.h"
#include "ui/field_width.h"
#include "ui/info_control.h"
#include "ui/main_control.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {
namespace {

// The dates an interval table starts with; shown as today and now until the user sets them.
const QDate kDefaultDate{2018, 1, 1};
const QTime kDefaultTime{10, 10, 0};

// The deepest depth the fields show, to the centimetre.
const QString kLongestDepth = QStringLiteral("000.00");

// The field is read-only for the user only: setText still works on it, which is how showInterval
// fills it.
QLineEdit* makeIntervalField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fitFieldTo(field, kLongestDepth, 50);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

// The widths are those of the usual style; a font that needs more gets more, so no text is cut.
void limitWidth(QWidget* widget, int maximumWidth)
{
    // A maximum of 0 means no limit, as the caption and the colon of the interval line use it.
    // Otherwise the limit is the larger of the two widths: with 40 asked for and a size hint of
    // 52, the widget may grow to 52.
    if (maximumWidth > 0)
        widget->setMaximumWidth(std::max(maximumWidth, widget->sizeHint().width()));
}

QLabel* makeLabel(const QString& text, int maximumWidth, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    limitWidth(label, maximumWidth);
    return label;
}

QDateTimeEdit* makeDateTimeEdit(const QString& format, int maximumWidth, QWidget* parent)
{
    auto* edit = new QDateTimeEdit(parent);
    edit->setDisplayFormat(format);
    edit->setCalendarPopup(true);
    edit->setTimeSpec(Qt::LocalTime);
    limitWidth(edit, maximumWidth);
    return edit;
}

// Three numbers that form no date, such as 0, 0, 0, are treated like the default: both give today.
// 2018-01-01 therefore shows as today, while 2018-01-02 shows as itself.
QDate shownDate(int year, int month, int day)
{
    const QDate stored(year, month, day);
    return stored == kDefaultDate || !stored.isValid() ? QDate::currentDate() : stored;
}

// Works as shownDate does: 10:10:00 and an impossible time such as 25:00:00 both give the current
// time, and 10:10:01 is shown as stored.
QTime shownTime(int hour, int minute, int second)
{
    const QTime stored(hour, minute, second);
    return stored == kDefaultTime || !stored.isValid() ? QTime::currentTime() : stored;
}

} // namespace

ResearchPanel::ResearchPanel(IntervalController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller)
{
    auto* group = new QGroupBox(controller_->description().titleWord, this);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    group->setMaximumWidth(500);

    auto* intervalLine = new QHBoxLayout;
    intervalLine->setAlignment(Qt::AlignCenter);
    top_ = makeIntervalField(group);
    bottom_ = makeIntervalField(group);
    intervalLine->addWidget(makeLabel(kResearchIntervalCaption, 0, group));
    intervalLine->addWidget(top_);
    intervalLine->addWidget(makeLabel(QStringLiteral(":"), 0, group));
    intervalLine->addWidget(bottom_);

    auto* datesLine = new QHBoxLayout;
    researchDate_ = makeDateTimeEdit(kDateCellFormat, 95, group);
    databaseDate_ = makeDateTimeEdit(kDateCellFormat, 95, group);
    databaseTime_ = makeDateTimeEdit(QStringLiteral("HH:mm:ss"), 80, group);
    datesLine->addWidget(makeLabel(kResearchDateCaption, 40, group));
    datesLine->addWidget(researchDate_);
    datesLine->addWidget(makeLabel(QStringLiteral("->"), 20, group));
    datesLine->addWidget(makeLabel(kDatabaseCaption, 20, group));
    datesLine->addWidget(databaseDate_);
    datesLine->addWidget(databaseTime_);

    auto* lines = new QVBoxLayout(group);
    lines->addLayout(intervalLine);
    lines->addLayout(datesLine);
    (new QVBoxLayout(this))->addWidget(group);

    // The initial values are shown only: the controller's dates change when the user changes one.
    const DateFilter& dates = controller_->dateFilter();
    researchDate_->setDate(shownDate(dates.researchYear, dates.researchMonth, dates.researchDay));
    databaseDate_->setDate(shownDate(dates.databaseYear, dates.databaseMonth, dates.databaseDay));
    databaseTime_->setTime(shownTime(dates.databaseHour, dates.databaseMinute, dates.databaseSecond));
    // The signals are connected only after the editors have their initial values. Connected
    // earlier, setting today in place of a default would emit dateChanged and write today into the
    // controller's filter without the user having touched anything.
    connect(researchDate_, &QDateTimeEdit::dateChanged, this, &ResearchPanel::slotDateResearch);
    connect(databaseDate_, &QDateTimeEdit::dateChanged, this, &ResearchPanel::slotDateDB);
    connect(databaseTime_, &QDateTimeEdit::timeChanged, this, &ResearchPanel::slotTimeDB);
}

void ResearchPanel::showInterval(const QString& top, const QString& bottom)
{
    top_->setText(top);
    bottom_->setText(bottom);
}

void ResearchPanel::slotUpdateInterval()
{
    controller_->updateInterval();
}

void ResearchPanel::slotDateResearch(const QDate& date)
{
    controller_->setResearchDate(date);
}

void ResearchPanel::slotDateDB(const QDate& date)
{
    controller_->setDbDate(date);
}

// Database date and time sit in separate editors, so each reaches the controller by its own call;
// a change of the time does not resend the date.
void ResearchPanel::slotTimeDB(const QTime& time)
{
    controller_->setDbTime(time);
}

IntervalRoll::IntervalRoll(IntervalController* controller, QWidget* parent)
    : RollCommonControl(controller->getProject(), controller->mode(), controller, parent)
{
    research_ = new ResearchPanel(controller, getContentWidget());
    // The controller learns of the research panel before it is asked for extra panels, so the
    // panel is already set when addExtraPanels runs.
    controller->setResearchPanelWidget(research_);
    QVBoxLayout* layout = getContentLayout();
    layout->addWidget(getMainControl());
    layout->addWidget(research_);
    // The call receives the layout itself, so its place here decides where the added panels
    // appear: below the research panel and above the information panel.
    controller->addExtraPanels(layout, getContentWidget());
    layout->addWidget(getInfoControl());
    setWidget(getContentWidget());
}

} // namespace kv
