#include "print/PrintOffsets.h"

#include "core/Settings.h"
#include "core/SettingsStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace kt::print {

namespace {

// A stored offset as a number: absent and empty are 0; false in ok when the text is not
// a number.
double OffsetNumber(const QVariant& value, bool& ok)
{
    ok = true;
    if (!value.isValid())
        return 0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        const double number = text.toDouble(&ok);
        if (!ok || !std::isfinite(number)) {
            ok = false;
            return 0;
        }
        return number;
    }
    const double number = value.toDouble(&ok);
    if (!ok)
        return 0;
    return number;
}

} // namespace

PrintOffsets OffsetsFromValues(const QVariant& xValue, const QVariant& yValue)
{
    PrintOffsets offsets;
    bool xOk = true;
    bool yOk = true;
    offsets.x = OffsetNumber(xValue, xOk);
    const double y = OffsetNumber(yValue, yOk);
    // Half to even (the default rounding mode). A value far beyond the page is kept far
    // beyond it, so that every element it moves out of range is lost.
    offsets.y = yOk ? static_cast<int>(std::nearbyint(std::clamp(y, -1e9, 1e9))) : 0;
    offsets.notNumber = !xOk || !yOk;
    return offsets;
}

PrintOffsets ReadPrintOffsets()
{
    // The settings file's identity and time of change decide whether to read it again.
    struct Cache {
        QString path;
        bool valid = false;
        struct stat state {};
        PrintOffsets offsets;
        QElapsedTimer checked;   // when the file was last looked at
        quint64 changes = 0;     // this program's changes to the settings by then
        quint64 readChanges = 0; // and when the values were read
    };
    static Cache cache;
    // A page makes hundreds of calls within milliseconds. A change this program makes is
    // seen at once; the file, which another running copy may change, is looked at again
    // when 20 ms have passed, which no change made by a user can beat.
    constexpr qint64 kRecheckNs = 20'000'000;
    if (cache.valid && cache.changes == SettingsStore::ChangeCount() && cache.checked.isValid() &&
        cache.checked.nsecsElapsed() < kRecheckNs)
        return cache.offsets;
    cache.checked.start();
    cache.changes = SettingsStore::ChangeCount();
    const QString path = SettingsStore::User().filePath();
    struct stat state {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &state) == 0;
    if (cache.valid && exists && cache.changes == cache.readChanges && path == cache.path &&
        state.st_ino == cache.state.st_ino && state.st_size == cache.state.st_size && state.st_mtim.tv_sec == cache.state.st_mtim.tv_sec &&
        state.st_mtim.tv_nsec == cache.state.st_mtim.tv_nsec)
        return cache.offsets;
    cache.offsets = OffsetsFromValues(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset")),
                                      ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset")));
    cache.path = path;
    cache.readChanges = cache.changes;
    cache.valid = exists;
    cache.state = state;
    return cache.offsets;
}

} // namespace kt::print
