// A notebook in a window with a private home, a recording Output pane and the window message sink, in which
// tests open real session frames on files they write, pump the event loop and take screenshots.
#pragma once

#include <algorithm>
#include <map>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/notebook.h>

#include "config/Config.h"
#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "support/EventWait.h"
#include "support/MouseWheel.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/TempHome.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "themes/ThemeLibrary.h"
#include "support/DefaultThemes.h"

class RecordingHost : public vdSessionHost {
public:
    void WriteToOutput(const std::wstring& text) override { lines.push_back(text); }
    void SetStatusPaneText(int field, const std::wstring& text) override { statusFields[field] = text; }
    void CallHVWithFiles(const std::vector<std::wstring>& paths) override { editorCalls.push_back(paths); }
    void OpenRemoteInput(long, int pane, int mode) override { remoteOpens.emplace_back(pane, mode); }
    std::vector<std::wstring> lines;
    std::map<int, std::wstring> statusFields;
    // Each hand-over to the sibling editor, its paths in order.
    std::vector<std::vector<std::wstring>> editorCalls;
    // Each remote Open dialog asked for: the pane and the mode its buttons are set by.
    std::vector<std::pair<int, int>> remoteOpens;
};

class SessionFrame : public testing::Test {
protected:
    SessionFrame()
    {
        vdConfig::SetupPaths("", "");
        // The program's default theme, as at start-up.
        vdtest::StartDefaultThemes();
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        InstallSessionHost(&host_);
        top_ = new wxFrame(nullptr, wxID_ANY, "sessions", wxDefaultPosition, wxSize(1000, 700));
        book_ = new wxNotebook(top_, wxID_ANY);
        top_->Show();
    }
    ~SessionFrame() override
    {
        top_->Destroy();
        Pump(std::chrono::milliseconds(50));
        InstallSessionHost(nullptr);
        vd::InstallMessageSink(nullptr);
        kortaThemes::ThemeLibrary::Done();
        vdConfig::Cleanup();
    }

    static void Pump(std::chrono::milliseconds forAtLeast = std::chrono::milliseconds(0))
    {
        const auto end = std::chrono::steady_clock::now() + forAtLeast;
        for (;;) {
            wxTheApp->Yield(true);
            const bool more = wxTheApp->ProcessIdle();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            // Idle handlers that asked for more run again at once; otherwise the time left goes to the next event.
            if (!more)
                vdtest::WaitForEvent(std::min(left, std::chrono::milliseconds(10)));
        }
    }
    // Runs the event loop until the session's compare has ended and been shown.
    static bool WaitForResult(vdMDIChildFrame& f)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < limit) {
            Pump();
            if (f.m_bComparisonCompleted && !f.IsCompareRunning())
                return true;
            vdtest::WaitForEvent();
        }
        return false;
    }
    // Turns the mouse wheel over a window by `notches` (negative: down), as the toolkit reports it.
    static void Wheel(wxWindow* window, int notches) { vdtest::Wheel(window, notches); }
    // A screenshot for a person to look at, when VD_SCREENSHOT_DIR names a folder.
    static void Screenshot(const std::string& name)
    {
        if (std::getenv("VD_SCREENSHOT_DIR"))
            Pump(std::chrono::milliseconds(200));
        vdtest::TakeScreenshot(name);
    }

    vdMDIChildFrame* Open(int mode, const std::vector<std::wstring>& files)
    {
        int index = 0;
        auto* f = new vdMDIChildFrame(0, book_, "session", index, mode, 0, false, files[0], files[1],
                                      files.size() > 2 ? files[2] : std::wstring(), false, false, false);
        top_->Layout();
        book_->Layout();
        Pump(std::chrono::milliseconds(50));
        return f;
    }
    std::wstring File(const char* name, const std::string& text) { return dir_.write(name, text).wstring(); }
    // Opens a session on the texts, as a command line names them, and runs its compare to the end; aligned
    // unless asked for relation lines.
    vdMDIChildFrame* Compared(int mode, const std::vector<std::string>& texts, bool relationLines = false)
    {
        std::vector<std::wstring> files;
        for (std::size_t i = 0; i < texts.size(); ++i)
            files.push_back(File(("input" + std::to_string(i + 1) + ".txt").c_str(), texts[i]));
        vdMDIChildFrame* f = Open(mode, files);
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_bRelationLinesMode = relationLines;
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(100));
        return f;
    }
    // The text a pane shows in a row, "<filler>" for a row that stands opposite a line of the other side.
    static std::string RowText(vdMDIChildFrame& f, int pane, int row)
    {
        const vd::stTextPaneState* state = f.TextView().GetPaneState();
        if (!state || row >= f.TextView().GetPaneList(pane)->GetItemCount(false))
            return "<none>";
        vd::stTextRowData data;
        if (!vd::ReadTextRow(*state, pane, row, data) || data.realLine == 0)
            return "<filler>";
        std::string text(data.text ? data.text : "", data.text ? static_cast<std::size_t>(data.length) : 0u);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\0'))
            text.pop_back();
        return text;
    }

    vdtest::TempHome home_;
    vdtest::TempDir dir_;
    RecordingHost host_;
    wxFrame* top_ = nullptr;
    wxNotebook* book_ = nullptr;
};

