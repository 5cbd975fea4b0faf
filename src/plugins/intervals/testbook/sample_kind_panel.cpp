/*
 * Shows the sample kinds as three radio buttons and passes each click on through the callback
 * given to the constructor; the widget itself stores no chosen kind.
 */
#include "plugins/intervals/testbook/sample_kind_panel.h"

#include "plugins/intervals/testbook/sample_rows.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace kv {

namespace {

const QString kCurrentSampleKindCaption = QStringLiteral("Текущий код пробы");

} // namespace

TestsCode::TestsCode(std::function<void(SampleKind)> choose, QWidget* parent)
    : QWidget(parent), choose_(std::move(choose))
{
    auto* group = new QGroupBox(kCurrentSampleKindCaption, this);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    group->setMaximumWidth(500);
    auto* buttons = new QHBoxLayout(group);
    using Slot = void (TestsCode::*)();
    const std::pair<SampleKind, Slot> kinds[] = {{SampleKind::Disturbed, &TestsCode::slotButButton},
                                                 {SampleKind::Monolith, &TestsCode::slotMonolitButton},
                                                 {SampleKind::Bulk, &TestsCode::slotGrossButton}};
    // The loop ties a button to the slot of its kind, so a further kind needs an entry in `kinds`
    // and a slot of its own.
    for (const auto& [kind, slot] : kinds) {
        auto* button = new QRadioButton(QString::fromStdWString(sampleCode(kind)), group);
        connect(button, &QRadioButton::clicked, this, slot);
        buttons->addWidget(button);
        // `setChecked` does not emit `clicked`, so the initial choice never reaches `choose_`: the
        // owner has to start with the disturbed kind itself, or the panel and the owner disagree
        // until the first click.
        button->setChecked(kind == SampleKind::Disturbed);
    }
    auto* layout = new QHBoxLayout(this);
    // The same margins as the panels above and below it, so that their boxes line up.
    layout->addWidget(group);
}

void TestsCode::slotButButton()
{
    choose_(SampleKind::Disturbed);
}

void TestsCode::slotMonolitButton()
{
    choose_(SampleKind::Monolith);
}

void TestsCode::slotGrossButton()
{
    choose_(SampleKind::Bulk);
}

} // namespace kv
