#include "kernel/tellan_objects.h"

#include "frame/xml_node.h"

namespace Kernel::Tellan {
namespace {

uint32_t DescriptionPattern(const std::string& text) {
    return IsPrefixedHexNumber(text) ? HexNumber<uint32_t>(text) : LeadingDigits<uint32_t>(text);
}

/// Hexadecimal even without "0x": "10" is 16.
uint32_t ShortPattern(const std::string& text) {
    return IsHexNumber(text.c_str()) ? HexNumber<uint32_t>(text) : LeadingDigits<uint32_t>(text);
}

}  // namespace

bool CZELKTask::Load(const XmlNode& node, bool shortForm) {
    if (!CZELKKernelObjBase::Load(node, shortForm)) return false;
    id = AttributeText(node, shortForm ? "id" : "CFG_TSKID", "ID_TASK");
    for (const auto& [tag, key] : node) {
        if (shortForm) {
            ReadShortKey(tag, key);
        } else {
            ReadDescriptionKey(tag, key);
        }
    }
    return true;
}

void CZELKTask::ReadAttribute(const XmlNode& key) {
    const int32_t bits = ValueOf(key, 2);
    attributeBit0 = bits & 1;
    attributeBits1To2 = bits & 6;
}

void CZELKTask::ReadDescriptionKey(const std::string& tag, const XmlNode& key) {
    if (tag == "CFG_TASK") taskRoutine = key.data();
    if (tag == "CFG_ITSKPRI") priority = ValueOf(key, 1);
    if (tag == "CFG_TSKEXINF") extendedInfo = key.data();
    if (tag == "CFG_STKSZ") stackSize = ValueOf(key, 256);
    if (tag == "CFG_TSKATR") ReadAttribute(key);
    if (tag == "CFG_SSTKID") sharedStackId = key.data();
    if (tag == "CFG_USESSTK") sharedStackUse = ValueOf(key, false);
    if (tag == "CFG_TSK_USEPRIV") privilegeUse = ValueOf(key, false);
    if (tag == "CFG_TSK_PRIVSEC") privilegeSection = key.data();
    if (tag == "CFG_TSKATR_USR") userAttribute = ValueOf(key, 0);
}

void CZELKTask::ReadShortKey(const std::string& tag, const XmlNode& key) {
    if (tag == "name") taskRoutine = key.data();
    if (tag == "priority") priority = ValueOf(key, 1);
    if (tag == "extended_info") extendedInfo = key.data();
    if (tag == "local_stack_size") stackSize = ValueOf(key, 256);
    if (tag == "attribute") ReadAttribute(key);
    if (tag == "shared_stack") {
        sharedStackUse = ChildValue(key, "use", false);
        if (sharedStackUse) sharedStackId = ChildText(key, "id");
    }
}

bool CZELKSemaphore::Load(const XmlNode& node, bool shortForm) {
    if (!CZELKKernelObjBase::Load(node, shortForm)) return false;
    id = AttributeText(node, shortForm ? "id" : "CFG_SEMID", "ID_SEM");
    for (const auto& [tag, key] : node) {
        if (tag == (shortForm ? "attribute" : "CFG_SEMATR")) attribute = ValueOf(key, 0);
        if (!shortForm) {
            if (tag == "CFG_ISEMCNT") initialCount = ValueOf(key, 0);
            if (tag == "CFG_MAXSEM") maximumCount = ValueOf(key, 255);
        } else if (tag == "counter") {
            initialCount = ChildValue(key, "initial", 0);
            maximumCount = ChildValue(key, "limit", 255);
        }
    }
    return true;
}

bool CZELKEventFlag::Load(const XmlNode& node, bool shortForm) {
    if (!CZELKKernelObjBase::Load(node, shortForm)) return false;
    id = AttributeText(node, shortForm ? "id" : "CFG_FLGID", "ID_FLG");
    for (const auto& [tag, key] : node) {
        if (tag == (shortForm ? "attribute" : "CFG_FLGATR")) attribute = ValueOf(key, 0) & 7;
        if (tag == (shortForm ? "pattern" : "CFG_IFLGPTN")) {
            initialPattern = shortForm ? ShortPattern(key.data()) : DescriptionPattern(key.data());
        }
    }
    return true;
}

bool CZELKMailbox::Load(const XmlNode& node, bool shortForm) {
    if (!CZELKKernelObjBase::Load(node, shortForm)) return false;
    id = AttributeText(node, shortForm ? "id" : "CFG_MBXID", "ID_MBX");
    for (const auto& [tag, key] : node) {
        if (tag == (shortForm ? "attribute" : "CFG_MBXATR")) attribute = ValueOf(key, 0) & 3;
    }
    return true;
}

bool CZELKIsr::Load(const XmlNode& node, bool shortForm) {
    if (!CZELKKernelObjBase::Load(node, shortForm)) return LoadClaimedSysTick(node);
    for (const auto& [tag, key] : node) {
        if (shortForm) {
            if (tag == "interrupt_number") interruptNumber = ValueOf(key, 16);
            if (tag == "service_routine") serviceRoutine = key.data();
            if (tag == "extended_info") extendedInfo = key.data();
        } else {
            if (tag == "CFG_ISRINTNO") interruptNumber = ValueOf(key, 16);
            if (tag == "CFG_ISR") serviceRoutine = key.data();
            if (tag == "CFG_ISREXINF") extendedInfo = key.data();
            if (tag == "CFG_ISRATR") attribute = ValueOf(key, 0);
            if (tag == "CFG_ISRATR_USR") userAttribute = ValueOf(key, 0);
        }
    }
    return true;
}

bool CZELKIsr::LoadClaimedSysTick(const XmlNode& node) {
    const std::string routine = ChildText(node, "service_routine");
    if (routine != "_ddr_m3_systick" && routine != "_ddr_m4_systick") return false;
    serviceRoutine = "_ddr_m_systick";
    interruptNumber = ChildValue(node, "interrupt_number", 16);
    extendedInfo = ChildText(node, "extended_info");
    externaluse = true;
    return true;
}

}  // namespace Kernel::Tellan
