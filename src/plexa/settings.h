#pragma once

#include "plexa/element.h"

namespace PLEXA {

/// The root of a loaded description. A derived class knows what the file holds.
class CZELKPlexaSettings : public CZELKPlexaElement {
public:
    const CZELKPlexaSettings* AsSettings() const override { return this; }
    void Clear() override;
    void Read(const XmlNode& /*node*/, CZELKPlexaElement* reader) override { parent = reader; }
    const std::string& GetName() const override { return fileVersion; }

    /// Replaces the tree. A file that is missing or not well-formed gives a message box and false,
    /// and leaves the tree as it was.
    virtual bool LoadFile(const char* path);

    std::string fileVersion;

protected:
    /// Reads the children of "Configurations"; false when the top-level element has none.
    bool ReadConfigurations(const XmlNode& topLevel);
    /// The element for a "Category" of that name; null for a plain category.
    virtual std::unique_ptr<CZELKPlexaElement> CreateSpecialCategory(const std::string& name) const;
};

}  // namespace PLEXA
