// Paths here are in the inner form.
#pragma once

#include <string>

/// A failed copy leaves the destination as it was. A file copied onto itself stays whole.
bool CopyFileContents(const std::string& source, const std::string& destination,
                      std::string& error);

/// Gives the destination the source's times of last access and modification.
bool CopyFileTimes(const std::string& destination, const std::string& source);

/// Copies contents and times, unless the destination is as new as the source.
bool CopyIfNewer(const std::string& source, const std::string& destination, std::string& error);
