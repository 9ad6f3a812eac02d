// The plug-in description file. Every path here is in the inner form, with its macro expanded.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class CZELKpPluginFile {
public:
    virtual ~CZELKpPluginFile() = default;

    /// Shows nothing. After a failure only `path` has changed.
    virtual bool Load(const char* file, std::string& error);

    std::string path;
    std::string className;
    std::string dllFile;
    std::string plexaFile;
    std::string compilerDir;
    std::string kernelPlugin;
    std::string styleSheet;

protected:
    struct Entry {
        std::string_view tag;
        std::string* path;
    };

    bool LoadWith(std::initializer_list<Entry> furtherEntries, const char* file,
                  std::string& error);
};

class CZELKpPluginFileCpu : public CZELKpPluginFile {
public:
    bool Load(const char* file, std::string& error) override;

    /// The chip catalogue.
    std::string chipFile;
};
