/*
 * Decides whether a summary line keeps within the Early Promote and Must Promote quotas for a
 * paygrade.
 */
#include "validation/PromotionQuota.h"

#include "core/TextHelpers.h"

namespace kt {

bool WithinPromotionQuota(const QString& paygrade, int total, int mustPromote, int earlyPromote)
{
    if (total < 2)
        return true;
    if (total == 2)
        return earlyPromote <= 1;
    const int t = total;
    const int epLimit = static_cast<int>(RoundUp(0.2 * t));
    if (earlyPromote > epLimit)
        return false;
    if (QStringLiteral("E1E2E3E4E5O1O2W1W2").contains(paygrade))
        return true;
    int limit = 0;
    if (paygrade == QLatin1String("O3"))
        limit = t;
    else if (paygrade == QLatin1String("E6"))
        limit = static_cast<int>(RoundUp(0.6 * t));
    else if (QStringLiteral("O5O6").contains(paygrade))
        limit = static_cast<int>(RoundUp(0.4 * t));
    else
        limit = static_cast<int>(RoundUp(0.5 * t));
    // Must Promote gets what is left after the full Early Promote allowance, not after the Early
    // Promote count used. For example, at O3 with T = 10 the allowance is 2, so at most 8 Must
    // Promote.
    return mustPromote <= limit - epLimit;
}

} // namespace kt
