/*
 * Builds the parts of an editor's form description that both report forms share: the role names
 * from a control prefix, the warnings of blocks 28 and 29, and the caption a message uses for a
 * bound control, read from the form's block table.
 */
#include "editor/EditorForm.h"

#include <QRegularExpression>

namespace kt::editor {

EditorRoles RolesOf(const QString& prefix)
{
    // Each role is the prefix, an underscore and the role's suffix, so prefix "Eval" gives
    // "Eval_1_Name"; traitAverage and nameEscape stay empty.
    auto n = [&prefix](const char* name) { return prefix + QLatin1Char('_') + QLatin1String(name); };
    EditorRoles r;
    r.name1 = n("1_Name");
    r.name2 = n("2_Name");
    r.rate1 = n("1_Rate");
    r.ssn1 = n("1_SSN");
    r.dateReported = n("DateReported");
    r.fromDate = n("FromDate");
    r.toDate = n("ToDate");
    r.dateCounseled = n("DateCounseled");
    r.active = n("Active");
    r.inactive = n("Inactive");
    r.tar = n("TAR");
    r.periodic = n("Periodic");
    r.special = n("Special");
    r.nob = n("NOB");
    r.regular = n("Regular");
    r.duties = n("Duties");
    r.comments = n("Comments");
    r.pitch = n("CommentsPitch");
    r.billet = n("BilletSubcat");
    r.recommendA = n("RecommendA");
    r.recommendB = n("RecommendB");
    return r;
}

// Block 28 is counted on every change, at 91 characters a line over 3 lines; block 29 uses the
// duties' own width (0) over 4 lines and is counted only when its box is left.
QList<LineLimit> FrontPageLineLimits(const QString& prefix)
{
    // Each beside its block's caption, above the block's box.
    return {
        {prefix + QLatin1String("_Achievements"), QStringLiteral("Block_28_Error"),
         QStringLiteral("You are over the 3 Line limit for Block 28. Text over 3 lines will be truncated."), Page::Front,
         EdgeRect(3900, 2880, 11280, 3068), 3, 91, false},
        {prefix + QLatin1String("_Duties"), QStringLiteral("Block_29_Error"),
         QStringLiteral("You are over the 4 Line limit for Block 29. Text over 4 lines will be truncated."), Page::Front,
         EdgeRect(5700, 3830, 11280, 4055), 4, 0, true},
    };
}

QString ControlCaption(const EditorForm& form, const QString& control)
{
    if (!form.blocks)
        return {};
    QString name = control;
    // A hidden mark box is looked up as the visible control of its row.
    if (control == form.promotionRow.hidden)
        name = form.promotionRow.control;
    for (const MarkRowField& t : form.traitRows)
        if (control == t.hidden)
            name = t.control;
    const BlockRow* row = FindRow(*form.blocks, name);
    if (!row)
        return {};
    const QString block = QStringLiteral("Block %1").arg(row->block);
    bool shared = false;
    // The block counts as shared when any other row has the same block number but a different
    // field.
    for (const BlockRow& other : *form.blocks)
        shared = shared || (other.block == row->block && other.field != row->field);
    if (!shared)
        return block;
    // The field's words ("CommentsPitch": "Comments Pitch") where the box has no text of its own.
    static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z])(?=[A-Z])"));
    QString which = row->caption;
    // Without a caption, a space goes in at each lowercase-to-capital boundary; a name with none
    // stays whole.
    if (which.isEmpty())
        which = QString(row->field).replace(wordStart, QStringLiteral(" "));
    return block + QStringLiteral(" (") + which + QLatin1Char(')');
}

} // namespace kt::editor
