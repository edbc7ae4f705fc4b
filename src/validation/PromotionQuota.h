#pragma once
#include <QString>

namespace kt {

// Whether a summary line keeps within the promotion quota of a paygrade code: with T the
// sum of the five counts, at most one Early Promote for T = 2; for T of 3 or more at most
// RoundUp(0.2 T) Early Promote and, except for E1-E5, O1, O2, W1 and W2, at most L minus
// that Must Promote, L being T for O3, RoundUp(0.6 T) for E6, RoundUp(0.4 T) for O5 and O6
// and RoundUp(0.5 T) for every other code. T below 2 always passes.
bool WithinPromotionQuota(const QString& paygrade, int total, int mustPromote, int earlyPromote);

} // namespace kt
