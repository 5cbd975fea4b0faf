#pragma once

#include "rows_double.h"
#include "support/window_input.h"

#include "plugins/strata/common/stratigraphic_ground.h"
#include "plugins/strata/common/stratigraphic_ground_controller.h"
#include "plugins/strata/common/stratigraphic_ground_hatch.h"
#include "plugins/strata/common/stratigraphic_ground_roll.h"
#include "ui/hatches/ground_hatch.h"
#include "ui/hatches/hatch_reference.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {

/// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget* widget, int* count) : QObject(widget), count_(count)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++*count_;
        return false;
    }

private:
    int* count_;
};

/// The chooser of the column editor in a window of a side panel's size, over an owner of the rows
/// with one current row.
class GroundChooser : public testing::Test
{
protected:
    explicit GroundChooser(KV_Modes mode = KV_Modes::StratigraphicColumns, QSize windowSize = {520, 640})
    {
        window_.resize(windowSize);
        auto* layout = new QVBoxLayout(&window_);
        chooser_ = new StratigraphicGround(mode, &ground_, &window_);
        layout->addWidget(chooser_);
        new PaintCounter(preview(), &previewPaints_);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    StratigraphicGroundHatchPreview* preview() const { return chooser_->hatch()->preview(); }

    QCheckBox* box(GroundChoice kind, int code) const { return chooser_->roll(kind)->boxOf(code); }

    std::vector<QCheckBox*> boxesOf(GroundChoice kind) const
    {
        const QList<QCheckBox*> boxes = chooser_->roll(kind)->getContentWidget()->findChildren<QCheckBox*>();
        return {boxes.begin(), boxes.end()};
    }

    /// The codes whose boxes are checked, ascending.
    std::vector<int> checkedCodes(GroundChoice kind) const
    {
        std::vector<int> codes;
        for (int code = 0; code < 1000; ++code) {
            if (QCheckBox* b = box(kind, code); b && b->isChecked())
                codes.push_back(code);
        }
        return codes;
    }

    /// As the user does it: the box's tab, scrolled to the box, a click on its indicator.
    void click(GroundChoice kind, int code)
    {
        QCheckBox* target = box(kind, code);
        ASSERT_NE(target, nullptr) << code;
        chooser_->tabs()->setCurrentIndex(static_cast<int>(kind));
        chooser_->roll(kind)->ensureWidgetVisible(target);
        QApplication::processEvents();
        QStyleOptionButton option;
        option.initFrom(target);
        option.text = target->text();
        const QRect indicator =
            target->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, target);
        EXPECT_TRUE(test::clickAt(target, indicator.center()));
    }

    /// The owner's current row gets the codes, and the chooser is told to show them.
    void showRow(int groundCode, int featureCode, int backgroundCode)
    {
        rows_.groundCode = groundCode;
        rows_.featureCode = featureCode;
        rows_.backgroundCode = backgroundCode;
        emit chooser_->signalSetCurrentChoosedGround();
    }

    /// Whether the widget of the kind's tab lies wholly in the tab's view.
    bool isInView(GroundChoice kind, QWidget* widget) const
    {
        QScrollArea* roll = chooser_->roll(kind);
        const QRect place(widget->mapTo(roll->viewport(), QPoint(0, 0)), widget->size());
        return roll->viewport()->rect().contains(place);
    }

    QImage previewPicture() const
    {
        return preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    RowsDouble rows_;
    StratigraphicGroundController ground_{rows_};
    QWidget window_;
    StratigraphicGround* chooser_ = nullptr;
    int previewPaints_ = 0;
};

} // namespace kv::test
