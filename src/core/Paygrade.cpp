/*
 * Derives a paygrade code from rate text through two ordered tables, whole grade words first and
 * then the rate's last character, with two blanks when neither gives a code. The predicates all go
 * through PaygradeOf and test the resulting code by substring search in a joined code text, so the
 * two-blank result matches none of them. The billet subcategory list is built once and also
 * searched as a substring.
 */
#include "core/Paygrade.h"

#include "core/TextHelpers.h"

#include <QStringList>

namespace kt {

namespace {

const QString kNoPaygrade = QStringLiteral("  ");

struct Code {
    const char* text;
    const char* code;
};

// Whole trimmed text, exact letter case, in this order. No grade word gives O8.
constexpr Code kGradeWords[] = {
    {"ENS", "O1"}, {"LTJG", "O2"}, {"LT", "O3"}, {"LCDR", "O4"}, {"CDR", "O5"}, {"CAPT", "O6"},
    {"RADM", "O7"}, {"VADM", "O9"}, {"WO", "W1"}, {"CWO2", "W2"}, {"CWO3", "W3"}, {"CWO4", "W4"},
};

// Last character of the trimmed text, in this order.
constexpr Code kRateEndings[] = {
    {"R", "E1"}, {"A", "E2"}, {"N", "E3"}, {"3", "E4"}, {"2", "E5"}, {"1", "E6"},
    {"C", "E7"}, {"S", "E8"}, {"M", "E9"},
};

bool isDigitEnding(const QString& last)
{
    return last == QLatin1String("3") || last == QLatin1String("2") || last == QLatin1String("1");
}

} // namespace

QString PaygradeOf(const QVariant& rate)
{
    if (IsNullValue(rate))
        return kNoPaygrade;
    const QString trimmed = TrimBlanks(rate.toString());

    // Exact comparison: "lt" matches no word here and then falls to its last character 'T', which
    // has no ending, so it gets two blanks.
    for (const Code& word : kGradeWords) {
        if (trimmed == QLatin1String(word.text))
            return QLatin1String(word.code);
    }

    const QString last = LastChar(trimmed);
    // Short digit-ended texts have no code: "E3" gives two blanks, while "ET3" gives E4.
    if (isDigitEnding(last) && trimmed.size() <= 2)
        return kNoPaygrade;
    for (const Code& ending : kRateEndings) {
        if (last == QLatin1String(ending.text))
            return QLatin1String(ending.code);
    }
    return kNoPaygrade;
}

bool IsEnlisted(const QVariant& rate)
{
    return QStringLiteral("E1E2E3E4E5E6E7E8E9").contains(PaygradeOf(rate));
}

bool IsEvalPaygrade(const QVariant& rate)
{
    // Only here is the rate upper-cased, so "sr" is an evaluation paygrade (E1) though
    // IsEnlisted("sr") is false.
    const QVariant upper = IsNullValue(rate) ? rate : QVariant(rate.toString().toUpper());
    return QStringLiteral("E1E2E3E4E5E6").contains(PaygradeOf(upper));
}

bool IsFitRepPaygrade(const QVariant& rate)
{
    // A Null or blank rate gives two blanks, which is no evaluation code, so it counts as a
    // fitness report.
    return !IsEvalPaygrade(rate);
}

bool IsOfficerGrade(const QVariant& rate)
{
    if (IsBlank(rate))
        return false;
    return !IsEnlisted(rate);
}

QString BilletSubcatList()
{
    // The lambda runs once, on the first call, and the joined text is reused after that.
    static const QString list = [] {
        QStringList entries = {
            QStringLiteral("NA"), QStringLiteral("BASIC"), QStringLiteral("APPROVED"),
            QStringLiteral("CO AFLOAT"), QStringLiteral("CO ASHORE"), QStringLiteral("OIC"),
            QStringLiteral("SEA COMP"), QStringLiteral("CRF"), QStringLiteral("CANVASSER"),
            QStringLiteral("RESIDENT"), QStringLiteral("INTERN"), QStringLiteral("INSTRUCTOR"),
            QStringLiteral("STUDENT"), QStringLiteral("RESAC1"), QStringLiteral("RESAC6"),
            QStringLiteral("APPROVED"),
        };
        // Adds SPECIAL01 to SPECIAL20, the number padded to two digits.
        for (int i = 1; i <= 20; ++i)
            entries << QStringLiteral("SPECIAL%1").arg(i, 2, 10, QLatin1Char('0'));
        return entries.join(QLatin1Char('*'));
    }();
    return list;
}

bool IsValidBilletSubcat(const QVariant& value)
{
    if (IsNullValue(value))
        return false;
    return BilletSubcatList().contains(value.toString());
}

} // namespace kt
