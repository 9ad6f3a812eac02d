-- What the scripts in this folder share: reading parameters and writing a C file.
local source = {}

function source.integer(name, index)
  return ZELKGetParamInteger(name, index or 0)
end

-- Integers arrive signed, so addresses and frequencies of 2^31 and more come out negative.
function source.unsigned(name, index)
  return source.integer(name, index) % 2 ^ 32
end

-- A parameter that nobody answers stops the script.
function source.text(name, index)
  return ZELKGetParamString(name, index or 0) or error(name .. " is not answered", 2)
end

-- Each between two spaces.
local keywords = " "
  .. "alignas alignof asm auto bool break case char const constexpr continue default do double "
  .. "else enum extern false float for goto if inline int long nullptr register restrict "
  .. "return short signed sizeof static static_assert struct switch thread_local true typedef "
  .. "typeof typeof_unqual union unsigned void volatile while _Alignas _Alignof _Atomic "
  .. "_BitInt _Bool _Complex _Decimal32 _Decimal64 _Decimal128 _Generic _Imaginary _Noreturn "
  .. "_Static_assert _Thread_local "

local wide_space = "\227\128\128" -- U+3000

-- A text that the user has typed must not turn into any other C than a name.
function source.identifier(text)
  local is_name = text:match("^[A-Za-z_\128-\255][A-Za-z0-9_\128-\255]*$")
    and not keywords:find(" " .. text .. " ", 1, true) and not text:find(wide_space)
  return is_name and text or error(string.format("%q is no C identifier", text), 2)
end

function source.quoted(text)
  local function octal(character) return string.format("\\%03o", character:byte()) end
  return '"' .. text:gsub('[%c"\\?]', octal) .. '"'
end

-- Calls body(line), where line(format, ...) adds one line, and then writes the output file. So a
-- script that stops half way leaves no half of a file.
function source.write(body)
  local lines = { "/* Generated from the project's CPU settings. Do not edit. */" }
  body(function(format, ...) lines[#lines + 1] = string.format(format or "", ...) end)

  local file = assert(io.open(ZELKGetOutputFile(), "w"))
  assert(file:write(table.concat(lines, "\n"), "\n"))
  assert(file:close())
end

return source
