-- The chip, its memory and the core's settings.
local source = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "source.lua")

source.write(function(line)
  line("#ifndef CPU_CFG_H")
  line("#define CPU_CFG_H")
  line()
  line("#define CFG_CPU_CORE %s", source.quoted(source.text("CFG_CPU_CORE")))
  line("#define CFG_CPU_TARGET %s", source.quoted(source.text("CFG_CPU_TARGET")))
  for _, name in ipairs { "CFG_CPUID", "CFG_PERIPH_MPU", "CFG_PERIPH_FPU", "CFG_INTNOMAX",
                          "CFG_PREEMPTION", "CFG_PREEMPTION_MAX", "CFG_SYSTICK_USE",
                          "CFG_SLEEP_MODE", "CFG_KNLMSKLVL" } do
    line("#define %s %d", name, source.integer(name))
  end
  line()
  for _, name in ipairs { "CFG_FLASH_LOC", "CFG_FLASH_SIZE", "CFG_SRAM_LOC", "CFG_SRAM_SIZE" } do
    line("#define %s 0x%08XUL", name, source.unsigned(name))
  end
  line()
  line("#endif")
end)
