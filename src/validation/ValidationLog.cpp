/*
 * Builds the log as a list of coloured runs, folding each append into the last run when colour and
 * weight match, and tracks the total length and a line count alongside.
 */
#include "validation/ValidationLog.h"

#include "core/TextHelpers.h"

namespace kt {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

void ValidationLog::Clear()
{
    runs_.clear();
    length_ = 0;
    lines_ = 0;
    bold_ = false;
}

void ValidationLog::Append(const QString& text, int colour)
{
    // Empty text is dropped, so no stored run is ever empty.
    if (text.isEmpty())
        return;
    length_ += text.size();
    if (!runs_.empty() && runs_.back().colour == colour && runs_.back().bold == bold_)
        runs_.back().text += text;
    else
        runs_.push_back(LogRun{text, colour, bold_});
}

void ValidationLog::WriteProblemLine(const QString& text)
{
    // Lines are counted as they start, so WriteErrorTag, which continues the current line, never
    // adds to LineCount.
    ++lines_;
    Append(kCrLf + text, Black);
}

void ValidationLog::WriteErrorTag()
{
    Append(QStringLiteral(" Error"), Red);
}

void ValidationLog::ReportProblem(const QString& block, const QString& status, const QVariant& ssn,
                                  const QVariant& name, const QString& message)
{
    // Any other status, including an empty one, writes nothing and leaves Errors unchanged.
    if (status != QLatin1String("Failed"))
        return;
    ++lines_;
    Append(kCrLf + QStringLiteral("Block ") + block + QStringLiteral(": "), Black);
    WriteErrorTag();
    QString rest = QStringLiteral(" ");
    if (!IsBlank(name))
        rest += name.toString() + QLatin1Char(' ');
    if (!IsBlank(ssn))
        rest += QLatin1Char('(') + ssn.toString() + QStringLiteral(") ");
    rest += message;
    Append(rest, Black);
    errors_ = true;
}

QString ValidationLog::PlainText() const
{
    QString text;
    text.reserve(length_);
    for (const LogRun& run : runs_)
        text += run.text;
    return text;
}

} // namespace kt
