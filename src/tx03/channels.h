// The values of serial and Ethernet channels. A channel's number is its place in its list; the name
// in a record selects nothing.
#pragma once

#include <cstdint>
#include <string>

#include "frame/xml_node_fwd.h"

/// With the channel's number behind it, each is the name of the channel: in a description, in a
/// project file and in a check's message.
constexpr char kSio[] = "SIO";
constexpr char kEthernet[] = "Ethernet";

std::string ChannelName(const char* stem, int channel);

/// The kinds under which a chip counts its channels.
constexpr char kSioKind[] = "sio";
constexpr char kEtherKind[] = "ether";

class CSio {
public:
    virtual ~CSio() = default;

    virtual void Reset() { *this = {}; }
    /// The element "SIO" of a project file. Its name is the caller's to write.
    virtual void Read(const XmlNode& element);
    virtual void Write(XmlNode& element) const;

    bool use = false;
    std::string deviceId;
    std::string name;
    int32_t interruptLevel = 224;
    int32_t txBufferSize = 256;
    int32_t rxBufferSize = 256;
    int32_t xoffLevel = 192;
    int32_t xonLevel = 64;
    bool ctsUse = false;
};

class CEthernet {
public:
    virtual ~CEthernet() = default;

    virtual void Reset() { *this = {}; }
    /// The element "Ethernet" of a project file. Its name is the caller's to write.
    virtual void Read(const XmlNode& element);
    virtual void Write(XmlNode& element) const;

    bool use = false;
    std::string name;
    int32_t interruptLevel = 224;
    int32_t phyAddress = 0;
    int32_t miiMode = 0;
    int32_t phyMode = 0;
    int32_t filterMode = 0;
    int32_t txBufferCount = 8;
    int32_t rxBufferCount = 8;
};
