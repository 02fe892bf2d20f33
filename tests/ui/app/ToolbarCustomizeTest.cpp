// The toolbar customisation dialog driven as a user does: toolbars added, refused and deleted, commands put on a
// toolbar and moved, the defaults restored; the toolbar file holds the edit after OK and is untouched after
// Cancel or an OK without a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/tipwin.h>
#include <wx/weakref.h>

#include "app/ui/MainFrameSettings.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/RestoreDefTB.h"
#include "app/ui/ToolBarConfig.h"
#include "app/ui/ToolbarManager.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/ToolbarCfgFile.h"
#include "dialogs/ui/Configuration.h"
#include "support/ControlInput.h"
#include "support/ModalScript.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

void Click(wxDialog* d, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(d->FindWindow(id));
    d->GetEventHandler()->ProcessEvent(click);
}

void Choose(wxChoice* choice, const wxString& text)
{
    choice->SetStringSelection(text);
    wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
    pick.SetEventObject(choice);
    pick.SetString(text);
    choice->GetEventHandler()->ProcessEvent(pick);
}

// Selects exactly the listed rows.
void SelectRows(wxListCtrl* list, const std::vector<long>& rows)
{
    for (long i = 0; i < list->GetItemCount(); ++i)
        list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    for (long r : rows)
        list->SetItemState(r, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

long RowOf(wxListCtrl* list, const wxString& text)
{
    for (long i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItemText(i) == text)
            return i;
    return -1;
}

std::vector<wxString> Rows(wxListCtrl* list)
{
    std::vector<wxString> rows;
    for (long i = 0; i < list->GetItemCount(); ++i)
        rows.push_back(list->GetItemText(i));
    return rows;
}

std::vector<int> Commands(const ToolbarDataMap& map, const wxString& name)
{
    std::vector<int> ids;
    for (const auto& [key, toolbar] : map)
        if (toolbar.m_toolbarName == name)
            for (const CToolbarItem& item : toolbar.m_toolbarItems)
                ids.push_back(item.m_seperator ? 0 : item.m_commandId);
    return ids;
}

class ToolbarCustomize : public MainFrameTest {
protected:
    // The command table's display names, as the program's start fills them.
    void SetUp() override
    {
        MainFrameTest::SetUp();
        InitCommandStrings();
    }
    std::string File() const { return readBytes(korta_util::GetToolConfigXmlPath().ToStdString()); }
    // Opens the dialog by its command and runs the script in it; false when it did not open.
    bool Customize(const std::function<void(ToolBarConfig*)>& script)
    {
        ModalScript modal([&script](wxDialog* d) {
            auto* dialog = dynamic_cast<ToolBarConfig*>(d);
            ASSERT_NE(dialog, nullptr);
            script(dialog);
        });
        Command(MainFrameMenus::kCustomizeToolbarId);
        Pump();
        return modal.shown == 1;
    }
    // Puts the named command on the chosen toolbar before its selected items.
    static void PutOn(ToolBarConfig* d, const wxString& command)
    {
        d->m_findCommTextCtrl->SetValue(command);
        const long row = RowOf(d->m_commandListCtrl, command);
        ASSERT_GE(row, 0) << command << " among " << d->m_commandListCtrl->GetItemCount() << " rows, first "
                          << (d->m_commandListCtrl->GetItemCount() ? d->m_commandListCtrl->GetItemText(0) : wxString());
        SelectRows(d->m_commandListCtrl, {row});
        Click(d, 10173);
    }
    RecordingPrompt prompt_{wxID_YES};
};

// The labels of the View menu's toolbars submenu.
std::vector<wxString> ToolbarsMenuLabels(VeldaneXFrame* frame)
{
    std::vector<wxString> labels;
    wxMenuBar* bar = frame->Menus().MenuBarWithItems();
    wxMenu* view = bar->GetMenu(static_cast<size_t>(bar->FindMenu(_("&View"))));
    const int id = view->FindItem(_("&Toolbars"));
    wxMenuItem* item = id == wxNOT_FOUND ? nullptr : bar->FindItem(id);
    if (item && item->GetSubMenu())
        for (const wxMenuItem* entry : item->GetSubMenu()->GetMenuItems())
            labels.push_back(entry->GetItemLabelText());
    return labels;
}

TEST_F(ToolbarCustomize, AnOkWithEditsSavesTheToolbarsAndCancelOrNoChangeLeavesTheFileAlone)
{
    StartFrame();
    const std::string before = File();
    ASSERT_FALSE(before.empty());
    // Cancel drops an edit made in the dialog.
    ASSERT_TRUE(Customize([](ToolBarConfig* d) {
        d->m_addToolBarItemTextCtrl->SetValue("Mine");
        Click(d, 13166);
        EXPECT_TRUE(d->IsTBModified());
        Click(d, wxID_CANCEL);
        EXPECT_FALSE(d->IsTBModified());
    }));
    EXPECT_EQ(File(), before);
    EXPECT_EQ(frame_->GetToolbarManager()->GetToolbarNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));
    // OK without a change writes nothing.
    ASSERT_TRUE(Customize([](ToolBarConfig* d) { Click(d, wxID_OK); }));
    EXPECT_EQ(File(), before);

    // A new toolbar with two commands and a separator, in the order put there.
    ASSERT_TRUE(Customize([](ToolBarConfig* d) {
        d->m_addToolBarItemTextCtrl->SetValue("Mine");
        Click(d, 13166);
        EXPECT_EQ(d->m_toolBarItemChoice->GetStringSelection(), "Mine") << "a new toolbar is chosen at once";
        EXPECT_EQ(d->m_toolBarItemListCtrl->GetItemCount(), 0);
        PutOn(d, "Open First");
        // With no item selected the next goes to the top; with one selected it goes before it.
        PutOn(d, "Open Second");
        SelectRows(d->m_toolBarItemListCtrl, {1});
        PutOn(d, "Separator");
        EXPECT_EQ(Rows(d->m_toolBarItemListCtrl), (std::vector<wxString>{"Open Second", "Separator", "Open First"}));
        Click(d, wxID_OK);
    }));
    const std::string after = File();
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("Mine"), std::string::npos);
    EXPECT_EQ(Commands(frame_->GetToolbarManager()->GetToolbarDataMap(), "Mine"), (std::vector<int>{30002, 0, 30001}));
    EXPECT_EQ(frame_->GetToolbarManager()->GetToolbarNames().back(), "Mine") << "a new toolbar comes last";
    // The file read again gives the same toolbars: what was saved is what the frame shows.
    CToolbarManager reread;
    const CommandObjectMap commands = korta_util::CommandObjectsFromTable();
    reread.SetToolCommands(&commands);
    reread.SetToolbarDataFilePath(korta_util::GetToolConfigXmlPath());
    reread.LoadToolbars();
    EXPECT_EQ(Commands(reread.GetToolbarDataMap(), "Mine"), (std::vector<int>{30002, 0, 30001}));

    // Defaults, then OK: exactly the three built-in toolbars again.
    ASSERT_TRUE(Customize([](ToolBarConfig* d) {
        Click(d, 13170);
        EXPECT_EQ(d->m_itemCategoryChoice->GetSelection(), 0);
        Click(d, wxID_OK);
    }));
    EXPECT_EQ(frame_->GetToolbarManager()->GetToolbarNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));
    EXPECT_EQ(File(), before);
}

TEST_F(ToolbarCustomize, AToolbarFileThatCannotBeWrittenKeepsTheToolbarsThatWere)
{
    StartFrame();
    const std::string before = File();
    const std::filesystem::path file = korta_util::GetToolConfigXmlPath().ToStdString();
    ASSERT_TRUE(ReadOnly(file, true));
    const bool opened = Customize([](ToolBarConfig* d) {
        d->m_addToolBarItemTextCtrl->SetValue("Mine");
        Click(d, 13166);
        Click(d, wxID_OK);
    });
    ASSERT_TRUE(ReadOnly(file, false));
    ASSERT_TRUE(opened);
    EXPECT_EQ(File(), before);
    // The frame still docks the toolbars it had, not the unsaved set and not none.
    EXPECT_EQ(frame_->GetToolbarManager()->GetToolbarNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));
    EXPECT_EQ(frame_->GetToolbarManager()->GetToolbarWindows().size(), 3u);
}

// A file read-only from the start was told of as keeping no changes: an edit is used for the run, not saved.
TEST_F(ToolbarCustomize, AnEditToAFileReadOnlyFromTheStartLastsTheRun)
{
    StartFrame();
    DestroyFrame();
    const std::filesystem::path file = korta_util::GetToolConfigXmlPath().ToStdString();
    const std::string before = File();
    ASSERT_TRUE(ReadOnly(file, true));
    StartFrame();
    const bool opened = Customize([](ToolBarConfig* d) {
        d->m_addToolBarItemTextCtrl->SetValue("Mine");
        Click(d, 13166);
        Click(d, wxID_OK);
    });
    const std::vector<wxString> names = frame_->GetToolbarManager()->GetToolbarNames();
    const std::vector<wxString> menu = ToolbarsMenuLabels(frame_);
    ASSERT_TRUE(ReadOnly(file, false));
    ASSERT_TRUE(opened);
    EXPECT_EQ(File(), before);
    EXPECT_EQ(names, (std::vector<wxString>{"Main", "Merge", "Display", "Mine"}));
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Mine"), menu.end());
}

TEST_F(ToolbarCustomize, NamesAreCheckedBuiltInToolbarsStayAndItemsMoveAsABlock)
{
    StartFrame();
    ASSERT_TRUE(Customize([this](ToolBarConfig* d) {
        struct Case {
            const char* name;
            const wchar_t* message; // null: added
        };
        const Case cases[] = {
            {"main", L"Toolbar \"main\" already exists."},
            {"my bar", L"Invalid toolbar name: \nToolbar names cannot contain spaces or tabs."},
            {"my\tbar", L"Invalid toolbar name: \nToolbar names cannot contain spaces or tabs."},
            {" lead", L"Invalid toolbar name: \nToolbar names cannot contain spaces or tabs."},
            {"", nullptr},
            {"Extra", nullptr},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const int asked = prompt_.asked;
            const unsigned count = d->m_toolBarItemChoice->GetCount();
            d->m_addToolBarItemTextCtrl->SetValue(c.name);
            Click(d, 13166);
            if (c.message) {
                EXPECT_EQ(prompt_.message, c.message);
                EXPECT_EQ(d->m_toolBarItemChoice->GetCount(), count);
            } else {
                EXPECT_EQ(prompt_.asked, asked) << "no message";
                EXPECT_EQ(d->m_toolBarItemChoice->GetCount(), count + (*c.name ? 1 : 0));
            }
        }
        // The built-in toolbars are kept by their ids; a user's goes after a Yes, and a No keeps it.
        for (const char* builtIn : {"Main", "Merge", "Display"}) {
            Choose(d->m_toolBarItemChoice, builtIn);
            Click(d, 13171);
            EXPECT_EQ(prompt_.message, wxString::Format("Deleting the \"%s\" toolbar is not permitted!", builtIn));
            EXPECT_NE(d->m_toolBarItemChoice->FindString(builtIn), wxNOT_FOUND);
        }
        Choose(d->m_toolBarItemChoice, "Extra");
        prompt_.queued.push_back(wxID_NO);
        Click(d, 13171);
        EXPECT_EQ(prompt_.message, L"Are you sure you want to delete the \"Extra\" toolbar?");
        EXPECT_NE(d->m_toolBarItemChoice->FindString("Extra"), wxNOT_FOUND);
        Click(d, 13171);
        EXPECT_EQ(d->m_toolBarItemChoice->FindString("Extra"), wxNOT_FOUND);
        EXPECT_EQ(d->m_toolBarItemChoice->GetSelection(), 0);

        // Main's items: a block of selected rows moves as a whole and not past an edge.
        Choose(d->m_toolBarItemChoice, "Main");
        const std::vector<wxString> start = Rows(d->m_toolBarItemListCtrl);
        ASSERT_GE(start.size(), 5u);
        SelectRows(d->m_toolBarItemListCtrl, {1, 3});
        Click(d, 10172); // up
        std::vector<wxString> up = start;
        std::swap(up[0], up[1]);
        std::swap(up[2], up[3]);
        EXPECT_EQ(Rows(d->m_toolBarItemListCtrl), up);
        EXPECT_EQ(d->m_toolBarItemListCtrl->GetSelectedItemCount(), 2);
        EXPECT_EQ(d->m_toolBarItemListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
        Click(d, 10172); // row 0 is selected: nothing moves
        EXPECT_EQ(Rows(d->m_toolBarItemListCtrl), up);
        Click(d, 10175); // down again
        EXPECT_EQ(Rows(d->m_toolBarItemListCtrl), start);
        SelectRows(d->m_toolBarItemListCtrl, {static_cast<long>(start.size()) - 1});
        Click(d, 10175);
        EXPECT_EQ(Rows(d->m_toolBarItemListCtrl), start) << "the last row does not move down";
        // Right takes exactly the selected items off.
        SelectRows(d->m_toolBarItemListCtrl, {1, 3});
        Click(d, 10174);
        std::vector<wxString> off = start;
        off.erase(off.begin() + 3);
        off.erase(off.begin() + 1);
        EXPECT_EQ(Rows(d->m_toolBarItemListCtrl), off);
        Click(d, wxID_CANCEL);
    }));
    EXPECT_EQ(frame_->GetToolbarManager()->GetToolbarNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));
}

TEST_F(ToolbarCustomize, TheOptionsDialogsButtonKeepsTheEditUntilTheDialogWrites)
{
    StartFrame();
    const std::string before = File();
    vdConfig::Instance()->SetnLastActiveCfgPage(Configuration::kPageToolbarsMenus);
    Command(ID_EDIT_PREFERENCES);
    Configuration* options = frame_->Settings().GetPreferencesDialog();
    ASSERT_NE(options, nullptr);
    const auto press = [&](const std::function<void(ToolBarConfig*)>& script) {
        ModalScript modal([&](wxDialog* d) {
            auto* dialog = dynamic_cast<ToolBarConfig*>(d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->GetParent(), options);
            EXPECT_EQ(dialog->GetId(), ToolBarConfig::kDialogId);
            EXPECT_EQ(dialog->GetTitle(), "Toolbar Customization");
            script(dialog);
        });
        ClickButton(options, options->itemButtonCustomizeToolbars->GetId());
        Pump();
        return modal.shown;
    };
    // Cancelled, nothing is pending.
    ASSERT_EQ(press([](ToolBarConfig* d) {
                  d->m_addToolBarItemTextCtrl->SetValue("Mine");
                  Click(d, 13166);
                  Click(d, wxID_CANCEL);
              }),
              1);
    EXPECT_FALSE(options->IsApplyEnabled());

    ASSERT_EQ(press([](ToolBarConfig* d) {
                  d->m_addToolBarItemTextCtrl->SetValue("Mine");
                  Click(d, 13166);
                  PutOn(d, "Open First");
                  Click(d, wxID_OK);
              }),
              1);
    EXPECT_TRUE(options->IsApplyEnabled());
    EXPECT_EQ(File(), before) << "nothing is saved before the options are written";
    EXPECT_EQ(frame_->GetToolbarManager()->GetToolbarNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));

    ClickButton(options, wxID_APPLY);
    Pump();
    EXPECT_NE(File().find("Mine"), std::string::npos);
    EXPECT_EQ(Commands(frame_->GetToolbarManager()->GetToolbarDataMap(), "Mine"), (std::vector<int>{30001}));
    const std::vector<wxString> menu = ToolbarsMenuLabels(frame_);
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Mine"), menu.end()) << "the View menu lists the new toolbar";
    ClickButton(options, wxID_CANCEL);
    Pump();
}

TEST_F(ToolbarCustomize, TheRestoreQuestionIsMadeByNameAndOnlyAnswers)
{
    StartFrame();
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("RestoreDefTB"));
    ASSERT_NE(dynamic_cast<RestoreDefTB*>(made.get()), nullptr);
    EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(vdDialog)));
    EXPECT_EQ(static_cast<RestoreDefTB*>(made.get())->itemCheckResDefaults, nullptr) << "no window before Create";

    ToolBarConfig config(frame_->GetToolbarManager(), frame_, ToolBarConfig::kDialogId, "Toolbar Customization");
    for (const int button : {wxID_OK, wxID_CANCEL}) {
        SCOPED_TRACE(button);
        RestoreDefTB question(&config, &config);
        EXPECT_EQ(question.TBCfgObj, &config);
        ASSERT_NE(question.itemCheckResDefaults, nullptr);
        EXPECT_EQ(question.itemCheckResDefaults->GetLabel(), "Restore default toolbars");
        EXPECT_EQ(question.itemCheckResCustom->GetLabel(), "Remove user toolbars");
        auto* text = dynamic_cast<wxStaticText*>(question.FindWindow(10036));
        ASSERT_NE(text, nullptr);
        EXPECT_LE(text->GetSize().GetWidth(), 300) << "the question wraps";
        EXPECT_GT(text->GetSize().GetHeight(), text->GetCharHeight()) << "on more than one line";
        int result = 0;
        {
            ModalScript modal([&](wxDialog* d) {
                // Both boxes start unchecked; ticking them changes no answer.
                EXPECT_FALSE(question.itemCheckResDefaults->GetValue());
                EXPECT_FALSE(question.itemCheckResCustom->GetValue());
                question.itemCheckResDefaults->SetValue(true);
                Click(d, button);
            });
            result = question.ShowModal();
        }
        EXPECT_EQ(result, button);
    }
    // The toolbars are untouched by the question.
    EXPECT_EQ(frame_->GetToolbarManager()->GetToolbarNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));
}

// The hover tip of the command list is an operation no event reaches: a real motion shows nothing, a call shows
// the row under the pointer, another row replaces the tip, a point off the rows keeps it, and a closed tip is
// forgotten; a tip left up goes with the dialog.
TEST_F(ToolbarCustomize, TheCommandListsHoverTipComesOnlyWhenItsOperationIsCalled)
{
    StartFrame();
    wxWeakRef<wxTipWindow> leftUp;
    ASSERT_TRUE(Customize([&leftUp](ToolBarConfig* d) {
        wxListCtrl* list = d->m_commandListCtrl;
        ASSERT_GT(list->GetItemCount(), 2);
        const auto over = [list](long row) {
            wxRect r;
            EXPECT_TRUE(list->GetItemRect(row, r));
            wxMouseEvent move(wxEVT_MOTION);
            move.SetPosition(r.GetPosition() + wxPoint(4, r.height / 2));
            move.SetEventObject(list);
            return move;
        };
        wxMouseEvent first = over(0);
        list->GetEventHandler()->ProcessEvent(first);
        Pump();
        EXPECT_EQ(d->m_tip, nullptr) << "no event is bound to the tip";

        d->OnCommandListMouseMove(first);
        ASSERT_NE(d->m_tip, nullptr);
        wxWeakRef<wxTipWindow> shown(d->m_tip);
        wxMouseEvent second = over(1);
        d->OnCommandListMouseMove(second);
        Pump();
        ASSERT_NE(d->m_tip, nullptr);
        EXPECT_NE(d->m_tip, shown.get()) << "another row brings a tip of its own";
        EXPECT_FALSE(shown) << "the first tip went";

        wxTipWindow* kept = d->m_tip;
        wxMouseEvent below(wxEVT_MOTION);
        below.SetPosition(wxPoint(4, list->GetClientSize().y + 50));
        d->OnCommandListMouseMove(below);
        EXPECT_EQ(d->m_tip, kept) << "off the rows the tip stays as it is";

        d->m_tip->Close();
        Pump();
        EXPECT_EQ(d->m_tip, nullptr) << "a closed tip clears the pointer";
        // A tip still up when the dialog ends goes with it (it would clear the pointer of a dialog that is gone).
        d->OnCommandListMouseMove(first);
        ASSERT_NE(d->m_tip, nullptr);
        leftUp = d->m_tip;
        Click(d, wxID_CANCEL);
    }));
    Pump();
    EXPECT_FALSE(leftUp) << "the tip left up went with the dialog";
}

} // namespace
} // namespace vdtest
