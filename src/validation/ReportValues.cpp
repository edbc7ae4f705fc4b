/*
 * Gives the checks typed views of ReportValues: the seven trait marks in each form's order, the
 * five summary counts, and conversions from stored QVariants to Number and Flag. NumberOf and
 * FlagOf handle Null first, giving nothing or a clear flag. Otherwise NumberOf reads the value's
 * text and FlagOf takes the value's truth.
 */
#include "validation/ReportValues.h"

#include "core/TextHelpers.h"

namespace kt {

std::array<Number, 7> TraitMarks(const ReportValues& r, ReportKind kind)
{
    // Both forms share PROF, EO, MIL, TEAM and LEAD but at different positions. Evaluations add
    // QUAL and PA, fitness reports MIS and TAC.
    if (kind == ReportKind::Evaluation)
        return {r.PROF, r.QUAL, r.EO, r.MIL, r.PA, r.TEAM, r.LEAD};
    return {r.PROF, r.EO, r.MIL, r.TEAM, r.MIS, r.LEAD, r.TAC};
}

std::array<Number, 5> SummaryCounts(const ReportValues& r)
{
    return {r.SummarySP, r.SummaryProg, r.SummaryProm, r.SummaryMP, r.SummaryEP};
}

int ReadWholeNumber(const QString& text)
{
    constexpr qint64 kLimit = 99999999;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\r')
                     || text[i] == QLatin1Char('\n')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Once the value passes the limit it stays pinned there for the remaining digits, so
        // "123456789012" reads as 99999999 and "-123456789012" as -99999999.
        if (value > kLimit)
            value = kLimit;
    }
    return static_cast<int>(negative ? -value : value);
}

Number NumberOf(const QVariant& value)
{
    if (IsNullValue(value))
        return std::nullopt;
    return ReadWholeNumber(value.toString());
}

Flag FlagOf(const QVariant& value)
{
    if (IsNullValue(value))
        return 0;
    return value.toBool() ? -1 : 0;
}

} // namespace kt
