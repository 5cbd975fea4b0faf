#pragma once

#include <QMainWindow>

class QMdiArea;

namespace kv {

class MainController;

/// The main window: its area of module windows; its events go to the main controller.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(MainController* controller);

    QMdiArea* mdiArea() const { return area_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MainController* controller_;
    QMdiArea* area_;
};

} // namespace kv
