#pragma once

#include "cortexm/cpu_plugin.h"
#include "tx03/tx03_document.h"

/// The plug-in object of this module.
class CORVTlnCpuTX03 final : public CORVTlnCpuBase {
public:
    CORVTlnCpuTX03();

    void Finish() override;
    CZELKConfigs* CreateDocument() override;
    void DeleteDocument() override;
    /// Core, clock, each SIO channel and, when the host has the network stack, each Ethernet
    /// channel. After a failure, which it shows, the forms made so far stay.
    bool CreateForms() override;

private:
    std::unique_ptr<CTX03Document> m_document;
};
