/*
 * Drives the clock pages through their widgets and compares the shown frequencies, the stored ones
 * and the saved inputs. Show creates a configuration and opens form 1, the tests type, pick or
 * click by control number, and Shown reads the results. The derived frequencies follow a valid
 * change at once, whereas the inputs reach the configuration with host.SaveForm().
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QTabBar>
#include <QToolButton>

#include "support/recording_host.h"
#include "support/widgets.h"

using testing::HasSubstr;

namespace {

struct ClockPages : testing::Test {
    void Show(const std::string& chip) {
        host.New(chip);
        form = host.Show(1);
    }
    /// fc, fsys, fperiph and φT0 as the page shows them; they must be the stored ones too.
    Strings Shown(unsigned fcDisplay = 9017) const {
        // The default 9017 does not hold for TMPM380FYFG, whose tests pass 9069 for fc.
        const Strings shown{TextOf(form, fcDisplay), TextOf(form, 9014), TextOf(form, 9016),
                            TextOf(form, 9019)};
        Strings stored;
        for (const std::string name : {"FC", "FSYS", "FPERIPH", "T0"}) {
            stored.push_back(std::to_string(*host.Integer(("CFG_TX03_CLOCK_" + name).c_str())));
        }
        EXPECT_EQ(stored, shown);
        return shown;
    }
    // The parent of the gear list is the page itself, apart from the rest of the form.
    HWND Page() const { return FindControlWindow(form, 9008).Parent(); }

    RecordingHost host;
    HWND form = nullptr;
};

TEST_F(ClockPages, Page330FollowsEveryChangeIntoTheSources) {
    Show("TMPM361F10FG");
    Type(form, 9001, "6000000");
    EXPECT_EQ(Shown(), (Strings{"24000000", "24000000", "24000000", "12000000"}));
    Pick(form, 9007, "8");
    Pick(form, 9008, "4");
    Pick(form, 9013, "8");
    // 6 MHz x 8 = 48 MHz for fc, / 4 = 12 MHz for fsys and fperiph, / 8 = 1.5 MHz for φT0.
    EXPECT_EQ(Shown(), (Strings{"48000000", "12000000", "12000000", "1500000"}));
    Click(form, 9009);
    Click(form, 9012);
    // fperiph now comes from fc before the gear, so φT0 is 48 MHz / 8, while fsys is the low
    // oscillator.
    EXPECT_EQ(Shown(), (Strings{"48000000", "32768", "48000000", "6000000"}));
    Click(form, 9005);
    Click(form, 9018);
    EXPECT_EQ(Shown(), (Strings{"6000000", "32768", "6000000", "32768"}));
    // The input still has its old value, since typing changes only the derived frequencies until
    // the form is saved.
    EXPECT_EQ(host.Integer("CFG_TX03_CLOCK_HIOSC"), 10'000'000);

    host.SaveForm();
    EXPECT_EQ(host.Integer("CFG_TX03_CLOCK_FOSC"), 6'000'000);
    host.SaveAndReopen();
    host.Generate();
    EXPECT_THAT(host.folder.Read("out/clock_cfg.h"), HasSubstr(R"(
#define CLOCK_PLLSEL 0
#define CLOCK_PLLSET 8
#define CLOCK_GEAR 4
#define CLOCK_SYSCK 1
#define CLOCK_FPSEL0 0
#define CLOCK_FPSEL1 1
#define CLOCK_PRCK 8

#define CLOCK_FOSC_HZ 6000000UL
#define CLOCK_FC_HZ 6000000UL
#define CLOCK_FSYS_HZ 32768UL
)"));
}

TEST_F(ClockPages, LeavingAnEditCorrectsItAndShowingTheFormAgainDropsWhatWasNotSaved) {
    Show("TMPM330FDFG");
    Type(form, 9001, "");
    // Empty text is not calculated with: the last frequencies stay until the focus leaves the
    // edit, which then takes 1000000.
    EXPECT_EQ(TextOf(form, 9017), "40000000");
    PressTab();
    EXPECT_EQ(TextOf(form, 9001), "1000000");
    EXPECT_EQ(TextOf(form, 9017), "4000000");

    // form is not fetched again, so its handle has to outlive the switch to another form and back.
    host.Show(0);
    host.Show(1);
    EXPECT_EQ(Shown(), (Strings{"40000000", "40000000", "40000000", "20000000"}));
}

TEST_F(ClockPages, Page366HalvesThePllForChip366Alone) {
    Show("TMPM369FDFG");
    EXPECT_FALSE(Control(form, 9032)->isVisible());
    EXPECT_EQ(TextOf(form, 9017), "48000000");

    Show("TMPM366FDFG");
    EXPECT_TRUE(Control(form, 9032)->isVisible());
    Click(form, 9035);
    Type(form, 9030, "12000001");
    Pick(form, 9007, "3");
    Pick(form, 9008, "2");
    // 12,000,001 x 3 / 2 = 18,000,001 with the fraction dropped; the gear then gives 9,000,000 and
    // drops another half.
    EXPECT_EQ(Shown(), (Strings{"18000001", "9000000", "9000000", "4500000"}));
    Click(form, 9033);
    Click(form, 9005);
    Click(form, 9009);
    EXPECT_EQ(Shown(), (Strings{"10000000", "5000000", "10000000", "5000000"}));

    host.SaveForm();
    EXPECT_EQ(host.Integer("CFG_TX03_CLOCK_OSCSEL"), 0);
    // The frequency of a source that is no longer selected is saved all the same.
    EXPECT_EQ(host.Integer("CFG_TX03_CLOCK_EHCLKIN"), 12'000'001);
}

TEST_F(ClockPages, Page380ShowsThePathOfFsButDoesNotOfferIt) {
    Show("TMPM380FYFG");
    EXPECT_EQ(DisabledControls(Page()), (std::vector{9003U, 9020U, 9012U, 9074U}));
    Pick(form, 9008, "2");
    Pick(form, 9070, "4");
    EXPECT_EQ(Shown(9069), (Strings{"40000000", "20000000", "20000000", "5000000"}));
    Click(form, 9071);
    Click(form, 9033);
    EXPECT_EQ(Shown(9069), (Strings{"36000000", "18000000", "36000000", "9000000"}));
    EXPECT_EQ(TextOf(form, 9020), "0");

    // Saving has to keep stored values that this page cannot offer. Source 2 gives fc 0 here
    // although EHCLKIN holds 7, and fperiph follows fs because FPSEL1 is 1.
    host.Open("TMPM380FYFG", R"(<Clock><CFG_TX03_CLOCK_FPSEL1>1</CFG_TX03_CLOCK_FPSEL1>
        <CFG_TX03_CLOCK_SYSCK>5</CFG_TX03_CLOCK_SYSCK><CFG_TX03_CLOCK_OSCSEL>2</CFG_TX03_CLOCK_OSCSEL>
        <CFG_TX03_CLOCK_EHCLKIN>7</CFG_TX03_CLOCK_EHCLKIN></Clock>)");
    form = host.Show(1);
    // One step of the spin control raises fs from 32768 to 32769.
    QTest::mouseClick(Control(form, 9004)->findChild<QToolButton*>(), Qt::LeftButton);
    EXPECT_EQ(Shown(9069), (Strings{"0", "0", "32769", "32769"}));
    host.SaveForm();
    for (const auto& [name, value] : {std::pair{"CFG_TX03_CLOCK_SYSCK", 5},
                                      {"CFG_TX03_CLOCK_OSCSEL", 2},
                                      {"CFG_TX03_CLOCK_EHCLKIN", 7},
                                      {"CFG_TX03_CLOCK_FS", 32769}}) {
        EXPECT_EQ(host.Integer(name), value) << name;
    }
}

TEST_F(ClockPages, AListSelectsTheStoredItemEvenWhenAnEarlierTextBeginsAlike) {
    host.Edit("TMPM330.plexa", R"(<ComboBox name="IDC_CB_GEAR" selectedindex="0">)",
              R"(<ComboBox name="IDC_CB_GEAR"><Item text="10" data="10"/>)");
    // A search by the beginning of the text would find 10 for the stored 1. The stored 3 matches
    // no item, so the first one, 10, is selected and saved.
    for (const auto& [stored, saved] : {std::pair{"1", 1}, {"3", 10}}) {
        host.Open("TMPM330FDFG", std::string("<Clock><CFG_TX03_CLOCK_GEAR>") + stored +
                                     "</CFG_TX03_CLOCK_GEAR></Clock>");
        host.Show(1);
        host.SaveForm();
        EXPECT_EQ(host.Integer("CFG_TX03_CLOCK_GEAR"), saved);
    }
}

TEST_F(ClockPages, TheFrequenciesAgreeWithAStoredValueThatItsListLacks) {
    host.Open("TMPM380FYFG", R"(<Clock><CFG_TX03_CLOCK_PLLSET>8</CFG_TX03_CLOCK_PLLSET>
        <CFG_TX03_CLOCK_PLLSEL>1</CFG_TX03_CLOCK_PLLSEL></Clock>)");
    // Loading calculates with the stored multiplier: 10 MHz x 8. Showing the page selects 4 from
    // the list instead, and saving then replaces the 8.
    EXPECT_EQ(host.Integer("CFG_TX03_CLOCK_FSYS"), 80'000'000);

    form = host.Show(1);
    host.SaveForm();
    EXPECT_EQ(host.Integer("CFG_TX03_CLOCK_PLLSET"), 4);
    EXPECT_EQ(Shown(9069).at(1), "40000000");
}

// With a known source fc is 10 MHz x 9 = 90 MHz, the gear makes it 30 MHz, and the prescaler is 5.
// On TMPM330FDFG a nonzero FPSEL1 puts fs past the prescaler; on TMPM380FYFG it replaces fperiph
// and is divided, 32,768 / 5 = 6,553. SYSCK 1 takes effect on that page, unlike in
// CClock::ComputeFrequencies for chip 380.
TEST_F(ClockPages, EachPageRunsItsOwnFormulasOnStoredValuesThatItsListsLack) {
    using Key = std::pair<std::string, int>;
    // fsys, fperiph and φT0. No page has a button for the selector's value 5.
    const std::tuple<const char*, Key, std::vector<int>> cases[] = {
        {"TMPM330FDFG", {"FPSEL1", 5}, {30'000'000, 30'000'000, 32'768}},
        {"TMPM369FDFG", {"FPSEL0", 5}, {30'000'000, 90'000'000, 18'000'000}},
        {"TMPM366FDFG", {"OSCSEL", 5}, {0, 0, 0}},
        {"TMPM380FYFG", {"SYSCK", 1}, {32'768, 30'000'000, 6'000'000}},
        {"TMPM380FYFG", {"FPSEL1", 1}, {30'000'000, 32'768, 6'553}},
    };
    for (const auto& [chip, selector, frequencies] : cases) {
        std::string keys;
        for (const auto& [name, value] :
             {Key{"PLLSEL", 1}, {"PLLSET", 9}, {"GEAR", 3}, {"PRCK", 5}, selector}) {
            // The tag includes its closing bracket, so the same text completes both the opening
            // and the closing tag.
            const std::string tag = "CFG_TX03_CLOCK_" + name + '>';
            keys += '<' + tag + std::to_string(value) + "</" + tag;
        }
        host.Open(chip, "<Clock>" + keys + "</Clock>");
        EXPECT_EQ((std::vector{*host.Integer("CFG_TX03_CLOCK_FSYS"),
                               *host.Integer("CFG_TX03_CLOCK_FPERIPH"),
                               *host.Integer("CFG_TX03_CLOCK_T0")}),
                  frequencies)
            << chip << ' ' << selector.first;
    }
}

TEST_F(ClockPages, AMissingElementCountsAsNeutralAndKeepsItsValue) {
    for (const char* list : {"IDC_CB_PLLSET", "IDC_CB_GEAR", "IDC_CB_PRCK"}) {
        host.Edit("TMPM366.plexa", list, "OTHER");
    }
    Show("TMPM366FDFG");
    // Without its list the gear leaves fsys equal to fc, and the prescaler brings φT0 to 0. The
    // stored PRCK of 2 still comes through the save unchanged.
    EXPECT_EQ(Shown(), (Strings{"4000000", "4000000", "4000000", "0"}));
    host.SaveForm();
    EXPECT_EQ(host.Integer("CFG_TX03_CLOCK_PRCK"), 2);
}

TEST_F(ClockPages, OfADescriptionsDisabledControlsOnlyTheFsButtonsStaySo) {
    host.Edit("TMPM330.plexa", "<RadioButton ", "<RadioButton enable='false' ");
    Show("TMPM330FDFG");
    // The two that stay disabled are the buttons that lead to fs; the others are enabled whatever
    // the description says.
    EXPECT_EQ(DisabledControls(Page()), (std::vector{9012U, 9018U}));
}

TEST_F(ClockPages, TabLeadsThroughTheSheetInTemplateOrder) {
    Show("TMPM330FDFG");
    QWidget* tabs = form->Widget().findChild<QTabBar*>();
    tabs->setFocus();
    // The radio buttons are no stops of their own. The displays do not come in the order of their
    // numbers: fc in 9017, fperiph in 9016, then fsys in 9014.
    for (const unsigned id : {9001, 9003, 9007, 9008, 9013, 9017, 9016, 9014, 9019, 9020}) {
        PressTab();
        EXPECT_EQ(QApplication::focusWidget(), Control(form, id)) << id;
    }
    PressTab();
    EXPECT_EQ(QApplication::focusWidget(), tabs);
}

}  // namespace
