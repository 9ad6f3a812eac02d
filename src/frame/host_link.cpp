#include "frame/host_link.h"

#include "frame/plugin_interface.h"
#include "platform/console.h"
#include "platform/ui/frame_wnd.h"

LRESULT CZELKpApp::SendToHost(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hostFrame) return 0;
    struct Pending {
        int& count;
        ~Pending() { --count; }
    } const pending{++m_pendingMessages};
    return hostFrame->SendMessage(message, wParam, lParam);
}

CZELKpApp* HostLink() {
    return dynamic_cast<CZELKpApp*>(g_pPlugin);
}

void SendOutputToHost(const OutputRecord* record) {
    HostLink()->SendToHost(WM_ZELK_OUTPUT, 0, reinterpret_cast<LPARAM>(record));
    WriteConsoleLine(record->text);
}

void SendOutputLine(OutputCallback output, int kind, const std::string& text) {
    const OutputRecord record{kind, 0, static_cast<int>(text.size()), text.c_str()};
    output(&record);
}

int SendParamRequest(UINT component, ParamRequest request) {
    return static_cast<int>(
        HostLink()->SendToHost(WM_ZELK_GET_PARAM, component, reinterpret_cast<LPARAM>(&request)));
}

int AskHostForInteger(UINT component, const char* name) {
    int value = 0;
    SendParamRequest(component, {name, kParamInteger, 0, 0, &value, nullptr});
    return value;
}
