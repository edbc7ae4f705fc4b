/*
 * Converts values between the QVariant forms the recordset hands out, the types a field definition
 * allows, and SQLite's storage classes. CoerceToField checks and normalises a value before it is
 * stored: a date with no time of day becomes a QDate, text is measured in characters, and whole
 * numbers are rounded and range-checked. BindValue writes such a value as a statement parameter,
 * and ReadColumn turns a stored column back into the same forms, so a value survives a round trip.
 * Yes/no values are written as -1 and 0 and read back as any non-zero meaning True.
 */
#include "core/db/Values.h"

#include "core/db/DbError.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace kt::db {

namespace {

const QDate kOleEpoch(1899, 12, 30);
constexpr double kFirstSerialDate = -657434;   // 1 January 100
constexpr double kLastSerialDate = 2958465;    // 31 December 9999

// The dates a field holds and stores as text: years 100 to 9999.
bool storableDate(const QDate& d)
{
    return d.year() >= 100 && d.year() <= 9999;
}

// The length of a text as a user counts it: in characters, a pair of UTF-16 surrogates
// being one.
int characterCount(const QString& s)
{
    // Only the low half of a surrogate pair is skipped, so a character outside the Basic
    // Multilingual Plane, two QChars long, counts once.
    int n = 0;
    for (const QChar c : s)
        if (!c.isLowSurrogate())
            ++n;
    return n;
}

// The error thrown for any value with no meaning in the field's type.
DbError conversionError(const FieldDef& f)
{
    return DbError(err::ConversionError,
                   QStringLiteral("Data type conversion error: the value does not fit field '%1'.").arg(f.name));
}

bool isNumber(const QVariant& v)
{
    // Bool and QString are deliberately absent: callers handle them separately, each with its own
    // rules.
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The number a value stands for: a yes/no value is -1 or 0. False when the value has no
// numeric meaning; NaN and infinity have none.
bool toNumber(const QVariant& v, double& out)
{
    // Checked before isNumber, which does not list Bool, so True becomes -1 rather than 1.
    if (v.typeId() == QMetaType::Bool) {
        out = v.toBool() ? -1 : 0;
        return true;
    }
    double d = 0;
    if (isNumber(v)) {
        d = v.toDouble();
    } else if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        d = v.toString().trimmed().toDouble(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    // A NaN or infinity, whether passed directly or parsed from text, is refused here so no range
    // check has to handle it.
    if (!std::isfinite(d))
        return false;
    out = d;
    return true;
}

// A whole number from a value, rounding halves to even as the engine does.
bool toWhole(const QVariant& v, double& out)
{
    if (!toNumber(v, out))
        return false;
    // In the default rounding mode nearbyint sends 2.5 to 2 and 3.5 to 4.
    out = std::nearbyint(out);
    return true;
}

QVariant toWholeField(const FieldDef& f, const QVariant& v, double lo, double hi)
{
    double d = 0;
    if (!toWhole(v, d))
        throw conversionError(f);
    // The check is made after rounding: for an Integer field 32767.4 becomes 32767 and passes,
    // while 32767.5 becomes 32768 and overflows.
    if (d < lo || d > hi)
        throw DbError(err::NumericOverflow,
                      QStringLiteral("Numeric field overflow: %1 does not fit field '%2'.").arg(v.toString(), f.name));
    // The range check guarantees that d fits in an int.
    return QVariant(int(d));
}

QVariant toDateField(const FieldDef& f, const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        // An invalid date is taken as Null rather than as an error.
        if (!v.toDate().isValid())
            return QVariant();
        if (!storableDate(v.toDate()))
            throw conversionError(f);
        return v;
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return QVariant();
        if (!storableDate(dt.date()))
            throw conversionError(f);
        // A time of exactly midnight is dropped, keeping a plain date a QDate as readers of the
        // recordset expect.
        if (dt.time() == QTime(0, 0))
            return QVariant(dt.date());
        // Rebuilt from its date and time alone, so any offset or zone the value carried is dropped
        // and the clock time kept.
        return QVariant(QDateTime(dt.date(), dt.time()));
    }
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        // A date-only text is tried first, then a full date-time; each result goes back through
        // the QDate or QDateTime rules, year range included.
        QDate d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid())
            return toDateField(f, QVariant(d));
        const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        if (dt.isValid())
            return toDateField(f, QVariant(dt));
        throw conversionError(f);
    }
    default:
        if (isNumber(v)) {
            // A serial date: whole days since 30 December 1899, the fraction the time,
            // from 1 January 100 to 31 December 9999 as the engine's dates go.
            const double serial = v.toDouble();
            // The upper bound is one past the last day, so every fraction of that day is still
            // accepted.
            if (!std::isfinite(serial) || serial < kFirstSerialDate || serial >= kLastSerialDate + 1)
                throw conversionError(f);
            // floor keeps the fraction positive for negative serials: -0.25 gives day -1 and
            // fraction 0.75, the day before the epoch at 18:00; 1.5 gives the day after the epoch
            // at 12:00.
            const double days = std::floor(serial);
            const QDate d = kOleEpoch.addDays(qint64(days));
            const int secs = int(std::lround((serial - days) * 86400.0));
            if (secs == 0)
                return QVariant(d);
            return QVariant(QDateTime(d, QTime(0, 0).addSecs(secs)));
        }
        throw conversionError(f);
    }
}

QString toText(const FieldDef& f, const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        // A yes/no value becomes the words True or False, not -1 or 0.
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(Qt::ISODate);
    default:
        if (isNumber(v))
            return v.toString();
        // Any other type Qt can turn into text is stored as that text; the rest are refused.
        if (v.canConvert<QString>())
            return v.toString();
        throw conversionError(f);
    }
}

} // namespace

bool IsNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

QVariant CoerceToField(const FieldDef& f, const QVariant& v)
{
    // Null is checked before the type, so every field type except yes/no keeps a Null as Null.
    if (IsNull(v)) {
        // A yes/no field holds no Null: a Null written to it stores False.
        if (f.type == FieldType::Boolean)
            return QVariant(false);
        return QVariant();
    }
    switch (f.type) {
    case FieldType::Boolean: {
        if (v.typeId() == QMetaType::Bool)
            return v;
        if (v.typeId() == QMetaType::QString) {
            // The words are matched without regard to case or surrounding spaces; any other text
            // must parse as a number, so "2" is True and "0" is False.
            const QString s = v.toString().trimmed().toLower();
            if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("on"))
                return QVariant(true);
            if (s == QLatin1String("false") || s == QLatin1String("no") || s == QLatin1String("off"))
                return QVariant(false);
        }
        double d = 0;
        if (!toNumber(v, d))
            throw conversionError(f);
        return QVariant(d != 0.0);
    }
    case FieldType::Integer:
        return toWholeField(f, v, -32768, 32767);
    case FieldType::Long:
        return toWholeField(f, v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case FieldType::DateTime:
        return toDateField(f, v);
    case FieldType::Text: {
        const QString s = toText(f, v);
        // Counting characters rather than QChars lets a field of size 5 hold five characters even
        // when one of them is a surrogate pair.
        const int length = characterCount(s);
        // A size of 0 places no limit on the length.
        if (f.size > 0 && length > f.size)
            throw DbError(err::FieldTooSmall,
                          QStringLiteral("The field '%1' is too small to accept the amount of data you attempted "
                                         "to add (%2 characters; at most %3).")
                              .arg(f.name).arg(length).arg(f.size));
        // The empty text is refused unless the field allows zero length, after the length check.
        if (s.isEmpty() && !f.allowZeroLength)
            throw DbError(err::ZeroLengthNotAllowed,
                          QStringLiteral("Field '%1' cannot be a zero-length string.").arg(f.name));
        return QVariant(s);
    }
    case FieldType::Memo: {
        // Memo text has no size limit; only the zero-length rule applies.
        const QString s = toText(f, v);
        if (s.isEmpty() && !f.allowZeroLength)
            throw DbError(err::ZeroLengthNotAllowed,
                          QStringLiteral("Field '%1' cannot be a zero-length string.").arg(f.name));
        return QVariant(s);
    }
    }
    // Reached only for a type value outside the enumerators handled above.
    throw conversionError(f);
}

QVariant ReadColumn(sqlite3_stmt* stmt, int column, const FieldDef* f)
{
    const int kind = sqlite3_column_type(stmt, column);
    // Without a field definition the column's storage class decides the type: integers become int
    // when they fit in 32 bits and qint64 otherwise, and any other non-null column becomes text.
    if (!f) {
        switch (kind) {
        case SQLITE_NULL: return QVariant();
        case SQLITE_INTEGER: {
            const qint64 n = sqlite3_column_int64(stmt, column);
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return QVariant(int(n));
            return QVariant(n);
        }
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, column));
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                              sqlite3_column_bytes(stmt, column)));
        }
    }
    // A stored Null in a yes/no field reads as False, just as CoerceToField stores False for a
    // Null.
    if (kind == SQLITE_NULL)
        return f->type == FieldType::Boolean ? QVariant(false) : QVariant();
    switch (f->type) {
    case FieldType::Boolean:
        // Any non-zero number counts as True, so the -1 that BindValue writes reads back as True.
        return QVariant(sqlite3_column_int64(stmt, column) != 0);
    case FieldType::Integer:
    case FieldType::Long:
        return QVariant(int(sqlite3_column_int64(stmt, column)));
    case FieldType::DateTime: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        // The fast path reads text exactly ten bytes long with dashes at offsets 4 and 7; a
        // non-digit makes digits return -1, and that, like a month of 13, yields an invalid QDate
        // and so Null.
        if (size == 10 && text[4] == '-' && text[7] == '-') {
            // The stored form "yyyy-MM-dd", read directly: lists show thousands of dates.
            const auto digits = [text](int from, int count) {
                int n = 0;
                for (int i = from; i < from + count; ++i) {
                    if (text[i] < '0' || text[i] > '9')
                        return -1;
                    n = n * 10 + (text[i] - '0');
                }
                return n;
            };
            const QDate d(digits(0, 4), digits(5, 2), digits(8, 2));
            return d.isValid() ? QVariant(d) : QVariant();
        }
        const QString s = QString::fromUtf8(text, size);
        // Other short texts are parsed as ISO dates; unparseable ones read as Null rather than
        // throwing.
        if (s.size() <= 10) {
            const QDate d = QDate::fromString(s, Qt::ISODate);
            return d.isValid() ? QVariant(d) : QVariant();
        }
        // The space-separated form that BindValue writes is tried first, then the ISO form with a
        // T.
        QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(s, Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case FieldType::Text:
    case FieldType::Memo:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                          sqlite3_column_bytes(stmt, column)));
    }
    return QVariant();
}

void BindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (IsNull(v)) {
        // Null, whether an invalid or a null QVariant, binds as SQL NULL.
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        // Stored as the engine stores yes/no values: -1 and 0.
        sqlite3_bind_int(stmt, index, v.toBool() ? -1 : 0);
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, v.toDouble());
        return;
    case QMetaType::QDate:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the temporary
        // UTF-8 array is destroyed at the end of this statement; the yyyy-MM-dd form is the one
        // ReadColumn's fast path reads.
        sqlite3_bind_text(stmt, index, v.toDate().toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        return;
    case QMetaType::QDateTime:
        // Written without milliseconds and with a space separator; ReadColumn tries this exact
        // format first.
        sqlite3_bind_text(stmt, index, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData(),
                          -1, SQLITE_TRANSIENT);
        return;
    default:
        if (isNumber(v)) {
            // Every integer type is bound as a 64-bit integer.
            sqlite3_bind_int64(stmt, index, v.toLongLong());
            return;
        }
        // Anything else is bound as UTF-8 text with its byte length given, so embedded nulls are
        // kept.
        const QByteArray utf8 = v.toString().toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    }
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    const bool an = IsNull(a), bn = IsNull(b);
    // A Null equals only another Null, never an empty text or zero.
    if (an || bn)
        return an == bn;
    // If either side is text, both are compared as text: "5" equals the int 5, but "5.0" does not.
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() == b.toString();
    return a == b;
}

} // namespace kt::db
