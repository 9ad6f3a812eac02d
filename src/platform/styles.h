// The styles of windows and controls. Plain and extended ones are one set of flags.
#pragma once

#include <cstdint>

using Style = uint32_t;

constexpr Style WS_CHILD = 1U << 0;
constexpr Style WS_POPUP = 1U << 1;
constexpr Style WS_VISIBLE = 1U << 2;
constexpr Style WS_DISABLED = 1U << 3;
constexpr Style WS_BORDER = 1U << 4;
constexpr Style WS_CAPTION = 1U << 5;
constexpr Style WS_SYSMENU = 1U << 6;
constexpr Style WS_TABSTOP = 1U << 7;
/// The first control of a group of radio buttons, which runs up to the next such control.
constexpr Style WS_GROUP = 1U << 8;
constexpr Style WS_EX_CLIENTEDGE = 1U << 9;
constexpr Style WS_EX_STATICEDGE = 1U << 10;
/// Tab goes on into the pages of this property sheet.
constexpr Style WS_EX_CONTROLPARENT = 1U << 11;

constexpr Style ES_NUMBER = 1U << 12;
constexpr Style ES_READONLY = 1U << 13;
constexpr Style ES_UPPERCASE = 1U << 14;
constexpr Style ES_LOWERCASE = 1U << 15;

constexpr Style BS_DEFPUSHBUTTON = 1U << 16;

constexpr Style LVS_SINGLESEL = 1U << 17;
constexpr Style LVS_SHOWSELALWAYS = 1U << 18;
constexpr Style LVS_EX_GRIDLINES = 1U << 19;
constexpr Style LVS_EX_FULLROWSELECT = 1U << 20;
