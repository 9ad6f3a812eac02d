/*
 * Moves channel settings between records and the XML elements of a project file. One key list per
 * record type serves both directions: Read runs it with a KeyReader on the record, Write with a
 * KeyWriter on the const record, so a key added to a list is read and written alike. The name and
 * the enable attribute are handled outside the lists.
 */
#include "tx03/channels.h"

#include "cortexm/project_keys.h"

namespace {

// Some reader defaults differ from the values of a new record. Stored files rely on them.

void ForEachSioKey(auto& sio, const auto& key) {
    key("CFG_TX03_UARTID", sio.deviceId, "DID_SIO");
    key("CFG_TX03_UART_INTLVL", sio.interruptLevel, 224);
    key("CFG_TX03_UART_TXBUFSZ", sio.txBufferSize, 256);
    key("CFG_TX03_UART_RXBUFSZ", sio.rxBufferSize, 256);
    key("CFG_TX03_UART_XOFF", sio.xoffLevel, 192);
    key("CFG_TX03_UART_XON", sio.xonLevel, 64);
    // A new record has false here.
    key("CFG_TX03_UART_CTS", sio.ctsUse, true);
}

void ForEachEthernetKey(auto& ethernet, const auto& key) {
    key("CFG_TX03_ETHER_INTLVL", ethernet.interruptLevel, 224);
    // A new record starts at 0 instead.
    key("CFG_TX03_ETHER_PHYID", ethernet.phyAddress, 1);
    key("CFG_TX03_ETHER_MII", ethernet.miiMode, 0);
    key("CFG_TX03_ETHER_PHYMODE", ethernet.phyMode, 0);
    key("CFG_TX03_ETHER_FILTERMODE", ethernet.filterMode, 0);
    key("CFG_TX03_ETHER_TXBUFFER", ethernet.txBufferCount, 8);
    key("CFG_TX03_ETHER_RXBUFFER", ethernet.rxBufferCount, 8);
}

}  // namespace

std::string ChannelName(const char* stem, int channel) {
    // The number is the place in the list, from 0, so the first serial channel is "SIO0".
    return stem + IntToString(channel);
}

void CSio::Read(const XmlNode& element) {
    name = AttributeText(element, "name");
    use = AttributeValue(element, "enable", false);
    ForEachSioKey(*this, KeyReader{element});
}

void CSio::Write(XmlNode& element) const {
    SetAttribute(element, "enable", ToXmlText(use));
    ForEachSioKey(*this, KeyWriter{element});
}

void CEthernet::Read(const XmlNode& element) {
    // The name falls back to "Ethernet0" when the attribute is absent.
    name = AttributeText(element, "name", "Ethernet0");
    use = AttributeValue(element, "enable", false);
    ForEachEthernetKey(*this, KeyReader{element});
}

void CEthernet::Write(XmlNode& element) const {
    SetAttribute(element, "enable", ToXmlText(use));
    ForEachEthernetKey(*this, KeyWriter{element});
}
