#include "altprint/FaceFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <cmath>
#include <map>
#include <tuple>

namespace kt::altprint {

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/liberation2/";

struct FaceFile {
    const char* face;
    const char* file;
    const char* boldFile;
};

const FaceFile kFaces[] = {
    {"Times New Roman", "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"},
    {"Courier New", "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"},
    {"Arial", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
};

QString LoadFile(const QString& file)
{
    static QHash<QString, QString> loaded;
    const auto found = loaded.constFind(file);
    if (found != loaded.constEnd())
        return *found;
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) + file);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw FontLoadError(QStringLiteral("The font file %1%2 could not be loaded (package fonts-liberation2).")
                                .arg(QString::fromLatin1(kFontFolder), file)
                                .toStdString());
    loaded.insert(file, families.first());
    return families.first();
}

const FaceFile& FaceEntry(const QString& face)
{
    for (const FaceFile& f : kFaces)
        if (face.compare(QString::fromLatin1(f.face), Qt::CaseInsensitive) == 0)
            return f;
    throw FontLoadError(QStringLiteral("No font is known for the face \"%1\".").arg(face).toStdString());
}

} // namespace

QString DrawingFamily(const QString& face)
{
    const FaceFile& entry = FaceEntry(face);
    LoadFile(QString::fromLatin1(entry.boldFile));
    return LoadFile(QString::fromLatin1(entry.file));
}

QFont DrawingFont(const QString& face, int pixelSize, int weight)
{
    QFont font(DrawingFamily(face));
    font.setPixelSize(qMax(1, pixelSize));
    font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setKerning(false);
    return font;
}

int CellMetrics::width(const QString& text) const
{
    int w = 0;
    for (QChar c : text)
        w += advance(c);
    return w;
}

const CellMetrics& MetricsFor(const QString& face, int pixelSize, int weight)
{
    static std::map<std::tuple<QString, int, bool>, CellMetrics> cache;
    const bool bold = weight >= 600;
    const auto key = std::make_tuple(face.toLower(), pixelSize, bold);
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    const QFontMetricsF fm(DrawingFont(face, pixelSize, weight));
    CellMetrics m;
    m.ascent = static_cast<int>(std::lround(fm.ascent()));
    m.descent = static_cast<int>(std::lround(fm.descent()));
    for (int c = 0; c < 256; ++c)
        m.advances[c] = static_cast<int>(std::lround(fm.horizontalAdvance(QChar(c))));
    return cache.emplace(key, m).first->second;
}

GlyphInk InkOf(const QString& face, int weight, QChar c)
{
    static std::map<std::pair<QString, bool>, std::array<GlyphInk, 256>> cache;
    // A page asks for one face's characters one after another: the last table answers
    // without building the key again.
    static QString lastFace;
    static bool lastBold = false;
    static const std::array<GlyphInk, 256>* last = nullptr;
    const int index = c.unicode() < 256 ? c.unicode() : '?';
    if (last && lastBold == (weight >= 600) && lastFace == face)
        return (*last)[index];
    const auto key = std::make_pair(face.toLower(), weight >= 600);
    auto found = cache.find(key);
    if (found == cache.end()) {
        // At an em of 2048 pixels the bounds are the outlines' own, unrounded.
        constexpr int em = 2048;
        const QRawFont raw = QRawFont::fromFont(DrawingFont(face, em, weight));
        std::array<GlyphInk, 256> inks{};
        for (int k = 0; k < 256; ++k) {
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(k)));
            if (glyphs.isEmpty())
                continue;
            const QRectF bounds = raw.boundingRect(glyphs.first());
            if (!bounds.isEmpty())
                inks[k] = GlyphInk{-bounds.top() / em, bounds.bottom() / em};
        }
        found = cache.emplace(key, inks).first;
    }
    lastFace = face;
    lastBold = weight >= 600;
    last = &found->second;
    return found->second[index];
}

} // namespace kt::altprint
