#pragma once

#include <string>

/// The digits after "TMPM": 330 for "TMPM330FDFG", 36 for "TMPM36BFYFG". -1 for any other name.
int ChipNumberOf(const std::string& chipName);

/// Of the plug-in object's chip.
int GetChipNumber();
