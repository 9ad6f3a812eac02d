#include "cortexm/param_table.h"

#include "frame/text.h"

ParamAnswer ParamReply::Integer(uint64_t number) const {
    if (!Takes(kParamInteger)) return ParamAnswer::Refused;
    *static_cast<int32_t*>(m_value) = static_cast<int32_t>(number);
    return ParamAnswer::Answered;
}

ParamAnswer ParamReply::Text(std::string_view text) const {
    // Cut short, a name could mean something else in the generated source.
    if (!Takes(kParamString) || text.size() > kMaxParamLength) return ParamAnswer::Refused;
    CopyToBuffer(text, static_cast<char*>(m_value), kMaxParamLength + 1);
    return ParamAnswer::Answered;
}

ParamAnswer ParamReply::Unchanged() const {
    return Takes(kParamInteger) ? ParamAnswer::Answered : ParamAnswer::Refused;
}
