#pragma once
// How a report editor prints the row it holds: the standard method (the printer dialog
// "Kestrane Print", then the form pages) and the alternate method (its own print
// dialog). The editor hands over its row; the program's printing commands do the rest.
#include <QString>

class QWidget;

namespace kt::db { class Recordset; }

namespace kt::editor {

enum class PrintPart { Whole, Front, Back };

class ReportPrinting {
public:
    virtual ~ReportPrinting() = default;
    // The current (or pending new) row of report, as stored in the row: what is only on
    // screen is not printed. kind: the editor's form, "FitRep" or "Eval", which the page
    // is printed on whatever the row's kind says yet (a new row has none until saved).
    virtual void PrintStandard(QWidget* window, const db::Recordset& report, const QString& kind,
                               PrintPart part) = 0;
    virtual void PrintSetup(QWidget* window) = 0;
    // kind: "FitRep" or "Eval"; request: "PR", "PRFP" or "PRBP".
    virtual void PrintAlternate(QWidget* window, const db::Recordset& report, const QString& kind,
                                const QString& request) = 0;
};

} // namespace kt::editor
