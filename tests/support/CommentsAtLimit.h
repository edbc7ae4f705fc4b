#pragma once
// Comments texts that fill the comments block to the line limit the report editors
// allow at a pitch, and what a PDF shows of them.
#include "PdfText.h"

#include "core/TextHelpers.h"

#include <QString>
#include <QStringList>

namespace kt::test {

// Texts the editors accept at lines lines of length characters and not one word more:
// words of 1 to 12 letters ("words"), and one run of letters without a blank ("solid").
inline QList<QPair<QString, QString>> CommentsAtLimit(int length, int lines)
{
    QString words;
    for (int i = 0;; ++i) {
        const int size = 1 + (i * 7) % 12;
        QString word;
        for (int k = 0; k < size; ++k)
            word += QChar(u'a' + (i + k) % 26);
        const QString longer = words.isEmpty() ? word : words + QLatin1Char(' ') + word;
        if (CountWrappedLines(longer, length) > lines)
            break;
        words = longer;
    }
    QString solid;
    for (int k = 0; k < length * lines; ++k)
        solid += QChar(u'A' + k % 26);
    return {{QStringLiteral("words"), words}, {QStringLiteral("solid"), solid}};
}

// The text without its blanks and line breaks.
inline QString WithoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

// The words of a page whose top lies between top and bottom (points), joined in the order
// the PDF reads them.
inline QString WordsBetween(const QList<PdfWord>& words, int page, double top, double bottom)
{
    QString out;
    for (const PdfWord& w : words)
        if (w.page == page && w.yMin >= top && w.yMin < bottom)
            out += w.text;
    return out;
}

} // namespace kt::test
