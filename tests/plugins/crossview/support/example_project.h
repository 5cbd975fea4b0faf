#pragma once

#include "model/project/file/db_from_file_v104_factory.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kv::test {

/// The example site's project as the build made it, read with the program's own reader.
inline Ref<DBProject> readExampleProject()
{
    const QDir examples(QStringLiteral(KV_BIN_DIR "/examples"));
    const QStringList found = examples.entryList({QStringLiteral("*.KVR")}, QDir::Files);
    EXPECT_EQ(found.size(), 1);
    QFile file(examples.filePath(found.value(0)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return makeRef<DBFromFilev104Factory>(file.fileName(), file.readAll().toStdString())->create();
}

} // namespace kv::test
