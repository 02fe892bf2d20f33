// Registering themed objects and re-theming them all after a theme change.
#include "themes/ui/ThemableControl.h"

#include <vector>

#include <wx/window.h>

namespace kortaThemes {

std::set<ThemableControl*> ThemableControl::controls;

ThemableControl::ThemableControl(int theme_index) : theme_index_(theme_index)
{
    controls.insert(this);
}

ThemableControl::~ThemableControl()
{
    if (inserted_)
        controls.erase(this);
}

void ThemableControl::NotifyDestroy()
{
    controls.erase(this);
    inserted_ = false;
}

void ThemableControl::NotifyDestroyOf(const wxObject* self, wxWindowDestroyEvent& event)
{
    if (event.GetEventObject() == self)
        NotifyDestroy();
    event.Skip();
}

void ThemableControl::ApplyThemes()
{
    if (controls.empty())
        return;
    // Applying a theme may create or destroy themed windows; walk a snapshot and skip those gone since.
    const std::vector<ThemableControl*> snapshot(controls.begin(), controls.end());
    for (ThemableControl* object : snapshot) {
        if (!controls.count(object))
            continue;
        ThemeProperty& property = object->GetThemeProperty();
        if (!dynamic_cast<DummyThemeProperty*>(&property))
            property.Load(object->theme_index_);
        object->ApplyTheme();
        if (auto* window = dynamic_cast<wxWindow*>(object))
            window->Refresh(false, nullptr);
    }
}

} // namespace kortaThemes
