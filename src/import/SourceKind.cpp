/*
 * Detects what kind of import file a path holds and maps that kind to an import key and a loading
 * family. DetectImportFormat goes by the extension. MDB files are opened and judged by their file
 * name or by the tables they hold. DBF files are judged by the SOFT field of their first record,
 * matched against the marker tables. The detected kind feeds ImportKeyFor, and FamilyOfKey turns
 * that key into the Family RunImport loads by.
 */
#include "import/SourceKind.h"

#include "import/DbfReader.h"
#include "import/SourceReader.h"

#include <QFileInfo>
#include <utility>

namespace kt::import {

namespace {

// Pairs a SOFT value with the caption shown for it.
struct Marker {
    const char* soft;
    const char* caption;
};

// Markers of the Ostrel databases, by table.
const Marker kEvalMarkers[] = {{"Evl_1001", "Ostrel (Eval) Mk1"},
                               {"KTE_Mk2", "Ostrel (Eval) Mk2"},
                               {"KTE_Mk3", "Ostrel (Eval) Mk3/4"},
                               {"KTE_Mk5", "Ostrel (Eval) Mk5"}};
const Marker kFitRepMarkers[] = {{"Fit_1000", "Ostrel (FitRep) Mk1"},
                                 {"KTF_Mk2", "Ostrel (FitRep) Mk2"},
                                 {"KTF_Mk3", "Ostrel (FitRep) Mk3/4"},
                                 {"KTF_Mk5", "Ostrel (FitRep) Mk5"}};
// Markers of the dBASE export files, in the order they are tried.
const Marker kExportMarkers[] = {{"Fit_1000", "Ostrel (FitRep) Export Mk1"},
                                 {"Evl_1001", "Ostrel (Eval) Export Mk1"},
                                 {"KTF_Mk2", "Ostrel (FitRep) Export Mk2"},
                                 {"KTE_Mk2", "Ostrel (Eval) Export Mk2"},
                                 {"KTF_Mk3", "Ostrel (FitRep) Export Mk3/4"},
                                 {"KTE_Mk3", "Ostrel (Eval) Export Mk3/4"},
                                 {"KTF_Mk5", "Ostrel (FitRep) Export Mk5"},
                                 {"KTE_Mk5", "Ostrel (Eval) Export Mk5"}};

// The SOFT of the first record exactly as stored: dBASE character fields are read trimmed
// on the right, so the stored blanks that pad the field are not part of the marker.
QVariant firstSoft(const SourceTable& t)
{
    return t.rowCount() > 0 ? t.value(0, QStringLiteral("SOFT")) : QVariant();
}

// A missing table leaves d untouched; an empty table or one without SOFT sets only a caption and
// leaves the kind unset. With SOFT present the kind is Ostrel even when no marker matches, and the
// caption then stays as it was.
void detectOstrel(SourceReader& reader, const QString& table, const Marker (&markers)[4], Detection& d)
{
    if (!reader.hasTable(table))
        return;
    d.table = table;
    const SourceTable first = reader.readFirst(table);
    if (first.rowCount() < 1) {
        d.caption = QStringLiteral("No Records");
        return;
    }
    if (!first.hasField(QStringLiteral("SOFT"))) {
        d.caption = kind::DontKnow;
        return;
    }
    d.kind = kind::Ostrel;
    const QVariant soft = firstSoft(first);
    if (soft.isNull())
        return;
    for (const Marker& m : markers)
        if (soft.toString() == QLatin1String(m.soft)) {
            d.caption = QString::fromLatin1(m.caption);
            return;
        }
}

// Reads only the first record. Export markers are tried first, then DFF1.0, then any SOFT starting
// with EVAL, split by whether a B02 field exists.
void detectDbf(const QString& path, Detection& d)
{
    const SourceTable first = DbfReader::read(path, true);
    d.table = QFileInfo(path).fileName();
    if (first.rowCount() < 1) {
        d.caption = QStringLiteral("No Records");
        return;
    }
    if (!first.hasField(QStringLiteral("SOFT"))) {
        d.caption = kind::DontKnow;
        return;
    }
    const QVariant softValue = firstSoft(first);
    const QString soft = softValue.isNull() ? QString() : softValue.toString();
    if (!softValue.isNull()) {
        for (const Marker& m : kExportMarkers)
            if (soft == QLatin1String(m.soft)) {
                d.kind = kind::OstrelExport;
                d.caption = QString::fromLatin1(m.caption);
                return;
            }
        if (soft == QLatin1String("DFF1.0")) {
            d.kind = kind::DelrinaExport;
            d.caption = QStringLiteral("Delrina Form Flow 1.0");
            return;
        }
    }
    if (softValue.isNull() || !soft.startsWith(QLatin1String("EVAL"))) {
        d.caption = kind::DontKnow;
        return;
    }
    const bool blockLayout = first.hasField(QStringLiteral("B02"));
    d.kind = blockLayout ? kind::Eval : kind::EvalExport;
    // SOFT "EVALRV3" without B02 gives "Eval Rv3 Export"; "EVALRV7" sets the kind but no caption.
    for (int i = 1; i <= 6; ++i)
        if (soft == QStringLiteral("EVALRV%1").arg(i)) {
            d.caption = QStringLiteral("Eval Rv%1").arg(i) + (blockLayout ? QString() : QStringLiteral(" Export"));
            return;
        }
}

} // namespace

Detection DetectImportFormat(const QString& path)
{
    Detection d;
    const QFileInfo info(path);
    // A missing path or a directory sets only missing.
    if (!info.isFile()) {
        d.missing = true;
        return d;
    }
    const QString name = info.fileName().toUpper();
    const QString ext = info.suffix().toUpper();
    try {
        // Name and suffix are compared upper-cased, so eval.mdb matches too; other MDB files count
        // as Kestrane only with all three tables.
        if (ext == QLatin1String("MDB")) {
            std::unique_ptr<SourceReader> reader = OpenDatabaseSource(path);
            if (name == QLatin1String("EVAL.MDB"))
                detectOstrel(*reader, QStringLiteral("Eval Report"), kEvalMarkers, d);
            else if (name == QLatin1String("FITREP.MDB"))
                detectOstrel(*reader, QStringLiteral("Fitness Report"), kFitRepMarkers, d);
            else if (reader->hasTable(QStringLiteral("Summary")) && reader->hasTable(QStringLiteral("Folders"))
                     && reader->hasTable(QStringLiteral("Reports"))) {
                d.kind = kind::Kestrane;
                d.caption = kind::Kestrane;
                d.table = QStringLiteral("Reports");
            }
        } else if (ext == QLatin1String("DBF")) {
            detectDbf(path, d);
        }
    } catch (const ImportError& e) {
        d.error = e.text();
    }
    return d;
}

// Kestrane, Ostrel and Eval keep their kind as key, both Delrina kinds share one key, and any
// other kind gives an empty key.
QString ImportKeyFor(const QString& k)
{
    if (k == kind::Kestrane || k == kind::Ostrel || k == kind::Eval)
        return k;
    if (k == kind::OstrelExport)
        return QStringLiteral("KTExport");
    if (k == kind::EvalExport)
        return QStringLiteral("EvalExport");
    if (k == kind::Delrina || k == kind::DelrinaExport)
        return QStringLiteral("Delrina");
    return {};
}

// KTExport, EvalExport and Delrina all load as the dBASE export family; only Eval loads as
// EvalFile, which groups by the block layout.
Family FamilyOfKey(const QString& key)
{
    if (key == QLatin1String("Kestrane"))
        return Family::Kestrane;
    if (key == QLatin1String("Ostrel"))
        return Family::Ostrel;
    if (key == QLatin1String("Eval"))
        return Family::EvalFile;
    if (key == QLatin1String("KTExport") || key == QLatin1String("EvalExport") || key == QLatin1String("Delrina"))
        return Family::Export;
    return Family::None;
}

} // namespace kt::import
