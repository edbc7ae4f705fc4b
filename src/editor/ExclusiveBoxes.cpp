/*
 * When several rules name the box, the first one wins.
 */
#include "editor/ExclusiveBoxes.h"

namespace kt::editor {

QStringList BoxesToUntick(const ExclusionTable& table, const QString& box)
{
    for (const ExclusionRule& rule : table) {
        if (rule.box == box)
            return rule.untick;
    }
    return {};
}

} // namespace kt::editor
