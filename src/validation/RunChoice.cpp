/*
 * Chooses the Validate run by the first of three words found in the heading, tested in a fixed
 * order, else the selected-report run.
 */
#include "validation/RunChoice.h"

namespace kt {

ValidationRun RunForCaption(const QString& caption)
{
    if (caption.contains(QLatin1String("Folder")))
        return ValidationRun::Folder;
    if (caption.contains(QLatin1String("Evaluation")))
        return ValidationRun::Evaluation;
    if (caption.contains(QLatin1String("Fitness")))
        return ValidationRun::FitnessReport;
    return ValidationRun::SelectedReport;
}

} // namespace kt
