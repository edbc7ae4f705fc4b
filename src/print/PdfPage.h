#pragma once
#include <QPageLayout>
#include <QPageSize>

class QPrinter;

namespace kt::print {

// A PDF models a printer's printable area: the drawing starts a quarter inch (18 points)
// in from every edge of the paper, as on a typical laser printer, so that nothing a form
// draws near the edges of its area falls off the page.
constexpr double PdfPrintableMarginPoints = 18;

// The page of a PDF: the paper in the orientation, the printable area a quarter inch in.
QPageLayout PdfPageLayout(const QPageSize& paper = QPageSize(QPageSize::Letter),
                          QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Gives a printer that writes a file (a PDF, such as the print dialog's file printer) the
// page of a PDF: the paper chosen, or Letter (the forms' paper) when none was, with the
// printable area a quarter inch in. No paper was chosen while the printer still holds the
// PDF writer's own page, A4 with 10-point margins: what the dialog's file printer has when
// no printer is installed, or when printing to a file was chosen without a paper. A
// printer of the system keeps the page its driver gives.
void UsePdfPage(QPrinter& printer);

} // namespace kt::print
