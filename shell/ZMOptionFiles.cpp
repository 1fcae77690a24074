/*
 * Reads and writes the options through IniFile pairs that layer a user configuration file over the
 * program folder's file of the same name. Readers fall back to false when a key is missing. Each
 * writer first passes the pair through Writable, then writes one key.
 */
#include "shell/ZMOptionFiles.h"

#include "platform/ZMProgramDir.h"
#include "platform/ZMUserFolder.h"

namespace {

IniFile UserIni() { return SettingsIni(QStringLiteral("ZMUser.ini")); }

// The file to write, its folder made when missing.
IniFile Writable(const IniFile& ini) {
    // The folder of the write path is made before every write, so a first write on a fresh account
    // still finds its folder.
    makeFolderOf(ini.path());
    return ini;
}

}  // namespace

IniFile SettingsIni(const QString& name) { return IniFile(userConfigFile(name), programFile(name)); }

QString TipsFileName() { return QStringLiteral("ZMTips.ini"); }

IniFile TipsIni() { return SettingsIni(TipsFileName()); }

QString TipsSection() { return QStringLiteral("TipList"); }

bool ConfirmDeleteOption() { return UserIni().readBool(QStringLiteral("Options"), QStringLiteral("DeleteGraph"), false); }

void SetConfirmDeleteOption(bool on) {
    Writable(UserIni()).writeBool(QStringLiteral("Options"), QStringLiteral("DeleteGraph"), on);
}

bool TipsEnabled(const IniFile& tips) { return tips.readBool(TipsSection(), QStringLiteral("Enabled"), false); }

void SetTipsEnabled(const IniFile& tips, bool on) {
    Writable(tips).writeBool(TipsSection(), QStringLiteral("Enabled"), on);
}

void SetLastTip(const IniFile& tips, int TipNum) {
    Writable(tips).writeInt(TipsSection(), QStringLiteral("TipNum"), TipNum);
}
