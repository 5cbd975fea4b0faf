#pragma once

#include <QDoubleSpinBox>

namespace kv {

/// The spin box of every decimal value of the program. It takes the decimal point and the comma
/// alike, as the tables do, whatever the locale: the mark typed becomes the locale's as it is
/// typed, so "3.5" reads 3.5 under a locale of the comma and "3,5" under one of the point.
class DecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DecimalSpinBox(QWidget* parent = nullptr) : QDoubleSpinBox(parent) {}

    QValidator::State validate(QString& text, int& position) const override;
};

} // namespace kv
