#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <boost/property_tree/xml_parser.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "frame/native_path.h"
#include "platform/files.h"

namespace fs = std::filesystem;

std::string ScratchFolder::Path(const std::string& name) const {
    return m_folder.path().toStdString() + (name.empty() ? "" : '/' + name);
}

std::string ScratchFolder::InnerPath(const std::string& name) const {
    return PathFromNative(Path(name).c_str());
}

std::string ScratchFolder::Write(const std::string& name, const std::string& contents) const {
    fs::create_directories(fs::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << contents;
    return Path(name);
}

std::string ScratchFolder::Read(const std::string& name) const {
    return ReadFile(Path(name)).value_or("<no file>");
}

Strings ScratchFolder::List(const std::string& name) const {
    Strings names;
    for (const auto& entry : fs::directory_iterator(Path(name))) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

MessageBoxRecorder::MessageBoxRecorder()
    : m_earlier(SetMessageBoxHandler(
          [this](const std::string& text, MessageIcon /*icon*/) { texts.push_back(text); })) {}

MessageBoxRecorder::~MessageBoxRecorder() {
    SetMessageBoxHandler(m_earlier);
}

FullDisk::FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_earlier);
    const rlimit limit{bytes, m_earlier.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_earlier);
}

XmlNode ParseElement(const std::string& xml) {
    namespace parser = boost::property_tree::xml_parser;
    std::istringstream stream(xml);
    XmlNode tree;
    parser::read_xml(stream, tree, parser::trim_whitespace);
    return tree.front().second;
}

std::string Repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

std::string Replaced(std::string text, const std::string& part, const std::string& replacement) {
    size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    for (; at != std::string::npos; at = text.find(part, at + replacement.size())) {
        text.replace(at, part.size(), replacement);
    }
    return text;
}
