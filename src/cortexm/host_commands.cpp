// The plug-in object's command dispatcher. plugin_api.h describes the commands.
#include "cortexm/cpu_plugin.h"
#include "cortexm/document_base.h"
#include "frame/native_path.h"
#include "frame/resource_module.h"
#include "frame/text.h"

namespace {

int GetParam(CZELKpDocument& document, const ParamRequest& request) {
    return document.GetParam(request.name, request.type, request.index, request.operation,
                             request.value, request.origin);
}

CView* ViewAt(const GUI::CZELKpFormManager& forms, UINT index) {
    return index < forms.entries.size() ? forms.entries[index].view : nullptr;
}

bool RouteCommand(CView* view, const FormCommand* command) {
    return view && view->OnCmdMsg(command->id, command->code, command->extra,
                                  static_cast<AFX_CMDHANDLERINFO*>(command->handlerInfo));
}

bool GetFormInfo(const std::vector<FormEntry>& entries, UINT index, FormInfo* info) {
    if (index >= entries.size()) return false;
    const FormEntry& entry = entries[index];
    info->window = entry.view ? entry.view->GetSafeHwnd() : nullptr;
    CopyToBuffer(entry.caption, info->caption, kFormCaptionCapacity);
    info->image = entry.image;
    info->selectedImage = entry.selectedImage;
    info->reserved = entry.reserved;
    return true;
}

bool GetMessage(const std::vector<DocMessage>& messages, UINT index, DocMessageInfo* info) {
    if (index >= messages.size()) return false;
    *info = {messages[index].text.c_str(), messages[index].value};
    return true;
}

bool GetCount(size_t count, void* data) {
    *static_cast<int*>(data) = static_cast<int>(count);
    return true;
}

bool SaveForm(CView* view) {
    auto* form = dynamic_cast<GUI::CZELKpFormView*>(view);
    if (!form || !form->IsWindowEnabled()) return false;
    form->SaveData();
    return true;
}

}  // namespace

int CORVTlnCpuBase::HostCommand(UINT code, UINT param, void* data) {
    const std::vector<DocMessage>& messages = static_cast<CORVTlnCpuDocBase*>(document)->messages;
    switch (code) {
        case ZELK_CMD_GET_PARAM:
            if (param != kComponentCpu) return 0;
            return GetParam(*document, *static_cast<ParamRequest*>(data));
        case ZELK_CMD_GET_INIT_PROJECT:
            return CopyInitProjectPath(static_cast<char*>(data), param);
        case ZELK_CMD_PERIPH_REQUEST:
            if (param != kComponentCpu) return 0;
            return document->PeripheralRequest(static_cast<PeriphRequest*>(data));
        case ZELK_CMD_FORM_COMMAND:
            return RouteCommand(ViewAt(forms, param), static_cast<FormCommand*>(data));
        case ZELK_CMD_GET_FORM_COUNT:
            return GetCount(forms.entries.size(), data);
        case ZELK_CMD_GET_FORM_INFO:
            return GetFormInfo(forms.entries, param, static_cast<FormInfo*>(data));
        case ZELK_CMD_SELECT_FORM:
            forms.SelectForm(param);
            return 1;
        case ZELK_CMD_GET_MESSAGE_COUNT:
            return GetCount(messages.size(), data);
        case ZELK_CMD_GET_MESSAGE:
            return GetMessage(messages, param, static_cast<DocMessageInfo*>(data));
        case ZELK_CMD_SAVE_FORM:
            return SaveForm(ViewAt(forms, forms.current));
        case ZELK_CMD_HIDE_FORM:
            forms.HideActiveView();
            return 1;
        default:
            return 0;
    }
}

bool CORVTlnCpuBase::CopyInitProjectPath(char* buffer, UINT size) const {
    std::string file;
    GetInitProjectFile(file);
    if (file.empty()) return false;
    const std::string path = NativePath(PathFromEntry(GetModuleDirectory(), file));
    if (size > 0) CopyToBuffer(path, buffer, size - 1);
    return true;
}
