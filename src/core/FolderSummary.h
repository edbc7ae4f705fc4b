#pragma once
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

namespace kt {

namespace db { class Recordset; }

// Recounts the summary line of the folder selected in the main window (the numbers of
// its reports in each promotion recommendation 1 to 5) and writes it into every report of
// the folder, in one transaction, and into the open editor's summary boxes. source is
// "Folder", "FitRep" or "Eval"; with an editor's source the stored row of the report being
// edited is skipped and the editor's boxes count instead. Does nothing while
// ClearingBoxes is set. Failures are thrown as db::DbError; nothing is then written.
void UpdateFolderSummary(const QString& source);

// The five counts for a folder's rows, as UpdateFolderSummary forms them.
using SummaryCounts = std::array<int, 5>;

// The average of a report's trait marks above 0, as text with two decimals ("3.67"),
// or the empty text when no mark is above 0. kind "Eval" reads QUAL and PA, any other
// kind MIS and TAC, besides PROF, EO, MIL, TEAM and LEAD.
QString TraitAverage(const QString& kind, const db::Recordset& rs);
QString TraitAverage(const QString& kind, const std::function<QVariant(const QString&)>& field);

} // namespace kt
