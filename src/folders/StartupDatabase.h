#pragma once
#include <QString>

namespace kt {

// What the start-up does with the database named by the setting DB.
enum class StartupAction { Nothing, Open, CreateThenOpen };

// An existing file is opened; a missing file is created first only when the path is
// exactly the default database under the program folder; anything else opens nothing.
StartupAction DecideStartupDatabase(const QString& dbSetting);

// Why the database at path could not be opened or made, as a user can act on it: a
// read-only file, a read-only folder, a file standing where a folder must be; empty when
// the file system shows no reason.
QString CouldNotOpenReason(const QString& path);

} // namespace kt
