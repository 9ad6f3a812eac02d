#include "frame/file_copy.h"

#include "frame/native_path.h"
#include "platform/files.h"

bool CopyFileContents(const std::string& source, const std::string& destination,
                      std::string& error) {
    return CopyFile(NativePath(source), NativePath(destination), error);
}

bool CopyFileTimes(const std::string& destination, const std::string& source) {
    const std::optional<FileTimes> times = GetFileTimes(NativePath(source));
    return times && SetFileTimes(NativePath(destination), *times);
}

bool CopyIfNewer(const std::string& source, const std::string& destination, std::string& error) {
    const std::optional<FileTimes> original = GetFileTimes(NativePath(source));
    if (!original) {
        error = NativePath(source);
        return false;
    }
    const std::optional<FileTimes> copy = GetFileTimes(NativePath(destination));
    if (copy && copy->modification >= original->modification) return true;
    return CopyFileContents(source, destination, error) && CopyFileTimes(destination, source);
}
