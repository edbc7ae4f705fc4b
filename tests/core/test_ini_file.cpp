/*
 * Checks ReadProfileString against INI text written to a temporary file: how sections and keys
 * match, how values are trimmed and unquoted, when the default comes back, the length cap, and how
 * ANSI and UTF-8 bytes are decoded. Each test writes its file through writeIni and then reads
 * single keys with a marker default, so a missing key can be told apart from one that is present
 * but empty.
 */
#include "core/IniFile.h"

#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public kt::test::TempEnvTest {
protected:
    // Always writes KT.INI in the test's environment and truncates it, so a second call replaces
    // the first call's content.
    QString writeIni(const QByteArray& content)
    {
        const QString path = env.path(QStringLiteral("KT.INI"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
};

TEST_F(IniFileTest, FollowsTheClassicProfileRules)
{
    // The lines mix CRLF and LF endings in one file. Quotes are removed only as a matching pair
    // around the value, so a mismatched or lone quote is kept as text.
    const QString path = writeIni(
        "; settings of an older version\r\n"
        "[KT_Main]\r\n"
        "ScreenX=300\r\n"
        "  DB  =   C:\\KT\\DATA\\KTDB.MDB   \r\n"
        "RecentFile2=\r\n"
        ";XOffset=7\r\n"
        "Quoted=\"  spaced  \"\r\n"
        "Single='x'\r\n"
        "Mismatched=\"x'\r\n"
        "Lone=\"\r\n"
        "NoEquals\r\n"
        "[ kt_eval ]\n"
        "HighLight=255\n"
        "ScreenX=12\n"
        "[KT_FitRep]\n"
        "Long=" + QByteArray(300, 'a') + "\n");

    struct Case { const char* section; const char* key; QString expected; };
    // No line in the file holds this value, so each case shows whether the reader found the key.
    const QString dflt = QStringLiteral("<no value>");
    const Case cases[] = {
        {"KT_Main", "ScreenX", QStringLiteral("300")},
        {"kt_main", "SCREENX", QStringLiteral("300")},           // names ignore case
        {"KT_Main", "DB", QStringLiteral("C:\\KT\\DATA\\KTDB.MDB")}, // blanks trimmed
        {"KT_Main", "RecentFile2", QString()},                   // present but empty
        {"KT_Main", "XOffset", dflt},                            // commented out
        {"KT_Main", "Quoted", QStringLiteral("  spaced  ")},
        {"KT_Main", "Single", QStringLiteral("x")},
        {"KT_Main", "Mismatched", QStringLiteral("\"x'")},
        {"KT_Main", "Lone", QStringLiteral("\"")},
        {"KT_Main", "NoEquals", dflt},
        {"KT_Main", "HighLight", dflt},                          // other section's key
        {"KT_Eval", "HighLight", QStringLiteral("255")},         // blanks in the section header
        {"KT_Eval", "ScreenX", QStringLiteral("12")},
        {"KT_Validate", "ScreenX", dflt},                        // missing section
        {"KT_FitRep", "Long", QString(255, u'a')},               // cut to 255 characters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kt::ReadProfileString(path, QLatin1String(c.section), QLatin1String(c.key), dflt),
                  c.expected)
            << c.section << "/" << c.key;
    }
}

TEST_F(IniFileTest, MissingFileGivesTheDefault)
{
    EXPECT_EQ(kt::ReadProfileString(env.path(QStringLiteral("none.ini")), QStringLiteral("KT_Main"),
                                    QStringLiteral("DB"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
}

TEST_F(IniFileTest, ReadsAnsiAndUtf8Text)
{
    // The lone byte 0xE9 without a BOM and the UTF-8 pair after a BOM must both give the same
    // character.
    const QString ansi = writeIni("[KT_Main]\nDB=C:\\Jos\xE9\\KTDB.MDB\n");
    EXPECT_EQ(kt::ReadProfileString(ansi, QStringLiteral("KT_Main"), QStringLiteral("DB"), QString()),
              QStringLiteral("C:\\Jos\u00E9\\KTDB.MDB"));
    const QString utf8 = writeIni("\xEF\xBB\xBF[KT_Main]\nDB=C:\\Jos\xC3\xA9\\KTDB.MDB\n");
    EXPECT_EQ(kt::ReadProfileString(utf8, QStringLiteral("KT_Main"), QStringLiteral("DB"), QString()),
              QStringLiteral("C:\\Jos\u00E9\\KTDB.MDB"));
}

} // namespace
