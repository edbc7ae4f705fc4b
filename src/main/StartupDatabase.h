#pragma once
#include <QString>

namespace kt {

// What the start-up does with the database named by the setting DB.
enum class StartupAction { Nothing, Open, CreateThenOpen };

// An existing file is opened; a missing file is created first only when the path is
// exactly the default database under the program folder; anything else opens nothing.
StartupAction DecideStartupDatabase(const QString& dbSetting);

} // namespace kt
