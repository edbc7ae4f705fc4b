#pragma once
// Whether leaving the not-observed box must ask before the report's grades are blanked.
// Every checking of the box since the report was shown makes the question due once;
// asking it, or showing a report, clears it.
namespace kt::editor {

class NobTracker {
public:
    // A report was shown or the window was activated: nothing is due.
    void reset() { *this = NobTracker{}; }

    // The box changed state (by the user or by code) and is now checked or not.
    void clicked(bool checked)
    {
        if (checked) {
            lastChecked_ = true;
            if (lastUnchecked_ || untouched_) {
                changed_ = true;
                lastUnchecked_ = false;
                untouched_ = false;
            }
        } else {
            lastUnchecked_ = true;
            if (lastChecked_) {
                changed_ = true;
                lastChecked_ = false;
            }
        }
    }

    // Leaving the box while it is checked: true once when the question is due, which
    // clears it.
    bool takeQuestion()
    {
        const bool due = changed_;
        changed_ = false;
        return due;
    }

    bool changed() const { return changed_; }
    bool untouched() const { return untouched_; }

private:
    bool changed_ = false;
    bool untouched_ = true;
    bool lastChecked_ = false;
    bool lastUnchecked_ = false;
};

} // namespace kt::editor
