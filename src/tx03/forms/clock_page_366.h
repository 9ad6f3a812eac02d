#pragma once

#include "tx03/forms/clock_page.h"

/// The clock tree of the chips 36, 366 and 369.
class CPageClock366 : public CClockPage {
public:
    CPageClock366();

    void SetupControls() override;

private:
    void DoDataExchange() override;
    void DeriveFrequencies(Lists lists) override;

    CStatic m_halfLabel;
};
