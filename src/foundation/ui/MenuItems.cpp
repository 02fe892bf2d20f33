// Building menu items with their pictures.
#include "foundation/ui/MenuItems.h"

#include "foundation/ui/CommandImages.h"

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace korta_util {

namespace {

// GTK 3 hides the pictures of menu items unless the desktop asks for them, which few desktops do; an
// item the program gives a picture is told to show it. The toolkit's object library is already
// loaded with the windows, so its property setter is looked up there rather than built against.
void ShowPicture(wxMenuItem* item)
{
#ifdef __WXGTK__
    using SetProperty = void (*)(void* object, const char* name, ...);
    static const auto setProperty = reinterpret_cast<SetProperty>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (setProperty && item->GetMenuItem() && item->GetBitmap().IsOk())
        setProperty(item->GetMenuItem(), "always-show-image", 1, nullptr);
#else
    (void)item;
#endif
}

} // namespace

void KORTA_AppendMenuItem(wxMenu* menu, int commandId, const wxString& text, unsigned int scaleFactor,
                          bool enabled, int imageId, bool* checkState)
{
    if (!menu)
        return;
    auto* item = new wxMenuItem(menu, commandId, text, wxEmptyString, checkState ? wxITEM_CHECK : wxITEM_NORMAL);
    // The desktop's check items carry no picture; only plain items get one.
    if (imageId >= 0 && !checkState) {
        wxBitmap image = vd::GetCommandImage(imageId, scaleFactor, enabled ? imagesNormal : imagesDisabled);
        if (image.IsOk())
            item->SetBitmap(image);
    }
    menu->Append(item);
    ShowPicture(item);
    if (!enabled)
        menu->Enable(commandId, false);
    if (checkState)
        menu->Check(commandId, *checkState);
}

void AppendBitmapMenu(wxMenu& menu, unsigned int commandId, const wchar_t* caption, int scaleFactor,
                      wxItemKind kind, int specialImageId, const wxString& help)
{
    if (!caption || !*caption)
        return;
    const int id = static_cast<int>(commandId);
    auto* item = new wxMenuItem(&menu, id, caption, help, kind);
    if (kind != wxITEM_CHECK) {
        wxBitmap image = vd::GetCommandImage(specialImageId >= 0 ? specialImageId : id,
                                             static_cast<unsigned int>(scaleFactor), imagesNormal);
        if (image.IsOk())
            item->SetBitmap(image);
    }
    menu.Append(item);
    ShowPicture(item);
}

} // namespace korta_util
