#pragma once

#include <QString>

#include <string>

class QGroupBox;
class QPushButton;
class QWidget;

namespace kv {

/// A model text as Qt shows it.
inline QString qt(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

/// A push button captioned `caption`, at most `maximumWidth` wide (no limit for 0).
QPushButton* makeButton(const std::wstring& caption, QWidget* parent, int maximumWidth = 0);

/// A group box titled `title`, at most `maximumWidth` wide.
QGroupBox* makeGroup(const std::wstring& title, QWidget* parent, int maximumWidth);

} // namespace kv
