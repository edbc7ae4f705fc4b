/*
 * Helpers for the alternate-print tests. RowValues turns field pairs into a lookup that ignores
 * letter case. The Full and Null builders give complete evaluation and fitness-report rows.
 * ExpectGolden checks a job's recording against a stored file, and Ops picks out lines by
 * operation. Tests build a row here, print it, then check its recording with these helpers.
 */
#pragma once
// Shared helpers of the alternate-method tests: report rows as values, a recording job,
// and golden recordings under tests/data/altprint.
#include "TestEnv.h"

#include "altprint/AltDraw.h"
#include "altprint/PrintJob.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>

namespace kt::test {

// Field values looked up without regard to letter case, as the database does.
inline altprint::ReportValues RowValues(const QList<QPair<QString, QVariant>>& fields)
{
    // Names are lowered on insert, so duplicates that differ only in case keep the last value.
    QHash<QString, QVariant> map;
    for (const auto& f : fields)
        map.insert(f.first.toLower(), f.second);
    // The lambda owns its own copy of the map, so it outlives the caller's list. An unknown name
    // gives an invalid QVariant.
    return [map](const QString& name) { return map.value(name.toLower()); };
}

// An evaluation with every field the pages read filled.
inline QList<QPair<QString, QVariant>> FullEvalFields()
{
    // The values include CR LF breaks, leading and trailing spaces, quotes, ampersands, dates,
    // booleans, integers and a text long enough to wrap.
    return {
        {"ReportType", "Eval"}, {"Name", "Doe, Jane & A Jr"}, {"Rate", "ab1"}, {"Desig", "desig"},
        {"SSN", "123456789"}, {"Active", true}, {"TAR", true}, {"Inactive", false}, {"ATADSW", true},
        {"UIC", "12345"}, {"ShipStation", "uss example"}, {"PromotionStatus", "regular"},
        {"DateReported", QDate(1999, 7, 15)}, {"Periodic", true}, {"DetInd", false}, {"Frocking", true},
        {"Special", true}, {"FromDate", QDate(1998, 7, 16)}, {"ToDate", QDate(1999, 7, 15)}, {"NOB", false},
        {"Regular", true}, {"Concurrent", true}, {"OpsCdr", true}, {"PhysicalReadiness", "ppp"},
        {"BilletSubcat", "na"}, {"ReportingSenior", "Smith, J A"}, {"RSGrade", "cdr"}, {"RSDesig", "1110"},
        {"RSTitle", "commanding off"}, {"RSUIC", "54321"}, {"RSSSN", "987654321"},
        {"Achievements", "First line of the command's achievements.\r\nSecond line, long enough to wrap past the "
                         "right edge of the block when it is printed in ten point type on the form."},
        {"PrimaryDuty", "lpo"},
        {"Duties", "  Leading petty officer of the division; watch supervisor, training coordinator and safety "
                   "petty officer.  "},
        {"DateCounseled", "99jul15"}, {"Counseler", "brown, r"}, {"PROF", 0}, {"QUAL", 5}, {"EO", 3}, {"MIL", 4},
        {"PA", 2}, {"TEAM", 1}, {"LEAD", 5}, {"RecommendA", "Recruiting duty now"},
        {"RecommendB", "Instructor duty 2027"}, {"Rater", "Green, P & Q ltjg"}, {"CommentsPitch", "10 POINT"},
        {"Comments", "Comments on performance: \"exceptional\" in every respect.\r\n\r\nA second paragraph."},
        {"Qualifications", "Qualified in every station."}, {"PromotionRecom", 4}, {"SummarySP", "0"},
        {"SummaryProg", "0"}, {"SummaryProm", "0"}, {"SummaryMP", "3"}, {"SummaryEP", "0"},
        {"RetentionYes", true}, {"RetentionNo", false}, {"RSAddress", "Commanding Officer\r\nUSS Example\r\nFPO"},
        {"SeniorRater", "White, S"}, {"StatementYes", false}, {"StatementNo", true},
        {"RSInfo", "Regular reporting senior line"},
    };
}

// A fitness report with every printed field filled.
inline QList<QPair<QString, QVariant>> FullFitRepFields()
{
    // Starts from the evaluation fields, so every shared field keeps its value. Three values are
    // replaced here and two fields are added below.
    QList<QPair<QString, QVariant>> fields = FullEvalFields();
    for (auto& f : fields) {
        // Names are matched exactly, in their listed case.
        if (f.first == QLatin1String("ReportType"))
            f.second = QStringLiteral("FitRep");
        else if (f.first == QLatin1String("Duties"))
            f.second = QStringLiteral("Department head\r\nDivision officer of the deck division; also safety officer.");
        else if (f.first == QLatin1String("RSInfo"))
            f.second = QStringLiteral("Jones, K CAPT USS Other 11111\r\nsecond line cut off");
    }
    // MIS and TAC are appended after the loop because the evaluation list has neither.
    fields << qMakePair(QStringLiteral("MIS"), QVariant(3)) << qMakePair(QStringLiteral("TAC"), QVariant(0));
    return fields;
}

// The same fields, every one Null.
inline QList<QPair<QString, QVariant>> NullFields(QList<QPair<QString, QVariant>> fields)
{
    // ReportType keeps its value. Every other field becomes an invalid QVariant, and names and
    // order are unchanged.
    for (auto& f : fields)
        if (f.first != QLatin1String("ReportType"))
            f.second = QVariant();
    return fields;
}
// Only the evaluation has a Null builder here; other lists can be passed to NullFields directly.
inline QList<QPair<QString, QVariant>> NullEvalFields() { return NullFields(FullEvalFields()); }

// Compares a recording with tests/data/altprint/<name>.txt; KT_UPDATE_GOLDEN=1 writes it.
inline void ExpectGolden(const QString& name, const QString& recording)
{
    // KT_FIXTURES_DIR is joined with the folder suffix as adjacent string literals at compile
    // time.
    const QString path = QStringLiteral(KT_FIXTURES_DIR "/altprint/") + name + QStringLiteral(".txt");
    // The variable only has to be set, whatever its value. In that mode the file is rewritten and
    // nothing is compared.
    if (qEnvironmentVariableIsSet("KT_UPDATE_GOLDEN")) {
        QDir().mkpath(QStringLiteral(KT_FIXTURES_DIR "/altprint"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(recording.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    // Both sides are split at LF only, so any CR stays at the end of its line and must match as
    // well.
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = recording.split(QLatin1Char('\n'));
    // Lines are compared first, so a mismatch names the first differing line, counted from 1.
    // ASSERT returns from the helper at the first failure.
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual.at(i), expected.at(i)) << name.toStdString() << " line " << i + 1;
    // Checked last: a recording that only adds or drops lines at the end passes the loop and fails
    // here.
    ASSERT_EQ(actual.size(), expected.size()) << name.toStdString();
}

// The lines of a recording that start with the given operation.
inline QStringList Ops(const QStringList& lines, const QString& op)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(op + QLatin1Char(' ')) || l == op)
            out << l;
    return out;
}

} // namespace kt::test
