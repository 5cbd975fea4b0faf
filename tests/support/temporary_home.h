#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace kv::test {

/// Points the variables that locate the user's home and configuration folder into `home`, so that
/// a test reads and writes no file of the real user.
inline void pointHomeAt(const QTemporaryDir& home)
{
    setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    setenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))).constData(), 1);
}

} // namespace kv::test
