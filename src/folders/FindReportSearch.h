#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kt {

// The search of the Find Report window: all reports of the database, across folders,
// by the member's name or by SSN; each search goes on after the report found last.

enum class SearchBy { Name, SSN };

// What the search reads of one report.
struct ReportSearchRow {
    int reportId = 0;
    QString parent;    // the folder key
    QVariant name;
    QVariant ssn;
};

// By name: the name contains the criterion, letter case ignored; an empty name never
// matches. By SSN: the SSN equals the criterion (nine digits, no dashes) exactly.
bool ReportMatches(const ReportSearchRow& row, SearchBy by, const QString& criterion);

// The first report of the database at dbPath after the one whose ReportID is
// lastReportId (from the first when that is blank; after the place it held when it has
// gone meanwhile), in ReportID order, that matches and whose folder can be shown; rows
// whose folder cannot be shown are passed over. The file is opened read-only and only
// candidate rows are read; failures are thrown as db::DbError.
std::optional<ReportSearchRow> FindNextReport(const QString& dbPath, SearchBy by, const QString& criterion,
                                              const QString& lastReportId,
                                              const std::function<bool(const QString&)>& canShowFolder = {});

// The criterion of the SSN box: its text without the mask's dashes.
QString SsnCriterion(const QString& maskedText);

// "'SMI' Not Found", "'123-45-6789' Not Found".
QString NotFoundMessage(SearchBy by, const QString& criterion);

} // namespace kt
