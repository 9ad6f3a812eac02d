-- The Ethernet channels in use. A script is not told which channel it runs for, so it writes all.
local source = dofile(debug.getinfo(1, "S").source:match("^@(.*/)") .. "source.lua")

local numbers = {
  { "level", "INTLVL" }, { "phy_address", "PHYID" }, { "mii_mode", "MII" },
  { "phy_mode", "PHYMODE" }, { "filter_mode", "FILTERMODE" },
  { "tx_buffers", "TXBUFFER" }, { "rx_buffers", "RXBUFFER" },
}

local function write_channel(line, channel)
  local operations = {}
  for operation = 0, source.integer("CFG_PERIPH_ETHER_OPS_COUNT", channel) - 1 do
    local index = bit.bor(bit.lshift(channel, 16), operation)
    table.insert(operations, source.identifier(source.text("CFG_PERIPH_ETHER_OPS_FUNC", index)))
  end

  line()
  for _, name in ipairs(operations) do line("void %s(void);", name) end
  line()
  line("static const cpu_routine ether%d_operations[] = {", channel)
  for _, name in ipairs(operations) do line("    %s,", name) end
  line("    0,")
  line("};")
  line()
  line("const struct ether_config ether%d_config = {", channel)
  line("    .name = %s,", source.quoted(source.text("CFG_PERIPH_ETHER_NAME", channel)))
  for _, field in ipairs(numbers) do
    line("    .%s = %d,", field[1], source.integer("CFG_TX03_ETHER_" .. field[2], channel))
  end
  line("    .operations = ether%d_operations,", channel)
  line("};")
end

source.write(function(line)
  line('#include "orvik_cpu.h"')
  for channel = 0, source.integer("CFG_PERIPH_ETHER") - 1 do
    if source.integer("CFG_PERIPH_ETHER_USE", channel) == 1 then write_channel(line, channel) end
  end
end)
