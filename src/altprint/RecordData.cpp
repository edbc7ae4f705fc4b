/*
 * Turns a record's QVariant values into the texts and marks the pages print, treating Null through
 * db::IsNull. SplitDuties cuts the duties text into a first line of at most 69 characters and a
 * remainder, using the local trims that strip only blanks.
 */
#include "altprint/RecordData.h"

#include "core/db/Values.h"

namespace kt::altprint {

bool NotBlank(const QVariant& value)
{
    return !db::IsNull(value) && !value.toString().isEmpty();
}

bool IsTrue(const QVariant& value)
{
    return !db::IsNull(value) && value.toBool();
}

QString ValueText(const QVariant& value)
{
    return db::IsNull(value) ? QString() : value.toString();
}

QString SsnForm(const QString& ssn)
{
    // mid stops at the text's end, so a short number gives short groups but always both hyphens:
    // "1234567" gives "123-45-67".
    return ssn.mid(0, 3) + QLatin1Char('-') + ssn.mid(3, 2) + QLatin1Char('-') + ssn.mid(5, 4);
}

int MarkColumn(const QVariant& mark)
{
    if (db::IsNull(mark))
        return -1;
    bool ok = false;
    const int m = mark.toInt(&ok);
    return ok && m >= 0 && m <= 5 ? m : -1;
}

namespace {

// Only the blank character is trimmed; tabs and other white space stay in the text.
QString TrimRight(const QString& s)
{
    int end = s.size();
    while (end > 0 && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.left(end);
}

QString TrimBoth(const QString& s)
{
    int start = 0;
    while (start < s.size() && s.at(start) == QLatin1Char(' '))
        ++start;
    return TrimRight(s.mid(start));
}

} // namespace

std::pair<QString, QString> SplitDuties(const QVariant& duties, bool padFirstLine)
{
    const QString t = TrimBoth(ValueText(duties));
    if (t.isEmpty())
        return {};
    constexpr int kFirstLine = 69;
    // A CR LF pair is searched for first, so that its CR is not left at the end of the first line;
    // only when there is none is a lone LF taken as the break.
    int p = t.indexOf(QLatin1String("\r\n"));
    int breakLength = 2;
    if (p < 0) {
        p = t.indexOf(QLatin1Char('\n'));
        breakLength = 1;
    }
    auto cut = [&](const QString& first, const QString& rest) {
        return std::make_pair(padFirstLine ? first.leftJustified(kFirstLine, QLatin1Char(' ')) : first, rest);
    };
    // p is 0-based here; the first line may hold 69 characters before the break.
    if (p >= 0 && p + 1 <= kFirstLine)
        return cut(TrimRight(t.left(p)), TrimRight(t.mid(p + breakLength)));
    if (p < 0 && t.size() <= kFirstLine)
        return {t, QString()};
    const QString r = TrimRight(t.mid(kFirstLine));
    const QString w = TrimRight(t.left(kFirstLine));
    // With no break in reach, the cut moves back to the last blank within the first 69 characters.
    // The word after that blank begins the remainder, joined to the text from character 69 on.
    const int blank = w.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0)
        return cut(w.left(blank + 1), t.mid(blank + 1, kFirstLine - blank - 1) + r);
    return cut(w, r);
}

} // namespace kt::altprint
