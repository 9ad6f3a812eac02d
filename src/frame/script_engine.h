#pragma once

#include <memory>
#include <string>

struct lua_State;

/// One Lua 5.1 state with its own libraries, `bit`, `lfs`, and the functions `ZELKGetOutputFile`,
/// `ZELKGetParamString` and `ZELKGetParamInteger`. The scripts that it runs share their globals.
class CZELKScriptEngine {
public:
    virtual ~CZELKScriptEngine() = default;

    /// Creates the state, unless there is one. Due before `Run`.
    void Init();
    /// Both paths are in the inner form. After a failure the engine can run the next script.
    bool Run(const char* script, const char* outputFile, std::string& error);

private:
    std::string m_scriptPath;
    std::unique_ptr<lua_State, void (*)(lua_State*)> m_state{nullptr, nullptr};
};
