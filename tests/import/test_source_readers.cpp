/*
 * Checks the DBF and Jet readers against fixture files: the DbfReader tests compare row counts,
 * field counts, record positions and typed cell values, and the Jet tests go through
 * OpenDatabaseSource and its hasTable, read and recordCount. Around every read that must fail, and
 * around the Jet reader's whole life, a SHA-256 checksum and the folder listing are taken before
 * and compared after. A reader that wrote to the file, or left any new file beside it, would fail.
 * The truncation test feeds DbfReader::parse prefixes of a real table and memo, which must end in
 * an ImportError or a result, never a crash.
 */
#include "import/DbfReader.h"
#include "import/JetReader.h"
#include "import/SourceReader.h"
#include "TestEnv.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>

using namespace kt::import;
using kt::test::FixturePath;

namespace {

// The open result is not checked, so a file that cannot be opened hashes the same as an empty one.
QByteArray Checksum(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Hidden files are listed too, so any file created or removed in that folder changes the result.
QStringList FolderEntries(const QString& file)
{
    return QFileInfo(file).absoluteDir().entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(DbfReader, ReadsLiveRecordsWithTheirPositionsTypesAndMemos)
{
    const SourceTable t = DbfReader::read(FixturePath(QStringLiteral("dbf/KTFEXP.DBF")));
    ASSERT_EQ(t.rowCount(), 7);   // record 5 is deleted
    EXPECT_EQ(t.fields.size(), 94);
    // The field is named here in lower case, so value() must find NAME regardless of letter case.
    EXPECT_EQ(t.value(0, QStringLiteral("name")).toString(), QStringLiteral("PENHALLOW, ADRIAN C"));
    EXPECT_EQ(t.value(4, QStringLiteral("RATE")).toString(), QStringLiteral("LTJG"));
    // Positions number live records from 1, so the deleted fifth record leaves no gap: the record
    // after it has position 5, not 6.
    EXPECT_EQ(t.positions, (QVector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(t.value(4, QStringLiteral("NAME")).isNull());      // all blank reads as Null
    EXPECT_TRUE(t.value(5, QStringLiteral("DATETO")).isNull());
    // Leading spaces survive the read; only a field that is blank all through becomes Null.
    EXPECT_EQ(t.value(1, QStringLiteral("RECOMA")).toString(), QStringLiteral("  MAJOR COMMAND"));
    EXPECT_EQ(t.value(1, QStringLiteral("TAR")), QVariant(true));
    EXPECT_EQ(t.value(1, QStringLiteral("ACTIVE")), QVariant(false));
    // A logical field holding neither a true nor a false mark reads as Null, as a blank one does.
    EXPECT_TRUE(t.value(5, QStringLiteral("ACTIVE")).isNull());    // '?'
    EXPECT_TRUE(t.value(5, QStringLiteral("TAR")).isNull());       // blank
    const QString comments = t.value(0, QStringLiteral("COMMENTS")).toString();
    // Memo text keeps its CR LF line breaks: four lines here.
    EXPECT_EQ(comments.split(QStringLiteral("\r\n")).size(), 4);
    EXPECT_TRUE(comments.startsWith(QStringLiteral("LT PENHALLOW IS THE FINEST DIVISION OFFICER IN THE WARDROOM.\r\n")));
    EXPECT_TRUE(t.value(3, QStringLiteral("COMMENTS")).isNull());
    // Line breaks inside this value also stay as CR LF pairs.
    EXPECT_EQ(t.value(0, QStringLiteral("SENADDR")).toString(),
              QStringLiteral("COMMANDING OFFICER\r\nTSS CORMORANT BAY\r\nHALLOWMERE HARBOR 00099-2118"));
}

TEST(DbfReader, CodePageNumbersDatesAndEmptyMemos)
{
    const SourceTable e = DbfReader::read(FixturePath(QStringLiteral("dbf/KTEEXP.DBF")));
    ASSERT_EQ(e.rowCount(), 6);
    // The accented letters show the record bytes decoded through the file's code page rather than
    // taken as plain ASCII.
    EXPECT_EQ(e.value(1, QStringLiteral("NAME")).toString(), QStringLiteral("BRÄNDSTRÖM, ELIN K"));
    // A numeric field with no decimals reads as an integer QVariant, not as text.
    EXPECT_EQ(e.value(0, QStringLiteral("PRO")), QVariant(4));
    EXPECT_TRUE(e.value(1, QStringLiteral("LEAD")).isNull());
    // A memo that points to an empty block reads as an empty string, while a record with no memo
    // block (row 1) reads as Null.
    EXPECT_EQ(e.value(2, QStringLiteral("QUALS")), QVariant(QString()));   // empty memo, not Null
    EXPECT_FALSE(e.value(2, QStringLiteral("QUALS")).isNull());
    EXPECT_TRUE(e.value(1, QStringLiteral("QUALS")).isNull());

    const SourceTable n = DbfReader::read(FixturePath(QStringLiteral("dbf/NOSOFT.DBF")));
    ASSERT_EQ(n.rowCount(), 2);
    // The NOSOFT table checks the remaining types: a date field becomes a QDate, a numeric field
    // with decimals becomes a double, and a blank numeric reads as Null.
    EXPECT_EQ(n.value(0, QStringLiteral("LASTEDIT")), QVariant(QDate(1999, 3, 20)));
    EXPECT_EQ(n.value(0, QStringLiteral("HOURS")).toDouble(), 12.5);
    EXPECT_EQ(n.value(1, QStringLiteral("SEQNO")), QVariant(2));
    EXPECT_TRUE(n.value(1, QStringLiteral("HOURS")).isNull());
    EXPECT_EQ(n.value(0, QStringLiteral("SIGNED")), QVariant(true));
    EXPECT_EQ(n.value(1, QStringLiteral("SIGNED")), QVariant(false));
    EXPECT_TRUE(n.value(0, QStringLiteral("MAILED")).isNull());

    // The memo file named in lower case beside FORMFLOW.DBF.
    const SourceTable f = DbfReader::read(FixturePath(QStringLiteral("dbf/FORMFLOW.DBF")));
    // Two CR LF separated lines prove that the lower-case memo file was found and read.
    EXPECT_EQ(f.value(0, QStringLiteral("COMMENTS")).toString().split(QStringLiteral("\r\n")).size(), 2);
}

// Each of these three files, one of them a Jet database, must be refused with an ImportError, and
// its bytes and folder must be left exactly as before.
TEST(DbfReader, RefusesDamagedAndForeignFilesWithoutChangingThem)
{
    const QStringList bad = {QStringLiteral("dbf/BROKEN.DBF"), QStringLiteral("dbf/NOMEMO.DBF"),
                             QStringLiteral("jet/EVAL.MDB")};
    for (const QString& name : bad) {
        const QString path = FixturePath(name);
        const QByteArray before = Checksum(path);
        const QStringList entries = FolderEntries(path);
        EXPECT_THROW(DbfReader::read(path), ImportError) << name.toStdString();
        EXPECT_EQ(Checksum(path), before);
        EXPECT_EQ(FolderEntries(path), entries);
    }
    // A table with no records still yields all 94 field names.
    const SourceTable empty = DbfReader::read(FixturePath(QStringLiteral("dbf/EMPTY.DBF")));
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.fields.size(), 94);
}

// Every seventh prefix of the table, from zero bytes up to but not including the whole file, must
// throw; any prefix that parses is a failure.
TEST(DbfReader, CutAnywhereGivesAnErrorOrFewerRowsNeverACrash)
{
    QFile f(FixturePath(QStringLiteral("dbf/KTEEXP.DBF")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    QFile m(FixturePath(QStringLiteral("dbf/KTEEXP.DBT")));
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    const QByteArray memo = m.readAll();
    for (int cut = 0; cut < whole.size(); cut += 7) {
        try {
            DbfReader::parse(whole.left(cut), &memo, QStringLiteral("KTEEXP.DBF"));
            ADD_FAILURE() << "a file cut at " << cut << " was read";
        } catch (const ImportError&) {
        }
    }
    // Cutting the memo instead may give an error or a table with fewer values; either is accepted,
    // and only a crash or another exception type fails.
    for (int cut = 0; cut < memo.size(); cut += 97) {
        const QByteArray part = memo.left(cut);
        try {
            DbfReader::parse(whole, &part, QStringLiteral("KTEEXP.DBF"));
        } catch (const ImportError&) {
        }
    }
}

// The reader is opened and closed inside the inner block, so the checksum and folder comparisons
// run after it has been destroyed.
TEST(JetReader, ReadsTablesRowsNullsAndDates)
{
    const QString path = FixturePath(QStringLiteral("jet/KTDB-sample.MDB"));
    const QByteArray before = Checksum(path);
    const QStringList entries = FolderEntries(path);
    {
        auto reader = OpenDatabaseSource(path);
        EXPECT_TRUE(reader->hasTable(QStringLiteral("Reports")));
        EXPECT_TRUE(reader->hasTable(QStringLiteral("Summary")));
        // Table names compare case sensitively: "reports" is not "Reports".
        EXPECT_FALSE(reader->hasTable(QStringLiteral("reports")));
        const SourceTable r = reader->read(QStringLiteral("Reports"));
        ASSERT_EQ(r.rowCount(), 10);
        EXPECT_EQ(r.fields.value(0), QStringLiteral("Parent"));
        // 40001 lies above 32767 and 65537 above 65535, so both IDs read intact only if the column
        // is read as a full long integer.
        EXPECT_EQ(r.value(8, QStringLiteral("ReportID")), QVariant(40001));
        EXPECT_EQ(r.value(9, QStringLiteral("ReportID")), QVariant(65537));
        // An empty text value stays an empty string, distinct from the Null in row 6.
        EXPECT_EQ(r.value(5, QStringLiteral("Desig")), QVariant(QString()));   // empty text
        EXPECT_FALSE(r.value(5, QStringLiteral("Desig")).isNull());
        EXPECT_TRUE(r.value(6, QStringLiteral("Desig")).isNull());             // Null
        EXPECT_EQ(r.value(0, QStringLiteral("ToDate")), QVariant(QDate(1999, 1, 31)));
        EXPECT_EQ(r.value(0, QStringLiteral("Active")), QVariant(true));
        EXPECT_EQ(r.value(7, QStringLiteral("Active")), QVariant(false));
        EXPECT_TRUE(r.value(7, QStringLiteral("PROF")).isNull());
        // The negative value -1 comes back as an int.
        EXPECT_EQ(r.value(2, QStringLiteral("LEAD")), QVariant(-1));
        EXPECT_EQ(r.value(0, QStringLiteral("Comments")).toString().split(QStringLiteral("\r\n")).size(), 4);
        // The 21 leading spaces before the first word must be kept.
        EXPECT_TRUE(r.value(0, QStringLiteral("Duties")).toString().startsWith(QString(21, QLatin1Char(' ')) + QStringLiteral("FIRST LIEUTENANT")));
        // recordCount works on a table that was never read through read().
        EXPECT_EQ(reader->recordCount(QStringLiteral("Folders")), 5);
    }
    EXPECT_EQ(Checksum(path), before);
    EXPECT_EQ(FolderEntries(path), entries);
}

// A 4096-byte file of 'x' bytes, a DBF file and a path with no file behind it must all throw
// ImportError from OpenDatabaseSource.
TEST(JetReader, RefusesFilesThatAreNoJetDatabase)
{
    kt::test::TempEnv env;
    const QString path = env.path(QStringLiteral("FAKE.MDB"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_THROW(OpenDatabaseSource(path), ImportError);
    EXPECT_THROW(OpenDatabaseSource(FixturePath(QStringLiteral("dbf/KTFEXP.DBF"))), ImportError);
    EXPECT_THROW(OpenDatabaseSource(env.path(QStringLiteral("NONE.MDB"))), ImportError);
}
