#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>

namespace kt {

// Per-user settings, one key per window name under "Software/Kestrane/".
//
// A setting value is absent (an invalid QVariant), a text (QString) or a 32-bit
// number (qint32). Absent compares equal to the empty text and to 0. Key and value
// names match without regard to letter case.

using SettingValue = QVariant;

// Points the per-user and the machine-wide store at the given folders (tests do this
// so that no user's real settings are touched). Empty folders restore the defaults.
void SetSettingsStoreFolders(const QString& userFolder, const QString& machineFolder);

SettingValue ReadSetting(const QString& window, const QString& valueName);
void WriteSetting(const QString& window, const QString& valueName, const SettingValue& value);

// Start-up routine: creates missing window keys with their defaults (migrating KT.INI),
// fills in print defaults, takes over the installer's database folder, deletes KT.INI.
void InitSettings();

// "2.002.0023" for version 2.2, revision 23.
QString VersionString();

// Helpers for readers: absent/empty give "" and 0; a text gives its leading number.
QString SettingText(const SettingValue& value);
qint32 SettingNumber(const SettingValue& value);

// The steps of InitSettings that fill a window key created at start-up, taking values
// from the older settings file KT.INI in the program folder while it is there.

// Creates the key ("Software/Kestrane/" followed by the window name) with its defaults,
// unless it exists already.
void CreateFormSettings(const QString& keyPath);
// The entry of KT.INI, or defaultText when there is no such file, section or entry.
QString LegacyIniString(const QString& section, const QString& key, const QString& defaultText);
// As LegacyIniString, converted to a number; an entry that is not a number gives defaultNumber.
qint32 LegacyIniLong(const QString& section, const QString& key, qint32 defaultNumber);
// The entry of KT.INI (at most 255 characters), or "<no value>" when it has none.
QString ReadIniValue(const QString& section, const QString& key);

} // namespace kt
