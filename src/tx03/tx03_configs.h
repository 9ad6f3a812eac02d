#pragma once

#include "cortexm/core_configs.h"
#include "tx03/tx03_settings.h"

/// The values of a TX03 project.
class CTX03Configs : public CCortexMConfigs {
public:
    explicit CTX03Configs(const CTX03Settings* settings) : CCortexMConfigs(settings) {}

    void Reset() override;
    /// Appends one entry for each channel of the chip; call `Reset` first.
    void SetSettings(const CORVTlnCpuSettingsBase* settings) override;
    /// Appends the description's defaults, none of them in use, until the channel has an entry.
    void ExtendSioTo(int channel);

    CClock clock;
    /// After a load these hold what the file has, which may be more or less than the chip has.
    std::vector<CSio> sio;
    std::vector<CEthernet> ethernet;

private:
    bool ReadPeripherals(const XmlNode& cpu) override;
    bool WritePeripherals(XmlNode& cpu) const override;

    const CTX03Settings& ChipSettings() const;
    void AppendEthernetDefaults();
};
