#pragma once

#include "ui/roll_control.h"

#include <QWidget>

class QDate;
class QDateTimeEdit;
class QLineEdit;
class QTime;

namespace kv {

class IntervalController;

/// The research panel: the stored interval of the point and the dates of the table. A date showing
/// its default is shown as today (the time as now), and only a change by the user reaches the
/// controller's dates.
class ResearchPanel : public QWidget
{
    Q_OBJECT

public:
    ResearchPanel(IntervalController* controller, QWidget* parent);

    QLineEdit* topField() const { return top_; }
    QLineEdit* bottomField() const { return bottom_; }
    QDateTimeEdit* researchDateEdit() const { return researchDate_; }
    QDateTimeEdit* databaseDateEdit() const { return databaseDate_; }
    QDateTimeEdit* databaseTimeEdit() const { return databaseTime_; }

    void showInterval(const QString& top, const QString& bottom);

public slots:
    void slotUpdateInterval();
    void slotDateResearch(const QDate& date);
    void slotDateDB(const QDate& date);
    void slotTimeDB(const QTime& time);

private:
    IntervalController* controller_ = nullptr;
    QLineEdit* top_ = nullptr;
    QLineEdit* bottom_ = nullptr;
    QDateTimeEdit* researchDate_ = nullptr;
    QDateTimeEdit* databaseDate_ = nullptr;
    QDateTimeEdit* databaseTime_ = nullptr;
};

/// The side panel: the project parameters with the point chooser, the research panel, the member's
/// own panels and the information panel, from top to bottom.
class IntervalRoll : public RollCommonControl
{
    Q_OBJECT

public:
    IntervalRoll(IntervalController* controller, QWidget* parent);

    ResearchPanel* researchPanel() const { return research_; }

private:
    ResearchPanel* research_ = nullptr;
};

} // namespace kv
