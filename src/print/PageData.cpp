/*
 * Prints one report row into the fields of the front and back pages of either form. Each helper
 * reads a named column of the row and places it at fixed twip coordinates through the primitives,
 * each call wrapped in Guarded. Null values and false flags print nothing. The two front pages
 * share one routine that swaps the trait columns and drops OpsCdr for the eval form. The back
 * pages differ in layout and in their retention and statement marks. SplitDuties and
 * CommentsFormatOf work out the duties lines and the comments' size and width from the row.
 */
#include "print/PageData.h"

#include "core/CommentsLine.h"
#include "core/FolderSummary.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "print/Primitives.h"

namespace kt::print {

namespace {

// The mark put in a checked flag, a trait column or a promotion column.
const QString kMark = QStringLiteral("X");
// The longest first duties line, in characters, that fits beside the primary duty box.
constexpr int kDutiesFirstLine = 69;

// The page prologue of the data procedures: optionally a blank at (0, 0), then Courier
// New, not bold, transparent, and an empty line.
void DataPrologue(PrintDevice& device, bool blankFirst)
{
    // The front pages and the eval back print a blank at (0, 0) first; the FitRep back passes
    // false and does not.
    if (blankFirst)
        Guarded([&] { PrintTextAt(device, 0, 0, QStringLiteral(" "), 10); });
    device.setFontName(QStringLiteral("Courier New"));
    device.setFontBold(false);
    device.setFontTransparent(true);
    device.printLine();
}

bool IsTrue(const QVariant& v)
{
    // Null counts as false, so a Null flag never prints a mark.
    return !IsNullValue(v) && v.toBool();
}

void Text(PrintDevice& d, int x, int y, const QVariant& value, double size = 12)
{
    Guarded([&] { PrintTextAt(d, x, y, value, size); });
}

void Centred(PrintDevice& d, int x, int y, const QVariant& value, int width)
{
    // The value is centred within the given count of characters, then printed at the default 12
    // points.
    Text(d, x, y, CenterText(value, width));
}

void Ssn(PrintDevice& d, int x, int y, const QVariant& value)
{
    // An SSN is formatted first, then centred in 13 characters.
    Text(d, x, y, CenterText(FormatSSN(value), 13));
}

void Date(PrintDevice& d, int x, int y, const QVariant& value)
{
    // A Null date prints nothing; any other value goes through FormatReportDate.
    if (IsNullValue(value))
        return;
    Text(d, x, y, FormatReportDate(value));
}

void Flag(PrintDevice& d, int x, int y, const QVariant& value)
{
    if (IsTrue(value))
        Text(d, x, y, kMark);
}

// A mark 0 to 5 as the index of its column; -1 for no mark (Null, -1, anything else).
int MarkColumn(const QVariant& value)
{
    if (IsNullValue(value))
        return -1;
    bool ok = false;
    const int mark = value.toInt(&ok);
    // For example, 3 gives column 3, while 6, -1 or text that is not a number all give -1.
    return ok && mark >= 0 && mark <= 5 ? mark : -1;
}

void Trait(PrintDevice& d, int y, const QVariant& value, const int (&columns)[6])
{
    const int column = MarkColumn(value);
    if (column >= 0)
        Text(d, columns[column], y, kMark);
}

void Block(PrintDevice& d, int x, int y, const QVariant& text, double size, int width, int maxLines)
{
    Guarded([&] { PrintTextBlock(d, x, y, text, size, width, maxLines); });
}

void Identification(PrintDevice& d, const ReportRow& row)
{
    // The name, rate, designator and SSN head both pages, all on the line at y 650.
    Text(d, 486, 650, row[QStringLiteral("Name")]);
    Centred(d, 5835, 650, row[QStringLiteral("Rate")], 7);
    Centred(d, 7145, 650, row[QStringLiteral("Desig")], 12);
    Ssn(d, 9155, 650, row[QStringLiteral("SSN")]);
}

void FrontData(PrintDevice& d, const ReportRow& row, bool eval)
{
    DataPrologue(d, true);
    Identification(d, row);
    Flag(d, 660, 1100, row[QStringLiteral("Active")]);
    Flag(d, 1260, 1100, row[QStringLiteral("TAR")]);
    Flag(d, 1840, 1100, row[QStringLiteral("Inactive")]);
    Flag(d, 2410, 1100, row[QStringLiteral("ATADSW")]);
    Text(d, 3480, 1125, row[QStringLiteral("UIC")]);
    Centred(d, 4405, 1125, row[QStringLiteral("ShipStation")], 25);
    Text(d, 8410, 1125, row[QStringLiteral("PromotionStatus")]);
    Date(d, 9995, 1125, row[QStringLiteral("DateReported")]);
    Flag(d, 1550, 1580, row[QStringLiteral("Periodic")]);
    Flag(d, 3135, 1580, row[QStringLiteral("DetInd")]);
    Flag(d, 5010, 1580, row[QStringLiteral("Frocking")]);
    Flag(d, 6585, 1580, row[QStringLiteral("Special")]);
    Date(d, 8000, 1595, row[QStringLiteral("FromDate")]);
    Date(d, 9900, 1595, row[QStringLiteral("ToDate")]);
    Flag(d, 1560, 2045, row[QStringLiteral("NOB")]);
    Flag(d, 3145, 2045, row[QStringLiteral("Regular")]);
    Flag(d, 5020, 2045, row[QStringLiteral("Concurrent")]);
    // The eval front has no OpsCdr box, so that flag is left out.
    if (!eval)
        Flag(d, 6595, 2045, row[QStringLiteral("OpsCdr")]);
    Centred(d, 7190, 2085, row[QStringLiteral("PhysicalReadiness")], 12);
    Centred(d, 9165, 2085, row[QStringLiteral("BilletSubcat")], 13);
    Centred(d, 390, 2590, row[QStringLiteral("ReportingSenior")], 20);
    Centred(d, 3410, 2590, row[QStringLiteral("RSGrade")], 6);
    Centred(d, 4426, 2590, row[QStringLiteral("RSDesig")], 6);
    Centred(d, 5440, 2590, row[QStringLiteral("RSTitle")], 16);
    Centred(d, 8050, 2590, row[QStringLiteral("RSUIC")], 6);
    Ssn(d, 9165, 2590, row[QStringLiteral("RSSSN")]);
    Block(d, 440, 3085, row[QStringLiteral("Achievements")], 10, 91, 3);
    Centred(d, 555, 4025, row[QStringLiteral("PrimaryDuty")], 15);
    // Duties print only when there is non-blank text: the first line beside the primary duty box,
    // then up to three lines of at most 90 characters below it.
    const QVariant duties = row[QStringLiteral("Duties")];
    if (!IsNullValue(duties) && !TrimBlanks(duties.toString()).isEmpty()) {
        const DutiesSplit split = SplitDuties(duties);
        Text(d, 2950, 4089, split.firstLine, 10);
        if (!split.continuation.isEmpty())
            Guarded([&] { PrintWrappedLines(d, 440, 4309, split.continuation, 10); });
    }
    // The counseling date is taken as printed text, upper-cased, and then centred in 10
    // characters.
    Text(d, 3995, 5225, CenterText(PrintedText(row[QStringLiteral("DateCounseled")]).toUpper(), 10));
    Centred(d, 5555, 5225, row[QStringLiteral("Counseler")], 17);

    // The six mark columns are shared by all five traits; a mark of 0 lands in the first column.
    static const int columns[6] = {1530, 4130, 4850, 7570, 8300, 11050};
    // The columns read differ by form: FitRep reads PROF, EO, MIL, TEAM and MIS, while eval reads
    // PROF, QUAL, EO, MIL and PA.
    const char* const traits[5] = {"PROF", eval ? "QUAL" : "EO", eval ? "EO" : "MIL", eval ? "MIL" : "TEAM",
                                   eval ? "PA" : "MIS"};
    // There is one row per trait, each roughly 1690 twips below the last.
    const int rows[5] = {7840, 9520, 11220, 12910, 14590};
    for (int i = 0; i < 5; ++i)
        Trait(d, rows[i], row[QString::fromLatin1(traits[i])], columns);
}

void Comments(PrintDevice& d, const ReportRow& row, int x, int y, int maxLines)
{
    // The pitch and the text come from the same row, so the block's size and wrap width follow
    // that row's pitch.
    const CommentsFormat format = CommentsFormatOf(row[QStringLiteral("CommentsPitch")]);
    Block(d, x, y, row[QStringLiteral("Comments")], format.size, format.width, maxLines);
}

// The promotion recommendation, and the summary counts unless the report is marked NOB
// (or has no recommendation at all).
void Promotion(PrintDevice& d, const ReportRow& row, int markY, const int (&markX)[6], int countsY)
{
    const QVariant recom = row[QStringLiteral("PromotionRecom")];
    const int column = MarkColumn(recom);
    // The recommendation mark is centred in 7 characters at its column.
    if (column >= 0)
        Text(d, markX[column], markY, CenterText(kMark, 7));
    // A Null recommendation, a 0, or one that is not a number prints no counts. A 0 still marks
    // the first column; for example, 3 marks column 3 and prints all five counts.
    if (IsNullValue(recom) || recom.toInt() == 0)
        return;
    const char* const counts[5] = {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"};
    for (int i = 0; i < 5; ++i)
        Text(d, markX[i + 1], countsY, CenterText(row[QString::fromLatin1(counts[i])], 7));
}

// A text handed whole to one line: its line breaks print as blanks.
QString OneLine(const QVariant& value)
{
    QString text = PrintedText(value);
    // CR LF is replaced before the lone characters, so each pair becomes one blank rather than
    // two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

DutiesSplit SplitDuties(const QVariant& value)
{
    DutiesSplit split;
    // Null or all-blank duties give two empty strings.
    if (IsNullValue(value))
        return split;
    const QString t = TrimBlanks(value.toString());
    if (t.isEmpty())
        return split;
    auto trimEnd = [](QString s) {
        while (s.endsWith(u' '))
            s.chop(1);
        return s;
    };
    // A CR LF is looked for first, anywhere in the text; only when there is none is the first lone
    // LF used.
    qsizetype p = t.indexOf(QStringLiteral("\r\n"));
    qsizetype length = 2;
    if (p < 0) {
        p = t.indexOf(u'\n');
        length = 1;
    }
    // A break at index 68 or earlier splits the text there and drops the break. For example,
    // "Division officer\r\nWatch stander" gives "Division officer" and "Watch stander".
    if (p >= 0 && p + 1 <= kDutiesFirstLine) {
        split.firstLine = trimEnd(t.left(p));
        split.continuation = trimEnd(t.mid(p + length));
        return split;
    }
    // With no break, a text of at most 69 characters is the whole first line.
    if (p < 0 && t.size() <= kDutiesFirstLine) {
        split.firstLine = t;
        return split;
    }
    // Otherwise the first 69 characters, with trailing blanks cut, are searched for their last
    // blank; this also covers a break that comes too late.
    const QString head = trimEnd(t.left(kDutiesFirstLine));
    const qsizetype blank = head.lastIndexOf(u' ');
    // With no blank there, nothing goes beside the box and the whole text moves to the
    // continuation.
    if (blank < 0) {
        split.continuation = t;
        return split;
    }
    // The first line keeps its trailing blank; for example, a blank at index 60 gives a first line
    // of 61 characters.
    split.firstLine = t.left(blank + 1);
    split.continuation = trimEnd(t.mid(blank + 1));
    return split;
}

CommentsFormat CommentsFormatOf(const QVariant& pitch)
{
    const QString text = IsNullValue(pitch) ? QString() : pitch.toString();
    // Only the first two characters are read. A size that is zero, negative or not a number (which
    // fails the test) falls back to 10.
    double size = NumericValue(text.left(2));
    if (!(size > 0))
        size = 10;
    return {size, CommentsLineLength(text)};
}

void PrintFitRepFrontData(PrintDevice& device, const ReportRow& row) { FrontData(device, row, false); }
void PrintEvalFrontData(PrintDevice& device, const ReportRow& row) { FrontData(device, row, true); }

void PrintFitRepBackData(PrintDevice& d, const ReportRow& row)
{
    DataPrologue(d, false);
    Identification(d, row);
    static const int traitX[6] = {1530, 4130, 4850, 7570, 8300, 11050};
    Trait(d, 3525, row[QStringLiteral("LEAD")], traitX);
    Trait(d, 5435, row[QStringLiteral("TAC")], traitX);
    // Each recommendation gets two lines of 10 characters at 12 points.
    Block(d, 7380, 5910, row[QStringLiteral("RecommendA")], 12, 10, 2);
    Block(d, 9400, 5910, row[QStringLiteral("RecommendB")], 12, 10, 2);
    Comments(d, row, 440, 6870, 18);
    static const int promotionX[6] = {1560, 2640, 3650, 4690, 5690, 6690};
    Promotion(d, row, 11885, promotionX, 12395);
    Block(d, 7780, 11540, row[QStringLiteral("RSAddress")], 10, 29, 5);
    Flag(d, 7910, 13120, row[QStringLiteral("StatementYes")]);
    Flag(d, 10950, 13120, row[QStringLiteral("StatementNo")]);
    const QVariant info = row[QStringLiteral("RSInfo")];
    // RSInfo prints on one line with its line breaks turned into blanks, and is skipped when Null.
    if (!IsNullValue(info))
        Text(d, 486, 14590, OneLine(info));
}

void PrintEvalBackData(PrintDevice& d, const ReportRow& row)
{
    DataPrologue(d, true);
    Identification(d, row);
    static const int traitX[6] = {1550, 4120, 4840, 7600, 8310, 11050};
    Trait(d, 2290, row[QStringLiteral("TEAM")], traitX);
    Trait(d, 4720, row[QStringLiteral("LEAD")], traitX);
    // The average is formed by TraitAverage reading the row's fields by name, and printed only
    // when it is not empty.
    const QString average = TraitAverage(QStringLiteral("Eval"), [&row](const QString& f) { return row.value(f); });
    if (!average.isEmpty())
        Text(d, 960, 5900, average);
    Block(d, 2345, 5720, row[QStringLiteral("RecommendA")], 12, 12, 2);
    Block(d, 4450, 5720, row[QStringLiteral("RecommendB")], 12, 12, 2);
    Text(d, 6545, 5940, row[QStringLiteral("Rater")]);
    Comments(d, row, 440, 6630, 16);
    Block(d, 440, 10780, row[QStringLiteral("Qualifications")], 10, 91, 2);
    static const int promotionX[6] = {1600, 2680, 3690, 4730, 5730, 6730};
    Promotion(d, row, 11935, promotionX, 12445);
    // Yes wins: when both retention flags are set, only the Yes box is marked.
    if (IsTrue(row[QStringLiteral("RetentionYes")]))
        Text(d, 10810, 11470, kMark);
    else if (IsTrue(row[QStringLiteral("RetentionNo")]))
        Text(d, 9210, 11470, kMark);
    Block(d, 7730, 12020, row[QStringLiteral("RSAddress")], 10, 30, 3);
    Text(d, 440, 13475, row[QStringLiteral("SeniorRater")]);
    // As with retention, Yes wins when both statement flags are set.
    if (IsTrue(row[QStringLiteral("StatementYes")]))
        Text(d, 2520, 14140, kMark);
    else if (IsTrue(row[QStringLiteral("StatementNo")]))
        Text(d, 5554, 14140, kMark);
    // Unlike the FitRep back, RSInfo here is wrapped as a block of two 35-character lines.
    Block(d, 6155, 13945, row[QStringLiteral("RSInfo")], 12, 35, 2);
}

} // namespace kt::print
