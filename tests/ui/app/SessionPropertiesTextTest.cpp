// The text page of an open text session's properties: what OK stores is what the session holds, saves and
// shows at the next opening of the dialog, and what its next compare uses.
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "PropertiesDriver.h"
#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "support/ControlInput.h"

namespace vdtest {
namespace {

class SessionPropertiesText : public SessionPageTest {};

// Column ranges typed on the page survive OK: the session record holds them, the session's settings carry them,
// the dialog shows them again, and the compare run afterwards looks only at those columns.
TEST_F(SessionPropertiesText, ColumnRangesStoredByOkAreKeptShownAgainAndCompared)
{
    const std::string a = Write("a.txt", "ab1\nsame\n");
    const std::string b = Write("b.txt", "ab2\nsame\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({a, b}, page), nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    struct Case {
        const char* name;
        bool compareOn, ignoreOn;
        const char* compare;
        const char* ignore;
        std::wstring compareStored, ignoreStored;
        const char* pair; // the status bar's summary after OK and Run
    } cases[] = {
        {"compare columns 1 to 2", true, false, "1-2", "", L"1-2:#-#:#-#:#-#:", L"#-#:#-#:#-#:#-#:",
         "Pair [ 1 - 2 ] - 0 Block(s) diff   0 : 0 Line(s) diff"},
        {"ignore column 3, two ranges", false, true, "", "9;3", L"#-#:#-#:#-#:#-#:", L"9-9:3-3:#-#:#-#:",
         "Pair [ 1 - 2 ] - 0 Block(s) diff   0 : 0 Line(s) diff"},
        {"both off again", false, false, "", "", L"#-#:#-#:#-#:#-#:", L"#-#:#-#:#-#:#-#:",
         "Pair [ 1 - 2 ] - 1 Block(s) diff   1 : 1 Line(s) diff"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        {
            PropertiesDriver script([&k](Props& dlg) {
                SetChecked(dlg.m_CompareCheck, k.compareOn);
                dlg.m_CompareRangesEdit->SetValue(k.compare);
                SetChecked(dlg.m_IgnoreCheck, k.ignoreOn);
                dlg.m_IgnoreRangesEdit->SetValue(k.ignore);
                PropertiesDriver::Click(dlg, Props::kIdOk);
            });
            Command(ID_SESSION_PROPERTIES);
            ASSERT_EQ(script.dialogs, 1);
            EXPECT_TRUE(script.messages.empty()) << script.messages.front();
        }
        Pump();
        const vdSessionDetails& d = *s->GetSessionDetails();
        EXPECT_EQ(d.GetCompareIgnoreString(1), k.compareStored);
        EXPECT_EQ(d.GetCompareIgnoreString(0), k.ignoreStored);
        EXPECT_EQ(d.m_CompareIgnoreData.nSwitchTextCompareIgnore, (k.compareOn ? 1 : 0) | (k.ignoreOn ? 2 : 0));
        const std::wstring settings = page->GetSettings(false).ToStdWstring();
        EXPECT_NE(settings.find(L";" + k.compareStored + L";" + k.ignoreStored + L";"), std::wstring::npos)
            << wxString(settings);

        // The next opening shows what was stored; OK and Run then compares with it.
        wxString shownCompare, shownIgnore;
        bool compareChecked = !k.compareOn, ignoreChecked = !k.ignoreOn;
        {
            PropertiesDriver script([&](Props& dlg) {
                shownCompare = dlg.m_CompareRangesEdit->GetValue();
                shownIgnore = dlg.m_IgnoreRangesEdit->GetValue();
                compareChecked = dlg.m_CompareCheck->GetValue();
                ignoreChecked = dlg.m_IgnoreCheck->GetValue();
                PropertiesDriver::Click(dlg, Props::kIdOkAndRun);
            });
            Command(ID_SESSION_PROPERTIES);
            ASSERT_EQ(script.dialogs, 1);
        }
        EXPECT_EQ(shownCompare.ToStdWstring(), k.compareStored);
        EXPECT_EQ(shownIgnore.ToStdWstring(), k.ignoreStored);
        EXPECT_EQ(compareChecked, k.compareOn);
        EXPECT_EQ(ignoreChecked, k.ignoreOn);
        Pump();
        ASSERT_TRUE(WaitForCompare(page));
        Pump();
        EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(3).utf8_string(), k.pair);
    }
}

// A text session defined anew opens with the files named in the dialog; OK and Run compares them at once, OK
// leaves the compare to the go tool.
TEST_F(SessionPropertiesText, ANewSessionDefinedWithOkAndRunIsCompared)
{
    StartFrame();
    const std::string a = Write("a.txt", "one\ntwo\n");
    const std::string b = Write("b.txt", "one\nTWO\n");
    struct Case {
        const char* name;
        int button;
        bool compared;
    } cases[] = {{"OK", Props::kIdOk, false}, {"OK and Run", Props::kIdOkAndRun, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        {
            PropertiesDriver script([&](Props& dlg) {
                dlg.SetSessionName(k.name);
                dlg.m_txtFileTMode[0]->SetValue(wxString::FromUTF8(a));
                dlg.m_txtFileTMode[1]->SetValue(wxString::FromUTF8(b));
                PropertiesDriver::Click(dlg, k.button);
            });
            Command(ID_SESSION_DEFINE_SESSION_TEXT_MODE);
            ASSERT_EQ(script.dialogs, 1);
            EXPECT_TRUE(script.messages.empty()) << script.messages.front();
        }
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        vdMDIChildFrame* s = page->GetSessionFrame();
        EXPECT_EQ(s->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
        if (!k.compared) {
            Pump();
            EXPECT_FALSE(s->m_bComparisonCompleted);
            continue;
        }
        ASSERT_TRUE(WaitForCompare(page));
        EXPECT_EQ(Held(s, 2, 1), "TWO");
    }
}

// Logical line matching shows at most 100 lines, which OK then stores; the number row is greyed while the switch
// is off.
TEST_F(SessionPropertiesText, LogicalLineMatchingShowsItsCapAndGreysItsRowWhileOff)
{
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({Write("a.txt", "one\n"), Write("b.txt", "two\n")}, page), nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    s->GetSessionDetails()->m_iDiffBlockSizeInFile = 250;
    wxString shown;
    bool onEnabled = false, offEnabled = true, againEnabled = false;
    {
        PropertiesDriver script([&](Props& dlg) {
            shown = dlg.m_editLCS->GetValue();
            onEnabled = dlg.m_editLCS->IsEnabled();
            SetChecked(dlg.m_checkLCS, false);
            offEnabled = dlg.m_editLCS->IsEnabled();
            SetChecked(dlg.m_checkLCS, true);
            againEnabled = dlg.m_editLCS->IsEnabled();
            PropertiesDriver::Click(dlg, Props::kIdOk);
        });
        Command(ID_SESSION_PROPERTIES);
        ASSERT_EQ(script.dialogs, 1);
    }
    EXPECT_EQ(shown.utf8_string(), "100");
    EXPECT_TRUE(onEnabled);
    EXPECT_FALSE(offEnabled);
    EXPECT_TRUE(againEnabled);
    EXPECT_EQ(s->GetSessionDetails()->m_iDiffBlockSizeInFile, 100);
}

// A tab stop the panes cannot draw is refused with a message, as one below 1 is; the session keeps its own.
TEST_F(SessionPropertiesText, ATabStopOutOfRangeIsRefusedAndTheSessionKeepsItsOwn)
{
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({Write("a.txt", "\tone\n"), Write("b.txt", "\ttwo\n")}, page), nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    const int before = s->GetSessionDetails()->m_nTabLength;
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {{"0", "Tab stop value should be greater than 0."},
                 {"101", "\"Tab stop value\" must be a whole number from 1 to 100."},
                 {"999999999", "\"Tab stop value\" must be a whole number from 1 to 100."}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        bool open = false;
        PropertiesDriver script([&](Props& dlg) {
            dlg.m_txtTabStopValue->SetValue(k.typed);
            PropertiesDriver::Click(dlg, Props::kIdOk);
            open = dlg.IsShown();
            PropertiesDriver::Click(dlg, Props::kIdCancel);
        });
        Command(ID_SESSION_PROPERTIES);
        ASSERT_EQ(script.dialogs, 1);
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages.front().utf8_string(), k.message);
        EXPECT_TRUE(open) << "OK keeps the dialog open";
        Pump();
        EXPECT_EQ(s->GetSessionDetails()->m_nTabLength, before);
    }
}

// A count of ignored lines that is not a whole number from 0 up (the field lets a sign through) is refused with a
// message naming the field, and the session keeps its own; a count in range is stored.
TEST_F(SessionPropertiesText, IgnoredLineCountsBelowZeroAreRefusedAndTheSessionKeepsItsOwn)
{
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({Write("a.txt", "one\n"), Write("b.txt", "two\n")}, page), nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    const auto counts = [s]() -> const stTMSIgnoreOptions& { return s->GetSessionDetails()->m_stTMSIgnoreOptions; };
    const int beginBefore = counts().m_nIgnoreFromBegin, endBefore = counts().m_nIgnoreTillEnd;
    struct Case {
        const char* begin;
        const char* end;
        const char* message; // none: stored
    } cases[] = {
        {"-3", "0", "\"Lines ignored at the beginning\" must be a whole number from 0 to 100000000."},
        {"0", "-1", "\"Lines ignored at the end\" must be a whole number from 0 to 100000000."},
        {"1e9", "0", "\"Lines ignored at the beginning\" must be a whole number from 0 to 100000000."},
        {"2", "", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(wxString(k.begin) + "/" + k.end);
        bool open = false;
        PropertiesDriver script([&](Props& dlg) {
            dlg.m_IgnoreFromBegin->SetValue(k.begin);
            dlg.m_IgnoreTillEnd->SetValue(k.end);
            PropertiesDriver::Click(dlg, Props::kIdOk);
            open = dlg.IsShown();
            if (open)
                PropertiesDriver::Click(dlg, Props::kIdCancel);
        });
        Command(ID_SESSION_PROPERTIES);
        ASSERT_EQ(script.dialogs, 1);
        Pump();
        if (k.message) {
            ASSERT_EQ(script.messages.size(), 1u);
            EXPECT_EQ(script.messages.front().utf8_string(), k.message);
            EXPECT_TRUE(open) << "OK keeps the dialog open";
            EXPECT_EQ(counts().m_nIgnoreFromBegin, beginBefore);
            EXPECT_EQ(counts().m_nIgnoreTillEnd, endBefore);
        } else {
            EXPECT_TRUE(script.messages.empty());
            EXPECT_FALSE(open);
            EXPECT_EQ(counts().m_nIgnoreFromBegin, 2);
            EXPECT_EQ(counts().m_nIgnoreTillEnd, 0) << "an empty field means none";
        }
    }
}

} // namespace
} // namespace vdtest
