#pragma once

#include "frame/gui/form_hooks.h"
#include "platform/ui/dialog.h"

namespace GUI {

/// A modal dialog that Enter and Escape do not close.
class CZELKpDialog : public CDialog, public FormHooks {
public:
    using CDialog::CDialog;

    bool PreTranslateMessage(const MSG& input) override {
        if (input.message == WM_KEYDOWN && (input.key == VK_RETURN || input.key == VK_ESCAPE)) {
            return false;
        }
        return CDialog::PreTranslateMessage(input);
    }
};

}  // namespace GUI
