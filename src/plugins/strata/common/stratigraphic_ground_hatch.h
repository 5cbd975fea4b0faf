#pragma once

#include <QWidget>

class QPushButton;

namespace kv {

class StratigraphicGroundController;

/// The hatch of the current choice at the size rows store it, on white.
class StratigraphicGroundHatchPreview : public QWidget
{
    Q_OBJECT

public:
    StratigraphicGroundHatchPreview(StratigraphicGroundController* controller, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StratigraphicGroundController* controller_ = nullptr;
};

/// The preview with the "OK" that puts the choice into the current row.
class StratigraphicGroundHatch : public QWidget
{
    Q_OBJECT

public:
    StratigraphicGroundHatch(StratigraphicGroundController* controller, QWidget* parent);

    StratigraphicGroundHatchPreview* preview() const { return preview_; }
    QPushButton* okButton() const { return okButton_; }

private:
    StratigraphicGroundHatchPreview* preview_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace kv
