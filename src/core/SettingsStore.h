#pragma once
#include "core/Settings.h"

#include <QList>
#include <QSettings>
#include <QString>

class QIODevice;

namespace kt {

// How a value is kept in the store: a text or a 32-bit number.
enum class ValueKind { Text, Number };

struct StoreValue {
    QString name;
    SettingValue value;
    ValueKind kind;
};

// One settings file ("Kestrane.ktreg"), holding keys ("Software/Kestrane/KT_Main") that
// hold named values. A key exists while it holds a value. Key and value names match
// without regard to letter case; a name keeps the spelling it was first stored with.
//
// Every call reads the file afresh and every change is written at once, so several
// running copies share one file: Qt merges a change into the file under its lock file,
// the later write of a value wins and no other value is lost. Failures are not reported:
// what cannot be read is absent, what cannot be written is lost.
class SettingsStore {
public:
    explicit SettingsStore(const QString& filePath);

    static SettingsStore User();     // the per-user store
    static SettingsStore Machine();  // the machine-wide store an installer fills

    // The folders the two stores live in; empty folders restore the defaults.
    static void SetFolders(const QString& userFolder, const QString& machineFolder);

    QString filePath() const { return filePath_; }

    // Counts the changes this program made to any store (and the moves of the stores),
    // so that a reader can keep what it read until the count or the file changes.
    static quint64 ChangeCount();

    // True when the key holds a value and the store can be written (a store the user
    // may not change counts as having no keys).
    bool keyExists(const QString& key) const;

    // Creates the key holding the given values, all in one write: a key cannot exist empty.
    void createKey(const QString& key, const QList<StoreValue>& values) const;

    // The value as text or number; absent for a missing key or value or one of another kind.
    SettingValue readValue(const QString& key, const QString& name) const;

    // Stores the value converted to the kind. The key must exist; otherwise nothing is stored.
    void writeValue(const QString& key, const QString& name, const SettingValue& value,
                    ValueKind kind) const;

    // Deletes the key with everything below it.
    void deleteKey(const QString& key) const;

private:
    QString filePath_;
};

// The file format, one line per value under a line naming its key:
//
//     [Software/Kestrane/KT_Main]
//     ScreenX=dword:300
//     DB=sz:/home/pat/DATA/KTDB.MDB
//
// "sz:" holds a text, "dword:" a 32-bit number in decimal. In key and value names a
// backslash escapes '\', '=', '[' and ']'; in names and texts "\n", "\r" and "\uXXXX"
// stand for line breaks and other control characters. The file is UTF-8. A value of
// another kind reads as absent but is kept in the file.
bool ReadStoreFile(QIODevice& device, QSettings::SettingsMap& map);
bool WriteStoreFile(QIODevice& device, const QSettings::SettingsMap& map);

} // namespace kt
