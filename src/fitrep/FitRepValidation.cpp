/*
 * Links the fitness report editor to the Validate window. ValidateReportClick opens the window
 * with a source that reads the database path and the selected folder from the main window and
 * never reports a selected report. While a FitRepValidation object lives, it is registered under
 * "KT_FitRep" and forwards the window's validation request to KT_FitRep::KT_ValidateReport. That
 * method reads the on-screen controls into ReportValues and runs the shared block checks for a
 * fitness report, writing what they find to the log.
 */
#include "fitrep/FitRepValidation.h"

#include "core/TextHelpers.h"
#include "core/ui/BoundWidgets.h"
#include "fitrep/KT_FitRep.h"
#include "validation/ValidationContext.h"
#include "validation/ValidationRuns.h"
#include "validation/ui/KT_Validate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kt {


namespace {

// What the Validate window reads of the main window while it validates this editor.
class EditorValidationSource : public ValidationSource {
public:
    // main_ is a reference, so the main window context must outlive this source, which lives until
    // the Validate window is destroyed.
    explicit EditorValidationSource(MainWindowContext& main) : main_(main) {}
    QString DBPath() const override { return main_.DBPath(); }
    std::optional<QString> SelectedFolderKey() const override
    {
        const QString key = main_.SelectedFolderKey();
        // An empty folder key is passed on as no selection rather than as an empty key.
        return key.isEmpty() ? std::nullopt : std::optional<QString>(key);
    }
    QString SelectedFolderPath() const override { return main_.SelectedFolderPath(); }
    // No single report is ever offered, so the window works only from the folder selection.
    std::optional<ReportSelection> SelectedReport() const override { return std::nullopt; }

private:
    MainWindowContext& main_;
};

// Returns the text of a line edit, the current text of a combo box, or the text of a plain text
// edit. Any other widget, or a null pointer, gives an empty string.
QString ControlText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    return {};
}

} // namespace

void KT_FitRep::ValidateReportClick()
{
    // The source goes on the heap because the window keeps using it after this call returns; the
    // window's destroyed signal deletes it.
    auto* source = new EditorValidationSource(main_);
    KT_Validate* window = KT_Validate::Open(this, QStringLiteral("Validating Fitness Report"), source);
    QObject::connect(window, &QObject::destroyed, [source] { delete source; });
}

namespace {

// The values on screen as the block checks read them.
ReportValues ShownValues(const KT_FitRep& editor)
{
    auto text = [&editor](const QString& name) { return ControlText(editor.Control(name)); };
    auto t = [&](const char* name) { return QVariant(text(QString::fromLatin1(name))); };
    // A flag is -1 for a checked button and 0 for an unchecked one or for a control that is not a
    // button.
    auto f = [&](const char* name) -> Flag {
        auto* b = qobject_cast<QAbstractButton*>(editor.Control(QString::fromLatin1(name)));
        return b && b->isChecked() ? -1 : 0;
    };
    // A mark box left empty stands for a Null mark: not marked.
    auto mark = [&](const QString& hidden) {
        // The named control is cast without a check, so it must be a MarkRow.
        const QString m = static_cast<kt::ui::MarkRow*>(editor.Control(hidden))->mark();
        return IsBlank(m) ? Number() : NumberOf(m);
    };
    // Mask characters are removed before the value is trimmed: "123-45-6789" becomes "123456789",
    // and an unfilled mask of only dashes and underscores becomes empty.
    auto digits = [&](const char* name) {
        return QVariant(text(QString::fromLatin1(name)).remove(QLatin1Char('-')).remove(QLatin1Char('_')).trimmed());
    };
    ReportValues v;
    v.Name = t("FitRep_1_Name");
    v.Rate = t("FitRep_1_Rate");
    v.Desig = t("FitRep_1_Desig");
    v.SSN = digits("FitRep_1_SSN");
    v.Active = f("FitRep_Active");
    v.TAR = f("FitRep_TAR");
    v.Inactive = f("FitRep_Inactive");
    v.ATADSW = f("FitRep_ATADSW");
    v.UIC = t("FitRep_UIC");
    v.ShipStation = t("FitRep_ShipStation");
    v.PromotionStatus = t("FitRep_PromotionStatus");
    v.DateReported = t("FitRep_DateReported");
    v.Periodic = f("FitRep_Periodic");
    v.DetInd = f("FitRep_DetInd");
    v.Frocking = f("FitRep_Frock");
    v.Special = f("FitRep_Special");
    v.FromDate = t("FitRep_FromDate");
    v.ToDate = t("FitRep_ToDate");
    v.NOB = f("FitRep_NOB");
    v.Regular = f("FitRep_Regular");
    v.Concurrent = f("FitRep_Concurrent");
    v.OpsCdr = f("FitRep_OPSCDR");
    v.PhysicalReadiness = t("FitRep_PhysicalReadiness");
    v.BilletSubcat = t("FitRep_BilletSubcat");
    v.ReportingSenior = t("FitRep_ReportingSenior");
    v.RSGrade = t("FitRep_RSGrade");
    v.RSDesig = t("FitRep_RSDesig");
    v.RSTitle = t("FitRep_RSTitle");
    v.RSUIC = t("FitRep_RSUIC");
    v.RSSSN = digits("FitRep_RSSSN");
    v.Achievements = t("FitRep_Achievements");
    v.PrimaryDuty = t("FitRep_PrimaryDuty");
    v.Duties = t("FitRep_Duties");
    v.DateCounseled = t("FitRep_DateCounseled");
    v.Counseler = t("FitRep_Counselor");
    v.PROF = mark(QStringLiteral("PROF_Bound"));
    v.EO = mark(QStringLiteral("EO_Bound"));
    v.MIL = mark(QStringLiteral("MIL_Bound"));
    v.TEAM = mark(QStringLiteral("TEAM_Bound"));
    v.MIS = mark(QStringLiteral("MIS_Bound"));
    v.LEAD = mark(QStringLiteral("LEAD_Bound"));
    v.TAC = mark(QStringLiteral("TAC_Bound"));
    v.RecommendA = t("FitRep_RecommendA");
    v.RecommendB = t("FitRep_RecommendB");
    v.Comments = t("FitRep_Comments");
    v.PromotionRecom = mark(QStringLiteral("Prom_Recom_Bound"));
    // The summary boxes go straight through NumberOf, without the blank test that the mark rows
    // use.
    v.SummarySP = NumberOf(text(QStringLiteral("FitRep_Sum_SP")));
    v.SummaryProg = NumberOf(text(QStringLiteral("FitRep_Sum_PROG")));
    v.SummaryProm = NumberOf(text(QStringLiteral("FitRep_Sum_PROM")));
    v.SummaryMP = NumberOf(text(QStringLiteral("FitRep_Sum_MP")));
    v.SummaryEP = NumberOf(text(QStringLiteral("FitRep_Sum_EP")));
    v.RSAddress = t("FitRep_RSAddress");
    v.RSInfo = t("FitRep_RSInfo");
    return v;
}

} // namespace

bool KT_FitRep::KT_ValidateReport(ValidationLog& log)
{
    // The checks read what is on screen, not the stored record, and the log line names the report
    // by rate, name and SSN. The method returns true whatever the checks find; the findings go
    // only to the log.
    const ReportValues values = ShownValues(*this);
    ValidateReportValues(log, main_.SelectedFolderPath(),
                         EditorReportLine(values.Rate.toString(), values.Name.toString(), values.SSN.toString()),
                         values, ReportKind::FitnessReport);
    return true;
}

class FitRepValidation : public ReportEditorValidation {
public:
    explicit FitRepValidation(KT_FitRep& editor) : editor_(editor)
    {
        SetReportEditorValidation(QStringLiteral("KT_FitRep"), this);
    }
    ~FitRepValidation() override
    {
        // The registration is cleared only if it still points at this object, so a newer editor's
        // registration is left alone.
        if (ReportEditorValidationFor(QStringLiteral("KT_FitRep")) == this)
            SetReportEditorValidation(QStringLiteral("KT_FitRep"), nullptr);
    }
    bool KT_ValidateReport(ValidationLog& log) override { return editor_.KT_ValidateReport(log); }

private:
    KT_FitRep& editor_;
};

// The deleter is defined here, where FitRepValidation is a complete type, so the header can
// declare the unique_ptr with only a forward declaration.
void FitRepValidationDeleter::operator()(FitRepValidation* v) const { delete v; }

FitRepValidationPtr RegisterFitRepValidation(KT_FitRep& editor)
{
    // The caller owns the result, and the registration stays in place until that pointer deletes
    // the object.
    return FitRepValidationPtr(new FitRepValidation(editor));
}


} // namespace kt
