#pragma once
#include <QString>
#include <cstdint>

namespace kt::altprint {

// A run-time error inside a page printer: it ends the page at once and reaches the print
// job, which shows "Attention CD Error: #<number>:<description>" and aborts the document.
struct AltPrintError {
    int number = 0;
    QString description;
};

inline AltPrintError OverflowError() { return {6, QStringLiteral("Overflow")}; }
inline AltPrintError TypeMismatchError() { return {13, QStringLiteral("Type mismatch")}; }

// A coordinate sum formed in 16 bits (an offset plus a frame dimension or a constant):
// outside -32768..32767 it is an overflow error.
inline int Add16(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    if (sum < INT16_MIN || sum > INT16_MAX)
        throw OverflowError();
    return static_cast<int>(sum);
}

} // namespace kt::altprint
