// The transfer queue: rows made, updated, finished and cleared by the library's progress notices (made up here
// where the texts are the point, from real transfers to a loopback server otherwise); a row's cancel stops its
// transfer; the queue's own window.
#include <gtest/gtest.h>

#include <set>

#include <wx/uiaction.h>

#include "RemoteWindowFixture.h"
#include "net/ui/NetQueueControl.h"
#include "net/ui/NetRemoteQueueDialog.h"
#include "support/ScreenPixels.h"
#include "support/Screenshot.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

korta::NetEventData Notice(const wxString& operation, korta::NetCommand command, const wxString& name = "file.bin")
{
    korta::NetEventData data;
    data.operationId_ = operation;
    data.command_ = command;
    data.name_ = name;
    data.url_ = "ftp://127.0.0.1:21/" + name;
    data.success_ = true;
    return data;
}

void Send(NetQueueControl& queue, int id, const korta::NetEventData& data)
{
    wxCommandEvent event(kortaEVT_NET_PROTOCOL_EVENT, id);
    event.SetClientObject(new korta::NetEventData(data));
    queue.GetEventHandler()->ProcessEvent(event);
}

void Progress(NetQueueControl& queue, korta::NetEventData data, double current, double total, bool going = true)
{
    data.currentBytes_ = current;
    data.totalBytes_ = total;
    data.success_ = going;
    Send(queue, korta::kortaID_NET_PROTOCOL_PROGRESS, data);
}

// Whether `status` is `prefix` and then the local time of a second from `from` to now, as rows write it.
bool EndsWithTimeSince(const wxString& status, const wxString& prefix, wxDateTime from)
{
    for (wxDateTime second = from; second <= wxDateTime::Now() + wxTimeSpan::Second(); second += wxTimeSpan::Second())
        if (status == prefix + second.Format("%X"))
            return true;
    return false;
}

std::vector<wxString> Order(const NetQueueControl& queue)
{
    std::vector<wxString> names;
    for (const NetQueueItem* row : queue.Rows())
        names.push_back(row->GetItemText()->GetLabel());
    return names;
}

NetQueueItem* RowNamed(const NetQueueControl& queue, const wxString& name)
{
    for (NetQueueItem* row : queue.Rows())
        if (row->GetItemText()->GetLabel() == name)
            return row;
    return nullptr;
}

// The row windows shown in the queue's window, top to bottom.
std::vector<const NetQueueItem*> RowsInSight(const NetQueueControl& queue)
{
    std::vector<const NetQueueItem*> rows;
    for (const wxWindow* child : queue.GetChildren())
        if (const auto* row = wxDynamicCast(child, NetQueueItem);
            row && row->IsShown() && wxRect(queue.GetClientSize()).Intersects(row->GetRect()))
            rows.push_back(row);
    std::sort(rows.begin(), rows.end(),
              [](const NetQueueItem* a, const NetQueueItem* b) { return a->GetPosition().y < b->GetPosition().y; });
    return rows;
}

// Texts keep the size the row gave them until a new text needs another: each is wide enough for all of its
// text, and the state stays at the row's right edge.
void ExpectShownWhole(const NetQueueItem& row)
{
    for (const wxStaticText* text : {row.GetItemText(), row.GetStatusText(), row.GetProgressText()})
        EXPECT_GE(text->GetSize().x, text->GetTextExtent(text->GetLabel()).x) << text->GetLabel();
    const wxStaticText* status = row.GetStatusText();
    EXPECT_GE(status->GetRect().GetRight() + 10, row.GetClientSize().x) << "at the right";
}

// A queue of a manager with no accounts, for the notices a test makes up; every update is shown.
class QueueTexts : public testing::Test {
protected:
    void SetUp() override
    {
        manager_ = std::make_unique<korta::NetManager>(korta::NET_MANAGER_PARAMS{});
        controls_ = std::make_unique<korta::NetControlsHost>(*manager_, nullptr);
        frame_ = new wxFrame(nullptr, wxID_ANY, "queue", wxDefaultPosition, wxSize(520, 360));
        queue_ = controls_->GetNetQueueControl(frame_);
        frame_->Show();
        NetQueueControl::ProgressBudget() = korta::ProgressThrottle(-1);
    }
    void TearDown() override
    {
        NetQueueControl::ProgressBudget() = korta::ProgressThrottle(500);
        frame_->Destroy();
        PumpUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(5));
        controls_.reset();
        manager_.reset();
    }
    // Starts a transfer under the real painting budget; its row.
    NetQueueItem* BeginBudgeted(const korta::NetEventData& data)
    {
        NetQueueControl::ProgressBudget() = korta::ProgressThrottle(500);
        Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, data);
        return RowNamed(*queue_, data.name_);
    }

    std::unique_ptr<korta::NetManager> manager_;
    std::unique_ptr<korta::NetControlsHost> controls_;
    wxFrame* frame_ = nullptr;
    NetQueueControl* queue_ = nullptr;
};

TEST_F(QueueTexts, RowsStartOnTopAndFinishedOnesGatherBelowUntilCleared)
{
    ASSERT_NE(queue_, nullptr);
    EXPECT_EQ(controls_->GetNetQueueControl(nullptr), queue_) << "one control whatever parent is named later";
    const korta::NetEventData a = Notice("op-a", korta::FileDownloadCmd, "a.bin");
    const korta::NetEventData b = Notice("op-b", korta::FileUploadCmd, "b.bin");
    const korta::NetEventData c = Notice("op-c", korta::FileDownloadCmd, "c.bin");
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, a);
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, b);
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, a);
    ASSERT_EQ(Order(*queue_), (std::vector<wxString>{"b.bin", "a.bin"})) << "newest on top, one row an operation";
    EXPECT_EQ(RowNamed(*queue_, "b.bin")->GetStatusText()->GetLabel(), _("Queued"));
    EXPECT_EQ(RowNamed(*queue_, "b.bin")->GetProgressText()->GetLabel(), _("Waiting on server..."));

    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, a);
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, c);
    korta::NetEventData failed = b;
    failed.success_ = false;
    failed.error_ = "550 Permission denied";
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, failed);
    ASSERT_EQ(Order(*queue_), (std::vector<wxString>{"c.bin", "a.bin", "b.bin"}));
    const NetQueueItem* done = RowNamed(*queue_, "a.bin");
    EXPECT_TRUE(done->GetStatusText()->GetLabel().StartsWith(_("Download Complete "))) << done->GetStatusText()->GetLabel();
    EXPECT_EQ(done->GetProgressText()->GetLabel(), "0 bytes - " + a.url_) << "a total never reported";
    EXPECT_FALSE(done->GetGauge()->IsShown());
    EXPECT_FALSE(done->GetCancelButton()->IsShown());
    const NetQueueItem* refused = RowNamed(*queue_, "b.bin");
    EXPECT_EQ(refused->GetStatusText()->GetLabel(), _("Upload Failed"));
    EXPECT_EQ(refused->GetProgressText()->GetLabel(), "550 Permission denied");
    TakeScreenshot("transfer-queue-rows");

    queue_->ClearList();
    EXPECT_EQ(Order(*queue_), std::vector<wxString>{"c.bin"}) << "running rows stay";
    // The menu's entry clears later, once the menu has closed; with nothing finished nothing changes.
    wxCommandEvent clear(wxEVT_MENU, ID_QUEUE_CLEAR_LIST);
    queue_->GetEventHandler()->ProcessEvent(clear);
    PumpUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_EQ(Order(*queue_), std::vector<wxString>{"c.bin"});
    // Notices for operations without a row change nothing.
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, Notice("op-none", korta::FileDownloadCmd));
    EXPECT_EQ(Order(*queue_), std::vector<wxString>{"c.bin"});
}

TEST_F(QueueTexts, ProgressShowsCountsSharesAndAStop)
{
    const korta::NetEventData down = Notice("op-d", korta::FileDownloadCmd, "down.bin");
    const korta::NetEventData sum = Notice("op-s", korta::RemoteCRCCmd, "sum.bin");
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, down);
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, sum);
    NetQueueItem* row = RowNamed(*queue_, "down.bin");
    struct Case {
        double current, total;
        const char* status; // after "Downloading "
        int bar;
        const char* bottom;
    };
    const Case cases[] = {
        {0, 1023, "0%", 0, "0 bytes / 1023 bytes"},
        {512, 1024, "50%", 50, "512 bytes / 1.0 KB"},
        {1, 3, "33%", 33, "1 bytes / 3 bytes"},
        {1536, 3 << 20, "0%", 0, "1.5 KB / 3.0 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        Progress(*queue_, down, c.current, c.total);
        EXPECT_EQ(row->GetStatusText()->GetLabel(), _("Downloading ") + c.status);
        EXPECT_EQ(row->GetGauge()->GetValue(), c.bar);
        EXPECT_EQ(row->GetProgressText()->GetLabel(), c.bottom);
        ExpectShownWhole(*row);
    }
    // Bytes without a total only set the bar pulsing.
    Progress(*queue_, down, 5, 0);
    EXPECT_EQ(row->GetProgressText()->GetLabel(), "1.5 KB / 3.0 MB");

    // A checksum transfer has a bar and counts, but no state text of its own.
    NetQueueItem* sumRow = RowNamed(*queue_, "sum.bin");
    Progress(*queue_, sum, 10, 20);
    EXPECT_EQ(sumRow->GetStatusText()->GetLabel(), _("Queued"));
    EXPECT_EQ(sumRow->GetProgressText()->GetLabel(), "10 bytes / 20 bytes");

    Progress(*queue_, down, 2048, 4096, false);
    EXPECT_EQ(row->GetProgressText()->GetLabel(), _("Canceled")) << "shown even when the bar moved in the same step";
    EXPECT_EQ(row->GetStatusText()->GetLabel(), _("Downloading ") + "50%") << "the share reached, though the bar empties";
    EXPECT_EQ(row->GetGauge()->GetValue(), 0);
    EXPECT_FALSE(row->GetGauge()->IsEnabled());
    EXPECT_FALSE(row->GetCancelButton()->IsEnabled());
    korta::NetEventData end = down;
    end.success_ = false;
    end.error_ = "Operation was aborted";
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, end);
    EXPECT_EQ(row->GetStatusText()->GetLabel(), _("Download Failed"));
    EXPECT_EQ(row->GetProgressText()->GetLabel(), "Operation was aborted");
    EXPECT_TRUE(row->IsDone());
    ExpectShownWhole(*row);
}

// Notices over the shared painting budget are kept, not lost: the row shows the last one at the budget's next
// turn, and a transfer whose every notice came over it still ends with its size.
TEST_F(QueueTexts, ProgressOverTheBudgetIsShownLaterAndReachesTheEnd)
{
    const korta::NetEventData a = Notice("op-a", korta::FileDownloadCmd, "a.bin");
    const korta::NetEventData b = Notice("op-b", korta::FileDownloadCmd, "b.bin");
    NetQueueItem* rowA = BeginBudgeted(a);
    BeginBudgeted(b);
    Progress(*queue_, a, 512, 2048);
    Progress(*queue_, b, 1024, 2048);
    Progress(*queue_, a, 1536, 2048);
    EXPECT_NE(rowA->GetProgressText()->GetLabel(), "1.5 KB / 2.0 KB") << "not painted at once";
    EXPECT_TRUE(PumpUntil([&] { return rowA->GetProgressText()->GetLabel() == "1.5 KB / 2.0 KB"; },
                          std::chrono::seconds(5)));
    EXPECT_EQ(rowA->GetStatusText()->GetLabel(), _("Downloading ") + "75%");
    EXPECT_EQ(rowA->GetGauge()->GetValue(), 75);

    Progress(*queue_, a, 2000, 2048); // spends the budget
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, b);
    EXPECT_EQ(RowNamed(*queue_, "b.bin")->GetProgressText()->GetLabel(), "2.0 KB - " + b.url_);
}

// Only byte counts wait for the budget: a notice that changes what a row is doing (counting from "Queued", a
// stop) is shown by the notice itself, however spent the budget is.
TEST_F(QueueTexts, ARowsChangeOfStateIsNeverHeldBack)
{
    const korta::NetEventData spender = Notice("op-x", korta::FileDownloadCmd, "x.bin");
    const korta::NetEventData a = Notice("op-a", korta::FileDownloadCmd, "a.bin");
    BeginBudgeted(spender);
    NetQueueItem* row = BeginBudgeted(a);
    Progress(*queue_, spender, 1, 2048); // spends the budget

    Progress(*queue_, a, 1024, 2048);
    EXPECT_EQ(row->GetStatusText()->GetLabel(), _("Downloading ") + "50%") << "counting, no longer queued";
    EXPECT_EQ(row->GetProgressText()->GetLabel(), "1.0 KB / 2.0 KB");
    Progress(*queue_, a, 1536, 2048);
    EXPECT_EQ(row->GetProgressText()->GetLabel(), "1.0 KB / 2.0 KB") << "only counts changed: they wait";
    Progress(*queue_, a, 1600, 2048, false);
    EXPECT_EQ(row->GetProgressText()->GetLabel(), _("Canceled"));
    EXPECT_EQ(row->GetGauge()->GetValue(), 0);
    EXPECT_FALSE(row->GetCancelButton()->IsEnabled()) << "a second cancel is not offered";
}

// Quick transfers come and go faster than rows can be made: only rows that land on screen get windows, each
// showing its transfer as it stands, and scrolling brings the others.
TEST_F(QueueTexts, RowsAreMadeAsTheyComeOnScreenShowingTheirTransfer)
{
    // The rows shown; windows of rows gone off screen, and those made ahead, wait out of sight for the next ones.
    const auto made = [&] { return RowsInSight(*queue_); };
    const auto windows = [&] {
        std::size_t count = 0;
        for (const wxWindow* child : queue_->GetChildren())
            count += wxDynamicCast(child, NetQueueItem) ? 1 : 0;
        return count;
    };
    const auto name = [](int i) { return wxString::Format("f%02d.bin", i); };
    constexpr int kTransfers = 60;
    const wxDateTime started = wxDateTime::Now();
    for (int i = 0; i < kTransfers; ++i) {
        const korta::NetEventData data = Notice(wxString::Format("op-%02d", i), korta::FileDownloadCmd, name(i));
        Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, data);
        Progress(*queue_, data, 2048, 2048);
        Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, data);
    }
    const korta::NetEventData running = Notice("op-run", korta::FileUploadCmd, "running.bin");
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, running);
    Progress(*queue_, running, 512, 1024);
    EXPECT_TRUE(made().empty()) << "no row before the queue is laid out";
    EXPECT_EQ(queue_->CountDone(), kTransfers);
    // Until the rows fill the window.
    ASSERT_TRUE(PumpUntil([&] {
        int bottom = 0;
        for (const NetQueueItem* row : made())
            bottom = std::max(bottom, row->GetRect().GetBottom());
        return bottom >= queue_->GetClientSize().y - 1;
    }));

    const std::vector<const NetQueueItem*> first = made();
    EXPECT_LT(first.size(), 15u) << "only what a 360 pixel window shows";
    int doneHeight = 0;
    for (const NetQueueItem* row : first)
        doneHeight = row->IsDone() ? row->GetSize().y : doneHeight;
    EXPECT_GE(queue_->GetVirtualSize().y, kTransfers * doneHeight) << "the scrolled area counts every transfer";
    // On top the running upload, then the first to finish.
    std::vector<wxString> shown;
    for (const NetQueueItem* row : first)
        shown.push_back(row->GetItemText()->GetLabel());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown.back(), "running.bin");
    EXPECT_EQ(shown.front(), name(0));
    EXPECT_EQ(shown[shown.size() - 2], name(int(shown.size()) - 2)) << "the rows next to each other";
    for (const NetQueueItem* row : first) {
        SCOPED_TRACE(row->GetItemText()->GetLabel());
        if (row->IsDone()) {
            EXPECT_TRUE(EndsWithTimeSince(row->GetStatusText()->GetLabel(), _("Download Complete "), started))
                << row->GetStatusText()->GetLabel() << ": a finish time, though the row came later";
            EXPECT_EQ(row->GetProgressText()->GetLabel(),
                      "2.0 KB - ftp://127.0.0.1:21/" + row->GetItemText()->GetLabel());
            EXPECT_FALSE(row->GetGauge()->IsShown());
        } else {
            EXPECT_EQ(row->GetStatusText()->GetLabel(), _("Uploading ") + "50%");
            EXPECT_EQ(row->GetProgressText()->GetLabel(), "512 bytes / 1.0 KB");
            EXPECT_EQ(row->GetGauge()->GetValue(), 50);
            EXPECT_TRUE(row->GetCancelButton()->IsShown());
        }
        EXPECT_TRUE(wxRect(queue_->GetClientSize()).Intersects(row->GetRect())) << "made while on screen";
    }

    // Scrolled to the end: the last to finish get their rows there, showing what they were given.
    queue_->Scroll(0, queue_->GetVirtualSize().y);
    // Wholly in sight once the heights guessed for rows not yet made have settled.
    const NetQueueItem* last = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        for (const NetQueueItem* row : made())
            if (row->GetItemText()->GetLabel() == name(kTransfers - 1))
                last = row;
        return last && wxRect(queue_->GetClientSize()).Contains(last->GetRect());
    }));
    EXPECT_TRUE(last->GetStatusText()->GetLabel().StartsWith(_("Download Complete ")));
    EXPECT_EQ(last->GetProgressText()->GetLabel(), "2.0 KB - ftp://127.0.0.1:21/" + name(kTransfers - 1));
    EXPECT_FALSE(last->GetGauge()->IsShown());
    EXPECT_FALSE(last->GetCancelButton()->IsShown());
    TakeScreenshot("transfer-queue-scrolled");

    // Back on top the running upload shows as it stands, whichever windows had shown a finished row meanwhile.
    queue_->Scroll(0, 0);
    const NetQueueItem* up = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        for (const NetQueueItem* row : made())
            if (row->GetItemText()->GetLabel() == "running.bin" &&
                wxRect(queue_->GetClientSize()).Intersects(row->GetRect()))
                up = row;
        return up != nullptr;
    }));
    EXPECT_EQ(up->GetStatusText()->GetLabel(), _("Uploading ") + "50%");
    EXPECT_EQ(up->GetProgressText()->GetLabel(), "512 bytes / 1.0 KB");
    EXPECT_EQ(up->GetGauge()->GetValue(), 50);
    EXPECT_TRUE(up->GetGauge()->IsShown() && up->GetGauge()->IsEnabled());
    EXPECT_TRUE(up->GetCancelButton()->IsShown() && up->GetCancelButton()->IsEnabled());
    EXPECT_FALSE(up->IsDone());
    EXPECT_LE(windows(), first.size() + 3) << "rows gone off screen show those coming on";

    // A reader asking for the rows gets every one, in their order; clearing keeps the running upload only.
    std::vector<wxString> all{"running.bin"};
    for (int i = 0; i < kTransfers; ++i)
        all.push_back(name(i));
    EXPECT_EQ(Order(*queue_), all);
    queue_->ClearList();
    EXPECT_EQ(Order(*queue_), std::vector<wxString>{"running.bin"});
    EXPECT_EQ(made().size(), 1u);
    // The finished rows' windows are gone with them: no window left shows one.
    std::set<wxString> cleared;
    for (int i = 0; i < kTransfers; ++i)
        cleared.insert(name(i));
    for (const wxWindow* child : queue_->GetChildren()) {
        if (const auto* row = wxDynamicCast(child, NetQueueItem)) {
            EXPECT_EQ(cleared.count(row->GetItemText()->GetLabel()), 0u) << row->GetItemText()->GetLabel();
        }
    }
    EXPECT_LE(windows(), first.size() + 3);
}

// A queue in sight makes a screenful of rows before any transfer comes, out of sight; the first transfers'
// rows are those windows, each showing its own transfer, and still no more than a screenful is made.
TEST_F(QueueTexts, RowsMadeAheadShowTheFirstTransfers)
{
    std::set<const wxWindow*> ahead;
    const auto rowWindows = [&] {
        std::set<const wxWindow*> rows;
        for (const wxWindow* child : queue_->GetChildren())
            if (wxDynamicCast(child, NetQueueItem))
                rows.insert(child);
        return rows;
    };
    ASSERT_TRUE(PumpUntil([&] { return !(ahead = rowWindows()).empty(); }));
    EXPECT_TRUE(RowsInSight(*queue_).empty()) << "made ahead out of sight";
    for (const wxWindow* row : ahead)
        EXPECT_FALSE(row->AcceptsFocusRecursively()) << "nothing out of sight to tab into";

    const auto name = [](int i) { return wxString::Format("g%02d.bin", i); };
    constexpr int kDone = 3, kRunning = 2;
    for (int i = 0; i < kDone + kRunning; ++i) {
        const korta::NetEventData data = Notice(wxString::Format("op-%02d", i), korta::FileDownloadCmd, name(i));
        Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, data);
        Progress(*queue_, data, 1024, 4096);
        if (i < kDone)
            Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, data);
    }
    ASSERT_TRUE(PumpUntil([&] { return RowsInSight(*queue_).size() == kDone + kRunning; }));
    const std::vector<const NetQueueItem*> rows = RowsInSight(*queue_);
    // The running ones on top, newest first, then the finished ones in the order they finished.
    const std::vector<int> expected{4, 3, 0, 1, 2};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const NetQueueItem* row = rows[k];
        SCOPED_TRACE(row->GetItemText()->GetLabel());
        EXPECT_EQ(ahead.count(row), 1u) << "a window made ahead";
        EXPECT_EQ(row->GetItemText()->GetLabel(), name(expected[k]));
        const bool done = expected[k] < kDone;
        EXPECT_EQ(row->IsDone(), done);
        EXPECT_EQ(row->GetGauge()->IsShown(), !done);
        EXPECT_EQ(row->GetCancelButton()->IsShown() && row->GetCancelButton()->IsEnabled(), !done);
        if (done) {
            EXPECT_TRUE(row->GetStatusText()->GetLabel().StartsWith(_("Download Complete ")));
            EXPECT_EQ(row->GetProgressText()->GetLabel(), "4.0 KB - ftp://127.0.0.1:21/" + name(expected[k]));
        } else {
            EXPECT_EQ(row->GetStatusText()->GetLabel(), _("Downloading ") + "25%");
            EXPECT_EQ(row->GetProgressText()->GetLabel(), "1.0 KB / 4.0 KB");
            EXPECT_EQ(row->GetGauge()->GetValue(), 25);
        }
        ExpectShownWhole(*row);
        if (k > 0) {
            EXPECT_EQ(row->GetPosition().y, rows[k - 1]->GetRect().GetBottom() + 3) << "edge to edge";
        }
    }
    EXPECT_EQ(rowWindows(), ahead) << "no window made while the transfers came";
}

// A row finishing in a long queue goes to the bottom, out of sight: its windows are moved off rather than
// shown finished first, yet a reader, the rows left in sight and the row scrolled back to all show it right.
TEST_F(QueueTexts, ARowFinishingOutOfSightShowsItsEndWhereverItIsSeen)
{
    const auto name = [](int i) { return wxString::Format("r%02d.bin", i); };
    const auto data = [&](int i) {
        return Notice(wxString::Format("op-%02d", i), korta::FileDownloadCmd, name(i));
    };
    const auto inSight = [&] { return RowsInSight(*queue_); };
    constexpr int kTransfers = 30, kEnded = 3;
    for (int i = 0; i < kTransfers; ++i) {
        Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, data(i));
        Progress(*queue_, data(i), 1024, 2048);
    }
    ASSERT_TRUE(PumpUntil([&] { return inSight().size() > 3; }));
    const auto top = [&] {
        for (const NetQueueItem* row : inSight())
            if (row->GetItemText()->GetLabel() == name(kTransfers - 1))
                return row;
        return static_cast<const NetQueueItem*>(nullptr);
    };
    ASSERT_NE(top(), nullptr) << "the newest on top";
    const NetQueueItem* topRow = top();
    for (int i = kTransfers - kEnded; i < kTransfers; ++i)
        Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, data(i));
    EXPECT_EQ(queue_->CountDone(), kEnded);

    // Read at once, before any layout: every row as it stands.
    const std::vector<NetQueueItem*> rows = queue_->Rows();
    ASSERT_EQ(rows.size(), std::size_t(kTransfers));
    for (int k = 0; k < kEnded; ++k) {
        const NetQueueItem* ended = rows[kTransfers - kEnded + k];
        EXPECT_EQ(ended->GetItemText()->GetLabel(), name(kTransfers - kEnded + k));
        EXPECT_TRUE(ended->IsDone());
        EXPECT_TRUE(ended->GetStatusText()->GetLabel().StartsWith(_("Download Complete ")))
            << ended->GetStatusText()->GetLabel();
        EXPECT_EQ(ended->GetProgressText()->GetLabel(), "2.0 KB - " + data(kTransfers - kEnded + k).url_);
    }
    EXPECT_TRUE(topRow->IsDone()) << "the window that showed the top row shows it finished";

    // Laid out: the rows in sight are the running ones, each showing its own transfer.
    ASSERT_TRUE(PumpUntil([&] { return top() == nullptr && !inSight().empty(); }));
    for (const NetQueueItem* row : inSight()) {
        SCOPED_TRACE(row->GetItemText()->GetLabel());
        EXPECT_FALSE(row->IsDone());
        EXPECT_EQ(row->GetStatusText()->GetLabel(), _("Downloading ") + "50%");
        EXPECT_EQ(row->GetProgressText()->GetLabel(), "1.0 KB / 2.0 KB");
        EXPECT_TRUE(row->GetGauge()->IsShown());
    }
}

// A batch as it runs: one transfer at a time starts on top and ends below, out of sight, in a queue full of
// finished rows. After every layout the rows in sight stand edge to edge in the queue's order, the scrolled
// area counts every row, and a running row that got no idle time meanwhile still shows and paints each change.
TEST_F(QueueTexts, ABatchKeepsTheRowsInSightInPlaceAndPainted)
{
    const auto data = [](const wxString& name) { return Notice("op-" + name, korta::FileDownloadCmd, name); };
    const auto inSight = [&] { return RowsInSight(*queue_); };
    constexpr int kFinished = 20;
    for (int i = 0; i < kFinished; ++i) {
        const korta::NetEventData done = data(wxString::Format("done-%02d.bin", i));
        Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, done);
        Progress(*queue_, done, 2048, 2048);
        Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, done);
    }
    // What the display shows there; a grab through the toolkit can still return an older picture.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const std::string picture = testing::TempDir() + "queue-batch-screen.png";
    const auto part = [](const wxImage& screen, const wxRect& area) {
        return screen.IsOk() && wxRect(screen.GetSize()).Contains(area) ? screen.GetSubImage(area) : wxImage();
    };
    // Some of the area differs from its first pixel: text is drawn there.
    const auto drawn = [](const wxImage& image) {
        if (!image.IsOk())
            return false;
        wxImage plain(image.GetSize());
        plain.SetRGB(wxRect(image.GetSize()), image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
        return DifferingShare(image, plain) > 0;
    };
    // The whole display as it showed the top row's last state: a later state is told from it at the place the
    // row's status has now. Its place can still change after the rows are placed (the queue's width settles
    // once its rows overflow it), and a picture of the old place showed the old text shifted, which passed for
    // a new state.
    wxImage lastScreen;
    int ended = 0;
    // How many transfers start together at each step: a second running row pushes the finished ones down.
    for (const int together : {1, 1, 2}) {
        std::vector<korta::NetEventData> running;
        for (int k = 0; k < together; ++k) {
            running.push_back(data(wxString::Format("run-%d.bin", ended + k)));
            Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, running.back());
            Progress(*queue_, running.back(), 1024, 4096);
        }
        const wxString newest = running.back().name_;
        SCOPED_TRACE(newest);
        ASSERT_TRUE(PumpUntil([&] {
            const auto rows = inSight();
            return rows.size() > 3 && rows.front()->GetItemText()->GetLabel() == newest &&
                   rows.back()->GetRect().GetBottom() >= queue_->GetClientSize().y - 1;
        }));
        // The running rows on top, newest first, then the first to finish in their order, each row right under
        // the one before.
        const auto rows = inSight();
        EXPECT_EQ(rows.front()->GetPosition().y, 1);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const wxString name = rows[k]->GetItemText()->GetLabel();
            const wxString expected = k < running.size() ? running[running.size() - 1 - k].name_
                                                         : wxString::Format("done-%02d.bin", int(k - running.size()));
            EXPECT_EQ(name, expected);
            EXPECT_EQ(rows[k]->IsDone(), k >= running.size()) << name;
            if (k > 0) {
                EXPECT_EQ(rows[k]->GetPosition().y, rows[k - 1]->GetRect().GetBottom() + 3) << name;
            }
        }
        const int runningHeight = rows.front()->GetSize().y + 2, doneHeight = rows.back()->GetSize().y + 2;
        EXPECT_EQ(queue_->GetVirtualSize().y, together * runningHeight + (kFinished + ended) * doneHeight)
            << "the scrolled area counts every row, also those finished out of sight";

        // Idle passes leave an unchanged row alone; its next change is shown and painted all the same.
        const NetQueueItem* top = rows.front();
        const wxStaticText* status = top->GetStatusText();
        EXPECT_EQ(status->GetLabel(), _("Downloading ") + "25%");
        for (int pass = 0; pass < 5; ++pass)
            wxTheApp->ProcessIdle();
        wxRect area;
        wxImage before;
        // The row's windows showed another transfer before: this one's first state must reach the display too.
        ASSERT_TRUE(PumpUntil([&] {
            area = status->GetScreenRect();
            before = part(ShownScreen(picture), area);
            return drawn(before) && (!lastScreen.IsOk() || DifferingShare(before, part(lastScreen, area)) > 0);
        }, std::chrono::seconds(5))) << "the first state painted";
        Progress(*queue_, running.back(), 3072, 4096);
        EXPECT_EQ(status->GetLabel(), _("Downloading ") + "75%");
        EXPECT_EQ(top->GetGauge()->GetValue(), 75);
        EXPECT_TRUE(PumpUntil([&] {
            lastScreen = ShownScreen(picture);
            return DifferingShare(before, part(lastScreen, area)) > 0;
        }, std::chrono::seconds(5))) << "the new state painted";
        ExpectShownWhole(*top);
        for (const korta::NetEventData& transfer : running)
            Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, transfer);
        ended += together;
    }
}

TEST_F(QueueTexts, TheQueueWindowHoldsTheControlAndEscapeNeverCancelsATransfer)
{
    const korta::NetEventData running = Notice("op-r", korta::FileDownloadCmd, "running.bin");
    const korta::NetEventData finished = Notice("op-f", korta::FileDownloadCmd, "finished.bin");
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, running);
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN, finished);
    Send(*queue_, korta::kortaID_NET_PROTOCOL_PROGRESS_END, finished);
    ASSERT_TRUE(controls_->ShowNetRemoteQueueDialog(frame_));
    NetRemoteQueueDialog* window = controls_->GetQueueDialog();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetQueueControl(), queue_);
    EXPECT_EQ(queue_->GetParent(), window);
    EXPECT_EQ(window->GetTitle(), _("Uploads/Downloads"));
    ASSERT_TRUE(PumpUntil([&] { return window->IsShown(); }));
    TakeScreenshot("transfer-queue-window");

    int cancels = 0;
    RowNamed(*queue_, "running.bin")->GetCancelButton()->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        ++cancels;
        event.Skip();
    });
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(escape);
    EXPECT_EQ(cancels, 0) << "the row's cancel shares the cancel id";
    EXPECT_FALSE(window->IsShown()) << "closed means hidden";

    controls_->ShowNetRemoteQueueDialog(frame_);
    EXPECT_EQ(controls_->GetQueueDialog(), window) << "the same window again";
    wxCommandEvent press(wxEVT_BUTTON, ID_QUEUE_DIALOG_CLEAR_LIST);
    window->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(Order(*queue_), std::vector<wxString>{"running.bin"});
    window->Close();
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(window->IsShown());
}

// Real transfers to a loopback server: every transfer's progress reaches the one queue.
class QueueTransfers : public RemoteWindowFixture {
protected:
    void SetUp() override
    {
        RemoteWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        queue_ = controls_->GetNetQueueControl(frame_);
        ASSERT_NE(queue_, nullptr);
        Place(queue_);
    }
    bool Finished(const wxString& name)
    {
        return PumpUntil([&] {
            const NetQueueItem* row = RowNamed(*queue_, name);
            return row && row->IsDone();
        });
    }
    NetQueueControl* queue_ = nullptr;
};

TEST_P(QueueTransfers, DownloadsAndUploadsShowTheirRowsToTheEnd)
{
    OnServer({{"q/three.bin", std::string(3 << 20, 'x')}});
    const fs::path up = local_.write("up.txt", "sent up");
    ASSERT_TRUE(manager_->DownloadFile(local_.path().string(), "/q/three.bin", kAccount, "op-down"));
    ASSERT_TRUE(manager_->SaveFile(up.string(), "/q/up.txt", kAccount, "op-up"));
    ASSERT_TRUE(Finished("three.bin"));
    ASSERT_TRUE(Finished("up.txt"));
    const NetQueueItem* down = RowNamed(*queue_, "three.bin");
    EXPECT_TRUE(down->GetStatusText()->GetLabel().StartsWith(_("Download Complete ")))
        << down->GetStatusText()->GetLabel() << " / " << down->GetProgressText()->GetLabel();
    EXPECT_TRUE(down->GetProgressText()->GetLabel().StartsWith("3.0 MB - ")) << down->GetProgressText()->GetLabel();
    EXPECT_TRUE(down->GetProgressText()->GetLabel().EndsWith("three.bin")) << down->GetProgressText()->GetLabel();
    const NetQueueItem* sent = RowNamed(*queue_, "up.txt");
    EXPECT_TRUE(sent->GetStatusText()->GetLabel().StartsWith(_("Upload Complete ")))
        << sent->GetStatusText()->GetLabel() << " / " << sent->GetProgressText()->GetLabel();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(server_->root / "q/up.txt").rdbuf()), {}),
              "sent up");
    TakeScreenshot(std::string("transfer-queue-") + GetParam().name);
}

TEST_P(QueueTransfers, ARowsCancelStopsItsTransfer)
{
    OnServer({{"q/", ""}});
    {
        std::ofstream(server_->root / "q/big.bin").close();
        fs::resize_file(server_->root / "q/big.bin", std::uintmax_t(1) << 30);
    }
    ASSERT_TRUE(manager_->DownloadFile(local_.path().string(), "/q/big.bin", kAccount, "op-big"));
    ASSERT_TRUE(PumpUntil([&] { return RowNamed(*queue_, "big.bin") != nullptr; }));
    NetQueueItem* row = RowNamed(*queue_, "big.bin");
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(row->GetCancelButton());
    row->GetCancelButton()->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(Finished("big.bin"));
    EXPECT_EQ(row->GetStatusText()->GetLabel(), _("Download Failed")) << row->GetProgressText()->GetLabel();
    EXPECT_FALSE(row->GetProgressText()->GetLabel().empty());
}

INSTANTIATE_TEST_SUITE_P(Servers, QueueTransfers, testing::ValuesIn(kRemoteCases), CaseName);

} // namespace
} // namespace vdtest
