/*
 * Finds configuration files. Paths go into the user's writable config folder when there is one,
 * and fall back to the program folder otherwise.
 */
#include "platform/ZMUserFolder.h"

#include "platform/ZMProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString userConfigFile(const QString& name) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // No folder at all must not become the working folder.
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

QString userOrProgramFile(const QString& name) {
    const QString own = userConfigFile(name);
    // Only an existing regular file counts. An empty path, given when there is no config folder,
    // falls back to the program folder's file.
    return QFileInfo(own).isFile() ? own : programFile(name);
}

void makeFolderOf(const QString& path) { QDir().mkpath(QFileInfo(path).absolutePath()); }
