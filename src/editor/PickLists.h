#pragma once
// The pick lists that both forms offer alike, in list order.
#include <QStringList>

namespace kt::editor {

QStringList PromotionStatusItems();     // block 8: an empty entry, then the statuses
QStringList PhysicalReadinessItems();   // block 20: an empty entry, then each result with each code
QStringList DateCounseledItems();       // the counseling date's two texts that are no date
QStringList CommentsPitchItems();       // the comments' two pitches

} // namespace kt::editor
