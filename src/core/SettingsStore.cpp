/*
 * Stores settings in a text file of bracketed sections and name=value lines, read and written
 * through QSettings with a format registered here. Every SettingsStore call opens the file anew
 * through OpenStore and, when it changes something, syncs before returning, so nothing is cached
 * between calls. A key exists only while some value is stored below it, and StoredName matches key
 * and value names without regard to letter case. ReadStoreFile and WriteStoreFile turn the file
 * into the flat name map QSettings uses and back, keeping sz: text, dword: numbers and, unchanged,
 * values of any other kind.
 */
#include "core/SettingsStore.h"

#include <QIODevice>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {

// A value of a kind this program does not write (another version's, or a hand edit).
// It reads as absent, but is written back unchanged so that no line of the file is lost.
struct ForeignValue {
    QString text;  // everything after the '='
};

} // namespace

// Lets a ForeignValue travel inside the QVariants of the settings map.
Q_DECLARE_METATYPE(ForeignValue)

namespace kt {

namespace {

// The same file name is used in both the user and the machine folder.
const QString kStoreFileName = QStringLiteral("Kestrane.ktreg");

// An empty folder here means User and Machine use their default locations.
QString& UserFolderOverride()
{
    static QString folder;
    return folder;
}

QString& MachineFolderOverride()
{
    static QString folder;
    return folder;
}

// Qt ignores a custom format's case sensitivity outside Windows (its keys are always
// case-sensitive there), so the store matches names without regard to case itself.
QSettings::Format StoreFormat()
{
    // Registered once, on the first call, and shared by every OpenStore.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ktreg"), ReadStoreFile, WriteStoreFile);
    return format;
}

QString JoinedName(const QString& key, const QString& name)
{
    // Empty parts are dropped, so ("a//b/", "c") gives "a/b/c", and an empty name gives the key
    // alone in that form.
    QStringList parts = key.split(u'/', Qt::SkipEmptyParts);
    parts += name.split(u'/', Qt::SkipEmptyParts);
    return parts.join(u'/');
}

bool IsBelow(const QString& storedName, const QString& key)
{
    // The trailing slash keeps the key "x/KT_Main" from matching a stored "x/KT_MainX/..." value.
    const QString prefix = JoinedName(key, QString()) + u'/';
    return storedName.startsWith(prefix, Qt::CaseInsensitive);
}

bool HoldsKey(const QStringList& storedNames, const QString& key)
{
    // A key with no values stored below it therefore does not exist.
    return std::any_of(storedNames.begin(), storedNames.end(),
                       [&](const QString& stored) { return IsBelow(stored, key); });
}

// The spelling under which a value is stored, or, for a new value, its name under the
// stored spelling of its key, so that a name given in another case never makes a twin.
QString StoredName(const QStringList& storedNames, const QString& key, const QString& name)
{
    const QString wanted = JoinedName(key, name);
    if (storedNames.contains(wanted))
        return wanted;
    // Example: with "A/KT_Main/DB" stored, ("a/kt_main", "db") returns that spelling;
    // ("a/kt_main", "Pos") matches nothing and becomes "A/KT_Main/Pos", taking the key's spelling
    // from the first stored name below it.
    const qsizetype keyLength = JoinedName(key, QString()).size();
    QString sameKey;
    for (const QString& stored : storedNames) {
        if (stored.compare(wanted, Qt::CaseInsensitive) == 0)
            return stored;
        if (sameKey.isEmpty() && IsBelow(stored, key))
            sameKey = stored.left(keyLength);
    }
    // When the key holds no value at all, the name is used as given.
    return sameKey.isEmpty() ? wanted : JoinedName(sameKey, name);
}

SettingValue SettingFromStored(const QVariant& stored)
{
    const int type = stored.typeId();
    // Only text and 32-bit numbers pass; a ForeignValue or any other kind reads as absent.
    return type == QMetaType::QString || type == QMetaType::Int ? stored : SettingValue();
}

QVariant StoredFromSetting(const SettingValue& value, ValueKind kind)
{
    // The kind, not the value, decides the stored form: a number becomes text for Text, and text
    // such as "12abc" becomes 12 for Number.
    return kind == ValueKind::Number ? QVariant(SettingNumber(value)) : QVariant(SettingText(value));
}

class OpenStore {
public:
    explicit OpenStore(const QString& filePath) : settings(filePath, StoreFormat())
    {
        // A store file the user may change, in a folder the user may not, is then written
        // in place (without Qt's lock file) rather than not at all.
        settings.setAtomicSyncRequired(false);
    }
    QSettings settings;
};

// Text escaping of the file format.
QString Escaped(const QString& text, bool isName)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash is always escaped; =, [ and ] are escaped only in names, where the reader
        // looks for them.
        if (c == u'\\' || (isName && (c == u'=' || c == u'[' || c == u']'))) {
            out += u'\\';
            out += c;
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate()) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

QString Unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end of the text stays as it is.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        bool isHex = false;
        // Here i is at the u; the four hex digits are used only when all four lie inside the text
        // and parse, otherwise the u is kept as a plain letter.
        const ushort unit = next == u'u' ? text.mid(i + 1, 4).toUShort(&isHex, 16) : 0;
        if (next == u'n') {
            out += u'\n';
        } else if (next == u'r') {
            out += u'\r';
        } else if (isHex && i + 4 < text.size()) {
            out += QChar(unit);
            i += 4;
        } else {
            // Any other escaped character stands for itself, so "\=" gives "=" and "\\" gives one
            // backslash.
            out += next;
        }
    }
    return out;
}

// Position of the first c that is not escaped by a backslash, or -1.
qsizetype UnescapedIndexOf(QStringView text, QChar c, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        // The character after a backslash is skipped, so an escaped c is never found.
        if (text.at(i) == u'\\')
            ++i;
        else if (text.at(i) == c)
            return i;
    }
    return -1;
}

QVariant ParsedValue(const QString& text)
{
    if (text.startsWith(QLatin1String("sz:")))
        return Unescaped(QStringView(text).mid(3));
    if (text.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        // Signed decimal, as ValueText writes it: the colour 0x80000005, kept to 32 bits, is
        // stored as dword:-2147483643.
        const qint32 number = text.mid(6).toInt(&ok, 10);
        if (ok)
            return number;
    }
    // A dword that does not parse, and a value of any other kind, is kept whole so that
    // WriteStoreFile can put it back.
    return QVariant::fromValue(ForeignValue{text});
}

std::optional<QString> ValueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return QLatin1String("sz:") + Escaped(value.toString(), false);
    if (value.typeId() == QMetaType::Int)
        return QLatin1String("dword:") + QString::number(value.toInt());
    if (value.metaType() == QMetaType::fromType<ForeignValue>())
        return value.value<ForeignValue>().text;
    // Other kinds have no form in the file and are left out when the file is written.
    return std::nullopt;
}

} // namespace

SettingsStore::SettingsStore(const QString& filePath) : filePath_(filePath) {}

SettingsStore SettingsStore::User()
{
    const QString folder = UserFolderOverride().isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
              + QLatin1String("/Kestrane")
        : UserFolderOverride();
    return SettingsStore(folder + u'/' + kStoreFileName);
}

SettingsStore SettingsStore::Machine()
{
    const QString folder = MachineFolderOverride().isEmpty() ? QStringLiteral("/etc/xdg/Kestrane")
                                                             : MachineFolderOverride();
    return SettingsStore(folder + u'/' + kStoreFileName);
}

namespace {
// Bumped before the work of each changing call, so a writeValue that then writes nothing still
// counts.
quint64 gChanges = 0;
}

quint64 SettingsStore::ChangeCount() { return gChanges; }

void SettingsStore::SetFolders(const QString& userFolder, const QString& machineFolder)
{
    ++gChanges;
    UserFolderOverride() = userFolder;
    MachineFolderOverride() = machineFolder;
}

bool SettingsStore::keyExists(const QString& key) const
{
    OpenStore store(filePath_);
    // A store that cannot be written reports every key as missing.
    return HoldsKey(store.settings.allKeys(), key) && store.settings.isWritable();
}

void SettingsStore::createKey(const QString& key, const QList<StoreValue>& values) const
{
    ++gChanges;
    OpenStore store(filePath_);
    // Names are resolved against the file as it was before this call; a name given twice in values
    // keeps the later value.
    const QStringList stored = store.settings.allKeys();
    for (const StoreValue& v : values)
        store.settings.setValue(StoredName(stored, key, v.name), StoredFromSetting(v.value, v.kind));
    store.settings.sync();
}

SettingValue SettingsStore::readValue(const QString& key, const QString& name) const
{
    OpenStore store(filePath_);
    const QStringList stored = store.settings.allKeys();
    const QString storedName = StoredName(stored, key, name);
    // StoredName falls back to the wanted name, so this check is what tells a missing value from a
    // stored one.
    return stored.contains(storedName) ? SettingFromStored(store.settings.value(storedName))
                                       : SettingValue();
}

void SettingsStore::writeValue(const QString& key, const QString& name, const SettingValue& value,
                               ValueKind kind) const
{
    ++gChanges;
    OpenStore store(filePath_);
    const QStringList stored = store.settings.allKeys();
    // Only changes a key that already holds values; a new key has to come from createKey.
    if (!HoldsKey(stored, key) || !store.settings.isWritable())
        return;
    store.settings.setValue(StoredName(stored, key, name), StoredFromSetting(value, kind));
    store.settings.sync();
}

void SettingsStore::deleteKey(const QString& key) const
{
    ++gChanges;
    OpenStore store(filePath_);
    const QStringList stored = store.settings.allKeys();
    for (const QString& name : stored) {
        // Removing every value below the key removes the key itself, since keys exist only through
        // their values.
        if (IsBelow(name, key))
            store.settings.remove(name);
    }
    store.settings.sync();
}

bool ReadStoreFile(QIODevice& device, QSettings::SettingsMap& map)
{
    QString group;
    // Lines are split on \n alone; a \r before it is removed below, so both kinds of line end read
    // alike.
    const QStringList lines = QString::fromUtf8(device.readAll()).split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'[')) {
            // A header runs to the first unescaped ], or to the end of the line when there is
            // none; names before any header belong to no section.
            const qsizetype end = UnescapedIndexOf(line, u']', 1);
            group = Unescaped(QStringView(line).mid(1, end < 0 ? -1 : end - 1));
            continue;
        }
        const qsizetype equals = UnescapedIndexOf(line, u'=');
        // Blank lines and any line without an unescaped = are skipped.
        if (equals < 0)
            continue;
        const QString name = Unescaped(QStringView(line).left(equals));
        // A name repeated later in the file replaces the earlier value.
        map.insert(JoinedName(group, name), ParsedValue(line.mid(equals + 1)));
    }
    // No read failure is ever reported; malformed lines are simply left out of the map.
    return true;
}

bool WriteStoreFile(QIODevice& device, const QSettings::SettingsMap& map)
{
    QMap<QString, QStringList> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const std::optional<QString> text = ValueText(it.value());
        if (!text)
            continue;
        // Everything before the last slash is the section, so "a/b/c" goes under [a/b] as c;
        // JoinedName splits the section's slashes again on reading.
        const qsizetype slash = it.key().lastIndexOf(u'/');
        const QString group = slash < 0 ? QString() : it.key().left(slash);
        groups[group] += Escaped(it.key().mid(slash + 1), true) + u'=' + *text;
    }
    QString out;
    // QMap orders sections by name, so values with no section, under the empty name, come first
    // and are written without a header.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!it.key().isEmpty()) {
            // A blank line separates sections.
            if (!out.isEmpty())
                out += u'\n';
            out += u'[' + Escaped(it.key(), true) + QLatin1String("]\n");
        }
        for (const QString& line : it.value())
            out += line + u'\n';
    }
    // Fails only when the write to the device fails.
    return device.write(out.toUtf8()) >= 0;
}

} // namespace kt
