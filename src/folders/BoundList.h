#pragma once
#include <QList>
#include <QString>
#include <QVariantList>

namespace kt {

// A piece of an IN list: its "?, ?, ?" marks and the values bound to them.
struct BoundList {
    QString marks;
    QVariantList values;
};

// Splits values into pieces of at most 500, each small enough for one statement.
QList<BoundList> SplitIntoBoundLists(const QVariantList& values);

// The values as a QVariantList.
QVariantList ToVariantList(const QList<int>& values);
QVariantList ToVariantList(const QStringList& values);

} // namespace kt
