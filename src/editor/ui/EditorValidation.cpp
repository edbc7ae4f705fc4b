/*
 * Connects a report editor to the Validate window and supplies the values that window checks. An
 * EditorValidation registers itself under the editor's window name when built, and clears that
 * entry when destroyed. Its KT_ValidateReport hands the check back to the editor. The editor reads
 * its report through ShownValues, which collects each field from the form's controls.
 * ValidateReportClick opens the window with an EditorValidationSource, which lives exactly as long
 * as the window does.
 */
#include "editor/ui/EditorValidation.h"

#include "core/TextHelpers.h"
#include "core/ui/BoundWidgets.h"
#include "editor/ui/ReportEditor.h"
#include "editor/ui/ReportEditorParts.h"
#include "validation/ReportValues.h"
#include "validation/ValidationRuns.h"
#include "validation/ui/KT_Validate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kt::editor::ui {

namespace {

// What the Validate window reads of the main window while it validates an editor: the
// folder the editor works on, and no selected report.
class EditorValidationSource : public ValidationSource {
public:
    EditorValidationSource(QString dbPath, QString folderKey, QString folderPath)
        : dbPath_(std::move(dbPath)), folderKey_(std::move(folderKey)), folderPath_(std::move(folderPath))
    {
    }
    QString DBPath() const override { return dbPath_; }
    std::optional<QString> SelectedFolderKey() const override
    {
        // An empty folder key is reported as no selected folder, not as a folder with an empty
        // key.
        return folderKey_.isEmpty() ? std::nullopt : std::optional<QString>(folderKey_);
    }
    QString SelectedFolderPath() const override { return folderPath_; }
    std::optional<ReportSelection> SelectedReport() const override { return std::nullopt; }

private:
    QString dbPath_, folderKey_, folderPath_;
};

} // namespace

EditorValidation::EditorValidation(ReportEditor& editor) : editor_(editor)
{
    SetReportEditorValidation(editor_.Form().window, this);
}

EditorValidation::~EditorValidation()
{
    // Another validation may have registered under the same window name since; only this object's
    // own entry is cleared, so a newer one stays in place.
    if (ReportEditorValidationFor(editor_.Form().window) == this)
        SetReportEditorValidation(editor_.Form().window, nullptr);
}

bool EditorValidation::KT_ValidateReport(ValidationLog& log) { return editor_.KT_ValidateReport(log); }

void EditorValidationDeleter::operator()(EditorValidation* v) const { delete v; }

std::unique_ptr<EditorValidation, EditorValidationDeleter> RegisterEditorValidation(ReportEditor& editor)
{
    return std::unique_ptr<EditorValidation, EditorValidationDeleter>(new EditorValidation(editor));
}

ReportValues ShownValues(const EditorForm& form, const std::function<QWidget*(const QString&)>& control)
{
    // Finds the control of the first block row bound to the field, skipping mark rows, whose marks
    // are read through mark below. A field with no such row gives nullptr, which t turns into a
    // Null value and f into a clear flag.
    auto controlOf = [&](const char* field) -> QWidget* {
        for (const BlockRow& row : *form.blocks)
            if (row.field == QLatin1String(field) && row.kind != ControlKind::MarkRow)
                return control(row.control);
        return nullptr;
    };
    auto t = [&](const char* field) {
        QWidget* w = controlOf(field);
        return w ? QVariant(ControlText(w)) : QVariant();
    };
    auto f = [&](const char* field) -> Flag {
        auto* b = qobject_cast<QAbstractButton*>(controlOf(field));
        // A checked button gives -1 and anything else gives 0, including a missing control or a
        // control that is not a button.
        return b && b->isChecked() ? -1 : 0;
    };
    auto digits = [&](const char* field) {
        // Dashes and underscores are removed before trimming, so "123-45-6789" becomes
        // "123456789".
        return QVariant(t(field).toString().remove(QLatin1Char('-')).remove(QLatin1Char('_')).trimmed());
    };
    auto mark = [&](const char* field) -> Number {
        // The promotion row is searched after the trait rows. The mark comes from the row's hidden
        // bound control, which is cast to a MarkRow without a check.
        QList<MarkRowField> rows = form.traitRows;
        rows << form.promotionRow;
        for (const MarkRowField& r : rows) {
            if (r.field != QLatin1String(field))
                continue;
            const QString m = static_cast<kt::ui::MarkRow*>(control(r.hidden))->mark();
            // A blank mark gives a Null Number, so an unmarked trait is never counted as a zero.
            return IsBlank(m) ? Number() : NumberOf(m);
        }
        return Number();
    };
    // The text is passed to NumberOf as it stands, without the stripping that digits does.
    auto count = [&](const char* field) { return NumberOf(t(field).toString()); };

    ReportValues v;
    v.Name = t("Name");
    v.Rate = t("Rate");
    v.Desig = t("Desig");
    v.SSN = digits("SSN");
    v.Active = f("Active");
    v.TAR = f("TAR");
    v.Inactive = f("Inactive");
    v.ATADSW = f("ATADSW");
    v.UIC = t("UIC");
    v.ShipStation = t("ShipStation");
    v.PromotionStatus = t("PromotionStatus");
    v.DateReported = t("DateReported");
    v.Periodic = f("Periodic");
    v.DetInd = f("DetInd");
    v.Frocking = f("Frocking");
    v.Special = f("Special");
    v.FromDate = t("FromDate");
    v.ToDate = t("ToDate");
    v.NOB = f("NOB");
    v.Regular = f("Regular");
    v.Concurrent = f("Concurrent");
    v.OpsCdr = f("OpsCdr");
    v.PhysicalReadiness = t("PhysicalReadiness");
    v.BilletSubcat = t("BilletSubcat");
    v.ReportingSenior = t("ReportingSenior");
    v.RSGrade = t("RSGrade");
    v.RSDesig = t("RSDesig");
    v.RSTitle = t("RSTitle");
    v.RSUIC = t("RSUIC");
    v.RSSSN = digits("RSSSN");
    v.Achievements = t("Achievements");
    v.PrimaryDuty = t("PrimaryDuty");
    v.Duties = t("Duties");
    v.DateCounseled = t("DateCounseled");
    v.Counseler = t("Counseler");
    v.PROF = mark("PROF");
    v.QUAL = mark("QUAL");
    v.EO = mark("EO");
    v.MIL = mark("MIL");
    v.PA = mark("PA");
    v.TEAM = mark("TEAM");
    v.LEAD = mark("LEAD");
    v.MIS = mark("MIS");
    v.TAC = mark("TAC");
    v.RecommendA = t("RecommendA");
    v.RecommendB = t("RecommendB");
    v.Rater = t("Rater");
    v.Comments = t("Comments");
    v.PromotionRecom = mark("PromotionRecom");
    v.SummarySP = count("SummarySP");
    v.SummaryProg = count("SummaryProg");
    v.SummaryProm = count("SummaryProm");
    v.SummaryMP = count("SummaryMP");
    v.SummaryEP = count("SummaryEP");
    v.RetentionYes = f("RetentionYes");
    v.RetentionNo = f("RetentionNo");
    v.RSAddress = t("RSAddress");
    v.SeniorRater = t("SeniorRater");
    v.RSInfo = t("RSInfo");
    return v;
}

void ReportEditor::ValidateReportClick()
{
    // The window keeps only a raw pointer to the source. The connection below deletes the source
    // when the window is destroyed, so it outlives every read the window makes.
    auto* source = new EditorValidationSource(main_.DBPath(), folderKey_, main_.FolderPath(folderKey_));
    KT_Validate* window = KT_Validate::Open(this, form_.validateLabel, source);
    QObject::connect(window, &QObject::destroyed, [source] { delete source; });
}

bool ReportEditor::KT_ValidateReport(ValidationLog& log)
{
    // Controls are looked up by name in the editor's own map, so the values are those on screen,
    // saved or not.
    const ReportValues values = ShownValues(form_, [this](const QString& name) { return Control(name); });
    ValidateReportValues(log, main_.FolderPath(folderKey_),
                         EditorReportLine(values.Rate.toString(), values.Name.toString(), values.SSN.toString()),
                         values, form_.kind == QLatin1String("Eval") ? ReportKind::Evaluation : ReportKind::FitnessReport);
    return true;
}

} // namespace kt::editor::ui
