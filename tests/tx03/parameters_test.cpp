/*
 * Sends parameter and peripheral requests to the plugin as a host would, and compares the answers,
 * the return codes and the messages that reach the host. The fixture opens an example project for
 * TMPM369FDFG, so the expected values come from that project and its chip. Ask and AskPeriph
 * return the plugin's own result, 0 for a refusal, while host.Integer and host.Text then give no
 * value.
 */
#include <gmock/gmock.h>

#include "support/recording_host.h"

namespace {

struct Parameters : testing::Test {
    Parameters() {
        host.Start("TMPM369FDFG", "EVAL-369");
        host.api->ApiOpenProject(host.folder.Path("config/plugins/templates/EVAL-369.zvn").c_str());
        // Whatever opening the project sends is dropped here, so that a test compares only the
        // messages its own requests cause.
        host.TakeMessages();
    }

    // The request is taken by value, so a test can pass a temporary. Changes the plugin makes to
    // the request itself are lost; answers arrive through its pointers.
    int Ask(ParamRequest request) const { return host.Command(ZELK_CMD_GET_PARAM, 2, &request); }
    int AskPeriph(int operation, const char* kind, void* value, const char* name = "CFG_PERIPH") {
        PeriphRequest request{name, 0, 0, operation, value, nullptr, kind};
        return host.Command(ZELK_CMD_PERIPH_REQUEST, 2, &request);
    }

    RecordingHost host;
    int number = -1;
};

// The keys of the project file are covered with that file.
TEST_F(Parameters, EachNameAnswersInItsOwnKindOnly) {
    // clang-format off
    const std::tuple<const char*, int, int> integers[] = {
        {"CFG_PREEMPTION_MAX", 0, 3},             {"CFG_SYSTICK_INTNO", 0, 15},
        {"CFG_INTNOMAX", 0, 127},                 {"CFG_EXCEPTION_COUNT", 0, 6},
        {"CFG_EXCEPTION_INTNO", 5, 12},           {"CFG_PERIPH_MPU", 0, 1},
        {"CFG_PERIPH_FPU", 0, 0},                 {"CFG_FLASH_LOC", 0, 0},
        {"CFG_FLASH_SIZE", 0, 0x80000},           {"CFG_SRAM_LOC", 0, 0x20000000},
        {"CFG_SRAM_SIZE", 0, 0x20000},            {"CFG_CPUID", 0, 369},
        {"CFG_CPU_CORE_COUNT", 0, 1},             {"CFG_CPU_COREID", 0, 3},
        {"CFG_CPU_COREID", 1, -99 /* unwritten */},
        {"CFG_TX03_CLOCK_FOSC", 0, 10'000'000},   {"CFG_TX03_CLOCK_FC", 0, 80'000'000},
        {"CFG_TX03_CLOCK_T0", 0, 40'000'000},     {"CFG_TX03_CLOCK_FS", 0, 0},
        {"CFG_PERIPH_UART", 0, 4},                {"CFG_PERIPH_UART_USE", 0, 1},
        {"CFG_TX03_UART_USE", 1, 0},              {"CFG_PERIPH_ETHER", 0, 1},
        {"CFG_PERIPH_ETHER_USE", 0, 1},           {"CFG_TX03_ETHER_USE", 1, 0},
        {"CFG_TX03_ETHER_INTLVL", -1, 224},       {"CFG_PERIPH_ETHER_OPS_COUNT", 0, 4},
        {"CFG_PERIPH_ETHER_OPS_COUNT", 1, 0},     {"CFG_PERIPH_ETHER_RXBUFFER", 0, 0},
        {"CFG_PERIPH_ETHER_VLAN", 0, 0},          {"CFG_PERIPH_ETHER_SNMP_USE", 0, 0},
    };
    // Index 9 for CFG_TX03_UART_INIT is answered because the channels share one driver, whereas
    // the semaphore names take their channel from the index.
    const std::tuple<const char*, int, const char*> texts[] = {
        {"CFG_SYSTICK_ISR", 0, "systick_isr"},    {"CFG_SYSTICK_EXINF", 0, "0"},
        {"CFG_SYSTICK_INIT", 0, "systick_init"},  {"CFG_EXCEPTION_HDR", 1, "board_hard_fault"},
        {"CFG_EXCEPTION_DEFHDR", 0, "except_nmi"}, {"CFG_CPU_TARGET", 0, "EVAL-369"},
        {"CFG_CPU_CORE", 0, "Cortex-M3"},         {"CFG_CPU_CORE_DIR", 0, ""},
        {"CFG_PERIPH_UARTID", 0, "DID_CONSOLE"},  {"CFG_TX03_UART_INIT", 9, "sio_init"},
        {"CFG_TX03_UART_TX_SEMID", 2, "ID_SIO2_TX_SEM"},
        {"CFG_TX03_UART_RX_SEMID", 3, "ID_SIO3_RX_SEM"},
        {"CFG_PERIPH_ETHER_NAME", 0, "Ethernet0"}, {"CFG_PERIPH_ETHER_NAME", 1, ""},
        {"CFG_PERIPH_ETHER_OPS_FUNC", 2, "ether_send"},
    };
    // clang-format on
    for (const auto& [name, index, value] : integers) {
        EXPECT_EQ(host.Integer(name, index), value) << name;
        // Asking for the other kind has to fail without reaching the host, which the empty message
        // list at the end confirms.
        EXPECT_EQ(host.Text(name, index), std::nullopt) << name;
    }
    for (const auto& [name, index, value] : texts) {
        EXPECT_EQ(host.Text(name, index), value) << name;
        EXPECT_EQ(host.Integer(name, index), std::nullopt) << name;
    }
    EXPECT_EQ(host.TakeMessages(), Strings{});
}

TEST_F(Parameters, ARequestThatCannotBeMetIsNeitherAnsweredNorPassedOn) {
    // There are 6 exceptions, 4 SIO channels and 4 Ethernet routines, so 6, 4 and 4 are the first
    // indexes too far.
    EXPECT_EQ(host.Integer("CFG_EXCEPTION_INTNO", 6), std::nullopt);
    EXPECT_EQ(host.Integer("CFG_TX03_UART_XON", -1), std::nullopt);
    EXPECT_EQ(host.Text("CFG_TX03_UARTID", 4), std::nullopt);
    EXPECT_EQ(host.Text("CFG_PERIPH_ETHER_OPS_FUNC", 4), std::nullopt);
    // Cut to 16 bits, 0x10000 would pass for index 0 and be answered.
    EXPECT_EQ(host.Text("CFG_PERIPH_ETHER_OPS_FUNC", 0x10000), std::nullopt);
    EXPECT_EQ(Ask({nullptr, 0, 0, 0, &number, nullptr}), 0);
    EXPECT_EQ(Ask({"CFG_CPUID", 0, 0, 0, nullptr, nullptr}), 0);
    EXPECT_EQ(host.TakeMessages(), Strings{});

    // 254 characters are answered whole; one more is refused rather than cut short.
    const std::string longest(254, 'x');
    host.Start("TMPM369FDFG", longest);
    EXPECT_EQ(host.Text("CFG_CPU_TARGET"), longest);
    host.Start("TMPM369FDFG", longest + 'x');
    EXPECT_EQ(host.Text("CFG_CPU_TARGET"), std::nullopt);
}

TEST_F(Parameters, AnUnknownRequestGoesToTheHostAndIsRefusedWhenItComesBack) {
    host.integers["cfg_preemption"] = 42;
    EXPECT_EQ(host.Integer("cfg_preemption"), 42);

    // Hands the request straight back to the plugin, which has to return 0: passing it on again
    // would go round without end. The return value carries the operation that the host received.
    host.onMessage = [this](unsigned message, WPARAM component, LPARAM data) -> LRESULT {
        EXPECT_EQ(component, 1);
        auto* request = reinterpret_cast<void*>(data);
        const bool isParam = message == 0x8006;
        EXPECT_EQ(host.Command(isParam ? 0x800C : 0x800E, 2, request), 0);
        return isParam ? 10 + static_cast<ParamRequest*>(request)->operation
                       : 20 + static_cast<PeriphRequest*>(request)->operation;
    };
    // The parameter request reaches the host with operation 0 in place of 5, while the peripheral
    // request below keeps its 5.
    EXPECT_EQ(Ask({"OTHER", 0, 0, 5, &number, nullptr}), 10);
    EXPECT_EQ(AskPeriph(5, "sio", &number, "OTHER"), 25);
}

TEST_F(Parameters, APeripheralRequestCountsAnyKindAndSwitchesOnlyEthernet) {
    EXPECT_EQ(AskPeriph(0, "sio", &number), 1);
    EXPECT_EQ(number, 4);
    // Counting compares the kind exactly, so SIO is a valid question with the answer 0, not a
    // refusal. Switching, further down, accepts ETHER in capitals.
    EXPECT_EQ(AskPeriph(0, "SIO", &number), 1);
    EXPECT_EQ(number, 0);
    EXPECT_THAT((std::vector{AskPeriph(1, "sio", &number), AskPeriph(2, "ether", &number),
                             AskPeriph(0, "sio", nullptr), AskPeriph(0, nullptr, &number)}),
                testing::Each(0));

    // With a null value the channel goes out of use, and its interrupt routine is withdrawn from
    // the host before its other objects.
    EXPECT_EQ(AskPeriph(1, "ETHER", nullptr), 1);
    EXPECT_EQ(host.Integer("CFG_PERIPH_ETHER_USE"), 0);
    EXPECT_EQ(host.TakeMessages(), (Strings{"-14 ether_isr", "-0 ID_ETHER0_TASK",
                                            "-2 ID_ETHER0_FLG", "-4 ID_ETHER0_MBX"}));
    // With a value pointer the channel comes into use again. Index 7 is accepted although the chip
    // has a single Ethernet channel.
    EXPECT_EQ(Ask({"CFG_PERIPH_ETHER_SET_USE", 7, 0, 0, &number, nullptr}), 1);
    EXPECT_EQ(host.Integer("CFG_PERIPH_ETHER_USE"), 1);
    EXPECT_EQ(host.TakeMessages().at(0), "+14 ether_isr");

    host.New("TMPM330FDFG");
    // A chip without Ethernet has nothing to switch, so the request is refused.
    EXPECT_EQ(AskPeriph(1, "ether", &number), 0);
}

}  // namespace
