// A path picked in a browsing pane goes into a pane of the session on top or into a new session of the kind the
// path asks for; the wrong kind for the session is refused with a warning, and each tab shows its mode's picture.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/filefn.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameFileLoads.h"
#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "foundation/services/UiScale.h"
#include "support/ModalAnswers.h"
#include "folders/ui/PlacesPanel.h"
#include "folders/ui/VdxDirCtrl.h"
#include "widgets/ui/BmpProvider.h"

namespace vdtest {
namespace {

// Drives the main frame's file loads and checks the outcome in the session details, the go button,
// the prompts and the tab bitmaps. The fixture starts the frame and hands it the user's file
// extensions before a test body runs, and the tests then open sessions on that one frame. One
// table sends a path to a chosen pane of a fresh session, another lets the path open its own
// session. The last two tests cover the session limit and the same loads started by menu events of
// the places panel. Events are pumped after a load, before its result is read.
const wchar_t kFileInFolderSession[] =
    L"Warning: You are trying to load file into Folder mode session.\nPlease change session's mode first.";
const wchar_t kFolderInFileSession[] =
    L"Warning: You are trying to load folder into non Folder mode session.\nPlease change session's mode first.";

// Equal means the same size, the same RGB bytes and the same alpha. An invalid bitmap equals
// nothing, not even another invalid one, so a tab without a picture cannot pass as a match.
bool SamePicture(const wxBitmap& a, const wxBitmap& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    // wxImage keeps three bytes per pixel for colour and one for alpha in a separate buffer, hence
    // bytes / 3 for alpha: a 16 x 16 picture has 768 and 256. The alpha buffers are read only once
    // both images are known to have one.
    const size_t bytes = static_cast<size_t>(ia.GetWidth()) * ia.GetHeight() * 3;
    return std::equal(ia.GetData(), ia.GetData() + bytes, ib.GetData()) &&
           ia.HasAlpha() == ib.HasAlpha() &&
           (!ia.HasAlpha() || std::equal(ia.GetAlpha(), ia.GetAlpha() + bytes / 3, ib.GetAlpha()));
}

// Takes the picture at the current UI scale, because SamePicture turns down bitmaps of different
// sizes.
wxBitmap ModePicture(int command)
{
    return vdBmpProvider::GetScaledBmp(command, korta_util::GetScale(), imagesNormal);
}

class SessionLoadFiles : public SessionPageTest {
protected:
    // The frame has to exist before it is given the extensions. It gets a plain pointer, so
    // extensions_ stays the owner and must outlive the frame's use of it. The dot in the folder's
    // name matters: the title test expects "docs.old" to be cut to "docs".
    void SetUp() override
    {
        StartFrame();
        extensions_ = ReadUserFileExtensions();
        frame_->SetFileExtensions(extensions_.get());
        std::filesystem::create_directories(dir_.path() / "docs.old");
    }
    wxString Folder() const { return wxString::FromUTF8((dir_.path() / "docs.old").string()); }
    // Finds the tab by its session frame rather than by position, and gives the null bitmap when
    // no tab holds that frame.
    wxBitmap TabPicture(const vdMDIChildFrame* f) const
    {
        for (size_t i = 0; i < frame_->GetNotebook()->GetPageCount(); ++i)
            if (Page(static_cast<int>(i))->GetSessionFrame() == f)
                return frame_->GetNotebook()->GetPageBitmap(i);
        return wxNullBitmap;
    }
    static std::wstring W(const std::string& s) { return wxString::FromUTF8(s).ToStdWstring(); }
};

TEST_F(SessionLoadFiles, APathLoadsIntoThePaneItsKindAndTheSessionsModeAllow)
{
    const std::string file = Write("left.txt", "left\n");
    const std::string archive = Write("pack.zip", "not really a zip\n");
    const std::wstring cwd = (wxGetCwd() + "/").ToStdWstring();
    // In isDir, 0 says file, 1 says folder and -1 leaves the kind to be found from the path. A
    // given kind wins over what is on disk: the row with isDir 1 names a real file and still
    // expects the folder warning. A loaded value of -1 skips the pane checks.
    struct Case {
        const char* what;
        int session, pane, isDir;
        wxString path;
        const wchar_t* warning; // null: none
        int loaded;             // the pane that took the path, 0 none
        int startsAt;           // the pane whose file dialog now starts at the path (or, failed, the folder)
    } cases[] = {
        {"file into pane 1", ID_SESSION_NEW_SESSION_TEXT_MODE, 1, -1, wxString::FromUTF8(file), nullptr, 1, 1},
        {"file into pane 2, kind given", ID_SESSION_NEW_SESSION_TEXT_MODE, 2, 0, wxString::FromUTF8(file), nullptr,
         2, 2},
        {"folder into a text pane", ID_SESSION_NEW_SESSION_TEXT_MODE, 2, -1, Folder(), kFolderInFileSession, 0, 0},
        {"said to be a folder", ID_SESSION_NEW_SESSION_TEXT_MODE, 1, 1, wxString::FromUTF8(file),
         kFolderInFileSession, 0, 0},
        {"file into a folder session", ID_SESSION_NEW_SESSION_FOLDER, 1, -1, wxString::FromUTF8(file),
         kFileInFolderSession, 0, 0},
        {"folder into a folder session", ID_SESSION_NEW_SESSION_FOLDER, 1, -1, Folder(), nullptr, 0, 0},
        // An archive passes the kind check and goes to the text loader.
        {"archive into a text pane", ID_SESSION_NEW_SESSION_TEXT_MODE, 1, -1, wxString::FromUTF8(archive), nullptr,
         -1, 0},
        // A path that is not there is refused with the missing-file notice; the go tool stays ready.
        {"missing file", ID_SESSION_NEW_SESSION_TEXT_MODE, 1, 0, wxString::FromUTF8(file) + ".gone", nullptr, 0, 0},
        {"third pane of a two-way session", ID_SESSION_NEW_SESSION_TEXT_MODE, 3, -1, wxString::FromUTF8(file),
         nullptr, 0, 0},
        {"third pane of a three-way session", ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, 3, -1,
         wxString::FromUTF8(file), nullptr, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vdMDIChildFrame* f = NewSession(c.session);
        ASSERT_NE(f, nullptr);
        // Set up after the session is opened, so asked counts just the prompts of this row's load.
        RecordingPrompt prompt(wxID_OK);
        // Starting from the unusable state makes both outcomes visible: a refused path must leave
        // it, any other row must turn it to ready.
        f->SetGoBtnState(VD_GO_NOT_USABLE, false);
        {
            // Answers the notice dialog while the load runs and the events are pumped; the block
            // ends its life before the checks that follow.
            ModalAnswers notice(wxID_OK);
            frame_->FileLoads().LoadFileToFrame(c.pane, c.path, wxString(), c.isDir);
            Pump();
            // Worked out from the disk and not from the table: only the path ending in ".gone"
            // gives true, so the other rows must show no notice.
            const bool missing = !wxFileExists(c.path) && !wxDirExists(c.path);
            EXPECT_EQ(notice.shown, missing ? 1 : 0) << "the missing-file notice";
        }
        const vdSessionDetails* d = f->GetSessionDetails();
        if (c.warning) {
            ASSERT_EQ(prompt.asked, 1);
            EXPECT_EQ(prompt.message, c.warning);
            EXPECT_EQ(prompt.caption, L"Veldane");
            EXPECT_EQ(f->m_iGoButtonState, VD_GO_NOT_USABLE) << "a refused path changes nothing";
        } else {
            // Other prompts are tolerated here; just the two warnings about the wrong kind must
            // not be among them.
            for (const std::wstring& m : prompt.messages) {
                EXPECT_NE(m, kFileInFolderSession);
                EXPECT_NE(m, kFolderInFileSession);
            }
            EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY) << "the go tool offers a compare whatever the load gave";
        }
        if (c.loaded == -1)
            continue; // the loader of the session's mode decides about an archive
        // All three panes are looked at, so a path that landed in a wrong pane fails as well.
        // Panes count from 1 and m_sInitDir from 0.
        for (int pane = 1; pane <= 3; ++pane) {
            EXPECT_EQ(d->GetFileName(pane), pane == c.loaded ? c.path.ToStdWstring() : std::wstring()) << pane;
            const std::wstring start = c.loaded ? c.path.ToStdWstring() : cwd;
            EXPECT_EQ(d->m_sInitDir[pane - 1], pane == c.startsAt ? start : std::wstring()) << pane;
        }
    }

    // A pane that shows a file keeps it, and its dialog's start, when a path that is not there is picked for it.
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    RecordingPrompt prompt(wxID_OK);
    ModalAnswers notice(wxID_OK);
    frame_->FileLoads().LoadFileToFrame(1, wxString::FromUTF8(file), wxString(), -1);
    // The first load fills the pane, the second must fail without clearing it. The single notice
    // counted below covers both loads, so the good one showed none.
    frame_->FileLoads().LoadFileToFrame(1, wxString::FromUTF8(file) + ".gone", wxString(), -1);
    Pump();
    EXPECT_EQ(notice.shown, 1);
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), W(file));
    EXPECT_EQ(f->GetSessionDetails()->m_sInitDir[0], W(file));
}

TEST_F(SessionLoadFiles, ANewSessionTakesTheModeAndTitleThePathAsksForAndItsTabShowsTheModesPicture)
{
    const std::string text = Write("notes.txt", "notes\n");
    // The length is given because the text holds a zero byte: without it the string would end
    // after four bytes instead of six.
    const std::string raw = Write("image.raw7", std::string("\x89RAW\0\x01", 6));
    // An empty title means the tab's text is not checked for that row. Both folder rows expect
    // "docs", with and without a trailing slash.
    struct Case {
        wxString path;
        bool isDir, threeWay;
        int mode;
        wxString title;   // of the tab, when nothing loaded renames it
        bool loaded;      // pane 1 has the path
        int picture;      // command whose picture the tab shows
    } cases[] = {
        {wxString::FromUTF8(text), false, false, 3, "", true, ID_MODE_TEXT_MODE},
        {wxString::FromUTF8(text), false, true, 4, "", true, ID_MODE_TEXT_MODE_THREE_WAY},
        {wxString::FromUTF8(raw), false, false, 5, "", true, ID_MODE_BINARY_FAST},
        // Three-way has no binary form: the session opens empty.
        {wxString::FromUTF8(raw), false, true, 5, "image.raw7", false, ID_MODE_BINARY_FAST},
        // A folder's title is its last part without what looks like an extension.
        {Folder() + "/", true, false, 1, "docs", false, ID_MODE_FOLDER},
        {Folder(), true, true, 2, "docs", false, ID_MODE_FOLDER_THREE_WAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.threeWay ? " three-way" : " two-way"));
        // Counted before the load, this is also the index of the new tab, which is expected at the
        // end.
        const size_t pages = frame_->GetNotebook()->GetPageCount();
        vdMDIChildFrame* f = c.threeWay ? frame_->FileLoads().LoadFileToNew3WaySession(c.path, c.isDir, wxString())
                                        : frame_->FileLoads().LoadFileToNewSession(c.path, c.isDir, wxString());
        Pump();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), pages + 1);
        EXPECT_EQ(frame_->GetActiveSessionFrame(), f) << "the new session is on top";
        EXPECT_EQ(f->GetCompareMode(), c.mode);
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), c.loaded ? c.path.ToStdWstring() : std::wstring());
        if (!c.title.empty()) {
            EXPECT_EQ(frame_->GetNotebook()->GetPageText(pages), c.title);
        }
        EXPECT_TRUE(SamePicture(TabPicture(f), ModePicture(c.picture)));
        // No row uses the table mode, so this shows that the comparison can tell mode pictures
        // apart.
        EXPECT_FALSE(SamePicture(TabPicture(f), ModePicture(ID_MODE_TABLE)));
    }

    // Sessions opened from the menus carry their mode's picture too.
    EXPECT_TRUE(SamePicture(TabPicture(NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY)),
                            ModePicture(ID_MODE_TEXT_MODE_THREE_WAY)));
}

TEST_F(SessionLoadFiles, TenOpenSessionsRefuseANewOneAndNineMakeTheTenth)
{
    const std::string text = Write("notes.txt", "notes\n");
    // The assertion leaves the test when a session fails to open; otherwise the loop would never
    // reach nine.
    while (frame_->GetSessionsCount() < 9)
        ASSERT_NE(NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE), nullptr);
    RecordingPrompt prompt(wxID_OK);
    ASSERT_NE(frame_->FileLoads().LoadFileToNewSession(wxString::FromUTF8(text), false, wxString()), nullptr);
    EXPECT_EQ(prompt.asked, 0);
    EXPECT_EQ(frame_->GetSessionsCount(), 10);
    // Both loaders are tried at the limit. Each must return null and ask once, which gives the two
    // prompts counted below.
    EXPECT_EQ(frame_->FileLoads().LoadFileToNewSession(wxString::FromUTF8(text), false, wxString()), nullptr);
    EXPECT_EQ(frame_->FileLoads().LoadFileToNew3WaySession(Folder(), true, wxString()), nullptr);
    EXPECT_EQ(frame_->GetSessionsCount(), 10);
    EXPECT_EQ(prompt.asked, 2);
    EXPECT_EQ(prompt.message, L"You have reached the maximum session count.");
}

TEST_F(SessionLoadFiles, ThePlacesPanelsMenuLoadsIntoTheSessionOnTop)
{
    const std::string file = Write("picked.txt", "picked\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    vdPlacesPanel* places = frame_->DockedPanes().GetPlacesPanel();
    ASSERT_NE(places, nullptr);
    places->EnsureTree();
    // The menu events below carry only a command id, so the path set here is what they load.
    places->SetPath(wxString::FromUTF8(file));
    Pump();
    // The event goes straight to the handler without opening a menu. As the checks show, the first
    // id plus 1 loads into pane 2 of the session on top, and plus 3 opens a new two-way session
    // with the file in pane 1.
    wxCommandEvent second(wxEVT_MENU, vdxDirCtrl::kLoadMenuFirstId + 1);
    places->GetDirCtrl()->GetEventHandler()->ProcessEvent(second);
    Pump();
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), W(file));

    wxCommandEvent fresh(wxEVT_MENU, vdxDirCtrl::kLoadMenuFirstId + 3);
    places->GetDirCtrl()->GetEventHandler()->ProcessEvent(fresh);
    Pump();
    ASSERT_EQ(frame_->GetSessionsCount(), 2);
    vdMDIChildFrame* opened = frame_->GetActiveSessionFrame();
    ASSERT_NE(opened, f);
    EXPECT_EQ(opened->GetCompareMode(), 3);
    EXPECT_EQ(opened->GetSessionDetails()->GetFileName(1), W(file));
}

} // namespace
} // namespace vdtest
