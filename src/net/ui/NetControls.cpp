// Building the library's tree, queue and rows, and its plain factory of them.
#include "net/ui/NetControls.h"

#include <wx/artprov.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace korta {

wxWindow* ControlsObjectFactory::CreateNetTreeControl(NetManager* netManager, wxWindow* parent, wxWindowID id,
                                                      const wxPoint& pos, const wxSize& size, long style)
{
    return new NetTreeControl(netManager, parent, id, pos, size, style, wxDefaultValidator, "treeCtrl");
}

wxWindow* ControlsObjectFactory::CreateNetQueueControl(NetManager* netManager, wxWindow* parent, wxWindowID id,
                                                       const wxPoint&, const wxSize&)
{
    return new NetQueueControl(this, netManager, parent, id, wxDefaultPosition, wxSize(500, 300),
                               wxVSCROLL | wxHSCROLL | wxBORDER_SUNKEN, "panel");
}

wxStaticText* ControlsObjectFactory::CreateStaticText(wxWindow* parent, wxWindowID id, const wxString& label,
                                                      const wxPoint& pos, const wxSize& size, long style)
{
    return new wxStaticText(parent, id, label, pos, size, style, "staticText");
}

wxGauge* ControlsObjectFactory::CreateGauge(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos,
                                            const wxSize& size, long style)
{
    return new wxGauge(parent, id, range, pos, size, style, wxDefaultValidator, "gauge");
}

wxBitmapButton* ControlsObjectFactory::CreateBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                                          const wxPoint& pos, const wxSize& size)
{
    return new wxBitmapButton(parent, id, bitmap, pos, size, 0, wxDefaultValidator, "button");
}

wxButton* ControlsObjectFactory::CreateButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                              const wxPoint& pos, const wxSize& size, long style)
{
    return new wxButton(parent, id, label, pos, size, style, wxDefaultValidator, "button");
}

wxWindow* ControlsObjectFactory::CreateNetQueueItem(NetQueueControl* parent, wxWindowID id, const wxPoint& pos,
                                                    const wxSize& size, long style)
{
    return new NetQueueItem(parent, id, pos, size, style, "panel");
}

} // namespace korta

wxIMPLEMENT_DYNAMIC_CLASS(NetTreeControl, wxTreeCtrl);

NetTreeControl::NetTreeControl(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : wxTreeCtrl(parent, id, pos, size, style, validator, name), netManager_(netManager)
{
}

wxIMPLEMENT_DYNAMIC_CLASS(NetQueueControl, wxScrolledWindow);

NetQueueControl::NetQueueControl(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager,
                                 wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& name)
{
    Create(objectFactory, netManager, parent, id, pos, size, style, name);
}

bool NetQueueControl::Create(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager,
                             wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
{
    objectFactory_ = objectFactory;
    netManager_ = netManager;
    SetTargetWindow(this);
    if (!(style & (wxHSCROLL | wxVSCROLL)))
        style |= wxHSCROLL | wxVSCROLL;
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, name))
        return false;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetMinSize(wxSize(400, 300));
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    SetScrollRate(10, 10);
    SetSizer(sizer);
    return true;
}

wxIMPLEMENT_DYNAMIC_CLASS(NetQueueItem, wxPanel);

NetQueueItem::NetQueueItem(NetQueueControl* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool NetQueueItem::Create(NetQueueControl* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                          long style, const wxString& name)
{
    parent_ = parent;
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return false;
    wxFont small = GetFont();
    small.SetPointSize(small.GetPointSize() - 2);
    SetBackgroundColour(wxColour(236, 244, 255));
    korta::ControlsObjectFactory* factory = parent->GetObjectFactory();
    itemText_ = factory->CreateStaticText(this, wxID_ANY, "file", wxDefaultPosition, wxDefaultSize, 0);
    progressText_ = factory->CreateStaticText(this, wxID_ANY, "progress", wxDefaultPosition, wxDefaultSize, 0);
    gaugeProgress_ = factory->CreateGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(50, 16), wxGA_HORIZONTAL);
    btnCancel_ = factory->CreateBitmapButton(
        this, wxID_CANCEL, wxArtProvider::GetBitmap(wxART_CROSS_MARK, wxART_CMN_DIALOG, wxSize(8, 8)),
        wxDefaultPosition, wxDefaultSize);
    statusText_ =
        factory->CreateStaticText(this, wxID_ANY, "status", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
    for (wxStaticText* text : {itemText_, progressText_, statusText_})
        text->SetFont(small);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(itemText_, 1, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 0);
    top->Add(statusText_, 0, wxTOP | wxLEFT | wxRIGHT, 0);
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(gaugeProgress_, 1, wxALIGN_CENTER_VERTICAL, 0);
    middle->Add(btnCancel_, 0, wxLEFT | wxRIGHT, 3);
    auto* row = new wxBoxSizer(wxVERTICAL);
    row->Add(top, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 3);
    row->Add(middle, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 3);
    row->Add(progressText_, 0, wxEXPAND | wxALL, 3);
    SetSizer(row);
    return true;
}
