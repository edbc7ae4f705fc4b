#pragma once
// What sets one report editor apart from the other, as data: the form's block table,
// its names and texts, the controls that play each part in the shared rules, its pick
// lists and exclusions, its line limits and its comments layout. The shared editor
// window runs every rule from this description.
#include "editor/BlockTable.h"
#include "editor/ExclusiveBoxes.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kt::editor {

// The warning a narrative block shows while its text needs more printed lines than the
// block holds.
struct LineLimit {
    QString control;       // the narrative box counted
    QString label;         // the warning label ("Block_28_Error")
    QString text;          // the warning
    Page page = Page::Front;
    QRect rect;            // the label's place, in twips
    int lines = 0;         // lines the printed block holds
    int width = 0;         // characters a line (0: the duties' own count; -1: the pitch's, for the comments)
    bool onLeave = false;  // counted when the box is left rather than on every change
};

// A block rectangle of the form that holds no control (a signature space).
struct PlainShape {
    QString name;
    Page page = Page::Front;
    QRect rect;
};

// The controls that play a part in the shared rules.
struct EditorRoles {
    QString name1, name2;          // block 1 on the front and the back page
    QString rate1;                 // block 2 on the front page
    QString ssn1;                  // block 4 on the front page
    QString dateReported, fromDate, toDate, dateCounseled;
    QString active, inactive, tar, periodic, special;
    QString nob, regular;
    QString duties, comments, pitch, billet;
    QString recommendA, recommendB;
    QString traitAverage;          // the label showing the trait average; none when empty
    QString nameEscape;            // the box whose Esc restores the stored name; none when empty
};

struct EditorForm {
    QString window;                // the window's name and settings key ("KT_FitRep")
    QString kind;                  // the ReportType every save stamps ("FitRep", "Eval")
    QString prefix;                // the menu items' prefix ("FitRep": "New_FitRep", "FitRepCut")
    QString noun;                  // in the File menu's captions ("Fitness Report", "Evaluation")
    QString frontCaption, backCaption;   // the window's caption with each page shown
    QString saveTitle;             // the title of "Save report?"
    QString validateLabel;         // what the Validate window runs ("Validating Fitness Report")
    QString backgroundTitle, highlightTitle;   // the colour dialogs' titles
    QString backgroundCaption;     // the Edit menu's background colour item
    QStringList alternateCaptions; // the three alternate-method items
    QString frontFrame, backFrame; // the page viewports' names ("F1_Frame")
    QString statusBar;             // the status bar's name
    int reportMenuItems = 0;       // reports the File menu lists (0: every report of the folder)

    const QList<BlockRow>* blocks = nullptr;
    int pageWidth = 11310;
    int pageHeight = 19695;
    QStringList (*pickItems)(const QString& control) = nullptr;
    bool (*isPaygrade)(const QVariant& rate) = nullptr;  // the rate block 2 accepts
    const ExclusionTable* exclusions = nullptr;
    QList<MarkRowField> traitRows;     // in the order stored marks are shown
    QString nobWhenUnset;              // the trait row whose NOB box a shown row ticks while its mark
                                       // is unset (none when empty); the mark stays unset
    MarkRowField promotionRow;
    QList<MarkRowField> summaryBoxes;  // in count order, Significant Problems first
    QStringList traitFields;           // the trait fields the folder average reads
    ExclusionTable pairs;              // boxes whose user change unticks their partner
    QStringList nobAlsoUntick;         // boxes the not-observed question also unticks
    QString nobQuestion;
    QList<LineLimit> lineLimits;
    QList<PlainShape> plainShapes;
    QRect traitAverageRect;            // the trait average label's place on the back page
    int commentsTop = 0;               // the comments box's top, in twips
    int commentsHeights[2] = {0, 0};   // its height at "10 POINT" and at "12 POINT"

    EditorRoles roles;
};

// The roles as both forms name their controls, after the control prefix ("FitRep_1_Name",
// "Eval_DateReported"); the trait average label and the Esc rule are left to the form.
EditorRoles RolesOf(const QString& prefix);

// The warnings of blocks 28 and 29, which both forms print alike on the front page.
QList<LineLimit> FrontPageLineLimits(const QString& prefix);

// How a message names a bound control to the user: "Block 41", and where its block holds
// boxes of other fields, which one ("Block 41 (Comments Pitch)", "Block 46 (I intend to
// submit a statement)"). A grade's hidden mark box is named by its block. Empty for a
// control that is no block's.
QString ControlCaption(const EditorForm& form, const QString& control);

} // namespace kt::editor
