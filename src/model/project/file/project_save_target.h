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

/// The project's folder: where it is saved and where its drawings are written and looked for.
/// Throws as `projectSaveTarget` for a folder outside "Проекты".
QString projectFolderPath(const QString& projectPath, const std::wstring& folder);

/// A drawing path the project keeps, to read the file: an absolute path as it stands, a relative
/// one (a bare file name, say) taken from the project's folder, whatever the working folder is.
QString projectFilePath(const QString& projectPath, const std::wstring& folder, const std::wstring& stored);

/// Copies an existing `target` to "<stem>.bak" beside it, replacing an older copy; nothing when the
/// target does not exist. Throws MException when the copy cannot be made.
void makeBackupCopy(const QString& target);

} // namespace kv
