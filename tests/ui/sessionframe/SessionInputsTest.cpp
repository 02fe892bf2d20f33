// The panes' inputs as a user gives them: a local or server folder typed into a folder pane's path box and
// confirmed, a closed document's name leaving its path box, and a worker's name request in a session that has no
// binary panes.
#include "SessionFrameFixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include <wx/combobox.h>
#include <wx/stattext.h>

#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "session/PaneHistory.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/ModalAnswers.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/PathComboSession.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

class SessionInputs : public SessionFrame {
protected:
    // The path boxes find their session by its id, as the main frame lets them.
    SessionInputs()
    {
        InstallPathComboSessionFinder([this](int id) -> vdxPathComboSession* {
            for (size_t i = 0; i < book_->GetPageCount(); ++i)
                if (auto* f = dynamic_cast<vdMDIChildFrame*>(book_->GetPage(i)); f && f->GetSessionId() == id)
                    return &f->PathBoxes();
            return nullptr;
        });
    }
    ~SessionInputs() override { InstallPathComboSessionFinder(nullptr); }
    std::wstring Folder(const char* name)
    {
        const auto path = dir_.path() / name;
        std::filesystem::create_directories(path);
        return path.wstring();
    }
    vdMDIChildFrame* Shown(vdMDIChildFrame* f)
    {
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        book_->Layout();
        Pump(std::chrono::milliseconds(50));
        return f;
    }
    // Types the text into a path box, as a user does, and confirms it with the box's own Enter.
    static void TypeAndEnter(vdxComboBox* box, const wxString& text)
    {
        box->SetFocus();
        box->SetValue(text);
        wxKeyEvent enter(wxEVT_KEY_DOWN);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(enter);
        Pump(std::chrono::milliseconds(20));
    }
    // Folder pane 1 or 2's box holds the text, confirmed as Enter confirms it; OnEnterPress's result.
    static int Confirm(vdMDIChildFrame* f, int pane, const wxString& text)
    {
        vdxComboBox* box = pane == 1 ? f->View<vdFolderView>().GetDirFrm1()->GetCombo()
                                     : f->View<vdFolderView>().GetDirFrm2()->GetCombo();
        box->SetWindowText(text, text, false);
        f->m_btComboFocus = pane;
        return f->Inputs().OnEnterPress(false, true, false, false, false, true);
    }
};

TEST_F(SessionInputs, AFolderTypedIntoAFolderPaneBecomesItsFolder)
{
    const std::wstring left = Folder("left"), right = Folder("right"), other = Folder("other");
    vdMDIChildFrame* f = Shown(Open(VD_MODE_FOLDER, {left, right}));
    vdSessionDetails& d = *f->GetSessionDetails();
    ASSERT_TRUE(d.IsFileNameSet(2));
    vdtest::RecordingPrompt prompt(wxID_OK);

    vdxComboBox* box = f->View<vdFolderView>().GetDirFrm2()->GetCombo();
    TypeAndEnter(box, other);
    EXPECT_EQ(d.GetFileName(2), other);
    EXPECT_TRUE(d.IsFileNameSet(2));
    EXPECT_EQ(f->View<vdFolderView>().GetFolder2(), other);
    EXPECT_EQ(box->GetWindowText(), other);
    ASSERT_FALSE(f->PathBoxes().m_slHistory2.empty());
    EXPECT_EQ(f->PathBoxes().m_slHistory2.front(), other);
    EXPECT_EQ(prompt.asked, 0);
    EXPECT_NE(book_->GetPageText(static_cast<size_t>(book_->FindPage(f))).Find("other"), wxNOT_FOUND);
    Screenshot("session-inputs-folder-typed");
}

TEST_F(SessionInputs, AServerFolderTypedIntoAFolderPaneBecomesItsFolder)
{
    // Nothing here can check a server folder: it is taken as typed and listed when the compare runs.
    const std::wstring left = Folder("left"), right = Folder("right");
    const std::wstring server = L"ftp://127.0.0.1:21/proj/";
    vdMDIChildFrame* f = Shown(Open(VD_MODE_FOLDER, {left, right}));
    vdSessionDetails& d = *f->GetSessionDetails();
    vdConfig::Instance()->SetAddressBarFileNotExist(true);
    vdtest::RecordingPrompt prompt(wxID_OK);

    EXPECT_EQ(Confirm(f, 1, server), 1);
    EXPECT_EQ(prompt.asked, 0) << prompt.message;
    EXPECT_EQ(d.GetFileName(1), server);
    EXPECT_EQ(f->View<vdFolderView>().GetDirFrm1()->GetCombo()->GetWindowText(), server);
    ASSERT_FALSE(f->PathBoxes().m_slHistory1.empty());
    EXPECT_EQ(f->PathBoxes().m_slHistory1.front(), server);
}

TEST_F(SessionInputs, AFolderPaneTakesAnEntryPickedFromItsHistoryAndClearsItOnRequest)
{
    const std::wstring left = Folder("left"), right = Folder("right"), other = Folder("other");
    vdMDIChildFrame* f = Shown(Open(VD_MODE_FOLDER, {left, right}));
    vdSessionDetails& d = *f->GetSessionDetails();
    vdxComboBox* box = f->View<vdFolderView>().GetDirFrm2()->GetCombo();
    TypeAndEnter(box, other);
    TypeAndEnter(box, right);
    ASSERT_EQ(d.GetFileName(2), right);
    // A pick while the pane's compare still runs is not taken: under load that compare outlasts a short pump.
    ASSERT_TRUE(vdtest::PumpUntil([&] { return !f->IsInProgress(); })) << "the compare of the typed folder never ended";
    auto pick = [&](const wxString& entry) {
        for (unsigned i = 0; i < box->GetCount(); ++i) {
            wxString text;
            box->VDxGetLBtext(static_cast<int>(i), text);
            if (text != entry)
                continue;
            box->SetSelection(static_cast<int>(i));
            wxCommandEvent picked(wxEVT_COMBOBOX, box->GetId());
            picked.SetEventObject(box);
            picked.SetInt(static_cast<int>(i));
            box->GetEventHandler()->ProcessEvent(picked);
            Pump(std::chrono::milliseconds(20));
            return true;
        }
        return false;
    };
    ASSERT_TRUE(pick(other));
    EXPECT_EQ(d.GetFileName(2), other);
    EXPECT_EQ(f->View<vdFolderView>().GetFolder2(), other);

    {
        // No keeps the history and the folder; the box goes back to the pane's folder.
        vdtest::RecordingPrompt no(wxID_NO);
        ASSERT_TRUE(pick(vd::ClearHistoryEntry()));
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(d.GetFileName(2), other);
        EXPECT_FALSE(f->PathBoxes().m_slHistory2.empty());
    }
    vdtest::RecordingPrompt yes(wxID_YES);
    ASSERT_TRUE(pick(vd::ClearHistoryEntry()));
    EXPECT_EQ(yes.asked, 1);
    EXPECT_TRUE(f->PathBoxes().m_slHistory2.empty());
    EXPECT_EQ(box->GetCount(), 0u);
    EXPECT_EQ(box->GetWindowText(), wxString());
    EXPECT_EQ(d.GetFileName(2), L"");
    EXPECT_FALSE(d.IsFileNameSet(2));
    // The other pane is not touched.
    EXPECT_EQ(d.GetFileName(1), left);
}

TEST_F(SessionInputs, AFolderPaneRefusesWhatItCannotOpenAndKeepsItsFolder)
{
    const std::wstring left = Folder("left"), right = Folder("right");
    const std::wstring missing = dir_.path().wstring() + L"/gone/";
    // The notice names the folder without its trailing '/'.
    const std::wstring named = L": " + dir_.path().wstring() + L"/gone\n";
    struct Case {
        const char* what;
        bool slotSet;    // pane 2 had a folder before
        wxString typed;
        int result;
        bool notice;     // the "Cannot open folder" notice
    };
    const Case cases[] = {
        {"missing folder, pane had one", true, missing, 1, true},
        {"missing folder, pane was empty", false, missing, 0, true},
        {"empty text, pane had one", true, wxString(), 1, false},
        {"empty text, pane was empty", false, wxString(), 1, false},
    };
    for (const Case& c : cases) {
        vdConfig::Instance()->SetAddressBarFileNotExist(true);
        vdMDIChildFrame* f = Shown(Open(VD_MODE_FOLDER, {left, c.slotSet ? right : std::wstring()}));
        vdSessionDetails& d = *f->GetSessionDetails();
        ASSERT_EQ(d.IsFileNameSet(2), c.slotSet) << c.what;
        vdtest::RecordingPrompt prompt(wxID_OK);
        EXPECT_EQ(Confirm(f, 2, c.typed), c.result) << c.what;
        EXPECT_EQ(d.GetFileName(2), c.slotSet ? right : std::wstring()) << c.what;
        EXPECT_EQ(prompt.asked, c.notice ? 1 : 0) << c.what;
        if (c.notice) {
            // The notice names the folder as typed, not a path made up from it.
            EXPECT_NE(prompt.message.find(named), std::wstring::npos) << c.what << ": " << prompt.message;
        }
        if (c.slotSet) {
            EXPECT_EQ(f->View<vdFolderView>().GetDirFrm2()->GetCombo()->GetWindowText(), right) << c.what;
        }
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

TEST_F(SessionInputs, AFolderPaneTakesNothingForAPaneItLacksOrTheFolderItHas)
{
    const std::wstring left = Folder("left"), right = Folder("right");
    vdMDIChildFrame* f = Shown(Open(VD_MODE_FOLDER, {left, right}));
    vdtest::RecordingPrompt prompt(wxID_OK);
    // A two-way folder session has no third pane.
    f->m_btComboFocus = 3;
    EXPECT_EQ(f->Inputs().OnEnterPress(false, true, false, false, false, true), 0);
    // Its own folder in other letters names nothing to load again: no reload, no notice.
    EXPECT_EQ(Confirm(f, 1, wxString(left).Upper()), 1);
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), left);
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(SessionInputs, ATableTypedIntoASideAndConfirmedIsCompared)
{
    const std::wstring a = File("a.csv", "id\n1\n"), b = File("b.csv", "id\n2\n"), c = File("c.csv", "id\n1\n");
    vdMDIChildFrame* f = Shown(Open(VD_MODE_TABLE, {a, b}));
    vdSessionDetails& d = *f->GetSessionDetails();
    wxComboBox* box = f->View<vdTableView>().GetTableFrm2()->GetFileCombo();
    auto typeAndEnter = [&](const wxString& text) {
        box->SetValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        enter.SetString(text);
        box->GetEventHandler()->ProcessEvent(enter);
        Pump(std::chrono::milliseconds(20));
    };

    // A file that is not there: the side keeps its table and nothing is compared.
    vdConfig::Instance()->SetAddressBarFileNotExist(false);
    typeAndEnter(dir_.path().wstring() + L"/gone.csv");
    EXPECT_EQ(d.GetFileName(2), b);
    EXPECT_EQ(f->View<vdTableView>().GetTableFile2(), wxString(b));
    // Enter goes on as the go tool does: the kept tables are compared.
    ASSERT_TRUE(WaitForResult(*f));
    ASSERT_EQ(host_.lines.size(), 1u);
    EXPECT_NE(host_.lines[0].find(L"Second file name: " + b), std::wstring::npos) << host_.lines[0];
    f->m_bComparisonCompleted = false;

    // A trailing '/' is not part of a file's name.
    typeAndEnter(c + L"/");
    EXPECT_EQ(d.GetFileName(2), c);
    EXPECT_EQ(f->View<vdTableView>().GetTableFile2(), wxString(c));
    ASSERT_TRUE(WaitForResult(*f));
    ASSERT_EQ(host_.lines.size(), 2u);
    EXPECT_NE(host_.lines[1].find(L"identical"), std::wstring::npos) << host_.lines[1];
}

TEST_F(SessionInputs, TheFoldersAndTablesShownBecomeTheLastUsedOnesOfTheirKind)
{
    const std::wstring left = Folder("left"), right = Folder("right");
    const std::wstring a = File("a.csv", "id\n1\n"), b = File("b.csv", "id\n2\n");
    vdConfig& config = *vdConfig::Instance();
    config.SetBrowseFolderPathToUse(0);
    config.SetLastUsedFolder3Path("/third");
    config.SetLastUsedFile1Path("/file1");
    Shown(Open(VD_MODE_FOLDER, {left, right}))->PathBoxes().SaveLastUsedFileOrFolder();
    EXPECT_EQ(config.LastUsedFolder1Path(), wxString(left));
    EXPECT_EQ(config.LastUsedFolder2Path(), wxString(right));
    EXPECT_EQ(config.LastUsedFolder3Path(), "/third") << "a two-way session has no third folder";
    EXPECT_EQ(config.LastUsedFile1Path(), "/file1") << "folders are not files";

    Shown(Open(VD_MODE_TABLE, {a, b}))->PathBoxes().SaveLastUsedFileOrFolder();
    EXPECT_EQ(config.LastUsedFile1Path(), wxString(a));
    EXPECT_EQ(config.LastUsedFile2Path(), wxString(b));
    EXPECT_EQ(config.LastUsedFolder1Path(), wxString(left));
}

TEST_F(SessionInputs, AClosedDocumentsNameLeavesItsPathBox)
{
    const std::wstring a = File("a.txt", "1\n"), b = File("b.txt", "2\n");
    vdMDIChildFrame* f = Shown(Open(VD_MODE_TEXT, {a, b}));
    vdSessionDetails& d = *f->GetSessionDetails();
    vdxComboBox* box1 = f->TextView().m_pTxtCompareFrm1->GetFileCombo();
    vdxComboBox* box2 = f->TextView().m_pTxtCompareFrm2->GetFileCombo();
    box1->SetWindowText(a, a, false);
    box2->SetWindowText(b, b, false);
    // Slot 1 holds the text converted from a document.
    d.m_wNonTXT[0] = 1;
    d.SetNonTXTName(1, L"/docs/report.docx");
    ASSERT_TRUE(d.IsFileNameSet(1));

    f->ResetNames(1, 0);
    EXPECT_EQ(d.GetFileName(1), L"/docs/report.docx");
    EXPECT_EQ(box1->GetWindowText(), a) << "without a close the path box is left alone";

    f->ResetNames(0, 1);
    EXPECT_EQ(d.GetFileName(1), L"");
    EXPECT_EQ(box1->GetWindowText(), wxString());
    EXPECT_EQ(box1->GetSelection(), wxNOT_FOUND);
    // A plain file's pane keeps its name.
    EXPECT_EQ(d.GetFileName(2), b);
    EXPECT_EQ(box2->GetWindowText(), b);
}

TEST_F(SessionInputs, AClosedDocumentsNameLeavesATableSide)
{
    const std::wstring a = File("a.csv", "x,y\n"), b = File("b.csv", "x,z\n");
    vdMDIChildFrame* f = Shown(Open(VD_MODE_TABLE, {a, b}));
    vdSessionDetails& d = *f->GetSessionDetails();
    ASSERT_NE(f->View<vdTableView>().GetTableFrm2(), nullptr);
    ASSERT_EQ(f->View<vdTableView>().GetTableFile2(), b);
    d.m_wNonTXT[1] = 2;
    d.SetNonTXTName(2, L"/docs/sheet.xlsx");
    f->ResetNames(2, 1);
    EXPECT_EQ(f->View<vdTableView>().GetTableFile2(), wxString());
    EXPECT_EQ(d.GetFileName(2), L"");
    EXPECT_EQ(f->View<vdTableView>().GetTableFile1(), a);
}

TEST_F(SessionInputs, ASetFileNameRequestOutsideABinarySessionOnlyAnswersTheWorker)
{
    const std::wstring a = File("a.txt", "1\n"), b = File("b.txt", "2\n");
    const std::wstring left = Folder("left"), right = Folder("right");
    struct Case {
        int mode;
        std::wstring first, second;
    };
    for (const Case& c : {Case{VD_MODE_TEXT, a, b}, Case{VD_MODE_FOLDER, left, right}}) {
        vdMDIChildFrame* f = Shown(Open(c.mode, {c.first, c.second}));
        vdxComboBox* box = c.mode == VD_MODE_TEXT ? f->TextView().m_pTxtCompareFrm1->GetFileCombo()
                                                  : f->View<vdFolderView>().GetDirFrm1()->GetCombo();
        const wxString shown = box->GetWindowText();
        // Sent as a worker sends it, waiting for its handling.
        auto ticket = std::make_shared<vd::SendTicket>();
        ASSERT_TRUE(vd::PostToHandler(f->GetEventHandler(), vdxEVT_SET_FILE_NAME, -1,
                                      vd::PostedRecord::Data(new ST_EvtSetFileName{1, wxS("/elsewhere/other.bin")}),
                                      ticket));
        ASSERT_TRUE(vdtest::PumpUntil([&ticket] { return ticket->WaitFor(std::chrono::milliseconds(0)); }));
        EXPECT_TRUE(ticket->Handled()) << c.mode;
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), c.first) << c.mode;
        EXPECT_EQ(box->GetWindowText(), shown) << c.mode;
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(20));
    }
}

// A notice may name several inputs at once (a binary compare names both of its files, one a line): its reason is
// each name's own, never that of the joined text, which names nothing and so reads "No such file or directory"
// even for files that are there. A single name that itself holds " , " is asked and shown whole, never in pieces.
TEST_F(SessionInputs, ANoticeOfSeveralInputsGivesTheirOwnReason)
{
    const std::wstring a = File("a.txt", "1\n"), b = File("b.txt", "2\n");
    vdMDIChildFrame* f = Shown(Open(VD_MODE_TEXT, {a, b}));
    vdConfig::Instance()->SetAddressBarFileNotExist(true);
    const std::wstring missing = (dir_.path() / "missing.bin").wstring();
    // Names whose first piece, before " , ", is something else: a folder and a missing name.
    std::filesystem::create_directory(dir_.path() / "x");
    const std::wstring missingAfterFolder = (dir_.path() / "x , y.bin").wstring();
    const std::wstring pipeAfterMissing = (dir_.path() / "p , q").wstring();
    ASSERT_EQ(::mkfifo(wxString(pipeAfterMissing).fn_str(), 0644), 0);
    struct Case {
        const char* name;
        std::vector<std::wstring> names; // one: the notice of a single input
        const char* reason;              // none: the fixed hint stays
    } cases[] = {{"two devices", {L"/dev/zero", L"/dev/urandom"}, "not a regular file."},
                 {"a file that opens and a missing file", {a, missing}, "No such file or directory."},
                 {"two files that open", {a, b}, nullptr},
                 {"a missing name holding a comma", {missingAfterFolder}, "No such file or directory."},
                 {"a pipe whose name holds a comma", {pipeAfterMissing}, "not a regular file."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<wxString> texts;
        vdtest::ModalAnswers notices(wxID_OK, [&](wxDialog* d) { vdtest::CollectLabels(d, texts); });
        if (c.names.size() == 1)
            f->Inputs().FileNotExist(c.names[0]);
        else
            f->Inputs().FileNotExist(c.names);
        ASSERT_EQ(notices.shown, 1);
        const auto shows = [&](const wxString& text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        wxString lines;
        for (const std::wstring& name : c.names)
            lines += (lines.empty() ? "" : "\n") + wxString(name);
        EXPECT_TRUE(shows(lines));
        for (const char* reason : {"No such file or directory.", "not a regular file.", "Is a directory."})
            EXPECT_EQ(shows(reason), c.reason && std::string(reason) == c.reason) << reason;
        EXPECT_EQ(shows("It may not exist or it may be locked by another program."), c.reason == nullptr);
    }
}

// The notice of an input left out and the notice of one that cannot be opened are silenced each by its own
// setting: turning one off leaves the other on.
TEST_F(SessionInputs, EachFileNoticeIsSilencedByItsOwnSetting)
{
    const std::wstring a = File("a.txt", "1\n"), b = File("b.txt", "2\n");
    vdMDIChildFrame* f = Shown(Open(VD_MODE_TEXT, {a, b}));
    const std::wstring missing = (dir_.path() / "missing.txt").wstring();
    struct Case {
        bool cannotOpenOn, leftOutOn;
        bool leftOut; // the notice asked for
        int shown;
    } cases[] = {
        {true, false, false, 1},
        {true, false, true, 0},
        {false, true, true, 1},
        {false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cannotOpenOn << c.leftOutOn << c.leftOut);
        vdConfig::Instance()->SetAddressBarFileNotExist(c.cannotOpenOn);
        vdConfig::Instance()->SetShowLeftOutInputMsg(c.leftOutOn);
        vdtest::ModalAnswers notices(wxID_OK);
        f->Inputs().ShowFileError(missing, L"why", c.leftOut);
        EXPECT_EQ(notices.shown, c.shown);
    }
}

} // namespace
