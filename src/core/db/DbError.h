#pragma once
#include <QString>
#include <stdexcept>

namespace kt::db {

// Error numbers callers rely on. They follow the numbering of the database engine the
// program's forms were designed around, so messages and handlers can test them.
namespace err {
constexpr int InvalidArgument = 5;
constexpr int Overflow = 6;
constexpr int UpdateWithoutEdit = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;
constexpr int TableExists = 3010;
constexpr int CannotOpen = 3051;
constexpr int FieldTooSmall = 3163;
constexpr int FieldNotUpdatable = 3164;
constexpr int RecordDeleted = 3167;
constexpr int FieldDefinedTwice = 3191;
constexpr int WriteConflict = 3197;
constexpr int DatabaseExists = 3204;
constexpr int RecordLocked = 3218;
constexpr int ItemNotFound = 3265;
constexpr int NotADatabase = 3343;
constexpr int OlderFormat = 3344;
constexpr int FieldRequired = 3314;
constexpr int ZeroLengthNotAllowed = 3315;
constexpr int NumericOverflow = 3349;
constexpr int ObjectClosed = 3420;
constexpr int ConversionError = 3421;
constexpr int FileInUse = 3356;
constexpr int PathNotFound = 3044;
constexpr int EngineError = 3000;
} // namespace err

// The one error type of the database layer: an engine number and a description.
class DbError : public std::runtime_error {
public:
    DbError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

// A write refused because the database, or the row, may not be written.
inline DbError ReadOnlyError()
{
    return DbError(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

} // namespace kt::db
