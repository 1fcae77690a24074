#pragma once
// The user's configuration folder (QStandardPaths' AppConfigLocation). The program keeps the
// user's options and tip choices there, since the folder of an installed program cannot be
// written, and looks there first for files a user may put in place of the program folder's
// (the default plane files). Tests point it at a temporary folder through XDG_CONFIG_HOME
// (tests/support/ScopedConfigHome.h).

#include <QString>

// A file of that folder; empty when the system names no such folder.
QString userConfigFile(const QString& name);
// The user's file of that name when there is one, else the program folder's.
QString userOrProgramFile(const QString& name);
// Makes the folder of `path` when it is missing. A folder that cannot be made is not reported
// here: the write that follows fails with its own error.
void makeFolderOf(const QString& path);
