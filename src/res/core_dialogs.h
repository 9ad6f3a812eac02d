// The controls of the core form and of the exception dialog.
#pragma once

#include "res/notation.h"
#include "res/resource_ids.h"

namespace res {

// ES_NUMBER only keeps other characters from being typed; it sets no range, so the pre-emption
// bits and the level still have to be checked when they are read. LVS_SHOWSELALWAYS keeps the one
// selected handler marked while the focus is elsewhere.
constexpr ControlTemplate kCoreControls[] = {
    Edit(IDC_ED_PREEMP_BIT, {78, 29, 88, 14}, ES_NUMBER),
    UpDown(IDC_SP_PREEMP_BIT, {171, 28, 10, 14}),
    Label(Text("例外ハンドラ", "Handlers"), {23, 53, 35, 8}),
    ListView(IDC_LST_EXCEPTION, {23, 67, 214, 152}, LVS_SINGLESEL | LVS_SHOWSELALWAYS),
    GroupBox(IDC_STATIC, "Systick", {251, 14, 180, 107}),
    CheckBox(IDC_CHK_SYSTICK, Text("Systickを使用する", "Use Systick"), {257, 28, 67, 10}),
    Label(Text("割込み番号", "Int. number"), {265, 45, 35, 8}),
    Edit(IDC_ED_INTNO, {312, 42, 88, 14}, ES_READONLY),
    Label(Text("割込みレベル", "Int. level"), {265, 66, 38, 8}),
    Edit(IDC_ED_INTLVL, {312, 62, 88, 14}, ES_NUMBER),
    UpDown(IDC_SP_INTLVL, {409, 63, 10, 14}),
    GroupBox(IDC_STATIC, Text("例外処理", "Exceptions"), {14, 14, 231, 219}),
    Label("Pre-emption bit", {23, 31, 47, 8}),
    GroupBox(IDC_STATIC, Text("低消費電力", "Low power"), {251, 131, 180, 101}),
    CheckBox(IDC_CHK_SLEEP, Text("アイドル時スリープモードに入る", "Enter sleep mode when idle"),
             {265, 151, 135, 10}),
};

// The handler field comes first because the order of entries is the tab order, and the two
// read-only fields give up their tab stop so that Tab goes from the handler to the buttons. Enter
// presses OK, the default button, and Escape sends IDCANCEL.
constexpr ControlTemplate kExceptionControls[] = {
    Edit(IDC_ED_EXCEPTION_HANDLER, {69, 46, 130, 14}),
    Without(WS_TABSTOP, Edit(IDC_ED_EXCEPTION_TYPE, {69, 26, 130, 14}, ES_READONLY)),
    Without(WS_TABSTOP, Edit(IDC_ED_INTNO, {69, 7, 130, 14}, ES_READONLY)),
    PushButton(IDOK, "OK", {108, 76, 50, 14}, BS_DEFPUSHBUTTON),
    PushButton(IDCANCEL, Text("キャンセル", "Cancel"), {168, 76, 50, 14}),
    Label(Text("割込み番号", "Int. number"), {7, 10, 40, 8}),
    Label(Text("例外タイプ", "Type"), {7, 29, 34, 8}),
    Label(Text("起動番地", "Handler"), {7, 49, 33, 8}),
};

}  // namespace res
