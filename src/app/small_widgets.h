#pragma once

#include "constants/codes.h"
#include "ui/middle_elided_label.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QSplashScreen>

#include <string>

namespace kv {

/// "Обновление: 19" and the build text after a point, or ".1" without one.
QString versionLine(const std::wstring& buildText);

/// The start-up picture with the version line in its top left corner. A click or a key closes it.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    SplashScreen(const QPixmap& pixmap, const std::wstring& buildText);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// The sub-window of one module: frameless, maximised, deleted with its module widget on close.
/// The area's own window keys (Ctrl+Tab, Ctrl+F4, Ctrl+W) are switched off, because they would
/// switch or close a module past the host, which first takes the module's pending rows.
class MdiChild : public QMdiSubWindow
{
    Q_OBJECT
public:
    MdiChild(QWidget* parent, const KV_Modes& mode, QWidget* moduleWidget);

    const KV_Modes& getMode() const { return mode_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const KV_Modes mode_;
};

/// Keeps the area's window switching keys (Ctrl+Tab, Ctrl+Shift+Tab) from the area, which watches
/// every key of the program for them. Within a module's window they move the focus as Tab and
/// Shift+Tab do, also out of a table that keeps Tab for its cells.
class AreaKeyGuard : public QObject
{
    Q_OBJECT
public:
    explicit AreaKeyGuard(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* area_;
};

/// The about box: the logo with the version line; a click or a key closes it.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(const std::wstring& buildText);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap logo_;
    QString versionLine_;
};

/// The tool bar's chooser of the visual style.
class ComboBoxVisualStyle : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBoxVisualStyle(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

/// The status bar's hint, drawn in dark blue and elided in the middle to its width.
class ShowLabel : public MiddleElidedLabel
{
    Q_OBJECT
public:
    ShowLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace kv
