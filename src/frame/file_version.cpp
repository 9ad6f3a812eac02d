#include "frame/file_version.h"

#include "frame/native_path.h"
#include "platform/resources.h"

CQRXFileVersion CQRXFileVersion::Read(const char* file) {
    std::map<std::string, std::string> values = GetFileVersionInfo(NativePath(file));
    const std::string table = R"(\StringFileInfo\041104b0\)";

    CQRXFileVersion version;
    version.ProductName = values[table + "ProductName"];
    version.FileVersion = values[table + "FileVersion"];
    version.SpecialBuild = values[table + "SpecialBuild"];
    version.LegalCopyright = values[table + "LegalCopyright"];
    version.FileDescription = values[table + "FileDescription"];
    return version;
}
