#pragma once

#include <map>
#include <optional>

#include "host/plugin_module.h"
#include "platform/ui/frame_wnd.h"
#include "support/scratch_folder.h"

/// A host with a copy of the example installation, which a test may change before it opens a
/// project. It records whatever the plug-in tells it.
class RecordingHost : public CFrameWnd {
public:
    enum Source {
        /// The built module, loaded by its file name.
        kModule,
        /// The plug-in's code within the test program, for a test that looks inside.
        kLinkedIn,
    };

    explicit RecordingHost(Source source = kModule);
    ~RecordingHost() override;

    int Start(const std::string& chip, const std::string& target = kNoTarget);
    void Finish() const { m_module.finish(); }
    /// These start the plug-in too.
    void New(const std::string& chip, const std::string& target = kNoTarget);
    /// With a project of this content in its CPU element; "Core" is added when it lacks one.
    void Open(const std::string& chip, const std::string& cpuContent);
    /// Into a file that holds an empty root; answers what the file holds then.
    std::string Save(const std::string& name = "saved.zvn");
    void SaveAndReopen();
    /// Into the folder "out". Both answer the output lines, without that folder's path.
    Strings Generate();
    Strings Check();

    /// Replaces a part of a file in the chips' folder.
    void Edit(const std::string& file, const std::string& part, const std::string& replacement);

    int Command(UINT code, UINT param = 0, void* data = nullptr) const;
    /// Nothing when the request is not answered.
    std::optional<int> Integer(const char* name, int index = 0) const;
    std::optional<std::string> Text(const char* name, int index = 0) const;

    Strings FormCaptions() const;
    /// Shows the frame, and in it the form.
    HWND Show(UINT form);
    void SaveForm() const { Command(ZELK_CMD_SAVE_FORM); }

    /// Answers the recorded messages and forgets them.
    Strings TakeMessages() { return std::exchange(messages, {}); }

    ScratchFolder folder;
    MessageBoxRecorder boxes;
    const PluginApiTable* api = nullptr;
    unsigned language = kLanguageJapanese;
    std::string descriptionFile;
    /// What the other components answer.
    std::map<std::string, int> integers = {{"CFG_BRENN_AVAILABLE", 1}};
    /// Runs for each message; a result takes the place of the usual one.
    std::function<std::optional<LRESULT>(unsigned message, WPARAM, LPARAM)> onMessage;

    /// As "1 text", with the line's kind, in UTF-8.
    Strings lines;
    /// As "+14 systick_isr", "-1 ID_SEM" and "?4 CFG_NAME", with the message's wParam.
    Strings messages;

private:
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

    PluginModule m_module;
};
