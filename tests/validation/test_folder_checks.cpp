/*
 * Checks whole folder runs. ValidateFolderRows takes a log, the folder path and a group of
 * reports, and each test compares the log's full plain text with a text built from the two passes'
 * problem lines. Groups start from clean evaluations made by Evals, whose summary line counts
 * every report as Promotable. Each case then spoils a few values, so every expected line can be
 * traced to one change. Problem lines are built with G, which names the member and, in most
 * blocks, shows the SSN with dashes. The cases are collected as FolderCase entries and run in one
 * loop, each into a fresh log.
 */
#include "validation/ValidationRuns.h"

#include "CheckCase.h"
#include "ReportFixtures.h"

using namespace kt;
using namespace kt::test;

namespace {

// The header that FolderLog writes spells out this same path, so the two must change together.
const QString kPath = QStringLiteral("Root\\Wardroom");
// Message shared by most field-consistency lines; block 21 uses the wording 'Not consistent with
// group' instead, as the exact-comparison case shows.
const QString kNotConsistent = QStringLiteral("Not consistent within group");

// Builds the expected log of a folder run from the two passes' problem lines, writing 'No errors
// found' for an empty pass. FolderLog(QString(), QString()) is the log of a folder where both
// passes find nothing.
QString FolderLog(const QString& pass1, const QString& pass2)
{
    const QString none = QStringLiteral("\r\nNo errors found");
    return QStringLiteral("\r\nFolder - Root\\Wardroom\r\nStarting Validation\r\n-------------------"
                          "\r\nChecking field values")
           + (pass1.isEmpty() ? none : pass1) + QStringLiteral("\r\nChecking field consistency")
           + (pass2.isEmpty() ? none : pass2)
           + QStringLiteral("\r\n--------------------------\r\nFinished Validation");
}

// Three clean evaluations.
ReportGroup Evals(int n = 3)
{
    // Six names and SSNs, so n may be at most 6. Report i gets ID i + 1 and these in order, e.g.
    // Evals(2) holds ROE and DOE.
    const char* names[] = {"ROE, JANE A", "DOE, JOHN B", "POE, EDGAR A", "LEE, ANN C", "KIM, BO D", "FOX, AL E"};
    const char* ssns[] = {"111223333", "111224444", "111225555", "111226666", "111227777", "111228888"};
    ReportGroup g;
    for (int i = 0; i < n; ++i)
        g.push_back(CleanEval(i + 1, names[i], ssns[i]));
    PromotableLine(g);
    return g;
}

// Takes the group by value and returns the changed copy, so callers write g = NotPeriodic(g);
// every report loses Periodic and gets DetInd.
ReportGroup NotPeriodic(ReportGroup g)
{
    for (ReportValues& r : g) {
        r.Periodic = 0;
        r.DetInd = -1;
    }
    return g;
}

// Arguments follow the summary line's order SP, Prog, Prom, MP, EP; the comments' lines such as 0
// 0 2 1 1 read in that order.
void SetCounts(ReportValues& r, int sp, int prog, int prom, int mp, int ep)
{
    r.SummarySP = sp;
    r.SummaryProg = prog;
    r.SummaryProm = prom;
    r.SummaryMP = mp;
    r.SummaryEP = ep;
}

// One folder case: the group, run as it stands, and the whole log text it must leave.
struct FolderCase {
    const char* name;
    ReportGroup group;
    QString expected;
};

} // namespace

// Besides the text, the log keeps runs. The header, the pass titles and the trailer come out with
// the flag true, each 'No errors found' with it false, and all with 0 in the middle field.
TEST(FolderRun, CleanFolderLogsNoErrorsInBothPassesWithItsWeights)
{
    ValidationLog log;
    ValidateFolderRows(log, kPath, Evals());
    EXPECT_EQ(log.PlainText(), FolderLog(QString(), QString()));
    const std::vector<LogRun> expected{
        {QStringLiteral("\r\nFolder - Root\\Wardroom\r\nStarting Validation\r\n-------------------\r\nChecking field values"),
         0, true},
        {QStringLiteral("\r\nNo errors found"), 0, false},
        {QStringLiteral("\r\nChecking field consistency"), 0, true},
        {QStringLiteral("\r\nNo errors found"), 0, false},
        {QStringLiteral("\r\n--------------------------\r\nFinished Validation"), 0, true},
    };
    EXPECT_EQ(log.Runs(), expected);
}

// With no reports neither pass is written: the header is followed directly by 'No reports in
// folder' and the trailer.
TEST(FolderRun, EmptyFolder)
{
    ValidationLog log;
    ValidateFolderRows(log, kPath, {});
    EXPECT_EQ(log.PlainText(),
              QStringLiteral("\r\nFolder - Root\\Wardroom\r\nStarting Validation\r\n-------------------\r\nNo reports in folder"
                             "\r\n--------------------------\r\nFinished Validation"));
}

TEST(FolderRun, FolderCases)
{
    QList<FolderCase> cases;
    {
        // Four E5 reports: 2 Promotable, 1 Must Promote, 1 Early Promote, line 0 0 2 1 1.
        ReportGroup g = Evals(4);
        const int recoms[] = {3, 3, 4, 5};
        for (int i = 0; i < 4; ++i) {
            g[i].PromotionRecom = recoms[i];
            SetCounts(g[i], 0, 0, 2, 1, 1);
        }
        cases.append({"summary line that adds up", g, FolderLog(QString(), QString())});
        // DOE's EP becomes 2, so his line totals 5 against a group of 4 and differs from the
        // others'; the expected block 46 lines name only him.
        SetCounts(g[1], 0, 0, 2, 1, 2);
        const auto line = [&](const char* message) { return G("46", "DOE, JOHN B", "111-22-4444", QString::fromLatin1(message)); };
        cases.append({"one report with a wrong summary line", g,
                      FolderLog(QString(), line("Not consistent within group") + line("Summary total not same as group size")
                                               + line("Not within TAVHQ guidelines")
                                               + line("Group promotion recommendations do not match Summary Line"))});
        // A fitness report first: the group takes the fitness report's block numbers.
        g = NotPeriodic(g);
        // The first report becomes an O4 fitness report. The other three therefore differ from it
        // in block 2, and DOE's summary lines move from block 46 to block 43.
        g[0].Rate = T("LCDR");
        // With Desig Null on the first report the expected text has no block 3 lines, since a Null
        // never differs.
        g[0].Desig = QVariant();
        g[0].MIS = g[0].TAC = 3;
        const auto fitLine = [&](const char* message) { return G("43", "DOE, JOHN B", "111-22-4444", QString::fromLatin1(message)); };
        cases.append({"a fitness report first decides the block numbers", g,
                      FolderLog(QString(), G("2", "DOE, JOHN B", "111-22-4444", kNotConsistent)
                                               + G("2", "POE, EDGAR A", "111-22-5555", kNotConsistent)
                                               + G("2", "LEE, ANN C", "111-22-6666", kNotConsistent)
                                               + fitLine("Not consistent within group")
                                               + fitLine("Summary total not same as group size")
                                               + fitLine("Not within TAVHQ guidelines")
                                               + fitLine("Group promotion recommendations do not match Summary Line"))});
    }
    {
        // A not-observed group: only the total of each line is tested.
        ReportGroup g = Evals(2);
        // Every report is not observed: all traits -1, no recommendation, no retention and an
        // all-zero summary line.
        for (ReportValues& r : g) {
            r.NOB = -1;
            r.PROF = r.QUAL = r.EO = r.MIL = r.PA = r.TEAM = r.LEAD = -1;
            r.PromotionRecom = 0;
            r.RetentionYes = 0;
            SetCounts(r, 0, 0, 0, 0, 0);
        }
        // Only DOE's line changes, to a total of 1. ROE's all-zero line draws nothing though the
        // group holds two, while DOE draws the total and recommendation lines but no consistency
        // line.
        SetCounts(g[1], 0, 1, 0, 0, 0);
        cases.append({"not-observed group", g,
                      FolderLog(QString(), G("46", "DOE, JOHN B", "111-22-4444", "Summary total not same as group size")
                                               + G("46", "DOE, JOHN B", "111-22-4444",
                                                   "Group promotion recommendations do not match Summary Line"))});
    }
    {
        // Officer designator groups follow the first report's Desig, not its RSDesig.
        ReportGroup g{CleanFitRep(1, "ROE, JANE A", "111223333"), CleanFitRep(2, "DOE, JOHN B", "111224444"),
                      CleanFitRep(3, "POE, EDGAR A", "111225555")};
        // CleanFitRep keeps the SummaryProm that CleanEval set, so the group size is written onto
        // each report again.
        PromotableLine(g);
        for (ReportValues& r : g)
            r.RSDesig = T("1510");
        // 1460 and 1440 are expected to share the first report's group while 1510 does not, though
        // 1510 is every report's RSDesig. Only POE draws a block 3 line.
        g[0].Desig = T("1460");
        g[1].Desig = T("1440");
        g[2].Desig = T("1510");
        cases.append({"designator group", g, FolderLog(QString(), G("3", "POE, EDGAR A", "111-22-5555", kNotConsistent))});
    }
    {
        // ROE is ATADSW, DOE Inactive and POE Active. Against the ATADSW first report, DOE is
        // expected to draw two block 5 lines and POE one.
        ReportGroup g = Evals(3);
        g[0].Active = 0;
        g[0].ATADSW = -1;
        g[1].Active = 0;
        g[1].Inactive = -1;
        cases.append({"duty status against an AT/ADSW first report", g,
                      FolderLog(QString(), G("5", "DOE, JOHN B", "111-22-4444", kNotConsistent)
                                               + G("5", "DOE, JOHN B", "111-22-4444", kNotConsistent)
                                               + G("5", "POE, EDGAR A", "111-22-5555", kNotConsistent))});
        // Beside a TAR first report, the Active BM2 DOE draws nothing. POE as BMC draws block 2
        // for the rate and block 5 for the duty status.
        g = NotPeriodic(Evals(3));
        g[0].Active = 0;
        g[0].TAR = -1;
        g[2].Rate = T("BMC");
        cases.append({"TAR and Active mix only for evaluation paygrades", g,
                      FolderLog(QString(), G("2", "POE, EDGAR A", "111-22-5555", kNotConsistent)
                                               + G("5", "POE, EDGAR A", "111-22-5555", kNotConsistent))});
    }
    {
        ReportGroup g = Evals(2);
        // With Name Null the G lines carry no name. Blocks 1 and 29 show the SSN with dashes and
        // block 28 shows it as stored, and the blank Achievements counts as not marked.
        g[1].Name = QVariant();
        g[1].Achievements = T("  ");
        g[1].PrimaryDuty = QVariant();
        cases.append({"blank name; block 28 shows the SSN as stored", g,
                      FolderLog(G("1", QString(), "111-22-4444", "Not marked") + G("28", QString(), "111224444", "Not marked")
                                    + G("29", QString(), "111-22-4444", "Not marked"),
                                QString())});
    }
    {
        ReportGroup g = Evals(2);
        // OpsCdr on the first report requires blocks 30 and 31 to be blank for the whole group.
        // ROE's filled date and counselor and DOE's 'NOT REQ' each draw a line; DOE's Null
        // counselor draws none.
        g[0].OpsCdr = -1;
        g[1].DateCounseled = T("NOT REQ");
        g[1].Counseler = QVariant();
        cases.append({"OPSCDR first report: blocks 30 and 31 must be blank", g,
                      FolderLog(G("30", "ROE, JANE A", "111-22-3333", "Must be blank on OPSCDR report")
                                    + G("30", "DOE, JOHN B", "111-22-4444", "Must be blank on OPSCDR report")
                                    + G("31", "ROE, JANE A", "111-22-3333", "Must be blank on OPSCDR report"),
                                QString())});
    }
    {
        ReportGroup g = Evals(3);
        // Each report's counselor follows its own block 30. ROE has a date but no counselor, so it
        // draws Cannot be blank. DOE's lower-case 'not perf' with no counselor draws nothing, and
        // POE's 'NOT PERF' with a blank counselor draws the explanation line.
        g[0].Counseler = QVariant();
        g[1].DateCounseled = T("not perf");
        g[1].Counseler = QVariant();
        g[2].DateCounseled = T("NOT PERF");
        g[2].Counseler = T(" ");
        cases.append({"counselor by each report's own date counseled", g,
                      FolderLog(G("31", "ROE, JANE A", "111-22-3333", "Cannot be blank")
                                    + G("31", "POE, EDGAR A", "111-22-5555",
                                        "Must contain explaination for 'NOT PERF' in Block 30"),
                                QString())});
        // The month must be one of the twelve abbreviations, not any piece of their list.
        g = Evals(2);
        // This block 30 value is no date, and the expected log is empty: DOE's Null counselor
        // draws no block 31 line.
        g[1].DateCounseled = T("23N*F15");
        g[1].Counseler = QVariant();
        cases.append({"a date counseled that is no date", g, FolderLog(QString(), QString())});
    }
    {
        ReportGroup g = Evals(3);
        // Each change meets one rule. The trailing blank of DOE's UIC and the lower-case 'Co'
        // differ exactly from the first report's values. POE's empty RSUIC is both not marked and
        // inconsistent, while DOE's Null RSUIC is not marked but never inconsistent. BASIC draws
        // the block 21 wording.
        g[1].Rate = T("BM3");   // E4: also not a periodic end date for its paygrade
        g[1].UIC = T("12345 ");
        g[2].RSTitle = T("Co");
        g[2].RSUIC = T("");
        g[2].BilletSubcat = T("BASIC");
        g[1].RSUIC = QVariant();
        cases.append({"exact comparisons; Null never differs", g,
                      FolderLog(G("15", "DOE, JOHN B", "111-22-4444", "xx ToDate not periodic date")
                                    + G("26", "DOE, JOHN B", "111-22-4444", "Not marked")
                                    + G("26", "POE, EDGAR A", "111-22-5555", "Not marked"),
                                G("2", "DOE, JOHN B", "111-22-4444", kNotConsistent)
                                    + G("6", "DOE, JOHN B", "111-22-4444", kNotConsistent)
                                    + G("21", "POE, EDGAR A", "111-22-5555", "Not consistent with group")
                                    + G("25", "POE, EDGAR A", "111-22-5555", kNotConsistent)
                                    + G("26", "POE, EDGAR A", "111-22-5555", kNotConsistent))});
    }
    {
        // DOE becomes an NOB report with several values outside their lists, while ROE only loses
        // the EO mark.
        ReportGroup g = Evals(2);
        g[1].NOB = -1;
        g[1].QUAL = 0;
        g[1].PROF = std::nullopt;
        g[1].PromotionRecom = 0;
        g[1].Desig = T("AW/SW/E D");
        g[1].PhysicalReadiness = T("X/QQ");
        g[1].BilletSubcat = QVariant();
        g[1].PromotionStatus = T("  ");
        g[1].RetentionYes = 0;
        g[0].EO = -1;
        // Both lines total 1 against a group of two, so both reports draw the total line in the
        // second pass, yet neither draws a recommendation line.
        SetCounts(g[0], 0, 0, 1, 0, 0);
        SetCounts(g[1], 0, 0, 1, 0, 0);
        // g[1]'s marks: PROF none, QUAL 0, the other five 3; all count as marked on an NOB report but PROF.
        QString pass1 = G("3", "DOE, JOHN B", "111-22-4444", "Contains a space")
                        + G("3", "DOE, JOHN B", "111-22-4444", "More than 2 desigs listed")
                        + G("8", "DOE, JOHN B", "111-22-4444", "Not marked")
                        + G("8", "DOE, JOHN B", "111-22-4444", "Not a valid Promotion Status")
                        + G("20", "DOE, JOHN B", "111-22-4444", "Invalid PRT code")
                        + G("20", "DOE, JOHN B", "111-22-4444", "Invalid Height/Weight or Body Fat code")
                        + G("21", "DOE, JOHN B", "111-22-4444", "Not marked")
                        + G("21", "DOE, JOHN B", "111-22-4444", "Not a valid Billet Subcat")
                        + G("35", "ROE, JANE A", "111-22-3333", "Not marked");
        // On DOE's NOB report blocks 34 to 39 each draw a line, and block 33 draws none since PROF
        // holds no mark.
        for (const char* block : {"34", "35", "36", "37", "38", "39"})
            pass1 += G(block, "DOE, JOHN B", "111-22-4444", "Trait marked on NOB report");
        pass1 += G("47", "DOE, JOHN B", "111-22-4444", "Not marked");
        cases.append({"values not allowed", g,
                      FolderLog(pass1, G("8", "DOE, JOHN B", "111-22-4444", kNotConsistent)
                                           + G("16", "DOE, JOHN B", "111-22-4444", kNotConsistent)
                                           + G("46", "ROE, JANE A", "111-22-3333", "Summary total not same as group size")
                                           + G("46", "DOE, JOHN B", "111-22-4444", "Summary total not same as group size"))});
    }
    // Each case runs into its own log, and SCOPED_TRACE puts the case name on any failed
    // comparison.
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ValidationLog log;
        ValidateFolderRows(log, kPath, c.group);
        EXPECT_EQ(log.PlainText(), c.expected);
    }
}
