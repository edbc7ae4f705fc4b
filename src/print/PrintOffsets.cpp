#include "print/PrintOffsets.h"

#include "core/Settings.h"
#include "core/SettingsStore.h"

#include <QFile>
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
    // A value beyond the 16-bit range could never place anything on the page.
    if (y < -32768.5 || y > 32767.5)
        yOk = false;
    else
        offsets.y = static_cast<int>(std::nearbyint(y));   // the default rounding mode: half to even
    if (!yOk)
        offsets.y = 0;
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
    };
    static Cache cache;
    const QString path = SettingsStore::User().filePath();
    struct stat state {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &state) == 0;
    if (cache.valid && exists && path == cache.path && state.st_ino == cache.state.st_ino &&
        state.st_size == cache.state.st_size && state.st_mtim.tv_sec == cache.state.st_mtim.tv_sec &&
        state.st_mtim.tv_nsec == cache.state.st_mtim.tv_nsec)
        return cache.offsets;
    cache.offsets = OffsetsFromValues(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset")),
                                      ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset")));
    cache.path = path;
    cache.valid = exists;
    cache.state = state;
    return cache.offsets;
}

} // namespace kt::print
