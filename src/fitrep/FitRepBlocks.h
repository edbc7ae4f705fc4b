#pragma once
// The fitness report editor's blocks, pick lists and entry-rule tables as data.
#include "editor/BlockTable.h"
#include "editor/EditorForm.h"
#include "editor/ExclusiveBoxes.h"

#include <QList>
#include <QStringList>

namespace kt::fitrep {

// Every input control of the two pages, in tab order.
const QList<editor::BlockRow>& FitRepBlocks();

// The page size on screen, in twips.
constexpr int PageWidth = 11310;
constexpr int PageHeight = 19695;

// The items of a pick box (empty for a control without a list).
QStringList PickItems(const QString& control);

// The boxes that exclude one another when the user changes one (blocks 5 and 11 to 13).
const editor::ExclusionTable& FitRepExclusions();

using editor::MarkRowField;
const QList<MarkRowField>& TraitRows();
const MarkRowField& PromotionRow();

// The summary boxes of block 43 and their fields, in count order (Significant Problems
// to Early Promote).
const QList<MarkRowField>& SummaryBoxes();

// Blocks 1 to 4 appear on both pages: each front control's twin on the back page.
QString TwinOf(const QString& control);

// The pick boxes limited to their fields' sizes.
bool IsFieldLimitedPick(const QString& control);

// The fitness report editor's description: its blocks, names, texts and rules.
const editor::EditorForm& FitRepForm();

} // namespace kt::fitrep
