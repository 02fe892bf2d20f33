// The transfer queue: a scrolled panel holding one row per transfer that posts progress. A begin notice makes a
// row at the top, progress notices update it, the end notice marks it finished and moves it to the bottom, where
// it stays until "Clear List". A row's cancel button asks the transfer's worker to abort. Main thread.
#pragma once

#include <map>

#include <wx/bmpbuttn.h>
#include <wx/gauge.h>
#include <wx/longlong.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "net/NetManager.h"
#include "net/TransferProgressText.h"

namespace korta {
class ControlsObjectFactory;
}

class NetQueueItem;

// The id of the context menu's "Clear List" entry.
inline constexpr int ID_QUEUE_CLEAR_LIST = 20000;

class NetQueueControl : public wxScrolledWindow, protected korta::NetStupidLegacyHack {
public:
    NetQueueControl();
    NetQueueControl(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager, wxWindow* parent,
                    wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name);
    ~NetQueueControl() override;
    bool Create(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager, wxWindow* parent,
                wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name);

    korta::ControlsObjectFactory* GetObjectFactory() const { return objectFactory_; }
    korta::RegistrantUID GetUUID() const { return registrantId_; }
    // The manager goes before the control: a cancel then reaches nothing.
    void ForgetManager() { netManager_ = nullptr; }
    // Removes the finished rows; running ones keep their place.
    void ClearList();
    // One budget for all rows of all queues, so a busy batch cannot keep the window thread repainting.
    static korta::ProgressThrottle& ProgressBudget();
    // The rows top to bottom, as the control's sizer holds them.
    std::vector<NetQueueItem*> Rows() const;

protected:
    void OnProgressResponse(wxCommandEvent& event);
    void OnBtnCancel(wxCommandEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnClearList(wxCommandEvent& event);
    void OnDelayedClearList(wxCommandEvent& event);

    korta::ControlsObjectFactory* objectFactory_ = nullptr;
    korta::NetManager* netManager_ = nullptr;
    korta::RegistrantUID registrantId_;
    std::map<wxString, NetQueueItem*> queuedItems_;

private:
    void Begin(const korta::NetEventData& data);
    void Progress(const korta::NetEventData& data);
    void End(const korta::NetEventData& data);
    NetQueueItem* RowOf(const wxString& operationId) const;
    void Relayout();
    // A row added or finished lays the queue out again a moment later, once for all that came meanwhile:
    // laying out every row at each of a hundred quick transfers' start and end kept the window thread busy.
    void RelayoutSoon();

    wxTimer relayoutTimer_;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(NetQueueControl);
    wxDECLARE_EVENT_TABLE();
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
    bool IsDone() const { return done_; }
    wxString GetOperationId() const { return operationId_; }

protected:
    friend class NetQueueControl;

    NetQueueControl* parent_ = nullptr;
    wxStaticText* itemText_ = nullptr;
    wxStaticText* statusText_ = nullptr;
    wxStaticText* progressText_ = nullptr;
    wxGauge* gaugeProgress_ = nullptr;
    wxBitmapButton* btnCancel_ = nullptr;
    wxULongLong totalSize_ = 0;
    wxString accountId_;
    wxString registrantId_;
    wxString threadId_;
    wxString operationId_;
    bool done_ = false;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(NetQueueItem);
    wxDECLARE_EVENT_TABLE();
};
