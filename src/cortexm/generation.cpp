#include "cortexm/generation.h"

#include "frame/file_copy.h"
#include "frame/host_link.h"
#include "frame/native_path.h"
#include "frame/paths.h"
#include "frame/resource_module.h"
#include "frame/script_engine.h"
#include "platform/encoding.h"
#include "res/resource_ids.h"

namespace {

/// Reports the files of one list.
class Report {
public:
    explicit Report(OutputCallback output) : m_output(output) {
        const CZELKpStaticModuleResource resources;
        m_success = LoadString(IDS_SUCCESS);
        m_failure = LoadString(IDS_FAILURE);
    }

    void Add(const std::string& path, bool succeeded, const std::string& error) {
        SendOutputLine(m_output, kOutputResult,
                       Utf8ToCp932(NativePath(path)) + " :" + (succeeded ? m_success : m_failure));
        if (succeeded) return;
        SendOutputLine(m_output, kOutputDetail, '\t' + Utf8ToCp932(error));
        m_allSucceeded = false;
    }

    bool AllSucceeded() const { return m_allSucceeded; }

private:
    OutputCallback m_output;
    std::string m_success;
    std::string m_failure;
    bool m_allSucceeded = true;
};

}  // namespace

bool RunScriptFiles(const FileList& files, OutputCallback output, const std::string& outputFolder) {
    Report report(output);
    CZELKScriptEngine engine;
    engine.Init();
    for (const std::string& entry : files) {
        const std::string script = PathFromEntry(GetModuleDirectory(), entry);
        const std::string name = GetFileName(script);
        const std::string outputFile = outputFolder + '\\' + name.substr(0, name.rfind('.'));
        std::string error;
        const bool succeeded = engine.Run(script.c_str(), outputFile.c_str(), error);
        report.Add(outputFile, succeeded, error);
    }
    return report.AllSucceeded();
}

bool RunCopyFiles(OutputCallback output, const FileList& files, const std::string& outputFolder) {
    Report report(output);
    for (const std::string& entry : files) {
        const std::string source = ExpandPathMacros(PathFromEntry(entry));
        const std::string destination = outputFolder + '\\' + GetFileName(source);
        std::string error;
        const bool succeeded = CopyIfNewer(source, destination, error);
        report.Add(destination, succeeded, error);
    }
    return report.AllSucceeded();
}
