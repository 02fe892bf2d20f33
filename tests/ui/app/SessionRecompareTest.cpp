// A session compared again: while the new compare runs nothing offers the last result as the one on show, and a
// wait for the compare a queued command asks for ends only once its result is shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "support/HoldingSink.h"
#include "table/TableData.h"
#include "table/TableMode.h"

namespace vdtest {
namespace {

class SessionRecompare : public SessionPageTest {
protected:
    // The session on top, its pair opened from a command line and compared.
    vdMDIChildFrame* Opened(const std::vector<std::string>& args)
    {
        StartFrame();
        if (!RunCommandLine(args))
            return nullptr;
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        if (!page)
            return nullptr;
        page->OnRefresh();
        return WaitForCompare(page) ? page->GetSessionFrame() : nullptr;
    }
    // A refresh as the toolbar's click asks for it: queued, handled once the test runs the events.
    void QueueRefresh()
    {
        wxCommandEvent refresh(wxEVT_MENU, ID_VIEW_REFRESH);
        refresh.SetEventObject(frame_);
        frame_->GetEventHandler()->AddPendingEvent(refresh);
    }
};

TEST_F(SessionRecompare, AWaitForAQueuedRefreshEndsWithTheNewResultShown)
{
    struct Case {
        const char* name;
        const char* modeSwitch; // empty: the mode the names give
        const char* ext;
        std::string left, right, rightLater;
        // What the session shows of the right side's file.
        std::function<std::string(vdMDIChildFrame*)> shown;
        std::string shownLater;
    } cases[] = {
        {"text", "", "txt", "a\nb\n", "a\nc\n", "a\nc\nd\n",
         [](vdMDIChildFrame* s) { return StoredLine(*s->GetTextModes(), 1, 2); }, "d"},
        {"table", "-tb", "csv", "k,v\n1,a\n", "k,v\n1,b\n", "k,v\n1,b\n2,c\n",
         [](vdMDIChildFrame* s) {
             std::string text;
             const korta::TableData* t = s->GetSessionDetails()->GetTableMode()->m_TableWrapper.GetTableData(1);
             return t && t->GetCellTextA(3, 1, text) ? text : std::string("<none>");
         },
         "c"},
        {"binary", "-p", "bin", "0123456789", "0123456780", "0123456780abcdef",
         [](vdMDIChildFrame* s) { return std::to_string(s->GetSessionDetails()->m_i64NumBytes2); }, "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        if (*c.modeSwitch)
            args.push_back(c.modeSwitch);
        args.push_back(Write(std::string(c.name) + "-left." + c.ext, c.left));
        const std::string right = Write(std::string(c.name) + "-right." + c.ext, c.right);
        args.push_back(right);
        vdMDIChildFrame* s = Opened(args);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(c.shown(s), c.shownLater);

        Write(std::string(c.name) + "-right." + c.ext, c.rightLater);
        QueueRefresh();
        ASSERT_TRUE(WaitForCompare(s));
        EXPECT_EQ(c.shown(s), c.shownLater);
        DestroyFrame();
    }
}

// Held in its engine, a recompare has the session's mark cleared: the commands that need the result on show
// (each pane's print and preview) are not offered from the last compare's, and come back with the new one.
TEST_F(SessionRecompare, WhileARecompareRunsThePanePrintCommandsWaitForItsResult)
{
    struct Case {
        const char* name;
        const char* modeSwitch;
        const char* ext;
        std::string left, right;
        const char* offered; // preview first, second, print first, second once the result is shown
    } cases[] = {
        {"text", "", "txt", "a\nb\n", "a\nc\n", "1111"},
        {"table", "-tb", "csv", "k,v\n1,a\n", "k,v\n1,b\n", "1111"},
    };
    const auto states = [this] {
        std::string bits;
        for (int id : {ID_FILE_PREVIEW_FIRST, ID_FILE_PREVIEW_SECOND, ID_FILE_PRINT_FIRST, ID_FILE_PRINT_SECOND})
            bits += Enabled(id) ? '1' : '0';
        return bits;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        if (*c.modeSwitch)
            args.push_back(c.modeSwitch);
        args.push_back(Write(std::string(c.name) + "-held-left." + c.ext, c.left));
        args.push_back(Write(std::string(c.name) + "-held-right." + c.ext, c.right));
        vdMDIChildFrame* s = Opened(args);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(states(), c.offered);
        {
            HoldingSink sink(L"Comparing lines");
            QueueRefresh();
            ASSERT_TRUE(PumpUntil([&] { return sink.Held(); })) << "the compare reaches its engine";
            EXPECT_FALSE(s->m_bComparisonCompleted);
            EXPECT_EQ(states(), "0000");
        }
        ASSERT_TRUE(WaitForCompare(s));
        EXPECT_EQ(states(), c.offered);
        DestroyFrame();
    }
}

// A table recompare stopped in its engine closes the tables it was reading: nothing of them is offered for a
// report or a pane's print any more, though the last compare had offered both.
TEST_F(SessionRecompare, AStoppedTableRecompareOffersNoReportOfTheTablesItClosed)
{
    const auto states = [this] {
        std::string bits;
        for (int id : {ID_FILE_SAVE_RESULT, ID_FILE_SAVE_HTML_RESULT, ID_FILE_PREVIEW_FIRST, ID_FILE_PRINT_SECOND})
            bits += Enabled(id) ? '1' : '0';
        return bits;
    };
    vdMDIChildFrame* s = Opened({"-tb", Write("stopped-left.csv", "k,v\n1,a\n"), Write("stopped-right.csv", "k,v\n1,b\n")});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(states(), "1111");
    {
        HoldingSink sink(L"Comparing lines");
        QueueRefresh();
        ASSERT_TRUE(PumpUntil([&] { return sink.Held(); })) << "the compare reaches its engine";
        wxCommandEvent stop(wxEVT_MENU, ID_NOGRP_STOP_COMPARE);
        stop.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(stop);
    }
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PumpUntil([s] { return !s->IsInProgress() && !s->IsCompareRunning(); }));
    EXPECT_EQ(states(), "0000");
    DestroyFrame();
}

} // namespace
} // namespace vdtest
