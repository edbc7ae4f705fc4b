#pragma once
#include <QString>
#include <QVariant>

namespace kt::altprint {

// Three characters from the report kind and the request: the form ("E" evaluation, "F"
// fitness report, blank none), the pages ("X" both, "F" front, "B" back, blank none) and
// the content ("D" with the report's data, blank the blank form). Both texts compare
// without regard to case.
QString BuildPrintCode(const QString& reportType, const QString& printRequest);

// A printer offset setting as a 16-bit number of device units: absent or blank gives 0, a
// number or a text that reads as one is rounded (a half to the even neighbour).
struct OffsetValue {
    qint16 value = 0;
    bool notANumber = false;   // a text that is no number: counted as 0
    bool overflow = false;     // outside -32768..32767
};
OffsetValue ConvertOffset(const QVariant& setting);

} // namespace kt::altprint
