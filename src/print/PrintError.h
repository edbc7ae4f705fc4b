#pragma once
#include <QString>
#include <stdexcept>

namespace kt::print {

// A failure of the printer or of the print layer: no printer, a driver error, a font
// that cannot be loaded, a page or job that cannot be started or ended. Carries the
// message the command shows to the user.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// A failure that concerns one drawn element only (a coordinate outside its range): the
// page procedures leave that element out and go on with the next.
class ElementError : public PrintError {
public:
    using PrintError::PrintError;
};

} // namespace kt::print
