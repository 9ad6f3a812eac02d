-- The exception table: the handler that the user has named, or else the default one.
local source = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "source.lua")

local handlers = {}
for entry = 0, source.integer("CFG_EXCEPTION_COUNT") - 1 do
  local name = source.text("CFG_EXCEPTION_HDR", entry)
  if name == "" then name = source.text("CFG_EXCEPTION_DEFHDR", entry) end
  table.insert(handlers, { number = source.integer("CFG_EXCEPTION_INTNO", entry),
                           name = source.identifier(name) })
end

source.write(function(line)
  line('#include "orvik_cpu.h"')
  line()
  for _, handler in ipairs(handlers) do line("void %s(void);", handler.name) end
  line()
  line("const struct exception_config exception_configs[] = {")
  for _, handler in ipairs(handlers) do line("    {%d, %s},", handler.number, handler.name) end
  line("    {0, 0},")
  line("};")
end)
