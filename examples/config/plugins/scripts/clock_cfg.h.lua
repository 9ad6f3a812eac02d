-- The clock tree: what to set in its registers, and the frequencies that follow.
local source = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "source.lua")

source.write(function(line)
  line("#ifndef CLOCK_CFG_H")
  line("#define CLOCK_CFG_H")
  line()
  for _, name in ipairs { "OSCSEL", "PLLSEL", "PLLSET", "GEAR", "SYSCK", "FPSEL0", "FPSEL1",
                          "PRCK" } do
    line("#define CLOCK_%s %d", name, source.integer("CFG_TX03_CLOCK_" .. name))
  end
  line()
  for _, name in ipairs { "FOSC", "FC", "FSYS", "FPERIPH", "T0", "FS" } do
    line("#define CLOCK_%s_HZ %dUL", name, source.unsigned("CFG_TX03_CLOCK_" .. name))
  end
  line()
  line("#endif")
end)
