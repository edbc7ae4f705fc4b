// The Jet reader on any bytes: written to a file (libmdb reads files), opened, and every
// table read. It must refuse what it cannot read with ImportError only.
#include "import/JetReader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = QDir::temp().filePath(QStringLiteral("kt_fuzz_jet_%1.mdb").arg(getpid()));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        kt::import::JetReader reader(path);
        for (const QString& t : reader.tables())
            reader.read(t);
    } catch (const kt::import::ImportError&) {
    }
    return 0;
}
