/*
 * Checks how kernel objects are loaded from XML, reset and written back, and how their fields lie
 * in memory. Loaded parses a text and loads it into a new object; NumbersOf and TextsOf then
 * flatten a task into lists, so one comparison covers its fields. There are two sets of keys, the
 * CFG_ names and a short form, chosen by the flag given to Load. The expected values show what an
 * object does with repeated, empty, missing and unreadable keys, which differs from field to
 * field.
 */
#include <gtest/gtest.h>

#include "kernel/tellan_objects.h"
#include "support/scratch_folder.h"

using namespace Kernel::Tellan;

namespace {

using Numbers = std::vector<int64_t>;
constexpr bool kShortForm = true;

template <class Object>
Object Loaded(const std::string& xml, bool shortForm = false) {
    Object object;
    // A refused load is reported but does not stop the test; the object is returned as it is.
    EXPECT_TRUE(object.Load(ParseElement(xml), shortForm)) << xml;
    return object;
}

Numbers NumbersOf(const CZELKTask& task) {
    // The expected lists in the tests follow this order. 64 bits hold signed and unsigned fields
    // alike without a change of value.
    return {task.priority,  task.attributeBit0,  task.attributeBits1To2, task.userAttribute,
            task.stackSize, task.sharedStackUse, task.privilegeUse,      task.externaluse};
}

Strings TextsOf(const CZELKTask& task) {
    return {task.name,          task.objname,         task.id, task.taskRoutine, task.extendedInfo,
            task.sharedStackId, task.privilegeSection};
}

/// Whether the object is the base's fields and then just these, in this order and of these types.
template <class... Types, class Object>
bool HasLayout(const Object& object, Types Object::*... fields) {
    // The first field comes after the pointer to the virtual table.
    size_t end = sizeof(void*);
    const auto follows = [&]<class Field>(const Field& field) {
        // Rounds the end of the previous field up to this field's alignment: an end of 11 and an
        // alignment of 8 give (11 + 7) / 8 * 8 = 16.
        const size_t offset = (end + alignof(Field) - 1) / alignof(Field) * alignof(Field);
        end = offset + sizeof(Field);
        return static_cast<const void*>(&field) == reinterpret_cast<const char*>(&object) + offset;
    };
    // Each call moves `end` on, so the order of the operands matters; && keeps it. The last
    // condition allows only padding after the last field and so catches one that is not in the
    // list.
    return follows(object.firstFlag) && follows(object.secondFlag) && follows(object.externaluse) &&
           follows(object.name) && follows(object.objname) && (follows(object.*fields) && ...) &&
           sizeof(Object) - end < alignof(Object);
}

TEST(KernelObjects, TheFieldsLieWhereTheHostReadsThem) {
    using Text = std::string;
    using T = CZELKTask;
    // The types are spelled out as well, because a field of another type but equal size would
    // leave the offsets unchanged.
    EXPECT_TRUE((HasLayout<Text, Text, int32_t, Text, int32_t, int32_t, int32_t, int32_t, Text,
                           bool, bool, Text>(
        T(), &T::id, &T::taskRoutine, &T::priority, &T::extendedInfo, &T::attributeBit0,
        &T::attributeBits1To2, &T::userAttribute, &T::stackSize, &T::sharedStackId,
        &T::sharedStackUse, &T::privilegeUse, &T::privilegeSection)));
    using S = CZELKSemaphore;
    EXPECT_TRUE((HasLayout<Text, int32_t, int32_t, int32_t>(S(), &S::id, &S::initialCount,
                                                            &S::maximumCount, &S::attribute)));
    using F = CZELKEventFlag;
    EXPECT_TRUE(
        (HasLayout<Text, int32_t, uint32_t>(F(), &F::id, &F::attribute, &F::initialPattern)));
    using M = CZELKMailbox;
    EXPECT_TRUE((HasLayout<Text, int32_t, int32_t, int32_t>(M(), &M::id, &M::attribute,
                                                            &M::firstExtra, &M::secondExtra)));
    using I = CZELKIsr;
    EXPECT_TRUE((HasLayout<Text, int32_t, int32_t, Text, int32_t>(
        I(), &I::serviceRoutine, &I::attribute, &I::userAttribute, &I::extendedInfo,
        &I::interruptNumber)));
}

TEST(KernelObjects, ATaskTakesEveryKeyAndTheLaterOfTwo) {
    // The id comes from an attribute although its key is one of the CFG_ names, and spaces around
    // a number do not matter.
    auto task = Loaded<CZELKTask>(R"(<Task name="n" objname="o" externaluse="1" CFG_TSKID="ID_A">
        <CFG_TASK/> <CFG_ITSKPRI>3</CFG_ITSKPRI> <CFG_ITSKPRI> 5 </CFG_ITSKPRI>
        <CFG_TSKEXINF>x</CFG_TSKEXINF> <CFG_STKSZ>512</CFG_STKSZ> <CFG_TSKATR>13</CFG_TSKATR>
        <CFG_SSTKID>S</CFG_SSTKID> <CFG_USESSTK>true</CFG_USESSTK> <CFG_TSK_PRIVSEC>P</CFG_TSK_PRIVSEC>
        <CFG_TSK_USEPRIV>1</CFG_TSK_USEPRIV> <CFG_TSKATR_USR>9</CFG_TSKATR_USR></Task>)");
    // 13 is binary 1101: bit 0 gives 1, bits 1 and 2 give 4, and bit 3 is dropped.
    EXPECT_EQ(NumbersOf(task), (Numbers{5, 1, 4, 9, 512, 1, 1, 1}));
    // The empty CFG_TASK clears the routine; the default `Task` is for an object without the key.
    EXPECT_EQ(TextsOf(task), (Strings{"n", "o", "ID_A", "", "x", "S", "P"}));

    // What does not convert takes the key's default; what is absent stays, but for the attributes.
    task.Load(ParseElement(R"(<Task externaluse="TRUE"><CFG_STKSZ>0x200</CFG_STKSZ>
        <CFG_TSKATR/><CFG_USESSTK>yes</CFG_USESSTK></Task>)"),
              false);
    // The second load works on the same object: priority 5 and user attribute 9 stay. `0x200` is
    // not read as 512 but gives the default 256, and only lower-case `true` or `1` has counted as
    // true here.
    EXPECT_EQ(NumbersOf(task), (Numbers{5, 0, 2, 9, 256, 0, 1, 0}));
    // Name, object name and id are attributes, so their absence sets them back, while the texts
    // from child elements stay.
    EXPECT_EQ(TextsOf(task), (Strings{"", "", "ID_TASK", "", "x", "S", "P"}));

    task.Reset();
    EXPECT_EQ(NumbersOf(task), (Numbers{1, 0, 2, 0, 256, 0, 0, 0}));
    EXPECT_EQ(TextsOf(task), (Strings{"", "", "ID_TASK", "Task", "", "", "PRIVSEC_TASK"}));
}

TEST(KernelObjects, AttributesAreMaskedByClass) {
    const auto semaphore = Loaded<CZELKSemaphore>(
        "<S><CFG_SEMATR>14</CFG_SEMATR><CFG_ISEMCNT>2</CFG_ISEMCNT><CFG_MAXSEM>x</CFG_MAXSEM></S>");
    const auto flag = Loaded<CZELKEventFlag>(
        "<F><CFG_FLGATR>14</CFG_FLGATR><CFG_IFLGPTN>0xF0000000</CFG_IFLGPTN></F>");
    const auto mailbox = Loaded<CZELKMailbox>("<M><CFG_MBXATR>14</CFG_MBXATR></M>");
    const auto isr = Loaded<CZELKIsr>(R"(<I><CFG_ISRATR>14</CFG_ISRATR>
        <CFG_ISRATR_USR>3</CFG_ISRATR_USR><CFG_ISRINTNO>abc</CFG_ISRINTNO></I>)");

    // 14 is binary 1110. Semaphore and service routine keep all of it, the event flag keeps 6 and
    // the mailbox 2.
    EXPECT_EQ((Numbers{semaphore.attribute, flag.attribute, mailbox.attribute, isr.attribute}),
              (Numbers{14, 6, 2, 14}));
    // The pattern takes hexadecimal and is unsigned, so its top bit must not make it negative. The
    // unreadable `x` and `abc` give the defaults 255 and 16.
    EXPECT_EQ((Numbers{semaphore.initialCount, semaphore.maximumCount, flag.initialPattern,
                       isr.userAttribute, isr.interruptNumber}),
              (Numbers{2, 255, 0xF0000000, 3, 16}));
    EXPECT_EQ((Strings{semaphore.id, flag.id, mailbox.id, isr.serviceRoutine}),
              (Strings{"ID_SEM", "ID_FLG", "ID_MBX", "isr_func"}));
    EXPECT_EQ(Loaded<CZELKSemaphore>("<S><CFG_MAXSEM>7</CFG_MAXSEM></S>").maximumCount, 7);
}

TEST(KernelObjects, TheShortFormHasKeysOfItsOwn) {
    // Here the child `name` is the task's routine, the attribute `name` is not read, and the CFG_
    // key does not override the stack size of 64.
    const auto task = Loaded<CZELKTask>(R"(<t id="ID_A" name="ignored"><devuse>0</devuse>
        <name>main</name> <priority>3</priority> <extended_info>x</extended_info>
        <local_stack_size>64</local_stack_size> <attribute>7</attribute>
        <shared_stack><use>true</use><id>S</id></shared_stack> <CFG_STKSZ>1</CFG_STKSZ></t>)",
                                        kShortForm);
    // The attribute 7 splits into bit 0, which is 1, and bits 1 and 2, which are 6.
    EXPECT_EQ(NumbersOf(task), (Numbers{3, 1, 6, 0, 64, 1, 0, 0}));
    EXPECT_EQ(TextsOf(task), (Strings{"", "", "ID_A", "main", "x", "S", "PRIVSEC_TASK"}));

    const auto semaphore =
        Loaded<CZELKSemaphore>("<s><counter><initial>4</initial></counter></s>", kShortForm);
    // The short form reads a pattern as hexadecimal even without a prefix, so 10 is 16; the
    // interrupt number 20 below is decimal.
    const auto flag = Loaded<CZELKEventFlag>("<f><pattern>10</pattern></f>", kShortForm);
    const auto isr = Loaded<CZELKIsr>("<i><interrupt_number>20</interrupt_number></i>", kShortForm);
    EXPECT_EQ((Numbers{semaphore.initialCount, semaphore.maximumCount, flag.initialPattern,
                       isr.interruptNumber}),
              (Numbers{4, 255, 16, 20}));
}

TEST(KernelObjects, AClaimedShortFormIsRefusedUnlessItIsTheSysTick) {
    for (const std::string claim : {"net_use", "devuse", "system_use"}) {
        // The value 2 shows that a claim need not be exactly 1 or true.
        const XmlNode node = ParseElement("<o id='X'><" + claim + ">2</" + claim + "></o>");
        CZELKMailbox mailbox;
        EXPECT_FALSE(mailbox.Load(node, kShortForm) || CZELKIsr().Load(node, kShortForm));
        // The refusal comes before any field is set, so the id X has not been taken over.
        EXPECT_EQ(mailbox.id, "ID_MBX");
    }

    // The same claim is accepted for this one routine. Its name is changed on loading, and the
    // object is marked as used externally.
    const auto sysTick = Loaded<CZELKIsr>(
        "<i><devuse>1</devuse><service_routine>_ddr_m4_systick</service_routine></i>", kShortForm);
    EXPECT_EQ(sysTick.serviceRoutine, "_ddr_m_systick");
    EXPECT_TRUE(sysTick.externaluse);
}

TEST(KernelObjects, SavingReplacesTheThreeBaseAttributes) {
    XmlNode node = ParseElement("<o name='old' other='kept'/>");
    // The semaphore's own id is not written: besides the name, only `externaluse` and `objname`
    // are added, and an attribute that the node had already is kept.
    Loaded<CZELKSemaphore>("<s name='tx' objname='o' CFG_SEMID='ID'/>").Save(node, nullptr);
    EXPECT_EQ(node, ParseElement("<o name='tx' other='kept' externaluse='false' objname='o'/>"));
}

}  // namespace
