#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCannotOpen = "cannot open file";
constexpr std::string_view kReadError = "read error";
constexpr std::string_view kWriteError = "write error";

bool Fail(std::string& error, std::string_view what, const char* reason = std::strerror(errno)) {
    error = std::string(what) + ": " + reason;
    return false;
}

class Descriptor {
public:
    explicit Descriptor(int number = -1) : m_number(number) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool Open(const fs::path& path, int flags) {
        // Without O_NONBLOCK, opening a named pipe would wait for its other end.
        m_number = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        return m_number >= 0;
    }
    bool Close() { return m_number < 0 || close(std::exchange(m_number, -1)) == 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

bool OpenRegularFile(Descriptor& file, const fs::path& path, int flags, struct stat& status,
                     std::string& error) {
    if (!file.Open(path, flags) || fstat(file.Number(), &status) != 0) {
        return Fail(error, kCannotOpen);
    }
    return S_ISREG(status.st_mode) || Fail(error, kCannotOpen, "Not a regular file");
}

bool ForEachBlock(const Descriptor& file, std::string& error,
                  const std::function<bool(std::string_view)>& consume) {
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = read(file.Number(), block.data(), block.size());
        if (count == 0) return true;
        if (count < 0 && errno != EINTR) return Fail(error, kReadError);
        if (count > 0 && !consume({block.data(), static_cast<size_t>(count)})) return false;
    }
}

/// A new file beside the one it is to replace. It is removed again unless `Commit` succeeds.
class Replacement {
public:
    explicit Replacement(const std::string& path) : m_target(FollowLinks(path)) {}
    ~Replacement() {
        if (!m_temporary.empty()) unlink(m_temporary.c_str());
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool Begin(std::string& error) {
        struct stat old {};
        if (lstat(m_target.c_str(), &old) != 0) return CreateTemporary(error);

        // A rename asks only for the folder's permission, so the file's own is tried here.
        Descriptor probe;
        if (!OpenRegularFile(probe, m_target, O_WRONLY, old, error)) return false;
        if (!CreateTemporary(error)) return false;
        // Only root may give a file away; anyone else keeps at least its group, if a member.
        if (fchown(m_file.Number(), old.st_uid, old.st_gid) != 0) {
            std::ignore = fchown(m_file.Number(), static_cast<uid_t>(-1), old.st_gid);
        }
        return fchmod(m_file.Number(), old.st_mode & 07777) == 0 || Fail(error, kWriteError);
    }

    bool Write(std::string_view bytes, std::string& error) {
        while (!bytes.empty()) {
            const ssize_t count = write(m_file.Number(), bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return Fail(error, kWriteError);
            if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
        }
        return true;
    }

    bool Commit(std::string& error) {
        if (fsync(m_file.Number()) != 0 || !m_file.Close() ||
            rename(m_temporary.c_str(), m_target.c_str()) != 0) {
            return Fail(error, kWriteError);
        }
        m_temporary.clear();
        return true;
    }

private:
    bool CreateTemporary(std::string& error) {
        for (int attempt = 0;; ++attempt) {
            const std::string name =
                ".orvik-" + std::to_string(getpid()) + '-' + std::to_string(attempt) + ".tmp";
            const fs::path candidate = m_target.parent_path() / name;
            if (m_file.Open(candidate, O_WRONLY | O_CREAT | O_EXCL)) {
                m_temporary = candidate;
                return true;
            }
            if (errno != EEXIST) return Fail(error, kCannotOpen);
        }
    }

    fs::path m_target;
    fs::path m_temporary;
    Descriptor m_file;
};

}  // namespace

std::optional<FileTimes> GetFileTimes(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileTimes{status.st_atime, status.st_mtime};
}

bool SetFileTimes(const std::string& path, const FileTimes& times) {
    const utimbuf native{times.access, times.modification};
    return utime(path.c_str(), &native) == 0;
}

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool IsSameFile(const std::string& first, const std::string& second) {
    std::error_code missing;
    return fs::equivalent(first, second, missing);
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return path;
    fs::path result;
    for (const fs::path& component : absolute) {
        if (!component.empty() && component != ".") result /= component;
    }
    return result;
}

std::string FollowLinks(const std::string& path) {
    constexpr int kMaxLinks = 40;
    fs::path result = path;
    for (int followed = 0; followed < kMaxLinks; ++followed) {
        std::error_code noLink;
        const fs::path target = fs::read_symlink(result, noLink);
        if (noLink) break;
        result = result.parent_path() / target;
    }
    return result;
}

std::optional<std::string> ReadFile(const std::string& path) {
    Descriptor file;
    struct stat status {};
    std::string error;
    if (!OpenRegularFile(file, path, O_RDONLY, status, error)) return std::nullopt;

    std::string contents;
    const auto append = [&](std::string_view block) {
        contents += block;
        return true;
    };
    if (!ForEachBlock(file, error, append)) return std::nullopt;
    return contents;
}

bool ReplaceFile(const std::string& path, std::string_view contents, std::string& error) {
    Replacement file(path);
    return file.Begin(error) && file.Write(contents, error) && file.Commit(error);
}

bool CopyFile(const std::string& source, const std::string& destination, std::string& error) {
    Descriptor input;
    struct stat status {};
    if (!OpenRegularFile(input, source, O_RDONLY, status, error)) return false;

    if (IsSameFile(source, destination)) return true;

    Replacement output(destination);
    const auto write = [&](std::string_view block) { return output.Write(block, error); };
    return output.Begin(error) && ForEachBlock(input, error, write) && output.Commit(error);
}
