#pragma once

#include "platform/fonts/drawing_fonts.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace kv::test {

/// The index font made by the build, beside the programs; the tests run from their own folder.
inline QString builtIndexFontPath()
{
    return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin/fonts/KVIndex.ttf"));
}

inline std::string fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

inline const TrueTypeFont& timesNewRoman()
{
    return drawingFont(L"Times New Roman");
}

inline const TrueTypeFont& indexFont()
{
    static const bool pointed = (setIndexFontPath(builtIndexFontPath()), true);
    (void)pointed;
    return drawingFont(L"KVIndex");
}

} // namespace kv::test
