#pragma once

namespace GUI {

/// What every form, page and dialog does with its controls.
class FormHooks {
public:
    virtual ~FormHooks() = default;

    /// From the controls into the values.
    virtual void SaveData() {}
    /// From the values into the controls; ends with `UpdateControlStates`.
    virtual void LoadData() {}
    /// From the settings description into the controls: ranges, lists, defaults, enable states.
    virtual void SetupControls() {}
    /// Enables and disables controls by what other controls hold.
    virtual void UpdateControlStates() {}
};

}  // namespace GUI
