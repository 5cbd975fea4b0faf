/*
 * Drives a few small widgets through their public interface: a status text with its progress bar,
 * a slider, a scroll area and a text validator. Most tests build their object on the spot and read
 * back its state, while the slider tests share a fixture that fixes style, range and size, so that
 * the x of a click maps to a known value. Signals are observed with spies, and the tables of cases
 * make a new validator per row.
 */
#include "ui/enter_value_validator.h"
#include "ui/kv_scroll_area.h"
#include "ui/status.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

namespace kv {
namespace {

TEST(StatusTest, StartsWaitingWithAnEmptyBar)
{
    Status status;
    EXPECT_EQ(status.label()->text(), "Ожидание...");
    EXPECT_EQ(status.label()->buddy(), status.progressBar());
    EXPECT_TRUE(status.progressBar()->isTextVisible());
    // A reset QProgressBar holds one less than its minimum, which Qt uses for "no progress yet",
    // as distinct from 0 %.
    EXPECT_EQ(status.progressBar()->value(), status.progressBar()->minimum() - 1) << "reset";
    status.setRange(0, 10);
    status.setValue(4);
    EXPECT_EQ(status.progressBar()->value(), 4);
    EXPECT_EQ(status.progressBar()->maximum(), 10);
}

TEST(StatusTest, ALongTextIsShortenedInItsMiddle)
{
    Status status;
    // The 200 letters push the text far past the 350 pixels checked below, and the two distinct
    // ends tell a cut in the middle from one at either side.
    const QString text = "Начало " + QString(200, 'x') + " конец";
    status.setText(text);
    const QString shown = status.label()->text();
    EXPECT_TRUE(shown.startsWith("Начало")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("конец"));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(status.label()->fontMetrics().horizontalAdvance(shown), 350);
    status.setText("Лист 1");
    EXPECT_EQ(status.label()->text(), "Лист 1");
}

TEST(StatusTest, CalcStatusIsAHiddenTitledBox)
{
    QWidget parent;
    auto* status = new CalcStatus(&parent);
    // Showing a parent also shows its children unless they were hidden explicitly, so the next
    // check proves that the widget hid itself.
    parent.show();
    EXPECT_FALSE(status->isVisible());
    auto* box = status->findChild<QGroupBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "Статус формирования");
    EXPECT_EQ(box->maximumWidth(), 500);
    EXPECT_EQ(status->label()->parentWidget(), box);
    EXPECT_EQ(status->progressBar()->parentWidget(), box);
    status->show();
    EXPECT_LT(status->label()->geometry().top(), status->progressBar()->geometry().top())
        << "the text above the bar";
}

/// Fusion with a 20-pixel handle, so that the positions of a click give known values.
class TwentyPixelHandle : public QProxyStyle
{
public:
    TwentyPixelHandle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_SliderLength ? 20 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

class KVSliderTest : public testing::Test
{
protected:
    KVSliderTest() : slider(Qt::Horizontal)
    {
        slider.setStyle(&style);
        slider.setRange(0, 100);
        slider.resize(200, 30);
        slider.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&slider));
    }

    int clickAt(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QSignalSpy clicks(&slider, &KVSlider::signalClick);
        QTest::mousePress(&slider, button, {}, QPoint(x, 15));
        QTest::mouseRelease(&slider, button, {}, QPoint(x, 15));
        EXPECT_EQ(clicks.count(), 1);
        // -1 lies outside the slider's range, so a missing signal fails the caller's comparison
        // instead of indexing an empty spy.
        return clicks.isEmpty() ? -1 : clicks[0][0].toInt();
    }

    // Declared before the slider and so destroyed after it: setStyle() takes no ownership, and the
    // slider must not outlive its style.
    TwentyPixelHandle style;
    KVSlider slider;
};

TEST_F(KVSliderTest, ALeftClickOnTheGrooveJumpsThere)
{
    // Half a handle is 10.5 pixels: clicks nearer the ends are clamped, so 100 is never reached.
    const struct
    {
        int start; ///< keeps the handle away from the click
        int x;
        // The handle can travel 200 - 20 = 180 pixels, so x = 110 gives (110 - 10.5) / 180 = 55.3
        // %, hence 55, and x = 140 gives 71.9 %, hence 72.
        int value;
    } cases[] = {{0, 110, 55}, {50, 140, 72}, {50, 10, 0}, {50, 195, 99}};
    for (const auto& c : cases) {
        slider.setValue(c.start);
        EXPECT_EQ(clickAt(c.x), c.value) << c.x;
        EXPECT_EQ(slider.value(), c.value);
    }
}

TEST_F(KVSliderTest, ARightClickKeepsTheValueAndStillReportsIt)
{
    slider.setValue(30);
    // A left click here would land near 94, so getting 30 back shows that the button matters.
    EXPECT_EQ(clickAt(180, Qt::RightButton), 30);
}

TEST_F(KVSliderTest, InvertedAppearanceMirrorsTheValue)
{
    slider.setInvertedAppearance(true);
    slider.setValue(0); // the handle is at the right end now
    EXPECT_EQ(clickAt(10), 100);
}

TEST(KVScrollAreaTest, CarriesTheLanguageSignal)
{
    KVScrollArea area;
    QSignalSpy spy(&area, &KVScrollArea::signalChangeLanguage);
    emit area.signalChangeLanguage();
    EXPECT_EQ(spy.count(), 1);
}

TEST(EnterValueValidatorTest, AcceptsThePatternAndTheEmptyText)
{
    const struct
    {
        QString pattern;
        QString input;
        // Intermediate means that more typing can still complete the text: "12," may become
        // "12,5", but "1.234" already has too many decimals. The empty text is Acceptable even for
        // \d+, which by itself needs a digit.
        QValidator::State state;
    } cases[] = {
        {"\\d+", "", QValidator::Acceptable},
        {"\\d+", "12", QValidator::Acceptable},
        {"\\d+", "x", QValidator::Invalid},
        {"\\w{1,7}", "Скв1", QValidator::Acceptable},
        {"\\w{1,7}", "ЁжІї", QValidator::Acceptable},
        {"\\w{1,7}", "Скв 1", QValidator::Invalid},
        {"\\w{1,7}", "Скважина", QValidator::Invalid},
        {"(\\d{1,8})?([,.]\\d{1,2})?", "12,5", QValidator::Acceptable},
        {"(\\d{1,8})?([,.]\\d{1,2})?", "12,", QValidator::Intermediate},
        {"(\\d{1,8})?([,.]\\d{1,2})?", "1.234", QValidator::Invalid},
    };
    for (const auto& c : cases) {
        EnterValueValidator validator(c.pattern, nullptr);
        QString input = c.input;
        int pos = 0;
        EXPECT_EQ(validator.validate(input, pos), c.state)
            << c.pattern.toStdString() << " " << c.input.toStdString();
    }
}

TEST(EnterValueValidatorTest, APatternSetThroughTheBaseMatchesCyrillicToo)
{
    EnterValueValidator validator;
    // By default \w in QRegularExpression matches ASCII letters only, so the validator has to
    // widen a pattern that arrives through the base class as well.
    validator.setRegularExpression(QRegularExpression("\\w+"));
    QString input = "Шурф";
    int pos = 0;
    EXPECT_EQ(validator.validate(input, pos), QValidator::Acceptable);
}

} // namespace
} // namespace kv
