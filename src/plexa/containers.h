// The elements that hold other elements, and how a child of theirs is made and read.
#pragma once

#include "plexa/element.h"

namespace PLEXA {

class CZELKPlexaCategory : public CZELKPlexaElement {
public:
    const CZELKPlexaCategory* AsCategory() const override { return this; }
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;
    const std::string& GetName() const override { return name; }

    std::string name;

protected:
    /// Takes one child node; a plain category takes each by `ReadGenericChild`.
    virtual void ReadChild(const std::string& tag, const XmlNode& node);
};

/// A configuration key with either a text value or the control elements that edit it.
class CZELKPlexaParameter : public CZELKPlexaElement {
public:
    const CZELKPlexaParameter* AsParameter() const override { return this; }
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;
    const std::string& GetName() const override { return symbol; }
    virtual const std::string& GetAlias() const { return alias; }

    std::string symbol;
    std::string alias;
};

/// A placeholder that reads nothing, and the base of elements that are of no other kind.
class CZELKPlexaOther : public CZELKPlexaElement {
public:
    const CZELKPlexaOther* AsOther() const override { return this; }
    void Read(const XmlNode& /*node*/, CZELKPlexaElement* /*reader*/) override {}
    const std::string& GetName() const override { return name; }

    std::string name;
};

/// Null for a tag that it does not know. This is the only place where a tag's case does not matter.
std::unique_ptr<CZELKPlexaElement> CreateElement(const char* tag);

/// Reads the node into the element and adds that to the parent, unless its name is taken there.
void AdoptChild(CZELKPlexaElement& parent, std::unique_ptr<CZELKPlexaElement> element,
                const XmlNode& node);

/// `AdoptChild` with the element that the tag asks for. An unknown tag is skipped with its content.
void ReadGenericChild(CZELKPlexaElement& parent, const std::string& tag, const XmlNode& node);

}  // namespace PLEXA
