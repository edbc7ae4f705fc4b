/*
 * Finds the page a Help menu request opens: the fixed contents or index page, or the page that the
 * context map names for a number. The contents page must exist in the HELP folder before any
 * request is served. Each failure returns an empty path and a message to show instead.
 */
#include "core/HelpTopics.h"

#include "core/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace kt {

namespace {

QString MissingHelpMessage(const QString& folder)
{
    return QStringLiteral("Help is not available: the help pages were not found in\n%1\n\n"
                          "They belong in the HELP folder next to the program.")
        .arg(folder);
}

QString MissingTopicMessage(qint32 context)
{
    return QStringLiteral("There is no help topic for this item (help context %1).").arg(context);
}

} // namespace

QString HelpFolder()
{
    return JoinPath(ProgramFolder(), QStringLiteral("HELP"));
}

QString HelpPageOfContext(const QString& mapText, qint32 context)
{
    // Entries split on any run of whitespace, and only the first two fields are read, so anything
    // after the page name is ignored.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& line : mapText.split(QLatin1Char('\n'))) {
        const QString entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = entry.split(blanks);
        bool ok = false;
        // The first matching line wins; ok is checked because toInt gives 0 when parsing fails,
        // which would otherwise match context 0.
        if (parts.size() >= 2 && parts[0].toInt(&ok) == context && ok)
            return parts[1];
    }
    return QString();
}

HelpPage FindHelpPage(int command, qint32 context)
{
    const QString folder = HelpFolder();
    // Without its contents page the help as a whole is missing, whatever was asked for.
    if (!QFileInfo(JoinPath(folder, QLatin1String(HelpContentsPage))).isFile())
        return {QString(), MissingHelpMessage(folder)};

    QString page;
    switch (command) {
    case HelpContentsCommand:
        page = QLatin1String(HelpContentsPage);
        break;
    case HelpIndexCommand:
        page = QLatin1String(HelpIndexPage);
        break;
    case HelpContextCommand: {
        QFile map(JoinPath(folder, QLatin1String(HelpContextMap)));
        // A missing or unreadable map leaves page empty, so it gives the same missing-topic
        // message as an unmapped context.
        if (map.open(QIODevice::ReadOnly | QIODevice::Text))
            page = HelpPageOfContext(QString::fromUtf8(map.readAll()), context);
        if (page.isEmpty())
            return {QString(), MissingTopicMessage(context)};
        break;
    }
    default:
        return {QString(), QStringLiteral("Unknown help request %1.").arg(command)};
    }

    // A page may name a place in it: "page.html#place".
    const QString path = JoinPath(folder, page);
    // Only the part before '#' has to exist as a file, while the returned path keeps the anchor:
    // "faq.html#print" checks faq.html.
    const QString file = path.section(QLatin1Char('#'), 0, 0);
    if (!QFileInfo(file).isFile())
        return {QString(), QStringLiteral("The help topic cannot be found:\n%1").arg(file)};
    return {path, QString()};
}

} // namespace kt
