#pragma once

#include "model/project/db_project.h"
#include "plugins/crossview/modes/section_controller.h"
#include "plugins/intervals/support/interval_shell.h"
#include "ui/canvas/canvas_widget.h"

#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QTabWidget;

namespace kv::test {

/// One point of a test site: its name, kind and plan position, and its mouth elevation as typed.
struct SitePoint
{
    std::wstring name;
    ExcavationKind kind = ExcavationKind::Borehole;
    float x = 0;
    float y = 0;
    std::wstring z = L"100";
};

/// A project of the points, each borehole and pit logged with the layers given (IGE, bottom depth).
Ref<DBProject> makeSite(const std::vector<SitePoint>& points,
                        const std::vector<std::pair<std::wstring, float>>& layers = {{L"1", 2.0f},
                                                                                     {L"2", 5.0f}});

/// A mode controller over the project open in the real main window, its plan on a real canvas of
/// 640 x 400 pixels, as the module's page shows it.
class SectionModeWindow
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    explicit SectionModeWindow(const DBProject& project, KV_Modes mode = KV_Modes::Section);
    ~SectionModeWindow();

    SectionController& controller() const { return *controller_; }
    IDBProject& project() const { return *shell_.fixture().controller().getProject(); }
    ISettings& settings() const { return *shell_.fixture().controller().getSettings(); }
    IntervalShell& shell() { return shell_; }
    CanvasWidget* canvas() const { return canvas_; }
    QWidget* window() const { return window_.get(); }

    /// Moves the pointer onto the point's symbol and clicks it.
    void clickPoint(const std::wstring& pointName);
    /// Picks the points in order and presses "Добавить"; the texts of the messages it showed.
    QStringList addSection(const std::vector<std::wstring>& pointNames);
    /// Chooses the row of the section list and of the parameter list that names `number`.
    void chooseSection(int number);
    /// The names of the section list's rows.
    std::vector<std::wstring> sectionRows() const;
    /// The project's sections of the mode: name -> excavations with their order numbers.
    const SectionLineTable& lines() const;
    const SectionLineParamsTable& params() const;

private:
    QPoint pixelOf(const std::wstring& pointName) const;

    mutable IntervalShell shell_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<SectionController> controller_;
    CanvasWidget* canvas_ = nullptr;
};

/// The captions of the tabs, in order.
QStringList tabTexts(const QTabWidget* tabs);

/// How a message box is answered: a click on the button, or Return for its default one.
enum class AnswerBy {
    Click,
    Return
};

/// The texts of the message boxes that show while `action` runs, each answered through its window
/// by a click on `answer`, or by Return.
QStringList messagesDuring(const std::function<void()>& action,
                           QMessageBox::StandardButton answer = QMessageBox::Ok,
                           AnswerBy by = AnswerBy::Click);

} // namespace kv::test
