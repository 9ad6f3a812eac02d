-- The serial channels in use. Runs once, and only when there is such a channel.
local source = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "source.lua")

local numbers = {
  { "level", "INTLVL" }, { "tx_buffer_size", "TXBUFSZ" }, { "rx_buffer_size", "RXBUFSZ" },
  { "xoff_level", "XOFF" }, { "xon_level", "XON" }, { "use_cts", "CTS" },
}
local init = source.identifier(source.text("CFG_TX03_UART_INIT"))

local function semaphore(channel, name)
  return ZELKGetParamString("CFG_TX03_UART_" .. name:upper() .. "_SEMID", channel)
    or error(string.format("SIO%d has no semaphore %q in the description", channel, name))
end

source.write(function(line)
  line('#include "orvik_cpu.h"')
  line()
  line("void %s(void);", init)
  line("const cpu_routine sio_driver_init = %s;", init)
  line()
  line("const struct sio_config sio_configs[] = {")
  for channel = 0, source.integer("CFG_TX03_UART_COUNT") - 1 do
    if source.integer("CFG_TX03_UART_USE", channel) == 1 then
      line("    {")
      line("        .channel = %d,", channel)
      for _, field in ipairs(numbers) do
        line("        .%s = %d,", field[1], source.integer("CFG_TX03_UART_" .. field[2], channel))
      end
      line("        .device_id = %s,", source.quoted(source.text("CFG_TX03_UARTID", channel)))
      for _, name in ipairs { "tx", "rx" } do
        line("        .%s_semaphore = %s,", name, source.quoted(semaphore(channel, name)))
      end
      line("    },")
    end
  end
  line("};")
  line("const int sio_config_count = sizeof sio_configs / sizeof sio_configs[0];")
end)
