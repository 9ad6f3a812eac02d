#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include "platform/ui/qt/static_windows.h"
#include "support/recording_host.h"
#include "support/widgets.h"

namespace {

std::string Describe(const NativeWindow& control) {
    const QPoint place = control.Widget().pos();
    return QString("%1 '%2' at %3,%4")
        .arg(control.Id())
        .arg(control.Text())
        .arg(place.x())
        .arg(place.y())
        .toStdString();
}

void ExpectCaptionToFit(NativeWindow& control) {
    QWidget& widget = control.Widget();
    if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect caption =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option);
        EXPECT_GE(caption.left(), radio->width()) << Describe(control) << " shows its caption";
    } else if (qobject_cast<QLabel*>(&widget) || qobject_cast<QAbstractButton*>(&widget)) {
        EXPECT_LE(widget.sizeHint().width(), widget.width()) << Describe(control);
        EXPECT_LE(widget.fontMetrics().height(), widget.height()) << Describe(control);
    } else if (qobject_cast<QLineEdit*>(&widget)) {
        constexpr int kBorders = 8;
        EXPECT_LE(widget.fontMetrics().horizontalAdvance("4000000000") + kBorders, widget.width())
            << Describe(control);
    }
}

bool MayOverlap(NativeWindow* first, NativeWindow* second) {
    if (dynamic_cast<GroupBoxWindow*>(first)) {
        return first->Widget().geometry().contains(second->Widget().geometry());
    }
    // Lines meet each other, and the label "/ 2" sits on one.
    return dynamic_cast<BlackFrameWindow*>(first) &&
           (dynamic_cast<BlackFrameWindow*>(second) || second->Id() == 9032);
}

void ExpectCleanLayout(HWND window) {
    for (NativeWindow* control : window->Children()) {
        if (control->Widget().isHidden()) continue;
        EXPECT_TRUE(window->Client().rect().contains(control->Widget().geometry()))
            << Describe(*control);
        ExpectCaptionToFit(*control);
        ExpectCleanLayout(control);
        for (NativeWindow* other : window->Children()) {
            if (other == control) break;
            if (other->Widget().isHidden() || MayOverlap(control, other) ||
                MayOverlap(other, control)) {
                continue;
            }
            EXPECT_FALSE(control->Widget().geometry().intersects(other->Widget().geometry()))
                << Describe(*control) << " and " << Describe(*other);
        }
    }
}

TEST(Layout, NoCaptionIsClippedAndNoControlCoversAnotherInEitherLanguage) {
    RecordingHost host;
    for (const unsigned language : {1041, 1033}) {
        host.language = language;
        for (const char* chip : {"TMPM330FDFG", "TMPM366FDFG", "TMPM380FYFG"}) {
            host.New(chip);
            ExpectCleanLayout(host.Show(1));
        }
        host.New("TMPM369FDFG");
        for (const UINT form : {0, 2, 6}) ExpectCleanLayout(host.Show(form));
        EditException(host.Show(0), 0, [](HWND dialog) {
            ExpectCleanLayout(dialog);
            Click(dialog, 2);
        });
    }
}

}  // namespace
