#pragma once
// A temporary program folder and a temporary user's configuration folder for the settings
// files: tests write fixture files into either and read back what the program wrote.

#include "platform/ZMUserFolder.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedProgramDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SettingsFolder {
public:
    SettingsFolder() : scope_(dir_.path()) {}

    // A file of the program folder.
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // A file of the user's folder.
    QString UserPath(const char* name) const { return userConfigFile(QString::fromLatin1(name)); }

    void Write(const char* name, const QByteArray& bytes) const { WriteAt(Path(name), bytes); }
    void WriteUser(const char* name, const QByteArray& bytes) const {
        makeFolderOf(UserPath(name));
        WriteAt(UserPath(name), bytes);
    }
    // Makes `name` a folder in the user's folder, so that writing the file fails even for root.
    void MakeUserFolder(const char* name) const { ASSERT_TRUE(QDir().mkpath(UserPath(name))); }
    bool IsFile(const char* name) const { return QFileInfo(Path(name)).isFile(); }
    bool IsUserFile(const char* name) const { return QFileInfo(UserPath(name)).isFile(); }
    // The file's bytes; empty for a missing file.
    QByteArray Read(const char* name) const { return ReadAt(Path(name)); }
    QByteArray ReadUser(const char* name) const { return ReadAt(UserPath(name)); }

private:
    static void WriteAt(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    static QByteArray ReadAt(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    ScopedProgramDir scope_;
    ScopedConfigHome config_;
};
