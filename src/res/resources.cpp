// The resources of the plug-in module and, compiled for another language, of a language module.
#include "platform/resources.h"

#include "res/channel_dialogs.h"
#include "res/clock_dialogs.h"
#include "res/core_dialogs.h"
#include "res/images.h"
#include "res/strings.h"

namespace res {
namespace {

constexpr std::string_view kFont = "MS UI Gothic";
// The usual style of a property page: a child that starts disabled until its sheet activates it,
// with a caption whose text, "Clock", can serve as the tab's title.
constexpr Style kPage = WS_CHILD | WS_DISABLED | WS_CAPTION;

// Each entry ties an id to a style, a size in dialog units, a font and a control list. Units scale
// with the font, so changing kFont or the 9 resizes every place in the lists.
constexpr DialogTemplate kDialogs[] = {
    {IDD_CORE, "", WS_CHILD, 457, 313, kFont, 9, kCoreControls},
    {IDD_EXCEPTION, Text("例外ハンドラ", "Exception handler"), WS_POPUP | WS_CAPTION | WS_SYSMENU,
     225, 97, kFont, 9, kExceptionControls},
    {IDD_CLOCK, "", WS_CHILD, 457, 313, kFont, 9, kClockControls},
    {IDD_CLOCK_330, "Clock", kPage, 431, 265, kFont, 9, kClock330Controls},
    {IDD_CLOCK_366, "Clock", kPage, 431, 265, kFont, 9, kClock366Controls},
    {IDD_CLOCK_380, "Clock", kPage | WS_VISIBLE, 431, 265, kFont, 9, kClock380Controls},
    {IDD_SIO, "", WS_CHILD, 457, 313, kFont, 9, kSioControls},
    {IDD_ETHERNET, "", WS_CHILD, 457, 313, kFont, 9, kEthernetControls},
};

constexpr VersionValue kVersion[] = {
    {R"(\StringFileInfo\041104b0\ProductName)", "Orvik TX03 CPU Plug-in"},
    {R"(\StringFileInfo\041104b0\FileVersion)", "1.0.0"},
    {R"(\StringFileInfo\041104b0\SpecialBuild)", "Tellan"},
    {R"(\StringFileInfo\041104b0\LegalCopyright)", "Copyright (C) 2026 The Orvik authors"},
    {R"(\StringFileInfo\041104b0\FileDescription)", "Core, clock, SIO and Ethernet of TX03 chips"},
};

constexpr ResourceTables kTables{kStrings, kDialogs, kIcons, kBitmaps, kVersion};

// Constructed as the module loads, which hands over the tables without a call from elsewhere.
// kTables has static storage, so it outlives that call.
const ResourceRegistration g_registration(kTables);

}  // namespace
}  // namespace res
