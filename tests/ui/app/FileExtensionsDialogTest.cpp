// The file extension lists window opened by its command: the text and binary rows of the application's list, Add,
// Edit and Remove on the working copy, the copy handed back on OK or the close box; and the add window's refusal
// of an empty pattern.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameSettings.h"
#include "MainFrameFixture.h"
#include "app/ui/FileExtensionsDialog.h"
#include "commands/CommandIds.h"
#include "support/ControlInput.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "support/RunModalScript.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

stFilesExtensions Entry(const char* pattern, unsigned short kind, const char* desc)
{
    stFilesExtensions e;
    e.sExt = pattern;
    e.wAutodetect = kind;
    e.sDesc = desc;
    return e;
}

class FileExtensionsWindow : public MainFrameTest {
protected:
    void SetUp() override
    {
        vdxList<stFilesExtensions> list;
        for (const stFilesExtensions& e : {Entry("*.cpp", 1, "C++"), Entry("*.exe", 2, "Program"),
                                           Entry("...", 4, "Folder"), Entry("*.txt", 2, "Odd"),
                                           Entry("*.h", 1, "Header")})
            list.AddTail(e);
        extensions_.SetMainExtensionMap(list, false);
        StartFrame();
        frame_->SetFileExtensions(&extensions_);
    }
    dlgFileExtensions& OpenWindow()
    {
        Command(ID_OPTIONS_SPECIFY_EXTENSIONS);
        dlgFileExtensions* window = frame_->Settings().GetFileExtensionsDialog();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->IsShown());
        return *window;
    }
    static wxArrayString Rows(const dlgFileExtensions& w)
    {
        wxArrayString rows;
        for (long row = 0; row < w.m_pListCtrl->GetItemCount(); ++row)
            rows.Add(w.GetCellContentString(row, 0) + "=" + w.GetCellContentString(row, 1));
        return rows;
    }
    static void Select(dlgFileExtensions& w, long row)
    {
        w.m_pListCtrl->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, w.m_pListCtrl->GetId());
        selected.SetEventObject(w.m_pListCtrl);
        selected.m_itemIndex = row;
        w.m_pListCtrl->GetEventHandler()->ProcessEvent(selected);
    }
    static void Press(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        Pump();
    }
    static void ShowKind(wxRadioButton* radio)
    {
        radio->SetValue(true);
        wxCommandEvent chosen(wxEVT_RADIOBUTTON, radio->GetId());
        chosen.SetEventObject(radio);
        radio->GetEventHandler()->ProcessEvent(chosen);
    }
    // The add window answered OK after fill has set it up.
    static void AnswerAdd(std::function<void(dlgAddFileExtension&)> fill, wxWindow* button)
    {
        ModalAnswers answers(wxID_OK, [&](wxDialog* d) {
            auto* add = dynamic_cast<dlgAddFileExtension*>(d);
            ASSERT_NE(add, nullptr);
            EXPECT_EQ(add->GetTitle(), "Add File Extension");
            fill(*add);
        });
        Press(button);
        EXPECT_EQ(answers.shown, 1);
    }
    std::vector<wxString> Stored(unsigned short kind)
    {
        vdxList<stFilesExtensions> list;
        extensions_.GetMainExtensionMap(list);
        std::vector<wxString> out;
        for (VDX_POSITION pos = list.GetHeadPosition(); pos;)
            if (const stFilesExtensions& e = list.GetNext(pos); e.wAutodetect == kind)
                out.push_back(e.sExt + "=" + e.sDesc);
        return out;
    }

    TempDir dir_;
    CFileExtensions extensions_{wxString::FromUTF8((dir_ / "VDExts32.exf").string())};
};

TEST_F(FileExtensionsWindow, ShowsEachKindAndHandsTheEditedCopyBackOnOk)
{
    dlgFileExtensions& w = OpenWindow();
    ASSERT_EQ(Rows(w).size(), 2u);
    EXPECT_EQ(Rows(w)[0], "*.cpp=C++");
    EXPECT_EQ(Rows(w)[1], "*.h=Header");
    EXPECT_EQ(w.m_pActiveFrameExtTextCtrl->GetValue(), "");
    EXPECT_FALSE(w.m_pAddFromFrameBtn->IsEnabled()) << "no session, no pattern to add";
    EXPECT_FALSE(w.m_pBtnEdit->IsEnabled());
    EXPECT_FALSE(w.m_pBtnRemove->IsEnabled());
    ShowKind(w.m_pBinaryFileRadio);
    ASSERT_EQ(Rows(w).size(), 2u);
    EXPECT_EQ(Rows(w)[1], "*.txt=Odd");

    // Added as text in capitals: the binary entry moves to the text list, keeping its spelling.
    ShowKind(w.m_pTextFileRadio);
    AnswerAdd([](dlgAddFileExtension& add) {
        EXPECT_EQ(add.m_pExtensionTextCtrl->GetValue(), "*.");
        EXPECT_TRUE(add.m_pRadioTextFile->GetValue());
        add.SetExtension("*.TXT");
        add.SetDescription("Plain\ntext");
    }, w.m_pBtnAdd);
    ASSERT_EQ(Rows(w).size(), 3u);
    EXPECT_EQ(Rows(w)[1], "*.txt=Plain text") << "in its place in the list; a line end cannot be stored";
    EXPECT_EQ(Stored(1).size(), 2u) << "nothing goes back before the window closes";

    // Edit: the kind changed, the row leaves the text list.
    Select(w, 0);
    EXPECT_TRUE(w.m_pBtnEdit->IsEnabled());
    AnswerAdd([](dlgAddFileExtension& add) {
        EXPECT_EQ(add.m_pExtensionTextCtrl->GetValue(), "*.cpp");
        EXPECT_EQ(add.m_pDecsriptionTextCtrl->GetValue(), "C++");
        add.SetFileTypeExtension(false);
    }, w.m_pBtnEdit);
    EXPECT_FALSE(w.m_pBtnEdit->IsEnabled());
    EXPECT_EQ(Rows(w).size(), 2u);
    // Remove, without a question.
    Select(w, 1);
    Press(w.m_pBtnRemove);
    EXPECT_EQ(Rows(w).size(), 1u);
    // The list paints its rows a little later.
    for (int i = 0; i < 20; ++i) {
        wxMilliSleep(20);
        Pump();
    }
    TakeScreenshot("file-extensions");

    RecordingPrompt quiet(wxID_OK);
    Press(w.FindWindow(wxID_OK));
    EXPECT_EQ(quiet.asked, 0) << "a list written is not told of";
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(Stored(1), (std::vector<wxString>{"*.txt=Plain text"}));
    EXPECT_EQ(Stored(2), (std::vector<wxString>{"*.cpp=C++", "*.exe=Program"}));
    EXPECT_EQ(Stored(4), (std::vector<wxString>{"...=Folder"})) << "hidden entries are kept";
    EXPECT_TRUE(std::filesystem::exists(dir_ / "VDExts32.exf"));

    // Shown again, the same window keeps its list; the close box hands changes on as OK does.
    dlgFileExtensions& again = OpenWindow();
    EXPECT_EQ(&again, &w);
    ShowKind(again.m_pTextFileRadio);
    Select(again, 0);
    Press(again.m_pBtnRemove);
    again.Close();
    Pump();
    EXPECT_TRUE(Stored(1).empty());

    // Escape too: with no Cancel button it presses OK.
    OpenWindow();
    ShowKind(w.m_pBinaryFileRadio);
    Select(w, 1);
    Press(w.m_pBtnRemove);
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&w);
    w.GetEventHandler()->ProcessEvent(escape);
    Pump();
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(Stored(2), (std::vector<wxString>{"*.cpp=C++"}));
}

TEST_F(FileExtensionsWindow, CancelAndUnchangedOkWriteNothing)
{
    dlgFileExtensions& w = OpenWindow();
    {
        ModalAnswers cancel(wxID_CANCEL, [](wxDialog* d) {
            dynamic_cast<dlgAddFileExtension*>(d)->SetExtension("*.md");
        });
        Press(w.m_pBtnAdd);
    }
    EXPECT_EQ(Rows(w).size(), 2u);
    Press(w.FindWindow(wxID_OK));
    EXPECT_FALSE(w.ListChanged());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "VDExts32.exf"));
}

// A list that cannot be written on OK is told, and the edit is still in use.
TEST_F(FileExtensionsWindow, AnEditThatCouldNotBeSavedIsTold)
{
    const std::filesystem::path file = dir_ / "VDExts32.exf";
    std::filesystem::create_directory(file); // a folder where the list goes: no rename can replace it
    dlgFileExtensions& w = OpenWindow();
    Select(w, 0);
    Press(w.m_pBtnRemove);
    RecordingPrompt prompt(wxID_OK);
    Press(w.FindWindow(wxID_OK));
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(Stored(1), (std::vector<wxString>{"*.h=Header"}));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    ASSERT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, (wxString("The changes to the file extensions list were not saved to ") +
                               wxString::FromUTF8(file.string()) + ". They are in use until the program closes.")
                                  .ToStdWstring());
}

// An emptied list that cannot be written is told as well: the next start would bring the old entries back.
TEST_F(FileExtensionsWindow, AnEmptiedListThatCouldNotBeSavedIsTold)
{
    vdxList<stFilesExtensions> two;
    two.AddTail(Entry("*.cpp", 1, "C++"));
    two.AddTail(Entry("*.exe", 2, "Program"));
    extensions_.SetMainExtensionMap(two, false);
    const std::filesystem::path file = dir_ / "VDExts32.exf";
    std::filesystem::create_directory(file); // a folder where the list goes: no rename can replace it
    dlgFileExtensions& w = OpenWindow();
    for (wxRadioButton* kind : {w.m_pTextFileRadio, w.m_pBinaryFileRadio}) {
        ShowKind(kind);
        ASSERT_EQ(Rows(w).size(), 1u);
        Select(w, 0);
        Press(w.m_pBtnRemove);
        EXPECT_TRUE(Rows(w).empty());
    }
    RecordingPrompt prompt(wxID_OK);
    Press(w.FindWindow(wxID_OK));
    EXPECT_EQ(extensions_.Count(), 0u) << "the emptied list is in use";
    EXPECT_TRUE(std::filesystem::is_directory(file));
    ASSERT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, (wxString("The changes to the file extensions list were not saved to ") +
                               wxString::FromUTF8(file.string()) + ". They are in use until the program closes.")
                                  .ToStdWstring());
}

TEST_F(FileExtensionsWindow, TheAddWindowRefusesAnEmptyPatternAndStaysOpen)
{
    dlgAddFileExtension add(frame_, 10125, "Add File Extension", wxDefaultPosition, wxSize(400, 300),
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    RecordingPrompt prompt(wxID_OK);
    const int answer = RunModalScript<dlgAddFileExtension>(add, [&](dlgAddFileExtension& d) {
        // "**" as well: the list read at the next start would drop it.
        for (const char* empty : {"", "*.", "**"}) {
            d.SetExtension(empty);
            ClickButton(&d, wxID_OK);
            EXPECT_TRUE(d.IsModal()) << '"' << empty << '"';
        }
        EXPECT_EQ(prompt.asked, 3);
        EXPECT_EQ(prompt.message, L"Your extension was not added.\n\nEmpty extensions are not allowed.");
        d.SetExtension(" *.c ");
        d.SetFileTypeExtension(false);
        ClickButton(&d, wxID_OK);
    });
    EXPECT_EQ(answer, wxID_OK);
    stFilesExtensions entry;
    ASSERT_TRUE(add.GetChangedData(entry));
    EXPECT_EQ(entry.sExt, " *.c ");
    EXPECT_EQ(entry.wAutodetect, 2);
}

} // namespace
} // namespace vdtest
