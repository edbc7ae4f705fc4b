/*
 * Text and value helpers for window and module code, working on plain QStrings or on QVariant
 * field values where an invalid or null QVariant is Null. The public functions do not depend on
 * each other's state: each reads its arguments and returns a new value. Most of them go through
 * IsNullValue, TrimBlanks and IsBlank, so "blank" always means the space character only. The line
 * counters CountDutiesLines and CountWrappedLines simulate printing by repeatedly cutting consumed
 * text off the front of a working copy.
 */
#include "core/TextHelpers.h"

#include <QLocale>

#include <cmath>

namespace kt {

namespace {

const QChar kBlank = QLatin1Char(' ');
const QChar kCR = QLatin1Char('\r');
const QChar kLF = QLatin1Char('\n');

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text of a value, Null read as the empty text.
QString textOf(const QVariant& value)
{
    // Values that are not Null are read with QVariant::toString, so a number gives its text, such
    // as "12".
    return IsNullValue(value) ? QString() : value.toString();
}

// Part of text before its first blank, trimmed; the whole text when it has no blank.
QString firstWord(const QString& text)
{
    const qsizetype blank = text.indexOf(kBlank);
    return TrimBlanks(blank < 0 ? text : text.left(blank));
}

// Part of text after its first blank, trimmed; empty when it has no blank.
QString afterFirstBlank(const QString& text)
{
    const qsizetype blank = text.indexOf(kBlank);
    return blank < 0 ? QString() : TrimBlanks(text.mid(blank + 1));
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsNullValue(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

QString TrimBlanks(const QString& text)
{
    // Both ends walk inward over spaces only; an all-blank or empty text leaves begin == end and
    // gives the empty text.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == kBlank)
        ++begin;
    while (end > begin && text.at(end - 1) == kBlank)
        --end;
    return text.mid(begin, end - begin);
}

double NumericValue(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && text.at(i) == kBlank)
            ++i;
    };

    QString number;
    skipBlanks();
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        number += text.at(i++);

    bool haveDigits = false;
    bool havePoint = false;
    // Blanks are skipped between digits as well, so " -1 2.5e3x" collects "-12.5e3" and gives
    // -12500; a second point ends the number.
    for (skipBlanks(); i < n; skipBlanks()) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c))
            haveDigits = true;
        else if (c == QLatin1Char('.') && !havePoint)
            havePoint = true;
        else
            break;
        number += c;
        ++i;
    }
    // A sign or point alone ("-", ".") has no digits and gives 0.
    if (!haveDigits)
        return 0.0;

    // An exponent counts only when at least one digit follows the E and its sign.
    if (i < n && (text.at(i) == QLatin1Char('E') || text.at(i) == QLatin1Char('e'))) {
        QString exponent = QStringLiteral("e");
        ++i;
        skipBlanks();
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            exponent += text.at(i++);
        bool exponentDigits = false;
        // An "e" with no digits after it ("5e+") is left out, and 5 is converted.
        for (skipBlanks(); i < n && isAsciiDigit(text.at(i)); skipBlanks()) {
            exponent += text.at(i++);
            exponentDigits = true;
        }
        if (exponentDigits)
            number += exponent;
    }
    // A trailing point, as in "7." from "7.x", is dropped before the C-locale conversion.
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return QLocale::c().toDouble(number);
}

bool IsBlank(const QVariant& value)
{
    if (IsNullValue(value))
        return true;
    // Numbers, dates and flags always have a text; only a text can be empty or blanks.
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double: case QMetaType::Bool:
    case QMetaType::QDate: case QMetaType::QDateTime:
        return false;
    // A QString value is blank only when every character is a space: "  " is blank, a tab is not.
    case QMetaType::QString: {
        const QString text = value.toString();
        for (QChar c : text)
            if (c != QLatin1Char(' '))
                return false;
        return true;
    }
    default:
        // Other types are judged by their text with blanks trimmed.
        return TrimBlanks(value.toString()).isEmpty();
    }
}

QString FormatSSN(const QVariant& value)
{
    if (IsBlank(value))
        return QString();
    const QString text = value.toString();
    // "123456789" gives "123-45-6789"; "1234" gives "123-4-" because mid returns empty pieces past
    // the end.
    return text.mid(0, 3) + QLatin1Char('-') + text.mid(3, 2) + QLatin1Char('-') + text.mid(5, 4);
}

QString NameFirstLast(const QVariant& name)
{
    QString first, middle, last, suffix;
    const QString text = textOf(name);

    // Each early return leaves the parts not yet found empty.
    [&] {
        if (IsBlank(name))
            return;
        // A comma takes precedence over a blank as the separator between the last name and the
        // rest.
        qsizetype separator = text.indexOf(QLatin1Char(','));
        if (separator < 0)
            separator = text.indexOf(kBlank);
        // A single word such as "SMITH" has no separator, so every part stays empty and the result
        // is three blanks.
        if (separator < 0)
            return;
        last = TrimBlanks(text.left(separator));
        const QString rest = TrimBlanks(text.mid(separator + 1));

        if (!rest.contains(kBlank)) {
            first = rest;
            return;
        }
        first = firstWord(rest);
        const QString rest2 = afterFirstBlank(rest);

        if (!rest2.contains(kBlank)) {
            middle = rest2;
            return;
        }
        middle = firstWord(rest2);
        QString tail = afterFirstBlank(rest2);

        // Substring test on purpose: single letters such as "V" or "I" count as suffixes.
        static const QString suffixes = QStringLiteral("JR:II:III:IV:V:VI:VII:VIII:IX:X:SR:ESQ");
        // "SMITH, JOHN A B JR" gives last SMITH, first JOHN, middle "A B" and suffix JR, so the
        // result is "JOHN A B SMITH JR". Words before the final one join the middle until one
        // matches a suffix.
        while (tail.contains(kBlank)) {
            const QString word = firstWord(tail);
            if (suffixes.contains(word.toUpper())) {
                suffix = word;
                return;
            }
            middle += kBlank + word;
            tail = afterFirstBlank(tail);
        }
        // The final word becomes the suffix without being checked against the list.
        suffix = tail;
    }();

    return first + kBlank + middle + kBlank + last + kBlank + suffix;
}

double RoundUp(double value)
{
    const double whole = std::floor(value);
    // -1.5 floors to -2 and lies above it, so the result is -1; a whole 3.0 stays 3.
    return value > whole ? whole + 1 : whole;
}

QVariant RoundUp(const QVariant& value)
{
    if (IsNullValue(value))
        return QVariant();
    return RoundUp(value.toDouble());
}

int MinOf(int a, int b)
{
    return a < b ? a : b;
}

QString ReplaceChar(const QString& text, QChar find, const QString& replacement)
{
    QString copy = text;
    return copy.replace(find, replacement);
}

bool IsDigit(const QString& ch)
{
    return QStringLiteral("0123456789").contains(ch);
}

QString LastChar(const QVariant& value)
{
    if (IsNullValue(value))
        return QString();
    const QString trimmed = TrimBlanks(value.toString());
    return trimmed.isEmpty() ? QString() : trimmed.right(1);
}

int CountOccurrences(const QString& whole, const QString& find)
{
    QString text = whole;
    if (find.isEmpty())
        return 0;
    int count = 0;
    // After each hit the search restarts one character further on, so "aa" is found twice in
    // "aaa".
    for (qsizetype hit = text.indexOf(find); hit >= 0; hit = text.indexOf(find)) {
        ++count;
        text = text.mid(hit + 1);
    }
    return count;
}

int LastPosition(const QString& text, const QString& find)
{
    if (find.isEmpty())
        return 0;
    // lastIndexOf gives -1 when there is no hit, which becomes 0; otherwise the 0-based index
    // becomes a 1-based position.
    return static_cast<int>(text.lastIndexOf(find) + 1);
}

QString CenterText(const QVariant& value, int width)
{
    QString text = textOf(value);
    // Numbers keep the place of the sign: a blank in front when not negative.
    if (isNumber(value) && value.toDouble() >= 0)
        text.prepend(kBlank);

    // "ab" at width 5 grows to "ab ", then " ab ", then " ab  ". The number 7 at width 4 first
    // becomes " 7" and then "  7 ".
    for (qsizetype i = text.size(); i < width; ++i) {
        if (i % 2 == 1)
            text.prepend(kBlank);
        else
            text.append(kBlank);
    }
    return text;
}

int CountDutiesLines(const QVariant& text)
{
    static const QString crlf = QStringLiteral("\r\n");
    QString rest = textOf(text);

    for (int line = 1; line <= 5; ++line) {
        // Each round takes one printed line off the front of rest; six or more lines all give 6.
        const qsizetype width = line == 1 ? 69 : 90;

        qsizetype breakAt = rest.indexOf(crlf);
        qsizetype breakLength = 2;
        // A CR LF break is looked for first; only when there is none does a lone LF count, taking
        // one character instead of two.
        if (breakAt < 0) {
            breakAt = rest.indexOf(kLF);
            breakLength = 1;
        }

        bool wrap = false;
        if (breakAt >= 0) {
            // breakAt is 0-based: the break's 1-based position is breakAt + 1.
            if (breakAt + 1 <= width)
                rest = rest.mid(breakAt + breakLength);
            else
                wrap = true;
        } else if (rest.size() <= width) {
            rest.clear();
        } else {
            wrap = true;
        }

        if (wrap) {
            const qsizetype blank = rest.lastIndexOf(kBlank, width - 1);
            rest = blank >= 0 ? rest.mid(blank + 1) : rest.mid(width);
        }

        if (IsBlank(rest))
            return line;
    }
    return 6;
}

int CountWrappedLines(const QVariant& text, int width)
{
    if (IsNullValue(text))
        return 0;
    if (width < 1)
        width = 1;

    QString rest = text.toString();
    int count = 0;
    while (!rest.isEmpty()) {
        QString line = rest.left(width);
        rest.remove(0, line.size());
        // When a full line ends on a CR, the LF that follows it is moved into the line, so that
        // line.mid(cr + 2) below takes nothing that belongs after the break.
        if (line.size() == width && line.at(width - 1) == kCR) {
            rest.remove(0, 1);
            line += kLF;
        }

        const qsizetype cr = line.indexOf(kCR);
        const qsizetype lf = line.indexOf(kLF);
        if (cr >= 0) {
            // Text after the break goes back to rest, and the break becomes one blank at the
            // line's end. Width 5 with "ab\r\ncd" gives "ab " and then "cd": 2 lines.
            rest.prepend(line.mid(cr + 2));
            line = line.left(cr) + kBlank;
        } else if (lf >= 0) {
            rest.prepend(line.mid(lf + 1));
            line = line.left(lf) + kBlank;
        }

        // A full line gives its last, partial word to the next line.
        if (line.size() == width && line.contains(kBlank)) {
            // Width 5 with "abc defg" gives "abc " and returns "d" to rest, so "defg" is the
            // second line. A full line with no blank is cut hard.
            while (line.back() != kBlank) {
                rest.prepend(line.back());
                line.chop(1);
            }
        }
        ++count;
    }
    return count;
}

} // namespace kt
