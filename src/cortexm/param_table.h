// Parameters by name, as tables.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "frame/plugin_api.h"

enum class ParamAnswer {
    /// Not of this group: the lookup goes on, in the end to the host.
    Unknown,
    Answered,
    /// The name is ours, but the request cannot be met. Nothing has been written.
    Refused,
};

/// Where the answer to a request goes. It writes nothing that the caller's value cannot take.
class ParamReply {
public:
    ParamReply(int type, void* value) : m_type(type), m_value(value) {}

    /// The low 32 bits.
    ParamAnswer Integer(uint64_t number) const;
    ParamAnswer Text(std::string_view text) const;
    /// Answers an integer request and leaves its value as it is.
    ParamAnswer Unchanged() const;

private:
    bool Takes(int type) const { return m_value && m_type == type; }

    int m_type;
    void* m_value;
};

/// `Query` is a `ParamReply` with whatever the group's parameters are read from.
template <class Query>
struct Param {
    std::string_view name;
    ParamAnswer (*answer)(const Query& query);
};

template <class Query, size_t Count>
ParamAnswer LookUpParam(const Param<Query> (&table)[Count], std::string_view name,
                        const Query& query) {
    for (const Param<Query>& param : table) {
        if (param.name == name) return param.answer(query);
    }
    return ParamAnswer::Unknown;
}

/// Null for an index outside the list.
template <class List>
auto* EntryAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}
