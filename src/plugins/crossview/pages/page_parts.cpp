#include "plugins/crossview/pages/page_parts.h"

#include <QGroupBox>
#include <QPushButton>

namespace kv {

QPushButton* makeButton(const std::wstring& caption, QWidget* parent, int maximumWidth)
{
    auto* button = new QPushButton(qt(caption), parent);
    if (maximumWidth > 0)
        button->setMaximumWidth(maximumWidth);
    return button;
}

QGroupBox* makeGroup(const std::wstring& title, QWidget* parent, int maximumWidth)
{
    auto* group = new QGroupBox(qt(title), parent);
    group->setMaximumWidth(maximumWidth);
    return group;
}

} // namespace kv
