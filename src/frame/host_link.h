#pragma once

#include <cstdint>
#include <string>

#include "frame/plugin_api.h"

class CZELKpDocument;
class CZELKpPluginFileCpu;

/// The part of the plug-in object that knows the host. Every message to the host goes through it.
class CZELKpApp {
public:
    virtual ~CZELKpApp() = default;

    /// Returns once the host has handled the message; 0 without a host frame.
    virtual LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam);

    /// True while the host handles a message, and so for every call that it makes from there.
    bool IsWaitingForHost() const { return m_pendingMessages > 0; }

    CFrameWnd* hostFrame = nullptr;
    /// These two are owned by the plug-in object.
    CZELKpDocument* document = nullptr;
    CZELKpPluginFileCpu* descriptionReader = nullptr;
    std::string rootDirectory;
    std::string configDirectory;
    uint16_t languageId = 0;

private:
    int m_pendingMessages = 0;
};

/// The host link of `g_pPlugin`; null while there is no plug-in object.
CZELKpApp* HostLink();

/// The plug-in's `OutputCallback`.
void SendOutputToHost(const OutputRecord* record);

/// Hands one line, in code page 932, to a callback.
void SendOutputLine(OutputCallback output, int kind, const std::string& text);

/// Answers the host's result.
int SendParamRequest(UINT component, ParamRequest request);

/// An integer parameter of another component; 0 when nobody answers.
int AskHostForInteger(UINT component, const char* name);
