#include "frame/xml_node.h"

namespace {

XmlNode& ChildForWriting(XmlNode& node, const std::string& tag) {
    const auto child = node.find(tag);
    return child == node.not_found() ? AppendChild(node, tag) : child->second;
}

}  // namespace

const XmlNode* FindXmlChild(const XmlNode& node, const std::string& tag) {
    const auto child = node.find(tag);
    return child == node.not_found() ? nullptr : &child->second;
}

const XmlNode& XmlChildOrEmpty(const XmlNode& node, const std::string& tag) {
    static const XmlNode empty;
    const XmlNode* child = FindXmlChild(node, tag);
    return child ? *child : empty;
}

std::string ChildText(const XmlNode& node, const std::string& tag, const std::string& fallback) {
    return ChildValue(node, tag, fallback);
}

std::string AttributeText(const XmlNode& node, const std::string& name,
                          const std::string& fallback) {
    return AttributeValue(node, name, fallback);
}

std::string ReadTreeString(const std::string& key, const XmlNode& tree) {
    return tree.get(key, std::string());
}

XmlNode& AppendChild(XmlNode& node, const std::string& tag, const std::string& text) {
    return node.push_back({tag, XmlNode(text)})->second;
}

void SetAttribute(XmlNode& node, const std::string& name, const std::string& text) {
    ChildForWriting(ChildForWriting(node, kXmlAttributes), name).data() = text;
}
