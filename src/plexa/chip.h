#pragma once

#include <map>

#include "cpu/file_list.h"
#include "plexa/containers.h"

namespace PLEXA {

class CZELKPlexaLinker {
public:
    virtual ~CZELKPlexaLinker() = default;

    virtual void Read(const XmlNode& node);
    virtual void Clear() { *this = {}; }

    std::string target;
    uint32_t codeStart = 0;
    uint32_t codeEnd = 0;
    uint32_t dataStart = 0;
    uint32_t dataEnd = 0;
};

/// One entry of a description's "chips".
class CZELKPlexaChip : public CZELKPlexaOther {
public:
    struct Target {
        std::string name;
        std::string initProject;
        FileList copyFiles;
    };

    /// Leaves the name and the port.
    void Clear() override;
    /// Adds to what is there; call `Clear` first.
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;

    /// For a chip that the description has no entry for.
    void SetDefaults();
    /// The first target of that name; one without files when there is none.
    Target FindTarget(const std::string& targetName) const;

    /// By kind, such as "sio" or "ether".
    std::map<std::string, int32_t> peripheralCounts;
    uint32_t flashLocation = 0;
    uint32_t flashSize = 0;
    uint32_t sramLocation = 0;
    uint32_t sramSize = 0;
    FileList copyFiles;
    FileList scriptFiles;
    std::vector<Target> targets;
    std::string port;
    std::vector<CZELKPlexaLinker> linkers;
};

}  // namespace PLEXA
