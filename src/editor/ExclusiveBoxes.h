#pragma once
// Groups of check boxes that exclude one another when the user changes one of them.
#include <QList>
#include <QString>
#include <QStringList>

namespace kt::editor {

// One rule: when the user changes box, the others are unticked in this order.
struct ExclusionRule {
    QString box;
    QStringList untick;
};

using ExclusionTable = QList<ExclusionRule>;

// The boxes a user's change of box unticks, in order; none for a box with no rule.
QStringList BoxesToUntick(const ExclusionTable& table, const QString& box);

} // namespace kt::editor
