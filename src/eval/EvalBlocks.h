#pragma once
// The evaluation editor's blocks, pick lists and entry-rule tables as data.
#include "editor/BlockTable.h"
#include "editor/EditorForm.h"
#include "editor/ExclusiveBoxes.h"

#include <QList>
#include <QStringList>

namespace kt::eval {

// Every input control of the two pages, in tab order.
const QList<editor::BlockRow>& EvalBlocks();

// The page size on screen, in twips.
constexpr int PageWidth = 11310;
constexpr int PageHeight = 19695;

// The items of a pick box (empty for a control without a list).
QStringList PickItems(const QString& control);

// The boxes that exclude one another when the user changes one (blocks 5 and 10 to 13).
const editor::ExclusionTable& EvalExclusions();

using editor::MarkRowField;

// The seven trait rows in the order a stored mark is shown (PROF, QUAL, EO, MIL, PA,
// LEAD, TEAM).
const QList<MarkRowField>& TraitRows();

// The evaluation editor's description: its blocks, names, texts and rules.
const editor::EditorForm& EvalForm();

} // namespace kt::eval
