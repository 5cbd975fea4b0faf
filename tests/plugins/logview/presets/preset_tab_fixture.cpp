/*
 * Sets up the preset tab over a real preset file and drives it with clicks and keys, so that tests
 * go the way a user does. The presets are first written to the user's file, then a project with
 * one borehole, the central controller, the preset controller and the window are built on top of
 * each other in that order. The helpers find controls by object name or text and work out click
 * points from the view's geometry. Dialogs block the click that opens them, so their answers are
 * arranged before it.
 */
#include "preset_tab_fixture.h"
#include "support/window_input.h"

#include "app/shell_fixture.h"
#include "model/stores/igk_preset_file.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

#include <sstream>

namespace kv::test {

IgkPreset presetOf(std::initializer_list<int> types, bool active, IgkPresetKind kind)
{
    IgkPreset preset{active, kind, {}};
    for (const int type : types)
        preset.columns.push_back({IgkColumnType(type), true, false});
    return preset;
}

namespace {

void writeUserPresetFile(const std::string& bytes)
{
    QDir().mkpath(QFileInfo(userIgkPresetFilePath()).path());
    saveFile(userIgkPresetFilePath(), bytes);
}

std::string presetFileBytes(const IgkPresets& presets)
{
    std::ostringstream out;
    writeIgkPresetFile(out, presets);
    return out.str();
}

} // namespace

PresetTab::PresetTab(const IgkPresets& presets) : PresetTab(presetFileBytes(presets)) {}

PresetTab::PresetTab(const std::string& fileBytes) : project_(makeRef<DBProject>())
{
    // The file has to be in place before the central controller is made, since that is what reads
    // the presets.
    writeUserPresetFile(fileBytes);
    PointRecord record;
    record.z = L"100";
    project_->addPoint(L"1", PointEntry{ExcavationKind::Borehole, {record}});
    central_ = std::make_unique<KelvoraController>(&testSettings(), project_.get(), installedStores());
    presets_ = std::make_unique<IgkPresetController>(central_.get());
    build();
}

void PresetTab::build()
{
    window_ = std::make_unique<QWidget>();
    window_->resize(1920, 1000);
    presets_->setOwnerWidget(window_.get());
    auto* layout = new QHBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new IgkPresetControl(KV_Modes::IgkSetup, central_.get(), presets_.get(), window_.get()));
    window_->show();
    // Clicks are aimed with the geometry of the laid-out lists, so the window must be on screen
    // and its pending events handled before a test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::processEvents();
}

// The controller goes first: it deletes its display lists in the widget's context.
PresetTab::~PresetTab()
{
    // Left to themselves the members would go in reverse order of declaration, window_ before
    // presets_. central_ and project_ follow after this body, so the raw pointers handed out in
    // the constructor stay valid until then.
    presets_.reset();
    window_.reset();
}

QListView* PresetTab::presetList() const
{
    return window_->findChild<QListView*>(QStringLiteral("presetList"));
}

QListView* PresetTab::columnList() const
{
    return window_->findChild<QListView*>(QStringLiteral("presetColumns"));
}

QPushButton* PresetTab::button(const QString& text) const
{
    for (QPushButton* button : window_->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

QStringList PresetTab::rows(QListView* list) const
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        // A partly checked row, or one without a check state, counts as unchecked and gets no "+".
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        texts << (checked ? QStringLiteral("+") : QString()) + index.data().toString();
    }
    return texts;
}

void PresetTab::clickRow(QListView* list, int row) const
{
    // The point lies three quarters along the row, clear of the check box at its start. Nothing is
    // scrolled here, so the row must already be in view.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    EXPECT_TRUE(test::clickAt(list->viewport(), rect.center() + QPoint(rect.width() / 4, 0)));
}

void PresetTab::clickCheckBox(QListView* list, int row) const
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    // Set after initFrom(), which fills in the rectangle of the whole list. Without the check
    // indicator feature the style would reserve no room for the box, and the click would miss it.
    option.rect = list->visualRect(list->model()->index(row, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    EXPECT_TRUE(test::clickAt(list->viewport(), box.center()));
}

void PresetTab::enterName(const QString& buttonText, const QString& name) const
{
    whenModalShows([name](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("presetName"));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        // Key by key, Cyrillic letters too, so that the validator sees each one.
        EXPECT_TRUE(test::type(edit, name));
        clickLater(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    EXPECT_TRUE(test::click(button(buttonText)));
}

QStringList messagesDuring(const std::function<void()>& action, QMessageBox::StandardButton answer)
{
    QStringList texts;
    // Keeps the timer from answering one box twice while it closes. The pointer clears itself when
    // the box is deleted, so a later box at the same address is still answered.
    QPointer<QMessageBox> answered;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&texts, &answered, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered)
            return;
        answered = box;
        texts << box->text();
        QAbstractButton* button = box->button(answer);
        clickLater(button ? button : box->button(QMessageBox::Ok));
    });
    // The timer goes on firing inside the event loop of a modal box, which is how a box gets its
    // answer while action() is still blocked.
    timer.start();
    action();
    return texts;
}

IgkPresets readSavedPresets()
{
    Ref<DBIgkPreset> store = loadIgkPresets(userIgkPresetFilePath());
    return store ? store->getPresets() : IgkPresets{};
}

} // namespace kv::test
