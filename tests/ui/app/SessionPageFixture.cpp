// The session-page fixture's heavier steps, compiled once for every test file that uses it.
#include <sstream>

#include "app/ui/MainFrameStartPage.h"
#include "SessionPageFixture.h"
#include "commands/CommandTable.h"
#include "support/DefaultThemes.h"

namespace vdtest {

std::string SessionPageTest::Write(const std::string& name, const std::string& text)
{
    const std::string path = (dir_.path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string SessionPageTest::SaveThroughChooser(int command, const std::string& name, const std::string& extension)
{
    const std::string stem = (dir_.path() / name).string();
    std::filesystem::remove(stem + extension);
    {
        TypeIntoFileChooser chooser(wxString::FromUTF8(stem));
        Command(command);
        EXPECT_EQ(chooser.shown, 1);
    }
    EXPECT_TRUE(WaitForReport());
    std::ifstream in(stem + extension, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool SessionPageTest::ParseCommandLineAfresh(const std::vector<std::string>& args)
{
    std::vector<wxString> wide;
    for (const std::string& a : args)
        wide.push_back(wxString::FromUTF8(a));
    // The list a run registered for its file types stays while compares started with it may still ask it,
    // as the program keeps its own for the whole run.
    if (extensions_)
        retiredExtensions_.push_back(std::move(extensions_));
    extensions_ = ReadUserFileExtensions();
    app_ = std::make_unique<vdCmdLineAppState>();
    app_->m_pExtensions = extensions_.get();
    processor_ = std::make_unique<CCmdLineProcessor>(app_.get());
    return ParseCommandLine(*processor_, wide, wxString::FromUTF8(dir_.path().string())) == 0;
}

void SessionPageTest::StartLongCompare()
{
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += "line " + std::to_string(i % 977) + "\n";
    const std::string a = Write("a.txt", big);
    const std::string b = Write("b.txt", "start\n" + big + "end\n");
    // In the order the program starts: the compare runs before the window shows and handles its first
    // events, so nothing the frame does when idle can come before it.
    frame_ = VeldaneXFrame::GetInstance();
    ASSERT_TRUE(RunCommandLine({a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    frame_->Show();
    frame_->SetAppStarted();
    frame_->StartPage().CheckNewSessionOption();
}

vdMDIChildFrame* SessionPageTest::StartedFromCommandLine(const std::vector<std::string>& args)
{
    StartFrame();
    if (!RunCommandLine(args))
        return nullptr;
    VeldaneXApp::StartStartupSession(frame_);
    vdSessionPage* page = frame_->GetNotebook()->GetPageCount() == 1 ? Page(0) : nullptr;
    return page && WaitForCompare(page) ? page->GetSessionFrame() : nullptr;
}

vdMDIChildFrame* SessionPageTest::OpenedFromCommandLine(const std::vector<std::string>& args)
{
    StartFrame();
    if (!RunCommandLine(args))
        return nullptr;
    VeldaneXApp::StartStartupSession(frame_);
    vdSessionPage* page = frame_->GetNotebook()->GetPageCount() == 1 ? Page(0) : nullptr;
    if (!page || !PumpUntil([&] { return !page->IsInProgress() && !page->IsCompareRunning(false, false); }))
        return nullptr;
    return page->GetSessionFrame();
}

std::string SessionPageTest::WalkCommandStates()
{
    std::ostringstream out;
    for (const Commands* row = GetCommandIdLookupTable(); row->strMenu; ++row) {
        if (!row->strIDString || !row->strIDNum)
            continue;
        wxUpdateUIEvent update(static_cast<int>(std::wcstol(row->strIDNum, nullptr, 10)));
        update.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(update);
        const auto state = [](bool set, bool value) { return set ? (value ? '1' : '0') : '?'; };
        out << wxString(row->strIDString).Trim().ToStdString() << '\t'
            << state(update.GetSetEnabled(), update.GetEnabled()) << '\t'
            << state(update.GetSetChecked(), update.GetChecked()) << '\n';
    }
    return out.str();
}

CTextModes* SessionPageTest::OpenCompared(const std::vector<std::string>& files, vdSessionPage*& page)
{
    if (!frame_)
        StartFrame();
    page = nullptr;
    if (!RunCommandLine(files))
        return nullptr;
    const std::wstring first = wxString::FromUTF8(files[0]).ToStdWstring();
    for (size_t i = 0; i < frame_->GetNotebook()->GetPageCount() && !page; ++i)
        if (Page(static_cast<int>(i))->GetSessionFrame()->GetSessionDetails()->GetFileName(1) == first) {
            page = Page(static_cast<int>(i));
            frame_->GetNotebook()->SetSelection(i);
        }
    if (!page)
        return nullptr;
    Pump();
    CTextModes* tm = page->GetSessionFrame()->GetTextModes();
    page->GetSessionFrame()->GetSessionDetails()->m_bRelationLinesMode = false;
    page->OnRefresh();
    return WaitForCompare(page) ? tm : nullptr;
}

SessionPageTest::SessionPageTest()
{
    VeldaneXFrame::SetSessionMaker(&MainFrameSessionNotebook::MakeSessionPage);
    // The program's default theme, as at start-up: the session's panes paint with it.
    vdtest::StartDefaultThemes();
}

SessionPageTest::~SessionPageTest()
{
    DestroyFrame();
    kortaThemes::ThemeLibrary::Done();
}

} // namespace vdtest
