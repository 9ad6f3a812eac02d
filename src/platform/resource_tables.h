// The shape of the tables that a module's resources are compiled into. Texts are written in UTF-8.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/styles.h"

struct StringResource {
    unsigned id;
    std::string_view text;
};

enum class ControlKind {
    Label,
    BlackFrame,
    GroupBox,
    Edit,
    /// Its buddy is the edit before it. It sits at the buddy's right end, follows the buddy's arrow
    /// keys, and writes its position there without thousands separators.
    UpDown,
    PushButton,
    CheckBox,
    RadioButton,
    /// Its height in a template is that of the opened list; closed, it is as high as an edit.
    DropDownList,
    /// In report style, with headers that do not sort.
    ListView,
};

struct DialogUnits {
    int x;
    int y;
    int width;
    int height;
};

constexpr unsigned IDOK = 1;
constexpr unsigned IDCANCEL = 2;
/// The id of a control that no code refers to.
constexpr unsigned IDC_STATIC = 0xFFFF;

struct ControlTemplate {
    ControlKind kind;
    unsigned id;
    std::string_view caption;
    DialogUnits place;
    Style style;
};

struct DialogTemplate {
    unsigned id;
    std::string_view caption;
    Style style;
    int width;
    int height;
    std::string_view fontFace;
    int fontPoints;
    /// In tab order.
    std::span<const ControlTemplate> controls;
};

struct PaletteEntry {
    char symbol;
    uint32_t rgb;
};

/// Square pictures of one size that stand side by side.
struct ImageResource {
    unsigned id;
    int size;
    /// Each picture row by row, one symbol for a pixel. A symbol outside the palette is background.
    std::span<const std::string_view> pictures;
    std::span<const PaletteEntry> palette;
};

struct VersionValue {
    std::string_view subBlock;
    std::string_view text;
};

struct ResourceTables {
    std::span<const StringResource> strings;
    std::span<const DialogTemplate> dialogs;
    std::span<const ImageResource> icons;
    std::span<const ImageResource> bitmaps;
    std::span<const VersionValue> version;
};
