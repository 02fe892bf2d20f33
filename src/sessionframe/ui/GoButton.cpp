// The go tool: its toolbar and the image that follows the go state.
#include "sessionframe/ui/GoButton.h"

#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/sizer.h>

#include "foundation/services/UiScale.h"
#include "foundation/ui/CommandImages.h"
#include "session/CompareSession.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaToolBarArt.h"

namespace {

// Side of the tool's image before scaling.
constexpr unsigned kToolImageSide = 16;
// The scale GoImage asks its pictures at.
constexpr unsigned kGoImageScale = 100;

// Until the image provider is installed, the toolkit's stock images stand in.
wxBitmap GoImage(int iImageId, bool bEnabled)
{
    wxBitmap bmp = vd::GetCommandImage(iImageId, kGoImageScale, bEnabled ? imagesNormal : imagesDisabled);
    if (bmp.IsOk())
        return bmp;
    const wxSize size(vd::VDScale(kToolImageSide), vd::VDScale(kToolImageSide));
    const wxArtID art = iImageId == kGoImageStop ? wxART_CROSS_MARK : iImageId == kGoImageRefresh ? wxART_REDO : wxART_GO_FORWARD;
    return wxArtProvider::GetBitmap(art, wxART_TOOLBAR, size);
}

} // namespace

wxAuiToolBar* CreateGoToolBar(wxWindow* parent, int iHeight)
{
    auto* bar = new vdxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_HORZ_LAYOUT);
    bar->SetArtProvider(new kortaThemes::kortaToolBarArt);
    bar->SetToolBitmapSize(wxSize(vd::VDScale(kToolImageSide), vd::VDScale(kToolImageSide)));
    bar->AddTool(kGoToolId, wxString(), GoImage(kGoImageGo, false), _("Go"));
    // The pictures the tool turns to when its session's compare ends are cut from the strip the start decoded
    // for the bars, instead of the strip being decoded again on the window thread then.
    vd::KeepListedCommandImages({kGoImageGo, kGoImageRefresh, kGoImageStop}, ScaleFactorToSizeType(kGoImageScale),
                                {imagesNormal});
    bar->SetToolBorderPadding(3);
    bar->Realize();
    if (iHeight > 0) {
        bar->SetMinSize(wxSize(iHeight, iHeight));
        bar->SetMaxSize(wxSize(iHeight, iHeight));
    }
    bar->EnableTool(kGoToolId, false);
    return bar;
}

wxAuiToolBar* CreateGoStrip(wxWindow* parent, wxSizer* sizer, int border, int iHeight)
{
    auto* strip = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent);
    wxAuiToolBar* bar = CreateGoToolBar(strip, iHeight);
    auto* stripSizer = new wxBoxSizer(wxHORIZONTAL);
    stripSizer->Add(bar, 0, wxALL, border);
    strip->SetSizer(stripSizer);
    if (sizer)
        sizer->Add(strip, 0, wxEXPAND);
    return bar;
}

void ApplyGoImage(wxAuiToolBar* bar, int iImageId, const wxString& sTip, bool bEnabled)
{
    if (!bar || !bar->FindTool(kGoToolId))
        return;
    bar->SetToolBitmap(kGoToolId, GoImage(iImageId, true));
    bar->SetToolShortHelp(kGoToolId, sTip);
    bar->EnableTool(kGoToolId, bEnabled);
    bar->Refresh();
}
