// The TX03 document's answers to scripts and to the other components.
#include "cortexm/cpu_plugin.h"
#include "frame/text.h"
#include "tx03/chip_number.h"
#include "tx03/tx03_document.h"

namespace {

constexpr ParamAnswer kRefused = ParamAnswer::Refused;

struct CpuQuery : ParamReply {
    int core;
};

struct ClockQuery : ParamReply {
    const CClock& clock;
};

struct SioQuery : ParamReply {
    template <class Value>
    ParamAnswer Field(Value CSio::*field) const {
        const CSio* channel = EntryAt(channels, index);
        if (!channel) return kRefused;
        if constexpr (std::is_same_v<Value, std::string>) {
            return Text(channel->*field);
        } else {
            return Integer(channel->*field);
        }
    }

    ParamAnswer SemaphoreId(std::string_view name) const {
        if (!EntryAt(channels, index)) return kRefused;
        for (const auto& semaphore : settings.SioSemaphores(index)) {
            if (semaphore.name == name) return Text(semaphore.id);
        }
        return ParamAnswer::Unknown;
    }

    const std::vector<CSio>& channels;
    const CTX03Settings& settings;
    int index;
};

struct EtherQuery : ParamReply {
    /// Outside the list, a new record's values are answered.
    const CEthernet& Channel() const {
        static const CEthernet none;
        const CEthernet* channel = EntryAt(channels, index);
        return channel ? *channel : none;
    }

    ParamAnswer OperationCount() const {
        return Integer(settings.EtherDriver(index).operations.size());
    }

    /// The index holds the channel in its upper half and the operation in its lower one.
    ParamAnswer OperationName() const {
        const CPU::CZELKDeviceDriver driver = settings.EtherDriver(index >> 16);
        const std::string* operation = EntryAt(driver.operations, index & 0xFFFF);
        return operation ? Text(*operation) : kRefused;
    }

    const std::vector<CEthernet>& channels;
    const CEtherSettings& settings;
    int index;
};

// clang-format off
constexpr Param<CpuQuery> kCpuParams[] = {
    {"CFG_CPUID",          [](auto& q) { return q.Integer(GetChipNumber()); }},
    {"CFG_CPU_TARGET",     [](auto& q) { return q.Text(CpuPlugin().Chip().target); }},
    {"CFG_CPU_CORE_COUNT", [](auto& q) { return q.Integer(1); }},
    {"CFG_CPU_COREID",     [](auto& q) { return q.core == 0 ? q.Integer(3) : q.Unchanged(); }},
    {"CFG_CPU_CORE",       [](auto& q) { return q.Text(CpuPlugin().GetCpuCoreName()); }},
    {"CFG_CPU_CORE_DIR",   [](auto& q) { return q.Text(""); }},
};

constexpr Param<ClockQuery> kClockParams[] = {
    {"CFG_TX03_CLOCK_HIOSC",   [](auto& q) { return q.Integer(q.clock.hiosc); }},
    {"CFG_TX03_CLOCK_LOWOSC",  [](auto& q) { return q.Integer(q.clock.lowosc); }},
    {"CFG_TX03_CLOCK_IHOSC",   [](auto& q) { return q.Integer(q.clock.ihosc); }},
    {"CFG_TX03_CLOCK_EHOSC",   [](auto& q) { return q.Integer(q.clock.ehosc); }},
    {"CFG_TX03_CLOCK_EHCLKIN", [](auto& q) { return q.Integer(q.clock.ehclkin); }},
    {"CFG_TX03_CLOCK_PLLSET",  [](auto& q) { return q.Integer(q.clock.pllset); }},
    {"CFG_TX03_CLOCK_PLLSEL",  [](auto& q) { return q.Integer(q.clock.pllsel); }},
    {"CFG_TX03_CLOCK_GEAR",    [](auto& q) { return q.Integer(q.clock.gear); }},
    {"CFG_TX03_CLOCK_FPSEL0",  [](auto& q) { return q.Integer(q.clock.fpsel0); }},
    {"CFG_TX03_CLOCK_SYSCK",   [](auto& q) { return q.Integer(q.clock.sysck); }},
    {"CFG_TX03_CLOCK_FPSEL1",  [](auto& q) { return q.Integer(q.clock.fpsel1); }},
    {"CFG_TX03_CLOCK_PRCK",    [](auto& q) { return q.Integer(q.clock.prck); }},
    {"CFG_TX03_CLOCK_OSCSEL",  [](auto& q) { return q.Integer(q.clock.oscsel); }},
    {"CFG_TX03_CLOCK_FOSC",    [](auto& q) { return q.Integer(q.clock.fosc); }},
    {"CFG_TX03_CLOCK_FC",      [](auto& q) { return q.Integer(q.clock.fc); }},
    {"CFG_TX03_CLOCK_FSYS",    [](auto& q) { return q.Integer(q.clock.fsys); }},
    {"CFG_TX03_CLOCK_FPERIPH", [](auto& q) { return q.Integer(q.clock.fperiph); }},
    {"CFG_TX03_CLOCK_T0",      [](auto& q) { return q.Integer(q.clock.t0); }},
    {"CFG_TX03_CLOCK_FS",      [](auto& q) { return q.Integer(q.clock.fs); }},
};

constexpr Param<SioQuery> kSioParams[] = {
    {"CFG_TX03_UART_COUNT",    [](auto& q) { return q.Integer(q.channels.size()); }},
    {"CFG_PERIPH_UART",        [](auto& q) { return q.Integer(q.channels.size()); }},
    {"CFG_TX03_UART_USE",      [](auto& q) { return q.Field(&CSio::use); }},
    {"CFG_PERIPH_UART_USE",    [](auto& q) { return q.Field(&CSio::use); }},
    {"CFG_TX03_UARTID",        [](auto& q) { return q.Field(&CSio::deviceId); }},
    {"CFG_PERIPH_UARTID",      [](auto& q) { return q.Field(&CSio::deviceId); }},
    {"CFG_TX03_UART_INIT",     [](auto& q) {
        return q.Text(q.settings.SioCommonDriver().initRoutine); }},
    {"CFG_TX03_UART_INTLVL",   [](auto& q) { return q.Field(&CSio::interruptLevel); }},
    {"CFG_TX03_UART_TXBUFSZ",  [](auto& q) { return q.Field(&CSio::txBufferSize); }},
    {"CFG_TX03_UART_RXBUFSZ",  [](auto& q) { return q.Field(&CSio::rxBufferSize); }},
    {"CFG_TX03_UART_XOFF",     [](auto& q) { return q.Field(&CSio::xoffLevel); }},
    {"CFG_TX03_UART_XON",      [](auto& q) { return q.Field(&CSio::xonLevel); }},
    {"CFG_TX03_UART_CTS",      [](auto& q) { return q.Field(&CSio::ctsUse); }},
    {"CFG_TX03_UART_TX_SEMID", [](auto& q) { return q.SemaphoreId("tx"); }},
    {"CFG_TX03_UART_RX_SEMID", [](auto& q) { return q.SemaphoreId("rx"); }},
};

constexpr Param<EtherQuery> kEtherParams[] = {
    {"CFG_PERIPH_ETHER",           [](auto& q) { return q.Integer(q.channels.size()); }},
    {"CFG_PERIPH_ETHER_USE",       [](auto& q) { return q.Integer(q.Channel().use); }},
    {"CFG_TX03_ETHER_USE",         [](auto& q) { return q.Integer(q.Channel().use); }},
    {"CFG_PERIPH_ETHER_NAME",      [](auto& q) { return q.Text(q.Channel().name); }},
    {"CFG_PERIPH_ETHER_OPS_COUNT", [](auto& q) { return q.OperationCount(); }},
    {"CFG_PERIPH_ETHER_OPS_FUNC",  [](auto& q) { return q.OperationName(); }},
    {"CFG_TX03_ETHER_INTLVL",      [](auto& q) { return q.Integer(q.Channel().interruptLevel); }},
    {"CFG_TX03_ETHER_PHYID",       [](auto& q) { return q.Integer(q.Channel().phyAddress); }},
    {"CFG_TX03_ETHER_MII",         [](auto& q) { return q.Integer(q.Channel().miiMode); }},
    {"CFG_TX03_ETHER_PHYMODE",     [](auto& q) { return q.Integer(q.Channel().phyMode); }},
    {"CFG_TX03_ETHER_FILTERMODE",  [](auto& q) { return q.Integer(q.Channel().filterMode); }},
    {"CFG_TX03_ETHER_TXBUFFER",    [](auto& q) { return q.Integer(q.Channel().txBufferCount); }},
    {"CFG_TX03_ETHER_RXBUFFER",    [](auto& q) { return q.Integer(q.Channel().rxBufferCount); }},
    {"CFG_PERIPH_ETHER_RXBUFFER",  [](auto& q) { return q.Integer(0); }},
    {"CFG_PERIPH_ETHER_VLAN",      [](auto& q) { return q.Integer(0); }},
    {"CFG_PERIPH_ETHER_SNMP_USE",  [](auto& q) { return q.Integer(0); }},
};
// clang-format on

}  // namespace

bool IsOwnRequest(const CZELKpApp* origin, const CZELKpApp* own) {
    return origin && origin == own;
}

bool IsNetworkStackAvailable() {
    return AskHostForInteger(kComponentNetworkStack, "CFG_BRENN_AVAILABLE") == 1;
}

int CTX03Document::GetParam(const char* name, int type, int index, int operation, void* value,
                            CZELKpApp* origin) {
    CZELKpApp* own = &CpuPlugin();
    if (!name || IsOwnRequest(origin, own)) return 0;

    for (const auto group : {&CTX03Document::GetCpuParam, &CTX03Document::GetClockParam,
                             &CTX03Document::GetUartParam, &CTX03Document::GetEtherParam}) {
        const ParamAnswer answer = (this->*group)(name, type, index, operation, value);
        if (answer != ParamAnswer::Unknown) return answer == ParamAnswer::Answered;
    }
    return SendParamRequest(kComponentKernel, {name, type, index, 0, value, own});
}

ParamAnswer CTX03Document::GetCpuParam(const char* name, int type, int index, int operation,
                                       void* value) {
    const ParamAnswer answer = CCortexMDocument::GetCpuParam(name, type, index, operation, value);
    if (answer != ParamAnswer::Unknown) return answer;
    return LookUpParam(kCpuParams, name, CpuQuery{{type, value}, index});
}

ParamAnswer CTX03Document::GetClockParam(const char* name, int type, int /*index*/,
                                         int /*operation*/, void* value) {
    return LookUpParam(kClockParams, name, ClockQuery{{type, value}, Values().clock});
}

ParamAnswer CTX03Document::GetUartParam(const char* name, int type, int index, int /*operation*/,
                                        void* value) {
    return LookUpParam(kSioParams, name, SioQuery{{type, value}, Values().sio, Settings(), index});
}

ParamAnswer CTX03Document::GetEtherParam(const char* name, int type, int index, int /*operation*/,
                                         void* value) {
    // An action, whose value pointer is itself the flag.
    if (std::string_view(name) == "CFG_PERIPH_ETHER_SET_USE") {
        SetEthernetUse(value != nullptr);
        return ParamAnswer::Answered;
    }
    return LookUpParam(kEtherParams, name,
                       EtherQuery{{type, value}, Values().ethernet, Settings().ether, index});
}

int CTX03Document::PeripheralRequest(PeriphRequest* request) {
    CZELKpApp* own = &CpuPlugin();
    if (!request->name || IsOwnRequest(request->origin, own)) return 0;
    if (std::string_view(request->name) == kPeriphRequestName) {
        return HandlePeriphParam(request, request->kind);
    }

    PeriphRequest forwarded = *request;
    forwarded.origin = own;
    return static_cast<int>(own->SendToHost(WM_ZELK_PERIPH_REQUEST, kComponentKernel,
                                            reinterpret_cast<LPARAM>(&forwarded)));
}

int CTX03Document::HandlePeriphParam(PeriphRequest* request, const char* kind) {
    if (!kind) return 0;
    if (request->operation == kPeriphCount && request->value) {
        *static_cast<int*>(request->value) = Settings().PeripheralCount(kind);
        return 1;
    }
    if (request->operation == kPeriphSetUse && EqualsIgnoringCase(kind, kEtherKind) &&
        Settings().PeripheralCount(kEtherKind) > 0) {
        SetEthernetUse(request->value != nullptr);
        return 1;
    }
    return 0;
}
