// A record lists its keys in the project file once, as calls `key(tag, field, readerDefault)`.
// Given a `KeyReader` that list reads the record, given a `KeyWriter` it writes it.
#pragma once

#include <type_traits>

#include "frame/xml_node.h"

struct KeyReader {
    template <class Value>
    void operator()(const char* tag, Value& field,
                    const std::type_identity_t<Value>& readerDefault) const {
        field = ChildValue(element, tag, readerDefault);
    }

    const XmlNode& element;
};

struct KeyWriter {
    template <class Value>
    void operator()(const char* tag, const Value& field,
                    const std::type_identity_t<Value>& /*readerDefault*/) const {
        AppendChild(element, tag, ToXmlText(field));
    }

    XmlNode& element;
};
