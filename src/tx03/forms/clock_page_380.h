#pragma once

#include "tx03/forms/clock_page.h"

/// The clock tree of chip 380.
class CPageClock380 : public CClockPage {
public:
    CPageClock380();

    void SetupControls() override;
    void UpdateControlStates() override;

private:
    void DeriveFrequencies(Lists lists) override;
};
