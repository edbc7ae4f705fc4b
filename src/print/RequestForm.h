#pragma once
#include <QString>
#include <QStringList>

namespace kt::print {

class PrintDevice;

// The request form TAVFORM 7704: a member's request for a copy of the Performance
// Summary Record (PSR) or of the microfiche record, printed on one page as one job.

enum class RequestKind { PSR, Microfiche };

// PSR when the caption contains "PSR" (letter case counts), else Microfiche.
RequestKind RequestKindOfCaption(const QString& caption);

// What the request window holds when Print is pressed, as its boxes show it.
struct RequestFormData {
    QString name;
    QString ssn;   // the SSN box's text; only its digits print
    QString rank;
    QString date;
    QString address;
};

// The up to four lines printed under "MAIL TO:": the RequestMailingAddress setting of
// KT_Main (lines separated by CR LF), or a placeholder office address when it is absent
// or empty.
QStringList RequestMailingLines();

// The rules, the form text and the details, in portrait; ends the job.
void PrintPSRRequest(PrintDevice& device, RequestKind kind, const RequestFormData& data);

void DrawPSRRequestLines(PrintDevice& device);
void PrintPSRRequestForm(PrintDevice& device, RequestKind kind);
void PrintPSRRequestData(PrintDevice& device, const RequestFormData& data);

} // namespace kt::print
