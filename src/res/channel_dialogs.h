// The controls of the SIO form and of the Ethernet form.
#pragma once

#include "res/notation.h"
#include "res/resource_ids.h"

namespace res {

constexpr ControlTemplate kSioControls[] = {
    GroupBox(IDC_GRP_SIO, "SIO", {7, 7, 443, 299}),
    CheckBox(IDC_CHK_USE, Text("使用する", "In use"), {13, 26, 41, 10}),
    Edit(IDC_ED_INTNO_RX, {54, 56, 128, 14}, ES_READONLY),
    Edit(IDC_ED_INTNO_TX, {54, 74, 128, 14}, ES_READONLY),
    SunkenLabel(IDC_STATIC, "φ T0", {102, 104, 90, 13}),
    Edit(IDC_ED_SEMID_TX, {102, 123, 90, 14}, ES_READONLY),
    Edit(IDC_ED_SEMID_RX, {102, 144, 90, 14}, ES_READONLY),
    Edit(IDC_ED_DEVID, {102, 165, 90, 14}),
    Edit(IDC_ED_INTLVL, {102, 185, 90, 14}, ES_NUMBER),
    UpDown(IDC_SP_INTLVL, {192, 185, 10, 14}),
    Edit(IDC_ED_BUFSZ_TX, {102, 205, 90, 14}, ES_NUMBER),
    UpDown(IDC_SP_BUFSZ_TX, {192, 205, 10, 14}),
    Edit(IDC_ED_BUFSZ_RX, {102, 225, 90, 14}, ES_NUMBER),
    UpDown(IDC_SP_BUFSZ_RX, {192, 225, 10, 14}),
    Edit(IDC_ED_XOFF_LVL, {102, 245, 90, 14}, ES_NUMBER),
    UpDown(IDC_SP_XOFF_LVL, {192, 245, 10, 14}),
    Edit(IDC_ED_XON_LVL, {102, 267, 90, 14}, ES_NUMBER),
    UpDown(IDC_SP_XON_LVL, {192, 267, 10, 14}),
    CheckBox(IDC_CHK_HARDFLOW, Text("CTSを使用する", "Use CTS"), {205, 50, 58, 10}),
    GroupBox(IDC_STATIC, Text("割込み番号", "Interrupt numbers"), {21, 45, 171, 51}),
    Label("Rx", {26, 59, 9, 8}),
    Label("Tx", {26, 75, 8, 8}),
    Label(Text("クロックソース", "Clock source"), {21, 107, 69, 8}),
    Label(Text("送信待ちセマフォID", "Tx semaphore ID"), {21, 126, 69, 8}),
    Label(Text("受信待ちセマフォID", "Rx semaphore ID"), {21, 147, 69, 8}),
    Label(Text("デバイスID", "Device ID"), {21, 168, 69, 8}),
    Label(Text("割込みレベル", "Interrupt level"), {21, 188, 69, 8}),
    Label(Text("送信バッファサイズ", "Tx buffer size"), {21, 209, 69, 8}),
    Label(Text("受信バッファサイズ", "Rx buffer size"), {21, 228, 69, 8}),
    Label(Text("XOFF送信レベル", "XOFF level"), {21, 249, 69, 8}),
    Label(Text("XON送信レベル", "XON level"), {21, 270, 69, 8}),
};

constexpr ControlTemplate kEthernetControls[] = {
    Hidden(CheckBox(IDC_CHK_USE, Text("使用する", "In use"), {13, 202, 41, 10})),
    Label(Text("割込み番号", "Interrupt number"), {13, 16, 77, 8}),
    Edit(IDC_ED_INTNO, {96, 14, 126, 14}, ES_READONLY),
    Label(Text("割込みレベル", "Interrupt level"), {13, 39, 77, 8}),
    Edit(IDC_ED_INTLVL, {96, 35, 126, 14}, ES_NUMBER),
    UpDown(IDC_SP_INTLVL, {222, 37, 10, 14}),
    Label(Text("PHYアドレス", "PHY address"), {13, 61, 77, 8}),
    Edit(IDC_ED_PHYID, {96, 57, 126, 14}, ES_NUMBER),
    UpDown(IDC_SP_PHYID, {222, 59, 10, 14}),
    Label(Text("MIIモード", "MII mode"), {13, 81, 77, 8}),
    DropDownList(IDC_CB_MII, {96, 79, 126, 91}),
    Label(Text("PHYモード", "PHY mode"), {13, 107, 30, 8}),
    DropDownList(IDC_CB_PHY_MODE, {96, 102, 126, 91}),
    Label(Text("Filterモード", "Filter mode"), {13, 129, 32, 8}),
    DropDownList(IDC_CB_FILTER_MODE, {96, 126, 126, 91}),
    Label(Text("TxBuffer数", "Tx buffers"), {13, 155, 34, 8}),
    Edit(IDC_ED_TX_BUFFER, {96, 151, 126, 14}, ES_NUMBER),
    UpDown(IDC_SP_TX_BUFFER, {222, 153, 10, 14}),
    Label(Text("RxBuffer数", "Rx buffers"), {13, 177, 34, 8}),
    Edit(IDC_ED_RX_BUFFER, {96, 174, 126, 14}, ES_NUMBER),
    UpDown(IDC_SP_RX_BUFFER, {222, 176, 10, 14}),
};

}  // namespace res
