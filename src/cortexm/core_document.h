#pragma once

#include "cortexm/document_base.h"
#include "cortexm/param_table.h"

class CCortexMDocument : public CORVTlnCpuDocBase {
public:
    /// The lists of the description, of the SysTick driver when that is in use, and of the chip.
    int GenerateSources(const char* outputFolder, OutputCallback output) override;
    int ReservedCommand(int /*argument*/, OutputCallback /*output*/) override { return 0; }

    virtual void DeleteModel();
    virtual ParamAnswer GetCpuParam(const char* name, int type, int index, int operation,
                                    void* value);

private:
    const CCortexMSettings& CoreSettings() const;
    const CPU::Tellan::CZELKCpuCortexM& Core() const;
};
