// The path boxes' histories: paths opened in a pane are listed newest first and stored for later sessions; a
// path picked from the list loads and compares; "<clear history>" empties the list after asking.
#include <gtest/gtest.h>

#include <wx/combobox.h>

#include "SessionPageFixture.h"
#include "config/Config.h"
#include "session/PaneHistory.h"
#include "session/ui/TextCompareFrm.h"
#include "support/Screenshot.h"

namespace vdtest {
namespace {

std::string Row(CTextModes& tm, unsigned char file, int row)
{
    int real = 0;
    std::string line;
    if (!tm.GetEditLineData(file, row, real, line))
        return "<none>";
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

class SessionPathHistory : public SessionPageTest {
protected:
    wxComboBox* PathBox(vdSessionPage* page, int pane) const
    {
        vdMDIChildFrame* f = page->GetSessionFrame();
        return (pane == 1 ? f->m_pTxtCompareFrm1 : f->m_pTxtCompareFrm2)->GetFileCombo();
    }
    static std::vector<wxString> Items(wxComboBox* box)
    {
        std::vector<wxString> items;
        for (unsigned i = 0; i < box->GetCount(); ++i)
            items.push_back(box->GetString(i));
        return items;
    }
    // Picks an entry of a path box's list as a user does from its drop-down.
    static void Pick(wxComboBox* box, const wxString& entry)
    {
        const int index = box->FindString(entry, true);
        ASSERT_NE(index, wxNOT_FOUND) << entry;
        box->SetSelection(index);
        wxCommandEvent picked(wxEVT_COMBOBOX, box->GetId());
        picked.SetEventObject(box);
        picked.SetInt(index);
        picked.SetString(entry);
        box->GetEventHandler()->ProcessEvent(picked);
        Pump();
    }
};

TEST_F(SessionPathHistory, OpenedPathsAreListedStoredAndPickedAgain)
{
    const std::string left = Write("left.txt", "one\nleft\nthree\n");
    const std::string right = Write("right.txt", "one\nright\nthree\n");
    const std::string other = Write("other.txt", "one\nother\nthree\n");
    const std::string left2 = Write("left2.txt", "one\nleft\nthree\n");
    vdSessionPage* first = nullptr;
    ASSERT_NE(OpenCompared({left, right}, first), nullptr);
    const wxString clear = vd::ClearHistoryEntry();
    EXPECT_EQ(Items(PathBox(first, 2)), (std::vector<wxString>{wxString::FromUTF8(right), clear}));
    // The program's history is stored under its keys, the most recent path first.
    const wxArrayString stored = vdConfig::Instance()->HistoryFile2Path();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], wxString::FromUTF8(right));

    // A later session lists its own path first, then the earlier ones.
    vdSessionPage* second = nullptr;
    CTextModes* tm = OpenCompared({left2, other}, second);
    ASSERT_NE(tm, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(Items(PathBox(second, 2)),
              (std::vector<wxString>{wxString::FromUTF8(other), wxString::FromUTF8(right), clear}));
    EXPECT_EQ(vdConfig::Instance()->HistoryFile2Path()[0], wxString::FromUTF8(other));
    if (std::getenv("VD_SCREENSHOT_DIR")) {
        PathBox(second, 2)->Popup();
        for (int i = 0; i < 30; ++i) {
            wxMilliSleep(20);
            Pump();
        }
        TakeScreenshot("path-history-list");
        PathBox(second, 2)->Dismiss();
        Pump();
    }

    // Picking the earlier path loads it into the pane and compares it.
    Pick(PathBox(second, 2), wxString::FromUTF8(right));
    ASSERT_TRUE(WaitForCompare(second));
    EXPECT_EQ(second->GetSessionFrame()->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(right).ToStdWstring());
    EXPECT_EQ(Row(*tm, 1, 1), "right");
    EXPECT_EQ(PathBox(second, 2)->GetString(0), wxString::FromUTF8(right)) << "the path picked is the newest";

    // "<clear history>" asks first; No keeps the list, Yes empties it here and in the store.
    {
        RecordingPrompt no(wxID_NO);
        Pick(PathBox(second, 2), clear);
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(PathBox(second, 2)->GetCount(), 3u);
    }
    RecordingPrompt yes(wxID_YES);
    Pick(PathBox(second, 2), clear);
    EXPECT_EQ(PathBox(second, 2)->GetCount(), 0u);
    EXPECT_TRUE(vdConfig::Instance()->HistoryFile2Path().empty());
    EXPECT_EQ(PathBox(second, 2)->GetValue(), wxString::FromUTF8(right)) << "the pane keeps its file";
}

} // namespace
} // namespace vdtest
