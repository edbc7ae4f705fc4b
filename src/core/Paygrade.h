#pragma once
#include <QString>
#include <QVariant>

namespace kt {

// Paygrades are derived from the rate or grade text of block 2, never stored.
// A paygrade code is O1-O7, O9, W1-W4, E1-E9, or two blanks when none can be derived.
// The rate is read trimmed of blanks; none of these functions changes its argument.

// Grade words ("ENS" ... "CWO4", exact and case-sensitive) first, then the rate's
// last character (R, A, N, 3, 2, 1, C, S, M; the digits only for texts longer than 2).
QString PaygradeOf(const QVariant& rate);

// E1 to E9. The rate is not upper-cased.
bool IsEnlisted(const QVariant& rate);

// E1 to E6 of the upper-cased rate: the report is an evaluation.
bool IsEvalPaygrade(const QVariant& rate);

// Not an evaluation (also for a blank rate or one without a code). Never changes the rate.
bool IsFitRepPaygrade(const QVariant& rate);

// Not blank and not enlisted: W and O grades and any other non-blank text without an
// enlisted code. A blank rate is left as it is.
bool IsOfficerGrade(const QVariant& rate);

// The valid billet subcategories (block 21) joined by "*".
QString BilletSubcatList();

// False for Null; otherwise whether the value occurs anywhere in BilletSubcatList()
// (case-sensitive substring test, so parts of entries and the empty text count).
bool IsValidBilletSubcat(const QVariant& value);

} // namespace kt
