/*
 * Writes small DBF files with the test DbfWriter and checks what the importer makes of them.
 * DetectImportFormat is expected to choose a kind and caption from the SOFT text of the first live
 * record and from whether a B02 field exists. DbfReader is expected to skip deleted records while
 * counting positions over the live ones only.
 */
#include "DbfWriter.h"
#include "import/DbfReader.h"
#include "import/SourceKind.h"
#include "TestEnv.h"

using namespace kt::import;
using kt::test::DbfFieldSpec;
using kt::test::DbfWriter;

namespace {

// Each entry of softs becomes one record with NAME N0, N1 and so on. Every record is given three
// values, YN2 last for the B02 field when withB02 adds it. Only record 0 can be marked deleted,
// and only when firstDeleted is set.
QString WriteSoft(kt::test::TempEnv& env, const QString& name, const QStringList& softs, bool withB02,
                  bool firstDeleted = false)
{
    QVector<DbfFieldSpec> fields = {{QStringLiteral("SOFT"), 'C', 10}, {QStringLiteral("NAME"), 'C', 20}};
    if (withB02)
        fields.append({QStringLiteral("B02"), 'C', 5});
    DbfWriter w(fields);
    for (int i = 0; i < softs.size(); ++i)
        w.addRecord({softs[i], QStringLiteral("N%1").arg(i), QStringLiteral("YN2")}, firstDeleted && i == 0);
    const QString path = env.path(name);
    w.write(path);
    return path;
}

} // namespace

TEST(WrittenFiles, MarkersDecideTheKind)
{
    kt::test::TempEnv env;
    struct Case {
        QStringList softs;
        bool b02;
        QString kind;
        // std::nullopt expects no caption. In the DontKnow cases the expected caption is the kind
        // text itself.
        std::optional<QString> caption;
        bool firstDeleted = false;
    };
    // SOFT markers compare case sensitively. With EVALX, the presence of B02 alone decides between
    // Eval and EvalExport. In the last case the deleted record holding XYZ is skipped, so Fit_1000
    // in the second record decides.
    const Case cases[] = {
        {{QStringLiteral("Eval")}, true, kind::DontKnow, kind::DontKnow},       // not upper case
        {{QStringLiteral("EVALX")}, true, kind::Eval, std::nullopt},            // no edition: no caption
        {{QStringLiteral("EVALX")}, false, kind::EvalExport, std::nullopt},
        {{QStringLiteral("EVALRV3")}, false, kind::EvalExport, QStringLiteral("Eval Rv3 Export")},
        {{QString()}, false, kind::DontKnow, kind::DontKnow},                   // blank SOFT reads Null
        {{QStringLiteral("kte_mk2")}, false, kind::DontKnow, kind::DontKnow},
        // The first live record decides: a deleted first record is not read.
        {{QStringLiteral("XYZ"), QStringLiteral("Fit_1000")}, false, kind::OstrelExport,
         QStringLiteral("Ostrel (FitRep) Export Mk1"), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every case gets its own file, F0.dbf, F1.dbf and so on, so no case reads another's
        // table.
        const QString path = WriteSoft(env, QStringLiteral("F%1.dbf").arg(n++), c.softs, c.b02, c.firstDeleted);
        const Detection d = DetectImportFormat(path);
        EXPECT_EQ(d.kind, c.kind) << c.softs.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(d.caption, c.caption) << c.softs.join(QLatin1Char(',')).toStdString();
    }
}

// Three records are written and the middle one is deleted: two rows come back, numbered 1 and 2,
// and the memo's CR LF survives the round trip.
TEST(WrittenFiles, DeletedRecordsAreSkippedAndPositionsCountLiveOnes)
{
    kt::test::TempEnv env;
    DbfWriter w({{QStringLiteral("NAME"), 'C', 10}, {QStringLiteral("MEMO"), 'M', 10}});
    w.addRecord({QStringLiteral("A"), QStringLiteral("first")});
    w.addRecord({QStringLiteral("B"), QString()}, true);
    w.addRecord({QStringLiteral("C"), QStringLiteral("x\r\ny")});
    const QString path = env.path(QStringLiteral("T.DBF"));
    w.write(path);
    const SourceTable t = DbfReader::read(path);
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.value(1, QStringLiteral("NAME")), QVariant(QStringLiteral("C")));
    EXPECT_EQ(t.positions, (QVector<int>{1, 2}));
    EXPECT_EQ(t.value(1, QStringLiteral("MEMO")), QVariant(QStringLiteral("x\r\ny")));
}
