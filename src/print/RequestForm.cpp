/*
 * Prints the one-page request form in three passes over a PrintDevice. DrawPSRRequestLines draws
 * the rules. PrintPSRRequestForm prints the fixed captions and sentences, whose wording follows
 * the RequestKind. PrintPSRRequestData prints the member's details in a fixed-pitch face.
 * PrintPSRRequest runs the passes in that order after asking for portrait, then ends the job. Each
 * single line and text call goes through Guarded, and the mailing lines come from KT_Main settings
 * read at print time.
 */
#include "print/RequestForm.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "print/Primitives.h"

namespace kt::print {

namespace {

const QString kCaptionFace = QStringLiteral("LinePrinter");
const QString kSentenceFace = QStringLiteral("Times New Roman");

struct Rule {
    int x1, y1, x2, y2;
    bool box = false;
};

// kRules[0] is the outer box (the "B" flag). The other rules split it at the y values 910, 1500
// and 2090, where PrintPSRRequestForm puts its captions.
constexpr Rule kRules[] = {
    {340, 910, 11430, 5290, true},   // around the details and the request text
    {340, 1500, 11430, 1500},        // under name and SSN
    {340, 2090, 11430, 2090},        // under rank and date
    {5100, 7000, 8400, 7000},        // signature line
    {8000, 910, 8000, 1500},         // between name and SSN
    {5500, 1500, 5500, 2090},        // between rank or rate and date
};

void Draw(PrintDevice& device, const Rule& r)
{
    // Only a box rule passes "B" to DrawLine; the others pass an empty string.
    Guarded([&] { DrawLine(device, r.x1, r.y1, r.x2, r.y2, r.box ? QStringLiteral("B") : QString()); });
}

void Text(PrintDevice& device, int x, int y, const QString& text, double size)
{
    Guarded([&] { PrintTextAt(device, x, y, text, size); });
}

// The face for the texts that follow, and an empty line.
void Face(PrintDevice& device, const QString& face)
{
    device.setFontName(face);
    device.printLine();
}

QString Digits(const QString& text)
{
    // Keeps digits only, so "123-45-6789" reaches FormatSSN as "123456789".
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace

RequestKind RequestKindOfCaption(const QString& caption)
{
    return caption.contains(QLatin1String("PSR")) ? RequestKind::PSR : RequestKind::Microfiche;
}

QStringList RequestMailingLines()
{
    const QString setting = SettingText(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("RequestMailingAddress")));
    if (setting.isEmpty())
        return {QStringLiteral("RECORDS OFFICE"), QStringLiteral("PERFORMANCE RECORDS SECTION"),
                QStringLiteral("STREET ADDRESS"), QStringLiteral("CITY, STATE 00000-0000")};
    // The setting is split on CR LF, and mid(0, 4) keeps no more than the first four lines. A
    // six-line setting prints four lines; a two-line setting prints two.
    return setting.split(QStringLiteral("\r\n")).mid(0, 4);
}

void DrawPSRRequestLines(PrintDevice& device)
{
    // The frame is drawn before RulesPrologue and again as the first rule of the loop after it.
    Draw(device, kRules[0]);
    RulesPrologue(device);
    for (const Rule& r : kRules)
        Draw(device, r);
}

void PrintPSRRequestForm(PrintDevice& device, RequestKind kind)
{
    const bool psr = kind == RequestKind::PSR;
    const QString kindText = psr ? QStringLiteral("PSR") : QStringLiteral("Microfiche");
    const QString record = psr ? QStringLiteral("Performance Summary Record (PSR)") : QStringLiteral("Microfiche");

    // The rules are on the page already, so nothing is put on it first.
    device.setFontBold(false);
    device.setFontTransparent(true);
    // Captions print at size 8 in the caption face and sentences at size 12 in the sentence face.
    // Each Face call also prints an empty line.
    Face(device, kCaptionFace);
    Text(device, 450, 910, QStringLiteral("NAME (LAST, FIRST, MI)"), 8);
    Text(device, 8110, 910, QStringLiteral("SOCIAL SECURITY NUMBER"), 8);
    Text(device, 450, 1500, QStringLiteral("RANK/RATE"), 8);
    Text(device, 5610, 1500, QStringLiteral("DATE OF REQUEST"), 8);
    Text(device, 450, 2090,
         QStringLiteral("ADDRESS TO WHICH ") + kindText.toUpper()
             + QStringLiteral(" IS TO BE MAILED (INCLUDE 9-DIGIT ZIP CODE)"),
         8);
    Face(device, kSentenceFace);
    Text(device, 450, 5460,
         QStringLiteral("I request a copy of my ") + record
             + QStringLiteral(". I understand that this request will be responded to"),
         12);
    Text(device, 450, 5700,
         QStringLiteral("by mail within 60 days, and that the material will be forwarded to the address entered above."),
         12);
    Face(device, kCaptionFace);
    Text(device, 5700, 7000, QStringLiteral("(Requestor's Signature)"), 8);
    Face(device, kSentenceFace);
    Text(device, 450, 10000, QStringLiteral("MAIL TO:"), 12);
    const QStringList lines = RequestMailingLines();
    // Lines step down by LineStep from 10460, so the fourth line sits at 10460 + 3 * LineStep.
    for (int i = 0; i < lines.size(); ++i)
        Text(device, 450, 10460 + LineStep * i, lines[i], 12);
    Face(device, kCaptionFace);
    Text(device, 450, 14700, QStringLiteral("TAVFORM 7704 (7-95)"), 8);
}

void PrintPSRRequestData(PrintDevice& device, const RequestFormData& data)
{
    device.setFontBold(false);
    device.setFontTransparent(true);
    // Each detail is placed 260 below its caption: 1170 under 910, and 1760 under 1500.
    Face(device, QStringLiteral("Courier New"));
    Text(device, 450, 1170, data.name, 10);
    Text(device, 8110, 1170, FormatSSN(Digits(data.ssn)), 10);
    Text(device, 450, 1760, data.rank, 10);
    Text(device, 5610, 1760, data.date, 10);
    // The address goes below the address caption at 2090, as a block starting at 2500.
    Guarded([&] { PrintTextBlock(device, 700, 2500, data.address, 10, 40, 10); });
}

void PrintPSRRequest(PrintDevice& device, RequestKind kind, const RequestFormData& data)
{
    try {
        device.setOrientation(Orientation::Portrait);
    } catch (const PrintError&) {
        // The form prints in the orientation the printer has.
    }
    // The rules, the form text and the data are all on the page before endDocument closes the job.
    DrawPSRRequestLines(device);
    PrintPSRRequestForm(device, kind);
    PrintPSRRequestData(device, data);
    device.endDocument();
}

} // namespace kt::print
