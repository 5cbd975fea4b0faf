#pragma once

#include <QString>

class QLineEdit;

namespace kv {

/// The width at which the line edit shows `sample` whole in its own font and style: the text, the
/// frame and the inner margins. Fields sized from a sample of their longest value never cut it.
int fieldWidthFor(const QLineEdit* edit, const QString& sample);

/// Lets the field grow to `width` but never shrink below the width of `sample`.
void fitFieldTo(QLineEdit* edit, const QString& sample, int width);

} // namespace kv
