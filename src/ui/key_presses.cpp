#include "ui/key_presses.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace kv {

namespace {

/// The widget that each key's last press went to, with its parents up to its window. The parents
/// are kept because the widget itself (a cell editor closed by the press) may be gone by the release.
class KeyPressLog : public QObject
{
public:
    explicit KeyPressLog(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        // A press before the keyboard went to another window belongs to no widget of this one.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { presses_.clear(); });
    }

    bool within(const QWidget* widget, int key) const
    {
        const auto found = presses_.constFind(key);
        return found != presses_.cend() && contains(*found, widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        Chain& chain = presses_[static_cast<QKeyEvent*>(event)->key()];
        auto* widget = qobject_cast<QWidget*>(watched);
        // A press reaches the window first, or is offered to the shortcuts first: either starts it
        // afresh, so that a press a shortcut took belongs to no widget. Handed on to the parents
        // of the widget it went to, it stays that widget's.
        if (!widget || type == QEvent::ShortcutOverride)
            chain.clear();
        else if (!contains(chain, widget))
            chain = chainOf(widget);
        return false;
    }

private:
    using Chain = std::vector<QPointer<QWidget>>;

    static Chain chainOf(QWidget* widget)
    {
        Chain chain;
        for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
            chain.emplace_back(widget);
        return chain;
    }

    static bool contains(const Chain& chain, const QWidget* widget)
    {
        return std::any_of(chain.begin(), chain.end(),
                           [widget](const QPointer<QWidget>& link) { return link == widget; });
    }

    QHash<int, Chain> presses_;
};

QPointer<KeyPressLog>& log()
{
    static QPointer<KeyPressLog> instance;
    return instance;
}

} // namespace

void followKeyPresses()
{
    if (!log() && qApp)
        log() = new KeyPressLog(qApp);
}

bool pressedWithin(const QWidget* widget, const QKeyEvent* release)
{
    return log() && log()->within(widget, release->key());
}

} // namespace kv
