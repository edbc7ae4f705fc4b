/*
 * Builds the backslash-separated group path under which an imported record is filed, reading the
 * same roles under one of two field-naming layouts. ReportGroupPath collects the reporting senior
 * and paygrade, then either NOB alone or duty status, UIC or designator group, end date, report
 * type and subcategory, putting question marks where a value is missing and ending each level with
 * a backslash. DesignatorGroup reduces a designator to its group, and GroupMatchPath joins a root
 * text in front of such a path.
 */
#include "import/GroupPath.h"

#include "core/Paygrade.h"
#include "core/TextHelpers.h"

namespace kt::import {

namespace {

struct Names {
    const char *senGrade, *senName, *rate, *desig, *nob, *active, *tar, *inactive, *atadsw, *uic,
        *regular, *concurrent, *opsCdr, *subcat;
};

// Both tables list the same roles in the same order; DATETO is read under that literal name in
// either layout.
const Names kExport{"SENGRADE", "REPSEN", "RATE", "DESIG", "RPTNOB", "ACTIVE", "TAR", "INACTIVE",
                    "ATADSW", "UIC", "REGULAR", "CONCUR", "OPSCDR", "SUBCAT"};
const Names kBlock{"B23", "B22", "B02", "B03", "B16", "B05A", "B05B", "B05C",
                   "B05D", "B06", "B17", "B18", "B19", "B21"};

QString text(const QVariant& v)
{
    return v.toString();
}

} // namespace

QString DesignatorGroup(const QString& d)
{
    // A substring test on the starred lists: "3100" gives "310X's", "1640" gives "16XX's", "1110"
    // gives "1XXX's".
    static const QString three = QStringLiteral("756*510*410*310*290*250*230*220*180*165*163*161*154*152*151*150");
    static const QString two = QStringLiteral("65*16*14");
    const QString t3 = d.left(3);
    if (three.contains(t3))
        return t3 + QStringLiteral("X's");
    const QString t2 = d.left(2);
    if (two.contains(t2))
        return t2 + QStringLiteral("XX's");
    return d.left(1) + QStringLiteral("XXX's");
}

QString ReportGroupPath(const SourceRow& r, DbfLayout layout)
{
    const bool block = layout == DbfLayout::Block;
    const Names& n = block ? kBlock : kExport;
    const auto f = [&](const char* name) { return r[QLatin1String(name)]; };
    // A truth value of the export layout is set when true; a check field of the block
    // layout when it is exactly "X".
    const auto set = [&](const char* name) {
        const QVariant v = f(name);
        if (v.isNull())
            return false;
        // Export values use QVariant::toBool, so a Null counts as unset before it gets here.
        return block ? v.toString() == QLatin1String("X") : v.toBool();
    };
    const QVariant rate = f(n.rate);
    const QString paygrade = PaygradeOf(rate);
    QStringList e;

    const QVariant grade = f(n.senGrade), senior = f(n.senName);
    // Either part Null gives the placeholder, which is NA in the block layout.
    if (grade.isNull() || senior.isNull())
        e << (block ? QStringLiteral("NA") : QStringLiteral("Reporting Senior: ???"));
    else
        e << text(grade) + QLatin1Char(' ') + text(senior);

    // The block layout tests only whether the rate is Null; the export layout whether the derived
    // paygrade is blank.
    if (block ? rate.isNull() : IsBlank(paygrade))
        e << QStringLiteral("Paygrade: ??");
    else
        e << QStringLiteral("Paygrade: ") + paygrade + QStringLiteral("'s");

    // A NOB report stops after three levels: senior, paygrade and NOB.
    if (set(n.nob)) {
        e << QStringLiteral("NOB");
    } else {
        QString duty = QStringLiteral("???");
        // Tested in order, so ACTIVE or TAR wins over INACTIVE and ATADSW when several are set.
        if (set(n.active) || set(n.tar))
            duty = QStringLiteral("ACTIVE");
        else if (set(n.inactive))
            duty = QStringLiteral("INACTIVE");
        else if (set(n.atadsw))
            duty = QStringLiteral("ATADSW");
        e << QStringLiteral("Duty Status: ") + duty;

        // Enlisted reports group by UIC, the others by designator group.
        if (IsEnlisted(rate)) {
            const QVariant uic = f(n.uic);
            e << (IsBlank(uic) ? QStringLiteral("UIC: ?????") : QStringLiteral("UIC: ") + text(uic));
        } else {
            const QVariant desig = f(n.desig);
            e << (desig.isNull() ? QStringLiteral("Desig: ????")
                                 : QStringLiteral("Desig: ") + DesignatorGroup(text(desig)));
        }

        const QVariant to = f("DATETO");
        e << (to.isNull() ? QStringLiteral("ToDate: ???") : QStringLiteral("ToDate: ") + text(to));

        QString type = QStringLiteral("???");
        if (set(n.regular))
            type = QStringLiteral("REGULAR");
        else if (set(n.concurrent))
            type = QStringLiteral("CONCURRENT");
        else if (IsOfficerGrade(rate) && set(n.opsCdr))
            type = QStringLiteral("OPSCDR");
        e << QStringLiteral("Type of Report: ") + type;

        const QVariant sub = f(n.subcat);
        e << (sub.isNull() ? QStringLiteral("Subcategory: ???") : QStringLiteral("Subcategory: ") + text(sub));
    }
    // Every level, the last included, ends with a backslash.
    QString path;
    for (const QString& s : e)
        path += s + QLatin1Char('\\');
    return path;
}

QString GroupMatchPath(const QString& rootText, const QString& groupPath)
{
    QString p = groupPath;
    if (p.endsWith(QLatin1Char('\\')))
        p.chop(1);
    return rootText + QLatin1Char('\\') + p;
}

} // namespace kt::import
