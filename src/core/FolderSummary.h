#pragma once
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

namespace kt {

namespace db { class Database; class Recordset; }
class SummaryEditor;

// What a summary recount works on.
struct SummaryRecount {
    QString dbPath;              // the open database
    QString folderKey;           // the folder recounted ("a 2")
    // The report open in an editor and that editor's boxes, or an empty id and none for
    // a recount of the stored rows alone (deleting, dropping, a folder template's save).
    QString editedReportId;
    SummaryEditor* editor = nullptr;
    // Whether the main window's report list shows rows; when it shows none, no row is
    // written (the editor's boxes are still updated).
    bool listShowsRows = true;
    // A connection whose transaction the recount joins, its writes then stored when that
    // one commits; none opens a connection of the recount's own on dbPath.
    const db::Database* within = nullptr;
};

// Recounts a folder's summary line (the numbers of its reports in each promotion
// recommendation 1 to 5) and writes it into every report of the folder, in one
// transaction, and into the editor's summary boxes. With an editor the stored row of
// the report it edits is skipped, both in the count (its boxes count instead) and in
// the write (its summary boxes take the counts and its save stores them). Does nothing
// while the editor is clearing its boxes. Failures are thrown as db::DbError; nothing is then
// written.
//
// The editor's boxes count only in the folder its report lies in, as the transaction
// reads the report's Parent; a report not stored yet lies in the folder recounted, which
// its save stores it into. When another user has moved the report to another folder, the
// folder is counted from its stored rows alone and the editor's boxes are left as they
// are. Returns the folder the edited report lies in: the folder recounted unless another
// user moved the report out of it (with no editor, or while clearing, always that folder).
QString UpdateFolderSummary(const SummaryRecount& what);

// The five counts for a folder's rows, as UpdateFolderSummary forms them.
using SummaryCounts = std::array<int, 5>;

// The recommendation a PromotionRecom value counts as: 1 to 5, or 0 for one that is not
// counted (Null, 0 not observed, -1 none, anything else).
int CountedRecommendation(const QVariant& recom);

// The average of a report's trait marks above 0, as text with two decimals ("3.67"),
// or the empty text when no mark is above 0. kind "Eval" reads QUAL and PA, any other
// kind MIS and TAC, besides PROF, EO, MIL, TEAM and LEAD.
QString TraitAverage(const QString& kind, const db::Recordset& rs);
QString TraitAverage(const QString& kind, const std::function<QVariant(const QString&)>& field);

} // namespace kt
