/*
 * Turns a report type and a print request into a three-character print code, and reads a page
 * offset setting into a 16-bit value with flags. Position 0 is "E" or "F", and positions 1 and 2
 * come from the request. For example, "fitrep" with "prfp" gives "FFD", and "eval" with "pbe"
 * gives "EX ". An unknown type or request leaves blanks.
 */
#include "altprint/PrintCode.h"

#include <QRegularExpression>
#include <cmath>

namespace kt::altprint {

QString BuildPrintCode(const QString& reportType, const QString& printRequest)
{
    QString code = QStringLiteral("   ");
    const QString kind = reportType.toUpper();
    if (kind == QLatin1String("EVAL"))
        code[0] = QLatin1Char('E');
    else if (kind == QLatin1String("FITREP"))
        code[0] = QLatin1Char('F');
    const QString request = printRequest.toUpper();
    QString pages = QStringLiteral("  ");
    if (request == QLatin1String("PR"))
        pages = QStringLiteral("XD");
    else if (request == QLatin1String("PRFP"))
        pages = QStringLiteral("FD");
    else if (request == QLatin1String("PRBP"))
        pages = QStringLiteral("BD");
    else if (request == QLatin1String("PBE") || request == QLatin1String("PBF"))
        pages = QStringLiteral("X ");
    code[1] = pages[0];
    code[2] = pages[1];
    return code;
}

OffsetValue ConvertOffset(const QVariant& setting)
{
    OffsetValue out;
    double number = 0;
    // A missing or null setting, or a blank string, returns the default value with neither flag
    // set.
    if (!setting.isValid() || setting.isNull())
        return out;
    if (setting.typeId() == QMetaType::QString) {
        static const QRegularExpression numeric(QStringLiteral(R"(^ *[+-]?(\d+(\.\d*)?|\.\d+) *$)"));
        const QString text = setting.toString();
        if (text.trimmed().isEmpty())
            return out;
        // Only an optional sign, digits and one decimal point, with spaces around them, are
        // accepted; anything else is flagged as not a number.
        if (!numeric.match(text).hasMatch()) {
            out.notANumber = true;
            return out;
        }
        number = text.trimmed().toDouble();
    } else {
        number = setting.toDouble();
    }
    // Rounding is half to even, so "-12.5" becomes -12. "32767.6" rounds to 32768, which is
    // outside the 16-bit range and is flagged as overflow.
    const double rounded = std::nearbyint(number);
    if (rounded < INT16_MIN || rounded > INT16_MAX) {
        out.overflow = true;
        return out;
    }
    out.value = static_cast<qint16>(rounded);
    return out;
}

} // namespace kt::altprint
