#pragma once

#include "constants/codes.h"

#include <QLabel>
#include <QWidget>

namespace kv {

class RollCommonController;

/// A label that paints its one line itself, shortened in the middle to 350 pixels. Its text stays
/// whole; only the painting is shortened. The baseline sits at `baseline`, or lower when the font
/// in use rises higher, so a replacement font is never cut off.
class ElidedPaintedLabel : public QLabel
{
    Q_OBJECT

public:
    ElidedPaintedLabel(const QString& text, int baseline, QWidget* parent);

    /// The text as painted.
    QString paintedText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int baseline() const;

    int baseline_ = 0;
};

/// The name of the project file: dark red, underlined, in 14-point "Impact" or its stand-in.
class InfoControlNameProject : public ElidedPaintedLabel
{
    Q_OBJECT

public:
    InfoControlNameProject(const QString& text, QWidget* parent);
};

/// The folder of the project file, in the default font.
class InfoControlPathProject : public ElidedPaintedLabel
{
    Q_OBJECT

public:
    InfoControlPathProject(const QString& text, QWidget* parent);
};

/// The version label: "Kel" in dark green, "vora" in blue and the year in red, side by side.
class InfoControlVersion : public QLabel
{
    Q_OBJECT

public:
    explicit InfoControlVersion(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Part
    {
        QString text;
        Qt::GlobalColor colour;
        int x;
    };
    std::vector<Part> parts() const;
    int baseline() const;
};

/// The "Информация" panel: the project's file name and folder, and the version label. Built without
/// a project, it shows the version label alone and stays so.
class InfoControl : public QWidget
{
    Q_OBJECT

public:
    InfoControl(const KV_Modes& mode, RollCommonController* controller, QWidget* parent);

    /// Null when the panel was built without a project.
    InfoControlNameProject* getNameLabel() const { return nameLabel_; }
    InfoControlPathProject* getPathLabel() const { return pathLabel_; }

public slots:
    void slotUpdateInfo();

private:
    RollCommonController* controller_ = nullptr;
    InfoControlNameProject* nameLabel_ = nullptr;
    InfoControlPathProject* pathLabel_ = nullptr;
};

} // namespace kv
