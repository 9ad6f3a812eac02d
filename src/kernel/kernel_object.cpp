/*
 * Resets, writes, reads and copies the fields that kernel objects have in common. The short form
 * fills in no fields: loading it only tells whether the object is free.
 */
#include "kernel/kernel_object.h"

#include "frame/xml_node.h"

namespace Kernel {

void CZELKKernelObjBase::Reset() {
    AssignBase(CZELKKernelObjBase());
}

void CZELKKernelObjBase::Save(XmlNode& node, const void* /*unused*/) const {
    SetAttribute(node, "name", name);
    SetAttribute(node, "externaluse", ToXmlText(externaluse));
    SetAttribute(node, "objname", objname);
}

bool CZELKKernelObjBase::Load(const XmlNode& node, bool shortForm) {
    if (shortForm) return IsFree(node);
    name = AttributeText(node, "name");
    externaluse = AttributeValue(node, "externaluse", false);
    objname = AttributeText(node, "objname");
    return true;
}

// A missing child counts as 0, so a node with none of the three is free.
bool CZELKKernelObjBase::IsFree(const XmlNode& node) const {
    return ChildValue(node, "net_use", 0) == 0 && ChildValue(node, "devuse", 0) == 0 &&
           ChildValue(node, "system_use", 0) == 0;
}

// Copies the fields of this class only, including both flags; those of a derived class stay.
void CZELKKernelObjBase::AssignBase(const CZELKKernelObjBase& other) {
    *this = other;
}

}  // namespace Kernel
