#include "platform/ui/qt/template_builder.h"

#include "platform/ui/qt/button_windows.h"
#include "platform/ui/qt/edit_window.h"
#include "platform/ui/qt/list_windows.h"
#include "platform/ui/qt/static_windows.h"
#include "platform/ui/qt/up_down_window.h"

namespace {

// "MS UI Gothic" would get 1.5 pixels for a dialog unit. The font in its place runs wider, and the
// widgets have thicker borders.
constexpr double kPixelsPerUnitX = 2.0;
constexpr double kPixelsPerUnitY = 1.75;
constexpr int kClosedListHeight = 14;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToPixels(const DialogUnits& place) {
    // Rounding the top down and the height up keeps all lines equally thick.
    return {qRound(place.x * kPixelsPerUnitX), static_cast<int>(place.y * kPixelsPerUnitY),
            qRound(place.width * kPixelsPerUnitX),
            std::max(2, static_cast<int>(place.height * kPixelsPerUnitY))};
}

QFont FontOf(const DialogTemplate& dialog) {
    QFont font(dialog.fontFace == "MS UI Gothic" ? "IPAPGothic" : ToQString(dialog.fontFace));
    // In pixels, like the places, so that the screen's resolution cannot make a caption outgrow its
    // control.
    font.setPixelSize(dialog.fontPoints * 96 / 72);
    return font;
}

/// The parent owns the new control.
NativeWindow* NewControl(ControlKind kind, NativeWindow& parent) {
    switch (kind) {
        case ControlKind::Label:
            return new LabelWindow(parent);
        case ControlKind::BlackFrame:
            return new BlackFrameWindow(parent);
        case ControlKind::GroupBox:
            return new GroupBoxWindow(parent);
        case ControlKind::Edit:
            return new EditWindow(parent);
        case ControlKind::UpDown:
            return new UpDownWindow(parent);
        case ControlKind::PushButton:
            return new PushButtonWindow(parent);
        case ControlKind::CheckBox:
            return new CheckBoxWindow(parent);
        case ControlKind::RadioButton:
            return new RadioButtonWindow(parent);
        case ControlKind::DropDownList:
            return new DropDownListWindow(parent);
        case ControlKind::ListView:
            return new ListViewWindow(parent);
    }
    Q_UNREACHABLE();
}

void CreateControl(NativeWindow& parent, const ControlTemplate& control) {
    NativeWindow* window = NewControl(control.kind, parent);
    window->SetId(control.id);
    window->SetStyle(control.style);
    if (!control.caption.empty()) window->SetText(ToQString(control.caption));

    DialogUnits place = control.place;
    if (control.kind == ControlKind::DropDownList) place.height = kClosedListHeight;
    window->Widget().setGeometry(ToPixels(place));
    if (auto* upDown = dynamic_cast<UpDownWindow*>(window)) upDown->AlignWithBuddy();
    if (!window->HasStyle(WS_VISIBLE)) window->Widget().hide();
}

}  // namespace

void BuildFromTemplate(NativeWindow& window, const DialogTemplate& dialog) {
    window.SetStyle(dialog.style);
    window.SetText(ToQString(dialog.caption));
    window.Client().setFont(FontOf(dialog));
    window.Client().setFixedSize(ToPixels({0, 0, dialog.width, dialog.height}).size());
    for (const ControlTemplate& control : dialog.controls) CreateControl(window, control);
    if (window.HasStyle(WS_DISABLED)) window.Widget().setEnabled(false);
}
