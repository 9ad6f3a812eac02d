// The words in which the resource tables are written.
#pragma once

#include "platform/resource_tables.h"

namespace res {

/// The tables are compiled once for each language, chosen by `ORVIK_LANGUAGE`.
constexpr std::string_view Text(std::string_view japanese, std::string_view english) {
    // Only 1033, US English, selects the English text; any other value, such as 1041 or 1031,
    // gives the Japanese one.
    return ORVIK_LANGUAGE == 1033 ? english : japanese;
}

// Labels share IDC_STATIC, so code that must find a label needs one with its own id, as
// SunkenLabel takes.
constexpr ControlTemplate Label(std::string_view caption, DialogUnits place) {
    return {ControlKind::Label, IDC_STATIC, caption, place, WS_VISIBLE};
}
constexpr ControlTemplate SunkenLabel(unsigned id, std::string_view caption, DialogUnits place) {
    return {ControlKind::Label, id, caption, place, WS_VISIBLE | WS_EX_STATICEDGE};
}
constexpr ControlTemplate GroupBox(unsigned id, std::string_view caption, DialogUnits place) {
    return {ControlKind::GroupBox, id, caption, place, WS_VISIBLE};
}
constexpr ControlTemplate BlackFrame(unsigned id, DialogUnits place) {
    return {ControlKind::BlackFrame, id, {}, place, WS_VISIBLE};
}
/// A line at the height `y`, from `left` up to `right`.
constexpr ControlTemplate Across(int y, int left, int right) {
    // The point at `right` is left out: Across(86, 72, 151) covers 72 to 150 and stops beside a
    // control at 151.
    return BlackFrame(IDC_STATIC, {left, y, right - left, 1});
}
/// A line at `x` that joins the lines across at `top` and `bottom`.
constexpr ControlTemplate Down(int x, int top, int bottom) {
    // The 1 includes `bottom`. Down(105, 86, 197) is 112 high and fills the corner at 197, which
    // Across(197, 93, 105) leaves open by ending at 104.
    return BlackFrame(IDC_STATIC, {x, top, 1, bottom - top + 1});
}

constexpr ControlTemplate Edit(unsigned id, DialogUnits place, Style style = 0) {
    return {ControlKind::Edit, id, {}, place, WS_VISIBLE | WS_TABSTOP | style};
}
constexpr ControlTemplate UpDown(unsigned id, DialogUnits place) {
    return {ControlKind::UpDown, id, {}, place, WS_VISIBLE};
}
constexpr ControlTemplate PushButton(unsigned id, std::string_view caption, DialogUnits place,
                                     Style style = 0) {
    return {ControlKind::PushButton, id, caption, place, WS_VISIBLE | WS_TABSTOP | style};
}
constexpr ControlTemplate CheckBox(unsigned id, std::string_view caption, DialogUnits place) {
    return {ControlKind::CheckBox, id, caption, place, WS_VISIBLE | WS_TABSTOP};
}
// The first button of each set must pass WS_GROUP, or it joins the set before it.
constexpr ControlTemplate Radio(unsigned id, std::string_view caption, DialogUnits place,
                                Style style = 0) {
    return {ControlKind::RadioButton, id, caption, place, WS_VISIBLE | style};
}
constexpr ControlTemplate DropDownList(unsigned id, DialogUnits place) {
    return {ControlKind::DropDownList, id, {}, place, WS_VISIBLE | WS_TABSTOP};
}
constexpr ControlTemplate ListView(unsigned id, DialogUnits place, Style style) {
    return {ControlKind::ListView, id, {}, place, WS_VISIBLE | WS_TABSTOP | WS_BORDER | style};
}

// Works on a copy and clears just the given bits, so a read-only Edit without WS_TABSTOP stays
// visible and read-only.
constexpr ControlTemplate Without(Style style, ControlTemplate control) {
    control.style &= ~style;
    return control;
}
constexpr ControlTemplate Hidden(ControlTemplate control) {
    // The control keeps its id and place, so it can still be found and shown at run time.
    return Without(WS_VISIBLE, control);
}

}  // namespace res
