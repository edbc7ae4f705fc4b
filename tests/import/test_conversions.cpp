/*
 * These tests check how records from older sources are converted into report rows and folders.
 * They cover two-digit-year dates, SSNs and trait marks, then whole records from dBASE files and
 * Jet databases through the two converters and the name-based copy. MapRow accepts every value, so
 * a key missing from its map means the converter never set that field. Convert selects the
 * evaluation or the other converter and always passes "a 9" as the folder key written to Parent.
 * The last test feeds non-finite and out-of-range numbers through every numeric field and through
 * folder building.
 */
#include "import/Conversions.h"
#include "import/DbfReader.h"
#include "import/SourceReader.h"
#include "import/SourceTree.h"
#include "TestEnv.h"

#include <QMap>
#include <limits>

using namespace kt::import;
using kt::test::FixturePath;

namespace {

// A row without field sizes: every value is taken.
class MapRow : public TargetRow {
public:
    // Stores every field unconditionally and reports success, so no value is dropped for size.
    bool set(const QString& f, const QVariant& v) override
    {
        values[f] = v;
        return true;
    }
    QVariant get(const QString& f) const override { return values.value(f); }
    QMap<QString, QVariant> values;
};

// The flag selects ConvertEvalRecord over ConvertOstrelRecord. Both receive the same row and the
// Parent key "a 9".
MapRow Convert(const SourceTable& t, int row, bool eval)
{
    MapRow r;
    if (eval)
        ConvertEvalRecord(r, SourceRow(t, row), QStringLiteral("a 9"));
    else
        ConvertOstrelRecord(r, SourceRow(t, row), QStringLiteral("a 9"));
    return r;
}

} // namespace

TEST(ConversionRules, ReportDatesSsnsAndTraitMarks)
{
    // Two-digit years 89 and below map to 20xx and 90 and above to 19xx: "89DEC31" gives 2089 and
    // "90JAN01" gives 1990. Characters after the seventh are ignored, as "05JAN31x" shows.
    const std::pair<const char*, QDate> dates[] = {
        {"99JUL15", QDate(1999, 7, 15)}, {"89DEC31", QDate(2089, 12, 31)}, {"90JAN01", QDate(1990, 1, 1)},
        {"00FEB29", QDate(2000, 2, 29)}, {"05JAN31x", QDate(2005, 1, 31)}};
    for (auto [text, date] : dates)
        EXPECT_EQ(ImportedReportDate(QString::fromLatin1(text)), date) << text;
    // Rejected inputs are 29 February in a non-leap year (2001, 1997), an unknown month, and blank
    // or empty text.
    for (const char* bad : {"01FEB29", "99XXX15", "       ", "", "97FEB29"})
        EXPECT_FALSE(ImportedReportDate(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_FALSE(ImportedReportDate(QVariant()).has_value());

    // Dashes are removed wherever they stand, and nine digits without dashes pass as they are.
    EXPECT_EQ(ImportedSSN(QStringLiteral("123-45-6789")), QVariant(QStringLiteral("123456789")));
    EXPECT_EQ(ImportedSSN(QStringLiteral("900550917")), QVariant(QStringLiteral("900550917")));
    EXPECT_EQ(ImportedSSN(QStringLiteral("123-456789")), QVariant(QStringLiteral("123456789")));
    EXPECT_TRUE(ImportedSSN(QVariant()).isNull());

    // Marks from -1 to 5 pass unchanged. Anything outside that range, text, a fraction or null
    // gives null.
    for (int m = -1; m <= 5; ++m)
        EXPECT_EQ(TraitMark(m), QVariant(m));
    for (const QVariant& v : {QVariant(8), QVariant(-2), QVariant(QStringLiteral("n")), QVariant(2.5), QVariant()})
        EXPECT_TRUE(TraitMark(v).isNull()) << v.toString().toStdString();
}

TEST(OstrelConversion, ExportFileFitnessReport)
{
    const SourceTable t = DbfReader::read(FixturePath(QStringLiteral("dbf/KTFEXP.DBF")));
    const MapRow r = Convert(t, 1, false);   // AINSWORTH, LCDR, concurrent, TAR
    // The Parent key comes from the converter's argument, not from the source row.
    EXPECT_EQ(r.values["Parent"], QVariant(QStringLiteral("a 9")));
    EXPECT_EQ(r.values["ReportType"], QVariant(QStringLiteral("FitRep")));
    EXPECT_EQ(r.values["SSN"], QVariant(QStringLiteral("900365081")));
    EXPECT_EQ(r.values["TAR"], QVariant(true));
    EXPECT_EQ(r.values["Concurrent"], QVariant(true));
    EXPECT_EQ(r.values["ToDate"], QVariant(QDate(1998, 10, 31)));
    EXPECT_EQ(r.values["PROF"], QVariant(3));   // NOB and MS both set: the later column wins
    EXPECT_EQ(r.values["RecommendA"], QVariant(QStringLiteral("MAJOR COMMAND")));
    EXPECT_EQ(r.values["PromotionRecom"], QVariant(4));   // PROMSP and PROMMP: the later wins
    EXPECT_EQ(r.values["RSInfo"], QVariant(QStringLiteral("CAPT R S OYELOWO-BRANDT, ")));
    EXPECT_EQ(r.values["CommentsPitch"], QVariant(QStringLiteral("10 POINT")));
    // This fitness report never gets PA or QUAL set, so those keys are absent rather than null.
    EXPECT_FALSE(r.values.contains("PA"));
    EXPECT_FALSE(r.values.contains("QUAL"));

    const MapRow rdml = Convert(t, 5, false);
    EXPECT_EQ(rdml.values["ReportType"], QVariant(QStringLiteral("???")));
    EXPECT_EQ(rdml.values["TAC"], QVariant(5));
    EXPECT_FALSE(rdml.values.contains("ToDate"));      // blank DATETO names no date
    // When none of the TAC source columns is set, the mark is -1 instead of being left out.
    EXPECT_EQ(Convert(t, 2, false).values["TAC"], QVariant(-1));   // no column set
    EXPECT_EQ(Convert(t, 6, false).values["SSN"], QVariant(QStringLiteral("900550917")));
}

TEST(OstrelConversion, DatabaseEvaluationsWithPlainTraits)
{
    // The reader opens the Jet file, and tables are read by name. This one must hold six records.
    auto reader = OpenDatabaseSource(FixturePath(QStringLiteral("jet/EVAL.MDB")));
    const SourceTable t = reader->read(QStringLiteral("Eval Report"));
    ASSERT_EQ(t.rowCount(), 6);
    const MapRow fontaine = Convert(t, 5, false);
    EXPECT_EQ(fontaine.values["ReportType"], QVariant(QStringLiteral("Eval")));
    // A source value of 8 is outside -1 to 5, so the field is set to null, not left out.
    EXPECT_TRUE(fontaine.values["PA"].isNull());      // 8 is no mark
    EXPECT_TRUE(fontaine.values["LEAD"].isNull());
    // "97FEB29" is no real date, so FromDate is not set at all.
    EXPECT_FALSE(fontaine.values.contains("FromDate"));   // 97FEB29
    EXPECT_FALSE(fontaine.values.contains("TAC"));
    const MapRow whitaker = Convert(t, 4, false);     // "sa": ??? but an evaluation's traits
    EXPECT_EQ(whitaker.values["ReportType"], QVariant(QStringLiteral("???")));
    EXPECT_EQ(whitaker.values["PA"], QVariant(2));
    const MapRow devereux = Convert(t, 3, false);
    EXPECT_EQ(devereux.values["RSInfo"], QVariant(QStringLiteral("LCDR M J QUARRINGTON, TSS")));
    // An empty source value gives an empty string, not an absent field.
    EXPECT_EQ(devereux.values["RecommendB"], QVariant(QString()));
    // Multi-line text keeps CRLF line breaks.
    EXPECT_EQ(devereux.values["Duties"],
              QVariant(QStringLiteral("AUXILIARY WATCHSTANDER.\r\nCOLLATERAL: SHIP'S LAUNDRY.")));
    EXPECT_EQ(Convert(t, 2, false).values["PromotionRecom"], QVariant(5));
    EXPECT_EQ(Convert(t, 1, false).values["SSN"], QVariant(QStringLiteral("900552202")));
}

TEST(EvalConversion, BlockLayoutRecords)
{
    const SourceTable t = DbfReader::read(FixturePath(QStringLiteral("dbf/EVALRV6.DBF")));
    const MapRow harrowgate = Convert(t, 0, true);
    EXPECT_EQ(harrowgate.values["ReportType"], QVariant(QStringLiteral("Eval")));
    EXPECT_EQ(harrowgate.values["Active"], QVariant(true));
    EXPECT_EQ(harrowgate.values["TAR"], QVariant(false));
    EXPECT_EQ(harrowgate.values["RecommendA"], QVariant(QStringLiteral("RECRUITER")));
    EXPECT_EQ(harrowgate.values["PromotionRecom"], QVariant(4));
    EXPECT_EQ(harrowgate.values["SeniorRater"], QVariant(QStringLiteral("CAPT M E VANTERPOOL, CHIE")));
    // The comment lines are joined with CRLF, so splitting on it counts the source lines.
    EXPECT_EQ(harrowgate.values["Comments"].toString().split(QStringLiteral("\r\n")).size(), 4);
    EXPECT_EQ(harrowgate.values["PROF"], QVariant(4));

    const MapRow drummond = Convert(t, 1, true);
    const QStringList lines = drummond.values["Comments"].toString().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[15], QStringLiteral("16 - RAN SEAMANSHIP EVOLUTION 16 WITH ZERO SAFETY VIOLATIONS."));
    EXPECT_EQ(drummond.values["PromotionRecom"], QVariant(5));

    const MapRow vossberg = Convert(t, 2, true);   // LT: the fitness-report branch
    EXPECT_EQ(vossberg.values["ReportType"], QVariant(QStringLiteral("FitRep")));
    EXPECT_EQ(vossberg.values["Comments"].toString().split(QStringLiteral("\r\n")).size(), 17);
    EXPECT_EQ(vossberg.values["PromotionRecom"], QVariant(3));   // B42B is a lower-case x
    EXPECT_EQ(vossberg.values["SummaryMP"], QVariant(QStringLiteral("2")));
    EXPECT_EQ(vossberg.values["RecommendB"], QVariant(QStringLiteral("FLAG AIDE")));
    EXPECT_EQ(vossberg.values["TAC"], QVariant(3));

    const MapRow ellerby = Convert(t, 4, true);   // "sn": ??? and the evaluation branch
    EXPECT_EQ(ellerby.values["ReportType"], QVariant(QStringLiteral("???")));
    EXPECT_EQ(ellerby.values["Inactive"], QVariant(false));   // lower-case x
    EXPECT_EQ(ellerby.values["Achievements"], QVariant(QStringLiteral("SHIPYARD PERIOD.")));   // Null first part
    EXPECT_EQ(ellerby.values["PromotionRecom"], QVariant(2));
    // A mark of 0 is kept as 0, not treated as missing.
    EXPECT_EQ(ellerby.values["MIL"], QVariant(0));

    const MapRow tallister = Convert(t, 5, true);
    EXPECT_EQ(tallister.values["NOB"], QVariant(true));
    EXPECT_EQ(tallister.values["LEAD"], QVariant(0));
    EXPECT_EQ(tallister.values["DateCounseled"], QVariant(QStringLiteral("NOT REQ")));
}

TEST(KestraneCopy, CopiesByNameFromTheThirdField)
{
    auto reader = OpenDatabaseSource(FixturePath(QStringLiteral("jet/KTDB-oldlayout.MDB")));
    const SourceTable t = reader->read(QStringLiteral("Reports"));
    auto current = OpenDatabaseSource(FixturePath(QStringLiteral("jet/KTDB-sample.MDB")));
    // The target field list is taken from a current sample database, so the copy is done against
    // real column names.
    const QStringList targetFields = current->read(QStringLiteral("Reports")).fields;
    MapRow r;
    // Fields are matched by name. Parent comes from the argument and ReportID is never written, so
    // the target can assign its own. UserComments is also expected to stay unset.
    CopyKestraneRecord(r, SourceRow(t, 0), targetFields, QStringLiteral("a 3"));
    EXPECT_EQ(r.values["Parent"], QVariant(QStringLiteral("a 3")));
    EXPECT_FALSE(r.values.contains("ReportID"));
    EXPECT_EQ(r.values["Name"], QVariant(QStringLiteral("FARRIMOND, KEITH L")));
    EXPECT_EQ(r.values["CommentsPitch"], QVariant(QStringLiteral("10 PITCH")));
    EXPECT_FALSE(r.values.contains("UserComments"));
}

TEST(ConversionRules, NonFiniteAndHugeNumbersInEveryNumericFieldAreNoMarkNoNumberAndNoFolder)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The values are not-a-number, infinities, numbers beyond double range as text, and 1e20,
    // -1e300 and 4294967297, each just past or far past the 32-bit range, as both text and
    // doubles.
    const QVariant hostile[] = {QStringLiteral("nan"), QStringLiteral("-inf"), QStringLiteral("1e400"),
                                QStringLiteral("4294967297"), std::numeric_limits<double>::quiet_NaN(), inf, -inf,
                                1e20, -1e300, 4294967297.0};
    const SourceTable ostrelExport = DbfReader::read(FixturePath(QStringLiteral("dbf/KTFEXP.DBF")));
    const SourceTable ostrelDatabase = OpenDatabaseSource(FixturePath(QStringLiteral("jet/EVAL.MDB")))
                                           ->read(QStringLiteral("Eval Report"));
    const SourceTable evalFile = DbfReader::read(FixturePath(QStringLiteral("dbf/EVALRV6.DBF")));
    const std::pair<const SourceTable*, bool> sources[] = {{&ostrelExport, false}, {&ostrelDatabase, false}, {&evalFile, true}};
    const QStringList marks = {"PROF", "EO", "MIL", "TEAM", "LEAD", "MIS", "TAC", "QUAL", "PA", "PromotionRecom"};
    for (const QVariant& v : hostile) {
        SCOPED_TRACE(v.toString().toStdString());
        EXPECT_TRUE(TraitMark(v).isNull());
        EXPECT_FALSE(SourceWholeNumber(v).has_value());

        // Every number of every record replaced: converted without a cast out of range,
        // and no mark taken from it.
        for (const auto& [source, eval] : sources) {
            // Works on a copy of the table and overwrites every Int and Double cell with the
            // hostile value. Each mark must then be null or within -1 to 5.
            SourceTable t = *source;
            for (auto& row : t.rows)
                for (QVariant& value : row)
                    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Double)
                        value = v;
            for (int r = 0; r < t.rowCount(); ++r) {
                const MapRow converted = Convert(t, r, eval);
                for (const QString& mark : marks) {
                    const QVariant m = converted.values.value(mark);
                    EXPECT_TRUE(m.isNull() || (m.toInt() >= -1 && m.toInt() <= 5)) << mark.toStdString();
                }
            }
        }

        // A folder whose number or parent's number is no integer is not placed in the tree.
        SourceTable folders;
        folders.fields = QStringList{"ID", "NAME", "PARENT"};
        folders.rows = {{1, QStringLiteral("Root"), 0}, {v, QStringLiteral("Bad number"), 1},
                        {2, QStringLiteral("Bad parent"), v}};
        EXPECT_EQ(BuildFolderTree(folders, QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("PARENT"), false).size(), 1);
    }
}
