// vdDefaultLookCache<Base>: a window that asks the toolkit for its default look once, not on every paint.
#pragma once

#include <optional>
#include <utility>

#include <wx/event.h>
#include <wx/window.h>

// A device context made on a window without a font or colours of its own takes them from the window's default
// look, and for frames and controls that is a style lookup in the toolkit. Every paint, and every erase of a
// window lying under one being painted, paid it three times. The look is kept once the window is on screen (before
// that it is not yet styled as shown) and dropped when the system colours change.
template <class Base>
class vdDefaultLookCache : public Base {
public:
    template <class... Args>
    explicit vdDefaultLookCache(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        this->Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
            m_look.reset();
            event.Skip();
        });
    }

    wxVisualAttributes GetDefaultAttributes() const override
    {
        if (m_look)
            return *m_look;
        wxVisualAttributes look = Base::GetDefaultAttributes();
        if (this->IsShownOnScreen())
            m_look = look;
        return look;
    }

private:
    mutable std::optional<wxVisualAttributes> m_look;
};
