#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <climits>
#include <optional>
#include <stdexcept>

namespace kt::import {

// A source that cannot be opened or read: the text says why, in words a user can act on.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// One table of a source, read whole: its field names and its rows in stored order.
// A Null value is an invalid QVariant, kept apart from the empty text. Texts and memos
// are QString, logical fields bool, numbers int or double, dates QDate or QDateTime.
class SourceTable {
public:
    QString name;
    QStringList fields;
    QVector<QVector<QVariant>> rows;
    QVector<int> positions;   // each row's 1-based position among the rows as stored

    int fieldIndex(const QString& field) const;   // letter case ignored; -1 when missing
    bool hasField(const QString& field) const { return fieldIndex(field) >= 0; }
    int rowCount() const { return int(rows.size()); }
    // The value of a field in a row; Null when the table has no such field.
    QVariant value(int row, const QString& field) const;

private:
    mutable QHash<QString, int> index_;   // upper-cased name -> column, built on first use
    mutable qsizetype indexedFields_ = -1;
};

// A view of one row of a table, for the conversions and the group paths.
class SourceRow {
public:
    SourceRow(const SourceTable& table, int row) : t_(&table), r_(row) {}
    bool has(const QString& field) const { return t_->hasField(field); }
    QVariant operator[](const QString& field) const { return t_->value(r_, field); }
    int position() const { return t_->positions.value(r_, r_ + 1); }
    const SourceTable& table() const { return *t_; }
    int index() const { return r_; }

private:
    const SourceTable* t_;
    int r_;
};

// The whole number a source value holds (a number, or a text naming one), when it lies
// within lo to hi; none for Null, NaN, infinity, a fraction or a number out of range. A
// number read from a file is checked before it becomes an integer.
std::optional<qint64> SourceWholeNumber(const QVariant& value, qint64 lo = INT_MIN, qint64 hi = INT_MAX);

} // namespace kt::import
