#pragma once

#include <QWidget>

namespace kv {

/// How a subsidence or compression-test calculation joins its curves.
enum class CurveMethod {
    TwoCurves = 0,
    OneCurve = 1,
    Combined = 2
};

/// A small picture of a calculation method: dark green and blue bars that stand for its curves.
/// `barLength` is the length of the bars of two curves and of the top bar of the combined method.
class MethodDiagram : public QWidget
{
    Q_OBJECT

public:
    MethodDiagram(CurveMethod method, int barLength, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CurveMethod method_;
    int barLength_;
};

} // namespace kv
