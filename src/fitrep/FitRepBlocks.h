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

// The seven trait rows in the order the editor clears and marks them, with their fields.
const QList<MarkRowField>& TraitRows();

// The fitness report editor's description: its blocks, names, texts and rules.
const editor::EditorForm& FitRepForm();

} // namespace kt::fitrep
