#pragma once

#include <QString>

#include <string>

namespace kv {

/// The folder "Проекты" of the setting "projectPath", under which every project is saved.
QString projectsFolderOf(const QString& projectPath);

/// The file a project is saved to: "<projectPath>/Проекты/<folder>/<file name>", or directly in
/// "Проекты" when the folder is empty. The folder and the file name come from the project file, so
/// a target outside "Проекты" (a stored "..") throws MException, as does an empty file name. Both
/// "/" and "\" separate.
QString projectSaveTarget(const QString& projectPath, const std::wstring& folder,
                          const std::wstring& fileName);

/// Copies an existing `target` to "<stem>.bak" beside it, replacing an older copy; nothing when the
/// target does not exist. Throws MException when the copy cannot be made.
void makeBackupCopy(const QString& target);

} // namespace kv
