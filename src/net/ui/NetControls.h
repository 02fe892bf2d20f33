// The remote-file library's account tree, transfer queue and queue rows, and the factory through which the
// library makes them and every child control of theirs, so that a host can hand it themed controls instead.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

class NetQueueControl;

namespace korta {

class NetManager;

class ControlsObjectFactory {
public:
    virtual ~ControlsObjectFactory() = default;
    virtual wxWindow* CreateNetTreeControl(NetManager* netManager, wxWindow* parent, wxWindowID id,
                                           const wxPoint& pos, const wxSize& size, long style);
    // The plain queue keeps the library's own place and size: the arguments are not used.
    virtual wxWindow* CreateNetQueueControl(NetManager* netManager, wxWindow* parent, wxWindowID id,
                                            const wxPoint& pos, const wxSize& size);
    virtual wxStaticText* CreateStaticText(wxWindow* parent, wxWindowID id, const wxString& label,
                                           const wxPoint& pos, const wxSize& size, long style);
    virtual wxGauge* CreateGauge(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos,
                                 const wxSize& size, long style);
    virtual wxBitmapButton* CreateBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                               const wxPoint& pos, const wxSize& size);
    virtual wxButton* CreateButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                   const wxSize& size, long style);
    virtual wxWindow* CreateNetQueueItem(NetQueueControl* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style);
};

} // namespace korta

// The tree of accounts and remote folders.
class NetTreeControl : public wxTreeCtrl {
public:
    NetTreeControl() = default;
    NetTreeControl(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                   const wxSize& size, long style, const wxValidator& validator, const wxString& name);

    korta::NetManager* GetNetManager() const { return netManager_; }

protected:
    korta::NetManager* netManager_ = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(NetTreeControl);
};

// The transfer queue: a scrolled panel holding one row per transfer, newest on top.
class NetQueueControl : public wxScrolledWindow {
public:
    NetQueueControl() = default;
    NetQueueControl(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager, wxWindow* parent,
                    wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name);
    bool Create(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager, wxWindow* parent,
                wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name);

    korta::ControlsObjectFactory* GetObjectFactory() const { return objectFactory_; }

protected:
    korta::ControlsObjectFactory* objectFactory_ = nullptr;
    korta::NetManager* netManager_ = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(NetQueueControl);
};

// One row of the queue: the file name and its state on the top line, the bar and its cancel button below,
// the byte counts or the result at the bottom.
class NetQueueItem : public wxPanel {
public:
    NetQueueItem() = default;
    NetQueueItem(NetQueueControl* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                 const wxString& name);
    bool Create(NetQueueControl* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name);

    wxStaticText* GetItemText() const { return itemText_; }
    wxStaticText* GetStatusText() const { return statusText_; }
    wxStaticText* GetProgressText() const { return progressText_; }
    wxGauge* GetGauge() const { return gaugeProgress_; }
    wxBitmapButton* GetCancelButton() const { return btnCancel_; }

protected:
    NetQueueControl* parent_ = nullptr;
    wxStaticText* itemText_ = nullptr;
    wxStaticText* statusText_ = nullptr;
    wxStaticText* progressText_ = nullptr;
    wxGauge* gaugeProgress_ = nullptr;
    wxBitmapButton* btnCancel_ = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(NetQueueItem);
};
