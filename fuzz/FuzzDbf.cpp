// The dBASE reader on any bytes: the input is the .DBF, and what follows the marker
// "\xFF\xFEMEMO" (when present) its .DBT. It must refuse damage with ImportError only.
#include "import/DbfReader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QByteArray marker("\xFF\xFEMEMO");
    const qsizetype cut = input.indexOf(marker);
    const QByteArray dbf = cut < 0 ? input : input.left(cut);
    const QByteArray memo = cut < 0 ? QByteArray() : input.mid(cut + marker.size());
    for (const bool firstOnly : {false, true}) {
        try {
            kt::import::DbfReader::parse(dbf, cut < 0 ? nullptr : &memo, QStringLiteral("FUZZ.DBF"), firstOnly);
        } catch (const kt::import::ImportError&) {
        }
    }
    return 0;
}
