#pragma once

#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "app/small_widgets.h"
#include "model/project/db_project.h"
#include "plugins/logview/columns/igk_controller.h"
#include "plugins/logview/igk_widget.h"
#include "plugins/logview/presets/preset_tab_fixture.h"

#include <QListView>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace kv::igktest {

/// A point of a test site with its plan position and mouth elevation.
struct SitePoint
{
    std::wstring name;
    ExcavationKind kind;
    float x;
    float y;
    std::wstring z;
};

/// Two boreholes, a pit whose name holds a blank and a dot, and a static-probing point.
extern const std::vector<SitePoint> kSite;

/// The site's points, each borehole and pit logged in two layers: IGE 1 loam down to 2.0 m and
/// IGE 2 sand down to 6.0 m, their soil types known; water at 3.0 m and a monolith at 1.5 m in
/// borehole 1.
Ref<DBProject> makeSite();

/// The log-column module opened from its menu entry in the real main window over a project file
/// made from `project`, and the user's hand on it.
class IgkModule
{
public:
    explicit IgkModule(const DBProject& project, Settings& settings = test::testSettings());

    bool opened() const { return widget_ && tabs_; }
    test::ShellFixture& shell() { return shell_; }
    IgkWidget* widget() const { return widget_; }
    IgkController& columns() const { return *widget_->columns(); }
    IDBProject& project() { return *shell_.controller().getProject(); }
    QTabWidget* tabs() const { return tabs_; }
    QWidget* columnTab() const { return tabs_->widget(0); }

    QPushButton* button(const QString& caption) const;
    /// Clicks the button (or check box) captioned `caption` on the column tab.
    void click(const QString& caption);
    QListView* columnList() const;
    QListView* presetList() const;
    /// The texts of the list's rows, a "+" before each checked one.
    static QStringList rows(const QListView* list);
    void clickRow(QListView* list, int row);
    void doubleClickRow(QListView* list, int row);
    /// Clicks the check box of the row, which toggles its mark, as the user does.
    void clickCheckBox(QListView* list, int row);

    QOpenGLWidget* plan() const;
    /// Hovers over the point's symbol and clicks it, as the user picks it.
    void pickPoint(const SitePoint& point);

private:
    QPointF drawingPointAt(const QPoint& pixel);
    void movePointer(const QPoint& pixel);
    QPoint pixelOf(float x, float y);

    QTemporaryDir folder_;
    test::ShellFixture shell_;
    IgkWidget* widget_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QString status_;
};

/// Saves a picture of the widget as "<name>.png" in the build folder's screenshots.
void saveScreenshot(QWidget* widget, const QString& name);

/// The message boxes of an action, answered: the preset tab's tests share theirs.
using test::messagesDuring;

} // namespace kv::igktest
