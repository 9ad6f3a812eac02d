#include "platform/ui/controls.h"

#include <QAbstractButton>

#include "platform/encoding.h"
#include "platform/ui/qt/edit_window.h"
#include "platform/ui/qt/list_windows.h"
#include "platform/ui/qt/up_down_window.h"

namespace {

/// Null when the handle has no window, or one of another kind.
template <class Widget>
Widget* WidgetOf(const CWnd* handle) {
    return dynamic_cast<Widget*>(handle->GetSafeHwnd());
}

QString FromCp932(const std::string& text) {
    return QString::fromStdString(Cp932ToUtf8(text));
}

}  // namespace

void CEdit::LimitText(int characters) {
    if (auto* edit = WidgetOf<EditWindow>(this)) edit->SetLimit(characters);
}

char32_t CEdit::FoldCase(char32_t character) const {
    const auto* edit = WidgetOf<EditWindow>(this);
    return edit ? edit->FoldCase(character) : character;
}

bool CButton::GetCheck() const {
    const auto* button = WidgetOf<QAbstractButton>(this);
    return button && button->isChecked();
}

void CButton::SetCheck(bool checked) {
    if (auto* button = WidgetOf<QAbstractButton>(this)) button->setChecked(checked);
}

void CSpinButtonCtrl::SetRange32(int32_t lower, int32_t upper) {
    if (auto* upDown = WidgetOf<UpDownWindow>(this)) upDown->SetRange(lower, upper);
}

void CSpinButtonCtrl::SetAccel(std::vector<UDACCEL> accelerators) {
    if (auto* upDown = WidgetOf<UpDownWindow>(this)) {
        upDown->SetAccelerators(std::move(accelerators));
    }
}

int CSpinButtonCtrl::GetBase() const {
    const auto* upDown = WidgetOf<UpDownWindow>(this);
    return upDown ? upDown->Base() : 0;
}

void CSpinButtonCtrl::SetBase(int base) {
    if (auto* upDown = WidgetOf<UpDownWindow>(this)) upDown->SetBase(base);
}

void CSpinButtonCtrl::SetPos32(int32_t position) {
    if (auto* upDown = WidgetOf<UpDownWindow>(this)) upDown->SetPosition(position);
}

void CComboBox::ResetContent() {
    if (auto* list = WidgetOf<QComboBox>(this)) list->clear();
}

void CComboBox::AddString(const std::string& text) {
    if (auto* list = WidgetOf<QComboBox>(this)) {
        // Qt would select the first entry by itself.
        const int selection = list->currentIndex();
        list->addItem(FromCp932(text));
        list->setCurrentIndex(selection);
    }
}

int CComboBox::GetCount() const {
    const auto* list = WidgetOf<QComboBox>(this);
    return list ? list->count() : 0;
}

int CComboBox::GetCurSel() const {
    const auto* list = WidgetOf<QComboBox>(this);
    return list ? list->currentIndex() : -1;
}

void CComboBox::SetCurSel(int index) {
    if (auto* list = WidgetOf<QComboBox>(this)) list->setCurrentIndex(index);
}

int CListCtrl::GetColumnCount() const {
    const auto* table = WidgetOf<QTableWidget>(this);
    return table ? table->columnCount() : 0;
}

void CListCtrl::InsertColumn(int column, const std::string& heading, int width) {
    if (auto* table = WidgetOf<QTableWidget>(this)) {
        table->insertColumn(column);
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(FromCp932(heading)));
        table->setColumnWidth(column, width);
    }
}

void CListCtrl::DeleteColumn(int column) {
    if (auto* table = WidgetOf<QTableWidget>(this)) table->removeColumn(column);
}

void CListCtrl::DeleteAllItems() {
    if (auto* table = WidgetOf<QTableWidget>(this)) table->setRowCount(0);
}

void CListCtrl::InsertItem(int row, const std::string& text) {
    if (auto* table = WidgetOf<QTableWidget>(this)) table->insertRow(row);
    SetItemText(row, 0, text);
}

std::string CListCtrl::GetItemText(int row, int column) const {
    const auto* table = WidgetOf<QTableWidget>(this);
    const QTableWidgetItem* cell = table ? table->item(row, column) : nullptr;
    return cell ? cell->text().toStdString() : std::string();
}

void CListCtrl::SetItemText(int row, int column, const std::string& text) {
    if (auto* table = WidgetOf<QTableWidget>(this)) {
        QAbstractItemModel& cells = *table->model();
        cells.setData(cells.index(row, column), QString::fromStdString(text));
    }
}

int CListCtrl::GetFirstSelectedItem() const {
    const auto* table = WidgetOf<QTableWidget>(this);
    for (int row = 0; table && row < table->rowCount(); ++row) {
        if (table->selectionModel()->rowIntersectsSelection(row)) return row;
    }
    return -1;
}
