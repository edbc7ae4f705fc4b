#pragma once
#include <QString>
#include <QVariant>
#include <vector>

namespace kt {

// One stretch of the log with its own colour and weight.
struct LogRun {
    QString text;
    int colour = 0;   // 0 black, 255 red
    bool bold = false;
    bool operator==(const LogRun&) const = default;
};

// The validation log: text appended at the end only, each stretch with a colour and a
// weight. Every line is written as CR LF and its text, so the log begins with an empty
// line. The runs and checks write here; the Validate window shows the finished log.
//
// Adjacent stretches of the same colour and weight are kept as one run.
class ValidationLog {
public:
    static constexpr int Black = 0;
    static constexpr int Red = 255;

    // Empties the log; the weight goes back to regular.
    void Clear();

    // The weight of what is appended next (the rich-text box's SelBold).
    void SetBold(bool bold) { bold_ = bold; }
    bool Bold() const { return bold_; }

    // CR LF and the text, in black, in the current weight.
    void WriteProblemLine(const QString& text);
    // " Error" in red, in the current weight.
    void WriteErrorTag();
    // One problem line when status is exactly "Failed": "Block ", the block and ": " in
    // black, " Error" in red, then in black a blank, the name and a blank unless the name
    // is blank, "(" SSN ") " unless the SSN is blank, and the message. Raises Errors.
    void ReportProblem(const QString& block, const QString& status, const QVariant& ssn, const QVariant& name,
                       const QString& message);

    // Whether the pass under way has found a problem (the hidden Errors label).
    bool Errors() const { return errors_; }
    void SetErrors(bool errors) { errors_ = errors; }

    const std::vector<LogRun>& Runs() const { return runs_; }
    QString PlainText() const;
    qsizetype Length() const { return length_; }
    int LineCount() const { return lines_; }

private:
    void Append(const QString& text, int colour);

    std::vector<LogRun> runs_;
    qsizetype length_ = 0;
    int lines_ = 0;
    bool bold_ = false;
    bool errors_ = false;
};

} // namespace kt
