/*
 * Checks one report block by block, each function taking only the values it needs and adding
 * messages to the ValidationLog through Report under that block's number. The functions keep no
 * state between calls, so they can run in any order. Several return at the first fault so later
 * tests in the same block don't report on text already known to be broken. Null marks and counts
 * become -1 through MarkOrNone. Through isEval, the rate chooses between evaluation and fitness
 * report block numbers and the EO mark's position. Name-bearing blocks share the CharacterRule,
 * SurnameRule and initials tests from the check helpers.
 */
#include "validation/SingleReportChecks.h"

#include "core/Paygrade.h"
#include "core/PeriodicEndDate.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "validation/CheckText.h"
#include "validation/PromotionQuota.h"
#include "validation/ValidationLog.h"

#include <optional>

namespace kt {

using check::CharAt;
using check::CharacterRule;
using check::FoundIn;
using check::Report;
using check::TextOf;

namespace {

const QString kCapitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kNotMarked = QStringLiteral("Not marked");
const QString kOnlyInitials = QStringLiteral("Only the initial of the first and middle name is allowed");
const QString kSameAsRater = QStringLiteral("Rater and Senior Rater cannot be the same person");
const QString kNoComma = QStringLiteral("Requires a comma following the last name");

bool isSet(Flag f) { return f != 0; }

bool isEval(const QVariant& rate) { return IsEvalPaygrade(rate); }

// Exact comparison of two values; false when either is Null.
bool sameText(const QVariant& a, const QVariant& b)
{
    return !IsNullValue(a) && !IsNullValue(b) && a.toString() == b.toString();
}

// Position of the EO mark in the marks of the rate's form (0-based).
int eoIndex(const QVariant& rate) { return isEval(rate) ? 2 : 1; }

// Counts marks of 1 or 2, the two lowest grades. Null marks are -1 and never counted. Example:
// marks 2, 1, 3, Null, 4, 2, 5 give 3.
int countProgressing(const Marks& marks)
{
    int n = 0;
    for (const Number& m : marks) {
        const int v = MarkOrNone(m);
        if (v > 0 && v < 3)
            ++n;
    }
    return n;
}

// True when any of the seven marks equals value. Because Null reads as -1, asking for -1 would
// match an unmarked trait.
bool anyMarkIs(const Marks& marks, int value)
{
    for (const Number& m : marks)
        if (MarkOrNone(m) == value)
            return true;
    return false;
}

// The given part of a name without its first word, for the "only initials" tests.
bool firstWordTooLong(const QString& given)
{
    // With no blank the whole text is the first word, so "J" passes and "JOHN" is too long. For "J
    // ALLEN" only "J" is measured, so it passes.
    const qsizetype blank = given.indexOf(QLatin1Char(' '));
    return blank >= 0 ? given.left(blank).size() > 1 : given.size() > 1;
}

// 12 x year + month of a valid report date text.
int monthIndex(const QDate& d) { return d.year() * 12 + d.month(); }

// A name with its rate/grade ("SMITH, J A, LCDR"), given what follows the surname: only
// initials, then a comma and a blank before the rate/grade. Reports what is wrong and gives
// the text from the comma on, or none when the check stops there.
std::optional<QString> nameThenGrade(ValidationLog& log, const QString& block, const QString& given,
                                     const QString& missingComma)
{
    // With no blank no comma-and-grade can follow. A single character is let through without a
    // message, but the check still stops and the caller returns.
    if (!given.contains(QLatin1Char(' '))) {
        if (given.size() >= 2)
            Report(log, block, kOnlyInitials);
        return std::nullopt;
    }
    // Without a comma the grade cannot be found, so the caller's own wording is reported.
    if (!given.contains(QLatin1Char(','))) {
        Report(log, block, missingComma);
        return std::nullopt;
    }
    check::InitialsRule(log, block, given);
    // The remainder starts at the comma itself, so "J A, LCDR" yields ", LCDR" and callers skip
    // two characters to reach the grade.
    const QString remainder = given.mid(given.indexOf(QLatin1Char(',')));
    if (!remainder.contains(QStringLiteral(", "))) {
        Report(log, block, QStringLiteral("A space must follow the comma preceding the rate/grade"));
        return std::nullopt;
    }
    return remainder;
}

} // namespace

// ---------------------------------------------------------------- Blocks 1 to 9

void CheckName(ValidationLog& log, const QVariant& name)
{
    const QString block = QStringLiteral("1");
    if (IsBlank(name)) {
        Report(log, block, kNotMarked);
        return;
    }
    const QString text = TextOf(name);
    // Only Block 1 passes true as CharacterRule's last argument. Block 1's character faults are
    // reported but never stop the surname test.
    CharacterRule(log, block, text, kCapitals + QStringLiteral(" ,"), true);
    QString given;
    // When SurnameRule returns false, the middle-name test is skipped. Otherwise given holds what
    // follows the surname.
    if (!check::SurnameRule(log, block, text, given))
        return;
    // A middle name, initial or NMN shows as a second word: "J A" passes, a lone "J" is reported.
    if (!given.contains(QLatin1Char(' ')))
        Report(log, block, QStringLiteral("Must contain a middle name, middle initial, or NMN"));
}

void CheckGradeRate(ValidationLog& log, const QVariant& rate)
{
    const QString block = QStringLiteral("2");
    if (IsBlank(rate)) {
        Report(log, block, kNotMarked);
        return;
    }
    CharacterRule(log, block, TextOf(rate), kCapitals + QStringLiteral("1234"));
    // The rate is upper-cased before the lookup, and a result of two blanks from PaygradeOf is
    // what marks an unknown rate.
    if (PaygradeOf(QVariant(TextOf(rate).toUpper())) == QLatin1String("  "))
        Report(log, block, QStringLiteral("Grade/Rate is not valid"));
}

void CheckDesig(ValidationLog& log, const QVariant& rate, const QVariant& desig)
{
    const QString block = QStringLiteral("3");
    const QString text = TextOf(desig);
    // Enlisted is tested first, then officer. A rate that is neither gets one message and no
    // character test.
    if (IsEnlisted(rate)) {
        if (IsBlank(desig))
            return;
        const QString list = QStringLiteral("AW*SW*FMF*SEAL*EOD*DV*SCW*SS*PJ*NAC");
        CharacterRule(log, block, text, kCapitals + QStringLiteral("/"));
        // Only the first slash splits, so "AW/SW" gives "AW" and "SW". A second slash stays in the
        // rest, which draws the two-desig message and is still looked up whole in the
        // star-separated list.
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        if (slash >= 0) {
            if (!FoundIn(text.left(slash), list))
                Report(log, block, QStringLiteral("First desig is invalid (") + text + QLatin1Char(')'));
            const QString rest = text.mid(slash + 1);
            if (rest.contains(QLatin1Char('/')))
                Report(log, block, QStringLiteral("Only allowed to list 2 desigs"));
            if (!FoundIn(rest, list))
                Report(log, block, QStringLiteral("Second desig is invalid (") + text + QLatin1Char(')'));
        } else if (!FoundIn(text, list)) {
            Report(log, block, QStringLiteral("Desig is invalid (") + text + QLatin1Char(')'));
        }
    } else if (IsOfficerGrade(rate)) {
        if (IsBlank(desig)) {
            Report(log, block, kNotMarked);
            return;
        }
        // Officer designators may hold digits only.
        CharacterRule(log, block, text, QStringLiteral("0123456789"));
    } else {
        Report(log, block, QStringLiteral("Cannot determine officer or enlisted"));
    }
}

void CheckSSN(ValidationLog& log, const QVariant& ssn)
{
    if (IsBlank(ssn))
        Report(log, QStringLiteral("4"), kNotMarked);
}

void CheckDutyStatus(ValidationLog& log, Flag active, Flag inactive, Flag tar, Flag atadsw)
{
    // Only the case of none set is reported; several flags set together pass.
    if (!isSet(active) && !isSet(inactive) && !isSet(tar) && !isSet(atadsw))
        Report(log, QStringLiteral("5"), QStringLiteral("Must select one of Active, Inactive, TAR, or ATADSW/265"));
}

void CheckUIC(ValidationLog& log, const QVariant& uic)
{
    const QString block = QStringLiteral("6");
    if (IsBlank(uic)) {
        Report(log, block, kNotMarked);
        return;
    }
    const QString text = TextOf(uic);
    // A wrong length is reported but the position tests still run, so one bad UIC can draw several
    // messages.
    if (text.size() != 5)
        Report(log, block, QStringLiteral("Must be 5 characters long"));
    // CharAt counts from 1 here. The break keeps the first-four-digits fault to one message
    // however many positions fail.
    for (int p = 1; p <= 4; ++p) {
        if (!FoundIn(CharAt(text, p), QStringLiteral("0123456789"))) {
            Report(log, block, QStringLiteral("First 4 characters must be numeric"));
            break;
        }
    }
    // The fifth character is upper-cased first, so a lowercase letter passes.
    if (!FoundIn(CharAt(text, 5).toUpper(), kCapitals + QStringLiteral("0123456789")))
        Report(log, block, QStringLiteral("Fifth character is illegal"));
}

void CheckShipStation(ValidationLog& log, const QVariant& shipStation)
{
    if (IsBlank(shipStation))
        Report(log, QStringLiteral("7"), kNotMarked);
}

void CheckPromotionStatus(ValidationLog& log, const QVariant& status)
{
    const QString block = QStringLiteral("8");
    if (IsBlank(status)) {
        Report(log, block, kNotMarked);
        return;
    }
    static const QStringList valid{QStringLiteral("REGULAR"), QStringLiteral("FROCKED"), QStringLiteral("SELECTED"),
                                   QStringLiteral("SPOT")};
    // An exact, case-sensitive match against the four words.
    if (!valid.contains(TextOf(status)))
        Report(log, block, QStringLiteral("Invalid value"));
}

void CheckDateReported(ValidationLog& log, const QVariant& date)
{
    const QString block = QStringLiteral("9");
    if (IsBlank(date)) {
        Report(log, block, kNotMarked);
        return;
    }
    if (!IsValidReportDate(date))
        Report(log, block, QStringLiteral("Invalid value"));
}

// ---------------------------------------------------------------- Blocks 10 to 21

void CheckOccasion(ValidationLog& log, Flag periodic, Flag detInd, Flag frocking, Flag special)
{
    const QString block = QStringLiteral("10-13");
    const bool other = isSet(periodic) || isSet(detInd) || isSet(frocking);
    // Special must stand alone: Periodic with Special is reported, Special alone passes. When none
    // of the four is set, "Not marked" is reported.
    if (isSet(special)) {
        if (other)
            Report(log, block, QStringLiteral("Cannot combine special with any other occasion for report"));
        return;
    }
    if (!other)
        Report(log, block, kNotMarked);
}

void CheckFromDate(ValidationLog& log, const QVariant& fromDate, const QVariant& toDate)
{
    const QString block = QStringLiteral("14");
    if (IsBlank(fromDate)) {
        Report(log, block, kNotMarked);
        return;
    }
    // A bad format stops here, before any comparison.
    if (!IsValidReportDate(fromDate)) {
        Report(log, block, QStringLiteral("Invalid date format"));
        return;
    }
    // An invalid Block 15 is left for CheckToDate to report, so nothing is compared.
    if (!IsValidReportDate(toDate))
        return;
    if (ParseReportDate(TextOf(fromDate)) > ParseReportDate(TextOf(toDate)))
        Report(log, block, QStringLiteral("From date cannot be later than the date in Block 15"));
}

void CheckToDate(ValidationLog& log, const QVariant& rate, const QVariant& fromDate, const QVariant& toDate,
                 Flag periodic, Flag active, Flag inactive, Flag tar)
{
    const QString block = QStringLiteral("15");
    if (IsBlank(toDate)) {
        Report(log, block, kNotMarked);
        return;
    }
    if (!IsValidReportDate(toDate)) {
        Report(log, block, QStringLiteral("Invalid date format"));
        return;
    }
    if (isSet(periodic)) {
        // Periodic reports must also end on a date IsValidToDate accepts for the rate and duty
        // status. A failed result tests false and carries the reason appended to the message.
        const ToDateCheck end = IsValidToDate(rate, TextOf(toDate), isSet(active), isSet(inactive), isSet(tar));
        if (!end)
            Report(log, block, QStringLiteral("Invalid periodic end date, ") + end.reason);
    }
    // The span tests need both dates, and a bad Block 14 is reported by CheckFromDate.
    if (!IsValidReportDate(fromDate))
        return;
    const QDate from = ParseReportDate(TextOf(fromDate));
    const QDate to = ParseReportDate(TextOf(toDate));
    // Example: 10 Jan 2020 to 10 Apr 2021 gives 15 months with day 10 >= 10, which is reported.
    // Ending 9 Apr 2021 gives 15 months but day 9 < 10, which passes.
    const int months = monthIndex(to) - monthIndex(from);
    if (months > 15 || (months == 15 && to.day() >= from.day()))
        Report(log, block, QStringLiteral("Invalid period of report, cannot be over 15 months"));
    // When From is later, months is negative, so only this message appears.
    if (from > to)
        Report(log, block, QStringLiteral("To date cannot be earlier than the date in Block 14"));
}

void CheckTypeOfReport(ValidationLog& log, Flag regular, Flag concurrent, Flag opsCdr)
{
    if (!isSet(regular) && !isSet(concurrent) && !isSet(opsCdr))
        Report(log, QStringLiteral("17-19"), kNotMarked);
}

void CheckPhysicalReadiness(ValidationLog& log, const QVariant& code)
{
    const QString block = QStringLiteral("20");
    if (IsBlank(code)) {
        Report(log, block, kNotMarked);
        return;
    }
    const QString text = TextOf(code);
    // The expected form is a code letter, a slash and two letters, as in "P/WS". CharAt counts
    // from 1, while mid(2, 2) counts from 0, so both point past the first character.
    if (CharAt(text, 2) != QLatin1String("/"))
        Report(log, block, QStringLiteral("Invalid physical readiness format"));
    if (!FoundIn(CharAt(text, 1), QStringLiteral("PFEMN")))
        Report(log, block, QStringLiteral("Invalid PRT Code (") + CharAt(text, 1) + QLatin1Char(')'));
    const QString bodyFat = text.mid(2, 2);
    if (!FoundIn(bodyFat, QStringLiteral("WS|NS|MW|XX")))
        Report(log, block, QStringLiteral("Invalid Height/Weight or Body Fat Code (") + bodyFat + QLatin1Char(')'));
}

void CheckBilletSubcat(ValidationLog& log, Flag nob, const QVariant& billetSubcat)
{
    const QString block = QStringLiteral("21");
    if (IsBlank(billetSubcat)) {
        Report(log, block, kNotMarked);
        return;
    }
    // A NOB report needs exactly "NA", and the general subcategory test still runs afterwards.
    if (isSet(nob) && TextOf(billetSubcat) != QLatin1String("NA"))
        Report(log, block, QStringLiteral("Billet Subcategory must be NA for NOB report"));
    if (!IsValidBilletSubcat(billetSubcat))
        Report(log, block, QStringLiteral("Invalid Billet Subcategory"));
}

// ---------------------------------------------------------------- Blocks 22 to 31

void CheckReportingSenior(ValidationLog& log, const QVariant& reportingSenior)
{
    const QString block = QStringLiteral("22");
    if (IsBlank(reportingSenior)) {
        Report(log, block, kNotMarked);
        return;
    }
    const QString text = TextOf(reportingSenior);
    CharacterRule(log, block, text, kCapitals + QStringLiteral(" ,"));
    QString given;
    if (!check::SurnameRule(log, block, text, given))
        return;
    // Only the first given word is limited to one character here. "J ALLEN" passes because later
    // words are not measured.
    if (firstWordTooLong(given))
        Report(log, block, kOnlyInitials);
}

void CheckRSGrade(ValidationLog& log, const QVariant& grade)
{
    const QString block = QStringLiteral("23");
    if (IsBlank(grade)) {
        Report(log, block, kNotMarked);
        return;
    }
    CharacterRule(log, block, TextOf(grade), kCapitals + QStringLiteral("1234"));
    // Blanks are trimmed before the list and prefix tests, though CharacterRule saw the untrimmed
    // text.
    const QString g = TrimBlanks(TextOf(grade));
    static const QStringList others{
        QStringLiteral("GEN"), QStringLiteral("LGEN"), QStringLiteral("MGEN"), QStringLiteral("BGEN"),
        QStringLiteral("COL"), QStringLiteral("LTC"),  QStringLiteral("MAJ"),  QStringLiteral("CPT"),
        QStringLiteral("1LT"), QStringLiteral("2LT"),  QStringLiteral("CWO5"), QStringLiteral("CIV")};
    const QString last = g.right(1);
    // Accepted grades are: a grade IsOfficerGrade knows, one of the listed other-service grades,
    // any GS or SES prefix, or a grade whose last character is among the listed ones. For example,
    // "COL" passes by the list and "GS13" by its prefix.
    const bool valid = IsOfficerGrade(QVariant(g)) || others.contains(g) || g.startsWith(QLatin1String("GS"))
                       || g.startsWith(QLatin1String("SES"))
                       || (!last.isEmpty() && QStringLiteral("RAN123CSM").contains(last));
    if (!valid)
        Report(log, block, QStringLiteral("Grade is not valid"));
}

// Takes a value and reports nothing.
void CheckNoRule(ValidationLog&, const QVariant&) {}

void CheckRSTitle(ValidationLog& log, const QVariant& title)
{
    if (IsBlank(title))
        Report(log, QStringLiteral("25"), kNotMarked);
}

void CheckRSSSN(ValidationLog& log, const QVariant& ssn)
{
    if (IsBlank(ssn) || TextOf(ssn) == QLatin1String("000000000"))
        Report(log, QStringLiteral("27"), kNotMarked);
}

void CheckDuties(ValidationLog&, const QVariant&, const QVariant&) {}

void CheckDateCounseled(ValidationLog& log, const QVariant& dateCounseled)
{
    const QString block = QStringLiteral("30");
    if (IsBlank(dateCounseled)) {
        Report(log, block, QStringLiteral("Cannot be blank"));
        return;
    }
    const QString text = TextOf(dateCounseled);
    // Besides a valid report date, only the exact texts NOT PERF and NOT REQ are accepted.
    if (text != QLatin1String("NOT PERF") && text != QLatin1String("NOT REQ") && !IsValidReportDate(dateCounseled))
        Report(log, block, QStringLiteral("Contains an invalid value"));
}

void CheckCounselor(ValidationLog& log, const QVariant& dateCounseled, const QVariant& counselor, Flag nob)
{
    const QString block = QStringLiteral("31");
    // A Null date counseled equals nothing and differs from nothing: no rule applies.
    if (IsNullValue(dateCounseled))
        return;
    const QString date = TextOf(dateCounseled);
    const bool notReq = date == QLatin1String("NOT REQ");
    const bool notPerf = date == QLatin1String("NOT PERF");
    // The name tests run only on a non-NOB report with a real date and a named counselor. Their
    // return skips the NOT PERF and NOT REQ rules below.
    if (!isSet(nob) && !notReq && !notPerf && !IsBlank(counselor)) {
        const QString name = TextOf(counselor);
        // Parentheses are allowed in a counselor's name, unlike the reporting senior's.
        CharacterRule(log, block, name, kCapitals + QStringLiteral("() ,"));
        QString given;
        if (!check::SurnameRule(log, block, name, given))
            return;
        if (firstWordTooLong(given))
            Report(log, block, kOnlyInitials);
        return;
    }
    // NOT PERF needs an explanation and NOT REQ forbids one. A dated NOB report falls through both
    // tests, so its Block 31 is not checked.
    if (notPerf && IsBlank(counselor))
        Report(log, block, QStringLiteral("Must contain explaination for 'NOT PERF' in Block 30"));
    if (notReq && !IsBlank(counselor))
        Report(log, block, QStringLiteral("Cannot contain a value if Block 30 is 'NOT REQ'"));
}

// ---------------------------------------------------------------- Blocks 33 to 52

void CheckTraits(ValidationLog& log, Flag nob, const QVariant&, const Marks& marks, const QVariant&)
{
    // Each mark's block is 33 plus its position. On NOB any mark of 0 or more is a fault.
    // Otherwise each unmarked trait is reported on its own, so an empty sheet gives seven
    // messages.
    for (int i = 0; i < 7; ++i) {
        const int mark = MarkOrNone(marks[i]);
        const QString block = QString::number(33 + i);
        if (isSet(nob)) {
            if (mark > -1)
                Report(log, block, QStringLiteral("Trait grades marked for NOB report"));
        } else if (mark == -1) {
            Report(log, block, QStringLiteral("Trait grade not marked"));
        }
    }
}

void CheckEvalNoRule(ValidationLog&) {}

void CheckCareerRecommendations(ValidationLog& log, Flag nob, const QVariant& rate, const QVariant& recommendA,
                                const QVariant& recommendB)
{
    // The block is 41 on evaluations and 40 on fitness reports. Either recommendation being filled
    // is enough to report.
    if (isSet(nob) && (!IsBlank(recommendA) || !IsBlank(recommendB)))
        Report(log, isEval(rate) ? QStringLiteral("41") : QStringLiteral("40"),
               QStringLiteral("Cannot list career recommendations on NOB report"));
}

void CheckRater(ValidationLog& log, const QVariant& rater, const QVariant& seniorRater)
{
    const QString block = QStringLiteral("42");
    const QString text = TextOf(rater);
    // A blank rater or NONE AVAILABLE skips every rater test, the same-person test included.
    if (IsBlank(rater) || text == QLatin1String("NONE AVAILABLE"))
        return;
    if (sameText(rater, seniorRater))
        Report(log, block, kSameAsRater);
    CharacterRule(log, block, text, kCapitals + QStringLiteral("()/ ,"));
    QString rest;
    if (!check::SurnameRule(log, block, text, rest))
        return;
    // Example: "J AB, LT" splits at the comma into given "J AB" and grade part ", LT". The first
    // word "J" passes, but the trimmed rest "AB" is longer than one character and is reported.
    const bool blank = rest.contains(QLatin1Char(' '));
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (blank && comma >= 0) {
        const QString given = rest.left(comma);
        const qsizetype firstBlank = given.indexOf(QLatin1Char(' '));
        if ((firstBlank >= 0 ? given.left(firstBlank) : given).size() > 1)
            Report(log, block, kOnlyInitials);
        if (firstBlank >= 0 && TrimBlanks(given.mid(firstBlank + 1)).size() > 1)
            Report(log, block, kOnlyInitials);
        const QString gradePart = rest.mid(comma);
        // The grade part starts at the comma, so mid(2) drops the comma and its blank before
        // testing for an empty grade.
        if (!gradePart.contains(QStringLiteral(", ")))
            Report(log, block, QStringLiteral("A space must follow the comma preceding the rate/grade"));
        else if (IsBlank(QVariant(gradePart.mid(2))))
            Report(log, block, QStringLiteral("Must supply the Rater's rate/grade"));
    } else if (blank) {
        Report(log, block, QStringLiteral("Rater name must be followed by a comma and the rate/grade of the rater"));
    } else if (rest.size() > 1) {
        Report(log, block, kOnlyInitials);
    }
}

void CheckComments(ValidationLog& log, const QVariant& rate, const QVariant& comments, const Marks& marks)
{
    // Comments are only demanded when blank; present comments are never read.
    if (!IsBlank(comments))
        return;
    // The block is 43 on evaluations and 41 on fitness reports.
    const QString block = isEval(rate) ? QStringLiteral("43") : QStringLiteral("41");
    if (anyMarkIs(marks, 1))
        Report(log, block, QStringLiteral("Comments are required to justify any Performance Trait = 1.0"));
    if (countProgressing(marks) > 2)
        Report(log, block, QStringLiteral("Comments are required to justify any 3 or more traits graded as Progressing"));
    // eoIndex gives position 2 on evaluations and 1 on fitness reports, matching the mark orders
    // TraitMarks builds.
    if (MarkOrNone(marks[eoIndex(rate)]) == 2)
        Report(log, block, QStringLiteral("Comments are required to justify the trait EO graded as Progressing"));
}

void CheckPromotionRecom(ValidationLog& log, Flag nob, const QVariant& rate, const QVariant& physicalReadiness,
                         const Marks& marks, const Number& promotionRecom)
{
    // The block is 45 on evaluations and 42 on fitness reports.
    const QString block = isEval(rate) ? QStringLiteral("45") : QStringLiteral("42");
    const int recom = MarkOrNone(promotionRecom);
    if (isSet(nob)) {
        // NOB accepts only 0, so an unmarked recommendation (-1) is reported here too.
        if (recom != 0)
            Report(log, block, QStringLiteral("Promotion recommendation must be marked NOB for NOB report"));
        return;
    }
    if (recom == -1) {
        Report(log, block, QStringLiteral("Not Marked"));
        return;
    }
    const QString prefix = QStringLiteral("Cannot mark individual as Promotable, Must or Early Promote with ");
    // Values above 2 are the recommendations the message names as Promotable, Must and Early
    // Promote. Low trait marks bar them, and each of the three tests reports on its own.
    if (recom > 2) {
        if (anyMarkIs(marks, 1))
            Report(log, block, prefix + QStringLiteral("any trait graded as Significant Problems"));
        if (countProgressing(marks) > 2)
            Report(log, block, prefix + QStringLiteral("any 3 or more traits graded as Significant Problems or Progressing"));
        const int eo = MarkOrNone(marks[eoIndex(rate)]);
        if (eo > 0 && eo < 3)
            Report(log, block, prefix + QStringLiteral("the trait EO graded as Significant Problems or Progressing"));
    }
    // Values above 3, Must and Early Promote, are also tested against the PRT code and the junior
    // officer grades.
    if (recom > 3) {
        const QString prt = TextOf(physicalReadiness);
        // Blocked codes start with F, or start with P and hold NS in the third and fourth
        // characters, as in "P/NS".
        if (prt.startsWith(QLatin1Char('F')) || (prt.startsWith(QLatin1Char('P')) && prt.mid(2, 2) == QLatin1String("NS")))
            Report(log, block, QStringLiteral("Cannot mark individual as Must Promote or Early Promote with 3 Failed "
                                              "PRTs in four years. Verify prior reports"));
        if (IsOfficerGrade(rate) && FoundIn(PaygradeOf(rate), QStringLiteral("O1*O2")))
            Report(log, block, QStringLiteral("Cannot mark individual as Must Promote or Early Promote if member is an "
                                              "ENS or LTJG"));
    }
}

void CheckSummary(ValidationLog& log, Flag nob, const QVariant& rate, const Number& promotionRecom,
                  const Number& sp, const Number& prog, const Number& prom, const Number& mp, const Number& ep)
{
    // The block is 46 on evaluations and 43 on fitness reports.
    const QString block = isEval(rate) ? QStringLiteral("46") : QStringLiteral("43");
    // Null counts become -1 here rather than 0, so under NOB a Null count is reported like any
    // nonzero one.
    const int counts[5] = {MarkOrNone(sp), MarkOrNone(prog), MarkOrNone(prom), MarkOrNone(mp), MarkOrNone(ep)};
    if (isSet(nob)) {
        for (int c : counts) {
            if (c != 0) {
                Report(log, block, QStringLiteral("Summary entries must be 0 for NOB report"));
                break;
            }
        }
        return;
    }
    const int recom = MarkOrNone(promotionRecom);
    // Recommendations 1 to 5 pick SP, Prog, Prom, MP and EP in that order. For example, a
    // recommendation of 4 with an MP count of 0 is a conflict. A value of 0 or a Null
    // recommendation is never compared.
    if (recom >= 1 && recom <= 5 && counts[recom - 1] == 0)
        Report(log, block, QStringLiteral("Summary line conflict with promotion recommendation"));
    // The counts are added in 32 bits: a large count cannot overflow the sum.
    qint64 total = 0;
    for (int c : counts)
        total += c;
    const QString paygrade = PaygradeOf(QVariant(TextOf(rate).toUpper()));
    // The quota test takes the upper-cased rate's paygrade, the total of all five counts, and the
    // MP and EP counts.
    if (!WithinPromotionQuota(paygrade, static_cast<int>(total), counts[3], counts[4]))
        Report(log, block, QStringLiteral("Not within TAVHQ guidelines"));
}

void CheckRetention(ValidationLog& log, Flag nob, Flag retentionYes, Flag retentionNo)
{
    // Only non-NOB reports need a retention choice. Either flag is enough, and both set are not
    // reported.
    if (!isSet(nob) && !isSet(retentionYes) && !isSet(retentionNo))
        Report(log, QStringLiteral("47"), kNotMarked);
}

void CheckRSAddress(ValidationLog& log, const QVariant& rate, const QVariant& address)
{
    // The block is 48 on evaluations and 44 on fitness reports.
    if (IsBlank(address))
        Report(log, isEval(rate) ? QStringLiteral("48") : QStringLiteral("44"), kNotMarked);
}

void CheckSeniorRater(ValidationLog& log, const QVariant& seniorRater, const QVariant& rater)
{
    const QString block = QStringLiteral("49");
    // Unlike Block 42, a blank senior rater is reported, while NONE AVAILABLE skips every later
    // test.
    if (IsBlank(seniorRater)) {
        Report(log, block, kNotMarked);
        return;
    }
    const QString text = TextOf(seniorRater);
    if (text == QLatin1String("NONE AVAILABLE"))
        return;
    if (sameText(seniorRater, rater))
        Report(log, block, kSameAsRater);
    // Digits 1 to 4 are allowed because the senior rater's rate/grade follows the name.
    CharacterRule(log, block, text, kCapitals + QStringLiteral("1234()/ ,"));
    QString given;
    if (!check::SurnameRule(log, block, text, given))
        return;
    const std::optional<QString> remainder = nameThenGrade(
        log, block, given, QStringLiteral("Rater name must be followed by a comma and the rate/grade of the rater"));
    if (!remainder)
        return;
    // The remainder begins with ", ", so mid(2) is the grade, trimmed before being tested against
    // the officer and enlisted lists.
    const QString grade = TrimBlanks(remainder->mid(2));
    if (grade.isEmpty())
        Report(log, block, QStringLiteral("Must supply the senior rater's rate/grade"));
    if (!IsOfficerGrade(QVariant(grade)) && !IsEnlisted(QVariant(grade)))
        Report(log, block, QStringLiteral("Invalid senior rater rate/grade"));
}

void CheckConcurrentRSInfo(ValidationLog& log, const QVariant& rate, Flag concurrent, const QVariant& rsInfo)
{
    // The block is 52 on evaluations and 47 on fitness reports.
    const QString block = isEval(rate) ? QStringLiteral("52") : QStringLiteral("47");
    // A non-concurrent report must leave this block empty.
    if (!isSet(concurrent)) {
        if (!IsBlank(rsInfo))
            Report(log, block, QStringLiteral("Must be blank on a non-concurrent report"));
        return;
    }
    if (IsBlank(rsInfo)) {
        Report(log, block, kNotMarked);
        return;
    }
    QString text = TextOf(rsInfo);
    // Line breaks become blanks so an entry typed over several lines reads as one "SURNAME, I I,
    // GRADE, COMMAND, UIC" text.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    CharacterRule(log, block, text, kCapitals + QStringLiteral("0123456789 ,"));
    QString given;
    if (!check::SurnameRule(log, block, text, given))
        return;
    const std::optional<QString> remainder = nameThenGrade(
        log, block, given,
        QStringLiteral("Reporting Senior name must be followed by a comma and the rate/grade of the reporting senior"));
    if (!remainder)
        return;
    const QString gradePart = remainder->mid(2);
    // From here each missing separator stops the check, so only the first layout fault is
    // reported.
    if (IsBlank(QVariant(gradePart))) {
        Report(log, block, QStringLiteral("Must supply the reporting senior's rate/grade"));
        return;
    }
    if (!gradePart.contains(QLatin1Char(','))) {
        Report(log, block, QStringLiteral("Reporting senior rate/grade must be followed by a comma and the command of "
                                          "the reporting senior"));
        return;
    }
    if (!gradePart.contains(QStringLiteral(", "))) {
        Report(log, block, QStringLiteral("A space must follow the comma preceding the reporting senior rate/grade"));
        return;
    }
    // Adding 2 skips the comma and its blank, so ", COMMAND, UIC" leaves "COMMAND, UIC".
    const QString command = gradePart.mid(gradePart.indexOf(QLatin1Char(',')) + 2);
    if (!command.contains(QLatin1Char(','))) {
        Report(log, block, QStringLiteral("Reporting senior command must be followed by a comma and the UIC of the "
                                          "reporting senior"));
        return;
    }
    if (!command.contains(QStringLiteral(", "))) {
        Report(log, block, QStringLiteral("A space must follow the comma preceding the reporting senior command"));
        return;
    }
    const QString uic = command.mid(command.indexOf(QLatin1Char(',')) + 2);
    // The UIC is whatever follows the comma after the command, so "N12345" or any trailing extra
    // text of six or more characters is reported, while "12345" passes.
    if (uic.size() >= 6)
        Report(log, block, QStringLiteral("Only the reporting senior UIC may follow the comma preceding the reporting "
                                          "senior command"));
}

} // namespace kt
