#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace kt {

namespace altprint { class PrintDeviceSource; }

// The main window's alternate-method print commands.

// Prints each of the reports (by ReportID, in the list's order) with its own print dialog
// and job; a report that no longer exists is skipped. "PF" (Print Folder) prints each
// report whole, as "PR" does.
void MenuPrintReport_Alt(QWidget* owner, const QString& dbPath, const QList<int>& reportIds,
                         const QString& PRINT_REQUEST, altprint::PrintDeviceSource& devices);
// One blank form.
void MenuPrintReportBlank_Alt(QWidget* owner, const QString& REPORT_TYPE, const QString& PRINT_REQUEST,
                              altprint::PrintDeviceSource& devices);

// Connects the six items (each print goes through the program's print dialog) of the Print Alternate Method submenu (found by name among actions).
void WireAltPrintMenu(QWidget* owner, const QHash<QString, QAction*>& actions,
                      std::function<QString()> dbPath, std::function<QList<int>()> selectedReports);

} // namespace kt
