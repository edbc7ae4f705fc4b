/*
 * Decides what a report date box does with the text it is left with, and whether a periodic
 * report's end date can be filled in. ReportDateEntry tries the report date rule first and only
 * then reads the text as a date in one of several English formats. DecidePeriodicEnd checks the
 * duty status and rate before asking ExpectedToDate, and PeriodicMessage gives the text for each
 * refusal.
 */
#include "editor/DateRules.h"

#include "core/PeriodicEndDate.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"

#include <QDate>
#include <QLocale>

namespace kt::editor {

namespace {

// Formats are tried in order and the first that yields a valid date wins; a blank or unreadable
// text gives an invalid date.
QDate ReadAsDate(const QString& text)
{
    const QString t = TrimBlanks(text);
    static const char* const formats[] = {"M/d/yyyy", "M/d/yy", "M-d-yyyy", "yyyy-M-d", "d MMM yyyy",
                                          "d-MMM-yyyy", "MMM d yyyy", "MMM d, yyyy", "d MMMM yyyy",
                                          "MMMM d, yyyy"};
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    for (const char* f : formats) {
        QDate d = c.toDate(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // A two-digit year follows the report dates' century rule.
            if (QString::fromLatin1(f).endsWith(QLatin1String("/yy")))
                d = QDate(d.year() % 100 < 90 ? 2000 + d.year() % 100 : 1900 + d.year() % 100, d.month(), d.day());
            return d;
        }
    }
    return {};
}

} // namespace

DateEntry ReportDateEntry(const QString& text)
{
    // Blank is checked before the report date rule, so a blank text is never refused.
    if (IsBlank(text))
        return {DateEntry::Blank, text.toUpper()};
    if (IsValidReportDate(text))
        return {DateEntry::Accepted, text.toUpper()};
    const QDate d = ReadAsDate(text);
    if (d.isValid())
        return {DateEntry::Accepted, FormatReportDate(d)};
    return {DateEntry::Refused, text.toUpper()};
}

PeriodicEnd DecidePeriodicEnd(const QString& rate, const QString& endDate, bool active, bool inactive, bool tar)
{
    if (!active && !tar && !inactive)
        return {PeriodicEnd::NeedStatus, {}};
    if (TrimBlanks(rate).isEmpty())
        return {PeriodicEnd::NeedRate, {}};
    const QString date = ExpectedToDate(rate, endDate, active, inactive, tar);
    if (date.isEmpty())
        return {PeriodicEnd::InvalidRate, {}};
    return {PeriodicEnd::Date, date};
}

QString PeriodicMessage(PeriodicEnd::Outcome outcome)
{
    switch (outcome) {
    case PeriodicEnd::NeedStatus:
        return QStringLiteral("One of these boxes, ACT/TAR/INACT, is required to be checked, "
                              "to determine the ToDate of the Periodic Report ");
    case PeriodicEnd::NeedRate:
        return QStringLiteral("Grade/Rate is required to determine the ToDate of the Periodic Report ");
    case PeriodicEnd::InvalidRate:
        return QStringLiteral("Invalid Grade/Rate, that field is used "
                              "to determine the ToDate of the Periodic Report ");
    case PeriodicEnd::Date:
        break;
    }
    return {};
}

} // namespace kt::editor
