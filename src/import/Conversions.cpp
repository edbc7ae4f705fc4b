/*
 * Converts one source record into a new report row for three source shapes: a database of the
 * program's own kind, matched by field name; a record with the earlier product's field names; and
 * the earlier evaluation program's block layout. Most fields go through step, which skips a field
 * the source lacks and writes only when its rule yields a value. The rules normalize values with
 * the public helpers ImportedReportDate, ImportedSSN, TraitMark and TrimBlanks. Multi-part texts
 * are built by lineJoin and blankJoin, which grow the target through appendLine. The paygrade of
 * the rate sets ReportType and decides which traits, and in the block layout which blocks, are
 * read.
 */
#include "import/Conversions.h"

#include "core/Paygrade.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"

namespace kt::import {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Field names here are ASCII literals, so the Latin-1 conversion keeps them unchanged.
QString lit(const char* s)
{
    return QString::fromLatin1(s);
}

// Field step: runs only when the source has the field.
template <typename Rule>
void step(TargetRow& t, const SourceRow& s, const char* source, const char* target, Rule rule)
{
    if (!s.has(lit(source)))
        return;
    // A rule returning nullopt leaves the target as it was, while a rule returning a Null QVariant
    // still writes Null. The result of set() is ignored, so a refused value leaves the field
    // holding what it had.
    const std::optional<QVariant> v = rule(s[lit(source)]);
    if (v)
        t.set(lit(target), *v);
}

std::optional<QVariant> copy(const QVariant& v)
{
    return v;
}

std::optional<QVariant> dateRule(const QVariant& v)
{
    const std::optional<QDate> d = ImportedReportDate(v);
    // An unreadable or zero date writes nothing, rather than Null.
    return d ? std::optional<QVariant>(QVariant(*d)) : std::nullopt;
}

std::optional<QVariant> ssnRule(const QVariant& v)
{
    return ImportedSSN(v);
}

std::optional<QVariant> trimRule(const QVariant& v)
{
    return TrimBlanks(v);
}

std::optional<QVariant> first25(const QVariant& v)
{
    // Null passes through and is written as Null; a 30-character text keeps its first 25
    // characters.
    return v.isNull() ? v : QVariant(v.toString().left(25));
}

// A flag of the source: a true Boolean or a number other than zero.
bool isTrue(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    bool ok = false;
    // Numbers and numeric texts count by value, so "0" is false and "2" or "-1" true; only the
    // remaining texts are compared with TRUE, T and Y after trimming and upper-casing, so "y " is
    // true.
    const double d = v.toDouble(&ok);
    if (ok)
        return d != 0;
    const QString t = v.toString().trimmed().toUpper();
    return t == QLatin1String("TRUE") || t == QLatin1String("T") || t == QLatin1String("Y");
}

std::optional<QVariant> checkBox(const QVariant& v)
{
    // Always writes a Boolean: true only for the exact text X, so Null, a blank or a lowercase x
    // all give false.
    return QVariant(!v.isNull() && v.toString() == QLatin1String("X"));
}

// Trait code of the block layout: " " no mark, "N" not observed, otherwise the mark.
std::optional<QVariant> traitCode(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    const QString t = v.toString();
    if (t == QLatin1String(" "))
        return QVariant(-1);
    if (t == QLatin1String("N"))
        return QVariant(0);
    // Any other text goes through TraitMark: "3" gives 3, while an out-of-range "9" comes back
    // Null and is still written, clearing the field.
    return TraitMark(v);
}

std::optional<QVariant> plainTrait(const QVariant& v)
{
    return TraitMark(v);
}

// Appends a line after sep when the line passes; a row that holds no text yet starts with
// the line, so no line is lost behind a Null.
void appendLine(TargetRow& t, const char* target, const QVariant& line, const QString& sep)
{
    const QVariant current = t.get(lit(target));
    if (current.isNull())
        t.set(lit(target), line);
    else
        t.set(lit(target), current.toString() + sep + line.toString());
}

// The first field is written as it stands, even Null, and so resets the target; later fields are
// skipped when blank (skipBlank) or Null, otherwise appended after sep. Example with skipBlank:
// parts "A", "  ", "C" give "A\r\nC". When the first field is absent from the source, later lines
// append to whatever the target already held.
void lineJoin(TargetRow& t, const SourceRow& s, const QStringList& fields, const char* target,
              const QString& sep, bool skipBlank)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (!s.has(fields[i]))
            continue;
        const QVariant v = s[fields[i]];
        if (i == 0) {
            t.set(lit(target), v);
            continue;
        }
        if (skipBlank ? IsBlank(v) : v.isNull())
            continue;
        appendLine(t, target, v, sep);
    }
}

// Blank join: the first part trimmed, then every part that is not blank, trimmed, after
// one blank.
void blankJoin(TargetRow& t, const SourceRow& s, const QStringList& fields, const char* target)
{
    // Example: parts " Led ", "the ", " team" give "Led the team".
    for (int i = 0; i < fields.size(); ++i) {
        if (!s.has(fields[i]))
            continue;
        const QVariant v = s[fields[i]];
        if (i == 0) {
            t.set(lit(target), TrimBlanks(v));
            continue;
        }
        if (IsBlank(v))
            continue;
        appendLine(t, target, TrimBlanks(v), QStringLiteral(" "));
    }
}

// lettered("B43", 'A', 'P') yields B43A through B43P, sixteen names.
QStringList lettered(const char* stem, char from, char to)
{
    QStringList out;
    for (char c = from; c <= to; ++c)
        out << lit(stem) + QLatin1Char(c);
    return out;
}

// The promotion recommendation's six boxes (the one marked "X" gives the mark) and the
// five summary counts after it, blocks 45 and 46 of an evaluation, 42 and 43 of a fitness
// report.
void promotionAndSummary(TargetRow& t, const SourceRow& s, const char* promotionBlock, const char* summaryBlock)
{
    const QStringList promotion = lettered(promotionBlock, 'A', 'F');
    // Boxes are scanned A to F and each X overwrites, so the last marked box wins (box C alone
    // gives 2); with none marked, PromotionRecom keeps what it held.
    for (int mark = 0; mark < 6; ++mark)
        if (s.has(promotion[mark]) && s[promotion[mark]].toString() == QLatin1String("X"))
            t.set(QStringLiteral("PromotionRecom"), mark);
    const QStringList summary = lettered(summaryBlock, 'A', 'E');
    const char* const fields[5] = {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"};
    // Summary boxes A to E map in order onto the five Summary fields, copied as they are.
    for (int i = 0; i < 5; ++i)
        step(t, s, summary[i].toLatin1().constData(), fields[i], copy);
}

QString reportType(const QVariant& rate)
{
    if (IsBlank(PaygradeOf(rate)))
        return QStringLiteral("???");
    return IsEvalPaygrade(rate) ? QStringLiteral("Eval") : QStringLiteral("FitRep");
}

} // namespace

std::optional<QDate> ImportedReportDate(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    const QString t = value.toString().left(7);
    // Fewer than seven characters or an all-blank text give no date without parsing.
    if (t.size() < 7 || IsBlank(t))
        return std::nullopt;
    const QDate d = ParseReportDate(t);
    // A parse that lands on ZeroDate is taken as no date as well.
    if (!d.isValid() || d == ZeroDate())
        return std::nullopt;
    return d;
}

QVariant ImportedSSN(const QVariant& value)
{
    if (value.isNull())
        return value;
    QString s = value.toString();
    // The later dash goes first so the earlier one keeps its index: "123-45-6789" loses index 6 to
    // give "123-456789", then index 3 to give "123456789".
    if (s.size() > 6 && s[6] == QLatin1Char('-'))
        s.remove(6, 1);
    if (s.size() > 3 && s[3] == QLatin1Char('-'))
        s.remove(3, 1);
    return s;
}

QVariant TraitMark(const QVariant& value)
{
    if (value.isNull())
        return {};
    // The trimmed text is read as a whole number bounded by -1 and 5; when no number results the
    // mark is Null.
    const std::optional<qint64> mark = SourceWholeNumber(value.toString().trimmed(), -1, 5);
    return mark ? QVariant(int(*mark)) : QVariant();
}

QVariant TrimBlanks(const QVariant& value)
{
    if (value.isNull())
        return value;
    const QString s = value.toString();
    // Only the space character is removed; tabs and other whitespace stay, unlike
    // QString::trimmed().
    int a = 0, b = int(s.size());
    while (a < b && s[a] == QLatin1Char(' '))
        ++a;
    while (b > a && s[b - 1] == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

void CopyKestraneRecord(TargetRow& target, const SourceRow& source, const QStringList& targetFields,
                        const QString& folderKey)
{
    target.set(QStringLiteral("Parent"), folderKey);
    const QStringList& sourceFields = source.table().fields;
    // Positions 0 and 1 are skipped. The bound takes the smaller of the two field counts, but the
    // name at each position comes from the source's list and is searched for among all target
    // fields case-insensitively; the first match receives the value, and a name with no match is
    // dropped.
    for (int i = 2; i < targetFields.size() && i < sourceFields.size(); ++i) {
        const QString name = sourceFields[i];
        for (const QString& f : targetFields)
            if (f.compare(name, Qt::CaseInsensitive) == 0) {
                target.set(f, source[name]);
                break;
            }
    }
}

void ConvertOstrelRecord(TargetRow& t, const SourceRow& s, const QString& folderKey)
{
    t.set(QStringLiteral("Parent"), folderKey);
    // RATE is read only when present, so an export without it is treated as having a Null rate,
    // both for ReportType and for the trait choice below.
    const QVariant rate = s.has(QStringLiteral("RATE")) ? s[QStringLiteral("RATE")] : QVariant();
    t.set(QStringLiteral("ReportType"), reportType(rate));

    step(t, s, "NAME", "Name", copy);
    step(t, s, "RATE", "Rate", copy);
    step(t, s, "DESIG", "Desig", copy);
    step(t, s, "SSN", "SSN", ssnRule);
    step(t, s, "ACTIVE", "Active", copy);
    step(t, s, "TAR", "TAR", copy);
    step(t, s, "INACTIVE", "Inactive", copy);
    step(t, s, "ATADSW", "ATADSW", copy);
    step(t, s, "UIC", "UIC", copy);
    step(t, s, "STATION", "ShipStation", copy);
    step(t, s, "PROSTAT", "PromotionStatus", copy);
    step(t, s, "DATEREPORT", "DateReported", dateRule);
    step(t, s, "PERIODIC", "Periodic", copy);
    step(t, s, "DETIND", "DetInd", copy);
    step(t, s, "DETRS", "Frocking", copy);
    step(t, s, "SPECIAL", "Special", copy);
    step(t, s, "DATEFROM", "FromDate", dateRule);
    step(t, s, "DATETO", "ToDate", dateRule);
    step(t, s, "RPTNOB", "NOB", copy);
    step(t, s, "REGULAR", "Regular", copy);
    step(t, s, "CONCUR", "Concurrent", copy);
    step(t, s, "OPSCDR", "OpsCdr", copy);
    step(t, s, "PRT", "PhysicalReadiness", copy);
    step(t, s, "SUBCAT", "BilletSubcat", copy);
    step(t, s, "REPSEN", "ReportingSenior", copy);
    step(t, s, "SENGRADE", "RSGrade", copy);
    step(t, s, "SENDESIG", "RSDesig", copy);
    step(t, s, "SENUIC", "RSUIC", copy);
    step(t, s, "SENTITLE", "RSTitle", copy);
    step(t, s, "SENSSN", "RSSSN", ssnRule);
    step(t, s, "SENRATER", "SeniorRater", copy);
    step(t, s, "CMDEMPLY", "Achievements", copy);
    step(t, s, "DUTYTITLE", "PrimaryDuty", copy);
    step(t, s, "ASDUTY", "Duties", trimRule);
    step(t, s, "CDATE", "DateCounseled", copy);
    step(t, s, "CNAME", "Counseler", copy);

    // Traits: a plain field holding the mark, or six column flags (NOB, BS ... ES).
    static const char* const kColumns[] = {"NOB", "BS", "GRES", "MS", "AS", "ES"};
    // With the plain field (e.g. PRO) present, the mark comes from it through TraitMark. Otherwise
    // the target starts at -1 and each true flag column stem+NOB, stem+BS, stem+GRES, stem+MS,
    // stem+AS, stem+ES sets its index, so the last true flag wins: PROGRES and PROMS both true
    // give PROF = 3.
    const auto trait = [&](const char* target, const char* stem) {
        if (s.has(lit(stem))) {
            step(t, s, stem, target, plainTrait);
            return;
        }
        t.set(lit(target), -1);
        for (int mark = 0; mark < 6; ++mark) {
            const QString col = lit(stem) + lit(kColumns[mark]);
            if (s.has(col) && isTrue(s[col]))
                t.set(lit(target), mark);
        }
    };
    trait("PROF", "PRO");
    trait("EO", "EQ");
    trait("MIL", "MIL");
    trait("TEAM", "TEAM");
    trait("LEAD", "LEAD");
    // Eval paygrades carry PA and QUAL, the others TAC and MIS; ConvertEvalRecord makes the same
    // split.
    if (IsEvalPaygrade(rate)) {
        trait("PA", "PA");
        trait("QUAL", "QUAL");
    } else {
        trait("TAC", "TAC");
        trait("MIS", "MIS");
    }

    step(t, s, "RECOMA", "RecommendA", trimRule);
    step(t, s, "RECOMB", "RecommendB", trimRule);
    step(t, s, "SIGNRATER", "Rater", copy);
    step(t, s, "COMMENTS", "Comments", copy);
    // Set whether or not the source has COMMENTS.
    t.set(QStringLiteral("CommentsPitch"), QStringLiteral("10 POINT"));
    step(t, s, "QUALS", "Qualifications", copy);
    static const char* const kPromotion[] = {"PROMNOB", "PROMSP", "PROMGRES", "PROMPROM", "PROMMP", "PROMEP"};
    // The last true flag wins; with none true, PromotionRecom keeps what it held.
    for (int mark = 0; mark < 6; ++mark)
        if (s.has(lit(kPromotion[mark])) && isTrue(s[lit(kPromotion[mark])]))
            t.set(QStringLiteral("PromotionRecom"), mark);
    step(t, s, "SUMSP", "SummarySP", copy);
    step(t, s, "SUMGRES", "SummaryProg", copy);
    step(t, s, "SUMPROM", "SummaryProm", copy);
    step(t, s, "SUMMP", "SummaryMP", copy);
    step(t, s, "SUMEP", "SummaryEP", copy);
    step(t, s, "SENADDR", "RSAddress", copy);
    step(t, s, "CONSIGN", "RSInfo", first25);
    step(t, s, "YESRECOM", "RetentionYes", copy);
    step(t, s, "NORECOM", "RetentionNo", copy);
}

void ConvertEvalRecord(TargetRow& t, const SourceRow& s, const QString& folderKey)
{
    t.set(QStringLiteral("Parent"), folderKey);
    // B02 is read directly, without the has() check that step makes.
    const QVariant rate = s[QStringLiteral("B02")];
    t.set(QStringLiteral("ReportType"), reportType(rate));

    step(t, s, "NAME", "Name", copy);
    step(t, s, "B02", "Rate", copy);
    step(t, s, "B03", "Desig", copy);
    step(t, s, "SSN", "SSN", ssnRule);
    step(t, s, "B05A", "Active", checkBox);
    step(t, s, "B05B", "TAR", checkBox);
    step(t, s, "B05C", "Inactive", checkBox);
    step(t, s, "B05D", "ATADSW", checkBox);
    step(t, s, "B06", "UIC", copy);
    step(t, s, "B07", "ShipStation", copy);
    step(t, s, "B08", "PromotionStatus", copy);
    step(t, s, "B09", "DateReported", dateRule);
    step(t, s, "B10", "Periodic", checkBox);
    step(t, s, "B11", "DetInd", checkBox);
    step(t, s, "B12", "Frocking", checkBox);
    step(t, s, "B13", "Special", checkBox);
    step(t, s, "DATEFROM", "FromDate", dateRule);
    step(t, s, "DATETO", "ToDate", dateRule);
    step(t, s, "B16", "NOB", checkBox);
    step(t, s, "B17", "Regular", checkBox);
    step(t, s, "B18", "Concurrent", checkBox);
    step(t, s, "B19", "OpsCdr", checkBox);
    step(t, s, "B20", "PhysicalReadiness", copy);
    step(t, s, "B21", "BilletSubcat", copy);
    step(t, s, "B22", "ReportingSenior", copy);
    step(t, s, "B23", "RSGrade", copy);
    step(t, s, "B24", "RSDesig", copy);
    step(t, s, "B25", "RSTitle", copy);
    step(t, s, "B26", "RSUIC", copy);
    step(t, s, "B27", "RSSSN", ssnRule);
    step(t, s, "SENRATER", "SeniorRater", copy);
    // Achievements joins B28A to B28C; B29A alone is the primary duty and B29B to B29E form
    // Duties.
    blankJoin(t, s, lettered("B28", 'A', 'C'), "Achievements");
    step(t, s, "B29A", "PrimaryDuty", copy);
    blankJoin(t, s, lettered("B29", 'B', 'E'), "Duties");
    step(t, s, "B30", "DateCounseled", copy);
    step(t, s, "B31", "Counseler", copy);
    step(t, s, "B33", "PROF", traitCode);

    // From B34 on, the same block numbers mean different fields by paygrade: B34 is QUAL for an
    // eval but EO otherwise, comments sit in B43 versus B41, and promotion and summary in B45/B46
    // versus B42/B43.
    if (IsEvalPaygrade(rate)) {
        step(t, s, "B34", "QUAL", traitCode);
        step(t, s, "B35", "EO", traitCode);
        step(t, s, "B36", "MIL", traitCode);
        step(t, s, "B37", "PA", traitCode);
        step(t, s, "B38", "TEAM", traitCode);
        step(t, s, "B39", "LEAD", traitCode);
        step(t, s, "B41A", "RecommendA", trimRule);
        step(t, s, "B41B", "RecommendB", trimRule);
        step(t, s, "B42", "Rater", copy);
        // Comments skip blank lines and join with CRLF; Qualifications join with a bare LF and
        // keep blank lines that are not Null.
        lineJoin(t, s, lettered("B43", 'A', 'P'), "Comments", kCrLf, true);
        t.set(QStringLiteral("CommentsPitch"), QStringLiteral("10 POINT"));
        lineJoin(t, s, lettered("B44", 'A', 'B'), "Qualifications", QStringLiteral("\n"), false);
        promotionAndSummary(t, s, "B45", "B46");
        step(t, s, "B47A", "RetentionNo", checkBox);
        step(t, s, "B47B", "RetentionYes", checkBox);
        lineJoin(t, s, lettered("B48", 'A', 'C'), "RSAddress", kCrLf, false);
        // When B49 is present it overwrites the SeniorRater written from SENRATER, cut to 25
        // characters.
        step(t, s, "B49", "SeniorRater", first25);
        lineJoin(t, s, lettered("B52", 'A', 'B'), "RSInfo", kCrLf, false);
    } else {
        step(t, s, "B34", "EO", traitCode);
        step(t, s, "B35", "MIL", traitCode);
        step(t, s, "B36", "TEAM", traitCode);
        step(t, s, "B37", "MIS", traitCode);
        step(t, s, "B38", "LEAD", traitCode);
        step(t, s, "B39", "TAC", traitCode);
        step(t, s, "B40A", "RecommendA", trimRule);
        step(t, s, "B40B", "RecommendB", trimRule);
        lineJoin(t, s, lettered("B41", 'A', 'R'), "Comments", kCrLf, true);
        t.set(QStringLiteral("CommentsPitch"), QStringLiteral("10 POINT"));
        promotionAndSummary(t, s, "B42", "B43");
        // In this layout RSAddress and RSInfo skip blank lines, where the eval layout keeps them.
        lineJoin(t, s, lettered("B44", 'A', 'C'), "RSAddress", kCrLf, true);
        lineJoin(t, s, lettered("B47", 'A', 'C'), "RSInfo", kCrLf, true);
    }
}

} // namespace kt::import
