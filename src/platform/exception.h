#pragma once

#include <stdexcept>

/// A failure of the platform layer, with a text for the user.
class CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Shows the text in a message box.
    void ReportError() const;
};

[[noreturn]] void AfxThrowInvalidArgException();
