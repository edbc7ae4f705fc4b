#pragma once
#include "altprint/AltDraw.h"
#include "altprint/PrintDeviceSource.h"

#include <QString>

class QWidget;

namespace kt::db { class Recordset; }

namespace kt::altprint {

// The values of a recordset's current row, read by field name when the page needs them
// (the recordset must outlive the print job).
ReportValues RecordValues(const db::Recordset& rs);

// Prints one report, or one blank form, by the alternate method: checks the request and
// the offset settings, shows the print dialog, opens a document "MyDoc" on the device it
// returns, draws the page or pages the print code names and closes the document. Every
// failure is reported in a message box; a page that fails aborts the document so that no
// half page comes out. source gives the report's values (none for a blank form). A second
// job while one runs is refused. Returns true when a document was printed.
bool PrintReport_Alt(const QString& REPORT_TYPE, const QString& PRINT_REQUEST, const ReportValues& Source,
                     PrintDeviceSource& devices, QWidget* owner = nullptr);

} // namespace kt::altprint
