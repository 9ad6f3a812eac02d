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

-- A text that the user has typed must not turn into any other C than a name.
function source.identifier(text)
  return text:match("^[A-Za-z_\128-\255][A-Za-z0-9_\128-\255]*$")
    or error(string.format("%q is no C identifier", text), 2)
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
