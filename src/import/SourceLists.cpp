#include "import/SourceLists.h"

#include "core/Paygrade.h"
#include "core/TextHelpers.h"
#include "import/Conversions.h"
#include "import/GroupPath.h"

#include <QLocale>
#include <algorithm>

namespace kt::import {

namespace {

const QString kMissing = QStringLiteral("???");

QString orMissing(const QVariant& v)
{
    return IsBlank(v) ? kMissing : v.toString();
}

// Uses the system locale's short date pattern, upper-cased so any month letters read in capitals.
QString shortDate(const QDate& d)
{
    const QLocale locale;
    return locale.toString(d, locale.dateFormat(QLocale::ShortFormat)).toUpper();
}

} // namespace

QString ReportDateCell(const QVariant& value)
{
    if (IsBlank(value))
        return kMissing;
    const std::optional<QDate> d = ImportedReportDate(value);
    return d ? shortDate(*d) : kMissing;
}

QVector<SourceListRow> SourceReports(const SourceTable& t, Family family, const SourceTree& tree, int node,
                                     bool evalTable)
{
    QVector<SourceListRow> out;
    // An out-of-range node, such as -1 when nothing is chosen, gives an empty list instead of
    // indexing the tree.
    if (node < 0 || node >= tree.size())
        return out;
    const SourceTree::Node& n = tree.node(node);
    const auto field = [&](int row, const char* name) { return t.value(row, QLatin1String(name)); };
    switch (family) {
    case Family::Kestrane:
        for (int r = 0; r < t.rowCount(); ++r) {
            // Parent holds a folder key text and must equal the node's key exactly, e.g. "a 12".
            if (field(r, "Parent").toString() != n.key)
                continue;
            const QVariant rate = field(r, "Rate"), name = field(r, "Name"), ssn = field(r, "SSN"),
                           kind = field(r, "ReportType"), to = field(r, "ToDate");
            SourceListRow row;
            row.id = SourceWholeNumber(field(r, "ReportID")).value_or(0);
            row.cells << (rate.isNull() ? kMissing : rate.toString().toUpper())
                      << (IsBlank(name) ? kMissing : name.toString().toUpper())
                      << (IsBlank(ssn) ? kMissing : FormatSSN(ssn)) << orMissing(kind)
                      << (IsBlank(to) ? kMissing : shortDate(to.toDate())) << QString::number(row.id);
            out.append(row);
        }
        break;
    case Family::Ostrel:
        for (int r = 0; r < t.rowCount(); ++r) {
            const QVariant cat = field(r, "XX_Cat_ID");
            // A Null or fractional category gives an empty optional and matches no node; only
            // equality counts, so subcategories' reports stay out.
            if (SourceWholeNumber(cat) != n.number)
                continue;
            SourceListRow row;
            row.id = SourceWholeNumber(field(r, "XX_ID")).value_or(0);
            row.cells << orMissing(field(r, "Rate")) << orMissing(field(r, "NAME")) << orMissing(field(r, "SSN"))
                      << (evalTable ? QStringLiteral("Eval") : QStringLiteral("FitRep"))
                      << ReportDateCell(field(r, "DATETO")) << QString::number(row.id);
            out.append(row);
        }
        break;
    case Family::Export:
    case Family::EvalFile: {
        if (!n.children.isEmpty())
            return out;
        const bool block = family == Family::EvalFile;
        const QString wanted = tree.fullPath(node);
        const QString rootText = tree.node(tree.root()).text;
        for (int r = 0; r < t.rowCount(); ++r) {
            const SourceRow src(t, r);
            // The record's group path is rebuilt and compared with the node's backslash-joined
            // path, so each record lands under the node BuildGroupTree made for it.
            if (GroupMatchPath(rootText, ReportGroupPath(src, block ? DbfLayout::Block : DbfLayout::Export)) != wanted)
                continue;
            const QVariant rate = field(r, block ? "B02" : "RATE");
            const QString pay = PaygradeOf(rate);
            QString report;
            if (block ? IsBlank(rate) : IsBlank(pay))
                report = kMissing;
            else if (!IsBlank(pay) && QStringLiteral("E1E2E3E4E5E6").contains(pay))
                report = QStringLiteral("Eval");
            else
                report = QStringLiteral("FitRep");
            SourceListRow row;
            // The id is the record's stored position, so positions must hold one entry per row.
            row.id = t.positions[r];
            row.cells << orMissing(rate) << orMissing(field(r, "NAME")) << orMissing(field(r, "SSN")) << report
                      << ReportDateCell(field(r, "DATETO")) << QString::number(row.id);
            out.append(row);
        }
        break;
    }
    case Family::None:
        break;
    }
    // Stable, so rows with equal names keep table order; names compare by code unit, so letter
    // case matters.
    std::stable_sort(out.begin(), out.end(),
                     [](const SourceListRow& a, const SourceListRow& b) { return a.cells[1] < b.cells[1]; });
    return out;
}

} // namespace kt::import
