// The find-duplicates window under a real display: a search on its worker over trees the tests write, its groups
// and locations, deleting to the real trash of a private home, renaming, pausing and cancelling, the set-up
// kept between windows, and its disabled buttons looking disabled in the dark and the light theme.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/uilocale.h>

#include "config/Config.h"
#include "duplicates/ui/BrowseFolder.h"
#include "duplicates/ui/FDListCtrlEx.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "duplicates/ui/FindDuplicatesHost.h"
#include "support/HeldFolder.h"
#include "support/InChildProcess.h"
#include "support/PumpUntil.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/CommandOutput.h"
#include "support/TempDir.h"
#include "support/TempHome.h"
#include "themes/ControlColourSets.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "support/DefaultThemes.h"

namespace fs = std::filesystem;

namespace vdtest {
namespace {

using Dlg = vdxFindDuplicatesDlg;

// How many pixels of the window's label area, as the screen shows it, have the colour (within a step of
// rounding per channel).
int PixelsOfColour(const wxImage& screen, wxWindow* window, const wxColour& colour)
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    wxRect area = window->GetScreenRect();
    area.Deflate(4); // the label only, not the border around it
    area.Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
    int count = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            count += near(screen.GetRed(x, y), colour.Red()) && near(screen.GetGreen(x, y), colour.Green()) &&
                     near(screen.GetBlue(x, y), colour.Blue());
    return count;
}

// What the window asks of the main window, kept for the test to look at.
class HostRecord : public FindDuplicatesHost {
public:
    bool LoadSessionOnCompareSelected(int mode, const wxString& a, const wxString& b, const wxString& c) override
    {
        compares.push_back({mode, a, b, c});
        return true;
    }
    void DisplayHelpTopic() override {}
    void OnFindDuplicatesClosed(vdxFindDuplicatesDlg* window) override { closed = window; }
    struct Compare {
        int mode;
        wxString a, b, c;
    };
    std::vector<Compare> compares;
    vdxFindDuplicatesDlg* closed = nullptr;
};

class FindDuplicatesWindow : public testing::Test {
protected:
    FindDuplicatesWindow()
    {
        vdConfig::SetupPaths("", "");
        vdtest::StartDefaultThemes();
    }
    ~FindDuplicatesWindow() override
    {
        CloseWindow();
        kortaThemes::ThemeLibrary::Done();
        vdConfig::Cleanup();
    }

    Dlg* Open(const wxArrayString& folders = {})
    {
        dlg_ = new Dlg(nullptr, &host_, folders);
        dlg_->Show();
        wxTheApp->Yield(true);
        return dlg_;
    }
    void CloseWindow()
    {
        if (!dlg_)
            return;
        dlg_->Close(true);
        PumpUntil([&] { return host_.closed == dlg_; });
        dlg_ = nullptr;
        host_.closed = nullptr;
    }
    template <class T> T* Find(int id) { return dynamic_cast<T*>(dlg_->FindWindow(id)); }
    void Click(int id)
    {
        auto* button = Find<wxButton>(id);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        dlg_->GetEventHandler()->ProcessEvent(event);
    }
    wxString StartLabel() { return Find<wxButton>(Dlg::ID_START)->GetLabel(); }
    wxListCtrl* Locations() { return Find<wxListCtrl>(Dlg::ID_LOCATIONS); }
    // Typed into the folder field and added.
    void AddFolder(const fs::path& folder)
    {
        Find<wxTextCtrl>(Dlg::ID_FOLDER_PATH)->SetValue(wxString(folder.c_str(), *wxConvFileName));
        Click(Dlg::ID_ADD_SEARCH_PATH);
    }
    // Only the given criteria ticked, as clicking their check images does.
    void Criteria(std::initializer_list<int> rows)
    {
        auto* list = Find<wxListCtrl>(Dlg::ID_CRITERIA_LIST);
        for (int row = 0; row < 4; ++row)
            dlg_->SetChecked(list, row, std::find(rows.begin(), rows.end(), row) != rows.end());
    }
    bool Search()
    {
        Click(Dlg::ID_START);
        return PumpUntil([&] { return !dlg_->IsSearchRunning(); });
    }
    void SelectRows(std::initializer_list<long> rows)
    {
        for (long row = 0; row < Locations()->GetItemCount(); ++row)
            Locations()->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        for (long row : rows)
            Locations()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    fs::path Write(const std::string& name, const std::string& bytes) { return files_.write(name, bytes); }
    // A content search over two copies (or more) and one other file, the copies' group shown.
    void SearchTwoCopies(int copies = 2)
    {
        a_ = Write("tree/a/copy.txt", "same bytes");
        b_ = Write("tree/b/copy.txt", "same bytes");
        for (int i = 2; i < copies; ++i)
            Write("tree/" + std::to_string(i) + "/copy.txt", "same bytes");
        Write("tree/c/other.txt", "other byte");
        Open();
        AddFolder(files_.path() / "tree");
        Criteria({Dlg::kCriterionContent});
        ASSERT_TRUE(Search());
        ASSERT_EQ(dlg_->GroupKeys().size(), 1u);
        dlg_->SelectGroup(0);
        ASSERT_EQ(Locations()->GetItemCount(), copies);
    }
    // tree/pack.tar holding copy.txt and other.txt, and tree/a/copy.txt equal to its copy.txt.
    fs::path PackWithACopy()
    {
        Write("src/copy.txt", "same bytes");
        Write("src/other.txt", "other bytes");
        Write("tree/a/copy.txt", "same bytes");
        const fs::path pack = files_.path() / "tree/pack.tar";
        EXPECT_EQ(std::system(("tar -cf '" + pack.string() + "' -C '" + (files_.path() / "src").string() +
                               "' copy.txt other.txt")
                                  .c_str()),
                  0);
        return pack;
    }
    // The end of the first row's edit, as the list sends it.
    void EndEdit(const wxString& typed, bool cancelled)
    {
        wxListEvent event(wxEVT_LIST_END_LABEL_EDIT, Dlg::ID_LOCATIONS);
        event.SetEventObject(Locations());
        event.m_itemIndex = 0;
        event.m_item.SetText(typed);
        event.SetEditCanceled(cancelled);
        Locations()->GetEventHandler()->ProcessEvent(event);
    }
    bool RowDeleted(long row) { return dlg_->CurrentGroup()[static_cast<size_t>(row)].bIsDeleted != 0; }
    std::string Trashed() { return CommandOutput("HOME='" + home_.home().path().string() + "' trash-list 2>&1"); }

    TempHome home_;
    ScopedEnv dataHome_{"XDG_DATA_HOME", std::nullopt};
    TempDir files_;
    HostRecord host_;
    Dlg* dlg_ = nullptr;
    fs::path a_, b_;
};

TEST_F(FindDuplicatesWindow, AContentSearchShowsItsGroupAndTheFilesOfIt)
{
    RecordingPrompt prompt;
    SearchTwoCopies();
    EXPECT_EQ(dlg_->GroupKeys()[0], "<Content> Group1");
    EXPECT_EQ(Find<wxListCtrl>(Dlg::ID_RESULT_LIST)->GetItemText(0), "<Content> Group1 (2)");
    std::set<std::string> shown;
    for (const stDupFileData& f : dlg_->CurrentGroup())
        shown.insert(std::string(f.sFilePath.fn_str()));
    EXPECT_EQ(shown, (std::set<std::string>{a_.string(), b_.string()}));
    EXPECT_EQ(Locations()->GetItemText(0, 1), "10 bytes");
    EXPECT_EQ(dlg_->SearchSummary(), "3 files searched");
    EXPECT_EQ(StartLabel(), "&Start");
    EXPECT_TRUE(Find<wxButton>(Dlg::ID_REFRESH)->IsEnabled());
    EXPECT_TRUE(Find<wxButton>(Dlg::ID_DELETE_CHECKED)->IsEnabled());
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(FindDuplicatesWindow, ALongSummaryWrapsInsideTheGroupsColumn)
{
    Write("tree/a/copy.txt", "same bytes");
    Write("tree/b/copy.txt", "same bytes");
    fs::create_symlink(files_.path() / "tree/a/copy.txt", files_.path() / "tree/again.txt");
    fs::create_symlink(files_.path() / "missing", files_.path() / "tree/dangling");
    Open();
    AddFolder(files_.path() / "tree");
    Criteria({Dlg::kCriterionContent});
    // Searched in a wider window and then narrowed, the summary must wrap again: wrapped once for a wide column it
    // would run on past the narrow one.
    auto* groups = Find<wxListCtrl>(Dlg::ID_RESULT_LIST);
    ASSERT_NE(groups, nullptr);
    const wxSize narrow = dlg_->GetSize();
    const wxSize wide = narrow + wxSize(300, 0);
    const int narrowColumn = groups->GetSize().x;
    dlg_->SetSize(wide);
    dlg_->Layout();
    ASSERT_TRUE(PumpUntil([&] { return groups->GetSize().x > narrowColumn; }));
    ASSERT_TRUE(Search());
    const wxString summary = dlg_->SearchSummary();
    ASSERT_TRUE(summary.Contains("reached twice by links") && summary.Contains("not regular files")) << summary;
    // The summary is the label of the results page whose text, rows joined, is the search's summary.
    wxStaticText* label = nullptr;
    for (wxWindow* child : groups->GetParent()->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(child);
        wxString shown = text ? text->GetLabel() : wxString();
        shown.Replace("\n", " ");
        if (text && shown == summary)
            label = text;
    }
    ASSERT_NE(label, nullptr) << "no label shows the whole summary: " << summary;
    for (const wxSize& size : {wide, narrow}) {
        dlg_->SetSize(size);
        dlg_->Layout();
        wxTheApp->Yield(true);
        const wxRect column = groups->GetRect();
        const wxRect text = label->GetRect();
        EXPECT_LE(text.GetRight(), column.GetRight()) << "the summary runs under the locations list";
        EXPECT_LE(label->GetBestSize().x, column.width) << "the text is wider than its label";
        EXPECT_GT(text.y, column.GetBottom());
        EXPECT_LT(text.GetBottom(), Find<wxButton>(Dlg::ID_CLEAR_ALL)->GetRect().y) << "the summary covers Clear All";
    }
    TakeScreenshot("find-duplicates-long-summary");
}

TEST_F(FindDuplicatesWindow, StartAsksForAFolderAndForNameSizeOrContent)
{
    RecordingPrompt prompt;
    Open();
    Click(Dlg::ID_START);
    EXPECT_EQ(prompt.message, L"Please specify a folder path to search.");
    AddFolder(files_.path());
    Criteria({Dlg::kCriterionDate});
    Click(Dlg::ID_START);
    EXPECT_EQ(prompt.message, L"Please select at least one search criteria: Name, Size or Content.");
    EXPECT_FALSE(dlg_->IsSearchRunning());
    AddFolder(files_.path());
    EXPECT_EQ(prompt.message, L"Duplicate folder path. Please add another path");
    AddFolder(files_.path() / "missing");
    EXPECT_EQ(prompt.message, L"Please enter a valid folder path to be added");
    EXPECT_EQ(dlg_->SearchFolders().size(), 1u);
}

TEST_F(FindDuplicatesWindow, SizeFieldsUndoWhatCannotBeTypedAndTheRangeIsCheckedAtStart)
{
    RecordingPrompt prompt;
    Open();
    auto* min = Find<wxTextCtrl>(Dlg::ID_MIN_SIZE);
    auto* max = Find<wxTextCtrl>(Dlg::ID_MAX_SIZE);
    auto* minUnit = Find<wxChoice>(Dlg::ID_MIN_UNIT);
    auto* maxUnit = Find<wxChoice>(Dlg::ID_MAX_UNIT);
    ASSERT_TRUE(min && max && minUnit && maxUnit);
    auto chooseUnit = [](wxChoice* unit, int index) {
        unit->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, unit->GetId());
        event.SetEventObject(unit);
        event.SetInt(index);
        unit->GetEventHandler()->ProcessEvent(event);
    };
    chooseUnit(minUnit, 0);
    chooseUnit(maxUnit, 0);
    // Typed one after another: each text either stays or gives way to the last that stayed.
    struct Typed {
        const char* text;
        const char* after;
    } typed[] = {{"12", "12"}, {"12.5", "12.5"}, {"12.5.1", "12.5"}, {"-3", "12.5"}, {"1k", "12.5"},
                 {"", ""},     {".5", ".5"},     {"2097151", "2097151"}};
    for (const Typed& t : typed) {
        min->SetValue(t.text);
        EXPECT_EQ(min->GetValue(), t.after) << t.text;
    }
    EXPECT_EQ(prompt.asked, 0);
    min->SetValue("2097152");
    EXPECT_EQ(prompt.message, L"Maximum character limit for this field has been exceeded.");
    EXPECT_EQ(min->GetValue(), "2097151");

    // Megabytes bound the value lower: the field keeps its text and the largest value is told.
    min->SetValue("3000");
    chooseUnit(minUnit, 1);
    EXPECT_EQ(prompt.message, L"Maximum allowed value for this field is 2047 MB");
    EXPECT_EQ(min->GetValue(), "3000");
    min->SetValue("3000x");
    EXPECT_EQ(min->GetValue(), "2047");

    AddFolder(files_.path());
    Criteria({Dlg::kCriterionSize});
    Find<wxCheckBox>(10261)->SetValue(true);
    Find<wxCheckBox>(10264)->SetValue(true);
    chooseUnit(minUnit, 0);
    chooseUnit(maxUnit, 1);
    min->SetValue("1025");
    max->SetValue("1");
    Click(Dlg::ID_START);
    EXPECT_EQ(prompt.message, L"Min File Size value should be less than Max File Size value.");
    EXPECT_FALSE(dlg_->IsSearchRunning());
    min->SetValue("1024");
    const int asked = prompt.asked;
    EXPECT_TRUE(Search());
    EXPECT_EQ(prompt.asked, asked) << "equal bounds pass";
}

// Where numbers are written with a decimal comma, "1,5" typed in a size field means one and a half: it must not
// lose its comma and become 15. The locale is the program's for good once set, so a child process takes it.
TEST_F(FindDuplicatesWindow, ASizeTypedWithTheLocalesDecimalCommaKeepsItsFraction)
{
    EXPECT_IN_CHILD_PROCESS({
        ASSERT_TRUE(wxUILocale::UseLocaleName("de_DE.UTF-8")) << "de_DE.UTF-8 missing: run scripts/setup";
        ASSERT_EQ(wxUILocale::GetCurrent().GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER), ",");
        RecordingPrompt prompt;
        Open();
        auto* min = Find<wxTextCtrl>(Dlg::ID_MIN_SIZE);
        ASSERT_TRUE(min);
        struct Typed {
            const char* text;
            const char* after;
        } typed[] = {{"1", "1"}, {"1,", "1."}, {"1,5", "1.5"}, {"1,5,", "1.5"}, {",25", ".25"}, {"2.5", "2.5"}};
        for (const Typed& t : typed) {
            min->SetValue(t.text);
            EXPECT_EQ(min->GetValue(), t.after) << t.text;
        }
        min->SetValue("12,75");
        double value = 0;
        EXPECT_TRUE(min->GetValue().ToCDouble(&value));
        EXPECT_EQ(value, 12.75);
        EXPECT_EQ(prompt.asked, 0);
    });
}

TEST_F(FindDuplicatesWindow, LongSearchFoldersAreShortenedToTheListAndShownWholeInItsTooltip)
{
    const fs::path deep = files_.path() / std::string(40, 'a') / std::string(40, 'b') / std::string(40, 'c') /
                          std::string(40, 'd') / "last";
    fs::create_directories(deep);
    Open();
    AddFolder(deep);
    auto* list = Find<wxListBox>(Dlg::ID_SEARCH_PATHS);
    ASSERT_NE(list, nullptr);
    const wxString full = wxString(deep.c_str(), *wxConvFileName);
    ASSERT_EQ(dlg_->SearchFolders().size(), 1u);
    EXPECT_EQ(dlg_->SearchFolders()[0], full);
    EXPECT_TRUE(list->GetString(0).Contains("(...)/")) << list->GetString(0);
    EXPECT_TRUE(list->GetString(0).EndsWith("/last"));
    auto moveTo = [&](const wxPoint& where) {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(where);
        motion.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(motion);
    };
    // The toolkit lays the rows out when it next runs: until then nothing is under any point.
    ASSERT_TRUE(PumpUntil([&] { return list->HitTest(wxPoint(5, 5)) == 0; }));
    moveTo(wxPoint(5, 5));
    EXPECT_EQ(list->GetToolTipText(), full);
    dlg_->Refresh();
    dlg_->Update();
    wxTheApp->Yield(true);
    TakeScreenshot("find-duplicates-search-folders");
    moveTo(wxPoint(5, list->GetClientSize().y - 2));
    EXPECT_EQ(list->GetToolTipText(), "") << "no entry under the pointer, no tooltip";
}

TEST_F(FindDuplicatesWindow, SelectingAnUncheckedCriterionWithNoneCheckedDisablesStart)
{
    Open();
    Criteria({});
    auto* list = Find<wxListCtrl>(Dlg::ID_CRITERIA_LIST);
    list->SetItemState(Dlg::kCriterionSize, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxTheApp->Yield(true);
    EXPECT_FALSE(Find<wxButton>(Dlg::ID_START)->IsEnabled());
    Criteria({Dlg::kCriterionContent});
    list->SetItemState(Dlg::kCriterionContent, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxTheApp->Yield(true);
    EXPECT_TRUE(Find<wxButton>(Dlg::ID_START)->IsEnabled());
}

TEST_F(FindDuplicatesWindow, DeleteCheckedMovesTheFileToTheTrashAndMarksItsRow)
{
    RecordingPrompt prompt(wxID_OK);
    SearchTwoCopies();
    SelectRows({0});
    Menu(Dlg::ID_MENU_CHECK);
    const fs::path first = std::string(dlg_->CurrentGroup()[0].sFilePath.fn_str());
    Click(Dlg::ID_DELETE_CHECKED);
    EXPECT_EQ(prompt.message, L"Do you wish to move this file to the Trash?");
    EXPECT_FALSE(fs::exists(first));
    EXPECT_NE(Trashed().find(first.string()), std::string::npos) << Trashed();
    EXPECT_TRUE(RowDeleted(0));
    EXPECT_FALSE(RowDeleted(1));
    EXPECT_TRUE(dlg_->IsChecked(Locations(), 0));
    // The mark stays with the group when another is shown and this one comes back.
    dlg_->SelectGroup(0);
    EXPECT_TRUE(RowDeleted(0));
    EXPECT_EQ(Locations()->GetItemBackgroundColour(0), wxColour(217, 217, 255));
    // Nothing checked that is not deleted yet.
    Click(Dlg::ID_DELETE_CHECKED);
    EXPECT_EQ(prompt.message, L"Please check one or more entries to delete.");
}

TEST_F(FindDuplicatesWindow, TheLastCopyOfAGroupIsAlwaysAskedAbout)
{
    RecordingPrompt prompt(wxID_OK);
    vdConfig::Instance()->SetShowFDRemoveFilesMsg(false);
    SearchTwoCopies();
    SelectRows({0, 1});
    prompt.answer = wxID_NO;
    Menu(Dlg::ID_MENU_DELETE);
    EXPECT_NE(prompt.message.find(L"No copy of this file would be left"), std::wstring::npos);
    EXPECT_TRUE(prompt.style & wxYES_NO);
    EXPECT_TRUE(fs::exists(a_));
    EXPECT_TRUE(fs::exists(b_));
    EXPECT_FALSE(RowDeleted(0));
    prompt.answer = wxID_YES;
    Menu(Dlg::ID_MENU_DELETE);
    EXPECT_FALSE(fs::exists(a_));
    EXPECT_FALSE(fs::exists(b_));
    EXPECT_TRUE(RowDeleted(0) && RowDeleted(1));
    EXPECT_FALSE(Find<wxButton>(Dlg::ID_DELETE_CHECKED)->IsEnabled());
}

TEST_F(FindDuplicatesWindow, CancelNeverSwitchesTheQuestionOff)
{
    RecordingPrompt prompt(wxID_CANCEL);
    prompt.tick = true;
    SearchTwoCopies();
    SelectRows({0});
    Menu(Dlg::ID_MENU_DELETE);
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_TRUE(vdConfig::Instance()->ShowFDRemoveFilesMsg());
    EXPECT_FALSE(RowDeleted(0));
    prompt.answer = wxID_OK;
    Menu(Dlg::ID_MENU_DELETE);
    EXPECT_FALSE(vdConfig::Instance()->ShowFDRemoveFilesMsg());
    EXPECT_TRUE(RowDeleted(0));
}

TEST_F(FindDuplicatesWindow, AFileThatChangedVanishedOrCannotMoveIsToldAndKeepsItsRow)
{
    RecordingPrompt prompt(wxID_OK);
    SearchTwoCopies();
    // Each case spoils a file the others leave alone: a changed file keeps its new time.
    struct Case {
        const char* name;
        long row;
        std::function<void(const fs::path&)> spoil;
        const wchar_t* told;
    };
    const Case cases[] = {
        {"vanished", 0, [](const fs::path& f) { fs::rename(f, f.string() + ".moved"); }, L"is no longer there"},
        {"locked", 1, [](const fs::path& f) { ReadOnly(f.parent_path(), true); }, L"were not deleted"},
        {"changed", 0, [](const fs::path& f) { std::ofstream(f, std::ios::app) << "more"; }, L"has changed since"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = std::string(dlg_->CurrentGroup()[static_cast<size_t>(c.row)].sFilePath.fn_str());
        c.spoil(file);
        SelectRows({c.row});
        prompt.messages.clear();
        Menu(Dlg::ID_MENU_DELETE);
        bool told = false;
        for (const std::wstring& m : prompt.messages)
            told = told || m.find(c.told) != std::wstring::npos;
        EXPECT_TRUE(told);
        EXPECT_FALSE(RowDeleted(c.row));
        EXPECT_TRUE(fs::exists(file.string() + ".moved") || fs::exists(file));
        ReadOnly(file.parent_path(), false);
        if (fs::exists(file.string() + ".moved"))
            fs::rename(file.string() + ".moved", file);
    }
    EXPECT_TRUE(Trashed().find(a_.string()) == std::string::npos);
}

TEST_F(FindDuplicatesWindow, RenamingTakesTheTypedNameInTheFilesOwnFolder)
{
    RecordingPrompt prompt;
    SearchTwoCopies();
    const fs::path file = std::string(dlg_->CurrentGroup()[0].sFilePath.fn_str());
    Write((file.parent_path() / "taken.txt").lexically_relative(files_.path()).string(), "x");
    // The Rename command opens the row's editor on the bare name.
    SelectRows({0});
    Menu(Dlg::ID_MENU_RENAME);
    ASSERT_NE(Locations()->GetEditControl(), nullptr);
    EXPECT_EQ(Locations()->GetEditControl()->GetValue(), "copy.txt");
    Locations()->EndEditLabel(true);
    wxTheApp->Yield(true);
    EndEdit("renamed.txt", true);
    EXPECT_TRUE(fs::exists(file));
    EndEdit("taken.txt", false);
    EXPECT_EQ(prompt.message, L"The name taken.txt is already used in this folder. Please use a different name.");
    EXPECT_TRUE(fs::exists(file));
    prompt.asked = 0;
    EndEdit("copy.txt", false);
    EXPECT_EQ(prompt.asked, 0);
    EXPECT_EQ(dlg_->CurrentGroup()[0].bIsRenamed, 0);
    EndEdit("some/where/new.txt", false);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(vdtest::readBytes(file.parent_path() / "new.txt"), "same bytes");
    EXPECT_EQ(std::string(dlg_->CurrentGroup()[0].sFilePath.fn_str()), (file.parent_path() / "new.txt").string());
    EXPECT_EQ(dlg_->CurrentGroup()[0].bIsRenamed, 1);
    EXPECT_EQ(Locations()->GetItemBackgroundColour(0), wxColour(198, 230, 145));
}

// A name whose bytes are no UTF-8 reads escaped wherever the window shows it, and its escaped form left as it was
// in the rename editor is the name itself, never a new name with a backslash.
TEST_F(FindDuplicatesWindow, ANameThatIsNoUtf8IsShownEscapedAndItsShownFormRenamesNothing)
{
    RecordingPrompt prompt;
    const fs::path file = Write("tree/a/caf\xE9.txt", "same bytes");
    Write("tree/b/caf\xE9.txt", "same bytes");
    Open();
    AddFolder(files_.path() / "tree");
    Criteria({Dlg::kCriterionName});
    ASSERT_TRUE(Search());
    ASSERT_EQ(dlg_->GroupKeys().size(), 1u);
    EXPECT_EQ(Find<wxListCtrl>(Dlg::ID_RESULT_LIST)->GetItemText(0), "caf\\xE9.txt (2)");
    dlg_->SelectGroup(0);
    ASSERT_EQ(Locations()->GetItemCount(), 2);
    for (long row = 0; row < 2; ++row)
        EXPECT_TRUE(Locations()->GetItemText(row).EndsWith("/caf\\xE9.txt")) << Locations()->GetItemText(row);

    SelectRows({0});
    Menu(Dlg::ID_MENU_RENAME);
    ASSERT_NE(Locations()->GetEditControl(), nullptr);
    EXPECT_EQ(Locations()->GetEditControl()->GetValue(), "caf\\xE9.txt");
    Locations()->EndEditLabel(true);
    wxTheApp->Yield(true);
    const fs::path renamed = std::string(dlg_->CurrentGroup()[0].sFilePath.fn_str());
    EndEdit("caf\\xE9.txt", false);
    EXPECT_TRUE(fs::exists(renamed));
    EXPECT_FALSE(fs::exists(renamed.parent_path() / "caf\\xE9.txt"));
    EXPECT_EQ(dlg_->CurrentGroup()[0].bIsRenamed, 0);
    EXPECT_EQ(prompt.asked, 0);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(FindDuplicatesWindow, CompareSelectedHandsTwoOrThreeFilesToTheMainWindowAsText)
{
    RecordingPrompt prompt;
    SearchTwoCopies(3);
    SelectRows({0, 2});
    Menu(Dlg::ID_MENU_COMPARE_SELECTED);
    SelectRows({0, 1, 2});
    Menu(Dlg::ID_MENU_COMPARE_SELECTED);
    ASSERT_EQ(host_.compares.size(), 2u);
    EXPECT_EQ(host_.compares[0].mode, 3);
    EXPECT_EQ(host_.compares[0].a, dlg_->CurrentGroup()[0].sFilePath);
    EXPECT_EQ(host_.compares[0].b, dlg_->CurrentGroup()[2].sFilePath);
    EXPECT_TRUE(host_.compares[0].c.empty());
    EXPECT_EQ(host_.compares[1].mode, 4);
    EXPECT_EQ(host_.compares[1].c, dlg_->CurrentGroup()[2].sFilePath);
}

TEST_F(FindDuplicatesWindow, TheWindowStaysLiveWhileTheSearchWaitsAndCancelEndsIt)
{
    RecordingPrompt prompt;
    Write("tree/a/copy.txt", "same bytes");
    Write("tree/held/copy.txt", "same bytes");
    Open();
    AddFolder(files_.path() / "tree");
    HeldFolder held(files_.path() / "tree/held");
    Click(Dlg::ID_START);
    ASSERT_TRUE(held.WaitReached());
    // The worker waits inside the folder; the window still answers its buttons.
    EXPECT_TRUE(dlg_->IsSearchRunning());
    EXPECT_EQ(StartLabel(), "&Pause");
    Click(Dlg::ID_START);
    EXPECT_EQ(StartLabel(), "C&ontinue");
    Click(Dlg::ID_START);
    EXPECT_EQ(StartLabel(), "&Pause");
    Click(Dlg::ID_START);
    Click(Dlg::ID_CANCEL_SEARCH);
    held.Release();
    ASSERT_TRUE(PumpUntil([&] { return !dlg_->IsSearchRunning(); }));
    EXPECT_EQ(StartLabel(), "&Start");
    EXPECT_EQ(dlg_->SearchSummary(), "Search cancelled.");
    EXPECT_TRUE(dlg_->GroupKeys().empty());
    // The same search again finds the pair.
    ASSERT_TRUE(Search());
    EXPECT_EQ(dlg_->GroupKeys().size(), 1u);
}

TEST_F(FindDuplicatesWindow, ClosingInTheMiddleOfASearchStopsItAndTheWindowGoes)
{
    Write("tree/held/copy.txt", "same bytes");
    Open();
    AddFolder(files_.path() / "tree");
    HeldFolder held(files_.path() / "tree/held");
    Click(Dlg::ID_START);
    ASSERT_TRUE(held.WaitReached());
    Dlg* closing = dlg_;
    // Let go from inside the close: it waits for the search while it goes on handling events.
    dlg_->CallAfter([&held] { held.Release(); });
    dlg_->Close(true);
    EXPECT_TRUE(PumpUntil([&] { return host_.closed == closing; }));
    dlg_ = nullptr;
}

TEST_F(FindDuplicatesWindow, SortingByAColumnKeepsEachFileWithItsCheck)
{
    RecordingPrompt prompt;
    SearchTwoCopies(3);
    SelectRows({1});
    Menu(Dlg::ID_MENU_CHECK);
    const wxString checked = dlg_->CurrentGroup()[1].sFilePath;
    wxListEvent click(wxEVT_LIST_COL_CLICK, Dlg::ID_LOCATIONS);
    click.SetEventObject(Locations());
    click.m_col = vdxFDListCtrlEx::kPath;
    for (int round = 0; round < 2; ++round) {
        Locations()->GetEventHandler()->ProcessEvent(click);
        std::vector<wxString> order;
        for (const stDupFileData& f : dlg_->CurrentGroup())
            order.push_back(f.sFilePath);
        // The first click sorts the path column it sorted already at the start the other way: descending, then
        // ascending.
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [&](const wxString& a, const wxString& b) {
            return round == 0 ? a.CmpNoCase(b) > 0 : a.CmpNoCase(b) < 0;
        }));
        for (long row = 0; row < 3; ++row)
            EXPECT_EQ(dlg_->IsChecked(Locations(), row), dlg_->CurrentGroup()[static_cast<size_t>(row)].sFilePath == checked);
    }
}

TEST_F(FindDuplicatesWindow, AClickOnARowsCheckImageTogglesIt)
{
    RecordingPrompt prompt;
    SearchTwoCopies();
    dlg_->Raise();
    wxTheApp->Yield(true);
    // Row 1's check image, at the start of its first column.
    wxRect row;
    ASSERT_TRUE(Locations()->GetItemRect(1, row));
    wxWindow* rows = ListRowsWindow(Locations());
    const wxPoint rowInRows = rows->ScreenToClient(Locations()->ClientToScreen(row.GetPosition()));
    const wxPoint image(10, rowInRows.y + row.height / 2);
    wxUIActionSimulator mouse;
    mouse.MouseMove(rows->ClientToScreen(image));
    mouse.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return dlg_->IsChecked(Locations(), 1); }, std::chrono::seconds(20)));
    EXPECT_FALSE(dlg_->IsChecked(Locations(), 0));
    mouse.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return !dlg_->IsChecked(Locations(), 1); }, std::chrono::seconds(20)));
}

TEST_F(FindDuplicatesWindow, AMemberOfATarArchiveIsComparedRenamedAndDeletedInItsArchive)
{
    RecordingPrompt prompt(wxID_OK);
    const fs::path pack = PackWithACopy();
    const std::string archive = readBytes(pack);
    Open();
    AddFolder(files_.path() / "tree");
    Criteria({Dlg::kCriterionContent});
    ASSERT_TRUE(Search());
    ASSERT_EQ(dlg_->GroupKeys().size(), 1u);
    dlg_->SelectGroup(0);
    ASSERT_EQ(Locations()->GetItemCount(), 2);
    long member = dlg_->CurrentGroup()[0].bIsArchive ? 0 : 1;
    ASSERT_TRUE(dlg_->CurrentGroup()[static_cast<size_t>(member)].bIsArchive);
    EXPECT_EQ(std::string(dlg_->CurrentGroup()[static_cast<size_t>(member)].sFilePath.fn_str()),
              (pack / "copy.txt").string());
    EXPECT_TRUE(Locations()->GetItemText(member, 2).empty()) << "a member has no creation date";
    // Compared, the member goes to the session as a copy of its own.
    SelectRows({0, 1});
    Menu(Dlg::ID_MENU_COMPARE_SELECTED);
    ASSERT_EQ(host_.compares.size(), 1u);
    const wxString copy = member == 0 ? host_.compares[0].a : host_.compares[0].b;
    EXPECT_EQ(readBytes(std::string(copy.fn_str())), "same bytes");
    EXPECT_TRUE(copy.StartsWith(wxString(home_.tmp().path().c_str(), *wxConvFileName))) << copy;
    EXPECT_EQ(readBytes(pack), archive);

    // A name another member has is refused; a free one renames the member where it lies.
    dlg_->RenameRow(member, "other.txt");
    EXPECT_NE(prompt.message.find(L"is already used"), std::wstring::npos);
    EXPECT_EQ(readBytes(pack), archive);
    dlg_->RenameRow(member, "renamed.txt");
    EXPECT_EQ(std::string(dlg_->CurrentGroup()[static_cast<size_t>(member)].sFilePath.fn_str()),
              (pack / "renamed.txt").string());
    EXPECT_EQ(CommandOutput("tar -tf '" + pack.string() + "'"), "renamed.txt\nother.txt\n");
    EXPECT_EQ(CommandOutput("tar -xOf '" + pack.string() + "' renamed.txt"), "same bytes");

    // Deleted, it leaves its archive for good, and the question says so.
    SelectRows({member});
    Menu(Dlg::ID_MENU_DELETE);
    EXPECT_EQ(prompt.message.find(L"Trash"), std::wstring::npos) << std::string(wxString(prompt.message).utf8_str());
    EXPECT_TRUE(RowDeleted(member));
    EXPECT_EQ(CommandOutput("tar -tf '" + pack.string() + "'"), "other.txt\n");
}

TEST_F(FindDuplicatesWindow, AMemberOpenedInAnEditorGoesBackIntoItsArchiveOnlyWhenEdited)
{
    RecordingPrompt prompt(wxID_OK);
    const fs::path pack = PackWithACopy();
    const std::string archive = readBytes(pack);
    const fs::path looker = Write("editors/look", "#!/bin/sh\nexit 0\n");
    const fs::path editor = Write("editors/edit", "#!/bin/sh\nprintf ' edited' >> \"$1\"\n");
    fs::permissions(looker, fs::perms::owner_all);
    fs::permissions(editor, fs::perms::owner_all);
    struct EditorReset {
        ~EditorReset() { Dlg::SetMemberEditorForTests(wxString()); }
    } reset;
    Open();
    AddFolder(files_.path() / "tree");
    Criteria({Dlg::kCriterionContent});
    ASSERT_TRUE(Search());
    dlg_->SelectGroup(0);
    const long member = dlg_->CurrentGroup()[0].bIsArchive ? 0 : 1;
    ASSERT_TRUE(dlg_->CurrentGroup()[static_cast<size_t>(member)].bIsArchive);

    // An editor that changes nothing leaves the archive as it was, byte for byte.
    Dlg::SetMemberEditorForTests(wxString(looker.c_str(), *wxConvFileName));
    SelectRows({member});
    Menu(Dlg::ID_MENU_OPEN);
    // The copy is made before the editor starts, and goes once the editor has ended unchanged.
    const fs::path opened = fs::path(home_.tmp().path()) / "VDXFDOpenTar";
    auto copies = [&] {
        int n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(opened))
            n += entry.is_regular_file() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(copies(), 1);
    EXPECT_TRUE(PumpUntil([&] { return copies() == 0; }));
    EXPECT_EQ(readBytes(pack), archive);

    // One that edits it has the copy written back in the member's place when it ends.
    Dlg::SetMemberEditorForTests(wxString(editor.c_str(), *wxConvFileName));
    Menu(Dlg::ID_MENU_OPEN);
    ASSERT_TRUE(PumpUntil([&] { return readBytes(pack) != archive; }));
    EXPECT_EQ(CommandOutput("tar -tf '" + pack.string() + "'"), "copy.txt\nother.txt\n");
    EXPECT_EQ(CommandOutput("tar -xOf '" + pack.string() + "' copy.txt"), "same bytes edited");
    EXPECT_EQ(CommandOutput("tar -xOf '" + pack.string() + "' other.txt"), "other bytes");
    EXPECT_EQ(prompt.asked, 0) << std::string(wxString(prompt.message).utf8_str());
}

TEST_F(FindDuplicatesWindow, TheHeaderMenuHidesColumnsAndTheirVisibilityIsKept)
{
    RecordingPrompt prompt;
    SearchTwoCopies();
    auto* list = dynamic_cast<vdxFDListCtrlEx*>(Locations());
    ASSERT_NE(list, nullptr);
    auto toggle = [&](int col) {
        wxCommandEvent event(wxEVT_MENU, vdxFDListCtrlEx::kHeaderMenuFirstId + col);
        list->GetEventHandler()->ProcessEvent(event);
    };
    toggle(vdxFDListCtrlEx::kAttributes);
    EXPECT_EQ(list->GetColumnWidth(vdxFDListCtrlEx::kAttributes), 0);
    EXPECT_FALSE(vdConfig::Instance()->FDHeaderPermission());
    // A hidden path column keeps the check images in sight.
    toggle(vdxFDListCtrlEx::kPath);
    EXPECT_EQ(list->GetColumnWidth(vdxFDListCtrlEx::kPath), 20);
    for (int col : {vdxFDListCtrlEx::kSize, vdxFDListCtrlEx::kDateCreated, vdxFDListCtrlEx::kDateModified,
                    vdxFDListCtrlEx::kVersion})
        toggle(col);
    // No column left: nothing can be checked or deleted until one comes back.
    EXPECT_EQ(list->GetColumnWidth(vdxFDListCtrlEx::kPath), 0);
    EXPECT_FALSE(Find<wxButton>(Dlg::ID_DELETE_CHECKED)->IsEnabled());
    toggle(vdxFDListCtrlEx::kSize);
    EXPECT_TRUE(Find<wxButton>(Dlg::ID_DELETE_CHECKED)->IsEnabled());
    EXPECT_GT(list->GetColumnWidth(vdxFDListCtrlEx::kSize), 0);
    CloseWindow();
    Open();
    list = dynamic_cast<vdxFDListCtrlEx*>(Locations());
    EXPECT_FALSE(list->IsColumnVisible(vdxFDListCtrlEx::kAttributes));
    EXPECT_TRUE(list->IsColumnVisible(vdxFDListCtrlEx::kSize));
}

TEST_F(FindDuplicatesWindow, TheSetUpOfAWindowThatSearchedIsKeptForTheNext)
{
    RecordingPrompt prompt;
    Open();
    // First run: the name alone is ticked, both dates, and every ignore option but subfolders.
    auto* criteria = Find<wxListCtrl>(Dlg::ID_CRITERIA_LIST);
    EXPECT_TRUE(dlg_->IsChecked(criteria, Dlg::kCriterionName));
    EXPECT_FALSE(dlg_->IsChecked(criteria, Dlg::kCriterionContent));
    AddFolder(files_.path());
    Criteria({Dlg::kCriterionSize, Dlg::kCriterionContent});
    CloseWindow();
    // A window that never searched keeps nothing.
    Open();
    criteria = Find<wxListCtrl>(Dlg::ID_CRITERIA_LIST);
    EXPECT_TRUE(dlg_->SearchFolders().empty());
    EXPECT_TRUE(dlg_->IsChecked(criteria, Dlg::kCriterionName));
    AddFolder(files_.path());
    Criteria({Dlg::kCriterionSize, Dlg::kCriterionContent});
    ASSERT_TRUE(Search());
    CloseWindow();
    const wxString handed = wxString((files_.path() / "handed").c_str(), *wxConvFileName);
    Open(wxArrayString(1, &handed));
    criteria = Find<wxListCtrl>(Dlg::ID_CRITERIA_LIST);
    ASSERT_EQ(dlg_->SearchFolders().size(), 2u);
    EXPECT_EQ(dlg_->SearchFolders()[0], handed);
    EXPECT_EQ(std::string(dlg_->SearchFolders()[1].fn_str()), files_.path().string());
    EXPECT_FALSE(dlg_->IsChecked(criteria, Dlg::kCriterionName));
    EXPECT_TRUE(dlg_->IsChecked(criteria, Dlg::kCriterionSize));
    EXPECT_TRUE(dlg_->IsChecked(criteria, Dlg::kCriterionContent));
}

} // namespace
} // namespace vdtest

namespace vdtest {
namespace {

TEST_F(FindDuplicatesWindow, TheBrowseDialogFillsTheFolderFieldWithAFolderOnly)
{
    RecordingPrompt prompt;
    Open();
    const fs::path file = Write("pick/file.txt", "x");
    auto pick = [&](const fs::path& path) {
        dlg_->Disable();
        // The class is known by its name, as the toolkit's class records make it.
        std::unique_ptr<wxObject> made(wxCreateDynamicObject("BrowseFolder"));
        EXPECT_NE(dynamic_cast<BrowseFolder*>(made.get()), nullptr);
        auto* shown = new BrowseFolder(dlg_, true, "sftp://host/dir");
        dynamic_cast<wxTextCtrl*>(shown->FindWindow(BrowseFolder::ID_PATH))
            ->SetValue(wxString(path.c_str(), *wxConvFileName));
        shown->Show();
        wxCommandEvent ok(wxEVT_BUTTON, BrowseFolder::ID_OK);
        shown->GetEventHandler()->ProcessEvent(ok);
        EXPECT_EQ(shown->GetDlgResult(), wxID_OK);
        EXPECT_TRUE(dlg_->IsEnabled());
        wxTheApp->Yield(true);
    };
    pick(file.parent_path());
    EXPECT_EQ(std::string(Find<wxTextCtrl>(Dlg::ID_FOLDER_PATH)->GetValue().fn_str()), file.parent_path().string());
    EXPECT_EQ(prompt.asked, 0);
    pick(file);
    EXPECT_EQ(prompt.message, L"You are trying to load a file name. Please select a folder name.");
    EXPECT_TRUE(Find<wxTextCtrl>(Dlg::ID_FOLDER_PATH)->GetValue().empty());
}

// The texts of the columns beside the path fit them, their headers too: after a fill, in the dark and the light
// theme, and after the list's font grows. Paths are shortened to their column instead.
TEST_F(FindDuplicatesWindow, TheSizeAndDateColumnsFitTheirTexts)
{
    // The list's margins on either side of a text.
    constexpr int kMargins = 8;
    const auto misfits = [this] {
        auto* list = static_cast<vdxFDListCtrlEx*>(Locations());
        std::string cut;
        for (int col = vdxFDListCtrlEx::kSize; col < vdxFDListCtrlEx::kColumnCount; ++col) {
            wxListItem header;
            header.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(col, header);
            std::vector<wxString> texts{header.GetText()};
            for (long row = 0; row < list->GetItemCount(); ++row)
                texts.push_back(list->GetItemText(row, col));
            for (const wxString& text : texts)
                if (list->GetTextExtent(text).x + kMargins > list->GetColumnWidth(col))
                    cut += text.utf8_string() + " in " + std::to_string(list->GetColumnWidth(col)) + "; ";
        }
        return cut;
    };
    SearchTwoCopies();
    dlg_->SetSize(wxSize(700, 500));
    wxTheApp->Yield(true);
    ASSERT_FALSE(Locations()->GetItemText(0, vdxFDListCtrlEx::kDateModified).empty());
    EXPECT_EQ(misfits(), "");
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        kortaThemes::ThemeLibrary::Get().SetCurrent(theme);
        kortaThemes::ThemableControl::ApplyThemes();
        wxTheApp->Yield(true);
        EXPECT_EQ(misfits(), "");
        TakeScreenshot(std::string("find-duplicates-columns-") + theme);
    }
    auto* list = static_cast<vdxFDListCtrlEx*>(Locations());
    auto& font = static_cast<kortaThemes::ThemePropertyListCtrl&>(list->GetThemeProperty()).font;
    font.faceName_ = "DejaVu Sans";
    font.fontSize_ = 22;
    list->ApplyTheme();
    wxTheApp->Yield(true);
    EXPECT_EQ(misfits(), "") << "after the font grew";
}

// "Cancel Search" is disabled while no search runs: its label must not be drawn in the colour of the enabled
// "Close" beside it, in the dark default theme as in the light one.
TEST_F(FindDuplicatesWindow, ADisabledButtonsLabelIsDimmedInTheDarkAndTheLightTheme)
{
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        kortaThemes::ThemeLibrary::Get().SetCurrent(theme);
        ASSERT_EQ((*kortaThemes::ThemeLibrary::Get().GetCurrentIterator())->name_, theme);
        Open();
        auto* cancel = Find<wxButton>(Dlg::ID_CANCEL_SEARCH);
        auto* close = Find<wxButton>(Dlg::ID_CLOSE);
        ASSERT_TRUE(cancel && close);
        ASSERT_FALSE(cancel->IsEnabled());
        ASSERT_TRUE(close->IsEnabled());
        const wxColour enabled = close->GetForegroundColour(), disabled = cancel->GetForegroundColour();
        EXPECT_NE(disabled, enabled) << "the control holds the enabled colour";
        // The picture, once the window is drawn: the enabled label shows in its colour, the disabled one only
        // in its dimmed one.
        const std::string path = (files_.path() / "screen.png").string();
        wxImage screen;
        ASSERT_TRUE(PumpUntil([&] {
            if (!dlg_->IsShownOnScreen() || std::system(("import -window root '" + path + "'").c_str()) != 0)
                return false;
            screen = wxImage(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
            return screen.IsOk() && PixelsOfColour(screen, close, enabled) > 0 &&
                   PixelsOfColour(screen, cancel, disabled) > 0;
        })) << "the labels never showed in their colours";
        TakeScreenshot(std::string("find-duplicates-disabled-") + theme);
        EXPECT_EQ(PixelsOfColour(screen, cancel, enabled), 0) << "the disabled label is drawn as an enabled one";
        CloseWindow();
    }
}

} // namespace
} // namespace vdtest
