/*
 * Gives the numbers by which the resource tables and the code that loads strings, opens dialogs or
 * reaches controls name the same thing. A number has to be unique only within its kind: 9008 is a
 * string, a dialog and a control at once. Control ids need to differ only within one dialog, which
 * lets the clock pages share theirs. A language module is compiled from the same tables, so after
 * a number changes, the plug-in and its language modules must be built again together.
 */
#pragma once

constexpr int IDI_PLUGIN = 1001;
constexpr int IDB_FORM_IMAGES = 1002;

/// Places in the strip `IDB_FORM_IMAGES`.
constexpr int kImageCore = 0;
constexpr int kImageClock = 1;
constexpr int kImageSerial = 2;
// Places count from 0, so this is the sixth picture of the strip, and 3 and 4 are left without a
// name.
constexpr int kImageEthernet = 5;

// Strings
constexpr unsigned IDS_FORM_CORE = 1004;
constexpr unsigned IDS_FORM_CLOCK = 1005;
constexpr unsigned IDS_FORM_ETHERNET = 1008;
// The text takes two strings, first the file and then the message.
constexpr unsigned IDS_FILE_ERROR = 1011;
constexpr unsigned IDS_PREEMPTION_RANGE = 1012;
// The level check tests this window before the kernel's level, so a level that breaks both rules
// gets this message.
constexpr unsigned IDS_LEVEL_OUTSIDE_WINDOW = 1013;
constexpr unsigned IDS_DEVICE_ID_EMPTY = 1014;
constexpr unsigned IDS_FLOW_LEVEL_ORDER = 1015;
constexpr unsigned IDS_LEVEL_ABOVE_KERNEL = 1016;
constexpr unsigned IDS_EXCEPTION_NUMBER = 1017;
constexpr unsigned IDS_EXCEPTION_TYPE = 1018;
constexpr unsigned IDS_EXCEPTION_HANDLER = 1019;
constexpr unsigned IDS_SUCCESS = 1020;
constexpr unsigned IDS_FAILURE = 1021;
// String numbers come in two runs, 1004 to 1021 and from 9000 on; a new string must be free in
// both.
constexpr unsigned IDS_FORM_SIO = 9000;
// The text has one %lu for the limit in hertz, as has IDS_FSYS_TOO_LOW, so both need a value to be
// formatted in.
constexpr unsigned IDS_FSYS_TOO_HIGH = 9001;
constexpr unsigned IDS_PLL_X8_OSCILLATOR = 9002;
constexpr unsigned IDS_PLL_WITH_IHOSC = 9003;
// The texts from here to IDS_PLL_X3_X5 and from IDS_PLL_X4_X5 on name their multipliers in words,
// so each must agree with the rows of the PLL table that use it.
constexpr unsigned IDS_PLL_X6_X10 = 9004;
constexpr unsigned IDS_PLL_X8 = 9005;
constexpr unsigned IDS_PLL_X4_X6 = 9006;
constexpr unsigned IDS_PLL_X3_X5 = 9007;
constexpr unsigned IDS_FSYS_TOO_LOW = 9008;
constexpr unsigned IDS_GEAR_16_WITHOUT_PLL = 9009;
constexpr unsigned IDS_T0_ABOVE_FSYS = 9010;
constexpr unsigned IDS_PLL_X4_X5 = 9011;
constexpr unsigned IDS_PLL_X3_X4 = 9012;
constexpr unsigned IDS_PLL_X6_X8 = 9013;

// Dialogs
constexpr unsigned IDD_CORE = 1022;
constexpr unsigned IDD_EXCEPTION = 1023;
constexpr unsigned IDD_CLOCK = 9008;
constexpr unsigned IDD_CLOCK_330 = 9009;
constexpr unsigned IDD_SIO = 9011;
constexpr unsigned IDD_CLOCK_366 = 9012;
constexpr unsigned IDD_ETHERNET = 9013;
constexpr unsigned IDD_CLOCK_380 = 9014;

// Controls of the core form and the exception dialog; the channel forms share some
constexpr unsigned IDC_ED_PREEMP_BIT = 1001;
constexpr unsigned IDC_SP_PREEMP_BIT = 1002;
constexpr unsigned IDC_LST_EXCEPTION = 1003;
constexpr unsigned IDC_CHK_SYSTICK = 1004;
// Used in both the core form and the exception dialog, so a lookup must start from the right
// window.
constexpr unsigned IDC_ED_INTNO = 1005;
constexpr unsigned IDC_ED_INTLVL = 1006;
constexpr unsigned IDC_SP_INTLVL = 1007;
constexpr unsigned IDC_CHK_SLEEP = 1008;
constexpr unsigned IDC_ED_EXCEPTION_TYPE = 1009;
constexpr unsigned IDC_ED_EXCEPTION_HANDLER = 1010;

// Controls of the clock form and its pages
constexpr unsigned IDC_SHEET_PLACE = 9000;
constexpr unsigned IDC_ED_HIOSC = 9001;
constexpr unsigned IDC_SP_HIOSC = 9002;
constexpr unsigned IDC_ED_LOWOSC = 9003;
constexpr unsigned IDC_SP_LOWOSC = 9004;
constexpr unsigned IDC_RD_PLLSEL_OSC = 9005;
constexpr unsigned IDC_RD_PLLSEL_PLL = 9006;
constexpr unsigned IDC_CB_PLLSET = 9007;
constexpr unsigned IDC_CB_GEAR = 9008;
constexpr unsigned IDC_RD_FPSEL0_FC = 9009;
constexpr unsigned IDC_RD_FPSEL0_FGEAR = 9010;
constexpr unsigned IDC_RD_SYSCK_FC = 9011;
constexpr unsigned IDC_RD_SYSCK_FS = 9012;
constexpr unsigned IDC_CB_PRCK = 9013;
constexpr unsigned IDC_ED_FSYS = 9014;
// Its partner IDC_RD_FPSEL1_FS is 9018, and 9016 and 9017 are edit fields, so a range of ids from
// first to last cannot stand for this pair.
constexpr unsigned IDC_RD_FPSEL1_FPSEL0 = 9015;
constexpr unsigned IDC_ED_FPERIPH = 9016;
constexpr unsigned IDC_ED_FC = 9017;
constexpr unsigned IDC_RD_FPSEL1_FS = 9018;
constexpr unsigned IDC_ED_T0 = 9019;
constexpr unsigned IDC_ED_FS = 9020;
constexpr unsigned IDC_RD_UNUSED_380 = 9022;
constexpr unsigned IDC_ED_IHOSC = 9026;
constexpr unsigned IDC_ED_EHOSC = 9028;
constexpr unsigned IDC_SP_EHOSC = 9029;
constexpr unsigned IDC_ED_EHCLKIN = 9030;
constexpr unsigned IDC_SP_EHCLKIN = 9031;
constexpr unsigned IDC_ST_HALF = 9032;
// These three follow the order in which the PLL check reads oscsel: 0 for the internal oscillator,
// 1 for the external one, anything else for the clock input.
constexpr unsigned IDC_RD_OSCSEL_IHOSC = 9033;
constexpr unsigned IDC_RD_OSCSEL_EHOSC = 9034;
constexpr unsigned IDC_RD_OSCSEL_CLKIN = 9035;
constexpr unsigned IDC_ED_UNUSED_380 = 9068;
// The 380 page has this field in place of IDC_ED_FC, which does not exist there.
constexpr unsigned IDC_ED_FC_380 = 9069;
constexpr unsigned IDC_CB_PRCK_380 = 9070;
constexpr unsigned IDC_RD_FPSEL0_FC_380 = 9071;
constexpr unsigned IDC_RD_FPSEL0_FGEAR_380 = 9072;
constexpr unsigned IDC_RD_FPSEL1_FC_380 = 9073;
constexpr unsigned IDC_RD_FPSEL1_FS_380 = 9074;

// Controls of the SIO and Ethernet forms
constexpr unsigned IDC_CHK_USE = 9036;
constexpr unsigned IDC_ED_INTNO_RX = 9037;
constexpr unsigned IDC_ED_INTNO_TX = 9038;
constexpr unsigned IDC_ED_SEMID_TX = 9039;
constexpr unsigned IDC_ED_SEMID_RX = 9040;
constexpr unsigned IDC_ED_DEVID = 9041;
constexpr unsigned IDC_ED_BUFSZ_TX = 9042;
constexpr unsigned IDC_SP_BUFSZ_TX = 9043;
constexpr unsigned IDC_ED_BUFSZ_RX = 9044;
constexpr unsigned IDC_SP_BUFSZ_RX = 9045;
constexpr unsigned IDC_ED_XOFF_LVL = 9046;
constexpr unsigned IDC_SP_XOFF_LVL = 9047;
constexpr unsigned IDC_ED_XON_LVL = 9048;
constexpr unsigned IDC_SP_XON_LVL = 9049;
constexpr unsigned IDC_CHK_HARDFLOW = 9050;
constexpr unsigned IDC_GRP_SIO = 9051;
constexpr unsigned IDC_ED_PHYID = 9052;
constexpr unsigned IDC_SP_PHYID = 9053;
constexpr unsigned IDC_CB_MII = 9054;
constexpr unsigned IDC_CB_PHY_MODE = 9055;
constexpr unsigned IDC_CB_FILTER_MODE = 9056;
constexpr unsigned IDC_ED_TX_BUFFER = 9057;
constexpr unsigned IDC_SP_TX_BUFFER = 9058;
constexpr unsigned IDC_ED_RX_BUFFER = 9059;
constexpr unsigned IDC_SP_RX_BUFFER = 9060;
