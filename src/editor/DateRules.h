#pragma once
// The report date boxes' entry rule and the periodic end-date decision, shared by the
// two editors.
#include <QString>

namespace kt::editor {

// What leaving a date box does with its text.
struct DateEntry {
    enum Outcome { Blank, Accepted, Refused };
    Outcome outcome = Blank;
    QString text;   // the text the box then shows, upper-cased in every case
};

// A blank text stays; a report date text is accepted; another text that reads as a date
// (7/15/1999, 1999-07-15, 15 Jul 1999) becomes that date's report date text; anything
// else is refused and kept as typed, upper-cased.
DateEntry ReportDateEntry(const QString& text);

// Whether a periodic report's end date can be filled in, and with what.
struct PeriodicEnd {
    enum Outcome { NeedStatus, NeedRate, InvalidRate, Date };
    Outcome outcome = Date;
    QString date;   // the end date for Date
};

// The end date of a periodic report from the rate, the present end-date text and the
// duty status boxes (ACT, INACT, TAR).
PeriodicEnd DecidePeriodicEnd(const QString& rate, const QString& endDate, bool active, bool inactive,
                              bool tar);

// The messages of the periodic rule.
QString PeriodicMessage(PeriodicEnd::Outcome outcome);

} // namespace kt::editor
