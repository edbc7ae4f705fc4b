/*
 * Reads a folder's reports into SummaryMember values and prints the data of the letter's pages.
 * ReadSummaryMembers copies each field once from a read-only, name-ordered snapshot and computes
 * the trait average at the same recordset position. PrintSummaryLetterData prints the header
 * blocks from the first member, the first 46 members in two columns, and group figures over all
 * members. PrintSummaryContinuationData prints a header and up to 98 members from a given index
 * and returns where it stopped, so the calls chain from sheet to sheet.
 */
#include "print/SummaryLetterData.h"

#include "core/Paygrade.h"
#include "core/FolderSummary.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "core/db/Database.h"
#include "print/Primitives.h"
#include "print/SummaryLetterForms.h"

#include <QLocale>

namespace kt::print {

namespace {

const QString kDataFace = QStringLiteral("Courier New");

bool IsSet(const QVariant& flag)
{
    // Null counts as not set; any other value counts by its toBool.
    return !IsNullValue(flag) && flag.toBool();
}

// A number as the runtime writes it before centring: a whole number without decimals.
QVariant NumberOf(const QVariant& text)
{
    const double n = NumericValue(text.toString());
    // A whole number becomes a qint32, so "4" centres as 4, while 2.5 stays a double.
    if (n == double(qint32(n)))
        return qint32(n);
    return n;
}

void Text(PrintDevice& device, int x, int y, const QVariant& value, double size)
{
    Guarded([&] { PrintTextAt(device, x, y, value, size); });
}

// The data prologue: a blank at the top left, then the data font, no empty line.
void DataPrologue(PrintDevice& device)
{
    Text(device, 0, 0, QStringLiteral(" "), 10);
    device.setFontName(kDataFace);
    device.setFontBold(false);
    device.setFontTransparent(true);
}

// Blocks 1 to 13, from the page's first member.
void PrintHeader(PrintDevice& device, const SummaryMember& m, int memberCount)
{
    // Enlisted rates print "NA" in block 7 and the member's UIC in block 11; other rates print the
    // desig in block 7 and "NA" in block 11.
    const bool enlisted = IsEnlisted(m.rate);
    Text(device, 500, 1120, m.reportingSenior, 12);
    Text(device, 3790, 1120, m.rsGrade, 12);
    if (!IsNullValue(m.rsSSN))
        Text(device, 7380, 1120, FormatSSN(m.rsSSN), 12);
    Text(device, 9280, 1120, m.rsUIC, 12);
    Text(device, 500, 1580, PaygradeOf(m.rate), 12);
    Text(device, 3790, 1580, m.promotionStatus, 12);
    Text(device, 7380, 1580, enlisted ? QVariant(QStringLiteral("NA")) : m.desig, 12);
    // The first set flag wins, in the order Active, TAR, Inactive; with none set, "AT/ADSW"
    // prints. Report type works the same way: Regular, then Concurrent, otherwise "OPS CDR".
    const char* duty = IsSet(m.active) ? "ACTIVE" : IsSet(m.tar) ? "TAR" : IsSet(m.inactive) ? "INACTIVE" : "AT/ADSW";
    Text(device, 9280, 1580, QString::fromLatin1(duty), 12);
    Text(device, 500, 2070, m.billetSubcat, 12);
    const char* type = IsSet(m.regular) ? "REGULAR" : IsSet(m.concurrent) ? "CONCURRENT" : "OPS CDR";
    Text(device, 3790, 2070, QString::fromLatin1(type), 12);
    Text(device, 7380, 2070, enlisted ? m.uic : QVariant(QStringLiteral("NA")), 12);
    if (!IsNullValue(m.toDate))
        Text(device, 9280, 2070, FormatReportDate(m.toDate), 12);
    // The member count is centred in width 17. Each breakout count is centred in width 12 under
    // its column, and a Null count leaves its column blank.
    Text(device, 1000, 2980, CenterText(QVariant(qint32(memberCount)), 17), 12);
    constexpr int countX[] = {3370, 4800, 6440, 8070, 9720};
    for (int i = 0; i < 5; ++i)
        if (!IsNullValue(m.summary[i]))
            Text(device, countX[i], 2980, CenterText(NumberOf(m.summary[i]), 12), 12);
}

// Member k (from 1) of a page whose columns hold rows members each.
void PrintMember(PrintDevice& device, const SummaryMember& m, int k, int rows)
{
    // Members 1 to rows fill the left column, top down; later members fill the right column. With
    // rows R, member R + 1 heads the right column at row 0.
    const bool left = k <= rows;
    const int r = left ? k - 1 : k - rows - 1;
    const int y = 3840 + 220 * r;
    if (!IsNullValue(m.name)) {
        const QString name = m.name.toString();
        const qsizetype comma = name.indexOf(QLatin1Char(','));
        // Only the text before the first comma prints, so a name without a comma prints nothing.
        // Left-column names sit 20 above the row's other texts.
        if (comma >= 0)
            Text(device, left ? 400 : 6000, left ? 3820 + 220 * r : y, name.left(comma), 10);
    }
    if (!IsNullValue(m.ssn))
        Text(device, left ? 3210 : 8800, y, m.ssn.toString().right(4), 10);
    // NOB takes precedence over a trait average and prints 40 further right.
    if (IsSet(m.nob))
        Text(device, left ? 4840 : 10400, y, QStringLiteral("NOB"), 10);
    else if (!m.traitAverage.isEmpty())
        Text(device, left ? 4800 : 10360, y, m.traitAverage, 10);
}

// A trait average as printed ("3.67"), in hundredths.
qint64 Hundredths(const QString& average)
{
    // Joins the digits, so "3.67" gives 367 and "" gives 0. This relies on the average being
    // printed with exactly two decimals.
    qint64 n = 0;
    for (QChar c : average)
        if (c.isDigit())
            n = n * 10 + c.digitValue();
    return n;
}

// The format "0.00": the locale's decimal sign, no digit grouping (1210.00, not 1,210.00).
QString TwoDecimals(double value)
{
    // A default-constructed QLocale, so the decimal sign follows the application's default locale.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

} // namespace

QList<SummaryMember> ReadSummaryMembers(const QString& dbPath, const QString& folderKey)
{
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE Parent = ? ORDER BY Name"),
                                        {folderKey}, db::RecordsetType::Snapshot, db::ReadOnlyOption);
    QList<SummaryMember> members;
    const int count = rs.recordCount();
    members.reserve(count);
    // The loop runs recordCount times and moves to the next record after each member is built.
    for (int i = 0; i < count; ++i, rs.moveNext()) {
        auto f = [&rs](const char* name) { return rs.value(QLatin1String(name)); };
        SummaryMember m;
        m.reportingSenior = f("ReportingSenior");
        m.rsGrade = f("RSGrade");
        m.rsSSN = f("RSSSN");
        m.rsUIC = f("RSUIC");
        m.rate = f("Rate");
        m.promotionStatus = f("PromotionStatus");
        m.desig = f("Desig");
        m.billetSubcat = f("BilletSubcat");
        m.uic = f("UIC");
        m.toDate = f("ToDate");
        m.rsAddress = f("RSAddress");
        m.active = f("Active");
        m.tar = f("TAR");
        m.inactive = f("Inactive");
        m.regular = f("Regular");
        m.concurrent = f("Concurrent");
        m.nob = f("NOB");
        m.summary = {f("SummarySP"), f("SummaryProg"), f("SummaryProm"), f("SummaryMP"), f("SummaryEP")};
        m.name = f("Name");
        m.ssn = f("SSN");
        // The average is taken from the current record, as an Eval or a FitRep depending on the
        // rate's paygrade.
        m.traitAverage = TraitAverage(IsEvalPaygrade(m.rate) ? QStringLiteral("Eval") : QStringLiteral("FitRep"), rs);
        members.append(m);
    }
    db.close();
    return members;
}

void PrintSummaryLetterData(PrintDevice& device, const QList<SummaryMember>& members,
                            const SummaryLetterChoices& choices)
{
    if (members.isEmpty())
        return;
    const SummaryMember& first = members.first();
    const int n = int(members.size());
    DataPrologue(device);
    PrintHeader(device, first, n);

    // The group total adds every member's average as printed, also those of members on
    // the continuation sheets and of NOB members that have one.
    qint64 total = 0;
    for (int k = 1; k <= n; ++k) {
        const SummaryMember& m = members[k - 1];
        if (k <= SummaryFirstPageMembers)
            PrintMember(device, m, k, SummaryFirstPageRows);
        // The total covers all n members, including those printed on continuation sheets.
        total += Hundredths(m.traitAverage);
    }

    if (choices.onTimeYes)
        Text(device, 3760, 9080, QStringLiteral("X"), 12);
    if (choices.onTimeNo)
        Text(device, 4740, 9080, QStringLiteral("X"), 12);
    const QString headCount = CenterText(QVariant(qint32(n)), 12);
    // Example: averages "3.00" and "4.00" total 700 hundredths, so the total prints 7.00 and the
    // average 700 / 100 / 2 = 3.50. A zero total prints the count and "NOB" instead of the
    // average, and leaves the total box empty.
    if (total > 0) {
        Text(device, 9860, 9080, CenterText(TwoDecimals(total / 100.0), 12), 12);
        Text(device, 9860, 9580, headCount, 12);
        Text(device, 9860, 10080, CenterText(TwoDecimals(total / 100.0 / n), 12), 12);
    } else {
        Text(device, 9860, 9580, headCount, 12);
        Text(device, 9860, 10080, CenterText(QStringLiteral("NOB"), 12), 12);
    }
    // Marks the continuation sheet box when more members exist than page 1 holds.
    if (n > SummaryFirstPageMembers)
        Text(device, 11120, 10600, QStringLiteral("X"), 12);
    Guarded([&] { PrintTextBlock(device, 420, 11850, choices.isicAddress, 10, 35, 4); });
    if (!IsNullValue(first.rsAddress))
        Guarded([&] { PrintTextBlock(device, 420, 13280, first.rsAddress, 10, 35, 4); });
    Text(device, 1020, 14600, choices.created, 8);
}

int PrintSummaryContinuationData(PrintDevice& device, const QList<SummaryMember>& members, int first)
{
    // An index at or past the end prints nothing and returns the index unchanged.
    if (first >= members.size())
        return first;
    DataPrologue(device);
    // The header count is the whole letter's member count, not the count on this sheet.
    PrintHeader(device, members[first], int(members.size()));
    int k = 1;
    int i = first;
    for (; k <= SummaryContinuationMembers && i < members.size(); ++k, ++i)
        PrintMember(device, members[i], k, SummaryContinuationRows);
    return i;
}

} // namespace kt::print
