// The panes of a session started from the command line fit the main window: files under a long folder path
// widen no path box, every pane with its address bar and code page stays whole on screen and the panes share
// the width alike; the path boxes show the paths shortened, while the panes keep the full paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <wx/dcclient.h>
#include <wx/filename.h>

#include "SessionPageFixture.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class SessionPaneFit : public SessionPageTest {
protected:
    // A file in a folder nested deep enough that its path is wider than the screen.
    std::string WriteDeep(const std::string& name, const std::string& text)
    {
        std::filesystem::path folder = dir_.path();
        for (int i = 0; i < 6; ++i)
            folder /= "a-folder-with-a-rather-long-name-" + std::to_string(i);
        std::filesystem::create_directories(folder);
        return Write(std::filesystem::relative(folder / name, dir_.path()).string(), text);
    }
    static wxRect OnScreen(const wxWindow* w) { return wxRect(w->GetScreenPosition(), w->GetSize()); }
    static vdxTextCompareFrm* Pane(vdSessionPage* page, int n)
    {
        vdMDIChildFrame* f = page->GetSessionFrame();
        return n == 1   ? f->TextView().m_pTxtCompareFrm1
               : n == 2 ? f->TextView().m_pTxtCompareFrm2
                        : f->TextView().m_pTxtCompareFrm3;
    }
    // Every pane, its address bar, path box and code page end inside the main window; the path box keeps
    // some room; the panes are as wide as one another within a few pixels.
    void ExpectPanesWhole(vdSessionPage* page, int panes)
    {
        // The session's page is what the main window shows of it; what lies beyond its edge is cut off.
        const wxRect window = OnScreen(page->GetSessionFrame());
        EXPECT_LE(window.GetRight(), OnScreen(frame_).GetRight());
        int least = window.width, most = 0;
        for (int n = 1; n <= panes; ++n) {
            vdxTextCompareFrm* pane = Pane(page, n);
            const wxWindow* parts[] = {pane, pane->GetAddressBar(), pane->GetFileCombo(), pane->GetCodePageCombo()};
            for (const wxWindow* w : parts) {
                EXPECT_TRUE(w->IsShownOnScreen()) << "pane " << n;
                EXPECT_LE(OnScreen(w).GetRight(), window.GetRight())
                    << "pane " << n << " " << w->GetClassInfo()->GetClassName();
                EXPECT_GT(OnScreen(w).width, 0) << "pane " << n;
            }
            EXPECT_GE(pane->GetFileCombo()->GetSize().x, 40) << "pane " << n << ": the path box keeps room";
            least = std::min(least, pane->GetSize().x);
            most = std::max(most, pane->GetSize().x);
        }
        EXPECT_LE(most - least, 4) << "panes share the width alike";
    }
    // What each path box shows fits its text room and ends with the file's whole name where the name fits (the
    // name's start where it does not); the code page's label is shown whole, the full name or its short form.
    void ExpectTextsWhole(vdSessionPage* page, const std::vector<std::string>& files)
    {
        for (int n = 1; n <= static_cast<int>(files.size()); ++n) {
            vdxTextCompareFrm* pane = Pane(page, n);
            vdxComboBox* box = pane->GetFileCombo();
            const wxString name = wxFileName(wxString::FromUTF8(files[n - 1])).GetFullName();
            const wxString shown = box->GetValue();
            wxClientDC dc(box);
            dc.SetFont(box->GetFont());
            const int room = box->GetTextRoom();
            ASSERT_GT(room, 0) << "pane " << n;
            if (dc.GetTextExtent(name).x <= room) {
                EXPECT_LE(dc.GetTextExtent(shown).x, room) << "pane " << n << " shows " << shown;
                EXPECT_TRUE(shown == name || shown.EndsWith("/" + name)) << "pane " << n << " shows " << shown;
            } else {
                EXPECT_EQ(shown, name) << "pane " << n;
            }
            EXPECT_EQ(box->GetInsertionPoint(), 0) << "pane " << n << ": the text is shown from its start";

            // The combo holds the whole name and has room at least for its short form, the part before " - ".
            vdxComboBox* codePage = pane->GetCodePageCombo();
            const wxString whole(pane->GetCodePage());
            ASSERT_FALSE(whole.empty()) << "pane " << n;
            EXPECT_EQ(codePage->GetCount(), 1u) << "pane " << n;
            EXPECT_EQ(codePage->GetValue(), whole) << "pane " << n;
            const int dash = whole.Find(" - ");
            const wxString label = dash == wxNOT_FOUND ? whole : whole.Left(static_cast<size_t>(dash));
            EXPECT_LE(codePage->GetTextExtent(label).x, codePage->GetTextRoom()) << "pane " << n << ": " << label;
            EXPECT_EQ(codePage->GetToolTipText(), whole);
        }
    }
    // Waits until every pane shows its code page and the path boxes have had their width.
    void WaitForCodePages(vdSessionPage* page, int panes)
    {
        PumpUntil([&] {
            for (int n = 1; n <= panes; ++n)
                if (Pane(page, n)->GetCodePage().empty())
                    return false;
            return true;
        });
        Pump();
    }
};

TEST_F(SessionPaneFit, LongPathsLeaveEveryPaneWholeAndShowShortened)
{
    const std::string left = WriteDeep("a.txt", "one\nleft\nthree\n");
    const std::string right = WriteDeep("b.txt", "one\nright\nthree\n");
    StartFrame();
    ASSERT_LE(frame_->GetSize().x, 1280);
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, right}, page), nullptr);
    Pump();
    ExpectPanesWhole(page, 2);
    TakeScreenshot("long-paths-two-panes");

    WaitForCodePages(page, 2);
    ExpectTextsWhole(page, {left, right});
    for (int n = 1; n <= 2; ++n) {
        const wxString full = wxString::FromUTF8(n == 1 ? left : right);
        vdxComboBox* box = Pane(page, n)->GetFileCombo();
        EXPECT_TRUE(box->GetValue().Contains("(...)/")) << box->GetValue();
        EXPECT_EQ(box->GetWindowText(), full);
    }
    // Compared again, the panes go on with their full paths, not with what the boxes show.
    page->OnRefresh();
    ASSERT_TRUE(WaitForCompare(page));
    const vdSessionDetails* d = page->GetSessionFrame()->GetSessionDetails();
    EXPECT_EQ(d->GetFileName(1), wxString::FromUTF8(left).ToStdWstring());
    EXPECT_EQ(d->GetFileName(2), wxString::FromUTF8(right).ToStdWstring());
    EXPECT_NE(page->GetSettings(true).Find(wxString::FromUTF8(right)), wxNOT_FOUND) << "the stored session keeps the path";

    // A wide window shows the code pages' whole names; a narrower one shortens further and still holds every
    // pane and every text.
    frame_->SetSize(wxSize(1280, frame_->GetSize().y));
    const auto showsWholeName = [&] {
        vdxComboBox* codePage = Pane(page, 1)->GetCodePageCombo();
        return codePage->GetTextExtent(codePage->GetValue()).x <= codePage->GetTextRoom();
    };
    PumpUntil(showsWholeName);
    ExpectTextsWhole(page, {left, right});
    EXPECT_TRUE(Pane(page, 1)->GetCodePageCombo()->GetValue().Contains(" - "));
    EXPECT_TRUE(showsWholeName());
    frame_->SetSize(wxSize(900, frame_->GetSize().y));
    Pump();
    PumpUntil([&] { return Pane(page, 2)->GetRect().GetRight() < page->GetSessionFrame()->GetClientSize().x; });
    Pump();
    ExpectPanesWhole(page, 2);
    ExpectTextsWhole(page, {left, right});
}

TEST_F(SessionPaneFit, AFolderPathShortensFromItsLeftWhereTheRootDoesNotFit)
{
    // Beside the docked panes the root and the name around the marker are too wide for the box: the last
    // folders stand behind it, as many as fit.
    std::filesystem::create_directories(dir_.path() / "a-rather-long-folder-name" / "another-long-one");
    const std::string left = Write("a-rather-long-folder-name/another-long-one/l.c", "one\n");
    const std::string right = Write("a-rather-long-folder-name/another-long-one/r.c", "two\n");
    StartFrame();
    DockSidePanes();
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, right}, page), nullptr);
    WaitForCodePages(page, 2);
    ExpectTextsWhole(page, {left, right});
    // "/tmp/(...)/r.c" is wider than the box's text room beside the code-page combo.
    EXPECT_EQ(Pane(page, 2)->GetFileCombo()->GetValue(), "(...)/r.c");
    TakeScreenshot("folder-path-from-the-left");
}

// The boxes of one session show their paths in one form. At a width where "/tmp/(...)/left.txt" fits its box
// but "/tmp/(...)/right.txt", a letter wider, does not fit the other, both show their paths' ends; wider, both
// keep their roots again (the left box had shown its root beside the right one's "(...)/right.txt").
TEST_F(SessionPaneFit, TheBoxesOfASessionShowTheirPathsInOneForm)
{
    const std::string left = Write("left.txt", "one\nleft\n");
    const std::string right = Write("right.txt", "one\nright\n");
    StartFrame();
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({left, right}, page), nullptr);
    WaitForCodePages(page, 2);
    vdxComboBox* const boxes[2] = {Pane(page, 1)->GetFileCombo(), Pane(page, 2)->GetFileCombo()};
    const wxString path = wxString::FromUTF8(left);
    ASSERT_TRUE(path.StartsWith("/"));
    const wxString root = path.Left(static_cast<size_t>(path.find('/', 1)) + 1); // "/tmp/"
    const wxString rootForms[2] = {root + "(...)/left.txt", root + "(...)/right.txt"};
    const auto widthIn = [](vdxComboBox* box, const wxString& text) {
        wxClientDC dc(box);
        dc.SetFont(box->GetFont());
        return dc.GetTextExtent(text).x;
    };
    const int leftFits = widthIn(boxes[0], rootForms[0]), rightFits = widthIn(boxes[1], rootForms[1]);
    ASSERT_LT(leftFits, rightFits);
    const auto mixed = [&] {
        return boxes[0]->GetTextRoom() >= leftFits && boxes[1]->GetTextRoom() < rightFits;
    };
    // The window's width moves the boxes' room by about half as much: a few steps reach the room wanted.
    for (int step = 0; step < 12 && !mixed(); ++step) {
        const int room = boxes[0]->GetTextRoom();
        const int wanted = (leftFits + rightFits) / 2;
        frame_->SetSize(wxSize(frame_->GetSize().x + 2 * (wanted - room) + (wanted > room ? 1 : -1), -1));
        vdtest::PumpUntil([&] { return boxes[0]->GetTextRoom() != room; }, std::chrono::seconds(5));
        Pump();
    }
    ASSERT_TRUE(mixed()) << "rooms " << boxes[0]->GetTextRoom() << ", " << boxes[1]->GetTextRoom() << " for "
                         << leftFits << ", " << rightFits;
    Pump();
    TakeScreenshot("path-boxes-one-form");
    EXPECT_EQ(boxes[1]->GetValue().ToStdString(), "(...)/right.txt");
    EXPECT_EQ(boxes[0]->GetValue().ToStdString(), "(...)/left.txt") << "the left box shows its path as the right one does";
    EXPECT_EQ(boxes[0]->GetWindowText(), path) << "the box keeps the whole path";

    frame_->SetSize(wxSize(frame_->GetSize().x + 120, -1));
    EXPECT_TRUE(vdtest::PumpUntil([&] { return boxes[1]->GetTextRoom() >= rightFits; }, std::chrono::seconds(5)));
    // The boxes refit as their sizes reach them, one after the other: a busy display takes a while.
    const auto bothRooted = [&] {
        return boxes[0]->GetValue().StartsWith(root) && boxes[1]->GetValue().StartsWith(root);
    };
    vdtest::PumpUntil(bothRooted, std::chrono::seconds(5));
    for (vdxComboBox* box : boxes)
        EXPECT_TRUE(box->GetValue().StartsWith(root)) << box->GetValue();
}

TEST_F(SessionPaneFit, AThreeWaySessionFitsAtItsFirstStart)
{
    const std::string a = WriteDeep("a.txt", "one\nA\nthree\n");
    const std::string b = WriteDeep("b.txt", "one\nB\nthree\n");
    const std::string c = WriteDeep("c.txt", "one\nC\nthree\n");
    StartFrame();
    ASSERT_LE(frame_->GetSize().x, 1280);
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({a, b, c}, page), nullptr);
    ASSERT_EQ(page->GetSessionFrame()->GetCompareMode(), VD_MODE_TEXT_3WAY);
    Pump();
    ExpectPanesWhole(page, 3);
    WaitForCodePages(page, 3);
    ExpectTextsWhole(page, {a, b, c});
    TakeScreenshot("long-paths-three-panes");
}

// At the window's first size a three-way session's path boxes show their files' names whole: the code pages
// beside them fall back to their short names first (the boxes were cut to "mine.tx" beside whole code pages).
TEST_F(SessionPaneFit, AThreeWaySessionShowsEveryFilesNameWholeAtTheFirstSize)
{
    const std::vector<std::string> files = {Write("mine.txt", "one\nmine\nthree\n"),
                                            Write("base.txt", "one\nbase\nthree\n"),
                                            Write("theirs.txt", "one\ntheirs\nthree\n")};
    StartFrame();
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared(files, page), nullptr);
    ASSERT_EQ(page->GetSessionFrame()->GetCompareMode(), VD_MODE_TEXT_3WAY);
    WaitForCodePages(page, 3);
    ExpectPanesWhole(page, 3);
    ExpectTextsWhole(page, files);
    for (int n = 1; n <= 3; ++n) {
        vdxComboBox* box = Pane(page, n)->GetFileCombo();
        const wxString name = wxFileName(wxString::FromUTF8(files[n - 1])).GetFullName();
        wxClientDC dc(box);
        dc.SetFont(box->GetFont());
        EXPECT_LE(dc.GetTextExtent(name).x, box->GetTextRoom())
            << "pane " << n << " (window " << frame_->GetSize().x << " wide) shows " << box->GetValue();
    }
    TakeScreenshot("three-way-names-whole");
}

} // namespace
} // namespace vdtest
