// Registering themed objects and re-theming them all after a theme change.
#include "themes/ui/ThemableControl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/window.h>

#include "themes/ui/RemoteFileControls.h"
#include "themes/ui/ThemedWindowTree.h"
#include "themes/ui/ToolkitLook.h"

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

namespace {

// How many windows stand above the object's window; objects that are no window come first.
int Depth(ThemableControl* object)
{
    int depth = 0;
    if (auto* window = dynamic_cast<wxWindow*>(object))
        for (wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent())
            ++depth;
    return depth;
}

} // namespace

void ThemableControl::ApplyThemes()
{
    // The toolkit's own widgets first: the themed ones may read its colours.
    MatchToolkitLookToTheme();
    if (controls.empty())
        return;
    // Applying a theme may create or destroy themed windows; walk a snapshot and skip those gone since.
    std::vector<std::pair<int, ThemableControl*>> snapshot;
    for (ThemableControl* object : controls)
        snapshot.emplace_back(Depth(object), object);
    // Grounds before what stands on them: a disabled control dims its colours against its panel's new
    // background, not the old theme's.
    std::stable_sort(snapshot.begin(), snapshot.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, object] : snapshot) {
        if (!controls.count(object))
            continue;
        ThemeProperty& property = object->GetThemeProperty();
        if (!dynamic_cast<DummyThemeProperty*>(&property))
            property.Load(object->theme_index_);
        object->ApplyTheme();
        if (auto* window = dynamic_cast<wxWindow*>(object))
            window->Refresh(false, nullptr);
    }
    // A dialog's plain windows are grounds for its themed controls, so their tree came first; but they stand on
    // its themed panels too, which had the old colour then: the tree colours once more, and disabled controls
    // dim toward the panels' new colour.
    for (const auto& [depth, object] : snapshot)
        if (auto* tree = dynamic_cast<ThemedWindowTree*>(object); tree && controls.count(object))
            tree->ApplyTheme();
    // A transfer queue's rows were laid out again for their new fonts: its scrolled area follows them.
    for (ThemableControl* object : controls)
        if (auto* queue = dynamic_cast<rizorEvoQueueControl*>(object))
            queue->FitInside();
}

} // namespace kortaThemes
