// A pane's browser view: the overlay that takes drops while the pane's start page is shown, by the view's id, and
// the loader that shows a file in an encoding under its escaped address, and the one page a view may show.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "foundation/paths/FileUrl.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessages.h"
#include "widgets/ui/DropTarget.h"
#include "sessionframe/ui/WebView.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

class WebView : public testing::Test {
protected:
    WebView() { frame_ = new wxFrame(nullptr, wxID_ANY, "web view", wxPoint(20, 20), wxSize(400, 300)); }
    ~WebView() override
    {
        frame_->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    vdWebView* Make(int id)
    {
        auto* view = new vdWebView(frame_, id, wxString());
        frame_->Show();
        vdtest::PumpUntil([] { return true; });
        return view;
    }

    wxFrame* frame_ = nullptr;
};

TEST_F(WebView, APanesViewHasAnOverlayWithThePanesDropTargetOthersNone)
{
    struct Case {
        int id;
        int overlay; // 0: none
        int pane;
        int type;
    } cases[] = {
        {vdWebView::kStartPageId, 0, 0, 0}, {1415, 1425, 1, korta_util::TEXT_LIST},
        {1419, 1429, 2, korta_util::FOLDER_LIST}, {1422, 1432, 2, korta_util::TABLE_CTRL},
        {1424, 1434, 2, korta_util::BINARY_LIST}, {1500, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        vdWebView* view = Make(c.id);
        ASSERT_TRUE(view->IsCreated());
        if (!c.overlay) {
            EXPECT_EQ(view->GetTopWindow(), nullptr);
            continue;
        }
        wxWindow* top = view->GetTopWindow();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->GetId(), c.overlay);
        EXPECT_EQ(top->GetParent(), frame_) << "a sibling of the view, laid over it";
        auto* target = dynamic_cast<vdxDropTarget*>(top->GetDropTarget());
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->GetFrameNum(), c.pane);
        EXPECT_EQ(target->GetTargetType(), c.type);
        view->Destroy();
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(frame_->FindWindow(c.overlay), nullptr) << "the overlay goes with its view";
    }
}

TEST_F(WebView, TheOverlayFollowsTheViewWhileWanted)
{
    vdWebView* view = Make(1416);
    ASSERT_NE(view->GetTopWindow(), nullptr);
    view->SetSize(10, 20, 200, 100);
    view->Show(true);
    EXPECT_TRUE(view->GetTopWindow()->IsShown());
    EXPECT_EQ(view->GetTopWindow()->GetRect(), view->GetRect());
    view->Show(false);
    EXPECT_FALSE(view->GetTopWindow()->IsShown()) << "hidden with the view";

    // Showing the pane's file: the view without the overlay, so the page takes the mouse.
    view->ShowTopWindow(false);
    view->ShowWebView(true);
    EXPECT_TRUE(view->IsShown());
    EXPECT_FALSE(view->GetTopWindow()->IsShown());
}

TEST_F(WebView, ADropRequestShrinksTheViewToNothingAndTheNextGivesItsRectangleBack)
{
    vdWebView* view = Make(1417);
    view->SetSize(10, 20, 200, 100);
    view->Show(true);
    const auto send = [view](std::int64_t* value) {
        wxCommandEvent request(vdxWM_SHOW_DND);
        request.SetClientData(value);
        view->GetEventHandler()->ProcessEvent(request);
        EXPECT_EQ(request.GetClientData(), nullptr) << "the handler takes the value";
    };
    struct Case {
        std::int64_t* value;
        wxRect after;
    } cases[] = {
        {new std::int64_t(0), wxRect(0, 0, 0, 0)},
        {new std::int64_t(1), wxRect(10, 20, 200, 100)},
        {new std::int64_t(1), wxRect(10, 20, 200, 100)}, // a second 1 leaves it there
        {new std::int64_t(2), wxRect(0, 0, 0, 0)},
        {nullptr, wxRect(0, 0, 0, 0)},
        {new std::int64_t(1), wxRect(10, 20, 200, 100)},
    };
    for (Case& c : cases) {
        send(c.value);
        EXPECT_EQ(view->GetRect(), c.after);
    }
    // The rectangle it was moved to last is the one that comes back.
    view->SetSize(30, 40, 120, 80);
    send(new std::int64_t(0));
    send(new std::int64_t(1));
    EXPECT_EQ(view->GetRect(), wxRect(30, 40, 120, 80));
}

TEST_F(WebView, AFileInAnEncodingIsShownUnderItsEscapedAddressOtherwiseLoadedAsGiven)
{
    vdtest::TempDir dir;
    const wxString file = wxString::FromUTF8(dir.write("my page #1.html", "<html><body>page</body></html>").string());
    const wxString folder = wxString::FromUTF8(dir.path().string());
    vdWebView* view = Make(1415);
    struct Case {
        const char* name;
        wxString url;
        vdFileEncoding encoding;
        wxString address;
    } cases[] = {
        {"a file in UTF-8", file, ENC_UTF8, korta_util::FileUrlFromPath(file)},
        {"a file without an encoding", file, ENC_NONE, korta_util::FileUrlFromPath(file)},
        {"a folder", folder, ENC_UTF8, folder},
        {"an address", "https://example.invalid/a%20b.html", ENC_UTF8, "https://example.invalid/a%20b.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->LoadURLNew(c.url, c.encoding);
        EXPECT_EQ(view->GetPageAddress(), c.address);
    }
    EXPECT_TRUE(korta_util::FileUrlFromPath(file).EndsWith("/my%20page%20%231.html"));
}

TEST_F(WebView, AnInvalidateRequestLaysTheViewOutUnlessItsFlagsSayNot)
{
    vdWebView* view = Make(1418);
    ASSERT_TRUE(view->IsCreated());
    view->SetSize(0, 0, 300, 200);
    view->Show(true);
    wxSizerItem* item = view->GetSizer()->GetItem(view->GetBrowser());
    ASSERT_NE(item, nullptr);
    item->SetFlag(wxALL | wxEXPAND);
    struct Case {
        const char* name;
        unsigned long long flags;
        int border;
        int x; // where the browser sits afterwards
    } cases[] = {
        {"everything", 0, 12, 12},
        {"no layout", 1, 20, 12},
        {"no update, no refresh", 2 | 4, 20, 20},
        // Showing and hiding is the session's business: the view stays shown and is laid out.
        {"the hide bit", 16, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->SetBorder(c.border);
        ASSERT_TRUE(korta_util::PostMessage(view, vdxWM_INVALIDATE_ITEM, c.flags, 0));
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(view->GetBrowser()->GetPosition().x, c.x);
        EXPECT_TRUE(view->IsShown());
    }
}

// Records the addresses of the engine's events that reach the view, that is those the view let go on.
class PageEvents : public wxEvtHandler {
public:
    // By class name, without the event class's type information: the engine's library is the module's, not this
    // program's, so the sanitizer's type check cannot look it up.
    __attribute__((no_sanitize("vptr"))) bool ProcessEvent(wxEvent& event) override
    {
        if (event.GetClassInfo() && wxString(event.GetClassInfo()->GetClassName()) == "wxWebViewEvent")
            urls.push_back(static_cast<wxWebViewEvent&>(event).GetURL());
        return wxEvtHandler::ProcessEvent(event);
    }
    bool Reached(const char* name) const
    {
        for (const wxString& url : urls)
            if (url.EndsWith(name))
                return true;
        return false;
    }
    std::vector<wxString> urls;
};

TEST_F(WebView, AFilesPageThatLeadsToAnotherLocalFileStaysWhereItIs)
{
    vdtest::TempDir dir;
    dir.write("secret.html", "<html><body>secret</body></html>");
    // No script: a refresh and a frame are what a page can still try.
    const wxString page = wxString::FromUTF8(
        dir.write("page.html", "<html><head><meta http-equiv=\"refresh\" content=\"0;url=secret.html\"></head>"
                               "<body>page<iframe src=\"secret.html\"></iframe></body></html>")
            .string());
    vdWebView* view = Make(1415);
    ASSERT_TRUE(view->IsCreated());
    PageEvents events;
    view->PushEventHandler(&events);
    view->ShowTopWindow(false);
    view->ShowWebView(true);
    view->LoadURLNew(page, ENC_NONE);
    // The page itself is shown: its own load goes through.
    ASSERT_TRUE(vdtest::PumpUntil([&] { return events.Reached("/page.html"); }));
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    vdtest::PumpUntil([&] { return std::chrono::steady_clock::now() > settle; });
    EXPECT_FALSE(events.Reached("/secret.html")) << events.urls.back();
    EXPECT_EQ(view->GetPageAddress(), korta_util::FileUrlFromPath(page));
    view->PopEventHandler();
}

} // namespace
