// The request form: its kind, the mailing address, and the page as recorded.
#include "RecordingCompare.h"

#include "core/Settings.h"
#include "print/RecordingBackend.h"
#include "print/RequestForm.h"

using namespace kt;
using namespace kt::print;

namespace {

// Fixture for the request form tests: each test gets a recording device and freshly initialised
// settings, so earlier setting writes cannot leak in.
class RequestFormTest : public kt::test::TempEnvTest {
protected:
    RecordingBackend* recording = nullptr;
    // MakeRecordingDevice stores the backend pointer into recording, so recording must be declared
    // first; with the order swapped, recording's own nullptr initializer would run afterwards and
    // wipe the pointer.
    std::unique_ptr<PrintDevice> device = MakeRecordingDevice(&recording);

    void SetUp() override { InitSettings(); }

    // Keeps only lines drawn in Courier New, which is the font the tests look for the filled-in
    // values in. The form's own captions use other fonts, such as LinePrinter and Times New Roman.
    QStringList dataLines() const
    {
        QStringList out;
        for (const QString& line : recording->lines())
            if (line.contains(QLatin1String("\"Courier New\"")))
                out << line;
        return out;
    }
};

// The match is case-sensitive, and any caption that does not name PSR falls back to Microfiche, so
// "psr" in lower case still yields Microfiche.
TEST(RequestKindOfCaption, PSRWhenTheCaptionNamesIt)
{
    EXPECT_EQ(RequestKindOfCaption(QStringLiteral("Kestrane - Request PSR Information")), RequestKind::PSR);
    EXPECT_EQ(RequestKindOfCaption(QStringLiteral("Kestrane - Request Microfiche Information")), RequestKind::Microfiche);
    EXPECT_EQ(RequestKindOfCaption(QStringLiteral("Kestrane - Request psr Information")), RequestKind::Microfiche);
}

TEST_F(RequestFormTest, PSRFormWithEveryBoxFilled)
{
    // The second address line is 47 characters long, longer than the forty-character wrap width,
    // so the recording also covers a wrapped line.
    PrintPSRRequest(*device, RequestKind::PSR,
                    {QStringLiteral("ABLE, ANN B"), QStringLiteral("123-45-6789"), QStringLiteral("BM2"),
                     QStringLiteral("26DEC17"),
                     QStringLiteral("ANN ABLE\r\n12 MAIN STREET APARTMENT 4 BUILDING SEVEN NORTH\r\nANYTOWN, ST 12345-6789")});
    // The blank form and its data go out in a single job on a portrait page.
    EXPECT_EQ(recording->jobsBegun(), 1);
    EXPECT_EQ(recording->jobsEnded(), 1);
    EXPECT_EQ(recording->orientation(), Orientation::Portrait);
    kt::test::ExpectRecording(QStringLiteral("letters/request_form_psr.rec"), recording->text());
}

TEST_F(RequestFormTest, MicroficheFormNamesTheKindInItsTwoTexts)
{
    PrintPSRRequestForm(*device, RequestKind::Microfiche);
    const QStringList lines = recording->lines();
    EXPECT_TRUE(lines.contains(R"x(text 450 2090 "LinePrinter" 8 0 "ADDRESS TO WHICH MICROFICHE IS TO BE MAILED (INCLUDE 9-DIGIT ZIP CODE)")x"));
    EXPECT_TRUE(lines.contains(R"(text 450 5460 "Times New Roman" 12 0 "I request a copy of my Microfiche. I understand that this request will be responded to")"));
}

TEST_F(RequestFormTest, EmptyBoxesPrintNothingVisibleAndTheSsnOnlyItsDigits)
{
    // An SSN made only of dashes leaves no digits, so its box prints an empty string like the
    // others.
    PrintPSRRequestData(*device, {QString(), QStringLiteral("--"), QString(), QString(), QString()});
    for (const QString& line : dataLines())
        EXPECT_TRUE(line.endsWith(QLatin1String("\"\""))) << line.toStdString();
    // Clearing the recording makes the second call's lines the only ones checked.
    recording->clear();
    // The digits 12345 are laid out again with dashes after the third and fifth digits: "123-45-",
    // with the trailing dash kept even though no more digits follow.
    PrintPSRRequestData(*device, {QString(), QStringLiteral("12-34-5"), QString(), QString(), QString()});
    EXPECT_TRUE(dataLines().contains(R"(text 8110 1170 "Courier New" 10 0 "123-45-")"));
}

TEST_F(RequestFormTest, AddressWrapsAtFortyAndStopsAtTenLines)
{
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("LINE %1").arg(i);
    // Twelve lines are joined with CRLF, the same separator the address box receives from the
    // form.
    PrintPSRRequestData(*device, {QString(), QString(), QString(), QString(), twelve.join(QStringLiteral("\r\n"))});
    QStringList address;
    for (const QString& line : dataLines())
        if (line.startsWith(QLatin1String("text 700 ")))
            address << line;
    ASSERT_EQ(address.size(), 10);
    EXPECT_EQ(address.first(), R"(text 700 2500 "Courier New" 10 0 "LINE 1")");
    EXPECT_EQ(address.last(), R"(text 700 4660 "Courier New" 10 0 "LINE 10")");
}

TEST_F(RequestFormTest, MailingAddressFromTheSettingOrAPlaceholder)
{
    // With no setting written, the placeholder address has four lines.
    EXPECT_EQ(RequestMailingLines().size(), 4);
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("RequestMailingAddress"),
                 QStringLiteral("OFFICE\r\nSECTION"));
    EXPECT_EQ(RequestMailingLines(), (QStringList{"OFFICE", "SECTION"}));
    // Six lines in the setting are cut to the first four. The fourth prints at y 11180, and "5"
    // appears nowhere in the recording.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("RequestMailingAddress"),
                 QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6"));
    EXPECT_EQ(RequestMailingLines(), (QStringList{"1", "2", "3", "4"}));
    PrintPSRRequestForm(*device, RequestKind::PSR);
    EXPECT_TRUE(recording->lines().contains(R"(text 450 11180 "Times New Roman" 12 0 "4")"));
    EXPECT_FALSE(recording->text().contains(QLatin1String("\"5\"")));
}

} // namespace
