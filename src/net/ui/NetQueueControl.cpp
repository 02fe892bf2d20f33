// The transfer queue's rows and how the library's progress notices make, move and finish them.
#include "net/ui/NetQueueControl.h"

#include <chrono>
#include <memory>

#include <wx/artprov.h>
#include <wx/datetime.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "foundation/text/HexCodec.h"
#include "net/NetEvents.h"
#include "net/NetThreadFileBased.h"
#include "net/TransferProgressText.h"
#include "net/ui/NetControls.h"

namespace {

// Clearing runs from the event queue, after the menu that asked for it has closed.
const wxEventType DELAYED_CLEAR_LIST_EVENT_TYPE = wxNewEventType();

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(NetQueueControl, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(NetQueueControl, wxScrolledWindow)
    EVT_MENU(ID_QUEUE_CLEAR_LIST, NetQueueControl::OnClearList)
    EVT_CONTEXT_MENU(NetQueueControl::OnContextMenu)
    EVT_BUTTON(wxID_ANY, NetQueueControl::OnBtnCancel)
    wx__DECLARE_EVT1(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN,
                     wxCommandEventHandler(NetQueueControl::OnProgressResponse))
    wx__DECLARE_EVT1(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_PROGRESS,
                     wxCommandEventHandler(NetQueueControl::OnProgressResponse))
    wx__DECLARE_EVT1(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_PROGRESS_END,
                     wxCommandEventHandler(NetQueueControl::OnProgressResponse))
    wx__DECLARE_EVT1(DELAYED_CLEAR_LIST_EVENT_TYPE, wxID_ANY, wxCommandEventHandler(NetQueueControl::OnDelayedClearList))
wxEND_EVENT_TABLE()

korta::ProgressThrottle& NetQueueControl::ProgressBudget()
{
    static korta::ProgressThrottle throttle(500);
    return throttle;
}

NetQueueControl::NetQueueControl() : registrantId_(korta::GenerateUUID()) {}

NetQueueControl::NetQueueControl(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager,
                                 wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& name)
    : NetQueueControl()
{
    Create(objectFactory, netManager, parent, id, pos, size, style, name);
}

NetQueueControl::~NetQueueControl() { queuedItems_.clear(); }

bool NetQueueControl::Create(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager,
                             wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
{
    objectFactory_ = objectFactory;
    netManager_ = netManager;
    SetTargetWindow(this);
    relayoutTimer_.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Relayout(); }, relayoutTimer_.GetId());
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

std::vector<NetQueueItem*> NetQueueControl::Rows() const
{
    std::vector<NetQueueItem*> rows;
    if (wxSizer* sizer = GetSizer())
        for (wxSizerItem* item : sizer->GetChildren())
            if (auto* row = wxDynamicCast(item->GetWindow(), NetQueueItem))
                rows.push_back(row);
    return rows;
}

NetQueueItem* NetQueueControl::RowOf(const wxString& operationId) const
{
    const auto found = queuedItems_.find(operationId);
    return found == queuedItems_.end() ? nullptr : found->second;
}

void NetQueueControl::Relayout()
{
    GetSizer()->Layout();
    FitInside();
}

void NetQueueControl::RelayoutSoon()
{
    // Soon enough to look immediate, seldom enough that a burst of rows costs one layout.
    constexpr int kRelayoutDelayMs = 40;
    if (!relayoutTimer_.IsRunning())
        relayoutTimer_.StartOnce(kRelayoutDelayMs);
}

void NetQueueControl::OnProgressResponse(wxCommandEvent& event)
{
    std::unique_ptr<wxClientData> payload(event.GetClientObject());
    event.SetClientObject(nullptr);
    const auto* data = dynamic_cast<const korta::NetEventData*>(payload.get());
    if (!data)
        return;
    if (event.GetId() == korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN)
        Begin(*data);
    else if (event.GetId() == korta::kortaID_NET_PROTOCOL_PROGRESS)
        Progress(*data);
    else if (event.GetId() == korta::kortaID_NET_PROTOCOL_PROGRESS_END)
        End(*data);
}

void NetQueueControl::Begin(const korta::NetEventData& data)
{
    if (RowOf(data.operationId_))
        return;
    auto* row = wxDynamicCast(
        objectFactory_->CreateNetQueueItem(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxTAB_TRAVERSAL | wxBORDER_NONE),
        NetQueueItem);
    if (!row)
        return;
    row->accountId_ = data.accountId_;
    row->operationId_ = data.operationId_;
    row->registrantId_ = data.registrantId_;
    row->threadId_ = data.threadId_;
    queuedItems_[data.operationId_] = row;
    row->itemText_->SetLabel(data.name_);
    row->statusText_->SetLabel(_("Queued"));
    row->progressText_->SetLabel(_("Waiting on server..."));
    GetSizer()->Insert(0, row, 0, wxEXPAND | wxALL, 1);
    row->Layout();
    RelayoutSoon();
}

void NetQueueControl::Progress(const korta::NetEventData& data)
{
    // Counted before the row is looked for: a notice for no row spends the budget too.
    if (!ProgressBudget().Pass(NowMs()))
        return;
    NetQueueItem* row = RowOf(data.operationId_);
    if (!row)
        return;
    const double total = data.totalBytes_;
    const double current = data.currentBytes_;
    if (total > 0 && current >= 0) {
        row->totalSize_ = static_cast<wxULongLong_t>(total);
        const int percent = korta::TransferPercent(current, total);
        row->gaugeProgress_->SetValue(percent);
        const wxString shown = wxString::Format("%d%%", percent);
        if (data.command_ == korta::FileDownloadCmd)
            row->statusText_->SetLabel(_("Downloading ") + shown);
        else if (data.command_ == korta::FileUploadCmd)
            row->statusText_->SetLabel(_("Uploading ") + shown);
        row->progressText_->SetLabel(korta::TransferByteText(static_cast<wxULongLong_t>(current)) + " / " +
                                     korta::TransferByteText(row->totalSize_));
    } else if (current > 0) {
        row->gaugeProgress_->Pulse();
    }
    if (!data.success_) {
        // The worker is stopping this transfer at an abort request.
        row->progressText_->SetLabel(_("Canceled"));
        row->gaugeProgress_->SetValue(0);
        row->gaugeProgress_->Disable();
        row->btnCancel_->Disable();
    }
    row->Refresh();
    row->Layout();
}

void NetQueueControl::End(const korta::NetEventData& data)
{
    NetQueueItem* row = RowOf(data.operationId_);
    if (!row)
        return;
    row->done_ = true;
    if (data.success_) {
        const wxString when = wxDateTime::Now().Format("%X");
        if (data.command_ == korta::FileDownloadCmd)
            row->statusText_->SetLabel(_("Download Complete ") + when);
        else if (data.command_ == korta::FileUploadCmd)
            row->statusText_->SetLabel(_("Upload Complete ") + when);
        row->progressText_->SetLabel(korta::TransferByteText(row->totalSize_) + " - " + data.url_);
    } else {
        if (data.command_ == korta::FileDownloadCmd)
            row->statusText_->SetLabel(_("Download Failed"));
        else if (data.command_ == korta::FileUploadCmd)
            row->statusText_->SetLabel(_("Upload Failed"));
        row->progressText_->SetLabel(data.error_);
    }
    row->gaugeProgress_->SetValue(0);
    row->gaugeProgress_->Disable();
    row->btnCancel_->Disable();
    row->gaugeProgress_->Hide();
    row->btnCancel_->Hide();
    row->Refresh();
    row->Layout();
    // Finished rows gather below the running ones, in the order they finished.
    GetSizer()->Detach(row);
    GetSizer()->Add(row, 0, wxEXPAND | wxALL, 1);
    RelayoutSoon();
}

void NetQueueControl::OnBtnCancel(wxCommandEvent& event)
{
    auto* button = wxDynamicCast(event.GetEventObject(), wxWindow);
    auto* row = button ? wxDynamicCast(button->GetParent(), NetQueueItem) : nullptr;
    if (!row || !netManager_)
        return;
    // The manager keeps its own operations' workers under its id joined to the operation's.
    wxString key = row->registrantId_;
    if (key == netManager_->GetRegistrantId())
        key += row->operationId_;
    wxString threadId = row->threadId_;
    if (korta::NetThreadFileBased* worker = GetRegisteredThread(netManager_, row->accountId_, key, threadId, false))
        worker->Abort(row->operationId_);
}

void NetQueueControl::OnContextMenu(wxContextMenuEvent&)
{
    wxMenu menu;
    menu.Append(ID_QUEUE_CLEAR_LIST, _("Clear List"), wxEmptyString);
    PopupMenu(&menu);
}

void NetQueueControl::OnClearList(wxCommandEvent&)
{
    wxCommandEvent later(DELAYED_CLEAR_LIST_EVENT_TYPE, 0);
    wxPostEvent(this, later);
}

void NetQueueControl::OnDelayedClearList(wxCommandEvent&) { ClearList(); }

void NetQueueControl::ClearList()
{
    for (auto entry = queuedItems_.begin(); entry != queuedItems_.end();) {
        NetQueueItem* row = entry->second;
        if (row && row->done_) {
            GetSizer()->Detach(row);
            row->Destroy();
            entry = queuedItems_.erase(entry);
        } else {
            ++entry;
        }
    }
    GetSizer()->Layout();
    Refresh(true);
    FitInside();
}

wxIMPLEMENT_DYNAMIC_CLASS(NetQueueItem, wxPanel);

wxBEGIN_EVENT_TABLE(NetQueueItem, wxPanel)
wxEND_EVENT_TABLE()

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
