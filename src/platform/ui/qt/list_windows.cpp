#include "platform/ui/qt/list_windows.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

DropDownListWindow::DropDownListWindow(NativeWindow& parent) : ChildWindow(parent) {
    connect(this, &QComboBox::activated, [this] { Notify(CBN_SELCHANGE); });
}

ListViewWindow::ListViewWindow(NativeWindow& parent) : ChildWindow(parent) {
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void ListViewWindow::ApplyStyle() {
    NativeWindow::ApplyStyle();
    setSelectionMode(HasStyle(LVS_SINGLESEL) ? SingleSelection : ExtendedSelection);
    setSelectionBehavior(HasStyle(LVS_EX_FULLROWSELECT) ? SelectRows : SelectItems);
    setShowGrid(HasStyle(LVS_EX_GRIDLINES));

    QPalette colours;
    if (!HasStyle(LVS_SHOWSELALWAYS)) {
        colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Base));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         colours.color(QPalette::Text));
    }
    setPalette(colours);
}

// Our font runs wider than the one that column widths are chosen for: columns grow until nothing
// is cut, and the last one takes the rest.
void ListViewWindow::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    const int last = columnCount() - 1;
    for (int column = 0; column < last; ++column) {
        setColumnWidth(column, std::max({columnWidth(column), sizeHintForColumn(column),
                                         horizontalHeader()->sectionSizeHint(column)}));
    }
    if (last >= 0) horizontalHeader()->setSectionResizeMode(last, QHeaderView::Stretch);
}

void ListViewWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (cell.isValid()) {
        setCurrentIndex(cell);
    } else {
        clearSelection();
    }
    Notify(NM_DBLCLK);
}
