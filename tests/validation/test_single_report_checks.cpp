/*
 * Tests each block check of a single report on its own. Every check takes a log and one report's
 * values. RunCases runs each case into a fresh log, compares the log's whole text with lines built
 * by P, and expects Errors() exactly when that text is non-empty. Where a case makes several calls
 * they share the log, so the expected text lists the lines of all calls in call order and a
 * passing call adds nothing. Flags are -1 when set and 0 when clear, as in the stored reports.
 */
#include "validation/SingleReportChecks.h"

#include "CheckCase.h"

using namespace kt;
using kt::test::CheckCase;
using kt::test::P;
using kt::test::RunCases;

namespace {

// An empty QVariant, as a field read from a row without a value. Cases use it beside empty and
// blank strings, which some checks treat differently.
const QVariant Null;
QVariant T(const char* text) { return QString::fromLatin1(text); }
// Puts the values into Marks from index 0 on. The trait cases show index 0 as block 33 and index 6
// as block 39, with -1 meaning not marked.
Marks M(std::initializer_list<int> values)
{
    Marks m;
    int i = 0;
    for (int v : values)
        m[i++] = v;
    return m;
}
// Seven marks of 3, which draw none of the trait lines in the recommendation checks.
const Marks kGood = M({3, 3, 3, 3, 3, 3, 3});
const QString kOnlyInitials = QStringLiteral("Only the initial of the first and middle name is allowed");
// Illegal-character lines append the offending characters, each in quotes, in the order they
// appear.
const QString kIllegal = QStringLiteral("Contains illegal characters: ");

} // namespace

TEST(SingleReportChecks, IdentityBlocks)
{
    // A value can draw several lines, one per rule it breaks, e.g. 'VAN DYKE, JOHN' for the space
    // and for the missing middle name. In a name each quoted illegal letter is followed by CR LF;
    // in rates and designators they are joined by a comma and blank. In two-call cases the passing
    // call adds nothing, such as the nine-digit SSN and the duty status with two flags set.
    RunCases({
        {"blank name", [](ValidationLog& l) { CheckName(l, Null); }, P("1", "Not marked")},
        {"good name", [](ValidationLog& l) { CheckName(l, T("DOE, JOHN Q")); }, ""},
        {"name without comma", [](ValidationLog& l) { CheckName(l, T("DOE JOHN Q")); },
         P("1", "Requires a comma following the last name")},
        {"last name with a space and no middle name", [](ValidationLog& l) { CheckName(l, T("VAN DYKE, JOHN")); },
         P("1", "Last name contains a space") + P("1", "Must contain a middle name, middle initial, or NMN")},
        {"no blank after the comma", [](ValidationLog& l) { CheckName(l, T("DOE,JOHN Q")); },
         P("1", "A space is required following the comma")},
        {"no blank after the comma, no middle", [](ValidationLog& l) { CheckName(l, T("DOE,JOHN")); },
         P("1", "A space is required following the comma") + P("1", "Must contain a middle name, middle initial, or NMN")},
        {"lower-case name lists each letter on its own line", [](ValidationLog& l) { CheckName(l, T("do, j q")); },
         P("1", kIllegal + "'d'\r\n, 'o'\r\n, 'j'\r\n, 'q'\r\n")},
        {"rate XYZ", [](ValidationLog& l) { CheckGradeRate(l, T("XYZ")); }, P("2", "Grade/Rate is not valid")},
        {"rates BM1 and CAPT", [](ValidationLog& l) { CheckGradeRate(l, T("BM1")); CheckGradeRate(l, T("CAPT")); }, ""},
        {"rate E3 has no code", [](ValidationLog& l) { CheckGradeRate(l, T("E3")); }, P("2", "Grade/Rate is not valid")},
        {"lower-case rate", [](ValidationLog& l) { CheckGradeRate(l, T("bm1")); }, P("2", kIllegal + "'b', 'm'")},
        {"blank rate", [](ValidationLog& l) { CheckGradeRate(l, T("  ")); }, P("2", "Not marked")},
        {"enlisted AW/SW and A", [](ValidationLog& l) { CheckDesig(l, T("BM2"), T("AW/SW")); CheckDesig(l, T("BM2"), T("A")); }, ""},
        {"enlisted blank designator", [](ValidationLog& l) { CheckDesig(l, T("BM2"), Null); }, ""},
        {"three designators", [](ValidationLog& l) { CheckDesig(l, T("BM2"), T("AW/SW/EOD")); },
         P("3", "Only allowed to list 2 desigs") + P("3", "Second desig is invalid (AW/SW/EOD)")},
        {"first designator invalid", [](ValidationLog& l) { CheckDesig(l, T("BM2"), T("XX/SW")); },
         P("3", "First desig is invalid (XX/SW)")},
        {"single invalid designator", [](ValidationLog& l) { CheckDesig(l, T("BM2"), T("XY")); },
         P("3", "Desig is invalid (XY)")},
        {"officer designators", [](ValidationLog& l) { CheckDesig(l, T("LCDR"), T("1310")); CheckDesig(l, T("LCDR"), T("13A0")); },
         P("3", kIllegal + "'A'")},
        {"officer without designator", [](ValidationLog& l) { CheckDesig(l, T("LCDR"), T("")); }, P("3", "Not marked")},
        {"blank rate", [](ValidationLog& l) { CheckDesig(l, Null, T("1310")); },
         P("3", "Cannot determine officer or enlisted")},
        {"SSN", [](ValidationLog& l) { CheckSSN(l, T(" ")); CheckSSN(l, T("123456789")); }, P("4", "Not marked")},
        {"duty status", [](ValidationLog& l) { CheckDutyStatus(l, 0, 0, 0, 0); CheckDutyStatus(l, -1, -1, 0, 0); },
         P("5", "Must select one of Active, Inactive, TAR, or ATADSW/265")},
        {"UIC 1234", [](ValidationLog& l) { CheckUIC(l, T("1234")); }, P("6", "Must be 5 characters long")},
        {"UIC ABCDE", [](ValidationLog& l) { CheckUIC(l, T("ABCDE")); }, P("6", "First 4 characters must be numeric")},
        {"UIC 1234a and 1234-", [](ValidationLog& l) { CheckUIC(l, T("1234a")); CheckUIC(l, T("1234-")); },
         P("6", "Fifth character is illegal")},
        {"ship or station", [](ValidationLog& l) { CheckShipStation(l, Null); }, P("7", "Not marked")},
        {"promotion status", [](ValidationLog& l) { CheckPromotionStatus(l, T("regular")); CheckPromotionStatus(l, T("SPOT")); },
         P("8", "Invalid value")},
        {"date reported", [](ValidationLog& l) {
             // Of the first three values only 99FEB29 draws Invalid value, since no year ending in
             // 99 has a 29 February; 00FEB29 and the lower-case month 'jul' pass.
             CheckDateReported(l, T("99FEB29")); CheckDateReported(l, T("00FEB29")); CheckDateReported(l, T("99jul15"));
             // The empty string draws Not marked.
             CheckDateReported(l, T(""));
             // A month that is not one of the twelve abbreviations draws the second Invalid value.
             CheckDateReported(l, T("99N*F15"));
         }, P("9", "Invalid value") + P("9", "Not marked") + P("9", "Invalid value")},
    });
}

TEST(SingleReportChecks, OccasionPeriodTypeReadinessAndBillet)
{
    // Periods of 15 months or more draw this line; the cases below put the limit at 15 months less
    // a day.
    const QString over15 = QStringLiteral("Invalid period of report, cannot be over 15 months");
    RunCases({
        {"special with periodic", [](ValidationLog& l) { CheckOccasion(l, -1, 0, 0, -1); },
         P("10-13", "Cannot combine special with any other occasion for report")},
        {"special alone, and no occasion", [](ValidationLog& l) { CheckOccasion(l, 0, 0, 0, -1); CheckOccasion(l, 0, 0, 0, 0); },
         P("10-13", "Not marked")},
        {"period of 15 months less a day", [](ValidationLog& l) {
             // 99JAN15 to 00APR14 is 15 months less a day and passes in both blocks; one day
             // later, 00APR15, is over the limit.
             CheckFromDate(l, T("99JAN15"), T("00APR14"));
             CheckToDate(l, T("LCDR"), T("99JAN15"), T("00APR14"), 0, -1, 0, 0);
         }, ""},
        {"period of 15 months", [](ValidationLog& l) { CheckToDate(l, T("LCDR"), T("99JAN15"), T("00APR15"), 0, -1, 0, 0); },
         P("15", over15)},
        {"period of 16 months", [](ValidationLog& l) { CheckToDate(l, T("LCDR"), T("99JAN15"), T("00MAY01"), 0, -1, 0, 0); },
         P("15", over15)},
        {"from after to is reported under both blocks", [](ValidationLog& l) {
             // Reversed dates are reported twice: under block 14 by the from-date check and under
             // block 15 by the to-date check.
             CheckFromDate(l, T("00JAN01"), T("99DEC31"));
             CheckToDate(l, T("LCDR"), T("00JAN01"), T("99DEC31"), 0, -1, 0, 0);
         }, P("14", "From date cannot be later than the date in Block 15")
                + P("15", "To date cannot be earlier than the date in Block 14")},
        {"impossible to date", [](ValidationLog& l) {
             // An impossible to date draws only block 15; CheckFromDate, which is also given it,
             // adds nothing.
             CheckFromDate(l, T("99JAN15"), T("99FEB30"));
             CheckToDate(l, T("LCDR"), T("99JAN15"), T("99FEB30"), 0, -1, 0, 0);
         }, P("15", "Invalid date format")},
        {"blank dates", [](ValidationLog& l) {
             // Blank dates draw Not marked in each block and no order line.
             CheckFromDate(l, T(""), T(""));
             CheckToDate(l, T("LCDR"), T(""), T(""), 0, -1, 0, 0);
         }, P("14", "Not marked") + P("15", "Not marked")},
        {"bad from date", [](ValidationLog& l) { CheckFromDate(l, T("99XXX01"), T("99DEC31")); }, P("14", "Invalid date format")},
        {"periodic end date of an enlisted rate", [](ValidationLog& l) {
             // For a periodic BM2 the end date must fall on MAR15: JUN15 draws the line naming it,
             // and 24MAR15 passes.
             CheckToDate(l, T("BM2"), T("23JUL01"), T("24JUN15"), -1, -1, 0, 0);
             CheckToDate(l, T("BM2"), T("23APR01"), T("24MAR15"), -1, -1, 0, 0);
         }, P("15", "Invalid periodic end date, for Rate (BM2), valid ToDate is (MAR15)")},
        {"periodic officer without a duty status", [](ValidationLog& l) {
             CheckToDate(l, T("LCDR"), T("23NOV01"), T("24OCT31"), -1, 0, 0, 0);
         }, P("15", "Invalid periodic end date, ")},
        {"a report that is not periodic keeps any end date", [](ValidationLog& l) {
             // With the periodic flag clear, JUN15 passes for BM2.
             CheckToDate(l, T("BM2"), T("23JUL01"), T("24JUN15"), 0, -1, 0, 0);
         }, ""},
        {"type of report", [](ValidationLog& l) { CheckTypeOfReport(l, 0, 0, 0); CheckTypeOfReport(l, 0, 0, -1); },
         P("17-19", "Not marked")},
        {"readiness P/WS and PWS", [](ValidationLog& l) { CheckPhysicalReadiness(l, T("P/WS")); CheckPhysicalReadiness(l, T("PWS")); },
         P("20", "Invalid physical readiness format")},
        {"readiness P/QQ and X/WS", [](ValidationLog& l) { CheckPhysicalReadiness(l, T("P/QQ")); CheckPhysicalReadiness(l, T("X/WS")); },
         P("20", "Invalid Height/Weight or Body Fat Code (QQ)") + P("20", "Invalid PRT Code (X)")},
        {"readiness p/ws", [](ValidationLog& l) { CheckPhysicalReadiness(l, T("p/ws")); },
         P("20", "Invalid PRT Code (p)") + P("20", "Invalid Height/Weight or Body Fat Code (ws)")},
        {"readiness blank", [](ValidationLog& l) { CheckPhysicalReadiness(l, Null); }, P("20", "Not marked")},
        {"billet of an NOB report", [](ValidationLog& l) {
             // With the NOB flag set, both BASIC and XYZ draw the must-be-NA line rather than
             // Invalid; the Null value draws Not marked.
             CheckBilletSubcat(l, -1, T("BASIC"));
             CheckBilletSubcat(l, -1, T("XYZ"));
             CheckBilletSubcat(l, 0, T("NA"));
             CheckBilletSubcat(l, 0, Null);
         }, P("21", "Billet Subcategory must be NA for NOB report") + P("21", "Billet Subcategory must be NA for NOB report")
                + P("21", "Invalid Billet Subcategory") + P("21", "Not marked")},
    });
}

TEST(SingleReportChecks, ReportingSeniorAndCounseling)
{
    RunCases({
        {"reporting seniors that pass", [](ValidationLog& l) {
             // A middle name written out passes; only the first given name is limited to an
             // initial.
             CheckReportingSenior(l, T("SMITH, J M"));
             CheckReportingSenior(l, T("SMITH, J"));
             CheckReportingSenior(l, T("SMITH, J MARK"));
         }, ""},
        {"reporting senior with given names written out", [](ValidationLog& l) {
             // 'JOHN M' and 'JM' each draw the initials line, so two letters together count as a
             // written-out name.
             CheckReportingSenior(l, T("SMITH, JOHN M"));
             CheckReportingSenior(l, T("SMITH, JM"));
         }, P("22", kOnlyInitials) + P("22", kOnlyInitials)},
        {"reporting senior blank", [](ValidationLog& l) { CheckReportingSenior(l, T("")); }, P("22", "Not marked")},
        {"RS grade CWO5", [](ValidationLog& l) { CheckRSGrade(l, T("CWO5")); }, P("23", kIllegal + "'5'")},
        {"RS grade with a trailing blank", [](ValidationLog& l) { CheckRSGrade(l, T("LCDR ")); }, P("23", kIllegal + "' '")},
        {"RS grade blank", [](ValidationLog& l) { CheckRSGrade(l, Null); }, P("23", "Not marked")},
        {"no rule for blocks 24, 26, 28 and 29", [](ValidationLog& l) {
             // Blocks 24, 26, 28 and 29 accept anything, Null included.
             CheckNoRule(l, Null);
             CheckDuties(l, Null, Null);
             CheckEvalNoRule(l);
         }, ""},
        {"RS title", [](ValidationLog& l) { CheckRSTitle(l, Null); }, P("25", "Not marked")},
        {"RS SSN of zeros", [](ValidationLog& l) { CheckRSSSN(l, T("000000000")); CheckRSSSN(l, T("987654321")); },
         P("27", "Not marked")},
        {"date counseled", [](ValidationLog& l) {
             // Empty draws Cannot be blank, while 'NOT PERF' and a date pass. The lower-case 'not
             // perf' is an invalid value, so the words must be upper-case.
             CheckDateCounseled(l, T(""));
             CheckDateCounseled(l, T("NOT PERF"));
             CheckDateCounseled(l, T("24MAY01"));
             CheckDateCounseled(l, T("not perf"));
         }, P("30", "Cannot be blank") + P("30", "Contains an invalid value")},
        {"counselor with an initial and no blank", [](ValidationLog& l) { CheckCounselor(l, T("24MAY01"), T("SMITH,J"), 0); },
         P("31", "A space is required following the comma") + P("31", kOnlyInitials)},
        {"counselor with illegal characters", [](ValidationLog& l) { CheckCounselor(l, T("24MAY01"), T("O'NEIL, J2"), 0); },
         P("31", kIllegal + "''', '2'") + P("31", kOnlyInitials)},
        {"NOB report or NOT PERF leave the name untested", [](ValidationLog& l) {
             // The counselor's name is not tested when the NOB flag is set, when block 30 is 'NOT
             // PERF', or when both are Null, so 'smith' draws nothing.
             CheckCounselor(l, T("24MAY01"), T("smith"), -1);
             CheckCounselor(l, T("NOT PERF"), T("smith"), 0);
             CheckCounselor(l, Null, Null, 0);
         }, ""},
        {"NOT PERF without and NOT REQ with a counselor", [](ValidationLog& l) {
             // 'NOT PERF' needs a counselor, and a blank one counts as none. 'NOT REQ' forbids a
             // counselor even with the NOB flag set.
             CheckCounselor(l, T("NOT PERF"), T(" "), 0);
             CheckCounselor(l, T("NOT REQ"), T("SMITH, J"), -1);
         }, P("31", "Must contain explaination for 'NOT PERF' in Block 30")
                + P("31", "Cannot contain a value if Block 30 is 'NOT REQ'")},
        {"empty date counseled tests the name", [](ValidationLog& l) { CheckCounselor(l, T(""), T("SMITH J"), 0); },
         P("31", "Requires a comma following the last name")},
    });
}

TEST(SingleReportChecks, TraitsCommentsAndPromotionRecommendation)
{
    // Trait blocks run from 33, and other lines move with the rate. For the fitness report EO is
    // the second mark and its comments line is block 41; for the evaluation EO is the third mark
    // and its line is block 43. Must Promote (4) on an LTJG with P/NS readiness draws both the
    // failed-PRT line and the ENS or LTJG line under block 42.
    RunCases({
        {"NOB report without marks passes", [](ValidationLog& l) { CheckTraits(l, -1, T("BM2"), Marks{}, Null); }, ""},
        {"NOB report with a not-observed mark", [](ValidationLog& l) { CheckTraits(l, -1, T("BM2"), M({-1, 0, -1, -1, -1, -1, -1}), Null); },
         P("34", "Trait grades marked for NOB report")},
        {"unmarked first and seventh traits", [](ValidationLog& l) { CheckTraits(l, 0, T("BM2"), M({-1, 0, 3, 3, 3, 3, -1}), Null); },
         P("33", "Trait grade not marked") + P("39", "Trait grade not marked")},
        {"career recommendations on NOB reports", [](ValidationLog& l) {
             // Career recommendations on an NOB report draw block 41 for the BM2 and block 40 for
             // the LCDR; a report with the NOB flag clear may list them.
             CheckCareerRecommendations(l, -1, T("BM2"), T("XO"), Null);
             CheckCareerRecommendations(l, -1, T("LCDR"), Null, T("CO"));
             CheckCareerRecommendations(l, 0, T("LCDR"), T("XO"), Null);
         }, P("41", "Cannot list career recommendations on NOB report")
                + P("40", "Cannot list career recommendations on NOB report")},
        {"comments: two progressing and one SP, EO progressing", [](ValidationLog& l) {
             // Marks 2, 1, 2: the 1 draws the Significant Problems line and also counts toward the
             // three marks at 2 or below. EO, the third mark, is 2 and draws its own line.
             CheckComments(l, T("BM2"), Null, M({2, 1, 2, 3, 3, 3, 3}));
         }, P("43", "Comments are required to justify any Performance Trait = 1.0")
                + P("43", "Comments are required to justify any 3 or more traits graded as Progressing")
                + P("43", "Comments are required to justify the trait EO graded as Progressing")},
        {"comments: the EO place holds the 1", [](ValidationLog& l) {
             // Here EO holds the 1, so only the Significant Problems line and the count-of-three
             // line are drawn, and an EO at 1 draws no EO line. Empty comments count as none.
             CheckComments(l, T("BM2"), T(""), M({2, 2, 1, 3, 3, 3, 3}));
         }, P("43", "Comments are required to justify any Performance Trait = 1.0")
                + P("43", "Comments are required to justify any 3 or more traits graded as Progressing")},
        {"comments given", [](ValidationLog& l) { CheckComments(l, T("LCDR"), T("x"), M({1, 1, 1, 1, 1, 1, 1})); }, ""},
        {"fitness report EO is the second mark", [](ValidationLog& l) { CheckComments(l, T("LCDR"), Null, M({3, 2, 3, 3, 3, 3, 3})); },
         P("41", "Comments are required to justify the trait EO graded as Progressing")},
        {"NOB report with a Null recommendation", [](ValidationLog& l) { CheckPromotionRecom(l, -1, T("BM2"), Null, kGood, std::nullopt); },
         P("45", "Promotion recommendation must be marked NOB for NOB report")},
        {"recommendation 0 on a report that is not NOB", [](ValidationLog& l) { CheckPromotionRecom(l, 0, T("BM2"), Null, kGood, 0); }, ""},
        {"recommendation missing", [](ValidationLog& l) { CheckPromotionRecom(l, 0, T("LCDR"), Null, kGood, std::nullopt); },
         P("42", "Not Marked")},
        {"Promotable with low marks", [](ValidationLog& l) {
             // Promotable (3) with marks 1, 2, 1 draws all three block 45 lines: one for any 1,
             // one for three marks at 2 or below, and one for EO at 1.
             CheckPromotionRecom(l, 0, T("BM2"), T("P/WS"), M({1, 2, 1, 3, 3, 3, 3}), 3);
         }, P("45", "Cannot mark individual as Promotable, Must or Early Promote with any trait graded as Significant Problems")
                + P("45", "Cannot mark individual as Promotable, Must or Early Promote with any 3 or more traits graded as "
                          "Significant Problems or Progressing")
                + P("45", "Cannot mark individual as Promotable, Must or Early Promote with the trait EO graded as "
                          "Significant Problems or Progressing")},
        {"Must Promote on an LTJG who failed PRTs", [](ValidationLog& l) { CheckPromotionRecom(l, 0, T("LTJG"), T("P/NS"), kGood, 4); },
         P("42", "Cannot mark individual as Must Promote or Early Promote with 3 Failed PRTs in four years. Verify prior reports")
                + P("42", "Cannot mark individual as Must Promote or Early Promote if member is an ENS or LTJG")},
    });
}

TEST(SingleReportChecks, SummaryRetentionAddressRaterAndConcurrent)
{
    // The quota line is written under block 46 for the evaluation rates passed here and under
    // block 43 for the rates in the failing loop below.
    const QString quota = QStringLiteral("Not within TAVHQ guidelines");
    // Builds a case body calling CheckSummary with the rate, the recommendation and the five
    // counts in SP, Prog, Prom, MP, EP order; nob defaults to clear.
    const auto summary = [](const char* rate, int recom, int sp, int prog, int prom, int mp, int ep, Flag nob = 0) {
        return [=](ValidationLog& l) { CheckSummary(l, nob, T(rate), recom, sp, prog, prom, mp, ep); };
    };
    RunCases({
        {"NOB report with zero counts", summary("BM2", 0, 0, 0, 0, 0, 0, -1), ""},
        {"NOB report with a count", summary("BM2", 0, 0, 1, 0, 0, 0, -1), P("46", "Summary entries must be 0 for NOB report")},
        {"NOB report with Null counts", [](ValidationLog& l) {
             // On an NOB report Null counts are not zero and fail, here under block 43 for LCDR;
             // on a report that is not NOB they pass.
             CheckSummary(l, -1, T("LCDR"), 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
         }, P("43", "Summary entries must be 0 for NOB report")},
        {"Null counts on a report that is not NOB", [](ValidationLog& l) {
             CheckSummary(l, 0, T("LCDR"), 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
         }, ""},
        {"Early Promote with no EP count", summary("BM2", 5, 1, 0, 0, 0, 0), P("46", "Summary line conflict with promotion recommendation")},
        {"two of two Early Promote", summary("BM2", 5, 0, 0, 0, 0, 2), P("46", quota)},
        {"one MP and one EP of two", summary("BM2", 5, 0, 0, 0, 1, 1), ""},
        {"conflict and quota", summary("BM2", 1, 0, 0, 0, 0, 2), P("46", "Summary line conflict with promotion recommendation") + P("46", quota)},
        {"T 10 with 3 EP fails everywhere", summary("BM2", 3, 0, 0, 7, 0, 3), P("46", quota)},
        {"T 10, EP 2, MP 4: E6, O3, E5, O1 pass", [](ValidationLog& l) {
             // The line totals 10 with 2 EP and 4 MP, and each of these rates passes, the
             // lower-case 'ltjg' included.
             for (const char* rate : {"BM1", "LT", "BM2", "ENS", "WO", "ltjg"})
                 CheckSummary(l, 0, T(rate), 3, 0, 0, 4, 4, 2);
         }, ""},
        {"T 10, EP 2, MP 4: O4, E7, O5 and no code fail", [](ValidationLog& l) {
             // The same line draws the quota line for each of these rates, BMC and the unknown XYZ
             // included, each time under block 43.
             for (const char* rate : {"LCDR", "BMC", "CDR", "XYZ"})
                 CheckSummary(l, 0, T(rate), 3, 0, 0, 4, 4, 2);
         }, P("43", quota) + P("43", quota) + P("43", quota) + P("43", quota)},
        {"large counts add in 32 bits", summary("BM2", 3, 0, 0, 30000, 30000, 0), ""},
        {"retention", [](ValidationLog& l) { CheckRetention(l, 0, 0, 0); CheckRetention(l, -1, 0, 0); }, P("47", "Not marked")},
        {"RS address", [](ValidationLog& l) { CheckRSAddress(l, T("BM2"), Null); CheckRSAddress(l, T("LCDR"), T(" ")); },
         P("48", "Not marked") + P("44", "Not marked")},
        {"raters that pass", [](ValidationLog& l) {
             // Equal names pass when both are 'NONE AVAILABLE'. 'DOE, J' with no rate passes, and
             // Null raters pass.
             CheckRater(l, T("NONE AVAILABLE"), T("NONE AVAILABLE"));
             CheckRater(l, T("DOE, J"), T("BROWN, C D, LCDR"));
             CheckRater(l, T("DOE, J M, BMC"), Null);
             CheckRater(l, Null, Null);
         }, ""},
        {"rater equal to the senior rater", [](ValidationLog& l) { CheckRater(l, T("DOE, J M, BMC"), T("DOE, J M, BMC")); },
         P("42", "Rater and Senior Rater cannot be the same person")},
        {"rater forms", [](ValidationLog& l) {
             // Five forms draw six lines in call order: no comma before the rate, no blank after
             // it, no rate, then the initials line three times.
             CheckRater(l, T("DOE, J M BMC"), Null);
             CheckRater(l, T("DOE, J M,BMC"), Null);
             CheckRater(l, T("DOE, J M, "), Null);
             CheckRater(l, T("DOE, JOHN MARK, BMC"), Null);
             CheckRater(l, T("DOE, JOHN"), Null);
         }, P("42", "Rater name must be followed by a comma and the rate/grade of the rater")
                + P("42", "A space must follow the comma preceding the rate/grade")
                + P("42", "Must supply the Rater's rate/grade") + P("42", kOnlyInitials) + P("42", kOnlyInitials)
                + P("42", kOnlyInitials)},
        {"senior raters that pass", [](ValidationLog& l) {
             // As with the rater, two 'NONE AVAILABLE' pass, and a name without a rate passes.
             CheckSeniorRater(l, T("NONE AVAILABLE"), T("NONE AVAILABLE"));
             CheckSeniorRater(l, T("SMITH, J M, LCDR"), Null);
             CheckSeniorRater(l, T("SMITH, J"), Null);
         }, ""},
        {"senior rater forms", [](ValidationLog& l) {
             // Five values draw seven block 49 lines in call order. The last is Not marked for the
             // Null senior rater, a value the rater check lets pass.
             CheckSeniorRater(l, T("SMITH, J M LCDR"), Null);
             CheckSeniorRater(l, T("SMITH, J M,LCDR"), Null);
             CheckSeniorRater(l, T("SMITH, J M, "), Null);
             CheckSeniorRater(l, T("SMITH, JOHN MARK, LCDR"), Null);
             CheckSeniorRater(l, Null, Null);
         }, P("49", "Rater name must be followed by a comma and the rate/grade of the rater")
                + P("49", "A space must follow the comma preceding the rate/grade")
                + P("49", "Must supply the senior rater's rate/grade") + P("49", "Invalid senior rater rate/grade")
                + P("49", kOnlyInitials) + P("49", kOnlyInitials) + P("49", "Not marked")},
        {"senior rater equal to the rater is tested further", [](ValidationLog& l) { CheckSeniorRater(l, T("DOE, J"), T("DOE, J")); },
         P("49", "Rater and Senior Rater cannot be the same person")},
        {"concurrent reporting seniors that pass", [](ValidationLog& l) {
             // A concurrent report passes with the full form ending in the UIC, or with only a
             // surname and initial; a report that is not concurrent passes with Null.
             CheckConcurrentRSInfo(l, T("LCDR"), -1, T("SMITH, J M, CDR, TRAINING GROUP, 12345"));
             CheckConcurrentRSInfo(l, T("LCDR"), -1, T("SMITH, J"));
             CheckConcurrentRSInfo(l, T("LCDR"), 0, Null);
         }, ""},
        {"a line break becomes two blanks of the UIC", [](ValidationLog& l) {
             // A CR LF after the UIC breaks the rule that only the UIC follows the last comma; the
             // BM2 report takes block 52.
             CheckConcurrentRSInfo(l, T("BM2"), -1, T("SMITH, J M, CDR, TRAINING GROUP, 12345\r\n"));
         }, P("52", "Only the reporting senior UIC may follow the comma preceding the reporting senior command")},
        {"concurrent reporting senior forms", [](ValidationLog& l) {
             // Six broken forms on an LCDR report draw six block 47 lines, one per call in call
             // order.
             CheckConcurrentRSInfo(l, T("LCDR"), -1, T("SMITH, J M, CDR"));
             CheckConcurrentRSInfo(l, T("LCDR"), -1, T("SMITH, J M, CDR, TRAINING GROUP"));
             CheckConcurrentRSInfo(l, T("LCDR"), -1, T("SMITH, J M"));
             CheckConcurrentRSInfo(l, T("LCDR"), -1, T("SMITH, J M, "));
             CheckConcurrentRSInfo(l, T("LCDR"), -1, T("SMITH, J M, CDR,GROUP"));
             CheckConcurrentRSInfo(l, T("LCDR"), -1, T("SMITH, J M, CDR, GROUP,1"));
         }, P("47", "Reporting senior rate/grade must be followed by a comma and the command of the reporting senior")
                + P("47", "Reporting senior command must be followed by a comma and the UIC of the reporting senior")
                + P("47", "Reporting Senior name must be followed by a comma and the rate/grade of the reporting senior")
                + P("47", "Must supply the reporting senior's rate/grade")
                + P("47", "A space must follow the comma preceding the reporting senior rate/grade")
                + P("47", "A space must follow the comma preceding the reporting senior command")},
        {"not concurrent but filled, concurrent but blank", [](ValidationLog& l) {
             // Text on a non-concurrent report draws block 52 for BM2 and block 47 when the rate
             // is Null; a concurrent BM2 with only blanks draws Not marked.
             CheckConcurrentRSInfo(l, T("BM2"), 0, T("X"));
             CheckConcurrentRSInfo(l, Null, 0, T("X"));
             CheckConcurrentRSInfo(l, T("BM2"), -1, T("  "));
         }, P("52", "Must be blank on a non-concurrent report") + P("47", "Must be blank on a non-concurrent report")
                + P("52", "Not marked")},
    });
}

TEST(SingleReportChecks, NumbersAreReadAsWholeNumbers)
{
    // Reading skips leading blanks, keeps a sign and stops at the first character that cannot
    // continue a whole number. '1E3' and '2.5' therefore stop before the E and the dot, and a
    // leading letter or an empty text gives 0.
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("")), 0);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral(" 12abc")), 12);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("1E3")), 1);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("-1")), -1);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("2.5")), 2);
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("x1")), 0);
    // Twenty nines come back as 99999999 rather than overflowing.
    EXPECT_EQ(ReadWholeNumber(QStringLiteral("99999999999999999999")), 99999999);
    // NumberOf keeps Null as no number, unlike the 0 that ReadWholeNumber gives for empty text.
    EXPECT_EQ(NumberOf(QVariant()), std::nullopt);
    EXPECT_EQ(NumberOf(QVariant(3)), 3);
}
