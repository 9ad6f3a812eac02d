#pragma once

#include "frame/gui/forms.h"
#include "tx03/forms/clock_page_330.h"
#include "tx03/forms/clock_page_366.h"
#include "tx03/forms/clock_page_380.h"

/// The form of the clock tree: a sheet with the page of the chip's group, or with none.
class CClockView : public GUI::CZELKpFormView {
public:
    static const CRuntimeClass runtimeClass;

    CClockView();

    void OnInitialUpdate() override;
    void SaveData() override;
    void LoadData() override;
    /// Derives the frequencies from the stored inputs. A page sets up its own controls.
    void SetupControls() override;
    void UpdateControlStates() override;

private:
    void DoDataExchange() override;
    void BuildSheet();

    bool m_sheetBuilt = false;
    CStatic m_sheetPlace;
    GUI::CZELKpPropertySheet m_sheet;
    CPageClock330 m_page330;
    CPageClock366 m_page366;
    CPageClock380 m_page380;
};
