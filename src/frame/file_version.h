#pragma once

#include <string>

/// The Japanese strings of a module's version block; each is empty when the block lacks it.
class CQRXFileVersion {
public:
    virtual ~CQRXFileVersion() = default;

    static CQRXFileVersion Read(const char* file);

    std::string ProductName;
    std::string FileVersion;
    std::string LegalCopyright;
    std::string SpecialBuild;
    std::string FileDescription;
};
