/*
 * Holds a source's folders as a flat vector of nodes linked by parent and child indices, node 0
 * being the root. BuildFolderTree fills it from a database folder table in repeated passes;
 * BuildGroupTree fills it from dBASE records through insertPath, taken in RowsByName order.
 * shownChildren, fullPath and subtree then give the display order, the path report lists match,
 * and the import's walk order.
 */
#include "import/SourceTree.h"

#include "core/FolderKey.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace kt::import {

int SourceTree::find(const QString& key) const
{
    for (int i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].key == key)
            return i;
    return -1;
}

int SourceTree::addRoot(qint64 number, const QString& text)
{
    // Clears every node, so the root must be added before any child; only the root keeps its
    // children in added order.
    nodes_.clear();
    Node n;
    n.key = FolderKey(int(number));
    n.text = text;
    n.number = number;
    n.sortedChildren = false;
    nodes_.append(n);
    return 0;
}

int SourceTree::addChild(int parent, qint64 number, const QString& text)
{
    Node n;
    n.key = FolderKey(int(number));
    n.text = text;
    n.number = number;
    n.parent = parent;
    nodes_.append(n);
    const int i = int(nodes_.size()) - 1;
    // parent must be an existing index; the new child's index is its position in nodes_.
    nodes_[parent].children.append(i);
    return i;
}

QVector<int> SourceTree::shownChildren(int node) const
{
    QVector<int> c = nodes_[node].children;
    if (nodes_[node].sortedChildren)
        std::stable_sort(c.begin(), c.end(), [&](int a, int b) { return nodes_[a].text < nodes_[b].text; });
    return c;
}

QString SourceTree::fullPath(int node) const
{
    QStringList parts;
    // Climbs parent links until the root's -1; e.g. root "UNIT" with child "AB" gives "UNIT\AB".
    for (int i = node; i >= 0; i = nodes_[i].parent)
        parts.prepend(nodes_[i].text);
    return parts.join(QLatin1Char('\\'));
}

QVector<int> SourceTree::subtree(int node) const
{
    QVector<int> out;
    QVector<int> stack{node};
    while (!stack.isEmpty()) {
        const int n = stack.takeLast();
        out.append(n);
        const QVector<int> c = shownChildren(n);
        // Children are pushed in reverse so the first shown child is popped next, giving a
        // pre-order walk.
        for (auto it = c.rbegin(); it != c.rend(); ++it)
            stack.append(*it);
    }
    return out;
}

void SourceTree::insertPath(int node, const QString& path, qint64& id)
{
    QString rest = path;
    int current = node;
    while (true) {
        const int cut = int(rest.indexOf(QLatin1Char('\\')));
        const QString element = cut < 0 ? rest : rest.left(cut);
        rest = cut < 0 ? QString() : rest.mid(cut + 1);
        int found = -1;
        for (int c : nodes_[current].children)
            if (nodes_[c].text == element) {
                found = c;
                break;
            }
        // A new node takes the current id, which then goes up by one; e.g. "X\Y\" under a bare
        // root makes X with 2 and Y with 3.
        if (found < 0)
            found = addChild(current, id++, element);
        current = found;
        // The trailing backslash leaves rest empty after the last element, ending the walk; an
        // empty path makes or reuses one child with empty text.
        if (IsBlank(rest))
            return;
    }
}

SourceTree BuildFolderTree(const SourceTable& folders, const QString& idField, const QString& nameField,
                           const QString& parentField, bool trimRootName)
{
    SourceTree tree;
    const int idCol = folders.fieldIndex(idField), nameCol = folders.fieldIndex(nameField),
              parentCol = folders.fieldIndex(parentField);
    // The error names the first missing column, checked in id, name, parent order.
    if (idCol < 0 || nameCol < 0 || parentCol < 0)
        throw ImportError(QStringLiteral("The folder table lacks the field %1.")
                              .arg(idCol < 0 ? idField : nameCol < 0 ? nameField : parentField));
    int rootRow = -1;
    for (int r = 0; r < folders.rowCount(); ++r)
        if (SourceWholeNumber(folders.rows[r][idCol]) == 1) {
            rootRow = r;
            break;
        }
    if (rootRow < 0)
        return tree;
    const QString rootName = folders.rows[rootRow][nameCol].toString();
    tree.addRoot(1, trimRootName ? rootName.trimmed() : rootName);
    QVector<bool> placed(folders.rowCount(), false);
    placed[rootRow] = true;
    bool added = true;
    // Passes repeat until one places nothing, so a child listed before its parent is still placed
    // later.
    while (added) {
        added = false;
        for (int r = 0; r < folders.rowCount(); ++r) {
            if (placed[r])
                continue;
            const std::optional<qint64> parentId = SourceWholeNumber(folders.rows[r][parentCol]);
            const std::optional<qint64> id = SourceWholeNumber(folders.rows[r][idCol]);
            // Rows with no readable id, or with a parent that is Null, unreadable or 0, are never
            // placed.
            if (!parentId || *parentId == 0 || !id)
                continue;
            const int parent = tree.find(FolderKey(int(*parentId)));
            // A row whose id is already in the tree is skipped, so the first row with that id
            // wins.
            if (parent < 0 || tree.find(FolderKey(int(*id))) >= 0)
                continue;
            // Child names are always trimmed; trimRootName affects the root only.
            tree.addChild(parent, *id, folders.rows[r][nameCol].toString().trimmed());
            placed[r] = true;
            added = true;
        }
    }
    return tree;
}

QVector<int> RowsByName(const SourceTable& records)
{
    QVector<int> order(records.rowCount());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    const int nameCol = records.fieldIndex(QStringLiteral("NAME"));
    if (nameCol < 0)
        throw ImportError(QStringLiteral("The table %1 has no field NAME.").arg(records.name));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QVariant va = records.rows[a][nameCol], vb = records.rows[b][nameCol];
        if (va.isNull() != vb.isNull())
            return va.isNull();
        return va.toString() < vb.toString();
    });
    return order;
}

SourceTree BuildGroupTree(const SourceTable& records, DbfLayout layout, const QString& fileName)
{
    SourceTree tree;
    if (layout == DbfLayout::Export)
        for (const char* f : {"SENGRADE", "REPSEN", "RATE"})
            if (!records.hasField(QLatin1String(f)))
                throw ImportError(QStringLiteral("Database is missing fields. Cannot load."));
    const QVector<int> order = RowsByName(records);
    // With no records the tree gets no root at all.
    if (order.isEmpty())
        return tree;
    // Drops the last four characters, e.g. "UNIT.DBF" becomes "UNIT".
    tree.addRoot(1, fileName.left(fileName.size() - 4).trimmed());
    // Numbering starts at 2 because the root holds 1.
    qint64 id = 2;
    for (int r : order)
        tree.insertPath(tree.root(), ReportGroupPath(SourceRow(records, r), layout), id);
    return tree;
}

} // namespace kt::import
