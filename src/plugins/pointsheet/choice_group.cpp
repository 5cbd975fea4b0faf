/*
 * Builds a titled box of radio buttons and tells the code of a clicked one through signalChosen.
 * Everything happens in the constructor, and the group keeps no current code, so its owner has to
 * follow the signal.
 */
#include "plugins/pointsheet/choice_group.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int kMaximumWidth = 500;

} // namespace

ChoiceGroup::ChoiceGroup(const QString& title, const std::vector<std::vector<Choice>>& lines, int initialCode,
                         QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QGroupBox(title, this);
    auto* boxLayout = new QVBoxLayout(box);
    for (const std::vector<Choice>& line : lines) {
        auto* lineLayout = new QHBoxLayout;
        lineLayout->addStretch();
        for (const Choice& choice : line) {
            // All buttons get the box as parent, whatever their line, so Qt treats them as one
            // exclusive set across the lines.
            auto* button = new QRadioButton(choice.text, box);
            button->setChecked(choice.code == initialCode);
            // clicked is not sent by setChecked, so the initial choice announces nothing, and
            // neither does a button that another one turns off.
            connect(button, &QRadioButton::clicked, this,
                    [this, code = choice.code] { emit signalChosen(code); });
            lineLayout->addWidget(button);
        }
        lineLayout->addStretch();
        boxLayout->addLayout(lineLayout);
    }
    box->setMaximumWidth(kMaximumWidth);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    setMaximumWidth(kMaximumWidth);
}

} // namespace kv
