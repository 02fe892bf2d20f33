// Runs a step whenever the current theme changes, for what draws in the theme's colours without being a themed
// control itself (a page given the theme's colours as it is shown).
#pragma once

#include <functional>
#include <utility>

#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class ThemeSwitchWatch : public ThemableControl {
public:
    explicit ThemeSwitchWatch(std::function<void()> onSwitch) : ThemableControl(0), m_onSwitch(std::move(onSwitch)) {}
    void ApplyTheme() override { m_onSwitch(); }
    ThemeProperty& GetThemeProperty() override { return m_property; }

private:
    std::function<void()> m_onSwitch;
    DummyThemeProperty m_property;
};

} // namespace kortaThemes
