// The controls of the clock form and of its three pages, each a diagram of a clock tree.
#pragma once

#include "res/notation.h"
#include "res/resource_ids.h"

namespace res {

// Places are left, top, width and height in dialog units, measured from the corner of the dialog
// that holds the control. The frame leaves 7 units free on every side of the 457 by 313 form: 7 +
// 443 = 450 and 7 + 299 = 306. The pages are declared 431 by 265, so one fits inside with 12 units
// to spare across and 34 down. Hidden clears only the visible style, so the frame starts out
// undrawn but keeps its id and rectangle. If a page or the form grows, this rectangle has to be
// checked against the sizes in the dialog list.
constexpr ControlTemplate kClockControls[] = {
    Hidden(BlackFrame(IDC_SHEET_PLACE, {7, 7, 443, 299})),
};

// Builds the unit mark of a frequency field. The arguments are the mark's top left corner on the
// page, not an offset from the field, so a field that moves needs its mark moved by the same
// amount. For the field at {7, 80, 65, 14}, whose right edge is 72 and bottom 94, Hertz(59, 96)
// ends at 59 + 13 = 72 and starts 2 units below. Hiding a field does not hide its mark either,
// which is why the page for the 380 wraps the mark of its hidden clock input in Hidden separately.
constexpr ControlTemplate Hertz(int x, int y) {
    // Going through Label gives the mark the shared id IDC_STATIC, so code cannot pick out one
    // mark by its id; a mark that had to change at run time would need an id of its own. The box
    // stays 13 by 8 units whatever the text is, so a longer unit needs a wider box here, and
    // callers that line up its right edge with a field must then pass a smaller x. With a width of
    // 17, the mark at 59 would end at 76, past the field's edge at 72.
    return Label("(Hz)", {x, y, 13, 8});
}

// clang-format off
constexpr ControlTemplate kClock330Controls[] = {
    Edit(IDC_ED_HIOSC,          {7, 80, 65, 14}, ES_NUMBER),
    UpDown(IDC_SP_HIOSC,        {72, 80, 10, 14}),
    Edit(IDC_ED_LOWOSC,         {7, 177, 65, 14}, ES_NUMBER),
    UpDown(IDC_SP_LOWOSC,       {72, 176, 10, 14}),
    Radio(IDC_RD_PLLSEL_OSC,    "", {151, 82, 8, 10}, WS_GROUP),
    Radio(IDC_RD_PLLSEL_PLL,    "", {151, 108, 8, 10}),
    DropDownList(IDC_CB_PLLSET, {110, 107, 28, 53}),
    DropDownList(IDC_CB_GEAR,   {187, 80, 32, 64}),
    Radio(IDC_RD_FPSEL0_FC,     "", {234, 18, 8, 10}, WS_GROUP),
    Radio(IDC_RD_FPSEL0_FGEAR,  "", {234, 45, 8, 10}),
    Radio(IDC_RD_SYSCK_FC,      "", {234, 82, 8, 10}, WS_GROUP),
    Radio(IDC_RD_SYSCK_FS,      "", {234, 132, 8, 10}),
    DropDownList(IDC_CB_PRCK,   {276, 17, 34, 58}),
    Radio(IDC_RD_FPSEL1_FPSEL0, "", {343, 17, 8, 10}, WS_GROUP),
    Radio(IDC_RD_FPSEL1_FS,     "", {343, 47, 8, 10}),
    Edit(IDC_ED_FC,             {165, 131, 44, 14}, ES_READONLY),
    Edit(IDC_ED_FPERIPH,        {276, 47, 44, 14}, ES_READONLY),
    Edit(IDC_ED_FSYS,           {276, 81, 44, 14}, ES_READONLY),
    Edit(IDC_ED_T0,             {378, 17, 44, 14}, ES_READONLY),
    Edit(IDC_ED_FS,             {378, 177, 44, 14}, ES_READONLY),

    Label("High-speed OSC", {7, 69, 50, 8}),
    Label("Low-speed OSC",  {7, 166, 50, 8}),
    GroupBox(IDC_STATIC, "PLL", {97, 97, 49, 30}),
    Label("x",       {102, 108, 8, 8}),
    Label("PLLSEL",  {151, 97, 23, 8}),
    Label("/ GEAR",  {187, 68, 24, 8}),
    Label("FPSEL0",  {229, 33, 24, 8}),
    Label("SYSCK",   {231, 103, 22, 8}),
    Label("fc",      {154, 134, 8, 8}),
    Label("fsys",    {276, 71, 14, 8}),
    Label("fperiph", {276, 38, 21, 8}),
    Label("/ PRCK",  {276, 7, 24, 8}),
    Label("FPSEL1",  {337, 34, 24, 8}),
    Label("φT0",     {378, 7, 15, 8}),
    Label("fs",      {378, 165, 8, 8}),
    Hertz(59, 96), Hertz(59, 193), Hertz(199, 146), Hertz(308, 63), Hertz(307, 97),
    Hertz(411, 33), Hertz(411, 194),

    // The oscillator, directly and through the PLL, to PLLSEL
    Across(86, 72, 151), Down(86, 86, 112), Across(112, 86, 97), Across(112, 146, 151),
    // fc to the gear, FPSEL0 and its display
    Across(86, 159, 187), Across(112, 159, 178), Down(178, 22, 130), Across(22, 178, 234),
    // The geared clock to SYSCK and FPSEL0
    Across(86, 219, 234), Down(225, 49, 86), Across(49, 225, 234),
    // fperiph to the prescaler and its display
    Across(22, 242, 276), Across(49, 242, 260), Down(260, 22, 54), Across(54, 260, 276),
    // fsys
    Across(86, 242, 276), Across(136, 242, 260), Down(260, 86, 136),
    // The prescaler through FPSEL1 to φT0
    Across(22, 310, 343), Across(22, 351, 378), Across(51, 351, 367), Down(367, 22, 51),
    // fs to its display, SYSCK and FPSEL1
    Across(183, 72, 378), Down(225, 136, 183), Across(136, 225, 234),
    Down(330, 51, 183), Across(51, 330, 343),
    Hidden(Across(220, 72, 151)), Hidden(Down(151, 183, 220)),
};

// An id may recur on another page, as IDC_CB_PLLSET does on all three, because each page is a
// dialog of its own; within a page only IDC_STATIC may repeat. The order of the entries matters: a
// button with WS_GROUP opens a set that runs to the next WS_GROUP, which gives PLLSEL, FPSEL0 and
// OSCSEL here, so a radio button added at the wrong place joins the wrong set. The lines are plain
// numbers that must follow the controls. The prescaler's box ends at 312 + 34 = 346 and the φT0
// field begins at 378, hence Across(22, 346, 378).
constexpr ControlTemplate kClock366Controls[] = {
    Edit(IDC_ED_IHOSC,          {7, 80, 65, 14}, ES_READONLY | ES_NUMBER),
    Edit(IDC_ED_EHOSC,          {7, 141, 65, 14}, ES_NUMBER),
    UpDown(IDC_SP_EHOSC,        {72, 140, 10, 14}),
    Radio(IDC_RD_PLLSEL_OSC,    "", {203, 82, 8, 10}, WS_GROUP),
    Radio(IDC_RD_PLLSEL_PLL,    "", {203, 48, 8, 10}),
    DropDownList(IDC_CB_PLLSET, {138, 46, 28, 53}),
    DropDownList(IDC_CB_GEAR,   {229, 80, 32, 64}),
    Radio(IDC_RD_FPSEL0_FC,     "Radio3", {283, 18, 9, 10}, WS_GROUP),
    Radio(IDC_RD_FPSEL0_FGEAR,  "Radio3", {283, 45, 9, 10}),
    Edit(IDC_ED_FSYS,           {312, 81, 44, 14}, ES_READONLY),
    Edit(IDC_ED_FPERIPH,        {312, 47, 44, 14}, ES_READONLY),
    Edit(IDC_ED_FC,             {207, 130, 44, 14}, ES_READONLY),
    Edit(IDC_ED_T0,             {378, 17, 44, 14}, ES_READONLY),
    DropDownList(IDC_CB_PRCK,   {312, 17, 34, 58}),
    Edit(IDC_ED_EHCLKIN,        {7, 190, 65, 14}, ES_NUMBER),
    UpDown(IDC_SP_EHCLKIN,      {72, 190, 10, 14}),
    SunkenLabel(IDC_ST_HALF,    "/ 2", {180, 49, 15, 10}),
    Radio(IDC_RD_OSCSEL_IHOSC,  "Radio1", {84, 82, 9, 10}, WS_GROUP),
    Radio(IDC_RD_OSCSEL_EHOSC,  "Radio1", {84, 143, 9, 10}),
    Radio(IDC_RD_OSCSEL_CLKIN,  "Radio1", {84, 193, 9, 10}),

    Label("Internal High-speed OSC", {7, 69, 74, 8}),
    Label("External High-speed OSC", {7, 130, 76, 8}),
    Hertz(59, 96), Hertz(59, 158),
    Label("x",       {130, 49, 8, 8}),
    Label("PLLSEL",  {190, 65, 23, 8}),
    Label("/ GEAR",  {229, 68, 24, 8}),
    Label("FPSEL0",  {271, 33, 24, 8}),
    Label("fc",      {195, 134, 8, 8}),
    Label("fsys",    {312, 71, 14, 8}),
    Label("fperiph", {312, 38, 21, 8}),
    Label("φT0",     {378, 7, 15, 8}),
    Hertz(240, 147), Hertz(344, 63), Hertz(344, 97), Hertz(411, 33), Hertz(59, 208),
    Label("/ PRCK",  {312, 7, 24, 8}),
    Label("External CLKIN", {7, 178, 46, 8}),
    GroupBox(IDC_STATIC, "PLL", {123, 37, 49, 30}),

    // The three sources through OSCSEL
    Across(86, 72, 84), Across(147, 72, 84), Across(197, 72, 84),
    Across(147, 93, 105), Across(197, 93, 105), Down(105, 86, 197),
    // fosc, directly and through the PLL, to PLLSEL. Where "/ 2" shows, it sits on the line.
    Across(86, 93, 203), Down(114, 52, 86), Across(52, 114, 123), Across(52, 172, 203),
    // fc to the gear, FPSEL0 and its display
    Across(86, 211, 229), Across(52, 211, 220), Down(220, 22, 129), Across(22, 220, 283),
    // The geared clock to fsys and FPSEL0
    Across(86, 261, 312), Down(268, 49, 86), Across(49, 268, 283),
    // fperiph to the prescaler and its display, and φT0
    Across(22, 292, 312), Across(49, 292, 302), Down(302, 22, 54), Across(54, 302, 312),
    Across(22, 346, 378),
};

// This page uses ids ending in _380 for the fc field, the prescaler and the FPSEL0 and FPSEL1
// buttons, so code that uses the other pages' ids misses the visible ones. WS_GROUP on the hidden
// IDC_RD_FPSEL0_FC closes the FPSEL1 set; without it the hidden buttons would join that set. The
// clock input is hidden piece by piece, so showing it means showing its field, spin button, radio
// button, label, unit and lines. At x 304 the fs line covers 50 to 82 and 90 to 223, leaving 83 to
// 89 free for the geared clock at 86.
constexpr ControlTemplate kClock380Controls[] = {
    Edit(IDC_ED_IHOSC,             {7, 80, 65, 14}, ES_READONLY | ES_NUMBER),
    Edit(IDC_ED_EHOSC,             {7, 141, 65, 14}, ES_NUMBER),
    UpDown(IDC_SP_EHOSC,           {72, 140, 10, 14}),
    Radio(IDC_RD_PLLSEL_OSC,       "", {203, 82, 8, 10}, WS_GROUP),
    Radio(IDC_RD_PLLSEL_PLL,       "", {203, 48, 8, 10}),
    DropDownList(IDC_CB_PLLSET,    {138, 46, 28, 53}),
    DropDownList(IDC_CB_GEAR,      {229, 80, 32, 64}),
    Edit(IDC_ED_FSYS,              {379, 79, 44, 14}, ES_READONLY),
    Edit(IDC_ED_FPERIPH,           {338, 47, 44, 14}, ES_READONLY),
    Edit(IDC_ED_T0,                {378, 17, 44, 14}, ES_READONLY),
    Hidden(Edit(IDC_ED_EHCLKIN,    {7, 177, 65, 14}, ES_NUMBER)),
    Hidden(UpDown(IDC_SP_EHCLKIN,  {72, 177, 10, 14})),
    Hidden(SunkenLabel(IDC_ST_HALF, "/ 2", {180, 49, 15, 10})),
    Radio(IDC_RD_OSCSEL_IHOSC,     "Radio1", {84, 82, 9, 10}, WS_GROUP),
    Radio(IDC_RD_OSCSEL_EHOSC,     "Radio1", {84, 143, 9, 10}),
    Hidden(Radio(IDC_RD_OSCSEL_CLKIN, "Radio1", {84, 181, 9, 10})),
    Edit(IDC_ED_LOWOSC,            {7, 217, 65, 14}, ES_NUMBER),
    UpDown(IDC_SP_LOWOSC,          {72, 215, 10, 14}),
    Edit(IDC_ED_FS,                {380, 217, 44, 14}, ES_READONLY),
    Radio(IDC_RD_SYSCK_FC,         "Radio3", {355, 81, 9, 10}, WS_GROUP),
    Radio(IDC_RD_SYSCK_FS,         "Radio3", {355, 113, 9, 10}),
    Edit(IDC_ED_FC_380,            {201, 129, 45, 18}, ES_READONLY),
    DropDownList(IDC_CB_PRCK_380,  {337, 15, 33, 12}),
    Radio(IDC_RD_FPSEL0_FC_380,    "Radio1", {275, 17, 9, 10}, WS_GROUP),
    Radio(IDC_RD_FPSEL0_FGEAR_380, "Radio1", {275, 46, 9, 10}),
    Radio(IDC_RD_FPSEL1_FC_380,    "", {314, 15, 9, 11}, WS_GROUP),
    Radio(IDC_RD_FPSEL1_FS_380,    "", {314, 45, 9, 11}),

    // No code uses these.
    Hidden(Radio(IDC_RD_FPSEL0_FC,    "", {120, 247, 9, 10}, WS_GROUP)),
    Hidden(Radio(IDC_RD_FPSEL0_FGEAR, "", {135, 247, 9, 10})),
    Hidden(Radio(IDC_RD_UNUSED_380,   "", {150, 247, 9, 10}, WS_GROUP)),
    Hidden(Radio(IDC_RD_FPSEL1_FS,    "", {165, 247, 9, 10})),
    Hidden(DropDownList(IDC_CB_PRCK,  {180, 245, 34, 58})),
    Hidden(Edit(IDC_ED_UNUSED_380,    {220, 245, 44, 14}, ES_READONLY)),

    Label("External High-speed OSC", {7, 130, 76, 8}),
    Hertz(59, 96), Hertz(59, 158),
    Label("x",       {130, 49, 8, 8}),
    Label("PLLSEL",  {190, 65, 23, 8}),
    Label("/ GEAR",  {229, 68, 24, 8}),
    Label("FPSEL0",  {265, 33, 24, 8}),
    Label("fc",      {191, 132, 8, 8}),
    Label("fsys",    {379, 69, 14, 8}),
    Label("fperiph", {338, 38, 21, 8}),
    Label("φT0",     {378, 7, 15, 8}),
    Hertz(240, 147), Hertz(384, 51), Hertz(411, 95), Hertz(411, 33), Hertz(59, 233),
    Hidden(Hertz(59, 195)),
    Label("/ PRCK",  {338, 7, 24, 8}),
    Hidden(Label("External CLKIN", {7, 165, 46, 8})),
    Label("Internal High-speed OSC", {7, 69, 74, 8}),
    Label("Low-speed OSC", {7, 205, 48, 8}),
    Label("fs",      {377, 207, 8, 8}),
    Hertz(411, 231),
    Label("SYSCK",   {350, 99, 22, 8}),
    Label("FPSEL1",  {306, 33, 24, 8}),
    Label("OSCSEL",  {74, 112, 26, 8}),
    GroupBox(IDC_STATIC, "PLL", {123, 37, 49, 30}),

    // The two oscillators, and the hidden clock input, through OSCSEL
    Across(86, 72, 84), Across(147, 72, 84), Across(147, 93, 105), Down(105, 86, 147),
    Hidden(Across(185, 72, 84)), Hidden(Across(185, 93, 105)), Hidden(Down(105, 147, 185)),
    // fosc, directly and through the PLL, to PLLSEL
    Across(86, 93, 203), Down(114, 52, 86), Across(52, 114, 123), Across(52, 172, 203),
    // fc to the gear, FPSEL0 and its display
    Across(86, 211, 229), Across(52, 211, 220), Down(220, 21, 128), Across(21, 220, 275),
    // The geared clock to SYSCK and FPSEL0
    Across(86, 261, 355), Down(268, 50, 86), Across(50, 268, 275),
    // FPSEL0 to FPSEL1
    Across(21, 284, 314), Across(50, 284, 294), Down(294, 21, 50),
    // fperiph to the prescaler and its display, and φT0
    Across(21, 323, 337), Across(50, 323, 332), Down(332, 21, 54), Across(54, 332, 338),
    Across(21, 370, 378),
    // fs to its display, SYSCK and FPSEL1; the gap lets the geared clock pass
    Across(223, 72, 380), Down(304, 90, 223), Across(117, 304, 355),
    Down(304, 50, 82), Across(50, 304, 314),
    // fsys
    Across(86, 364, 379), Across(117, 364, 374), Down(374, 86, 117),
};
// clang-format on

}  // namespace res
