// The boundary between a host and the plug-in. A host needs no other header to load and drive it.
//
// Everything runs on the host's user-interface thread. Paths are native; other texts are UTF-8
// unless their entry says otherwise. A text or record that is passed stays its sender's and is
// valid only during the call, unless its entry says otherwise.
#pragma once

#include <stddef.h>  // NOLINT(modernize-deprecated-headers): also compiles without a C++ library

class CFrameWnd;     // platform/ui/frame_wnd.h
class CZELKpApp;     // only ever compared
class NativeWindow;  // platform/ui/qt/native_window.h
struct Image;        // platform/resources.h

using UINT = unsigned;
using WPARAM = size_t;
using LPARAM = ptrdiff_t;
using LRESULT = ptrdiff_t;
using HWND = NativeWindow*;
using HICON = Image*;
using HBITMAP = Image*;

// ---- Starting ----

/// The language of the module's own resources.
constexpr unsigned kLanguageJapanese = 1041;

struct HostInfo {
    /// Receives every message and is the parent of the forms. Must last until the finish.
    CFrameWnd* hostFrame;
    /// Only the low 16 bits count.
    unsigned languageId;
    /// What "$(ORVIK_ROOT)" and "$(ORVIK_CFG)" stand for.
    const char* rootDirectory;
    const char* configDirectory;
};

constexpr char kNoTarget[] = "-";

struct ChipIdentity {
    const char* vendor;
    const char* chipName;
    /// The board, or `kNoTarget`.
    const char* target;
};

/// The texts are the plug-in's, and valid until it is started again, opens a project with its chip,
/// or is finished. The four from the version block are in code page 932.
struct PluginInfo {
    const char* displayName;
    const char* productName;
    const char* fileVersion;
    const char* fileDescription;
    const char* legalCopyright;
    const char* guid;
};

// ---- Requests between the components of the configurator ----

/// The component that a request is addressed to.
constexpr UINT kComponentKernel = 1;
constexpr UINT kComponentCpu = 2;
constexpr UINT kComponentNetworkStack = 4;

constexpr int kParamInteger = 0;
constexpr int kParamString = 1;
/// The longest string answer in bytes, without its NUL.
constexpr size_t kMaxParamLength = 254;

struct ParamRequest {
    const char* name;
    /// `kParamInteger`: `value` points to an int. `kParamString`: to at least 255 bytes.
    int type;
    /// The channel or entry, for names that have one.
    int index;
    int operation;
    void* value;
    /// The component that forwarded the request, or null. It refuses a request that comes back.
    CZELKpApp* origin;
};

/// The name of the peripheral requests that this plug-in answers, and their operations.
constexpr char kPeriphRequestName[] = "CFG_PERIPH";
constexpr int kPeriphCount = 0;
constexpr int kPeriphSetUse = 1;

struct PeriphRequest {
    const char* name;
    int type;
    int index;
    int operation;
    /// `kPeriphCount`: points to the int for the answer. `kPeriphSetUse`: not null means "in use".
    void* value;
    CZELKpApp* origin;
    /// "sio", "ether", "mpu", "fpu" and so on.
    const char* kind;
};

// ---- Messages from the plug-in to the host's frame ----
// While it handles one, the host may call the table. But the sender is still at work: the host may
// not finish the plug-in, and opening a project, creating one and generating are refused with -1.

/// lParam: const `OutputRecord`*.
constexpr UINT WM_ZELK_OUTPUT = 0x8001;
/// wParam: `KernelObjectType`; lParam: the object (kernel/), of which the host keeps a copy.
/// Both are sent again and again for the same object.
constexpr UINT WM_ZELK_ADD_OBJECT = 0x8003;
constexpr UINT WM_ZELK_REMOVE_OBJECT = 0x8004;
/// wParam: the component asked; lParam: `ParamRequest`*. The result is not 0 when it is answered.
constexpr UINT WM_ZELK_GET_PARAM = 0x8006;
/// wParam: `kComponentKernel`; lParam: `PeriphRequest`*. The result as above.
constexpr UINT WM_ZELK_PERIPH_REQUEST = 0x8008;

enum class KernelObjectType : UINT {
    Task = 0,
    Semaphore = 1,
    EventFlag = 2,
    Mailbox = 4,
    Isr = 14,
};

constexpr int kOutputResult = 1;
/// Why a file was not generated, or a finding of the checks.
constexpr int kOutputDetail = 3;

/// One line for the host's output pane. The plug-in writes it to standard output too.
struct OutputRecord {
    int kind;
    int reserved;
    /// In bytes, without the NUL.
    int length;
    /// In code page 932.
    const char* text;
};

using OutputCallback = void (*)(const OutputRecord* record);

// ---- Commands from the host: `ApiHostCommand(code, param, data)` ----
// Each answers 1 when it was carried out, and otherwise 0 with `data` untouched.

/// param: `kComponentCpu`; data: `ParamRequest`*.
constexpr UINT ZELK_CMD_GET_PARAM = 0x800C;
/// The path of the target's template project. param: the buffer's size; data: the buffer, which
/// gets at most param - 2 bytes and a NUL.
constexpr UINT ZELK_CMD_GET_INIT_PROJECT = 0x800D;
/// param: `kComponentCpu`; data: `PeriphRequest`*.
constexpr UINT ZELK_CMD_PERIPH_REQUEST = 0x800E;
/// param: the form; data: `FormCommand`*.
constexpr UINT ZELK_CMD_FORM_COMMAND = 0x8101;
/// data: int*.
constexpr UINT ZELK_CMD_GET_FORM_COUNT = 0x8102;
/// param: the form; data: `FormInfo`*.
constexpr UINT ZELK_CMD_GET_FORM_INFO = 0x8103;
/// Shows a form with the stored values. param: the form. Answers 1 even when there is none.
constexpr UINT ZELK_CMD_SELECT_FORM = 0x8104;
/// data: int*.
constexpr UINT ZELK_CMD_GET_MESSAGE_COUNT = 0x8105;
/// param: the message; data: `DocMessageInfo`*.
constexpr UINT ZELK_CMD_GET_MESSAGE = 0x8106;
/// Stores what the shown form holds. Due before another form is shown, a save, a check or
/// generation.
constexpr UINT ZELK_CMD_SAVE_FORM = 0x8107;
constexpr UINT ZELK_CMD_HIDE_FORM = 0x8110;

/// The arguments of `CWnd::OnCmdMsg`.
struct FormCommand {
    UINT id;
    int code;
    void* extra;
    void* handlerInfo;
};

constexpr size_t kFormCaptionCapacity = 255;

struct FormInfo {
    /// Valid until the next project is opened or created.
    HWND window;
    /// The host's buffer of `kFormCaptionCapacity` bytes; filled in code page 932.
    char* caption;
    /// Places in the strip of `ApiLoadFormBitmap`.
    int image;
    int selectedImage;
    int reserved;
};

struct DocMessageInfo {
    /// The plug-in's; valid until the next project is opened or created.
    const char* text;
    int value;
};

// ---- The operations ----

/// May be called at any time. While the plug-in is not started an entry does nothing and answers 0,
/// null or false; those from `ApiOpenProject` on answer -1 for an int.
struct PluginApiTable {
    int (*ApiGetInterfaceVersion)();
    void (*ApiGetPluginInfo)(PluginInfo* info);
    int (*ApiGetIconId)();
    int (*ApiGetBitmapId)();
    /// The caller deletes the image. 16 by 16 pixels.
    HICON (*ApiLoadSmallIcon)();
    /// The caller deletes the image. 17 pictures of 16 by 16 pixels, side by side.
    HBITMAP (*ApiLoadFormBitmap)();
    int (*ApiHostCommand)(UINT code, UINT param, void* data);
    void (*ApiReservedNotify)(int);
    /// For the chip of the start; null makes a new project. Like the next two it replaces the
    /// forms, reports a bad file in a message box, and answers 0 whatever happened.
    int (*ApiOpenProject)(const char* file);
    /// Takes over the chip that the project names.
    int (*ApiOpenProjectWithChip)(const char* file);
    int (*ApiNewProject)(int);
    /// Appends the CPU element to a file whose root the host has written: ".zvn", or ".xml" to get
    /// the style sheet beside it. Answers 1 when it saved, else 0.
    int (*ApiSaveProject)(const char* file);
    /// Into a folder that exists; the empty path is the current one. Answers 0: the outcome is in
    /// the output lines.
    int (*ApiGenerateSources)(const char* outputDirectory);
    int (*ApiReservedCommand)(int);
    /// True when there was nothing to report in output lines.
    bool (*ApiCheckSettings)();
    bool (*ApiReservedCheck)(int);
    int (*ApiReservedRequest)(int, int);
};

extern "C" {

/// The table is the module's, and valid while that is loaded.
PluginApiTable* GetPluginApi();

/// Answers 0, or -1 when the plug-in cannot be created. The description file's path may begin with
/// a path macro. Called again, it starts the same plug-in with the new arguments.
int ZELKpStartPlugin(const HostInfo* host, const ChipIdentity* chip, const char* descriptionFile);

/// Destroys the forms and the plug-in. Due before the module is unloaded; a start may follow.
void ZELKpFinishPlugin();
}

// ---- The layout for a 32-bit host ----

#if __SIZEOF_POINTER__ == 4
#define ORVIK_OFFSET(record, field, offset) static_assert(offsetof(record, field) == (offset))
ORVIK_OFFSET(HostInfo, languageId, 4);
ORVIK_OFFSET(HostInfo, rootDirectory, 8);
ORVIK_OFFSET(HostInfo, configDirectory, 12);
ORVIK_OFFSET(ChipIdentity, chipName, 4);
ORVIK_OFFSET(ChipIdentity, target, 8);
ORVIK_OFFSET(PluginInfo, productName, 4);
ORVIK_OFFSET(PluginInfo, fileVersion, 8);
ORVIK_OFFSET(PluginInfo, fileDescription, 12);
ORVIK_OFFSET(PluginInfo, legalCopyright, 16);
ORVIK_OFFSET(PluginInfo, guid, 20);
ORVIK_OFFSET(ParamRequest, type, 4);
ORVIK_OFFSET(ParamRequest, index, 8);
ORVIK_OFFSET(ParamRequest, operation, 12);
ORVIK_OFFSET(ParamRequest, value, 16);
ORVIK_OFFSET(ParamRequest, origin, 20);
ORVIK_OFFSET(PeriphRequest, operation, 12);
ORVIK_OFFSET(PeriphRequest, value, 16);
ORVIK_OFFSET(PeriphRequest, origin, 20);
ORVIK_OFFSET(PeriphRequest, kind, 24);
ORVIK_OFFSET(OutputRecord, reserved, 4);
ORVIK_OFFSET(OutputRecord, length, 8);
ORVIK_OFFSET(OutputRecord, text, 12);
ORVIK_OFFSET(FormCommand, handlerInfo, 12);
ORVIK_OFFSET(FormInfo, caption, 4);
ORVIK_OFFSET(FormInfo, image, 8);
ORVIK_OFFSET(FormInfo, selectedImage, 12);
ORVIK_OFFSET(FormInfo, reserved, 16);
ORVIK_OFFSET(DocMessageInfo, value, 4);
ORVIK_OFFSET(PluginApiTable, ApiHostCommand, 24);
ORVIK_OFFSET(PluginApiTable, ApiOpenProject, 32);
ORVIK_OFFSET(PluginApiTable, ApiCheckSettings, 56);
ORVIK_OFFSET(PluginApiTable, ApiReservedRequest, 64);
#undef ORVIK_OFFSET
static_assert(sizeof(ParamRequest) == 24 && sizeof(PeriphRequest) == 28);
static_assert(sizeof(PluginApiTable) == 68);
#endif
