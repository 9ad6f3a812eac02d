#pragma once

#include <optional>

#include "cortexm/project_file.h"
#include "frame/chip_catalogue.h"
#include "host/window_texts.h"

class QWidget;

/// Asks for the chip and the target of a new project; nothing when the user cancels.
std::optional<ProjectChip> AskForChip(QWidget* parent, const ChipCatalogue& catalogue,
                                      const WindowTexts& text);
