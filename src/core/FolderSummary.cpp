#include "core/FolderSummary.h"

#include "core/EditorContext.h"
#include "core/TextHelpers.h"
#include "core/db/Database.h"

#include <QLocale>
#include <optional>

namespace kt {

using db::DbError;
namespace err = db::err;

namespace {

// The folder a report is stored in (its Parent as text); none for a report not stored.
// RecordID names a report by its decimal text, exactly.
std::optional<QString> StoredFolder(db::Database& db, const QString& recordId)
{
    bool ok = false;
    const int id = recordId.toInt(&ok);
    if (!ok || QString::number(id) != recordId)
        return std::nullopt;
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Parent FROM Reports WHERE ReportID = ?"), {id},
                                        db::RecordsetType::Snapshot);
    if (rs.isEOF())
        return std::nullopt;
    return rs.value(0).toString();
}

} // namespace

QString UpdateFolderSummary(const SummaryRecount& what)
{
    SummaryEditor* editor = what.editor;
    if (editor && editor->ClearingBoxes())
        return what.folderKey;
    if (what.dbPath.isEmpty())
        throw DbError(err::FileNotFound, QStringLiteral("No database is open."));
    const QString& folderKey = what.folderKey;
    if (folderKey.isEmpty())
        throw DbError(err::NoCurrentRecord, QStringLiteral("No folder is selected."));
    const bool fromEditor = editor != nullptr;
    const QString& recordId = what.editedReportId;

    SummaryCounts counts{0, 0, 0, 0, 0};
    db::Database db = what.within ? *what.within : db::Database::open(what.dbPath);
    db::Transaction tx(db);
    // Read within the transaction that writes the counts: no move can come between.
    QString reportFolder = folderKey;
    if (editor)
        reportFolder = StoredFolder(db, recordId).value_or(folderKey);
    if (reportFolder != folderKey)
        editor = nullptr;   // its report lies elsewhere: counted here from the stored rows alone
    int stored = 0;
    {
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT ReportID, PromotionRecom FROM Reports WHERE Parent = ?"), {folderKey},
            db::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.moveNext()) {
            ++stored;
            // With an editor's source the open report counts from its boxes, not its stored row.
            if (fromEditor && rs.value(0).toString() == recordId)
                continue;
            if (const int r = CountedRecommendation(rs.value(1)))
                ++counts[r - 1];
        }
    }
    if (editor)
        for (int box = 1; box <= 5; ++box)
            if (editor->PromRecomState(box) != Qt::Unchecked)
                ++counts[box - 1];

    if (what.listShowsRows && stored > 0) {
        for (int c : counts)
            if (c > 999)
                throw DbError(err::FieldTooSmall,
                              QStringLiteral("The field 'SummarySP' is too small to accept the count %1.").arg(c));
        // The report open in the editor is left to the editor: its summary boxes, bound to
        // the same fields, take the counts and its save stores them. Writing its row here
        // would make that save fail as changed by another user.
        // Only rows whose counts change are written: rewriting the others would hold the
        // write lock for nothing and refuse the next save of every editor open on them.
        QVariantList values{QString::number(counts[0]), QString::number(counts[1]), QString::number(counts[2]),
                            QString::number(counts[3]), QString::number(counts[4]), folderKey};
        values += values.mid(0, 5);
        QString sql = QStringLiteral("UPDATE Reports SET SummarySP = ?, SummaryProg = ?, SummaryProm = ?, "
                                     "SummaryMP = ?, SummaryEP = ? WHERE Parent = ? AND (SummarySP IS NOT ? "
                                     "OR SummaryProg IS NOT ? OR SummaryProm IS NOT ? OR SummaryMP IS NOT ? "
                                     "OR SummaryEP IS NOT ?)");
        if (fromEditor && !recordId.isEmpty()) {
            sql += QStringLiteral(" AND CAST(ReportID AS TEXT) <> ?");
            values << recordId;
        }
        db.execute(sql, values);
    }
    tx.commit();
    if (!what.within)
        db.close();

    if (editor)
        for (int box = 0; box < 5; ++box)
            if (NumericValue(editor->SummaryBoxText(box)) != counts[box])
                editor->SetSummaryBoxText(box, QString::number(counts[box]));
    return reportFolder;
}

int CountedRecommendation(const QVariant& recom)
{
    if (recom.isNull() || !recom.isValid())
        return 0;
    bool ok = false;
    const int r = recom.toInt(&ok);
    return ok && r >= 1 && r <= 5 ? r : 0;
}

QString TraitAverage(const QString& kind, const std::function<QVariant(const QString&)>& field)
{
    QStringList traits{QStringLiteral("PROF"), QStringLiteral("EO"), QStringLiteral("MIL"), QStringLiteral("TEAM"),
                       QStringLiteral("LEAD")};
    if (kind == QLatin1String("Eval"))
        traits << QStringLiteral("QUAL") << QStringLiteral("PA");
    else
        traits << QStringLiteral("MIS") << QStringLiteral("TAC");
    int sum = 0;
    int count = 0;
    for (const QString& name : traits) {
        const QVariant v = field(name);
        if (!v.isValid() || v.isNull())
            continue;
        const int mark = v.toInt();
        if (mark > 0) {
            sum += mark;
            ++count;
        }
    }
    if (count == 0)
        return QString();
    return QLocale().toString(double(sum) / count, 'f', 2);
}

QString TraitAverage(const QString& kind, const db::Recordset& rs)
{
    return TraitAverage(kind, [&rs](const QString& name) { return rs.value(name); });
}

} // namespace kt
