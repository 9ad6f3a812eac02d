/*
 * Loads chip descriptions, both the example chips' and small ones written by the tests, and
 * compares the defaults that come out. Load puts its text inside a complete description, LoadWhole
 * writes the description as given, and both require the loading to succeed. Afterwards
 * ClockDefaults, CoreDefaults, SioDefaults and EtherDefaults turn the loaded tree into values,
 * with built-in ones where an entry is missing. The Ethernet description is loaded in a second
 * step, after the chips.
 */
#include <gmock/gmock.h>

#include "cortexm/cpu_plugin.h"
#include "support/recording_host.h"
#include "tx03/tx03_document.h"

namespace {

using Numbers = std::vector<uint64_t>;

// The expected lists depend on this order: five frequencies, then multiplier, PLL switch, gear,
// FPSEL0, prescaler, SYSCK, FPSEL1 and source. A negative selector would appear as a huge unsigned
// number.
Numbers InputsOf(const CClock& c) {
    Numbers numbers{c.hiosc, c.lowosc, c.ihosc, c.ehosc, c.ehclkin};
    for (const int32_t value :
         {c.pllset, c.pllsel, c.gear, c.fpsel0, c.prck, c.sysck, c.fpsel1, c.oscsel}) {
        numbers.push_back(value);
    }
    return numbers;
}

struct Settings : testing::Test {
    Settings() { host.Start("TMPM369FDFG"); }

    /// For a chip with two SIO channels and one for Ethernet.
    void Load(const std::string& configurations) {
        LoadWhole(R"(<Settings><Identity fileversion="7"/>
            <chips><chip name="TMPM369FDFG"><peripheral sio="2" ether="1"/></chip></chips>
            <Configurations>)" +
                  configurations + "</Configurations></Settings>");
    }
    void LoadWhole(const std::string& description) {
        host.folder.Write("own/chip.plexa", description);
        EXPECT_TRUE(settings.LoadFile(path.c_str()));
    }

    RecordingHost host{RecordingHost::kLinkedIn};
    // Declared after host because its initializer uses host.folder, and members are built in the
    // order of declaration.
    const std::string path = host.folder.InnerPath("own/chip.plexa");
    CTX03Settings settings;
};

TEST_F(Settings, EachExampleChipGivesWhatItsFileDeclares) {
    // clang-format off
    const struct { const char* chip; size_t sio, ether; int firstInterrupt; uint64_t fsys; } cases[] = {
        {"TMPM330FDFG",  3, 0, 22, 40'000'000}, {"TMPM361F10FG", 3, 0, 22, 40'000'000},
        {"TMPM364F10FG", 4, 0, 22, 40'000'000}, {"TMPM366FDFG",  2, 0, 40, 24'000'000},
        {"TMPM369FDFG",  4, 1, 40, 48'000'000}, {"TMPM36BFYFG",  3, 0, 40, 48'000'000},
        {"TMPM380FYFG",  2, 0, 22, 40'000'000},
    };
    // clang-format on
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.chip);
        host.New(expected.chip);
        const auto& document = static_cast<CTX03Document&>(*CpuPlugin().document);
        const CTX03Configs& values = document.Values();
        ASSERT_EQ(values.sio.size(), expected.sio);
        EXPECT_EQ(values.ethernet.size(), expected.ether);
        EXPECT_EQ(values.clock.fsys, expected.fsys);
        // A channel takes two interrupt numbers, so channel 1 starts two after channel 0: 22 leads
        // to 24, and 40 to 42.
        EXPECT_EQ(document.Settings().SioIsrs(1).at(0).interruptNumber,
                  expected.firstInterrupt + 2);
        EXPECT_EQ((Strings{values.sio[1].deviceId, document.Settings().SioSemaphores(1).at(1).id,
                           document.Settings().SioCommonDriver().initRoutine,
                           values.core.sysTickDriver.initRoutine}),
                  (Strings{"DID_SIO1", "ID_SIO1_TX_SEM", "sio_init", "systick_init"}));
        // The defaults of an example chip must pass the checks themselves, or a new configuration
        // would start with errors.
        EXPECT_EQ(host.Check(), Strings{});
    }
    EXPECT_EQ(host.boxes.texts, Strings{});
}

TEST_F(Settings, ClockDefaultsFallBackFieldByField) {
    constexpr uint64_t k10M = 10'000'000;
    Load("");
    // Nothing is described yet, so these are the built-in values; the second list shows which of
    // them a description replaces.
    EXPECT_EQ(InputsOf(settings.ClockDefaults()),
              (Numbers{k10M, 32768, k10M, k10M, k10M, 4, 0, 1, 1, 2, 0, 0, 0}));

    // The pos of -1 is extended to 64 bits and becomes UINT64_MAX. LOWOSC has the wrong element
    // and PLLSET selects index 1 of a single item, so both keep their defaults, 32768 and 4. Index
    // 1 of the gear list is 0x10, that is 16. The data of the FPSEL buttons, 5, is not taken over;
    // FPSEL0, described but unchecked, turns from 1 to 0. Of the two checked OSCSEL buttons the
    // one written first wins and gives 2.
    Load(R"(<Category name="Clock">
      <Parameter symbol="CFG_TX03_CLOCK_HIOSC"><SpinBox name="IDC_ED_HIOSC" pos="-1"/></Parameter>
      <Parameter symbol="CFG_TX03_CLOCK_LOWOSC"><CheckBox name="IDC_ED_LOWOSC"/></Parameter>
      <Parameter symbol="CFG_TX03_CLOCK_IHOSC">not a Range</Parameter>
      <Parameter symbol="CFG_TX03_CLOCK_PLLSET">
        <ComboBox name="IDC_CB_PLLSET" selectedindex="1"><Item data="9"/></ComboBox></Parameter>
      <Parameter symbol="CFG_TX03_CLOCK_GEAR">
        <ComboBox name="IDC_CB_GEAR" selectedindex="1"><Item/><Item data="0x10"/></ComboBox></Parameter>
      <Parameter symbol="CFG_TX03_CLOCK_FPSEL0"><RadioButton name="IDC_RD_FPSEL0_FC" data="5"/></Parameter>
      <Parameter symbol="CFG_TX03_CLOCK_FPSEL1">
        <RadioButton name="IDC_RD_FPSEL1_FC" data="5" checked="true"/></Parameter>
      <Parameter symbol="CFG_TX03_CLOCK_OSCSEL">
        <RadioButton name="IDC_RD_OSCSEL_CLKIN" data="2" checked="true"/>
        <RadioButton name="IDC_RD_OSCSEL_EHOSC" data="1" checked="true"/></Parameter></Category>)");
    EXPECT_EQ(InputsOf(settings.ClockDefaults()),
              (Numbers{UINT64_MAX, 32768, 0, k10M, k10M, 4, 0, 16, 0, 2, 0, 0, 2}));
}

TEST_F(Settings, CoreDefaultsComeFromParametersOnly) {
    const std::string core = R"(<Category name="Core">
      <Parameter symbol="CFG_SLEEP_MODE"><CheckBox name="IDC_CHK_SLEEP" checked="true"/></Parameter>
      <Other name="Systick">
        <Parameter symbol="CFG_SYSTICK_INTLVL"><SpinBox name="IDC_ED_INTLVL" pos="96"/></Parameter>
      </Other></Category>)";
    Load(core);
    EXPECT_TRUE(settings.CoreDefaults().sleepMode);
    EXPECT_EQ(settings.CoreDefaults().sysTickLevel, 96);

    // The same tree with Category and name in place of Parameter and symbol is ignored, and the
    // built-in false and 255 return.
    Load(Replaced(Replaced(core, "Parameter", "Category"), "symbol", "name"));
    EXPECT_FALSE(settings.CoreDefaults().sleepMode);
    EXPECT_EQ(settings.CoreDefaults().sysTickLevel, 255);
}

TEST_F(Settings, SioDefaultsComeFromTheChannelsCategory) {
    // Five different numbers reveal fields that were mixed up. XON 5 lies above XOFF 4, and that
    // above the buffer's 3, so loading does not enforce the order that the checks demand.
    Load(R"(<Category name="SIO1">
      <Parameter symbol="CFG_INTLVL"><SpinBox name="IDC_ED_INTLVL" pos="1"/></Parameter>
      <Parameter symbol="CFG_BUFSZ_TX"><SpinBox name="IDC_ED_BUFSZ_TX" pos="2"/></Parameter>
      <Parameter symbol="CFG_BUFSZ_RX"><SpinBox name="IDC_ED_BUFSZ_RX" pos="3"/></Parameter>
      <Parameter symbol="CFG_XOFF_LVL"><SpinBox name="IDC_ED_XOFF_LVL" pos="4"/></Parameter>
      <Parameter symbol="CFG_XON_LVL"><SpinBox name="IDC_ED_XON_LVL" pos="5"/></Parameter>
      <Parameter symbol="CFG_HARDFLOW"><CheckBox name="IDC_CHK_HARDFLOW" checked="true"/></Parameter>
      </Category>)");
    const CSio sio = settings.SioDefaults(1);
    EXPECT_EQ((std::vector{sio.interruptLevel, sio.txBufferSize, sio.rxBufferSize, sio.xoffLevel,
                           sio.xonLevel}),
              (std::vector{1, 2, 3, 4, 5}));
    EXPECT_TRUE(sio.ctsUse);
}

TEST_F(Settings, OnlyAnExactTagAndNameMakeASpecialCategory) {
    const std::string content = R"(<Parameter symbol="CFG_DEVID">X</Parameter><Isr/>
        <Parameter symbol="CFG_INTNOMAX">0x40</Parameter>
        <Other name="Systick"><Isr><CFG_ISRINTNO>15</CFG_ISRINTNO></Isr></Other>)";
    // SIO0 is read, SIO1 fails for its lower-case tag, and SIO2 lies past the chip's two channels.
    Load("<Category name='SIO0'>" + content + "</Category><category name='SIO1'>" + content +
         "</category><Category name='SIO2'>" + content + "</Category><category name='Core'>" +
         content + "</category>");
    EXPECT_EQ(settings.GetName(), "7");
    EXPECT_EQ((Strings{settings.SioDefaults(0).deviceId, settings.SioDefaults(1).deviceId,
                       settings.SioDefaults(2).deviceId}),
              (Strings{"X", "", ""}));
    EXPECT_EQ(settings.SioIsrs(1).size(), 0);
    // 0x40 is read as 64 even without an exact Core category, whereas the 15 written for SysTick
    // is not taken over.
    EXPECT_EQ(settings.CoreDefaults().interruptNumberLimit, 64);
    EXPECT_EQ(settings.CoreDefaults().sysTickIsr.interruptNumber, 16);
}

TEST_F(Settings, AMissingSectionEndsTheReadingAndAMissingEntryGivesTheChipDefaults) {
    const std::string configurations = "<Configurations><Range name='r'/></Configurations>";
    const std::string lists =
        "<SourceGeneration><CopyFiles><file>a</file></CopyFiles></SourceGeneration>";
    // The parameter is the Cortex-M type, so one function serves both readers. The three numbers
    // stand for the three sections: chips, Configurations and SourceGeneration.
    const auto outline = [](const CCortexMSettings& loaded) {
        return Numbers{loaded.chip.sramSize, loaded.children.size(), loaded.copyFiles.size()};
    };

    LoadWhole("<s><chips/>" + configurations + lists + "</s>");
    // An empty chips element is enough to go on and gives the default SRAM size, 0x8000.
    EXPECT_EQ(outline(settings), (Numbers{0x8000, 1, 1}));
    EXPECT_EQ(settings.PeripheralCount("pin"), 120);
    LoadWhole("<s><chips/>" + lists + "</s>");
    // Reading stops at the missing Configurations, so the copy list behind it stays empty although
    // the text has one. The entries of the previous load are gone too.
    EXPECT_EQ(outline(settings), (Numbers{0x8000, 0, 0}));
    LoadWhole("<s>" + configurations + lists + "</s>");
    // Without a chips element not even the chip's defaults are filled in, so the size is 0.
    EXPECT_EQ(outline(settings), (Numbers{0, 0, 0}));

    // The Cortex-M reader needs no chips.
    CCortexMSettings core;
    core.LoadFile(path.c_str());
    EXPECT_EQ(outline(core), (Numbers{0x8000, 1, 1}));
}

TEST_F(Settings, AFileThatDoesNotLoadGivesOneBoxAndLeavesTheEarlierTree) {
    Load("<Range name='r'/>");
    // The element is never closed, so the text is not well-formed XML. The description loaded
    // before must stay usable: its one child and its two SIO channels are still there afterwards.
    host.folder.Write("own/chip.plexa", "<Settings>");
    EXPECT_FALSE(settings.LoadFile(path.c_str()));
    EXPECT_EQ(host.boxes.texts.size(), 1);
    EXPECT_EQ(settings.children.size(), 1);
    EXPECT_EQ(settings.PeripheralCount("sio"), 2);
}

TEST_F(Settings, TheEthernetDescriptionIsOptionalAndGoesWithTheChips) {
    Load("");
    // The argument is the path of the chip description. Ethernet.plexa is looked for in the same
    // folder, and its absence gives false without a box.
    EXPECT_FALSE(settings.LoadEtherSettings(path.c_str()));
    EXPECT_EQ(host.boxes.texts, Strings{});

    host.folder.Write("own/Ethernet.plexa", R"(<s><Configurations><Category name="Ethernet0"><Task/>
        <Parameter symbol="CFG_ETHER_USE"><CheckBox name="IDC_CHK_USE" checked="true"/></Parameter>
        <Parameter symbol="CFG_MII"><ComboBox name="IDC_CB_MII"><Item data="0xFFFFFFFF"/></ComboBox>
        </Parameter></Category></Configurations></s>)");
    EXPECT_TRUE(settings.LoadEtherSettings(path.c_str()));
    const CEthernet channel = settings.EtherDefaults(0);
    EXPECT_TRUE(channel.use);
    // 0xFFFFFFFF keeps its 32 bits and reads as -1 in a signed field. The level is not described
    // and gets the default 224.
    EXPECT_EQ((std::vector{channel.miiMode, channel.interruptLevel}), (std::vector{-1, 224}));
    // The index is not checked against the chip's channels; it simply goes into the name.
    EXPECT_EQ(settings.EtherDefaults(-1).name, "Ethernet-1");
    EXPECT_EQ(settings.ether.EtherTasks(0).size(), 1);

    Load("");
    // Loading the chips again discards the Ethernet tree, so LoadEtherSettings has to follow each
    // LoadFile.
    EXPECT_EQ(settings.ether.EtherTasks(0).size(), 0);
}

TEST_F(Settings, AnAbsurdChannelCountIsCut) {
    // TMPM369FDFG is described in TMPM366.plexa as well, which is why the edit goes there.
    host.Edit("TMPM366.plexa", R"(sio="4" ether="1")", R"(sio="2000000000" ether="-1")");
    host.New("TMPM369FDFG");
    // 2,000,000,000 channels are cut to 100, numbered from 0, and the -1 for Ethernet adds no form
    // after them.
    EXPECT_EQ(host.FormCaptions().back(), "SIO99");
}

}  // namespace
