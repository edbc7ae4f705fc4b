/*
 * Computes and formats the status bar's averages. Marks shown on screen and stored marks both go
 * through MarkTally, which counts only marks above 0, and FormatAverage turns a tally into a text
 * with two decimals.
 */
#include "editor/Averages.h"

#include "core/db/Database.h"

#include <cmath>

namespace kt::editor {

QString FormatAverage(const MarkTally& tally)
{
    // When no mark is counted, the text is "0.00" and no division by zero happens.
    if (tally.count < 1)
        return QStringLiteral("0.00");
    // Rounded to hundredths with a half rounded up; the small nudge keeps quotients such
    // as 4.335 (stored as 4.33499...) rounding as their decimal value does.
    const double q = static_cast<double>(tally.sum) / tally.count;
    // A sum of 13 over a count of 3 gives 4.3333; times 100 plus one half is 433.83, which floors
    // to 433 and is shown as "4.33".
    const double hundredths = std::floor(q * 100 + 0.5 + 1e-9);
    return QString::number(hundredths / 100, 'f', 2);
}

MarkTally TallyShownMarks(const QList<int>& shownMarks)
{
    MarkTally t;
    for (int m : shownMarks)
        t.add(m);
    return t;
}

const QStringList& FitRepTraitFields()
{
    static const QStringList fields{QStringLiteral("PROF"), QStringLiteral("MIS"), QStringLiteral("EO"),
                                    QStringLiteral("MIL"),  QStringLiteral("TAC"), QStringLiteral("TEAM"),
                                    QStringLiteral("LEAD")};
    return fields;
}

const QStringList& EvalTraitFields()
{
    static const QStringList fields{QStringLiteral("PROF"), QStringLiteral("QUAL"), QStringLiteral("EO"),
                                    QStringLiteral("MIL"),  QStringLiteral("PA"),   QStringLiteral("TEAM"),
                                    QStringLiteral("LEAD")};
    return fields;
}

MarkTally TallyFolderMarks(const QString& dbPath, const QString& folderKey, const QString& openReportId,
                           const QStringList& traitFields)
{
    MarkTally t;
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    // The field names are the forms' own constants; the folder key is bound.
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT ReportID, ") + traitFields.join(QStringLiteral(", ")) +
                                            QStringLiteral(" FROM Reports WHERE Parent = ?"),
                                        {folderKey}, db::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.moveNext()) {
        // Skipping the open report keeps its marks from counting twice once its shown marks are
        // added.
        if (rs.value(0).toString() == openReportId)
            continue;
        for (int i = 1; i <= traitFields.size(); ++i) {
            const QVariant v = rs.value(i);
            // A Null field is skipped here; any other value goes through add, which drops 0 and
            // negative marks.
            if (!v.isNull() && v.isValid())
                t.add(v.toInt());
        }
    }
    rs.close();
    db.close();
    return t;
}

QString TraitAverageText(const QString& average)
{
    return QStringLiteral("Trait Average: ") + average + QStringLiteral("  ");
}

QString FolderAverageText(const QString& average)
{
    return QStringLiteral("Folder Average: ") + average + QStringLiteral("  ");
}

} // namespace kt::editor
