// The file system. Every path here is native.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// In seconds since 1970.
struct FileTimes {
    int64_t access = 0;
    int64_t modification = 0;
};

/// Nothing when the file's status cannot be read.
std::optional<FileTimes> GetFileTimes(const std::string& path);
bool SetFileTimes(const std::string& path, const FileTimes& times);

bool FileExists(const std::string& path);
/// True when both paths lead to one file that exists.
bool IsSameFile(const std::string& first, const std::string& second);

/// The path from the root, without "." components. Symbolic links and ".." stay as they are.
std::string AbsolutePath(const std::string& path);
/// Where a symbolic link leads, even if nothing is there yet; any other path stays as it is.
std::string FollowLinks(const std::string& path);

/// Nothing when the path names no regular file, or the file cannot be read to its end.
std::optional<std::string> ReadFile(const std::string& path);

/// Creates the file or replaces it, keeping its permissions and any symbolic link to it. After a
/// failure or a crash the file is as it was. A file that may not be written is refused.
bool ReplaceFile(const std::string& path, std::string_view contents, std::string& error);

/// Like `ReplaceFile`, with the contents of another file, which is never held in memory whole.
bool CopyFile(const std::string& source, const std::string& destination, std::string& error);
