#pragma once

#include <QDialog>

#include <memory>

class QTabWidget;

namespace kv {

class IKelvoraController;
class StaticController;

/// The settings of the whole program: a modal dialog of fourteen pages whose tabs run down its
/// left side.
///
/// Every page stores each change at once, so Cancel undoes nothing; the main program writes the
/// settings file when the dialog is accepted.
class SetupWidget : public QDialog
{
    Q_OBJECT

public:
    explicit SetupWidget(IKelvoraController* controller);
    ~SetupWidget() override;

    QTabWidget* tabs() const { return tabs_; }

protected:
    /// Keeps the dialog at its smallest size, a quarter of the screen from the left and a
    /// fourteenth from the top.
    void resizeEvent(QResizeEvent* event) override;

private:
    void addPages(IKelvoraController* controller);
    /// The height a page may take on the default screen below the dialog's fixed top.
    static int roomForPages();
    /// The page in a scroll area that shows it whole where the screen allows.
    QWidget* scrollable(QWidget* page, int room);

    static constexpr int kSmallestPageHeight = 300;

    std::unique_ptr<StaticController> staticController_;
    QTabWidget* tabs_ = nullptr;
};

} // namespace kv
