/*
 * Reads one value from an INI file by decoding the whole file, walking its lines for the wanted
 * section header and then the first matching key in it, and falling back to the caller's default.
 * DecodeText turns the raw bytes into text and Unquoted strips one pair of matching quotes from
 * the value found; ReadProfileString calls both and cuts whatever it returns, default included, to
 * maxLength.
 */
#include "core/IniFile.h"

#include <QFile>
#include <QStringDecoder>

namespace kt {

namespace {

// Old settings files were written in the Windows ANSI code page; newer ones may be UTF-8.
QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // A single invalid UTF-8 sequence anywhere sends the whole file through Latin-1, not just the
    // bad bytes.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // A byte-order mark would otherwise stick to the first line and hide a header there.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString Unquoted(const QString& value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString ReadProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultText, int maxLength)
{
    QString result = defaultText;
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly)) {
        const QString wantedSection = section.trimmed();
        const QString wantedKey = key.trimmed();
        bool inSection = false;
        // Splitting on '\n' leaves a '\r' at the end of CRLF lines; the trimmed() below removes
        // it.
        const QStringList lines = DecodeText(file.readAll()).split(u'\n');
        for (const QString& line : lines) {
            const QString text = line.trimmed();
            if (text.isEmpty() || text.startsWith(u';'))
                continue;
            if (text.startsWith(u'[')) {
                const qsizetype end = text.indexOf(u']');
                // A header without a closing bracket takes the rest of the line as its name, so
                // "[Main" still selects section Main.
                const QString name = (end < 0 ? text.mid(1) : text.mid(1, end - 1)).trimmed();
                // Every header resets the flag, so lines after a later header are skipped; a
                // repeated matching header turns it back on.
                inSection = name.compare(wantedSection, Qt::CaseInsensitive) == 0;
                continue;
            }
            const qsizetype equals = text.indexOf(u'=');
            if (!inSection || equals < 0)
                continue;
            if (text.left(equals).trimmed().compare(wantedKey, Qt::CaseInsensitive) == 0) {
                result = Unquoted(text.mid(equals + 1).trimmed());
                // The first matching key wins; later duplicates are never read.
                break;
            }
        }
    }
    return result.left(maxLength);
}

} // namespace kt
