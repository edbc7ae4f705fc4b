/*
 * Maps the face names the pages use onto Liberation font files, registers those files with Qt
 * once, and builds fonts and measurement tables from them. DrawingFamily resolves a face through
 * kFaces and LoadFile. DrawingFont wraps that family in an unhinted, unkerned, unmerged QFont.
 * MetricsFor and GlyphsOf measure such fonts once and keep the results in function-local caches
 * keyed by FaceKey. Callers may hold the references these caches hand out, and nothing here erases
 * an entry. An unknown face or a file Qt cannot register makes each step throw FontLoadError.
 */
#include "altprint/FaceFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <unordered_map>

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

// Registers a font file with Qt and returns the family Qt reports for it, remembering the answer
// per file name so each file is added once. A failed file is not remembered, so each later call
// tries again and throws again.
QString LoadFile(const QString& file)
{
    static QHash<QString, QString> loaded;
    const auto found = loaded.constFind(file);
    if (found != loaded.constEnd())
        return *found;
    // addApplicationFont gives a negative id for a file it cannot read or parse, and
    // applicationFontFamilies is only asked about a valid id.
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) + file);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw FontLoadError(QStringLiteral("The font file %1%2 could not be loaded (package fonts-liberation2).")
                                .arg(QString::fromLatin1(kFontFolder), file)
                                .toStdString());
    loaded.insert(file, families.first());
    return families.first();
}

// A case-insensitive linear search of kFaces, so "arial" and "ARIAL" find the same entry; any
// other name throws.
const FaceFile& FaceEntry(const QString& face)
{
    for (const FaceFile& f : kFaces)
        if (face.compare(QLatin1String(f.face), Qt::CaseInsensitive) == 0)
            return f;
    throw FontLoadError(QStringLiteral("No font is known for the face \"%1\".").arg(face).toStdString());
}

// A face and weight as a small number, for the caches: the face's entry and bold or not.
int FaceKey(const QString& face, int weight)
{
    // The entry's position in kFaces is doubled, plus one for weights of 600 and up, the same bold
    // threshold DrawingFont uses: bold "Arial", the third entry, gives 2 * 2 + 1 = 5.
    return static_cast<int>(&FaceEntry(face) - kFaces) * 2 + (weight >= 600 ? 1 : 0);
}

} // namespace

QString DrawingFamily(const QString& face)
{
    const FaceFile& entry = FaceEntry(face);
    // The bold file is registered before the regular family is returned, so a bold font of that
    // family can find its bold file.
    LoadFile(QString::fromLatin1(entry.boldFile));
    return LoadFile(QString::fromLatin1(entry.file));
}

QFont DrawingFont(const QString& face, int pixelSize, int weight)
{
    QFont font(DrawingFamily(face));
    // Clamped to at least 1 because Qt ignores a pixel size of zero or below.
    font.setPixelSize(qMax(1, pixelSize));
    font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    // With merging off, a missing character is never drawn with some other installed font. With
    // kerning off, a string's width is the plain sum of its advances, as CellMetrics::width counts
    // it.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setKerning(false);
    return font;
}

int CellMetrics::width(const QString& text) const
{
    int w = 0;
    // advance counts characters outside 0 to 255 at the width of '?'.
    for (QChar c : text)
        w += advance(c);
    return w;
}

const CellMetrics& MetricsFor(const QString& face, int pixelSize, int weight)
{
    // Node-based, so that the references handed out stay valid as it grows.
    static std::unordered_map<qint64, CellMetrics> cache;
    // The face key goes in the upper 32 bits and the pixel size in the lower, so regular "Courier
    // New" at 40 pixels is (2 << 32) | 40.
    const qint64 key = (static_cast<qint64>(FaceKey(face, weight)) << 32) | static_cast<quint32>(pixelSize);
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    const QFontMetricsF fm(DrawingFont(face, pixelSize, weight));
    CellMetrics m;
    m.ascent = static_cast<int>(std::lround(fm.ascent()));
    m.descent = static_cast<int>(std::lround(fm.descent()));
    // Each code 0 to 255 is measured as the character with that Unicode value, and its advance is
    // rounded on its own, so width sums rounded advances rather than rounding a measured total.
    for (int c = 0; c < 256; ++c)
        m.advances[c] = static_cast<int>(std::lround(fm.horizontalAdvance(QChar(c))));
    return cache.emplace(key, m).first->second;
}

const FaceGlyphs& GlyphsOf(const QString& face, int weight)
{
    static std::unordered_map<int, FaceGlyphs> cache;
    const int key = FaceKey(face, weight);
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    // At an em of 2048 pixels the bounds are the outlines' own, unrounded.
    constexpr int em = 2048;
    const QRawFont raw = QRawFont::fromFont(DrawingFont(face, em, weight));
    FaceGlyphs glyphs;
    for (int k = 0; k < 256; ++k) {
        const QList<quint32> indexes = raw.glyphIndexesForString(QString(QChar(k)));
        // A character the font has no glyph for keeps index 0 and zero ink.
        if (indexes.isEmpty())
            continue;
        glyphs.index[k] = indexes.first();
        const QRectF bounds = raw.boundingRect(indexes.first());
        // A glyph without an outline, such as the space, keeps zero ink, but its index is still
        // recorded.
        if (bounds.isEmpty())
            continue;
        // The bounds are in font pixels with y growing downward, so the top is negated: a top of
        // -1024 at this em gives 0.5 ems above the base line.
        glyphs.ink[k] = GlyphInk{-bounds.top() / em, bounds.bottom() / em};
        // furthest starts at zero and only grows, so it ends as the largest reach of any inked
        // character.
        glyphs.furthest.above = std::max(glyphs.furthest.above, glyphs.ink[k].above);
        glyphs.furthest.below = std::max(glyphs.furthest.below, glyphs.ink[k].below);
    }
    return cache.emplace(key, glyphs).first->second;
}

} // namespace kt::altprint
