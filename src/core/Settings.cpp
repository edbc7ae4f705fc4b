/*
 * Keeps the per-user settings of each window in the user store and moves them there at start from
 * the older KT.INI. InitSettings first creates every window key through CreateFormSettings, which
 * reads KT.INI through LegacyIniString and LegacyIniLong. It then adds missing print defaults and
 * takes over the installer's database, and only then deletes KT.INI, so the file must still be
 * there for every earlier step. ReadSetting and WriteSetting put the key prefix before a window
 * name, and SettingText and SettingNumber turn what a read returns into text or a number.
 */
#include "core/Settings.h"

#include "core/IniFile.h"
#include "core/IniNumber.h"
#include "core/ProgramFolder.h"
#include "core/Schema.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QStringList>
#include <QtDebug>

#include <exception>
#include <limits>
#include <utility>

#ifndef KT_VERSION_MAJOR
#error "KT_VERSION_MAJOR, KT_VERSION_MINOR and KT_VERSION_REVISION come from the build"
#endif

namespace kt {

namespace {

// Window keys are this prefix plus a window name such as KT_Main; kMainKey is the key of KT_Main
// itself.
const QString kKeyPrefix = QStringLiteral("Software/Kestrane/");
const QString kMachineKey = QStringLiteral("Software/Kestrane");
const QString kMainKey = QStringLiteral("Software/Kestrane/KT_Main");
// What ReadIniValue returns for a missing entry; an entry whose text is exactly this also counts
// as missing.
const QString kNoValue = QStringLiteral("<no value>");

// Every window whose key InitSettings creates at start.
const QStringList kWindowKeys = {
    QStringLiteral("KT_Main"),          QStringLiteral("KT_Eval"),
    QStringLiteral("KT_FitRep"),        QStringLiteral("KT_ImportData"),
    QStringLiteral("KT_MoreReports"),   QStringLiteral("KT_SummaryLetter"),
    QStringLiteral("KT_FolderTemplate"), QStringLiteral("KT_Validate"),
    QStringLiteral("KT_FindReport"),    QStringLiteral("KT_PSRRequest"),
};

// OLE colours: the system's window background, and yellow.
constexpr qint32 kDefaultBackGround = static_cast<qint32>(0x80000005u);
constexpr qint32 kDefaultHighLight = 65535;

QString IniPath()
{
    return JoinPath(ProgramFolder(), QStringLiteral("KT.INI"));
}

// A stored number, even 0, is never absent.
bool IsAbsentOrEmpty(const SettingValue& value)
{
    // A stored empty text is treated like a missing value and gets its default again.
    return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

// The number a text starts with, after blanks; 0 when there is none or it needs more than 32 bits.
qint32 LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    const bool negative = i < text.size() && text.at(i) == u'-';
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    qint64 number = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        number = number * 10 + (text.at(i).unicode() - u'0');
        // Stops once the digits pass 2147483648, the largest magnitude a negative result may need,
        // so a long run of digits can never overflow qint64.
        if (number > qint64(std::numeric_limits<qint32>::max()) + 1)
            return 0;
    }
    if (negative)
        number = -number;
    // Example: "-2147483648" gives -2147483648, but "2147483648" is above the qint32 maximum and
    // gives 0; "  +7x" gives 7.
    if (number > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(number);
}

StoreValue Text(const QString& name, const QString& text)
{
    return {name, text, ValueKind::Text};
}

StoreValue Number(const QString& name, qint32 number)
{
    return {name, number, ValueKind::Number};
}

// The installer names the folder it put the database in; that database becomes the one
// opened at start. The machine-wide key is used once: it is deleted whatever it held.
void TakeOverInstallerDatabase()
{
    const SettingsStore machine = SettingsStore::Machine();
    // keyExists is also false when the machine store cannot be written, so the key is only used
    // where it can afterwards be deleted.
    if (!machine.keyExists(kMachineKey))
        return;
    const QString folder = SettingText(machine.readValue(kMachineKey, QStringLiteral("KT_InstallDB")));
    if (!folder.isEmpty()) {
        const QString path = JoinPath(folder, QStringLiteral("KTDB.mdb"));
        // Goes into the KT_Main key that InitSettings has just created; WriteSetting does nothing
        // for a key that does not exist.
        WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), path);
        if (!QFile::exists(path)) {
            // The start goes on; DB keeps naming the database that could not be made.
            try {
                CreateDatabase(path);
            } catch (const std::exception& e) {
                qWarning("Could not create the installer's database %s: %s", qPrintable(path), e.what());
            }
        }
    }
    // Deleted even when the entry was empty or the database could not be created, so the takeover
    // is tried only once.
    machine.deleteKey(kMachineKey);
}

} // namespace

void SetSettingsStoreFolders(const QString& userFolder, const QString& machineFolder)
{
    SettingsStore::SetFolders(userFolder, machineFolder);
}

SettingValue ReadSetting(const QString& window, const QString& valueName)
{
    return SettingsStore::User().readValue(kKeyPrefix + window, valueName);
}

void WriteSetting(const QString& window, const QString& valueName, const SettingValue& value)
{
    const QString upper = valueName.toUpper();
    // Only BackGround and HighLight, in any letter case, are stored as numbers; WriteSetting(w,
    // "PrintPause", 1) stores the text "1".
    const bool asNumber = upper == QLatin1String("BACKGROUND") || upper == QLatin1String("HIGHLIGHT");
    SettingsStore::User().writeValue(kKeyPrefix + window, valueName, value,
                                     asNumber ? ValueKind::Number : ValueKind::Text);
}

void InitSettings()
{
    for (const QString& window : kWindowKeys)
        CreateFormSettings(kKeyPrefix + window);

    const SettingsStore user = SettingsStore::User();
    // The first column stands for all six: when it is missing or empty, all six are reset to 0.
    if (IsAbsentOrEmpty(user.readValue(kMainKey, QStringLiteral("ReportsColumn1")))) {
        for (int column = 1; column <= 6; ++column)
            user.writeValue(kMainKey, QStringLiteral("ReportsColumn%1").arg(column), 0, ValueKind::Number);
    }
    // New KT_Main keys already get these two; the checks fill them into an existing key that lacks
    // them.
    if (IsAbsentOrEmpty(user.readValue(kMainKey, QStringLiteral("PrintPause"))))
        user.writeValue(kMainKey, QStringLiteral("PrintPause"), 1, ValueKind::Number);
    if (IsAbsentOrEmpty(user.readValue(kMainKey, QStringLiteral("PaperSize"))))
        user.writeValue(kMainKey, QStringLiteral("PaperSize"), 0, ValueKind::Number);

    // Runs after the loop, since it writes DB into KT_Main, which must exist by then.
    TakeOverInstallerDatabase();

    // From here on, LegacyIniString returns its default for every entry.
    QFile::remove(IniPath());
}

void CreateFormSettings(const QString& keyPath)
{
    // The part from "KT_" on is the window name, which is also its KT.INI section; a path without
    // "KT_" is used whole.
    const qsizetype start = keyPath.indexOf(QLatin1String("KT_"));
    const QString window = start < 0 ? keyPath : keyPath.mid(start);

    const SettingsStore user = SettingsStore::User();
    // An existing key is left as it is, however few values it holds.
    if (user.keyExists(keyPath))
        return;

    QList<StoreValue> values;
    for (const char* name : {"ScreenX", "ScreenY", "ScreenH", "ScreenW"})
        values += Number(QLatin1String(name), LegacyIniLong(window, QLatin1String(name), 0));

    if (window == QLatin1String("KT_Main")) {
        // The default database path is the fallback both for DB and for the first recent file.
        const QString database = DefaultDatabasePath();
        const QList<std::pair<QString, QString>> texts = {
            {QStringLiteral("ViewButtons"), QStringLiteral("1")},
            {QStringLiteral("DB"), database},
            {QStringLiteral("RecentFile1"), database},
            {QStringLiteral("RecentFile2"), QString()},
            {QStringLiteral("RecentFile3"), QString()},
            {QStringLiteral("RecentFile4"), QString()},
        };
        for (const auto& [name, fallback] : texts)
            values += Text(name, LegacyIniString(window, name, fallback));
        for (const char* name : {"FolderHeight", "XOffset", "YOffset"})
            values += Number(QLatin1String(name), LegacyIniLong(window, QLatin1String(name), 0));
        // Fixed defaults, not read from KT.INI.
        values += Number(QStringLiteral("PrintPause"), 1);
        values += Number(QStringLiteral("PaperSize"), 0);
    } else if (window == QLatin1String("KT_FindReport")) {
        values += Text(QStringLiteral("Name"), LegacyIniString(window, QStringLiteral("Name"), QStringLiteral("1")));
    } else if (window == QLatin1String("KT_Eval") || window == QLatin1String("KT_FitRep")) {
        values += Number(QStringLiteral("BackGround"),
                         LegacyIniLong(window, QStringLiteral("BackGround"), kDefaultBackGround));
        values += Number(QStringLiteral("HighLight"),
                         LegacyIniLong(window, QStringLiteral("HighLight"), kDefaultHighLight));
    }

    user.createKey(keyPath, values);
}

QString LegacyIniString(const QString& section, const QString& key, const QString& defaultText)
{
    // Without KT.INI no entry is read, so the default also stands after InitSettings has deleted
    // the file.
    if (!QFile::exists(IniPath()))
        return defaultText;
    const QString text = ReadIniValue(section, key);
    return text == kNoValue ? defaultText : text;
}

// The default goes in as text, so a missing entry converts back to defaultNumber itself.
qint32 LegacyIniLong(const QString& section, const QString& key, qint32 defaultNumber)
{
    // A text that is not a number falls back to the built-in default.
    return IniTextToLong(LegacyIniString(section, key, QString::number(defaultNumber))).value_or(defaultNumber);
}

QString ReadIniValue(const QString& section, const QString& key)
{
    return ReadProfileString(IniPath(), section, key, kNoValue, 255);
}

QString VersionString()
{
    return QStringLiteral("%1.%2.%3")
        .arg(KT_VERSION_MAJOR)
        .arg(KT_VERSION_MINOR, 3, 10, QLatin1Char('0'))
        .arg(KT_VERSION_REVISION, 4, 10, QLatin1Char('0'));
}

QString SettingText(const SettingValue& value)
{
    // A number stored as 12 reads as the text "12".
    return value.isValid() ? value.toString() : QString();
}

qint32 SettingNumber(const SettingValue& value)
{
    // Text values, which is how WriteSetting stores most settings, are read by their leading
    // number: "12abc" gives 12 and "abc" gives 0.
    if (value.typeId() == QMetaType::QString)
        return LeadingNumber(value.toString());
    // An absent value fails the conversion and gives 0.
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // Kept to its low 32 bits, so an unsigned colour such as 0x80000005 keeps its meaning.
    return ok ? static_cast<qint32>(number) : 0;
}

} // namespace kt
