// Reading and writing the values of a property tree's nodes. Of several children with one tag, the
// first counts.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <string>
#include <type_traits>

#include "frame/number_text.h"
#include "frame/xml_node_fwd.h"

/// The child of a node that holds its attributes.
constexpr char kXmlAttributes[] = "<xmlattr>";

/// Null when there is none.
const XmlNode* FindXmlChild(const XmlNode& node, const std::string& tag);
/// An empty node when there is none.
const XmlNode& XmlChildOrEmpty(const XmlNode& node, const std::string& tag);

/// The node's text as a string, a boolean or a whole decimal number; `fallback` when it is none.
template <class Value>
Value ValueOf(const XmlNode& node, const Value& fallback) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return node.data();
    } else if constexpr (std::is_same_v<Value, bool>) {
        return WholeBoolean(node.data()).value_or(fallback);
    } else {
        return WholeDecimal<Value>(node.data()).value_or(fallback);
    }
}

template <class Value>
Value ChildValue(const XmlNode& node, const std::string& tag, const Value& fallback) {
    const XmlNode* child = FindXmlChild(node, tag);
    return child ? ValueOf(*child, fallback) : fallback;
}

template <class Value>
Value AttributeValue(const XmlNode& node, const std::string& name, const Value& fallback) {
    return ChildValue(XmlChildOrEmpty(node, kXmlAttributes), name, fallback);
}

std::string ChildText(const XmlNode& node, const std::string& tag,
                      const std::string& fallback = {});
std::string AttributeText(const XmlNode& node, const std::string& name,
                          const std::string& fallback = {});

/// The text at a path of tags with dots between them; empty when there is no such node.
std::string ReadTreeString(const std::string& key, const XmlNode& tree);

/// What `ValueOf` reads back.
template <class Value>
std::string ToXmlText(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<Value>) {
        return std::to_string(value);
    } else {
        return value;
    }
}

XmlNode& AppendChild(XmlNode& node, const std::string& tag, const std::string& text = {});
void SetAttribute(XmlNode& node, const std::string& name, const std::string& text);
