#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

/// An XML element: its text as data, its child elements and attributes as children.
using XmlNode = boost::property_tree::ptree;
