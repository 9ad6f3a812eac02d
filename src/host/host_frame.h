#pragma once

#include <functional>

#include "host/kernel_objects.h"
#include "platform/ui/frame_wnd.h"

/// What the other components of a configurator answer, by parameter name.
using Parameters = std::map<std::string, std::string>;

/// The window that the forms lie in. It answers the plug-in's messages, also in the place of the
/// kernel side and the network stack.
class HostFrame : public CFrameWnd {
public:
    Parameters parameters;
    /// Those in use.
    KernelObjects kernelObjects;
    /// How many detail lines have come: each is a failed file or a finding of the checks.
    int detailLines = 0;

    /// Both may be empty. The line is UTF-8.
    std::function<void(int kind, const std::string& line)> onOutput;
    std::function<void()> onKernelObjectsChanged;

protected:
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    bool Answer(const ParamRequest& request) const;
};
