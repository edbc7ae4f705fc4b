// The four form pages, blank and filled, against recordings checked by hand.
#include "print/FormProcedures.h"
#include "print/PageData.h"
#include "print/RecordingBackend.h"

#include "PrintTestSupport.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace kt::print;
using kt::test::ExpectGolden;
using kt::test::FullRow;

namespace {

// Fixture holding a recording device and the backend it records into; MakeRecordingDevice fills
// rec through its pointer argument, and SetUp gives every test a fresh pair, so nothing recorded
// by one test reaches the next.
class FormPagesTest : public kt::test::TempEnvTest {
protected:
    void SetUp() override { device = MakeRecordingDevice(&rec); }
    std::unique_ptr<PrintDevice> device;
    RecordingBackend* rec = nullptr;
};

// Each page is drawn as rules, then boxes, then form text, and the recording keeps that order, so
// calling these in another order would change every stored recording even if the printed page
// looked the same.
TEST_F(FormPagesTest, BlankPagesMatchTheirRecordings)
{
    const struct {
        const char* file;
        const forms::FormPage& page;
    } pages[] = {
        {"fitrep_front_blank.txt", forms::FitRepFrontPage()},
        {"eval_front_blank.txt", forms::EvalFrontPage()},
        {"fitrep_back_blank.txt", forms::FitRepBackPage()},
        {"eval_back_blank.txt", forms::EvalBackPage()},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.file);
        // A fresh device for each page, since reusing one would start the second page's recording
        // with the first page's lines.
        device = MakeRecordingDevice(&rec);
        DrawFormRules(*device, p.page);
        DrawFormBoxes(*device, p.page);
        PrintFormText(*device, p.page);
        ExpectGolden(QString::fromLatin1(p.file), rec->text());
    }
}

// Pins how many elements each page's tables hold, so an added or dropped rule or box fails here
// before it shows up as a shifted recording. The fronts have 41 rules each (frame twice plus 39),
// but the fitness report has one more mark box than the evaluation.
TEST_F(FormPagesTest, FormElementCounts)
{
    // The frame twice and the rules; the mark boxes.
    EXPECT_EQ(forms::FitRepFrontPage().rules.size(), 2 + 39);
    EXPECT_EQ(forms::EvalFrontPage().rules.size(), 2 + 39);
    EXPECT_EQ(forms::FitRepFrontPage().boxes.size(), 43);
    EXPECT_EQ(forms::EvalFrontPage().boxes.size(), 42);
    EXPECT_EQ(forms::FitRepBackPage().rules.size(), 32);
    EXPECT_EQ(forms::FitRepBackPage().boxes.size(), 14);
    EXPECT_EQ(forms::EvalBackPage().rules.size(), 36);
    EXPECT_EQ(forms::EvalBackPage().boxes.size(), 17);
}

// Each data procedure runs twice: once with a row filled for its form, and once with a
// default-constructed ReportRow, whose recording shows what the page prints when no field has a
// value.
TEST_F(FormPagesTest, DataOfFullAndNullRowsMatchTheirRecordings)
{
    const struct {
        const char* name;
        void (*procedure)(PrintDevice&, const ReportRow&);
        const char* type;
    } pages[] = {
        {"fitrep_front", PrintFitRepFrontData, "FitRep"},
        {"eval_front", PrintEvalFrontData, "Eval"},
        {"fitrep_back", PrintFitRepBackData, "FitRep"},
        {"eval_back", PrintEvalBackData, "Eval"},
    };
    // Each on a fresh device: a page's first empty line stands where the device left off.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        for (bool full : {true, false}) {
            device = MakeRecordingDevice(&rec);
            // The type string must match the procedure, because FullRow fills the fields of that
            // form and a mismatched row would leave the page's own fields empty.
            p.procedure(*device, full ? FullRow(QString::fromLatin1(p.type)) : ReportRow());
            ExpectGolden(QString::fromLatin1(p.name) + (full ? QStringLiteral("_full.txt") : QStringLiteral("_null.txt")),
                         rec->text());
        }
    }
}

// SplitDuties keeps at most 69 characters on the first line. For example, 70 characters with no
// blank leave the first line empty and move everything to the continuation. In the word case, a62
// plus "ABC " ends at 66, and "DE" ends at 68, still inside 69, yet goes to the continuation with
// "FGH". A line break beyond character 69 is kept inside the continuation rather than splitting
// there.
TEST(SplitDuties, FirstLineAndContinuation)
{
    const QString a62 = QString(62, u'a');
    const struct {
        const char* name;
        QVariant duties;
        QString first;
        QString rest;
    } cases[] = {
        {"Null", QVariant(), "", ""},
        {"CR LF at position 30", QString(29, u'd') + QStringLiteral("\r\nrest  "), QString(29, u'd'), "rest"},
        {"LF alone", QStringLiteral("ab\ncd"), "ab", "cd"},
        {"exactly 69 characters", QString(69, u'e'), QString(69, u'e'), ""},
        {"70 characters without blank", QString(70, u'e'), "", QString(70, u'e')},
        {"word ending at 68 still moves", a62 + QStringLiteral("ABC DE FGH"), a62 + QStringLiteral("ABC "),
         QStringLiteral("DE FGH")},
        {"CR LF beyond 69 stays in the continuation", QStringLiteral("w ").repeated(40) + QStringLiteral("\r\nx"),
         QStringLiteral("w ").repeated(34), QStringLiteral("w ").repeated(6) + QStringLiteral("\r\nx")},
        {"blanks around are trimmed", QStringLiteral("   short   "), "short", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DutiesSplit split = SplitDuties(c.duties);
        EXPECT_EQ(split.firstLine, c.first);
        EXPECT_EQ(split.continuation, c.rest);
    }
}

// Only the "12 POINT" pitch, in both tested spellings, gives 12 points and a width of 75
// characters; every other tested value, including null, empty, "PICA" and "10 POINT", gives 10
// points and 91.
TEST(CommentsFormat, FromThePitch)
{
    const struct {
        QVariant pitch;
        double size;
        int width;
    } cases[] = {
        {QStringLiteral("12 POINT"), 12, 75},
        {QStringLiteral("12 Point"), 12, 75},
        {QStringLiteral("10 POINT"), 10, 91},
        {QVariant(), 10, 91},
        {QStringLiteral("PICA"), 10, 91},
        {QStringLiteral(""), 10, 91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch.toString().toStdString());
        const CommentsFormat f = CommentsFormatOf(c.pitch);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.width, c.width);
    }
}

} // namespace
