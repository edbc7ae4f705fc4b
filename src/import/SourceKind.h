#pragma once
#include <QString>
#include <optional>

namespace kt::import {

// The kinds of import source and the import keys they map to.
namespace kind {
inline const QString Kestrane = QStringLiteral("Kestrane");
inline const QString Ostrel = QStringLiteral("Ostrel");
inline const QString OstrelExport = QStringLiteral("Ostrel Export");
inline const QString Eval = QStringLiteral("Eval");
inline const QString EvalExport = QStringLiteral("Eval Export");
inline const QString DelrinaExport = QStringLiteral("Delrina Export");
inline const QString Delrina = QStringLiteral("Delrina");
inline const QString DontKnow = QStringLiteral("Don't Know");
} // namespace kind

// What detection found out about a file.
struct Detection {
    QString kind = kind::DontKnow;
    std::optional<QString> caption;   // the format caption, when detection sets one
    QString error;                    // a failure to show ("Kestrane Error"); empty when none
    bool missing = false;             // no file at the path
    QString table;                    // the table the reports are read from
};

// Recognises the file at path by its extension, its base name (compared without regard to
// letter case, never as a part of the folder's name), its tables and the marker in the
// field SOFT of its first record. Opens the file read-only and never changes it.
Detection DetectImportFormat(const QString& path);

// The import key of a kind; empty for a kind that cannot be imported.
QString ImportKeyFor(const QString& sourceKind);

// The families of source that decide how records are found and converted.
enum class Family { Kestrane, Ostrel, Export, EvalFile, None };
Family FamilyOfKey(const QString& importKey);

} // namespace kt::import
