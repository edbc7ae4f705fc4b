#pragma once
#include <QString>
#include <QVariant>
#include <utility>

namespace kt::altprint {

// Conventions of the record data on the pages.

// Neither Null nor the empty text (blanks count as a value).
bool NotBlank(const QVariant& value);
// A Boolean that is true (false and Null are not).
bool IsTrue(const QVariant& value);
// The value's text, "" for Null.
QString ValueText(const QVariant& value);
// Characters 1-3, "-", 4-5, "-", 6-9, taken by position (12345 gives 123-45-).
QString SsnForm(const QString& ssn);
// A trait mark's column 0 to 5, or -1 when nothing is to be marked (Null, below 0, or
// above 5: the tables have no column there).
int MarkColumn(const QVariant& mark);

// The duties of block 29 cut into the first line (at most 69 characters, beside the duty
// box) and the remainder; both empty when the value is Null, empty or all blanks. The
// fitness report pads a first line that was cut at a break or at 69 characters with blanks
// to 69 characters (padFirstLine).
std::pair<QString, QString> SplitDuties(const QVariant& duties, bool padFirstLine = false);

} // namespace kt::altprint
