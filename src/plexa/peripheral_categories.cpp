#include "plexa/peripheral_categories.h"

#include "frame/xml_node.h"

namespace PLEXA {
namespace {

template <class Object>
void AppendObject(std::vector<Object>& objects, const XmlNode& node) {
    objects.emplace_back().Load(node, false);
}

}  // namespace

void ReadDeviceDriver(const XmlNode& node, CPU::CZELKDeviceDriver& driver) {
    driver.Load(node);
}

void CZELKPlexaCortexM::Clear() {
    uiContainer.Clear();
    CZELKPlexaCategory::Clear();
}

void CZELKPlexaCortexM::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    coreName = AttributeText(node, "CoreName");
    coreId = AttributeValue(node, "CoreID", 0);
    dir = AttributeText(node, "Dir");
    CZELKPlexaCategory::Read(node, reader);
}

void CZELKPlexaCortexM::ReadChild(const std::string& tag, const XmlNode& node) {
    if (tag == "Other" && AttributeText(node, "name") == CZELKPlexaSystick::kName) {
        AdoptChild(*this, std::make_unique<CZELKPlexaSystick>(), node);
    } else {
        ReadGenericChild(*this, tag, node);
    }
}

void CZELKPlexaSystick::Clear() {
    isr.Reset();
    driver.Reset();
    CZELKPlexaOther::Clear();
}

void CZELKPlexaSystick::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    name = AttributeText(node, "name");
    for (const auto& [tag, child] : node) {
        if (tag == "Isr") {
            isr.Load(child, false);
        } else if (tag == "Driver") {
            ReadDeviceDriver(child, driver);
        } else {
            ReadGenericChild(*this, tag, child);
        }
    }
}

void CZELKPlexaUart::Clear() {
    isrs.clear();
    semaphores.clear();
    CZELKPlexaCategory::Clear();
}

void CZELKPlexaUart::ReadChild(const std::string& tag, const XmlNode& node) {
    if (tag == "Isr") return AppendObject(isrs, node);
    if (tag == "Semaphore") return AppendObject(semaphores, node);
    ReadGenericChild(*this, tag, node);
}

void CZELKPlexaUartCommon::Clear() {
    driver.Reset();
    CZELKPlexaCategory::Clear();
}

void CZELKPlexaUartCommon::ReadChild(const std::string& tag, const XmlNode& node) {
    if (tag == "Driver") ReadDeviceDriver(node, driver);
}

void CZELKPlexaEther::Clear() {
    isrs.clear();
    tasks.clear();
    eventFlags.clear();
    mailboxes.clear();
    semaphores.clear();
    driver.Reset();
    CZELKPlexaCategory::Clear();
}

void CZELKPlexaEther::ReadChild(const std::string& tag, const XmlNode& node) {
    if (tag == "Driver") return ReadDeviceDriver(node, driver);
    if (tag == "Isr") return AppendObject(isrs, node);
    if (tag == "Task") return AppendObject(tasks, node);
    if (tag == "EventFlag") return AppendObject(eventFlags, node);
    if (tag == "Mailbox") return AppendObject(mailboxes, node);
    if (tag == "Semaphore") return AppendObject(semaphores, node);
    ReadGenericChild(*this, tag, node);
}

}  // namespace PLEXA
