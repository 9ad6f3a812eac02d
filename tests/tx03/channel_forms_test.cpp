#include <gmock/gmock.h>

#include "support/recording_host.h"
#include "support/widgets.h"

using testing::HasSubstr;

namespace {

using Ids = std::vector<unsigned>;

struct ChannelForms : testing::Test {
    HWND Show(UINT index) {
        host.TakeMessages();
        return host.Show(index);
    }

    RecordingHost host;
};

TEST_F(ChannelForms, ATickedSioChannelReachesTheHostAndTheSources) {
    host.New("TMPM369FDFG");
    HWND form = Show(4);
    EXPECT_EQ((Strings{TextOf(form, 9051), TextOf(form, 9037), TextOf(form, 9038),
                       TextOf(form, 9039), TextOf(form, 9040)}),
              (Strings{"SIO2", "44", "45", "ID_SIO2_TX_SEM", "ID_SIO2_RX_SEM"}));
    EXPECT_EQ(DisabledControls(form),
              (Ids{9041, 1006, 1007, 9042, 9043, 9044, 9045, 9046, 9047, 9048, 9049, 9050}));
    EXPECT_EQ(host.TakeMessages().at(0), "-1 ID_SIO2_RX_SEM");

    const Strings added{"+1 ID_SIO2_RX_SEM", "+1 ID_SIO2_TX_SEM", "+14 sio_rx_isr",
                        "+14 sio_tx_isr"};
    Click(form, 9036);
    EXPECT_EQ(host.TakeMessages(), added);
    EXPECT_EQ(host.Integer("CFG_TX03_UART_USE", 2), 0);
    Type(form, 9041, "my dev.-2_");
    QTest::keyClick(Control(form, 1006), Qt::Key_Down);
    Type(form, 9042, "64");
    Type(form, 9044, "512");
    Type(form, 9046, "400");
    Type(form, 9048, "");
    Click(form, 9050);
    host.SaveForm();

    host.SaveAndReopen();
    EXPECT_THAT(host.TakeMessages(), testing::IsSupersetOf(added));
    host.Generate();
    EXPECT_THAT(host.folder.Read("out/sio_cfg.c"), HasSubstr(R"(
        .channel = 2,
        .level = 192,
        .tx_buffer_size = 64,
        .rx_buffer_size = 512,
        .xoff_level = 400,
        .xon_level = 0,
        .use_cts = 1,
        .device_id = "mydev-2_",
)"));
}

TEST_F(ChannelForms, TheDescriptionMayKeepCtsDisabled) {
    host.New("TMPM369FDFG");
    HWND form = Show(5);
    Click(form, 9036);
    EXPECT_EQ(DisabledControls(form), Ids{9050});
}

TEST_F(ChannelForms, ADeviceIdOutsideAsciiSurvivesTheForm) {
    host.Open("TMPM369FDFG", "<SIO><CFG_TX03_UARTID>表示é</CFG_TX03_UARTID></SIO>");
    EXPECT_EQ(TextOf(Show(2), 9041), "表示é");
    host.SaveForm();
    EXPECT_THAT(host.Save(), HasSubstr(">表示é<"));
}

TEST_F(ChannelForms, AChannelWithoutAnEntryShowsTheDescriptionAndGetsOneOnlyWhenTicked) {
    host.Edit("TMPM366.plexa", R"(CFG_DEVID">DID_SIO2)", R"(OTHER">)");
    host.Open("TMPM369FDFG", "<SIO/>");
    const std::string before = host.Save();
    HWND form = Show(4);
    EXPECT_EQ(TextOf(form, 9041), "DID_UART2");
    EXPECT_EQ(host.TakeMessages(), Strings{});
    host.SaveForm();
    EXPECT_EQ(host.Save(), before);

    Click(form, 9036);
    Type(form, 9041, "DID_NEW");
    host.SaveForm();
    host.SaveAndReopen();
    EXPECT_EQ(host.Integer("CFG_TX03_UART_COUNT"), 3);
    EXPECT_EQ(host.Integer("CFG_TX03_UART_USE", 1), 0);
    EXPECT_EQ(host.Text("CFG_TX03_UARTID", 1), "DID_SIO1");
    EXPECT_EQ(host.Integer("CFG_TX03_UART_USE", 2), 1);
    EXPECT_EQ(host.Text("CFG_TX03_UARTID", 2), "DID_NEW");
}

TEST_F(ChannelForms, EthernetIsEditedOnlyWhileTheNetworkStackUsesIt) {
    host.New("TMPM369FDFG");
    HWND form = Show(6);
    EXPECT_EQ(DisabledControls(form),
              (Ids{1006, 1007, 9052, 9053, 9054, 9055, 9056, 9057, 9058, 9059, 9060}));

    host.Integer("CFG_PERIPH_ETHER_SET_USE");
    Show(6);
    EXPECT_EQ(DisabledControls(form), Ids{});
    EXPECT_EQ(host.TakeMessages(), (Strings{"+14 ether_isr", "+0 ID_ETHER0_TASK",
                                            "+2 ID_ETHER0_FLG", "+4 ID_ETHER0_MBX"}));
    EXPECT_EQ(TextOf(form, 1005), "70");
    Type(form, 1006, "128");
    Type(form, 9052, "7");
    Pick(form, 9054, "RMII");
    Pick(form, 9055, "100BASE-TX Full");
    Pick(form, 9056, "Promiscuous");
    Type(form, 9057, "5");
    Type(form, 9059, "6");
    host.SaveForm();
    EXPECT_EQ(host.TakeMessages(), Strings{"?4 CFG_BRENN_NETBUF_CNT_ADD"});

    host.SaveAndReopen();
    EXPECT_EQ(TextOf(Show(6), 9055), "100BASE-TX Full");
    host.Generate();
    EXPECT_THAT(host.folder.Read("out/ether_cfg.c"), HasSubstr(R"(
    .level = 128,
    .phy_address = 7,
    .mii_mode = 1,
    .phy_mode = 18,
    .filter_mode = 2,
    .tx_buffers = 5,
    .rx_buffers = 6,
)"));
}

TEST_F(ChannelForms, AnEthernetItemKeepsAll32BitsOfItsData) {
    host.Edit("Ethernet.plexa", R"(data="0x12")", R"(data="0x80000000")");
    host.Open("TMPM369FDFG", R"(<Ethernet enable="1">
        <CFG_TX03_ETHER_PHYMODE>-2147483648</CFG_TX03_ETHER_PHYMODE></Ethernet>)");
    EXPECT_EQ(TextOf(Show(6), 9055), "100BASE-TX Full");
    host.SaveForm();
    EXPECT_EQ(host.Integer("CFG_TX03_ETHER_PHYMODE"), INT32_MIN);
}

TEST_F(ChannelForms, TheDescriptionMayLockTheMiiListOrTheWholeEthernetForm) {
    host.Edit("Ethernet.plexa", R"("IDC_CB_MII")", R"("IDC_CB_MII" enable="false")");
    host.Open("TMPM369FDFG", "<Ethernet enable='true'/>");
    EXPECT_EQ(DisabledControls(Show(6)), Ids{9054});

    host.Edit("Ethernet.plexa", R"("IDC_CHK_USE")", R"("IDC_CHK_USE" enable="false")");
    host.Open("TMPM369FDFG", "<Ethernet enable='true'/>");
    EXPECT_EQ(DisabledControls(Show(6)).size(), 12);
    EXPECT_EQ(host.TakeMessages().at(0), "+14 ether_isr");
}

}  // namespace
