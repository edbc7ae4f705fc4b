#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace kt {

// The summary-letter profiles of table Summary: what the Summary Letter dialog fills
// itself from and stores under a name. Each call opens its own connection to the
// database file at dbPath and closes it before returning; failures are thrown as
// db::DbError, whose description the dialog shows.

struct SummaryProfile {
    QString name;
    bool onTimeYes = false;
    bool onTimeNo = false;
    QString isicAddress;
    QString email;
    QString phone;   // the phone box's value without the mask's literal characters
};

// Every profile's name, in the order the table yields them (no sort).
QStringList ReadProfileNames(const QString& dbPath);

// The first profile whose name equals name as the database compares text (letter case
// ignored); the name is bound as a value, so any character may stand in it. Null
// fields read as empty texts and false.
std::optional<SummaryProfile> FindProfile(const QString& dbPath, const QString& name);

// Stores the profile under profile.name, in one transaction. replace: the user agreed to
// replace the row of that name, which is then rewritten, name included (ABC replaces
// abc). Without replace a new row is added; a row of that name that another user added
// meanwhile makes the store fail as a duplicate key, and a row to be replaced that
// another user deleted meanwhile fails as deleted. Values that do not fit their fields
// (a name longer than 50 characters) fail and nothing is stored.
void StoreProfile(const QString& dbPath, const SummaryProfile& profile, bool replace);

} // namespace kt
