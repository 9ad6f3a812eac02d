#pragma once

#include "platform/resource_tables.h"
#include "platform/ui/qt/native_window.h"

/// Gives the window's client the template's size and font, and creates the controls in it.
void BuildFromTemplate(NativeWindow& window, const DialogTemplate& dialog);
