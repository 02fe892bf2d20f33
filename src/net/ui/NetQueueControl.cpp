// The transfer queue's rows and how the library's progress notices make, move and finish them.
#include "net/ui/NetQueueControl.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <tuple>

#include <gtk/gtk.h>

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

// How often progress is painted, for all rows of all queues.
constexpr int kRefreshMs = 500;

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
    static korta::ProgressThrottle throttle(kRefreshMs);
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

NetQueueControl::~NetQueueControl()
{
    queuedItems_.clear();
    order_.clear();
}

bool NetQueueControl::Create(korta::ControlsObjectFactory* objectFactory, korta::NetManager* netManager,
                             wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
{
    objectFactory_ = objectFactory;
    netManager_ = netManager;
    SetTargetWindow(this);
    relayoutTimer_.SetOwner(this);
    refreshTimer_.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent& event) {
        if (&event.GetTimer() == &relayoutTimer_)
            Relayout();
        else if (&event.GetTimer() == &refreshTimer_)
            ShowStaleRows();
        else
            event.Skip();
    });
    // A taller queue shows more rows.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        RelayoutSoon();
    });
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
    // A reader gets every row, so rows off screen are made here; the control's look is not what is read.
    auto* self = const_cast<NetQueueControl*>(this);
    std::vector<NetQueueItem*> rows;
    bool made = false;
    for (const wxString& operation : order_) {
        Queued& entry = self->queuedItems_[operation];
        if (!entry.row) {
            self->MakeRow(entry);
            made = true;
        } else if (entry.stale) {
            self->ShowInRow(entry);
        }
        if (entry.row)
            rows.push_back(entry.row);
    }
    if (made)
        self->PlaceRows();
    return rows;
}

int NetQueueControl::CountDone() const
{
    int done = 0;
    for (const auto& entry : queuedItems_)
        done += entry.second.shown.done ? 1 : 0;
    return done;
}

NetQueueControl::Queued* NetQueueControl::Find(const wxString& operationId)
{
    const auto found = queuedItems_.find(operationId);
    return found == queuedItems_.end() ? nullptr : &found->second;
}

NetQueueItem* NetQueueControl::NewRow()
{
    return wxDynamicCast(objectFactory_->CreateNetQueueItem(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                            wxTAB_TRAVERSAL | wxBORDER_NONE),
                         NetQueueItem);
}

NetQueueItem* NetQueueControl::MakeRow(Queued& entry)
{
    NetQueueItem* row = nullptr;
    entry.shown.Settle();
    if (!spareRows_.empty()) {
        // A row gone off screen, or made ahead, shows the newcomer: new labels cost far less than new windows.
        row = spareRows_.back();
        spareRows_.pop_back();
        row->ShowTransfer(entry.shown);
        row->parked_ = false;
        if (!row->IsShown())
            row->Show();
    } else {
        row = NewRow();
        if (!row)
            return nullptr;
        row->ShowTransfer(entry.shown);
    }
    entry.row = row;
    entry.stale = false;
    row->Layout();
    return row;
}

void NetQueueControl::ShowInRow(Queued& entry)
{
    // Changed texts, bar and button repaint themselves; the row is not painted again as a whole.
    entry.stale = false;
    NetQueueItem* row = entry.row;
    if (!row)
        return;
    entry.shown.Settle();
    if (row->ShowTransfer(entry.shown))
        row->Layout();
}

bool NetQueueControl::BottomInSight() const
{
    const int bottom = CalcUnscrolledPosition(wxPoint(0, GetClientSize().y)).y;
    return GetVirtualSize().y - StandInHeight(true) < bottom;
}

int NetQueueControl::StandInHeight(bool done) const
{
    // The measured height of its state, else the other state's, else a guess that the first row made corrects.
    const int measured = rowHeight_[done ? 1 : 0];
    if (measured > 0)
        return measured;
    return rowHeight_[done ? 0 : 1] > 0 ? rowHeight_[done ? 0 : 1] : 3 * GetCharHeight() + 16;
}

std::size_t NetQueueControl::PlaceRows()
{
    wxSizer* sizer = GetSizer();
    // Windows that others put into the sizer keep their place above the transfers' rows.
    std::vector<wxWindow*> others;
    for (wxSizerItem* item : sizer->GetChildren()) {
        auto* row = wxDynamicCast(item->GetWindow(), NetQueueItem);
        const Queued* entry = row ? Find(row->GetOperationId()) : nullptr;
        if (item->GetWindow() && !(entry && entry->row == row))
            others.push_back(item->GetWindow());
    }
    std::vector<Placed> placing;
    placing.reserve(others.size() + order_.size());
    for (wxWindow* window : others)
        placing.push_back({window, window->GetEffectiveMinSize()});
    for (const wxString& operation : order_) {
        const Queued& entry = queuedItems_[operation];
        if (entry.row) {
            // Measured again each time: the toolkit shows a new row's smaller font only after restyling it.
            const wxSize size = entry.row->GetSizer()->GetMinSize();
            rowHeight_[entry.shown.done ? 1 : 0] = size.y;
            placing.push_back({entry.row, size});
        } else {
            placing.push_back({nullptr, wxSize(0, StandInHeight(entry.shown.done))});
        }
    }
    sizer->Clear(false);
    for (const Placed& item : placing) {
        if (item.window)
            sizer->Add(item.window, 0, wxEXPAND | wxALL, 1);
        else
            sizer->Add(item.size.x, item.size.y, 0, wxEXPAND | wxALL, 1);
    }
    // Every window keeps its place when all up to the last one stand as before: only rows without windows,
    // out of sight below, came or went, and at most the scrolled area changes. Laying the queue out again
    // had the toolkit allocate every row on screen, and each row its texts, at every layout of a busy batch.
    const auto lastWindow = [](const std::vector<Placed>& items) {
        const auto last = std::find_if(items.rbegin(), items.rend(), [](const Placed& item) { return item.window; });
        return static_cast<std::size_t>(items.rend() - last);
    };
    const std::size_t windows = lastWindow(placing);
    const bool windowsStay = windows == lastWindow(placed_) && placed_.size() >= windows &&
                             std::equal(placing.begin(), placing.begin() + windows, placed_.begin());
    const bool same = placing == placed_;
    placed_ = std::move(placing);
    if (same)
        return others.size();
    // Setting the scrolled area lays the queue out as well while its layout is automatic.
    const bool autoLayout = GetAutoLayout();
    SetAutoLayout(autoLayout && !windowsStay);
    FitInside();
    SetAutoLayout(autoLayout);
    if (!autoLayout && !windowsStay)
        Layout();
    return others.size();
}

void NetQueueControl::Relayout()
{
    // Where each row falls, from the heights known, before anything is laid out: rows on screen get windows,
    // rows off it give theirs up to the spares, so the toolkit moves only what is seen.
    const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y;
    const int bottom = top + GetClientSize().y;
    int y = 0;
    for (wxSizerItem* item : GetSizer()->GetChildren()) {
        auto* row = wxDynamicCast(item->GetWindow(), NetQueueItem);
        const Queued* entry = row ? Find(row->GetOperationId()) : nullptr;
        if (item->GetWindow() && !(entry && entry->row == row))
            y += item->GetMinSizeWithBorder().y;
    }
    constexpr int kBorders = 2;
    std::vector<Queued*> wanting;
    for (const wxString& operation : order_) {
        Queued& entry = queuedItems_[operation];
        // A row whose windows still show an older state is reckoned at the height of the state it will show.
        const int height = (entry.row && !entry.stale ? entry.row->GetSizer()->GetMinSize().y
                                                      : StandInHeight(entry.shown.done)) +
                           kBorders;
        const bool onScreen = y < bottom && y + height > top;
        if (onScreen && !entry.row) {
            wanting.push_back(&entry);
        } else if (onScreen && entry.stale) {
            ShowInRow(entry);
        } else if (!onScreen && entry.row) {
            // Kept shown for a row coming on screen: hiding a row's windows and showing them again at once
            // had the toolkit allocate and paint the whole queue.
            GetSizer()->Detach(entry.row);
            spareRows_.push_back(entry.row);
            entry.row = nullptr;
        }
        y += height;
    }
    bool made = false;
    for (Queued* entry : wanting)
        made = MakeRow(*entry) != nullptr || made;
    for (NetQueueItem* spare : spareRows_)
        Park(spare);
    MakeRowsAhead();
    const std::size_t first = PlaceRows();
    if (!made)
        return;
    // A first row of its kind may be of another height than its stand-in and bring another row on screen.
    const wxRect screen(wxPoint(0, 0), GetClientSize());
    std::size_t index = 0;
    for (wxSizerItem* item : GetSizer()->GetChildren())
        if (index++ >= first && item->IsSpacer() && item->GetRect().Intersects(screen)) {
            RelayoutSoon();
            return;
        }
}

void NetQueueControl::MakeRowsAhead()
{
    // Made while the queue is seen and quiet, so that the first rows of a batch take spares; a queue never
    // shown makes none.
    if (!IsShownOnScreen() || GetClientSize().y <= 0)
        return;
    std::size_t rows = spareRows_.size();
    for (const auto& entry : queuedItems_)
        rows += entry.second.row ? 1 : 0;
    // As many as the finished rows, the smaller ones, that fit on screen, and one cut at each edge once scrolled;
    // the first row made measures them.
    constexpr int kBorders = 2;
    const auto fit = [this] {
        return static_cast<std::size_t>(GetClientSize().y / (StandInHeight(true) + kBorders)) + 2;
    };
    while (rows < fit()) {
        NetQueueItem* row = NewRow();
        if (!row)
            return;
        // Measured as it will be seen, running and finished, while nothing waits for it.
        Transfer sample;
        sample.name = "file";
        sample.status = _("Queued");
        sample.bottom = _("Waiting on server...");
        row->ShowTransfer(sample);
        rowHeight_[0] = row->GetSizer()->GetMinSize().y;
        sample.done = true;
        row->ShowTransfer(sample);
        rowHeight_[1] = row->GetSizer()->GetMinSize().y;
        Park(row);
        spareRows_.push_back(row);
        ++rows;
    }
}

void NetQueueControl::Park(NetQueueItem* row)
{
    // A finished row's look has no bar or button: it waits shown, out of sight to the left of the rows, passed
    // by the keyboard, as showing a hidden row again had the toolkit set up and measure all of its windows anew.
    // A running one is hidden, its cancel button out of the keyboard's reach too.
    if (!row->IsDone()) {
        if (row->IsShown())
            row->Hide();
        return;
    }
    row->parked_ = true;
    if (!row->IsShown())
        row->Show();
    constexpr int kParkedX = -10000; // left of the scrolled area, never in sight whatever the scroll
    row->Move(CalcScrolledPosition(wxPoint(kParkedX, 0)));
}

void NetQueueControl::RelayoutSoon()
{
    // Soon enough to look immediate, seldom enough that a burst of rows costs one layout.
    constexpr int kRelayoutDelayMs = 40;
    if (!relayoutTimer_.IsRunning())
        relayoutTimer_.StartOnce(kRelayoutDelayMs);
}

void NetQueueControl::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    wxScrolledWindow::ScrollWindow(dx, dy, rect);
    if (!scrolledPending_) {
        scrolledPending_ = true;
        CallAfter([this] {
            scrolledPending_ = false;
            Relayout();
        });
    }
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
    if (Find(data.operationId_))
        return;
    Transfer& shown = queuedItems_[data.operationId_].shown;
    shown.accountId = data.accountId_;
    shown.operationId = data.operationId_;
    shown.registrantId = data.registrantId_;
    shown.threadId = data.threadId_;
    shown.name = data.name_;
    shown.status = _("Queued");
    shown.bottom = _("Waiting on server...");
    order_.insert(order_.begin(), data.operationId_);
    // The row's windows come with the next layout, if it is still on screen then.
    RelayoutSoon();
}

void NetQueueControl::Progress(const korta::NetEventData& data)
{
    // Counted before the row is looked for: a notice for no row spends the budget too. The budget limits
    // what is painted, not what is kept: a row shows its last notice later, and its end the bytes it had.
    const bool paint = ProgressBudget().Pass(NowMs());
    Queued* entry = Find(data.operationId_);
    if (!entry)
        return;
    Transfer& shown = entry->shown;
    // What the row is doing, apart from its counts: a change of it is shown at once, budget or not.
    const auto state = [&shown] { return std::make_tuple(shown.totalSize != 0, shown.pulsing, shown.stopped); };
    const auto stateBefore = state();
    const double total = data.totalBytes_;
    const double current = data.currentBytes_;
    if (total > 0 && current >= 0) {
        shown.totalSize = static_cast<wxULongLong_t>(total);
        shown.percent = korta::TransferPercent(current, total);
        shown.pulsing = false;
        shown.statusPercent = shown.percent;
        shown.finishedAt = wxInvalidDateTime; // a late notice's share takes the place of an end's time
        if (data.command_ == korta::FileDownloadCmd)
            shown.statusKind = Transfer::Status::Downloading;
        else if (data.command_ == korta::FileUploadCmd)
            shown.statusKind = Transfer::Status::Uploading;
        shown.currentBytes = static_cast<wxULongLong_t>(current);
        shown.bottomKind = Transfer::Bottom::Counts;
    } else if (current > 0) {
        shown.pulsing = true;
    }
    if (!data.success_) {
        // The worker is stopping this transfer at an abort request.
        shown.bottom = _("Canceled");
        shown.bottomKind = Transfer::Bottom::Text;
        shown.percent = 0;
        shown.pulsing = false;
        shown.stopped = true;
    }
    if (paint || state() != stateBefore) {
        ShowInRow(*entry);
    } else {
        entry->stale = true;
        if (!refreshTimer_.IsRunning())
            refreshTimer_.StartOnce(kRefreshMs);
    }
}

void NetQueueControl::Transfer::Settle()
{
    if (statusKind != Status::Text)
        status = (statusKind == Status::Downloading ? _("Downloading ") : _("Uploading ")) +
                 wxString::Format("%d%%", statusPercent);
    statusKind = Status::Text;
    if (bottomKind == Bottom::Counts)
        bottom = korta::TransferByteText(currentBytes) + " / " + korta::TransferByteText(totalSize);
    else if (bottomKind == Bottom::Finished)
        bottom = korta::TransferByteText(totalSize) + " - " + bottom;
    bottomKind = Bottom::Text;
    if (finishedAt.IsValid())
        status += finishedAt.Format("%X");
    finishedAt = wxInvalidDateTime;
}

void NetQueueControl::ShowStaleRows()
{
    for (const wxString& operation : order_)
        if (Queued& entry = queuedItems_[operation]; entry.stale && entry.row)
            ShowInRow(entry);
}

void NetQueueControl::End(const korta::NetEventData& data)
{
    Queued* entry = Find(data.operationId_);
    if (!entry)
        return;
    Transfer& shown = entry->shown;
    shown.done = true;
    const bool file = data.command_ == korta::FileDownloadCmd || data.command_ == korta::FileUploadCmd;
    if (file)
        shown.statusKind = Transfer::Status::Text; // the status set below replaces the share
    if (data.success_) {
        if (data.command_ == korta::FileDownloadCmd)
            shown.status = _("Download Complete ");
        else if (data.command_ == korta::FileUploadCmd)
            shown.status = _("Upload Complete ");
        if (file)
            shown.finishedAt = wxDateTime::UNow(); // the moment it ended, written when a row shows it
        shown.bottom = data.url_;
        shown.bottomKind = Transfer::Bottom::Finished;
    } else {
        if (data.command_ == korta::FileDownloadCmd)
            shown.status = _("Download Failed");
        else if (data.command_ == korta::FileUploadCmd)
            shown.status = _("Upload Failed");
        shown.bottom = data.error_;
        shown.bottomKind = Transfer::Bottom::Text;
    }
    shown.percent = 0;
    shown.pulsing = false;
    // Finished rows gather below the running ones, in the order they finished. One that goes out of sight
    // there is only moved by the next layout: setting its texts first would have the toolkit measure and
    // paint a row that is about to leave, at every end of a busy batch.
    if (BottomInSight())
        ShowInRow(*entry);
    else
        entry->stale = true;
    order_.erase(std::find(order_.begin(), order_.end(), data.operationId_));
    order_.push_back(data.operationId_);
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
    std::vector<wxString> kept;
    for (const wxString& operation : order_) {
        Queued& entry = queuedItems_[operation];
        if (!entry.shown.done) {
            kept.push_back(operation);
            continue;
        }
        if (entry.row) {
            GetSizer()->Detach(entry.row);
            entry.row->Destroy();
        }
        queuedItems_.erase(operation);
    }
    order_ = std::move(kept);
    for (NetQueueItem* row : spareRows_)
        row->Destroy();
    spareRows_.clear();
    Relayout();
    Refresh(true);
}

wxIMPLEMENT_DYNAMIC_CLASS(NetQueueItem, wxPanel);

wxBEGIN_EVENT_TABLE(NetQueueItem, wxPanel)
wxEND_EVENT_TABLE()

NetQueueItem::NetQueueItem(NetQueueControl* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool NetQueueItem::SendIdleEvents(wxIdleEvent& event)
{
    // Idle time has work in a row only after it changed (a new window's tab order, a changed state); a
    // hundred rows' windows visited at every wake of the window thread cost more than the transfers.
    if (!idleDue_ || !IsShown())
        return false;
    idleDue_ = false;
    return wxPanel::SendIdleEvents(event);
}

bool NetQueueItem::Create(NetQueueControl* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                          long style, const wxString& name, const wxFont& textFont)
{
    parent_ = parent;
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return false;
    wxFont font = textFont;
    if (!font.IsOk()) {
        font = GetFont();
        font.SetPointSize(font.GetPointSize() - 2);
    }
    // The texts take their font as they are made, empty: each font or label set later is measured again by
    // the toolkit, and a row's first texts are its transfer's.
    SetFont(font);
    SetBackgroundColour(wxColour(236, 244, 255));
    korta::ControlsObjectFactory* factory = parent->GetObjectFactory();
    // The texts keep the size the row's layout gives them: a label resizing itself at every new text, then
    // laid out again by the row, had the toolkit negotiate sizes up the window tree at every notice.
    itemText_ = factory->CreateStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                          wxST_NO_AUTORESIZE);
    progressText_ = factory->CreateStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                              wxST_NO_AUTORESIZE);
    gaugeProgress_ = factory->CreateGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(50, 16), wxGA_HORIZONTAL);
    btnCancel_ = factory->CreateBitmapButton(
        this, wxID_CANCEL, wxArtProvider::GetBitmap(wxART_CROSS_MARK, wxART_CMN_DIALOG, wxSize(8, 8)),
        wxDefaultPosition, wxDefaultSize);
    statusText_ = factory->CreateStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                            wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    // A row's texts, bar and button show its transfer, never a command state of the window holding the queue:
    // the update asked at idle time ends here instead of climbing to the main frame for every row's window.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent&) {});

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

namespace {

// The size the toolkit's own best size gives a text: its natural size unwrapped, one pixel wider.
wxSize UnwrappedSize(wxStaticText* text)
{
    GtkWidget* widget = text->GetHandle();
    int width = -1, height = -1;
    gtk_widget_get_size_request(widget, &width, &height);
    gtk_widget_set_size_request(widget, -1, -1);
    GtkRequisition natural{};
    gtk_widget_get_preferred_size(widget, nullptr, &natural);
    gtk_widget_set_size_request(widget, width, height);
    return wxSize(natural.width + 1, natural.height);
}

// Sets a text that keeps its size; whether the new text wants another one (the row then lays out again). The
// toolkit measures a label again at every set, changed or not. A row's texts are measured unwrapped and stay
// so: the toolkit's best size turns wrapping off and on again around each measure, every turn asking the whole
// window to be laid out anew, and a wrapping text is laid out at several widths in each layout.
bool SetLabelIfChanged(wxStaticText* text, const wxString& label)
{
    if (text->GetLabel() == label)
        return false;
    const wxSize before = text->GetBestSize();
    gtk_label_set_line_wrap(GTK_LABEL(text->GetHandle()), FALSE);
    text->SetLabel(label);
    const wxSize after = UnwrappedSize(text);
    text->CacheBestSize(after);
    return after != before;
}

} // namespace

bool NetQueueItem::ShowTransfer(const NetQueueControl::Transfer& transfer)
{
    idleDue_ = true;
    accountId_ = transfer.accountId;
    registrantId_ = transfer.registrantId;
    threadId_ = transfer.threadId;
    operationId_ = transfer.operationId;
    totalSize_ = transfer.totalSize;
    done_ = transfer.done;
    bool resized = SetLabelIfChanged(itemText_, transfer.name);
    resized = SetLabelIfChanged(statusText_, transfer.status) || resized;
    resized = SetLabelIfChanged(progressText_, transfer.bottom) || resized;
    if (transfer.pulsing)
        gaugeProgress_->Pulse();
    else if (gaugeProgress_->GetValue() != transfer.percent)
        gaugeProgress_->SetValue(transfer.percent);
    const bool live = !transfer.stopped && !transfer.done;
    if (gaugeProgress_->IsEnabled() != live)
        gaugeProgress_->Enable(live);
    if (btnCancel_->IsEnabled() != live)
        btnCancel_->Enable(live);
    if (gaugeProgress_->IsShown() == transfer.done) {
        gaugeProgress_->Show(!transfer.done);
        btnCancel_->Show(!transfer.done);
        resized = true;
    }
    return resized;
}
