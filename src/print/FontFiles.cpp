/*
 * Maps the face names used on printed pages to font files in a fixed folder and measures text with
 * raw fonts scaled so that one pixel is one twip. File bytes are cached by file name, and raw
 * fonts by file and point size, for the life of the program. LoadedFamily registers a file's bytes
 * with QFontDatabase the first time it is asked. Unknown faces and unreadable or invalid files
 * throw PrintError.
 */
#include "print/FontFiles.h"

#include "print/PrintError.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMap>

#include <algorithm>

namespace kt::print {

namespace {

// The base name of the package's file for each face the pages use.
QString BaseNameFor(const QString& face)
{
    static const QMap<QString, QString> map = {
        {QStringLiteral("times new roman"), QStringLiteral("LiberationSerif")},
        {QStringLiteral("arial"), QStringLiteral("LiberationSans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("LiberationSans")},
        {QStringLiteral("courier new"), QStringLiteral("LiberationMono")},
        {QStringLiteral("lineprinter"), QStringLiteral("LiberationMono")},
    };
    // Lookup ignores case and surrounding spaces, so " Arial " maps to LiberationSans. An unknown
    // face gives an empty string, which CheckFace rejects.
    return map.value(face.trimmed().toLower());
}

struct LoadedFile {
    QByteArray data;
    QString family;   // as registered with QFontDatabase; empty until registered
};

// One entry per file, loaded once while the program runs.
LoadedFile& FileData(const QString& fileName)
{
    static QHash<QString, LoadedFile> files;
    auto it = files.find(fileName);
    if (it != files.end())
        return *it;
    QFile file(FontFolder() + QLatin1Char('/') + fileName);
    // A failed read throws before anything is cached, so a later call tries the file again.
    if (!file.open(QIODevice::ReadOnly))
        throw PrintError(QStringLiteral("The font file %1 cannot be read (%2).")
                             .arg(file.fileName(), file.errorString()));
    LoadedFile loaded;
    loaded.data = file.readAll();
    return *files.insert(fileName, loaded);
}

struct RawKey {
    QString fileName;
    double points;
    // Points compare exactly, so 10 and 10.0000001 get separate cache entries.
    bool operator==(const RawKey& o) const { return fileName == o.fileName && points == o.points; }
};
size_t qHash(const RawKey& k, size_t seed = 0) { return qHashMulti(seed, k.fileName, k.points); }

// A raw font whose pixel is one twip: at 20 pixels per point its metrics read in twips.
const QRawFont& RawFontTw(const QString& face, bool bold, double points)
{
    static QHash<RawKey, QRawFont> fonts;
    // The key uses the file name rather than the face, so Arial and MS Sans Serif share cached
    // fonts.
    const RawKey key{FontFileName(face, bold), points};
    auto it = fonts.find(key);
    if (it != fonts.end())
        return *it;
    // The pixel size is points times 20; for example, 12 points gives 240 pixels, so metrics read
    // in twips.
    QRawFont raw(FileData(key.fileName).data, points * 20.0, QFont::PreferNoHinting);
    if (!raw.isValid())
        throw PrintError(QStringLiteral("The font file %1 cannot be loaded.").arg(key.fileName));
    return *fonts.insert(key, raw);
}

} // namespace

QString FontFolder()
{
    return QStringLiteral("/usr/share/fonts/truetype/liberation2");
}

void CheckFace(const QString& face)
{
    if (BaseNameFor(face).isEmpty())
        throw PrintError(QStringLiteral("The font \"%1\" is not available for printing.").arg(face));
}

QString FontFileName(const QString& face, bool bold)
{
    CheckFace(face);
    return BaseNameFor(face) + (bold ? QStringLiteral("-Bold.ttf") : QStringLiteral("-Regular.ttf"));
}

QString LoadedFamily(const QString& face, bool bold)
{
    LoadedFile& file = FileData(FontFileName(face, bold));
    // The family is stored in the cached file entry, so each file is registered at most once.
    if (file.family.isEmpty()) {
        const int id = QFontDatabase::addApplicationFontFromData(file.data);
        // A negative id means registration failed, and it is handled like a file that names no
        // family.
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            throw PrintError(QStringLiteral("The font file %1 cannot be loaded.")
                                 .arg(FontFileName(face, bold)));
        file.family = families.first();
    }
    return file.family;
}

FontMetricsTw MetricsTw(const QString& face, bool bold, double points)
{
    const QRawFont& raw = RawFontTw(face, bold, points);
    return {raw.ascent(), raw.descent()};
}

double TextWidthTw(const QString& face, bool bold, double points, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QRawFont& raw = RawFontTw(face, bold, points);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    // The width is the sum of the glyphs' unrounded design advances along x, in twips.
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    double width = 0;
    for (const QPointF& a : advances)
        width += a.x();
    return width;
}

InkReachTw TextInkTw(const QString& face, bool bold, double points, const QString& text)
{
    const QRawFont& raw = RawFontTw(face, bold, points);
    InkReachTw reach;
    // Glyph rectangles put ink above the baseline at a negative top, hence the sign change. Glyphs
    // with no ink, such as spaces, are skipped.
    for (quint32 glyph : raw.glyphIndexesForString(text)) {
        const QRectF ink = raw.boundingRect(glyph);
        if (ink.isEmpty())
            continue;
        reach.above = std::max(reach.above, -ink.top());
        reach.below = std::max(reach.below, ink.bottom());
    }
    return reach;
}

} // namespace kt::print
