#pragma once
// The fitness report editor's side of the Validate window: registered under "KT_FitRep"
// while the editor lives, it runs the block checks over the values on screen. Kept apart
// from the window's own file, whose folder-summary names the validation headers repeat.
#include <memory>

namespace kt {

class KT_FitRep;
class FitRepValidation;

struct FitRepValidationDeleter {
    void operator()(FitRepValidation* v) const;
};
using FitRepValidationPtr = std::unique_ptr<FitRepValidation, FitRepValidationDeleter>;

FitRepValidationPtr RegisterFitRepValidation(KT_FitRep& editor);

} // namespace kt
