/*
 * Cuts a value list into pieces of at most 500 values, each with a "?, ?" placeholder string
 * matching its count, so an IN list can be bound one statement at a time. Two helpers turn int and
 * string lists into variant lists for it.
 */
#include "folders/BoundList.h"

#include <QStringList>

namespace kt {

namespace {
constexpr int kPieceSize = 500;
}

QList<BoundList> SplitIntoBoundLists(const QVariantList& values)
{
    QList<BoundList> pieces;
    // For example, 1,201 values give pieces of 500, 500 and 201 values; an empty list gives no
    // pieces.
    for (qsizetype start = 0; start < values.size(); start += kPieceSize) {
        BoundList piece;
        piece.values = values.mid(start, kPieceSize);
        QString marks;
        marks.reserve(piece.values.size() * 3);
        for (qsizetype i = 0; i < piece.values.size(); ++i)
            marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        piece.marks = marks;
        pieces.append(piece);
    }
    return pieces;
}

QVariantList ToVariantList(const QList<int>& values)
{
    QVariantList out;
    out.reserve(values.size());
    for (int v : values)
        out.append(v);
    return out;
}

QVariantList ToVariantList(const QStringList& values)
{
    QVariantList out;
    out.reserve(values.size());
    for (const QString& v : values)
        out.append(v);
    return out;
}

} // namespace kt
