#pragma once

#include <QString>

#include "frame/plugin_api.h"

/// The host's own window speaks Japanese, or English for every other language.
struct WindowTexts {
    QString operator()(const char* japanese, const char* english) const {
        return QString::fromUtf8(language == kLanguageJapanese ? japanese : english);
    }

    unsigned language;
};
