// A Lua error unwinds with longjmp, past any destructor, and a C++ exception must not cross Lua. So
// the functions that Lua calls hold no objects, and catch whatever the document throws.
#include "frame/script_engine.h"

#include <lua.hpp>
extern "C" {
#include <lfs.h>
#include <lua-bitop.h>
}

#include <array>
#include <climits>
#include <new>

#include "frame/document_interface.h"
#include "frame/host_link.h"
#include "frame/native_path.h"
#include "frame/text.h"

namespace {

/// Native, as a script needs it.
std::string g_scriptOutputFile;
std::array<char, 256> g_paramStringBuffer;

/// A number that no int can hold must not wrap round to a channel that exists.
int ToIndex(lua_Number number) {
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : INT_MIN;
}

/// Asks the document for the parameter that the script's arguments name; true when it is answered.
bool RequestParam(lua_State* lua, const char* function, int type, void* value) {
    const int nameType = lua_type(lua, 1);
    if (lua_gettop(lua) != 2 || (nameType != LUA_TSTRING && nameType != LUA_TNIL) ||
        lua_type(lua, 2) != LUA_TNUMBER) {
        luaL_error(lua, "%s expects a name and an index", function);
    }
    const CZELKpApp* link = HostLink();
    if (nameType == LUA_TNIL || !link || !link->document) return false;

    std::array<char, 256> failure;
    try {
        return link->document->GetParam(lua_tostring(lua, 1), type, ToIndex(lua_tonumber(lua, 2)),
                                        0, value, nullptr) != 0;
    } catch (const std::exception& exception) {
        CopyToBuffer(exception.what(), failure.data(), failure.size());
    } catch (...) {
        CopyToBuffer("unknown exception", failure.data(), failure.size());
    }
    return luaL_error(lua, "%s: %s", function, failure.data());
}

int ZELKGetOutputFile(lua_State* lua) {
    if (lua_gettop(lua) != 0) return luaL_error(lua, "ZELKGetOutputFile expects no arguments");
    lua_pushstring(lua, g_scriptOutputFile.c_str());
    return 1;
}

int ZELKGetParamString(lua_State* lua) {
    // Another component may answer without writing a text, or without ending it.
    g_paramStringBuffer.fill('\0');
    const bool answered =
        RequestParam(lua, "ZELKGetParamString", kParamString, g_paramStringBuffer.data());
    g_paramStringBuffer.back() = '\0';
    lua_pushstring(lua, answered ? g_paramStringBuffer.data() : nullptr);
    return 1;
}

int ZELKGetParamInteger(lua_State* lua) {
    int value = 0;
    RequestParam(lua, "ZELKGetParamInteger", kParamInteger, &value);
    lua_pushinteger(lua, value);
    return 1;
}

void OpenLibrary(lua_State* lua, lua_CFunction open, const char* name) {
    lua_pushcfunction(lua, open);
    lua_pushstring(lua, name);
    lua_call(lua, 1, 0);
}

int SetUpState(lua_State* lua) {
    luaL_openlibs(lua);

    OpenLibrary(lua, luaopen_bit, "bit");
    lua_getglobal(lua, "bit");
    lua_getfield(lua, -1, "tobit");
    lua_setfield(lua, -2, "cast");
    lua_pushinteger(lua, 32);
    lua_setfield(lua, -2, "bits");

    OpenLibrary(lua, luaopen_lfs, "lfs");

    lua_register(lua, "ZELKGetOutputFile", ZELKGetOutputFile);
    lua_register(lua, "ZELKGetParamString", ZELKGetParamString);
    lua_register(lua, "ZELKGetParamInteger", ZELKGetParamInteger);
    return 0;
}

std::string ErrorText(lua_State* lua) {
    if (const char* text = lua_tostring(lua, -1)) return text;
    return std::string("(error object is a ") + luaL_typename(lua, -1) + " value)";
}

}  // namespace

void CZELKScriptEngine::Init() {
    if (m_state) return;
    m_state = {luaL_newstate(), lua_close};
    if (!m_state || lua_cpcall(m_state.get(), SetUpState, nullptr) != 0) throw std::bad_alloc();
}

bool CZELKScriptEngine::Run(const char* script, const char* outputFile, std::string& error) {
    m_scriptPath = NativePath(script);
    g_scriptOutputFile = NativePath(outputFile);

    lua_State* lua = m_state.get();
    const bool succeeded =
        luaL_loadfile(lua, m_scriptPath.c_str()) == 0 && lua_pcall(lua, 0, LUA_MULTRET, 0) == 0;
    if (!succeeded) error = ErrorText(lua);
    lua_settop(lua, 0);
    return succeeded;
}
