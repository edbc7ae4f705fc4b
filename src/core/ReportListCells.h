#pragma once
#include <QLocale>
#include <QStringList>
#include <QVariant>

namespace kt {

namespace db { class Recordset; }

// The columns of every report list (the main window's, Open Report's, the import window's).
QStringList ReportListCaptions();   // "Rank/Rate", "Name", "SSN", "Report", "ToDate", "Record ID"
constexpr int RecordIdColumn = 5;

// The Rank/Rate cell of a stored Rate: upper-cased, "???" for a missing one.
QString RankRateCell(const QVariant& rate);

// The six cells of a report row, from a recordset on a Reports row (Rate, Name, SSN,
// ReportType, ToDate, ReportID); "???" where a value is missing.
QStringList ReportListCells(const db::Recordset& rs);

// The same for many rows of one recordset: the locale's date format and the fields'
// places are looked up once.
class ReportListFormatter {
public:
    ReportListFormatter();
    QStringList cells(const db::Recordset& rs);

private:
    QLocale locale_;
    QString dateFormat_;
    const db::Recordset* columnsOf_ = nullptr;
    int columns_[6] = {-1, -1, -1, -1, -1, -1};
};

} // namespace kt
