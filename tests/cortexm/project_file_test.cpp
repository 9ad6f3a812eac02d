#include <gmock/gmock.h>

#include <filesystem>

#include "cortexm/cpu_plugin.h"
#include "support/recording_host.h"

using testing::HasSubstr;

namespace {

// No value here is a default of any kind.
constexpr char kProject[] = R"(<?xml version="1.0" encoding="utf-8"?>
<OrvikProject>
  <CPU fileversion="300" pluginversion="100">
    <chip vendor="Maker" name="TMPM369FDFG" target="Board"/>
    <Core>
      <CFG_PREEMPTION>4294967295</CFG_PREEMPTION>
      <CFG_SYSTICK_USE>false</CFG_SYSTICK_USE>
      <CFG_SYSTICK_INTLVL>96</CFG_SYSTICK_INTLVL>
      <CFG_SLEEP_MODE>true</CFG_SLEEP_MODE>
      <Exception no="12" type="&lt;型&gt;" hdr="mine" default="theirs"/>
      <Exception no="-2" type="" hdr="" default=""/>
    </Core>
    <Clock>
      <CFG_TX03_CLOCK_HIOSC>5000000001</CFG_TX03_CLOCK_HIOSC>
      <CFG_TX03_CLOCK_LOWOSC>3000000000</CFG_TX03_CLOCK_LOWOSC>
      <CFG_TX03_CLOCK_IHOSC>3</CFG_TX03_CLOCK_IHOSC>
      <CFG_TX03_CLOCK_EHOSC>4</CFG_TX03_CLOCK_EHOSC>
      <CFG_TX03_CLOCK_EHCLKIN>5</CFG_TX03_CLOCK_EHCLKIN>
      <CFG_TX03_CLOCK_PLLSET>-6</CFG_TX03_CLOCK_PLLSET>
      <CFG_TX03_CLOCK_PLLSEL>7</CFG_TX03_CLOCK_PLLSEL>
      <CFG_TX03_CLOCK_GEAR>8</CFG_TX03_CLOCK_GEAR>
      <CFG_TX03_CLOCK_FPSEL0>9</CFG_TX03_CLOCK_FPSEL0>
      <CFG_TX03_CLOCK_SYSCK>10</CFG_TX03_CLOCK_SYSCK>
      <CFG_TX03_CLOCK_FPSEL1>11</CFG_TX03_CLOCK_FPSEL1>
      <CFG_TX03_CLOCK_PRCK>12</CFG_TX03_CLOCK_PRCK>
      <CFG_TX03_CLOCK_OSCSEL>13</CFG_TX03_CLOCK_OSCSEL>
    </Clock>
    <SIO name="SIO0" enable="true">
      <CFG_TX03_UARTID>DID_A</CFG_TX03_UARTID>
      <CFG_TX03_UART_INTLVL>21</CFG_TX03_UART_INTLVL>
      <CFG_TX03_UART_TXBUFSZ>22</CFG_TX03_UART_TXBUFSZ>
      <CFG_TX03_UART_RXBUFSZ>23</CFG_TX03_UART_RXBUFSZ>
      <CFG_TX03_UART_XOFF>24</CFG_TX03_UART_XOFF>
      <CFG_TX03_UART_XON>25</CFG_TX03_UART_XON>
      <CFG_TX03_UART_CTS>false</CFG_TX03_UART_CTS>
    </SIO>
    <Ethernet name="Ethernet0" enable="true">
      <CFG_TX03_ETHER_INTLVL>31</CFG_TX03_ETHER_INTLVL>
      <CFG_TX03_ETHER_PHYID>32</CFG_TX03_ETHER_PHYID>
      <CFG_TX03_ETHER_MII>33</CFG_TX03_ETHER_MII>
      <CFG_TX03_ETHER_PHYMODE>34</CFG_TX03_ETHER_PHYMODE>
      <CFG_TX03_ETHER_FILTERMODE>35</CFG_TX03_ETHER_FILTERMODE>
      <CFG_TX03_ETHER_TXBUFFER>36</CFG_TX03_ETHER_TXBUFFER>
      <CFG_TX03_ETHER_RXBUFFER>37</CFG_TX03_ETHER_RXBUFFER>
    </Ethernet>
  </CPU>
</OrvikProject>
)";

struct ProjectFile : testing::Test {
    void OpenWithChip(const std::string& contents) {
        host.Start("TMPM330FDFG");
        EXPECT_EQ(host.api->ApiOpenProjectWithChip(host.folder.Write("a.zvn", contents).c_str()),
                  0);
    }
    int SaveInto(const std::string& name, const std::string& contents = "<OrvikProject/>") {
        return host.api->ApiSaveProject(host.folder.Write(name, contents).c_str());
    }

    RecordingHost host;
};

TEST_F(ProjectFile, IsWrittenBackByteForByte) {
    OpenWithChip(kProject);
    EXPECT_EQ(host.Save(), kProject);
}

TEST_F(ProjectFile, EachKeyReachesTheParameterOfItsName) {
    OpenWithChip(kProject);
    const XmlNode cpu = ParseElement(kProject).get_child("CPU");
    for (const char* element : {"Core", "Clock", "SIO", "Ethernet"}) {
        for (const auto& [key, node] : cpu.get_child(element)) {
            // The low 32 bits, whatever the key's type.
            if (const auto number = WholeDecimal<uint64_t>(node.data())) {
                EXPECT_EQ(host.Integer(key.c_str()), static_cast<int>(*number)) << key;
            }
        }
    }
}

TEST_F(ProjectFile, AMissingOrMalformedKeyTakesTheReadersDefaultNotTheDescriptions) {
    host.Open("TMPM369FDFG", R"(
        <Core><CFG_PREEMPTION>2x</CFG_PREEMPTION><CFG_SYSTICK_USE>no</CFG_SYSTICK_USE>
              <CFG_SLEEP_MODE>1</CFG_SLEEP_MODE></Core>
        <SIO name="SIO3"/> <SIO/> <sio/> <Ethernet name="lan"/> <Ethernet/>)");
    const std::tuple<const char*, int, int> cases[] = {
        {"CFG_PREEMPTION", 0, 8},          {"CFG_SYSTICK_USE", 0, 1},
        {"CFG_SYSTICK_INTLVL", 0, 255},    {"CFG_SLEEP_MODE", 0, 1},
        {"CFG_EXCEPTION_COUNT", 0, 0},     {"CFG_INTNOMAX", 0, 127},
        {"CFG_TX03_CLOCK_PRCK", 0, 1},     {"CFG_TX03_CLOCK_EHOSC", 0, 10'000'000},
        {"CFG_TX03_UART_COUNT", 0, 2},     {"CFG_TX03_UART_CTS", 0, 1},
        {"CFG_TX03_UART_CTS", 1, 0},       {"CFG_PERIPH_ETHER", 0, 2},
        {"CFG_TX03_ETHER_PHYID", 0, 1},    {"CFG_TX03_ETHER_PHYID", 1, 0},
        {"CFG_TX03_ETHER_TXBUFFER", 0, 8},
    };
    for (const auto& [name, index, value] : cases)
        EXPECT_EQ(host.Integer(name, index), value) << name;
    EXPECT_EQ(host.Text("CFG_TX03_UARTID", 0), "DID_SIO");
    EXPECT_EQ(host.Text("CFG_TX03_UARTID", 1), "");
    EXPECT_EQ(host.Text("CFG_PERIPH_ETHER_NAME", 0), "lan");
    EXPECT_THAT(host.Save(), HasSubstr(R"(<SIO name="SIO0")"));

    // Without any Ethernet element the description's channels are taken; SIO gets no such help.
    host.Open("TMPM369FDFG", "");
    EXPECT_EQ(host.Integer("CFG_TX03_ETHER_TXBUFFER"), 4);
    EXPECT_EQ(host.Integer("CFG_TX03_UART_COUNT"), 0);
}

TEST_F(ProjectFile, AFileWithoutACpuElementLeavesTheDefaultsAndOneWithoutCoreResetsThem) {
    host.Start("TMPM330FDFG");
    const std::pair<const char*, int> cases[] = {
        {"<Other><CPU><Core/></CPU></Other>", 3},
        {"<OrvikProject><CPU/><CPU><Core/></CPU></OrvikProject>", 3},
        {"<OrvikProject><CPU fileversion='abc'/></OrvikProject>", 0},
    };
    for (const auto& [contents, channels] : cases) {
        EXPECT_EQ(host.api->ApiOpenProject(host.folder.Write("a.zvn", contents).c_str()), 0);
        EXPECT_EQ(host.Integer("CFG_TX03_UART_COUNT"), channels) << contents;
        EXPECT_EQ(host.Integer("CFG_PREEMPTION"), 3);
    }
    EXPECT_EQ(host.boxes.texts, Strings{});
}

TEST_F(ProjectFile, SavingAppendsToTheHostsRootAndToNothingElse) {
    host.New("TMPM330FDFG");
    EXPECT_EQ(SaveInto("a.zvn", "<OrvikProject v='1'><CPU old='1'/><Kernel/></OrvikProject>"), 1);
    EXPECT_THAT(host.folder.Read("a.zvn"), HasSubstr("<OrvikProject v=\"1\">\n  <CPU old=\"1\"/>\n"
                                                     "  <Kernel/>\n  <CPU fileversion="));
    EXPECT_EQ(SaveInto("a.zvn", "<Other/>"), 0);
    EXPECT_EQ(host.folder.Read("a.zvn"), "<Other/>");
    for (const char* name : {"a.ZVN", "a.zvn2", "a.", "b.zvn/a", ".zvn"}) {
        EXPECT_EQ(SaveInto(name), 0) << name;
        EXPECT_EQ(host.folder.Read(name), "<OrvikProject/>");
    }
}

TEST_F(ProjectFile, SaveKeepsTheOldFileWhenTheDiskIsFull) {
    host.New("TMPM330FDFG");
    const std::string file = host.folder.Write("full/a.zvn", "<OrvikProject/>");
    {
        const FullDisk full(1000);
        EXPECT_EQ(host.api->ApiSaveProject(file.c_str()), 0);
    }
    EXPECT_EQ(host.boxes.texts, Strings{"XMLException Error at file \"" + file +
                                        "\", line 0\n  Message: write error: File too large"});
    EXPECT_EQ(host.folder.Read("full/a.zvn"), "<OrvikProject/>");
    EXPECT_EQ(host.folder.List("full"), Strings{"a.zvn"});
}

TEST_F(ProjectFile, ASaveDropsWhatXmlForbidsAndRefusesWhatIsNotUtf8) {
    host.Open("TMPM330FDFG", "<Core><Exception hdr='a&#0;\x1B&#xFFFE;&#xFFFF;&#xFFFD;𠮷'/></Core>");
    EXPECT_THAT(host.Save(), HasSubstr("hdr=\"a\uFFFD𠮷\""));

    for (const std::string text : {"&#xD800;", "\x95\x5C"}) {
        host.Open("TMPM330FDFG", "<Core><Exception hdr='a" + text + "'/></Core>");
        EXPECT_EQ(SaveInto("a.zvn"), 0);
        EXPECT_EQ(host.folder.Read("a.zvn"), "<OrvikProject/>");
        EXPECT_THAT(std::exchange(host.boxes.texts, {}),
                    testing::ElementsAre(HasSubstr("hdr=\"a is not UTF-8")));
    }
}

TEST_F(ProjectFile, AnExportBringsTheStyleSheetOfItsLanguageButNeverHarmsTheOriginal) {
    const std::string japanese = host.folder.Read("config/plugins/project.xsl");
    const std::string english = host.folder.Read("config/plugins/project.1033.xsl");
    for (const auto& [language, sheet] : {std::pair{1041U, japanese}, {1033U, english}}) {
        host.language = language;
        host.New("TMPM330FDFG");
        EXPECT_EQ(host.Save("export/a.xml"), host.Save());
        EXPECT_EQ(host.folder.Read("export/project.xsl"), sheet);

        host.Save("config/plugins/a.xml");
        EXPECT_EQ(host.folder.Read("config/plugins/project.xsl"), japanese);
    }

    host.language = 1031;
    host.New("TMPM330FDFG");
    EXPECT_EQ(SaveInto("export/b.xml"), 0);
}

TEST(ProjectVersion, TakesThePlaceOfTheUsualAttributes) {
    RecordingHost host(RecordingHost::kLinkedIn);
    host.New("TMPM330FDFG");
    host.folder.Write("a.zvn", "<OrvikProject/>");
    const ProjectVersion version{1, 2, "build", "x"};
    CpuPlugin().document->GetConfigs()->SaveProject(host.folder.InnerPath("a.zvn").c_str(),
                                                    &version);
    EXPECT_THAT(host.folder.Read("a.zvn"),
                HasSubstr(R"(<CPU fileversion="1" pluginversion="2" build="x">)"));
}

}  // namespace
