#include <gtest/gtest.h>

#include "plexa/chip.h"
#include "plexa/control_elements.h"
#include "plexa/peripheral_categories.h"
#include "support/scratch_folder.h"

using namespace PLEXA;

namespace {

using Numbers = std::vector<int64_t>;

template <class Element>
std::unique_ptr<Element> Read(const std::string& xml) {
    auto element = std::make_unique<Element>();
    element->Read(ParseElement(xml), nullptr);
    return element;
}

Strings ChildNames(const CZELKPlexaElement& element) {
    Strings names;
    for (const auto& [name, child] : element.children) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

TEST(Elements, KnownTagsOfAnyCaseBecomeChildrenAndTheFirstOfANameStays) {
    const auto category = Read<CZELKPlexaCategory>(R"(<Category name="top">
        <subCATEGORY name="sub"><Parameter symbol="P" alias="A">text</Parameter></subCATEGORY>
        <Range name="sub"/> <Unknown><Range name="hidden"/></Unknown> <Other name="unread"/>
        <spinbox/> <TextBox/> <RadioButton/> <CheckBox/> <ComboBox/>
        <Parameter symbol="mixed">text<Unknown/></Parameter></Category>)");
    EXPECT_EQ(ChildNames(*category), (Strings{"", "CheckBox1", "ComboBox1", "Radio1", "SpinBox1",
                                              "TextBox1", "mixed", "sub"}));

    const CZELKPlexaElement* parameter = FindControl(category.get(), "sub", "P");
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->parent->parent, category.get());
    EXPECT_EQ((Strings{parameter->data, parameter->AsParameter()->GetAlias(),
                       FindChild(category.get(), "mixed")->data,
                       FindChild(category.get(), "CheckBox1")->data,
                       FindChild(category.get(), "Radio1")->data}),
              (Strings{"text", "A", "", "0", ""}));
    EXPECT_EQ(FindControl(category.get(), "missing", "P"), nullptr);
}

TEST(Elements, ARefusedChildStaysWithTheCaller) {
    CZELKPlexaCategory category;
    CZELKPlexaElement::Child second{"name", CreateElement("Range")};
    EXPECT_TRUE(category.AddChild({"name", CreateElement("Other")}));
    EXPECT_FALSE(category.AddChild(std::move(second)));
    EXPECT_NE(second.second, nullptr);  // NOLINT(bugprone-use-after-move)

    CZELKPlexaUIContainer container;
    EXPECT_TRUE(container.Add("name", &category));
    EXPECT_FALSE(container.Add("name", nullptr));
}

TEST(Elements, ClearingReachesEveryDescendant) {
    struct Witness : CZELKPlexaOther {
        explicit Witness(bool& flag) : cleared(flag) {}
        void Clear() override { cleared = true; }
        bool& cleared;
    };
    bool cleared = false;
    const auto top = Read<CZELKPlexaCategory>("<c><Category name='sub'/></c>");
    top->children.at("sub")->AddChild({"leaf", std::make_unique<Witness>(cleared)});
    top->Clear();
    EXPECT_TRUE(cleared);
    EXPECT_EQ(ChildNames(*top), Strings{});
}

TEST(Elements, AMalformedAttributeTakesItsDefault) {
    const auto spin = Read<CZELKPlexaSpinBox>(
        R"(<s enable="True" lower=" -5 " upper="0x10" pos="1e3"><accel inc="9"/></s>)");
    EXPECT_EQ((Numbers{spin->enable, spin->lower, spin->upper, spin->pos, spin->base,
                       spin->accelerators.at(0).sec, spin->accelerators.at(0).inc}),
              (Numbers{0, -5, 100, 0, 10, 1000, 1}));

    spin->Read(ParseElement(R"(<s><Accel sec="0" inc="5"/><Accel/></s>)"), nullptr);
    ASSERT_EQ(spin->accelerators.size(), 2);
    EXPECT_EQ((Numbers{spin->enable, spin->accelerators[0].inc, spin->accelerators[1].sec}),
              (Numbers{1, 5, 1000}));
    EXPECT_FALSE(Read<CZELKPlexaCheckBox>("<c checked='1'/>")->checked);
}

TEST(Elements, AComboBoxHoldsItsTextsInCodePage932AndIsNeverEmpty) {
    const auto combo = Read<CZELKPlexaComboBox>(
        R"(<c><Item text="自動" data="0x10"/><Item data="16"/><Item data="none"/></c>)");
    EXPECT_EQ(combo->items.at(0).text, "\x8E\xA9\x93\xAE");
    const auto place = [&](int32_t value) {
        return combo->FindItemByData(value, ItemDataToInt) - combo->items.begin();
    };
    EXPECT_EQ((Numbers{place(16), place(0), place(1)}), (Numbers{0, 2, 3}));

    combo->Read(ParseElement("<c selectedindex='7'/>"), nullptr);
    ASSERT_EQ(combo->items.size(), 1);
    EXPECT_EQ(combo->items[0].data, "0");
    EXPECT_EQ(combo->ItemAt(combo->selectedindex), nullptr);
}

TEST(Elements, AChipKeepsItsFirstCountsAndItsLastLists) {
    const auto chip = Read<CZELKPlexaChip>(R"(<chip name="C">
        <peripheral sio="4" ether="0x1"/> <peripheral sio="2" mpu="1"/>
        <flash location="0xC0000000" size="524288"/> <sram location="0x8000G"/>
        <CopyFiles><file>a</file></CopyFiles> <CopyFiles><file>b</file><File>c</File></CopyFiles>
        <target name="T"><init-project>p</init-project><CopyFiles><file>t</file></CopyFiles></target>
        <target name="T"/> <port>P</port>
        <linker target="T" code_start="1" code_end="0x2" data_start="3" data_end="4"/></chip>)");
    EXPECT_EQ(chip->peripheralCounts,
              (std::map<std::string, int32_t>{{"ether", 0}, {"mpu", 1}, {"sio", 4}}));
    const CZELKPlexaLinker& linker = chip->linkers.at(0);
    EXPECT_EQ((Numbers{chip->flashLocation, chip->flashSize, chip->sramLocation, chip->sramSize,
                       linker.codeStart, linker.codeEnd, linker.dataStart, linker.dataEnd}),
              (Numbers{0xC0000000, 0x80000, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(chip->copyFiles, Strings{"b"});
    EXPECT_EQ(chip->FindTarget("T").copyFiles, Strings{"t"});
    EXPECT_EQ((Strings{chip->port, chip->FindTarget("T").initProject, chip->FindTarget("U").name}),
              (Strings{"P", "p", "U"}));
}

TEST(Elements, TheSysTickMergesItsRoutinesButReplacesItsDriver) {
    const auto core = Read<CZELKPlexaCortexM>(R"(<Category name="Core" CoreID="3">
        <Other name="Systick">
          <Isr name="a"><CFG_ISRINTNO>15</CFG_ISRINTNO><CFG_ISR>first</CFG_ISR></Isr>
          <Isr><CFG_ISR>second</CFG_ISR></Isr>
          <Driver><operation>gone</operation></Driver>
          <Driver><init>a</init><init>b</init><ScriptFiles><file>1</file></ScriptFiles>
                  <ScriptFiles><file>2</file></ScriptFiles></Driver>
        </Other>
        <Other name="Systick"/></Category>)");
    const auto* sysTick = FindChildAs<CZELKPlexaSystick>(core.get(), "Systick");
    ASSERT_NE(sysTick, nullptr);
    EXPECT_EQ((Numbers{core->coreId, sysTick->isr.interruptNumber}), (Numbers{3, 15}));
    EXPECT_EQ(
        (Strings{sysTick->isr.name, sysTick->isr.serviceRoutine, sysTick->driver.initRoutine}),
        (Strings{"", "second", "b"}));
    EXPECT_EQ(sysTick->driver.scriptFiles, (Strings{"1", "2"}));
    EXPECT_EQ(sysTick->driver.operations, Strings{});

    EXPECT_EQ(ChildNames(*Read<CZELKPlexaCortexM>("<c><other name='Systick'/></c>")), Strings{""});
    EXPECT_EQ(ChildNames(*Read<CZELKPlexaUartCommon>("<c><Range name='r'/></c>")), Strings{});
}

}  // namespace
