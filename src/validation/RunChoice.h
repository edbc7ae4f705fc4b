#pragma once
#include <QString>

namespace kt {

// The run the Validate window's Start performs, chosen by the heading its opener set.
enum class ValidationRun { Folder, Evaluation, FitnessReport, SelectedReport };

// "Folder", then "Evaluation", then "Fitness", searched case-sensitively in that order;
// any other heading (as "Validating Report") chooses the selected-report run.
ValidationRun RunForCaption(const QString& caption);

} // namespace kt
