#pragma once
// What a PDF holds, read back with poppler's tools: its words with their boxes in points
// (pdftotext -bbox-layout), its pages' sizes (pdfinfo) and its fonts (pdffonts).
#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>

namespace kt::test {

inline bool PopplerInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline QString ToolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
    int page;   // from 1
};

// Every word of the PDF, page by page. A word's box runs from the font's ascent above the
// base line to its descent below, and from the first character's left to the last one's
// advance.
inline QList<PdfWord> PdfWords(const QString& pdfPath)
{
    const QString html = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdfPath,
                                                                  QStringLiteral("-")});
    QList<PdfWord> words;
    int page = 0;
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&apos;"), QLatin1String("'"));
        words << PdfWord{text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), page};
    }
    return words;
}

// The first word that reads exactly so (page 0 when there is none).
inline PdfWord FindWord(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& w : words)
        if (w.text == text)
            return w;
    return PdfWord{QString(), 0, 0, 0, 0, 0};
}

// The size of every page in points.
inline QList<QSizeF> PdfPageSizes(const QString& pdfPath)
{
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                QStringLiteral("-l"), QStringLiteral("9999"), pdfPath});
    QList<QSizeF> sizes;
    static const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

// The names of the fonts the PDF uses (subset prefixes removed).
inline QStringList PdfFontNames(const QString& pdfPath)
{
    const QStringList lines = ToolOutput(QStringLiteral("pdffonts"), {pdfPath}).split(QLatin1Char('\n'));
    QStringList names;
    for (int i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty())
            names << name.section(QLatin1Char('+'), -1);
    }
    return names;
}

// Sets the printer up as the print dialog returns its file printer: writing a PDF, on the
// PDF writer's own page (A4, 10-point margins) unless the user chose another.
inline void AsDialogFilePrinter(QPrinter& printer, const QString& pdfPath,
                                const QPageLayout& chosen = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                                        QMarginsF(10, 10, 10, 10), QPageLayout::Point))
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(chosen);
    printer.setOutputFileName(pdfPath);
}

// The words that lie outside the area of their page that starts margin points in from
// every edge, each as "word (xMin, yMin, xMax, yMax) on page n".
inline QStringList WordsOutside(const QList<PdfWord>& words, const QList<QSizeF>& pages, double margin)
{
    QStringList out;
    for (const PdfWord& w : words) {
        const QSizeF page = pages.value(w.page - 1);
        constexpr double slack = 0.05;
        if (w.xMin < margin - slack || w.yMin < margin - slack || w.xMax > page.width() - margin + slack ||
            w.yMax > page.height() - margin + slack)
            out << QStringLiteral("%1 (%2, %3, %4, %5) on page %6")
                       .arg(w.text)
                       .arg(w.xMin)
                       .arg(w.yMin)
                       .arg(w.xMax)
                       .arg(w.yMax)
                       .arg(w.page);
    }
    return out;
}

// The smallest left and top edges of the words: where the drawing begins on its pages.
inline QPointF TopLeftOfWords(const QList<PdfWord>& words)
{
    QPointF corner(1e9, 1e9);
    for (const PdfWord& w : words)
        corner = QPointF(qMin(corner.x(), w.xMin), qMin(corner.y(), w.yMin));
    return corner;
}

} // namespace kt::test
