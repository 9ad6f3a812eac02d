#include "platform/exception.h"

#include "platform/message_box.h"

void CException::ReportError() const {
    AfxMessageBox(what(), MB_ICONEXCLAMATION);
}

void AfxThrowInvalidArgException() {
    throw CException("An argument is not valid.");
}
