// The categories that declare kernel objects and drivers besides their parameters. The objects are
// held in document order.
#pragma once

#include "cpu/device_driver.h"
#include "kernel/tellan_objects.h"
#include "plexa/containers.h"

namespace PLEXA {

void ReadDeviceDriver(const XmlNode& node, CPU::CZELKDeviceDriver& driver);

/// A copy of one member of a category; an empty one when the category is null.
template <class Category, class Member>
Member CopyOf(const Category* category, Member Category::*member) {
    return category ? category->*member : Member();
}

/// The category "Core".
class CZELKPlexaCortexM : public CZELKPlexaCategory {
public:
    void Clear() override;
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;

    std::string coreName;
    int32_t coreId = 0;
    std::string dir;
    CZELKPlexaUIContainer uiContainer;

private:
    void ReadChild(const std::string& tag, const XmlNode& node) override;
};

/// The "Other" named "Systick" within the core category.
class CZELKPlexaSystick : public CZELKPlexaOther {
public:
    static constexpr char kName[] = "Systick";

    void Clear() override;
    void Read(const XmlNode& node, CZELKPlexaElement* reader) override;

    Kernel::Tellan::CZELKIsr isr;
    CPU::CZELKDeviceDriver driver;
};

/// A serial channel.
class CZELKPlexaUart : public CZELKPlexaCategory {
public:
    void Clear() override;

    std::vector<Kernel::Tellan::CZELKIsr> isrs;
    std::vector<Kernel::Tellan::CZELKSemaphore> semaphores;

private:
    void ReadChild(const std::string& tag, const XmlNode& node) override;
};

/// The driver of all serial channels. It takes no other child.
class CZELKPlexaUartCommon : public CZELKPlexaCategory {
public:
    void Clear() override;

    CPU::CZELKDeviceDriver driver;

private:
    void ReadChild(const std::string& tag, const XmlNode& node) override;
};

/// An Ethernet channel.
class CZELKPlexaEther : public CZELKPlexaCategory {
public:
    void Clear() override;

    std::vector<Kernel::Tellan::CZELKIsr> isrs;
    std::vector<Kernel::Tellan::CZELKTask> tasks;
    std::vector<Kernel::Tellan::CZELKEventFlag> eventFlags;
    std::vector<Kernel::Tellan::CZELKMailbox> mailboxes;
    std::vector<Kernel::Tellan::CZELKSemaphore> semaphores;
    CPU::CZELKDeviceDriver driver;

private:
    void ReadChild(const std::string& tag, const XmlNode& node) override;
};

}  // namespace PLEXA
