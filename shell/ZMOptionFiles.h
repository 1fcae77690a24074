#pragma once
// The options: ZMUser.ini says whether Delete Graph asks first, the tips file (ZMTips.ini)
// whether its tips show at start-up and which tip showed last. Each is read from the user's
// configuration folder first, key by key, then from the program folder's file of the same name
// (the shipped default), and written only to the user's folder, which is made when missing.

#include "platform/ZMIniFile.h"

#include <QString>

// The settings file `name`: the user's file over the program folder's of the same name.
IniFile SettingsIni(const QString& name);

// "ZMTips.ini".
QString TipsFileName();
// The user's tips file over the program folder's.
IniFile TipsIni();
// Section "TipList" of a tips file, shared with the tips themselves.
QString TipsSection();

bool ConfirmDeleteOption();
void SetConfirmDeleteOption(bool on);

bool TipsEnabled(const IniFile& tips);
void SetTipsEnabled(const IniFile& tips, bool on);
// "TipNum": the tip shown last.
void SetLastTip(const IniFile& tips, int TipNum);
