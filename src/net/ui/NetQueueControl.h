// The transfer queue: a scrolled panel holding one row per transfer that posts progress. A begin notice makes a
// row at the top, progress notices update it, the end notice marks it finished and moves it to the bottom, where
// it stays until "Clear List". A row's cancel button asks the transfer's worker to abort. Main thread.
//
// What each row shows is kept for every transfer, but a row's windows are made only once the row is on screen
// (or a reader asks for the rows), and windows gone off screen show the rows coming on: a hundred quick
// transfers then cost a screenful of rows' windows, not a hundred. That screenful is made ahead, while the queue
// is seen and no transfer waits for it.
#pragma once

#include <map>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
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
    // The rows top to bottom; rows not yet on screen are made for the reader.
    std::vector<NetQueueItem*> Rows() const;
    // The transfers finished so far, on screen or not; makes no row.
    int CountDone() const;

    // What one row shows, kept whether or not its windows exist.
    struct Transfer {
        wxString accountId, registrantId, threadId, operationId;
        wxString name, status, bottom;
        // The share, the byte counts and the finish time are written into the texts when a row first shows
        // them: most notices reach rows that have no windows, or are replaced before they are painted.
        enum class Status { Text, Downloading, Uploading } statusKind = Status::Text;
        int statusPercent = 0; // the share the status names, kept when a stop or an end clears the bar
        enum class Bottom { Text, Counts, Finished } bottomKind = Bottom::Text;
        wxULongLong currentBytes = 0; // the counts' bytes so far; finished, `bottom` holds the address
        wxDateTime finishedAt; // a transfer that finished well: its status ends with this time
        // Writes what is pending into `status` and `bottom`.
        void Settle();
        int percent = 0;
        bool pulsing = false; // bytes come without a known total
        bool stopped = false; // the worker is stopping at an abort request
        bool done = false;
        wxULongLong totalSize = 0;
    };

    // Scrolling brings other rows on screen.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

protected:
    void OnProgressResponse(wxCommandEvent& event);
    void OnBtnCancel(wxCommandEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnClearList(wxCommandEvent& event);
    void OnDelayedClearList(wxCommandEvent& event);

    korta::ControlsObjectFactory* objectFactory_ = nullptr;
    korta::NetManager* netManager_ = nullptr;
    korta::RegistrantUID registrantId_;
    // Every transfer by operation id, with its row once made; the toolkit's window tree owns the rows.
    struct Queued {
        Transfer shown;
        NetQueueItem* row = nullptr;
        bool stale = false; // the row's windows show an older state
    };
    std::map<wxString, Queued> queuedItems_;
    // Operation ids top to bottom.
    std::vector<wxString> order_;

private:
    void Begin(const korta::NetEventData& data);
    void Progress(const korta::NetEventData& data);
    void End(const korta::NetEventData& data);
    Queued* Find(const wxString& operationId);
    // Shows an entry's changed state in its row, when it has one.
    void ShowInRow(Queued& entry);
    // Whether a row put at the bottom of the queue would be in sight.
    bool BottomInSight() const;
    NetQueueItem* NewRow();
    // Gives an entry a spare row or a new one.
    NetQueueItem* MakeRow(Queued& entry);
    // Makes spare rows until a screenful of rows has windows, measuring both heights of a row on the way.
    void MakeRowsAhead();
    // Puts a spare row out of sight.
    void Park(NetQueueItem* row);
    // Gives the rows on screen windows, taking them from the rows gone off it, then places the rows and
    // stand-ins of a row's height for those without windows.
    void Relayout();
    // Fills the sizer; returns how many windows placed by others come before the transfers' rows.
    std::size_t PlaceRows();
    int StandInHeight(bool done) const;
    // A row added or finished lays the queue out again a moment later, once for all that came meanwhile:
    // laying out every row at each of a hundred quick transfers' start and end kept the window thread busy.
    void RelayoutSoon();

    // Rows whose notices came over the progress budget show them at its next turn.
    void ShowStaleRows();

    wxTimer relayoutTimer_;
    wxTimer refreshTimer_;
    // A made row's height while running and once done (without its bar), measured on the first of each.
    int rowHeight_[2] = {0, 0};
    bool scrolledPending_ = false;
    // Rows gone off screen or made ahead, out of sight until a row coming on screen needs windows.
    std::vector<NetQueueItem*> spareRows_;
    // What the sizer holds, top to bottom: a window, or the height of a row without one.
    struct Placed {
        wxWindow* window = nullptr;
        wxSize size;
        bool operator==(const Placed& other) const { return window == other.window && size == other.size; }
    };
    std::vector<Placed> placed_;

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
    // The texts are made in `textFont`, else in the row's font made smaller.
    bool Create(NetQueueControl* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name, const wxFont& textFont = wxNullFont);

    wxStaticText* GetItemText() const { return itemText_; }
    wxStaticText* GetStatusText() const { return statusText_; }
    wxStaticText* GetProgressText() const { return progressText_; }
    wxGauge* GetGauge() const { return gaugeProgress_; }
    wxBitmapButton* GetCancelButton() const { return btnCancel_; }
    bool IsDone() const { return done_; }
    wxString GetOperationId() const { return operationId_; }
    // Puts a transfer's state into the row's texts, bar and button, touching only what changed (every label
    // set is measured again by the toolkit); whether the row must be laid out again.
    bool ShowTransfer(const NetQueueControl::Transfer& transfer);
    bool SendIdleEvents(wxIdleEvent& event) override;
    // A spare row waiting out of sight takes no focus.
    bool AcceptsFocus() const override { return !parked_ && wxPanel::AcceptsFocus(); }
    bool AcceptsFocusFromKeyboard() const override { return !parked_ && wxPanel::AcceptsFocusFromKeyboard(); }
    bool AcceptsFocusRecursively() const override { return !parked_ && wxPanel::AcceptsFocusRecursively(); }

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
    bool idleDue_ = true;
    bool parked_ = false;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(NetQueueItem);
    wxDECLARE_EVENT_TABLE();
};
