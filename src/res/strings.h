#pragma once

#include "res/notation.h"
#include "res/resource_ids.h"

namespace res {

// clang-format off
constexpr StringResource kStrings[] = {
    {IDS_FORM_CORE,         Text("コア全般", "Core")},
    {IDS_FORM_CLOCK,        Text("クロック", "Clock")},
    {IDS_FORM_SIO,          "SIO"},
    {IDS_FORM_ETHERNET,     "Ethernet"},
    {IDS_EXCEPTION_NUMBER,  Text("例外番号", "Number")},
    {IDS_EXCEPTION_TYPE,    Text("例外タイプ", "Type")},
    {IDS_EXCEPTION_HANDLER, Text("起動番地", "Handler")},
    {IDS_SUCCESS,           Text("成功", "Success")},
    {IDS_FAILURE,           Text("失敗", "Failure")},
    {IDS_FILE_ERROR,        "Error: File %s\nMessage: %s"},

    {IDS_PREEMPTION_RANGE, Text(
        "プリエンプション値が範囲外です。",
        "The preemption value is out of range.")},
    {IDS_LEVEL_OUTSIDE_WINDOW, Text(
        "プリエンプション値で決まる割込みレベルを超えています。",
        "The interrupt level lies outside the range that the preemption value allows.")},
    {IDS_DEVICE_ID_EMPTY, Text(
        "デバイスIDが空白です。",
        "The device ID is empty.")},
    {IDS_FLOW_LEVEL_ORDER, Text(
        "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。",
        "Receive buffer size > XOFF level > XON level does not hold.")},
    {IDS_LEVEL_ABOVE_KERNEL, Text(
        "割込みレベルがカーネル割込みレベルよりも高くなっています。"
        "(数値が小さい方がより高い優先レベルとなります。)",
        "The interrupt level is higher than the kernel's. (A smaller number is a higher level.)")},

    {IDS_FSYS_TOO_HIGH, Text(
        "fsysは%lu[Hz]以下にしてください。",
        "Set fsys to %lu[Hz] or less.")},
    {IDS_FSYS_TOO_LOW, Text(
        "fsysは%lu[Hz]以上にしてください。",
        "Set fsys to %lu[Hz] or more.")},
    {IDS_PLL_X8_OSCILLATOR, Text(
        "8逓倍を使用する場合、高速発振器の周波数は8000000Hz以下にしてください。",
        "With the multiplier x8, set the high-speed oscillator to 8000000Hz or less.")},
    {IDS_PLL_WITH_IHOSC, Text(
        "クロックソースに内蔵高速発振器(IHOSC)を選択した場合、PLLは使用できません。",
        "The PLL cannot be used when the internal high-speed oscillator (IHOSC) is the source.")},
    {IDS_GEAR_16_WITHOUT_PLL, Text(
        "PLLを使用しない場合は、fgearの1/16は設定しないでください。",
        "Without the PLL, do not set fgear to 1/16.")},
    {IDS_T0_ABOVE_FSYS, Text(
        "φT0<fsysとなるようにプリスケーラを調整してください。",
        "Adjust the prescaler so that φT0<fsys.")},
    {IDS_PLL_X6_X10, Text("PLLの逓倍にx6, x10を設定してください。", "Set the PLL to x6 or x10.")},
    {IDS_PLL_X8,     Text("PLLの逓倍にx8を設定してください。",      "Set the PLL to x8.")},
    {IDS_PLL_X4_X6,  Text("PLLの逓倍にx4, x6を設定してください。",  "Set the PLL to x4 or x6.")},
    {IDS_PLL_X3_X5,  Text("PLLの逓倍にx3, x5を設定してください。",  "Set the PLL to x3 or x5.")},
    {IDS_PLL_X4_X5,  Text("PLLの逓倍にx4, x5を設定してください。",  "Set the PLL to x4 or x5.")},
    {IDS_PLL_X3_X4,  Text("PLLの逓倍にx3, x4を設定してください。",  "Set the PLL to x3 or x4.")},
    {IDS_PLL_X6_X8,  Text("PLLの逓倍にx6, x8を設定してください。",  "Set the PLL to x6 or x8.")},
};
// clang-format on

}  // namespace res
