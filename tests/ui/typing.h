#pragma once

#include <QTest>

namespace kv {

/// Types `text` into the widget key by key, Cyrillic letters too (QTest::keyClicks takes ASCII only).
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(ch.toUpper().unicode()), QString(ch),
                            Qt::NoModifier);
}

} // namespace kv
