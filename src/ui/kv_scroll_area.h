#pragma once

#include <QScrollArea>
#include <QSlider>

namespace kv {

/// The scroll area under every module's side panel.
class KVScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit KVScrollArea(QWidget* parent = nullptr);

signals:
    /// Emitted by the panels built on it when the report language changed.
    void signalChangeLanguage();
};

/// The slider of the property grid: a left click on the groove moves the handle straight there.
class KVSlider : public QSlider
{
    Q_OBJECT

public:
    KVSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void signalSetSliderPosition(int value);
    /// After every press, with the value the press left.
    void signalClick(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect handleRect() const;
    int valueAt(const QPoint& position, const QRect& handle) const;
};

} // namespace kv
