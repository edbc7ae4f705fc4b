#pragma once
// The two averages an editor shows in its status bar: the open report's trait average
// (its marks as shown on screen) and the folder average (every trait mark of the
// folder's other reports, plus the open report's marks as shown).
#include <QList>
#include <QString>
#include <QStringList>

namespace kt::editor {

// A running sum and count of marks, in 32 bits.
struct MarkTally {
    qint32 sum = 0;
    qint32 count = 0;
    // Adds a mark shown on screen or stored: only marks above 0 count (not observed, 0,
    // and no mark, -1 or Null, stay out).
    void add(int mark)
    {
        if (mark > 0) {
            sum += mark;
            ++count;
        }
    }
    void add(const MarkTally& other)
    {
        sum += other.sum;
        count += other.count;
    }
};

// "0.00" when nothing is counted, else sum / count with two decimals, a half rounded up.
QString FormatAverage(const MarkTally& tally);

// The marks of a report's trait rows as shown: one entry per row, the ticked box's index
// (0 not observed, 1 to 5), or -1 when no box is ticked.
MarkTally TallyShownMarks(const QList<int>& shownMarks);

// The trait fields each form grades, in the order they are read.
const QStringList& FitRepTraitFields();   // PROF, MIS, EO, MIL, TAC, TEAM, LEAD
const QStringList& EvalTraitFields();     // PROF, QUAL, EO, MIL, PA, TEAM, LEAD

// The stored trait marks (the given fields above 0) of every report of the folder except
// the one whose ReportID is openReportId, read by folder key with a read-only connection
// of its own. Throws db::DbError.
MarkTally TallyFolderMarks(const QString& dbPath, const QString& folderKey, const QString& openReportId,
                           const QStringList& traitFields = FitRepTraitFields());

// The status bar's texts.
QString TraitAverageText(const QString& average);    // "Trait Average: 4.33  "
QString FolderAverageText(const QString& average);   // "Folder Average: 4.33  "

} // namespace kt::editor
