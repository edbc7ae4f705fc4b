/*
 * Sets up the page of PDF output: a layout on the given paper with an 18-point margin on every
 * side. A printer writing PDF is given that layout; it falls back to Letter while it still holds
 * the PDF writer's own A4 page.
 */
#include "print/PdfPage.h"

#include <QPrinter>
#include <cmath>

namespace kt::print {

namespace {

// The page a PDF writer starts with before anything is chosen.
bool IsPdfWriterDefault(const QPageLayout& layout)
{
    // Only A4 with all four margins within 0.01 point of 10 counts as unchosen; any other paper or
    // margin is taken as chosen.
    if (layout.pageSize().id() != QPageSize::A4)
        return false;
    const QMarginsF m = layout.margins(QPageLayout::Point);
    for (double side : {m.left(), m.top(), m.right(), m.bottom()})
        if (std::abs(side - 10) > 0.01)
            return false;
    return true;
}

} // namespace

QPageLayout PdfPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation)
{
    const double m = PdfPrintableMarginPoints;
    return QPageLayout(paper, orientation, QMarginsF(m, m, m, m), QPageLayout::Point);
}

void UsePdfPage(QPrinter& printer)
{
    // A printer that is not writing PDF keeps its layout untouched.
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return;
    const QPageLayout layout = printer.pageLayout();
    const QPageSize paper = IsPdfWriterDefault(layout) ? QPageSize(QPageSize::Letter) : layout.pageSize();
    // Full-page mode is turned off so the 18-point margins bound the paint area.
    printer.setFullPage(false);
    printer.setPageLayout(PdfPageLayout(paper, layout.orientation()));
}

} // namespace kt::print
