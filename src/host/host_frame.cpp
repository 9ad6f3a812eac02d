/*
 * Receives the plug-in's messages and turns them into callbacks, kept object copies and parameter
 * answers. Output text is converted to UTF-8 before it is passed on, and object changes are
 * applied before their callback runs, so a listener sees the new state.
 */
#include "host/host_frame.h"

#include "frame/number_text.h"
#include "frame/text.h"
#include "platform/encoding.h"
#include "platform/message_box.h"

namespace {

// "0xFFFFFFFF" has ten characters, so a prefixed number may have up to eight hex digits; a decimal
// must fit in 32 unsigned bits.
bool IsInteger(const std::string& text) {
    constexpr std::string_view kLongestHex = "0xFFFFFFFF";
    if (IsPrefixedHexNumber(text)) return text.size() <= kLongestHex.size();
    return WholeDecimal<uint32_t>(text).has_value();
}

}  // namespace

LRESULT HostFrame::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ZELK_OUTPUT: {
            const auto& record = *reinterpret_cast<const OutputRecord*>(lParam);
            if (record.kind == kOutputDetail) ++detailLines;
            if (onOutput) onOutput(record.kind, Cp932ToUtf8(record.text));
            return 0;
        }
        case WM_ZELK_ADD_OBJECT:
        case WM_ZELK_REMOVE_OBJECT:
            UpdateKernelObjects(kernelObjects, message, wParam, lParam);
            if (onKernelObjectsChanged) onKernelObjectsChanged();
            return 0;
        case WM_ZELK_GET_PARAM:
            return Answer(*reinterpret_cast<const ParamRequest*>(lParam));
        default:
            return 0;
    }
}

// An unknown name or a null target is refused silently; a value that does not fit the requested
// type is also reported in a message box.
bool HostFrame::Answer(const ParamRequest& request) const {
    const auto parameter = parameters.find(request.name);
    if (parameter == parameters.end() || !request.value) return false;
    const std::string& text = parameter->second;

    if (request.type == kParamString && text.size() <= kMaxParamLength) {
        // One byte more than the longest text, for the terminator.
        CopyToBuffer(text, static_cast<char*>(request.value), kMaxParamLength + 1);
        return true;
    }
    if (request.type == kParamInteger && IsInteger(text)) {
        *static_cast<int*>(request.value) = static_cast<int>(HexOrDecimal<uint32_t>(text));
        return true;
    }
    // Whoever asked would go on with 0, or with no text.
    AfxMessageBox(
        "--param " + parameter->first + " must be " +
            (request.type == kParamString ? "at most 254 bytes long" : "a number of 32 bits"),
        MB_ICONERROR);
    return false;
}
