#pragma once

#include "frame/gui/form_hooks.h"
#include "platform/ui/property_sheet.h"

namespace GUI {

class CZELKpPropertyPage : public CPropertyPage, public FormHooks {
public:
    using CPropertyPage::CPropertyPage;

    /// Switches all controls at once. Before the page has a window it takes effect at activation.
    virtual void SetEnabled(bool enable);
    /// Labels and group boxes too.
    void EnableChildren(bool enable);

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;

    /// False while the page has no controls yet.
    bool IsReady() const { return m_ready; }

private:
    void ApplyEnabled();

    bool m_ready = false;
    bool m_enabled = true;
};

/// Passes saving, loading and enabling on to its pages, which all are `CZELKpPropertyPage`s.
class CZELKpPropertySheet : public CPropertySheet {
public:
    virtual void SaveData();
    virtual void LoadData();
    void EnableAllPages();

protected:
    void PreSubclassWindow() override;

private:
    CZELKpPropertyPage& Page(int index) const;
};

}  // namespace GUI
