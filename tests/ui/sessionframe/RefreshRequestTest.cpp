// A session's requests to be refreshed or compared again reach the main frame's side with what they ask, and
// run there by compare mode (a refresh reads the files again); the summary of the last compare can be written to the Output pane again.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "session/RefreshRequest.h"

namespace {

class RequestRecordingHost : public RecordingHost {
public:
    void RefreshCompareFromThread(std::unique_ptr<stRCFromThread> request) override
    {
        requests.push_back(*request);
    }
    std::vector<stRCFromThread> requests;
};

class RefreshRequest : public SessionFrame {
protected:
    RefreshRequest() { InstallSessionHost(&requests_); }
    // The second file as the compare found it, then changed on disk.
    vdMDIChildFrame* ComparedThenChanged()
    {
        const std::wstring b = File("b.txt", "one\ntwo\nthree\n");
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("a.txt", "one\ntwo\nthree\n"), b});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        EXPECT_EQ(RowText(*f, 2, 1), "two");
        std::ofstream(wxString(b).ToStdString(), std::ios::trunc) << "one\nNEW\nthree\n";
        f->m_bComparisonCompleted = false;
        return f;
    }
    RequestRecordingHost requests_;
};

TEST_F(RefreshRequest, TheRequestReachesTheHostAsAsked)
{
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("a.txt", "x\n"), File("b.txt", "y\n")});
    EXPECT_EQ(f->SendRefresh(true, -1, 0, 0), 0);
    EXPECT_EQ(f->SendRefresh(false, VD_MODE_TABLE, 1, 1), 0);
    ASSERT_EQ(requests_.requests.size(), 2u);
    const stRCFromThread& first = requests_.requests[0];
    EXPECT_EQ(first.pSession, static_cast<vdCompareSession*>(f));
    EXPECT_TRUE(first.bRefresh);
    EXPECT_EQ(first.iMode, -1);
    const stRCFromThread& second = requests_.requests[1];
    EXPECT_FALSE(second.bRefresh);
    EXPECT_EQ(second.iMode, VD_MODE_TABLE);
    EXPECT_EQ(second.bTestRescan, 1);
    EXPECT_EQ(second.bReFill, 1);
}

TEST_F(RefreshRequest, ARequestComparesAgainOnlyInTheModeItCanRun)
{
    struct Case {
        bool refresh;
        int mode;
        bool compares;
        // A refresh reads the files again; a compare again works on the texts as loaded.
        const char* shown;
    };
    for (const Case c : {Case{true, -1, true, "NEW"}, Case{false, VD_MODE_TEXT, true, "two"},
                         Case{false, 0, false, "two"}, Case{false, VD_MODE_TABLE, false, "two"}}) {
        SCOPED_TRACE(testing::Message() << (c.refresh ? "refresh" : "compare") << " in mode " << c.mode);
        vdMDIChildFrame* f = ComparedThenChanged();
        stRCFromThread request;
        request.pSession = f;
        request.bRefresh = c.refresh;
        request.iMode = c.mode;
        f->RunRefreshRequest(request);
        if (c.compares) {
            ASSERT_TRUE(WaitForResult(*f));
        } else {
            Pump(std::chrono::milliseconds(300));
            EXPECT_FALSE(f->m_bComparisonCompleted);
        }
        EXPECT_EQ(RowText(*f, 2, 1), c.shown);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

TEST_F(RefreshRequest, TheLastSummaryIsWrittenAgain)
{
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("a.txt", "one\ntwo\n"), File("b.txt", "one\nTWO\n")});
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    requests_.lines.clear();
    f->RefreshOutputWindow();
    ASSERT_EQ(requests_.lines.size(), 1u);
    EXPECT_FALSE(requests_.lines[0].empty());
    EXPECT_EQ(wxString(requests_.lines[0]), f->UpdateOutputWindow(0));
}

} // namespace
