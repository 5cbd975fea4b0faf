#pragma once

#include "constants/codes.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace kv {

struct IDBProject;
class RollCommonController;

/// The "Параметры проекта" panel: the project's name, its folder and code dialogs, the complex-point
/// chooser and the chosen point's coordinates. Its buttons and chooser call the module's
/// `RollCommonController`, which fills the chooser and the coordinates through the signals.
///
/// Every module has its panel, and the name is the project's: each panel shows it afresh when it is
/// shown and when its field takes the focus, so that what is typed goes on from the current name.
class MainControl : public QWidget
{
    Q_OBJECT

public:
    MainControl(IDBProject* project, const KV_Modes& mode, RollCommonController* controller, QWidget* parent);

    QComboBox* getComplexPointBox() const { return complexPointBox_; }
    QLineEdit* getNameEdit() const { return nameEdit_; }

signals:
    void signalUpdateInfo();
    void signalUpdateInterval();
    void signal_xEdit(QString value);
    void signal_yEdit(QString value);
    void signal_absEdit(QString value);
    /// True locks the complex-point chooser.
    void signalChangeChoosedStatus(bool value);

public slots:
    void slotComplexPointActivated(const QString& name);
    void slotChangeFolder();
    void slotChangeCipher();
    /// Renames the project at once, with every keystroke; no undo step is made.
    void slotProjectEditChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Shows the project's current name, from its beginning; a field that shows it already stays.
    void showProjectName();

    IDBProject* project_ = nullptr;
    RollCommonController* controller_ = nullptr;
    QComboBox* complexPointBox_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
};

} // namespace kv
