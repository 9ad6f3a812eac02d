#pragma once

#include <list>
#include <span>

#include "frame/gui/forms.h"
#include "frame/number_text.h"
#include "plexa/apply.h"
#include "tx03/tx03_document.h"

/// What the forms of an SIO and of an Ethernet channel share: the channel's number, and its number
/// fields.
template <class Record>
class CChannelView : public GUI::CZELKpFormView {
public:
    void SetContext(const FormContext* context) override {
        CZELKpFormView::SetContext(context);
        m_channel = context->index;
    }

protected:
    struct NumberBinding {
        unsigned edit;
        unsigned arrows;
        PLEXA::Setting<Record> setting;
    };

    CChannelView(unsigned templateId, std::span<const NumberBinding> bindings)
        : CZELKpFormView(templateId), m_numbers(bindings.begin(), bindings.end()) {}

    CTX03Document& Document() const { return static_cast<CTX03Document&>(*document); }
    int Channel() const { return m_channel; }

    void BindNumbers() {
        for (Number& number : m_numbers) {
            DDX_Control(number.binding.edit, number.edit);
            DDX_Control(number.binding.arrows, number.spin);
        }
    }

    void SetupNumbers(const PLEXA::CZELKPlexaElement* category) {
        for (Number& number : m_numbers) {
            number.Apply(PLEXA::FindSpinBox(category, number.binding.setting.key));
        }
    }

    void LoadNumbers(const Record& record) {
        for (Number& number : m_numbers) {
            number.edit.SetWindowText(IntToString(record.*number.binding.setting.field));
        }
    }

    /// A text that is no number is stored as 0.
    void SaveNumbers(Record& record) const {
        for (const Number& number : m_numbers) {
            record.*number.binding.setting.field = PLEXA::StringToLong(number.NumberText());
        }
    }

    void EnableNumbers(bool enable) {
        for (Number& number : m_numbers) number.Enable(enable);
    }

private:
    struct Number : PLEXA::SpinEdit {
        explicit Number(const NumberBinding& bound) : binding(bound) {}
        NumberBinding binding;
    };

    int m_channel = 0;
    std::list<Number> m_numbers;
};
