#pragma once

#include <QWidget>

#include <array>

class QAction;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kv {

class IMainController;
class PathProjectLabel;
class ProjectsTablePath;

/// The four commands of the list, each a button and a context-menu action.
enum class ProjectCommand {
    Open,
    Copy,
    Delete,
    Rename,
};
inline constexpr std::size_t kProjectCommandCount = 4;

/// The page of the list: the projects folder, the table, the display mode and the commands.
class ListProjects : public QWidget
{
    Q_OBJECT

public:
    ListProjects(IMainController* controller, QProgressBar* progress, QWidget* parent);

    ProjectsTablePath* table() const { return table_; }
    PathProjectLabel* label() const { return label_; }
    QPushButton* button(ProjectCommand command) const { return buttons_[index(command)]; }
    QAction* action(ProjectCommand command) const { return actions_[index(command)]; }
    QRadioButton* namesButton() const { return namesButton_; }
    QRadioButton* codesButton() const { return codesButton_; }

    void setCommandsEnabled(bool enabled);

signals:
    /// A press on the page outside the table.
    void mouseRightButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static std::size_t index(ProjectCommand command) { return static_cast<std::size_t>(command); }
    QWidget* buildPathBox();
    QWidget* buildTableBox(IMainController* controller, QProgressBar* progress);
    QWidget* buildModeBox();
    QWidget* buildCommandBox();

    PathProjectLabel* label_ = nullptr;
    ProjectsTablePath* table_ = nullptr;
    QRadioButton* namesButton_ = nullptr;
    QRadioButton* codesButton_ = nullptr;
    std::array<QPushButton*, kProjectCommandCount> buttons_{};
    std::array<QAction*, kProjectCommandCount> actions_{};
};

} // namespace kv
