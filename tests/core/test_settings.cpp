/*
 * Tests the program's settings: InitSettings fills each window's key with built-in defaults, takes
 * values once from an old KT.INI in the program folder and deletes it, and takes over an
 * installer's database folder from the machine store. ReadSetting and WriteSetting match names
 * without case and keep number and text kinds apart. WriteStoreFile and ReadStoreFile are checked
 * on the file format, two stores on one file show that the writes of two running copies merge, and
 * IniTextToLong is checked case by case. Most tests call InitSettings first, since reads and
 * writes find the keys it creates.
 */
#include "core/IniNumber.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"

#include "support/TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using kt::SettingValue;
using kt::SettingsStore;
using kt::ValueKind;

namespace {

// The ten windows that get a key of their own, each with ScreenX, ScreenY, ScreenH and ScreenW;
// KT_Options is not among them, so it has no key and reads from it come back absent.
const QStringList kWindows = {
    QStringLiteral("KT_Main"),          QStringLiteral("KT_Eval"),
    QStringLiteral("KT_FitRep"),        QStringLiteral("KT_ImportData"),
    QStringLiteral("KT_MoreReports"),   QStringLiteral("KT_SummaryLetter"),
    QStringLiteral("KT_FolderTemplate"), QStringLiteral("KT_Validate"),
    QStringLiteral("KT_FindReport"),    QStringLiteral("KT_PSRRequest"),
};
// Key in the machine store where KT_InstallDB, the installer's database folder, is left for
// InitSettings to pick up.
const QString kMachineKey = QStringLiteral("Software/Kestrane");

// Window keys sit under the same path in the user store, so Key of KT_Main followed by /DB is the
// full name StoredValues uses for that value.
QString Key(const QString& window)
{
    return QStringLiteral("Software/Kestrane/") + window;
}

// Shorthands for the two value kinds; Num(0) and Txt of the text 0 are different values, and
// Describe keeps them apart.
SettingValue Num(qint32 n) { return SettingValue(n); }
SettingValue Txt(const QString& s) { return SettingValue(s); }

// Kind and value in one text, so that a number 0 never passes for the text "0".
std::string Describe(const QVariant& v)
{
    // An invalid variant is a missing value; any other kind is reported by its type name, so a
    // stray kind fails the comparison visibly.
    if (!v.isValid())
        return "absent";
    if (v.typeId() == QMetaType::Int)
        return "number " + std::to_string(v.toInt());
    if (v.typeId() == QMetaType::QString)
        return "text \"" + v.toString().toStdString() + "\"";
    return std::string("other ") + v.typeName();
}

// What the file holds, read as a new start of the program reads it.
QSettings::SettingsMap StoredValues(const QString& filePath)
{
    QSettings::SettingsMap map;
    QFile file(filePath);
    // A file that cannot be opened yields an empty map, which is how an absent machine store reads
    // as empty.
    if (file.open(QIODevice::ReadOnly))
        kt::ReadStoreFile(file, map);
    return map;
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // ASSERT here leaves only this helper, not the calling test; Truncate makes each write replace
    // the earlier content, as the empty KT.INI written per case relies on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

class SettingsTest : public kt::test::TempEnvTest {
protected:
    // Store paths come from the SettingsStore objects themselves, and KT.INI is looked for in the
    // program folder of the test environment.
    static QString userFile() { return SettingsStore::User().filePath(); }
    static QString machineFile() { return SettingsStore::Machine().filePath(); }
    QString iniPath() const { return env.programFolder() + QStringLiteral("/KT.INI"); }
    static SettingValue mainValue(const char* name)
    {
        return kt::ReadSetting(QStringLiteral("KT_Main"), QLatin1String(name));
    }
};

TEST_F(SettingsTest, FirstStartCreatesTheTenKeysWithTheirDefaults)
{
    kt::InitSettings();

    const QString db = kt::DefaultDatabasePath();
    std::vector<std::pair<QString, SettingValue>> expected;
    auto add = [&](const QString& window, const QString& name, const SettingValue& v) {
        expected.emplace_back(Key(window) + u'/' + name, v);
    };
    // The expected list holds 62 values: 10 windows times 4 screen values, 17 more under KT_Main,
    // Name under KT_FindReport and 2 colours for each of the two editors.
    for (const QString& window : kWindows) {
        for (const char* name : {"ScreenX", "ScreenY", "ScreenH", "ScreenW"})
            add(window, QLatin1String(name), Num(0));
    }
    const QString main = QStringLiteral("KT_Main");
    add(main, QStringLiteral("ViewButtons"), Txt(QStringLiteral("1")));
    // DB and RecentFile1 both take the default database path; RecentFile2 to 4 are empty texts,
    // not absent.
    add(main, QStringLiteral("DB"), Txt(db));
    add(main, QStringLiteral("RecentFile1"), Txt(db));
    for (const char* name : {"RecentFile2", "RecentFile3", "RecentFile4"})
        add(main, QLatin1String(name), Txt(QString()));
    for (const char* name : {"FolderHeight", "XOffset", "YOffset", "PaperSize"})
        add(main, QLatin1String(name), Num(0));
    add(main, QStringLiteral("PrintPause"), Num(1));
    for (int column = 1; column <= 6; ++column)
        add(main, QStringLiteral("ReportsColumn%1").arg(column), Num(0));
    add(QStringLiteral("KT_FindReport"), QStringLiteral("Name"), Txt(QStringLiteral("1")));
    for (const char* editor : {"KT_Eval", "KT_FitRep"}) {
        // The cast turns the unsigned constant into the negative qint32 -2147483643, the same
        // number the file stores in dword form.
        add(QLatin1String(editor), QStringLiteral("BackGround"), Num(static_cast<qint32>(0x80000005u)));
        add(QLatin1String(editor), QStringLiteral("HighLight"), Num(65535));
    }

    // Read from the file itself: nothing more is stored, and kinds survive a restart.
    const QSettings::SettingsMap stored = StoredValues(userFile());
    // The size check rules out any value stored beyond the expected ones.
    EXPECT_EQ(stored.size(), qsizetype(expected.size()));
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Describe(stored.value(name)), Describe(value)) << name.toStdString();
}

TEST_F(SettingsTest, AnExistingMainKeyOnlyGetsMissingPrintAndColumnValues)
{
    // before is the whole content of KT_Main when InitSettings runs; after lists values read
    // afterwards, an invalid SettingValue meaning absent.
    struct Case {
        const char* what;
        QList<kt::StoreValue> before;
        std::vector<std::pair<const char*, SettingValue>> after;
    };
    const auto number = [](const char* name, qint32 n) {
        return kt::StoreValue{QLatin1String(name), n, ValueKind::Number};
    };
    const auto text = [](const char* name, const char* s) {
        return kt::StoreValue{QLatin1String(name), QString::fromUtf8(s), ValueKind::Text};
    };
    // PrintPause and PaperSize are added as the numbers 1 and 0 only when missing or empty text,
    // and a stored number 0 is kept. ReportsColumn1 decides the columns: while it holds a value
    // the others stay absent, and when it is missing or empty all six are set to 0, overwriting
    // the stored 900 in ReportsColumn4. Other values, such as ViewButtons, are not added to an
    // existing key.
    const std::vector<Case> cases = {
        {"older version without print values, ReportsColumn4 missing",
         {number("ScreenX", 0), text("ReportsColumn1", "1500")},
         {{"PrintPause", Num(1)}, {"PaperSize", Num(0)}, {"ReportsColumn1", Txt("1500")},
          {"ReportsColumn4", SettingValue()}, {"ViewButtons", SettingValue()}}},
        {"stored values, a number 0 included, are kept",
         {number("PrintPause", 0), text("PaperSize", "5"), number("ReportsColumn1", 0)},
         {{"PrintPause", Num(0)}, {"PaperSize", Txt("5")}, {"ReportsColumn1", Num(0)},
          {"ReportsColumn2", SettingValue()}}},
        {"empty texts count as missing",
         {text("PrintPause", ""), text("PaperSize", ""), text("ReportsColumn1", ""),
          text("ReportsColumn4", "900")},
         {{"PrintPause", Num(1)}, {"PaperSize", Num(0)}, {"ReportsColumn1", Num(0)},
          {"ReportsColumn4", Num(0)}, {"ReportsColumn6", Num(0)}}},
    };

    const SettingsStore user = SettingsStore::User();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting and recreating the key makes each case start from exactly its before values,
        // whatever the previous case left.
        user.deleteKey(Key(QStringLiteral("KT_Main")));
        user.createKey(Key(QStringLiteral("KT_Main")), c.before);
        kt::InitSettings();
        for (const auto& [name, value] : c.after)
            EXPECT_EQ(Describe(mainValue(name)), Describe(value)) << name;
    }
}

TEST_F(SettingsTest, KtIniValuesMigrateOnceIntoNewKeys)
{
    // Lines end in CR LF and one section name is in lower case, and the migration accepts both.
    WriteFile(iniPath(),
              "[KT_Main]\r\n"
              "ScreenX=300\r\n"
              "ScreenY=12.6\r\n"
              "ScreenW=&H10\r\n"
              "ScreenH= &O17 \r\n"
              "FolderHeight=1e3\r\n"
              "YOffset=2.5\r\n"
              "DB=/srv/kestrane/old.mdb\r\n"
              "ViewButtons=0\r\n"
              "XOffset=abc\r\n"
              "PrintPause=0\r\n"
              "PaperSize=5\r\n"
              "[kt_eval]\r\n"
              "HighLight=255\r\n"
              "BackGround=yellow\r\n"
              "[KT_FindReport]\r\n"
              "Name=0\r\n");
    kt::InitSettings();

    struct Case { const char* window; const char* name; SettingValue expected; };
    // Numbers go through the old conversion: 12.6 rounds to 13, &H10 is hexadecimal 16, &O17 with
    // its blanks is octal 15 and 1e3 is 1000. DB, ViewButtons and Name stay texts. XOffset, which
    // does not convert, becomes 0, while BackGround keeps its colour default; PaperSize 5 is not
    // taken, like PrintPause. KT_FitRep, absent from the file, gets its defaults.
    const Case cases[] = {
        {"KT_Main", "ScreenX", Num(300)},
        {"KT_Main", "ScreenY", Num(13)},
        {"KT_Main", "ScreenW", Num(16)},
        {"KT_Main", "ScreenH", Num(15)},
        {"KT_Main", "FolderHeight", Num(1000)},
        {"KT_Main", "YOffset", Num(2)},                             // halves to even
        {"KT_Main", "DB", Txt(QStringLiteral("/srv/kestrane/old.mdb"))},
        {"KT_Main", "RecentFile1", Txt(kt::DefaultDatabasePath())},  // not in the file
        {"KT_Main", "ViewButtons", Txt(QStringLiteral("0"))},
        {"KT_Main", "XOffset", Num(0)},                             // not a number
        {"KT_Main", "PrintPause", Num(1)},                          // never from the file
        {"KT_Main", "PaperSize", Num(0)},
        {"KT_Eval", "HighLight", Num(255)},
        {"KT_Eval", "BackGround", Num(static_cast<qint32>(0x80000005u))},
        {"KT_FitRep", "HighLight", Num(65535)},
        {"KT_FindReport", "Name", Txt(QStringLiteral("0"))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(kt::ReadSetting(QLatin1String(c.window), QLatin1String(c.name))),
                  Describe(c.expected))
            << c.window << "/" << c.name;
    }
    // The migration deletes KT.INI after reading it.
    EXPECT_FALSE(QFile::exists(iniPath()));

    // The file is gone, so a key made again later gets the built-in defaults.
    SettingsStore::User().deleteKey(Key(QStringLiteral("KT_Main")));
    kt::InitSettings();
    EXPECT_EQ(Describe(mainValue("ScreenX")), Describe(Num(0)));
    EXPECT_EQ(Describe(mainValue("DB")), Describe(Txt(kt::DefaultDatabasePath())));
}

TEST_F(SettingsTest, ExistingKeysAreNotRefreshedFromALaterKtIni)
{
    // The first call creates every key, so the KT.INI written afterwards finds them all existing;
    // its values are not applied, but the file is still deleted.
    kt::InitSettings();
    WriteFile(iniPath(), "[KT_Main]\nScreenX=300\n[KT_Eval]\nHighLight=255\n");
    kt::InitSettings();

    EXPECT_EQ(Describe(mainValue("ScreenX")), Describe(Num(0)));
    EXPECT_EQ(Describe(kt::ReadSetting(QStringLiteral("KT_Eval"), QStringLiteral("HighLight"))),
              Describe(Num(65535)));
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(SettingsTest, InstallerHandOver)
{
    kt::InitSettings();
    // A plain file where the last case needs a folder, so that its database cannot be created.
    WriteFile(env.path(QStringLiteral("blocker")), "a file where a folder should be");

    struct Case {
        const char* what;
        std::optional<QString> folder;  // KT_InstallDB; none: the key holds another value only
        bool fileThere;                 // a database already in the folder
        bool dbTaken;                   // DB names the installer's database afterwards
        bool fileAfter;
    };
    const std::vector<Case> cases = {
        {"folder without a database", env.path(QStringLiteral("inst1")), false, true, true},
        {"folder with a database", env.path(QStringLiteral("inst2")), true, true, true},
        {"empty value", QString(), false, false, false},
        {"no value", std::nullopt, false, false, false},
        // The start goes on; DB names the database that could not be made.
        {"database cannot be made", env.path(QStringLiteral("blocker/sub")), false, true, false},
    };

    const QString before = QStringLiteral("/previous/KTDB.MDB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // DB is reset before each case so that a kept previous value can be told apart from a
        // taken-over one.
        kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), before);
        // Without KT_InstallDB the case still needs a folder to check, one the store never names,
        // so no database may appear there.
        const QString folder = c.folder.value_or(env.path(QStringLiteral("inst-none")));
        const QString database = folder + QStringLiteral("/KTDB.mdb");
        if (c.fileThere) {
            QDir().mkpath(folder);
            WriteFile(database, "existing");
        }
        // The machine key holds either KT_InstallDB with the case's folder or only an unrelated
        // number, never both.
        SettingsStore::Machine().createKey(
            kMachineKey, {c.folder ? kt::StoreValue{QStringLiteral("KT_InstallDB"), *c.folder, ValueKind::Text}
                                   : kt::StoreValue{QStringLiteral("Other"), 1, ValueKind::Number}});
        // An empty KT.INI is put in place each time to show it is removed on this path as well.
        WriteFile(iniPath(), "");

        EXPECT_NO_THROW(kt::InitSettings());

        // An existing database is left as it was, an empty value changes nothing, and the machine
        // store reads empty afterwards in every case.
        EXPECT_EQ(Describe(mainValue("DB")), Describe(Txt(c.dbTaken ? database : before)));
        EXPECT_EQ(QFile::exists(database), c.fileAfter);
        if (c.fileThere) {
            QFile file(database);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("existing"));
        }
        EXPECT_TRUE(StoredValues(machineFile()).isEmpty());
        EXPECT_FALSE(QFile::exists(iniPath()));
    }
}

TEST_F(SettingsTest, MachineStoreTheUserMayNotChangeIsLeftAlone)
{
    kt::InitSettings();
    const QString folder = env.path(QStringLiteral("inst"));
    SettingsStore::Machine().createKey(
        kMachineKey, {{QStringLiteral("KT_InstallDB"), folder, ValueKind::Text}});

    const QString machineFolder = env.path(QStringLiteral("machine"));
    // The store file and its folder are made read-only for the owner; the guard gives the folder
    // its write permission back so that the temporary environment can be removed.
    QFile::setPermissions(machineFile(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    QFile::setPermissions(machineFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(machineFolder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // When the file can still be opened for writing the read-only setup has no effect for this
    // user and the test is skipped; the guard still restores the folder on the way out.
    if (QFile probe(machineFile()); probe.open(QIODevice::ReadWrite))
        GTEST_SKIP() << "this user may write any file";

    kt::InitSettings();

    // With the machine store left unchangeable the hand-over does not happen: DB keeps the default
    // path, no database is made and KT_InstallDB stays in place.
    EXPECT_EQ(Describe(mainValue("DB")), Describe(Txt(kt::DefaultDatabasePath())));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/KTDB.mdb")));
    EXPECT_EQ(Describe(SettingsStore::Machine().readValue(kMachineKey, QStringLiteral("KT_InstallDB"))),
              Describe(Txt(folder)));
}

TEST_F(SettingsTest, ReadSettingMatchesNamesWithoutCaseAndMissingReadsAbsent)
{
    kt::InitSettings();
    struct Case { const char* window; const char* name; SettingValue expected; };
    // Window and value names match in any case; a window without a key and a name never written
    // both read as an invalid SettingValue.
    const Case cases[] = {
        {"KT_Eval", "Highlight", Num(65535)},
        {"kt_main", "PRINTPAUSE", Num(1)},
        {"KT_Options", "ScreenX", SettingValue()},  // a window without a key
        {"KT_Main", "NeverWritten", SettingValue()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(kt::ReadSetting(QLatin1String(c.window), QLatin1String(c.name))),
                  Describe(c.expected))
            << c.window << "/" << c.name;
    }
    // An absent value converts to the empty text and to 0.
    const SettingValue absent = kt::ReadSetting(QStringLiteral("KT_Options"), QStringLiteral("ScreenX"));
    EXPECT_EQ(kt::SettingText(absent), QString());
    EXPECT_EQ(kt::SettingNumber(absent), 0);
}

TEST_F(SettingsTest, WriteSettingStoresColoursAsNumbersAndAllElseAsText)
{
    kt::InitSettings();
    // Backslashes, an equals sign, CR LF, brackets, a semicolon, a tab, accented letters, a
    // character outside the basic plane and a trailing blank, all of which the file has to carry
    // unchanged.
    const QString odd = QStringLiteral("C:\\a=b\r\n[x] ;\t\u00DCn\u00EFcode \U0001F600 ");
    struct Case {
        const char* window;
        const char* name;
        SettingValue value;
        const char* storedName;  // spelling in the file; nullptr: nothing stored
        SettingValue expected;
    };
    // BackGround and HighLight, in any window and any spelling of case, are stored as numbers, a
    // text such as 65280 being converted; every other name is stored as text, so 300 becomes the
    // text 300. An existing name keeps its stored spelling, highlight landing on HighLight, while
    // a new one is stored as given, BACKGROUND under KT_Main. Nothing is stored for KT_Options,
    // which has no key.
    const Case cases[] = {
        {"KT_Eval", "BackGround", 255, "KT_Eval/BackGround", Num(255)},
        {"KT_Eval", "highlight", QStringLiteral("65280"), "KT_Eval/HighLight", Num(65280)},
        {"KT_FitRep", "HIGHLIGHT", 0, "KT_FitRep/HighLight", Num(0)},
        {"KT_Main", "BACKGROUND", QStringLiteral("12"), "KT_Main/BACKGROUND", Num(12)},
        {"KT_Main", "ScreenX", 300, "KT_Main/ScreenX", Txt(QStringLiteral("300"))},
        {"KT_Main", "xoffset", 0, "KT_Main/XOffset", Txt(QStringLiteral("0"))},
        {"KT_Main", "ViewButtons", QString(), "KT_Main/ViewButtons", Txt(QString())},
        {"KT_Main", "RecentFile2", odd, "KT_Main/RecentFile2", Txt(odd)},
        {"KT_Options", "ScreenX", QStringLiteral("5"), nullptr, SettingValue()},
    };
    for (const Case& c : cases)
        kt::WriteSetting(QLatin1String(c.window), QLatin1String(c.name), c.value);

    const QSettings::SettingsMap stored = StoredValues(userFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.name);
        EXPECT_EQ(Describe(kt::ReadSetting(QLatin1String(c.window), QLatin1String(c.name))),
                  Describe(c.expected));
        const QString wanted = Key(QLatin1String(c.window)) + u'/' + QLatin1String(c.name);
        QStringList spellings;
        // Every stored key equal to the wanted one ignoring case is collected, so a second
        // spelling of the same value fails the check below.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (it.key().compare(wanted, Qt::CaseInsensitive) == 0)
                spellings += it.key();
        }
        if (c.storedName) {
            ASSERT_EQ(spellings, QStringList{Key(QLatin1String(c.storedName))});
            EXPECT_EQ(Describe(stored.value(spellings.front())), Describe(c.expected));
        } else {
            EXPECT_TRUE(spellings.isEmpty());
        }
    }
}

TEST_F(SettingsTest, TwoRunningCopiesShareTheStore)
{
    kt::InitSettings();
    // Qt shares one in-memory copy of a file per path within a process; reaching the same
    // folder under a second name gives this copy its own, as another process would have.
    const QString alias = env.path(QStringLiteral("user-alias"));
    // The link gives a second path to the user folder; without it the rest cannot run.
    ASSERT_TRUE(QFile::link(env.path(QStringLiteral("user")), alias));
    const SettingsStore first(userFile());
    const SettingsStore second(alias + QStringLiteral("/Kestrane.ktreg"));
    const QString main = Key(QStringLiteral("KT_Main"));
    EXPECT_EQ(Describe(second.readValue(main, QStringLiteral("ScreenX"))), Describe(Num(0)));

    // Qt notices another writer by the file's size and time; every write here changes the size
    // so that this test does not depend on the clock's resolution.
    second.writeValue(main, QStringLiteral("ScreenX"), QStringLiteral("111"), ValueKind::Text);
    // Each store writes after the other has written, so each write must take in the other's
    // earlier ones; ScreenX from one and ScreenY from the other both survive in the file.
    first.writeValue(main, QStringLiteral("ScreenY"), QStringLiteral("22222"), ValueKind::Text);
    first.writeValue(main, QStringLiteral("XOffset"), QStringLiteral("33"), ValueKind::Text);
    second.writeValue(main, QStringLiteral("XOffset"), QStringLiteral("4"), ValueKind::Text);

    const QSettings::SettingsMap stored = StoredValues(userFile());
    const auto value = [&](const char* name) { return Describe(stored.value(main + u'/' + QLatin1String(name))); };
    EXPECT_EQ(value("ScreenX"), Describe(Txt(QStringLiteral("111"))));
    EXPECT_EQ(value("ScreenY"), Describe(Txt(QStringLiteral("22222"))));
    EXPECT_EQ(value("XOffset"), Describe(Txt(QStringLiteral("4"))));  // the later write wins
    // DB, written only by InitSettings, is untouched by the four writes, and the first store reads
    // the last XOffset the second one wrote.
    EXPECT_EQ(value("DB"), Describe(Txt(kt::DefaultDatabasePath())));
    EXPECT_EQ(Describe(first.readValue(main, QStringLiteral("XOffset"))), Describe(Txt(QStringLiteral("4"))));
}

TEST_F(SettingsTest, FileFormatRoundTripsNamesTextsAndNumbers)
{
    // The map gathers the hard cases: a text with CR LF, a tab, a control character and characters
    // outside the basic plane, an empty text, a negative number, a lone surrogate, a key with
    // brackets, equals signs and a trailing backslash, a value that looks like an escape, and a
    // key with no path.
    QSettings::SettingsMap map;
    map.insert(QStringLiteral("Software/Kestrane/KT_Main/DB"), QStringLiteral("C:\\KT\\DATA\\KTDB.MDB"));
    map.insert(QStringLiteral("Software/Kestrane/KT_Main/Lines"),
               QStringLiteral("one\r\ntwo=[2]\t\x01\u00FC\U0001F600 "));
    map.insert(QStringLiteral("Software/Kestrane/KT_Main/Empty"), QString());
    map.insert(QStringLiteral("Software/Kestrane/KT_Main/Colour"), static_cast<qint32>(0x80000005u));
    map.insert(QStringLiteral("Software/Kestrane/KT_Main/Lone"), QString(QChar(0xD800)));
    map.insert(QStringLiteral("Odd [key]=x/Na=me\\"), QStringLiteral("\\u0041"));
    map.insert(QStringLiteral("TopLevel"), 7);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(kt::WriteStoreFile(buffer, map));
    // Sections are written as bracketed key paths, numbers as dword: with signed decimals,
    // -2147483643 for the cast constant, and texts as sz: with each backslash doubled.
    EXPECT_TRUE(buffer.data().contains("[Software/Kestrane/KT_Main]\n"));
    EXPECT_TRUE(buffer.data().contains("\nColour=dword:-2147483643\n"));
    EXPECT_TRUE(buffer.data().contains("\nDB=sz:C:\\\\KT\\\\DATA\\\\KTDB.MDB\n"));

    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap read;
    ASSERT_TRUE(kt::ReadStoreFile(buffer, read));
    // Reading back gives the same keys and, through Describe, the same kinds and values, so the
    // text backslash u0041 stays six characters and is not read as an escape.
    EXPECT_EQ(read.keys(), map.keys());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        EXPECT_EQ(Describe(read.value(it.key())), Describe(it.value())) << it.key().toStdString();
}

TEST_F(SettingsTest, ValuesOfOtherKindsReadAbsentAndSurviveWrites)
{
    // The store folder is made here because no InitSettings runs in this test.
    QDir().mkpath(QFileInfo(userFile()).path());
    WriteFile(userFile(),
              "[Software/Kestrane/KT_Main]\n"
              "ScreenX=dword:300\n"
              "Blob=hex:01,02\n"
              "Bad=dword:12x\n");
    // A dword value reads as a number; a kind the store does not know, hex, and a dword that is
    // not a number both read absent.
    EXPECT_EQ(Describe(mainValue("ScreenX")), Describe(Num(300)));
    EXPECT_EQ(Describe(mainValue("Blob")), "absent");
    EXPECT_EQ(Describe(mainValue("Bad")), "absent");

    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("ScreenY"), 5);
    QFile file(userFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Writing another value rewrites the file yet keeps the unreadable lines exactly, and a number
    // given to WriteSetting under a name other than the colours is stored as sz text.
    EXPECT_TRUE(content.contains("\nBlob=hex:01,02\n"));
    EXPECT_TRUE(content.contains("\nBad=dword:12x\n"));
    EXPECT_TRUE(content.contains("\nScreenY=sz:5\n"));
}

TEST(Settings, VersionString)
{
    EXPECT_EQ(kt::VersionString(), QStringLiteral("2.002.0023"));
}

TEST(Settings, SettingTextAndNumber)
{
    struct Case { SettingValue value; QString text; qint32 number; };
    // Text becomes a number by skipping blanks and reading an optional sign and the leading
    // digits, stopping at the first other character: 42twips gives 42 and 12.9 gives 12, cut off
    // rather than rounded. No digits, or a number beyond 32 bits such as 99999999999, give 0.
    // Numbers become decimal text.
    const Case cases[] = {
        {SettingValue(), QString(), 0},
        {Txt(QString()), QString(), 0},
        {Num(300), QStringLiteral("300"), 300},
        {Num(static_cast<qint32>(0x80000005u)), QStringLiteral("-2147483643"), static_cast<qint32>(0x80000005u)},
        {Txt(QStringLiteral("  42twips")), QStringLiteral("  42twips"), 42},
        {Txt(QStringLiteral("-7")), QStringLiteral("-7"), -7},
        {Txt(QStringLiteral("12.9")), QStringLiteral("12.9"), 12},
        {Txt(QStringLiteral("abc")), QStringLiteral("abc"), 0},
        {Txt(QStringLiteral("99999999999")), QStringLiteral("99999999999"), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kt::SettingText(c.value), c.text) << Describe(c.value);
        EXPECT_EQ(kt::SettingNumber(c.value), c.number) << Describe(c.value);
    }
}

} // namespace

TEST(IniNumber, NumbersConvertAsTheOldProgramConvertedThem)
{
    struct Case { const char* text; std::optional<qint32> expected; };
    // Decimals round half to even, so 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2; E and D both
    // mark an exponent, 2D1 being 20. &H and &O read hexadecimal and octal up to 32 bits,
    // &HFFFFFFFF wrapping to -1, while decimals beyond the qint32 range, trailing letters, empty
    // text, nan and inf give no value.
    const Case cases[] = {
        {"12.6", 13}, {"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {" 42 ", 42}, {"+7", 7}, {".5", 0},
        {"1e3", 1000}, {"1.5E+2", 150}, {"2D1", 20}, {"&H10", 16}, {"&hff", 255}, {"&O17", 15},
        {"&H80000005", static_cast<qint32>(0x80000005u)}, {"&HFFFFFFFF", -1},
        {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"-2147483648", -2147483647 - 1},
        {"&H100000000", std::nullopt}, {"&H", std::nullopt}, {"&O8", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt}, {"1e999", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kt::IniTextToLong(QString::fromLatin1(c.text)), c.expected) << c.text;
}
