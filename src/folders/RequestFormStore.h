#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace kt {

// What the request window reads of the open database. Each call opens its own
// read-only connection to the file at dbPath and closes it before returning; failures
// are thrown as db::DbError.

struct ReportName {
    QString name;
    int reportId = 0;
};

// The Name of every report that has one, in name order, once per report (a member
// with several reports is listed once for each).
QList<ReportName> ReadReportNames(const QString& dbPath);

// The request window's boxes filled from one report: the SSN as NNN-NN-NNNN, the rate
// and the reporting senior's address block; Null fields give empty texts. Nothing when
// the report is gone.
struct RequestDetails {
    QString ssn;
    QString rank;
    QString address;
};
std::optional<RequestDetails> ReadRequestDetails(const QString& dbPath, int reportId);

} // namespace kt
