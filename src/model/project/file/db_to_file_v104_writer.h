#pragma once

#include "model/host/isettings.h"
#include "model/project/idb_project.h"

#include <QString>

namespace kv {

/// Saves the open project where it belongs: "<projectPath>/Проекты/<folder>/<file name>" (see
/// `projectSaveTarget`), creating the folder when missing and keeping the previous file as
/// "<stem>.bak" beside it.
class DBToFilev104Writer
{
public:
    /// A null project throws MException "Invalid database", null settings "Invalid settings".
    DBToFilev104Writer(const IDBProject* project, const ISettings* settings);

    /// The file `write` saves to; throws MException when the stored folder or file name would leave
    /// the projects folder.
    QString target() const;

    /// Throws MException on every failure; the file saved before then stays whole.
    void write() const;

private:
    const IDBProject* project_;
    const ISettings* settings_;
};

} // namespace kv
