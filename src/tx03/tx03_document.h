#pragma once

#include "cortexm/core_document.h"
#include "tx03/tx03_configs.h"

class CTX03Document : public CCortexMDocument {
public:
    CTX03Settings& Settings() const { return static_cast<CTX03Settings&>(*m_settings); }
    CTX03Configs& Values() const { return static_cast<CTX03Configs&>(*m_configs); }

    CZELKConfigs* CreateModel() override;
    bool LoadSettings(const char* path) override;
    /// After the core's lists: those of the target, of the SIO driver when a channel is in use, and
    /// of each Ethernet channel in use.
    int GenerateSources(const char* outputFolder, OutputCallback output) override;

    /// Each tells the host that the channel's kernel objects are in use, or no longer are.
    void RegisterSioObjects(int index, bool use) const;
    void RegisterEtherObjects(int index, bool use) const;

    // Parameters and peripheral requests

    /// A name of no group goes on to the host.
    int GetParam(const char* name, int type, int index, int operation, void* value,
                 CZELKpApp* origin) override;
    int PeripheralRequest(PeriphRequest* request) override;
    ParamAnswer GetCpuParam(const char* name, int type, int index, int operation,
                            void* value) override;
    virtual ParamAnswer GetClockParam(const char* name, int type, int index, int operation,
                                      void* value);
    virtual ParamAnswer GetUartParam(const char* name, int type, int index, int operation,
                                     void* value);
    virtual ParamAnswer GetEtherParam(const char* name, int type, int index, int operation,
                                      void* value);
    virtual int HandlePeriphParam(PeriphRequest* request, const char* kind);

    // Checks

    bool ReservedCheck(int /*argument*/, OutputCallback /*output*/) override { return true; }
    bool CheckSettings(OutputCallback output) override;
    /// Appends its messages, loaded from the current resource module.
    virtual void CheckClock(std::vector<std::string>& findings);

private:
    void SetEthernetUse(bool use);
};

/// Whether a request that was forwarded through the host has come back to its sender.
bool IsOwnRequest(const CZELKpApp* origin, const CZELKpApp* own);

/// Asks the host.
bool IsNetworkStackAvailable();
