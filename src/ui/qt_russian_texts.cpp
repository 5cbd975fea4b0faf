/*
 * Loads Qt's Russian base translation and installs it in the application object, which must exist
 * by then.
 */
#include "ui/qt_russian_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kv {

void installQtRussianTexts()
{
    static bool installed = false;
    if (installed)
        return;
    // Set before loading, so a failed load is not retried.
    installed = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace kv
