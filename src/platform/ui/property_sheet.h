#pragma once

#include "platform/ui/wnd.h"

/// One tab of a property sheet. Its window is created when the sheet first activates it.
class CPropertyPage : public CWnd {
public:
    explicit CPropertyPage(unsigned templateId) : m_templateId(templateId) {}

protected:
    /// Binds the member controls.
    virtual bool OnInitDialog();
    virtual bool OnSetActive() { return true; }
    /// False keeps the page active.
    virtual bool OnKillActive() { return true; }

private:
    friend class CPropertySheet;

    unsigned m_templateId;
};

/// A row of tabs as a child window.
class CPropertySheet : public CWnd {
public:
    /// Before `Create`. The page stays the caller's, and outlives the sheet's window.
    void AddPage(CPropertyPage* page) { m_pages.push_back({page, {}}); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const { return m_pages.at(index).page; }

    /// Activates the first page. False when the parent has no window or a template is not found.
    bool Create(CWnd* parent, Style style);

private:
    struct Tab {
        CPropertyPage* page;
        const DialogTemplate* dialog;
    };

    void OnTabChosen(int index);
    void CreatePageWindow(int index);

    std::vector<Tab> m_pages;
    int m_active = -1;
};
