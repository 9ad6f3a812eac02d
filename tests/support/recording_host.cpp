#include "support/recording_host.h"

#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <filesystem>

#include "kernel/tellan_objects.h"
#include "platform/encoding.h"
#include "platform/ui/qt/native_window.h"

namespace fs = std::filesystem;
using namespace Kernel::Tellan;

namespace {

template <class Object>
const Object& As(LPARAM address) {
    const auto& object = *reinterpret_cast<const Object*>(address);
    EXPECT_TRUE(object.externaluse);
    return object;
}

std::string NameOfObject(WPARAM type, LPARAM address) {
    if (type == 0) return As<CZELKTask>(address).id;
    if (type == 1) return As<CZELKSemaphore>(address).id;
    if (type == 2) return As<CZELKEventFlag>(address).id;
    if (type == 4) return As<CZELKMailbox>(address).id;
    return As<CZELKIsr>(address).serviceRoutine;
}

/// The modules are large, so they are only linked to.
void CopyInstallation(const fs::path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(ORVIK_ROOT "/config")) {
        const fs::path copy = root / entry.path().lexically_relative(ORVIK_ROOT);
        fs::create_directories(copy.parent_path());
        if (copy.extension() == ".so" || copy.extension() == ".dll") {
            fs::create_symlink(entry, copy);
        } else if (entry.is_regular_file()) {
            fs::copy_file(entry, copy);
        }
    }
}

}  // namespace

RecordingHost::RecordingHost(Source source)
    : descriptionFile(folder.Path("config/plugins/OrvikTlnCpuTX03.xml")) {
    CopyInstallation(folder.Path());
    if (source == kModule) {
        std::string error;
        EXPECT_TRUE(m_module.Load(folder.Path("config/plugins/OrvikTlnCpuTX03.so"), error))
            << error;
    } else {
        m_module.getApi = GetPluginApi;
        m_module.start = ZELKpStartPlugin;
        m_module.finish = ZELKpFinishPlugin;
    }
    api = m_module.getApi();
    Create();
}

RecordingHost::~RecordingHost() = default;

int RecordingHost::Start(const std::string& chip, const std::string& target) {
    const std::string root = folder.Path();
    const std::string config = folder.Path("config");
    const HostInfo host{this, language, root.c_str(), config.c_str()};
    const ChipIdentity identity{"Example", chip.c_str(), target.c_str()};
    return m_module.start(&host, &identity, descriptionFile.c_str());
}

void RecordingHost::New(const std::string& chip, const std::string& target) {
    Start(chip, target);
    api->ApiNewProject(0);
}

void RecordingHost::Open(const std::string& chip, const std::string& cpuContent) {
    const std::string file = folder.Write(
        "opened.zvn", "<OrvikProject><CPU>" + cpuContent + "<Core/></CPU></OrvikProject>");
    Start(chip);
    api->ApiOpenProject(file.c_str());
}

std::string RecordingHost::Save(const std::string& name) {
    EXPECT_EQ(api->ApiSaveProject(folder.Write(name, "<OrvikProject/>").c_str()), 1);
    return folder.Read(name);
}

void RecordingHost::SaveAndReopen() {
    Save("reopened.zvn");
    Finish();
    Start("");
    api->ApiOpenProjectWithChip(folder.Path("reopened.zvn").c_str());
}

Strings RecordingHost::Generate() {
    fs::create_directories(folder.Path("out"));
    lines.clear();
    EXPECT_EQ(api->ApiGenerateSources(folder.Path("out").c_str()), 0);
    const std::string prefix = "1 " + folder.Path("out/");
    for (std::string& line : lines) {
        if (line.starts_with(prefix)) line.erase(0, prefix.size());
    }
    return lines;
}

Strings RecordingHost::Check() {
    lines.clear();
    const bool passed = api->ApiCheckSettings();
    EXPECT_EQ(passed, lines.empty());
    return lines;
}

void RecordingHost::Edit(const std::string& file, const std::string& part,
                         const std::string& replacement) {
    const std::string name = "config/Tellan/chips/" + file;
    folder.Write(name, Replaced(folder.Read(name), part, replacement));
}

int RecordingHost::Command(UINT code, UINT param, void* data) const {
    return api->ApiHostCommand(code, param, data);
}

std::optional<int> RecordingHost::Integer(const char* name, int index) const {
    int value = -99;
    ParamRequest request{name, 0, index, 0, &value, nullptr};
    if (Command(ZELK_CMD_GET_PARAM, 2, &request)) return value;
    EXPECT_EQ(value, -99) << name;
    return std::nullopt;
}

std::optional<std::string> RecordingHost::Text(const char* name, int index) const {
    std::array<char, 255> value{"untouched"};
    ParamRequest request{name, 1, index, 0, value.data(), nullptr};
    if (Command(ZELK_CMD_GET_PARAM, 2, &request)) return value.data();
    EXPECT_STREQ(value.data(), "untouched") << name;
    return std::nullopt;
}

Strings RecordingHost::FormCaptions() const {
    Strings captions;
    std::array<char, 255> caption{};
    FormInfo info{nullptr, caption.data(), 0, 0, 0};
    while (Command(ZELK_CMD_GET_FORM_INFO, captions.size(), &info)) {
        captions.push_back(Cp932ToUtf8(caption.data()));
    }
    return captions;
}

HWND RecordingHost::Show(UINT form) {
    QWidget& window = GetSafeHwnd()->Widget();
    window.resize(940, 570);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    Command(ZELK_CMD_SELECT_FORM, form);
    return GetActiveView()->GetSafeHwnd();
}

LRESULT RecordingHost::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (const auto result = onMessage ? onMessage(message, wParam, lParam) : std::nullopt) {
        return *result;
    }
    if (message == 0x8001) {
        const auto& record = *reinterpret_cast<const OutputRecord*>(lParam);
        EXPECT_EQ(record.length, std::strlen(record.text));
        lines.push_back(std::to_string(record.kind) + ' ' + Cp932ToUtf8(record.text));
    } else if (message == 0x8003 || message == 0x8004) {
        messages.push_back((message == 0x8003 ? "+" : "-") + std::to_string(wParam) + ' ' +
                           NameOfObject(wParam, lParam));
    } else if (message == 0x8006) {
        const auto& request = *reinterpret_cast<const ParamRequest*>(lParam);
        messages.push_back('?' + std::to_string(wParam) + ' ' + request.name);
        if (!integers.contains(request.name)) return 0;
        *static_cast<int*>(request.value) = integers[request.name];
        return 1;
    }
    return 0;
}
