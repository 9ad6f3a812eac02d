#pragma once

#include <gtest/gtest.h>

#include "frame/gui/forms.h"
#include "frame/resource_module.h"
#include "support/recording_host.h"
#include "support/widgets.h"

/// One of the plug-in's templates with no logic behind it, for tests of single controls.
class TestForm : public CFormView {
public:
    explicit TestForm(unsigned templateId) : CFormView(templateId) {
        const CZELKpStaticModuleResource resources;
        EXPECT_TRUE(Create(WS_CHILD | WS_VISIBLE, {0, 0, 920, 560}, &m_host, 0));
        EnableWindow(true);
        m_host.SetActiveView(this);
        m_host.Show(0);
    }
    ~TestForm() override { DestroyWindow(); }

    using CFormView::DDX_Control;
    using CFormView::On;

    /// The test owns it.
    void PostNcDestroy() override {}

private:
    RecordingHost m_host{RecordingHost::kLinkedIn};
};
