#include "chooser_fixture.h"

#include "support/layout_checks.h"

#include <QDir>

namespace kv::test {
namespace {

using enum GroundChoice;

QString screenshotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    return QStringLiteral(KV_SCREENSHOT_FOLDER "/") + name + ".png";
}

// Each tab of the chooser with a choice shown, as the side panel of the column editor holds it:
// no caption cut off, no box over another.
TEST_F(GroundChooser, EachTabShowsItsBoxesWhole)
{
    showRow(301, 517, 55);
    const std::pair<GroundChoice, const char*> tabs[] = {
        {GroundType, "ground-chooser-ground-types"},
        {Feature, "ground-chooser-features"},
        {Background, "ground-chooser-backgrounds"},
    };
    for (const auto& [kind, name] : tabs) {
        SCOPED_TRACE(name);
        chooser_->tabs()->setCurrentIndex(static_cast<int>(kind));
        QApplication::processEvents();
        EXPECT_TRUE(window_.grab().save(screenshotPath(name)));
        expectNothingCutOff(&window_);
    }
    // The captions of several lines keep their boxes at the first line.
    chooser_->tabs()->setCurrentIndex(0);
    showRow(103, kNoFeatureCode, kNoBackgroundCode);
    EXPECT_TRUE(window_.grab().save(screenshotPath("ground-chooser-technogenic")));
    expectNothingCutOff(&window_);
}

} // namespace
} // namespace kv::test
