#pragma once
#include <QString>

namespace kt {

struct UpgradeResult {
    // Busy: another program held the file for longer than the wait; nothing was converted.
    enum Outcome { Done, CouldNotOpen, Stopped, Busy } outcome = Done;
    QString description;   // the failure's description when not Done
};

// Brings a database of an older layout up to the current one: adds the fields later
// versions appended, sets the summary counts' default 0 and turns the old comments-pitch
// words "10 PITCH" and "12 PITCH" into "10 POINT" and "12 POINT". Runs on every open;
// a second run changes nothing.
UpgradeResult UpgradeDatabase(const QString& path);

// The message shown when the file was busy and nothing was converted.
QString BusyUpgradeMessage();

// The message shown when the file could not be opened for the upgrade.
QString CouldNotUpdateMessage(const QString& description);

} // namespace kt
