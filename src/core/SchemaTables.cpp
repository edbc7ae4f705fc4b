/*
 * Builds the definitions of the three program tables from short Column rows. field turns a row
 * into a FieldDef, and autoNumber and primaryKey add the key column and its index. Reports and
 * Folders both append the whole kReportBlocks list after three leading fields of their own, so the
 * shared block starts at index 3 in both tables and lines up by position. The fields after that
 * block differ between the two tables.
 */
#include "core/SchemaTables.h"

namespace kt {

using db::FieldDef;
using db::FieldType;
using db::IndexDef;
using db::TableDef;

namespace {

// One field as written in the tables below; size counts only for text fields.
struct Column {
    const char* name;
    FieldType type;
    int size;
};

// Short aliases used only in the Column rows of this file.
constexpr FieldType B = FieldType::Boolean;
constexpr FieldType I = FieldType::Integer;
constexpr FieldType L = FieldType::Long;
constexpr FieldType D = FieldType::DateTime;
constexpr FieldType T = FieldType::Text;
constexpr FieldType M = FieldType::Memo;

// Fields 4 to 68 of Reports, which Folders repeats as the folder's defaults.
const Column kReportBlocks[] = {
    {"Name", T, 27}, {"Rate", T, 5}, {"Desig", T, 12}, {"SSN", T, 9},
    {"Active", B, 0}, {"TAR", B, 0}, {"Inactive", B, 0}, {"ATADSW", B, 0},
    {"UIC", T, 5}, {"ShipStation", T, 18}, {"PromotionStatus", T, 8}, {"DateReported", D, 0},
    {"Periodic", B, 0}, {"DetInd", B, 0}, {"Frocking", B, 0}, {"Special", B, 0},
    {"FromDate", D, 0}, {"ToDate", D, 0}, {"NOB", B, 0}, {"Regular", B, 0},
    {"Concurrent", B, 0}, {"OpsCdr", B, 0}, {"PhysicalReadiness", T, 4}, {"BilletSubcat", T, 10},
    {"ReportingSenior", T, 18}, {"RSGrade", T, 5}, {"RSDesig", T, 5}, {"RSTitle", T, 14},
    {"RSUIC", T, 5}, {"RSSSN", T, 9}, {"Achievements", M, 0}, {"PrimaryDuty", T, 14},
    {"Duties", M, 0}, {"DateCounseled", T, 8}, {"Counseler", T, 20},
    {"PROF", I, 0}, {"QUAL", I, 0}, {"EO", I, 0}, {"MIL", I, 0}, {"PA", I, 0},
    {"TEAM", I, 0}, {"LEAD", I, 0}, {"MIS", I, 0}, {"TAC", I, 0},
    {"RecommendA", T, 20}, {"RecommendB", T, 20}, {"Rater", T, 28}, {"RaterDate", D, 0},
    {"CommentsPitch", T, 8}, {"Comments", M, 0}, {"Qualifications", M, 0}, {"PromotionRecom", I, 0},
    {"SummarySP", T, 3}, {"SummaryProg", T, 3}, {"SummaryProm", T, 3}, {"SummaryMP", T, 3}, {"SummaryEP", T, 3},
    {"RetentionYes", B, 0}, {"RetentionNo", B, 0}, {"RSAddress", M, 0}, {"SeniorRater", T, 28},
    {"SeniorRaterDate", D, 0}, {"StatementYes", B, 0}, {"StatementNo", B, 0}, {"RSInfo", M, 0},
};

FieldDef field(const Column& c)
{
    FieldDef f;
    f.name = QString::fromLatin1(c.name);
    f.type = c.type;
    // Only text fields carry a length, so a size given with any other type is dropped: {"X", B, 5}
    // yields size 0.
    f.size = c.type == FieldType::Text ? c.size : 0;
    // Empty text is accepted in every field, the key and name fields included.
    f.allowZeroLength = true;
    // Every field whose name holds "Summary" starts at 0: the five counts and AutoSummary.
    if (f.name.contains(QLatin1String("Summary")))
        f.defaultValue = QStringLiteral("0");
    return f;
}

FieldDef autoNumber(const char* name)
{
    FieldDef f = field({name, L, 0});
    // Built through field, so the counter column is a Long with no size and, since its name holds
    // no "Summary", no default.
    f.attributes = db::AutoNumberAttributes;
    return f;
}

IndexDef primaryKey(const char* fieldName)
{
    // Every table's index is named PrimaryKey and covers the single named field, with both flags
    // of IndexDef set.
    return IndexDef{QStringLiteral("PrimaryKey"), QString::fromLatin1(fieldName), true, true};
}

} // namespace

TableDef ReportsTableDef()
{
    TableDef t;
    t.name = QString::fromLatin1(ReportsTable);
    // Parent is text here, while the third field of Folders, also named Parent, is an integer; the
    // two tables differ only in their first three and last three fields.
    t.fields << field({"Parent", T, 12}) << autoNumber("ReportID") << field({"ReportType", T, 15});
    for (const Column& c : kReportBlocks)
        t.fields << field(c);
    t.fields << field({"UserComments", M, 0}) << field({"Standards", T, 30}) << field({"Password", T, 8});
    t.indexes << primaryKey("ReportID");
    return t;
}

TableDef FoldersTableDef()
{
    TableDef t;
    t.name = QString::fromLatin1(FoldersTable);
    t.fields << field({"FolderName", T, 50}) << autoNumber("FolderID") << field({"Parent", I, 0});
    for (const Column& c : kReportBlocks)
        t.fields << field(c);
    // AutoSummary gets the default 0 through the "Summary" rule in field.
    t.fields << field({"AutoSummary", B, 0}) << field({"UserComments", M, 0}) << field({"Password", T, 8});
    t.indexes << primaryKey("FolderID");
    return t;
}

TableDef SummaryTableDef()
{
    TableDef t;
    t.name = QStringLiteral("Summary");
    // None of these names contains "Summary", so no field of this table gets a default.
    t.fields << field({"ProfileName", T, 50}) << field({"OnTimeYes", B, 0}) << field({"OnTimeNo", B, 0})
             << field({"ISICAddress", M, 0}) << field({"EMail", T, 50}) << field({"Phone", T, 10});
    t.indexes << primaryKey("ProfileName");
    return t;
}

} // namespace kt
