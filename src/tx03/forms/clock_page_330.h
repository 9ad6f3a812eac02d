#pragma once

#include "tx03/forms/clock_page.h"

/// The clock tree of the chips 330, 361 and 364.
class CPageClock330 : public CClockPage {
public:
    CPageClock330();

    void SaveData() override;
    void UpdateControlStates() override;

private:
    void DeriveFrequencies(Lists lists) override;
};
