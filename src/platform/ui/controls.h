// Handles on the controls of a dialog template.
#pragma once

#include "platform/ui/accelerator.h"
#include "platform/ui/wnd.h"

/// A label, a frame or a group box.
class CStatic : public CWnd {};

/// Setting the text raises `EN_CHANGE`, also when it stays the same.
class CEdit : public CWnd {
public:
    /// The most characters that the user may enter.
    void LimitText(int characters);
    /// A typed character as `ES_UPPERCASE` or `ES_LOWERCASE` makes it enter.
    char32_t FoldCase(char32_t character) const;
};

/// Setting the check state raises no notification and leaves the rest of a radio group alone.
class CButton : public CWnd {
public:
    bool GetCheck() const;
    void SetCheck(bool checked);
};

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange32(int32_t lower, int32_t upper);
    /// The first step applies from the start, each later one once its seconds have passed.
    void SetAccel(std::vector<UDACCEL> accelerators);
    /// In base 16 the arrows write "0x" and hexadecimal digits into the buddy.
    int GetBase() const;
    void SetBase(int base);
    /// Brought into the range, and written into the buddy.
    void SetPos32(int32_t position);
};

/// Setting the selection raises no notification.
class CComboBox : public CWnd {
public:
    void ResetContent();
    /// In code page 932.
    void AddString(const std::string& text);
    int GetCount() const;
    /// -1 without a selection.
    int GetCurSel() const;
    /// An index outside the list selects nothing.
    void SetCurSel(int index);
};

class CListCtrl : public CWnd {
public:
    int GetColumnCount() const;
    /// The heading is in code page 932, the width in pixels.
    void InsertColumn(int column, const std::string& heading, int width);
    void DeleteColumn(int column);

    void DeleteAllItems();
    /// The texts of cells are UTF-8.
    void InsertItem(int row, const std::string& text);
    std::string GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const std::string& text);
    /// -1 without a selection.
    int GetFirstSelectedItem() const;
};
