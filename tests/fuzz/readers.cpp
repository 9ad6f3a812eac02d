// Puts the input in the place of one file of the example installation, and then uses what the
// plug-in has read: defaults, forms, parameters and checks. No script is run.
#include <QApplication>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <fstream>

#include "frame/plugin_api.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/ui/frame_wnd.h"

namespace {

constexpr char kProject[] = "plugins/templates/EVAL-369.zvn";
constexpr char kDescription[] = "plugins/OrvikTlnCpuTX03.xml";

struct Role {
    std::string_view mark;
    const char* file;
    const char* chip;
};

/// The first role whose mark the input holds is taken, so each example file is a seed for its own.
constexpr Role kRoles[] = {
    {"<Plugin", kDescription, "TMPM369FDFG"},
    {"<Chips", "Tellan/chips/catalogue.xml", "TMPM369FDFG"},
    {"<OrvikProject", kProject, "TMPM369FDFG"},
    {"Ethernet0", "Tellan/chips/Ethernet.plexa", "TMPM369FDFG"},
    {"TMPM330", "Tellan/chips/TMPM330.plexa", "TMPM330FDFG"},
    {"TMPM380", "Tellan/chips/TMPM380.plexa", "TMPM380FYFG"},
    {"", "Tellan/chips/TMPM366.plexa", "TMPM369FDFG"},
};

/// Those whose answers depend on what was read, or on the length of a list.
constexpr const char* kParameters[] = {
    "CFG_PREEMPTION_MAX",
    "CFG_SYSTICK_ISR",
    "CFG_SYSTICK_INIT",
    "CFG_EXCEPTION_HDR",
    "CFG_EXCEPTION_INTNO",
    "CFG_CPUID",
    "CFG_CPU_CORE",
    "CFG_CPU_TARGET",
    "CFG_TX03_CLOCK_T0",
    "CFG_TX03_UARTID",
    "CFG_TX03_UART_INIT",
    "CFG_TX03_UART_TX_SEMID",
    "CFG_PERIPH_ETHER_OPS_FUNC",
    "CFG_PERIPH_ETHER_NAME",
    "CFG_PERIPH_ETHER_SET_USE",
};

/// Says that the network stack is there.
class Frame : public CFrameWnd {
    LRESULT WindowProc(unsigned message, WPARAM component, LPARAM data) override {
        if (message != WM_ZELK_GET_PARAM || component != kComponentNetworkStack) return 0;
        if (void* value = reinterpret_cast<ParamRequest*>(data)->value) {
            *static_cast<int*>(value) = 1;
        }
        return 1;
    }
};

class Harness {
public:
    Harness() {
        std::filesystem::copy(ORVIK_EXAMPLES, m_config, std::filesystem::copy_options::recursive);
        SetMessageBoxHandler([this](const std::string&, MessageIcon) { m_refused = true; });
        m_frame.Create();
    }

    void Feed(std::string_view input) {
        const Role& role = *std::find_if(std::begin(kRoles), std::end(kRoles), [&](const Role& r) {
            return input.find(r.mark) != std::string_view::npos;
        });
        const std::string file = m_config + '/' + role.file;
        const std::string original = ReadFile(file).value();
        std::ofstream(file, std::ios::binary) << input;
        // Building the forms takes most of the time, so it is kept for input that is not refused.
        m_refused = false;
        Run(m_frameWithoutWindow, role.chip);
        if (!m_refused) Run(m_frame, role.chip);
        std::ofstream(file, std::ios::binary) << original;
    }

private:
    void Run(Frame& frame, const char* chip) {
        const HostInfo host{&frame, kLanguageJapanese, m_config.c_str(), m_config.c_str()};
        const ChipIdentity identity{"Example", chip, "EVAL-369"};
        ZELKpStartPlugin(&host, &identity, (m_config + '/' + kDescription).c_str());

        m_api.ApiNewProject(0);
        UseProject();
        if (std::string_view(chip) == "TMPM369FDFG") {
            m_api.ApiOpenProjectWithChip((m_config + '/' + kProject).c_str());
            UseProject();
        }
        ZELKpFinishPlugin();
        QCoreApplication::processEvents();
    }

    void UseProject() const {
        alignas(int) std::array<char, kMaxParamLength + 1> value{};
        m_api.ApiHostCommand(ZELK_CMD_GET_INIT_PROJECT, value.size(), value.data());
        for (const char* name : kParameters) {
            for (const int index : {-1, 0, 3, 6, 0x10000}) {
                for (const int type : {kParamInteger, kParamString}) {
                    ParamRequest request{name, type, index, 0, value.data(), nullptr};
                    m_api.ApiHostCommand(ZELK_CMD_GET_PARAM, kComponentCpu, &request);
                }
            }
        }
        for (const UINT form : {0, 1, 2, 6}) {
            m_api.ApiHostCommand(ZELK_CMD_SELECT_FORM, form, nullptr);
            m_api.ApiHostCommand(ZELK_CMD_SAVE_FORM, 0, nullptr);
        }
        m_api.ApiCheckSettings();
    }

    const QTemporaryDir m_folder;
    const std::string m_config = m_folder.path().toStdString();
    const PluginApiTable& m_api = *GetPluginApi();
    Frame m_frame;
    Frame m_frameWithoutWindow;
    bool m_refused = false;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    static int nameOnly = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives to the end of the process: Qt does not support its destruction among static objects.
    new QApplication(nameOnly, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    harness.Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}

// While the application lives, so does the font configuration, which is linked by offsets that the
// leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}
