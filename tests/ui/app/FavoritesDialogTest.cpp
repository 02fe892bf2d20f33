// The favourites dialog: the list of its session's kind read at opening and stored on OK only, rows added from
// the panes or typed, deleted one by one or all after a question, and a row loaded into a pane; then the whole
// round in a real text session from File > Favorites.
#include <gtest/gtest.h>

#include <map>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "dialogs/ui/FavoritesDialog.h"
#include "foundation/services/AppServices.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/ModalScript.h"
#include "support/RunModalScript.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/TypeIntoFileChooser.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

// Panes that show the paths a test gives them and record what is opened into them.
class PanesShown : public FavoritesPanes {
public:
    bool HasSession() const override { return session; }
    wxString GetPanePath(int pane) const override
    {
        // Looked up with find because the method is const and must not insert. A pane without an
        // entry reads as an empty path, which is how a test makes a pane empty.
        const auto it = paths.find(pane);
        return it == paths.end() ? wxString() : it->second;
    }
    // Records the call and leaves paths alone, so GetPanePath still returns nothing for an empty
    // pane that a path was opened into. When the dialog then enables that pane's Add button, it
    // does so without a new answer from here.
    void OpenPath(int pane, const wxString& path) override { opened.emplace_back(pane, path); }

    bool session = true;
    // Keyed by pane number, counted from 1.
    std::map<int, wxString> paths;
    std::vector<std::pair<int, wxString>> opened;
};

// Presses a button as a click does; a user cannot press one that is disabled or hidden.
void Press(wxButton* button)
{
    // The assertion leaves only this function. After a failure the calling script goes on, so
    // later checks in the same script may fail as a consequence.
    ASSERT_TRUE(button->IsEnabled() && button->IsShown()) << button->GetLabel();
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    // The handler runs before ProcessEvent returns, so callers can check the outcome on their next
    // line. For a button that opens a modal dialog, the call returns only once that dialog has
    // been answered.
    button->GetEventHandler()->ProcessEvent(event);
}

// Selects or deselects a row and tells the dialog as the list does for a click (the list reports a selection
// made in code, not every deselection).
void Select(wxListCtrl* list, long row, bool on = true)
{
    // Read before the state changes: only a row that really was selected is owed a deselection
    // event.
    const bool was = list->GetItemState(row, wxLIST_STATE_SELECTED) != 0;
    // Touches this row alone. Selecting row 1 and then row 2 leaves both selected, which the tests
    // of several selected rows rely on.
    list->SetItemState(row, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    // Lets the list's own selection events reach the dialog before the caller checks it. With
    // true, a yield inside another yield returns quietly.
    wxTheApp->Yield(true);
    if (!on && was) {
        wxListEvent event(wxEVT_LIST_ITEM_DESELECTED, list->GetId());
        event.SetEventObject(list);
        event.m_itemIndex = row;
        list->GetEventHandler()->ProcessEvent(event);
    }
}

// The first column's texts from top to bottom, so comparing them checks order and duplicates as
// well as content.
std::vector<wxString> Rows(const wxListCtrl* list)
{
    std::vector<wxString> rows;
    for (int i = 0; i < list->GetItemCount(); ++i)
        rows.push_back(list->GetItemText(i));
    return rows;
}

// Reads the configuration anew on each call, not the dialog, and so shows what has really been
// stored.
std::vector<wxString> Stored(bool folders)
{
    const wxArrayString a = folders ? vdConfig::Instance()->FavoriteDirPaths() : vdConfig::Instance()->FavoriteFilePaths();
    return {a.begin(), a.end()};
}

class FavoritesDialog : public MainFrameTest {
protected:
    void SetUp() override
    {
        StartFrame();
        // Both lists start empty, so the rows a test expects are only those it stored or added
        // itself.
        vdConfig::Instance()->SetFavoriteFilePaths(wxArrayString());
        vdConfig::Instance()->SetFavoriteDirPaths(wxArrayString());
    }
    int Run(int mode, const std::function<void(Favorites&)>& script)
    {
        // A new dialog for each call, so each reads the stored list again. It gets a pointer to
        // panes_, whose record of opened paths can still be checked after the dialog is gone.
        Favorites dialog(frame_, mode, &panes_);
        return RunModalScript<Favorites>(dialog, script);
    }

    // Keeps its paths and its record between the Run calls of one test; a later Run sees the
    // earlier paths unless the test sets new ones.
    PanesShown panes_;
};

TEST_F(FavoritesDialog, EachKindKeepsItsOwnListAndOnlyOkStoresIt)
{
    panes_.paths = {{1, "/data/left.txt"}, {2, "/data/right.txt"}};
    // A text session: the file list, with the same pane added twice.
    EXPECT_EQ(Run(VD_MODE_TEXT, [](Favorites& d) {
                  EXPECT_EQ(d.GetTitle(), _("Favorite Files"));
                  Press(d.m_buttonAddFirst);
                  Press(d.m_buttonAddFirst);
                  Press(d.m_buttonAddSecond);
                  Press(d.m_buttonOk);
              }),
              wxID_OK);
    // Rows are stored in the order they were added, and a path added twice stays twice.
    EXPECT_EQ(Stored(false), (std::vector<wxString>{"/data/left.txt", "/data/left.txt", "/data/right.txt"}));
    EXPECT_TRUE(Stored(true).empty());

    // A folder session edits the folder list alone.
    panes_.paths = {{1, "/data/a/"}, {2, "/data/b/"}};
    Run(VD_MODE_FOLDER, [](Favorites& d) {
        EXPECT_EQ(d.GetTitle(), _("Favorite Directories"));
        // The three files stored above must not turn up here.
        EXPECT_EQ(d.m_listFavoritePaths->GetItemCount(), 0);
        Press(d.m_buttonAddSecond);
        d.m_textFilePath->SetValue("/typed/");
        Press(d.m_buttonAdd);
        EXPECT_TRUE(d.m_textFilePath->IsEmpty()) << "the field is cleared once added";
        Press(d.m_buttonOk);
    });
    EXPECT_EQ(Stored(true), (std::vector<wxString>{"/data/b/", "/typed/"}));
    EXPECT_EQ(Stored(false).size(), 3u);

    // Cancel after edits leaves the list as it was at opening.
    EXPECT_EQ(Run(VD_MODE_TEXT, [](Favorites& d) {
                  EXPECT_EQ(Rows(d.m_listFavoritePaths),
                            (std::vector<wxString>{"/data/left.txt", "/data/left.txt", "/data/right.txt"}));
                  Select(d.m_listFavoritePaths, 0);
                  Press(d.m_buttonDelete);
                  Press(d.m_buttonAddFirst);
                  // By now the rows are left.txt, right.txt and /data/a/, since pane 1 still gives
                  // the folder set above. That is three rows again, so the check below compares
                  // the paths and not just their number.
                  Press(d.m_buttonCancel);
              }),
              wxID_CANCEL);
    EXPECT_EQ(Stored(false), (std::vector<wxString>{"/data/left.txt", "/data/left.txt", "/data/right.txt"}));
}

TEST_F(FavoritesDialog, ButtonsFollowThePanesTheFieldAndTheSelection)
{
    wxArrayString stored;
    for (const char* path : {"/one", "/two", "/three"})
        stored.Add(path);
    vdConfig::Instance()->SetFavoriteFilePaths(stored);
    // The second pane is empty.
    panes_.paths = {{1, "/data/left.txt"}};
    Run(VD_MODE_TEXT, [this](Favorites& d) {
        EXPECT_TRUE(d.m_buttonAddFirst->IsEnabled());
        // An Add button needs a path in its pane, an Open button needs a path to open. Here pane 2
        // is empty, and nothing is typed or selected yet.
        EXPECT_FALSE(d.m_buttonAddSecond->IsEnabled());
        EXPECT_FALSE(d.m_buttonOpenAsSecond->IsEnabled());
        EXPECT_FALSE(d.m_buttonAddThird->IsShown()) << "a two-way session has no third pane";
        EXPECT_FALSE(d.m_buttonOpenAsThird->IsShown());
        EXPECT_FALSE(d.m_buttonAdd->IsEnabled()) << "nothing typed";
        EXPECT_FALSE(d.m_buttonDelete->IsEnabled());
        EXPECT_TRUE(d.m_buttonDeleteAll->IsEnabled());
        EXPECT_GE(d.m_listFavoritePaths->GetColumnWidth(0), d.m_listFavoritePaths->GetTextExtent("/three").x + 20);

        // One row selected fills the field; the first of two selected rows is the one opened.
        Select(d.m_listFavoritePaths, 1);
        EXPECT_EQ(d.m_textFilePath->GetValue(), "/two");
        EXPECT_TRUE(d.m_buttonDelete->IsEnabled());
        // Row 1 stays selected, so /two and /three are both selected for the open and the delete
        // that follow.
        Select(d.m_listFavoritePaths, 2);
        Press(d.m_buttonOpenAsSecond);
        ASSERT_EQ(panes_.opened.size(), 1u);
        EXPECT_EQ(panes_.opened[0], std::make_pair(2, wxString("/two")));
        EXPECT_TRUE(d.m_buttonAddSecond->IsEnabled()) << "the pane has a path now";
        EXPECT_TRUE(d.IsModal()) << "the dialog stays open";

        // Delete takes every selected row.
        Press(d.m_buttonDelete);
        // The two deleted rows are neighbours on purpose of the check: removing index 1 moves
        // /three from 2 to 1, and a delete that did not allow for the shift would leave it behind.
        EXPECT_EQ(Rows(d.m_listFavoritePaths), (std::vector<wxString>{"/one"}));
        EXPECT_FALSE(d.m_buttonDelete->IsEnabled());
        Select(d.m_listFavoritePaths, 0);
        Select(d.m_listFavoritePaths, 0, false);
        EXPECT_FALSE(d.m_buttonDelete->IsEnabled()) << "nothing is selected any more";

        // Delete All asks; No keeps the rows, Yes empties the list.
        RecordingPrompt prompt({wxID_NO}, wxID_YES);
        // The prompt object answers No to the first question and Yes to later ones. It has to
        // exist before this press, because the question is asked and answered inside it.
        Press(d.m_buttonDeleteAll);
        EXPECT_EQ(prompt.caption, _("Delete All Paths").ToStdWstring());
        EXPECT_EQ(prompt.message, _("All records will be deleted.\nDo you wish to continue?").ToStdWstring());
        EXPECT_EQ(d.m_listFavoritePaths->GetItemCount(), 1);
        Press(d.m_buttonDeleteAll);
        EXPECT_EQ(d.m_listFavoritePaths->GetItemCount(), 0);
        EXPECT_FALSE(d.m_buttonDeleteAll->IsEnabled());

        // A typed path is opened when no row is selected.
        d.m_textFilePath->SetValue("/typed.txt");
        EXPECT_TRUE(d.m_buttonAdd->IsEnabled());
        Press(d.m_buttonOpenAsFirst);
        EXPECT_EQ(panes_.opened.back(), std::make_pair(1, wxString("/typed.txt")));
        // Opening leaves the field as it was, so /typed.txt is still there to be added; adding is
        // what clears it.
        Press(d.m_buttonAdd);
        EXPECT_TRUE(d.m_buttonDeleteAll->IsEnabled()) << "a row was inserted";
        EXPECT_FALSE(d.m_buttonOpenAsFirst->IsEnabled()) << "the field is empty again";
    });
    // The rows deleted and inserted above never reached the configuration, which still has /one,
    // /two and /three.
    EXPECT_EQ(Stored(false).size(), 3u) << "left open, the dialog was cancelled";
}

TEST_F(FavoritesDialog, AThreeWaySessionHasThirdButtonsAndNoSessionDisablesThePanes)
{
    panes_.paths = {{1, "/a"}, {2, "/b"}, {3, "/c"}};
    Run(VD_MODE_TEXT_3WAY, [](Favorites& d) {
        EXPECT_TRUE(d.m_buttonAddThird->IsShown());
        EXPECT_TRUE(d.m_buttonOpenAsThird->IsShown());
        Press(d.m_buttonAddThird);
        EXPECT_EQ(Rows(d.m_listFavoritePaths), (std::vector<wxString>{"/c"}));
        Select(d.m_listFavoritePaths, 0);
        EXPECT_TRUE(d.m_buttonOpenAsThird->IsEnabled());
    });
    // The paths stay set, so the Add buttons are disabled for want of a session, not because the
    // panes are empty.
    panes_.session = false;
    Run(VD_MODE_TEXT, [](Favorites& d) {
        for (wxButton* b : {d.m_buttonAddFirst, d.m_buttonAddSecond, d.m_buttonOpenAsFirst, d.m_buttonOpenAsSecond})
            EXPECT_FALSE(b->IsEnabled()) << b->GetLabel();
    });
}

// The real file chooser, with where it started and whether the main frame's activation work was held meanwhile.
class WatchedFileChooser : public TypeIntoFileChooser {
public:
    using TypeIntoFileChooser::TypeIntoFileChooser;
    wxString directory, filename;
    // Stays -1 when no chooser came up or there were no services to ask, which no real hold count
    // can be mistaken for.
    int activationHold = -1;

protected:
    int Enter(wxDialog* dialog) override
    {
        // The favourites dialog itself comes up as it is.
        auto* chooser = dynamic_cast<wxFileDialog*>(dialog);
        // The hook is registered before the favourites dialog is run, so that dialog passes
        // through here first. wxID_NONE tells wxWidgets to show it normally; another value would
        // be taken as its result without showing it.
        if (!chooser)
            return wxID_NONE;
        // Read ahead of the base class, while shown still leaves out this chooser and nothing has
        // been typed into it. The values are therefore those the chooser was created with.
        if (shown == 0) {
            directory = chooser->GetDirectory();
            filename = chooser->GetFilename();
            activationHold = vd::GetAppServices() ? vd::GetAppServices()->m_iDisableOnActivate.load() : -1;
        }
        return TypeIntoFileChooser::Enter(dialog);
    }
};

TEST_F(FavoritesDialog, BrowseStartsAtTheFieldsFileAndPutsTheChosenOneIntoTheField)
{
    TempDir dir;
    const wxString known = wxString::FromUTF8(dir.write("known.txt", "k\n").string());
    const wxString chosen = wxString::FromUTF8(dir.write("chosen.txt", "c\n").string());
    ASSERT_NE(vd::GetAppServices(), nullptr);
    struct Case {
        const char* name;
        wxString field, directory, filename;
    };
    // The missing file lies in the same existing folder as the known one, yet the chooser gets
    // neither folder nor name: it is the file itself that must exist. For /tmp/x/known.txt the
    // expected folder is /tmp/x, without the last slash.
    const Case cases[] = {
        {"an existing file", known, known.BeforeLast('/'), "known.txt"},
        {"a missing file", known + ".gone", "", ""},
        {"a remote path", "ftp://host/known.txt", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new one for each case, so the count and the recorded values start afresh.
        WatchedFileChooser chooser(chosen);
        Run(VD_MODE_TEXT, [&](Favorites& d) {
            d.m_textFilePath->SetValue(c.field);
            Press(d.m_buttonBrowse);
            EXPECT_EQ(d.m_textFilePath->GetValue(), chosen);
            Press(d.m_buttonCancel);
        });
        EXPECT_EQ(chooser.shown, 1);
        EXPECT_EQ(chooser.title, _("Choose a file"));
        EXPECT_EQ(chooser.directory, c.directory);
        EXPECT_EQ(chooser.filename, c.filename);
        // The hold is a counter, so at least one is asked for while the chooser is up, and exactly
        // zero afterwards shows that each hold was released.
        EXPECT_GE(chooser.activationHold, 1) << "the frame's activation work held while the chooser is up";
        EXPECT_EQ(vd::GetAppServices()->m_iDisableOnActivate.load(), 0) << "and released after it";
    }
}

class FavoritesInASession : public SessionPageTest {
protected:
    // File > Favorites, worked as the user does while it is up.
    void WorkFavorites(const std::function<void(Favorites&)>& work)
    {
        // Has to be in place before the command is sent, since Command returns only after the
        // modal dialog has closed.
        ModalScript script([&work](wxDialog* dialog) {
            auto* d = dynamic_cast<Favorites*>(dialog);
            ASSERT_NE(d, nullptr);
            work(*d);
        });
        Command(ID_FILE_FAVORITES);
        // Without this count, a command that opened no dialog would pass unnoticed, as the work
        // and its checks would never run.
        EXPECT_EQ(script.shown, 1);
    }
};

TEST_F(FavoritesInASession, AFavouriteIsAddedUsedInAnotherPaneAndRemoved)
{
    TempDir dir;
    const std::string left = dir.write("left.txt", "one\ntwo\n").string();
    const std::string right = dir.write("right.txt", "one\nthree\n").string();
    StartFrame();
    ASSERT_TRUE(RunCommandLine({left, right}));
    vdSessionPage* page = nullptr;
    // The session is built while events are pumped. The second pane is waited for because a later
    // step opens a file into it; page keeps the value from the last round.
    ASSERT_TRUE(PumpUntil([&] {
        page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        return page && page->GetSessionFrame() && page->GetSessionFrame()->TextPane(2);
    }));
    vdMDIChildFrame* session = page->GetSessionFrame();
    vdConfig::Instance()->SetFavoriteFilePaths(wxArrayString());

    // Added from the first pane and stored.
    WorkFavorites([](Favorites& d) {
        Press(d.m_buttonAddFirst);
        // Paints the pending changes at once, so that the screenshot shows the added row.
        d.Update();
        TakeScreenshot("favorites-Midnight");
        Press(d.m_buttonOk);
    });
    EXPECT_EQ(Stored(false), (std::vector<wxString>{wxString::FromUTF8(left)}));

    // Opened as the second file: the pane shows it, the session takes it and may compare again.
    WorkFavorites([](Favorites& d) {
        Select(d.m_listFavoritePaths, 0);
        Press(d.m_buttonOpenAsSecond);
        Press(d.m_buttonOk);
    });
    EXPECT_EQ(session->TextPane(2)->GetFileCombo()->GetWindowText(), wxString::FromUTF8(left));
    // Checked beside the path box, because the box could show the new path while the session still
    // held right.txt.
    EXPECT_EQ(session->m_strFile2, wxString::FromUTF8(left).ToStdWstring());
    // Looks at this one bit and leaves the others open: a state of 2 or 3 passes, 1 does not.
    EXPECT_EQ(session->m_iGoButtonState & 2, 2);

    // Removed again, in a light theme.
    SwitchTheme(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    WorkFavorites([](Favorites& d) {
        Select(d.m_listFavoritePaths, 0);
        d.Update();
        TakeScreenshot("favorites-Modern-Light");
        Press(d.m_buttonDelete);
        Press(d.m_buttonOk);
    });
    EXPECT_TRUE(Stored(false).empty());
}

TEST_F(FavoritesInASession, AFavouriteOpensIntoABinaryPaneWhichThenComparesIt)
{
    TempDir dir;
    // The three files are equally long. The first two differ in their last byte, and the third
    // differs from the first only at offset 4, where X replaces 4.
    const std::string one = dir.write("one.bin", "0123456789abcdef0123").string();
    const std::string two = dir.write("two.bin", "0123456789abcdef0124").string();
    const wxString three = wxString::FromUTF8(dir.write("three.bin", "0123X56789abcdef0123").string());
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-p", one, two}));
    vdMDIChildFrame* session = nullptr;
    // Looks the view up on each call and gives null until there is a session with one, so the
    // waits below can test it first.
    auto side = [&]() -> vdBinaryView* { return session ? session->GetView<vdBinaryView>() : nullptr; };
    ASSERT_TRUE(PumpUntil([&] {
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        session = page ? page->GetSessionFrame() : nullptr;
        // A compare that has not begun is not running either; the item count tells a finished one
        // from that.
        return side() && !side()->IsRunning() && side()->Pane(1)->m_lItemCount > 0;
    }));
    vdConfig::Instance()->SetFavoriteFilePaths(wxArrayString());

    WorkFavorites([&](Favorites& d) {
        EXPECT_EQ(d.GetTitle(), _("Favorite Files"));
        EXPECT_FALSE(d.m_buttonOpenAsThird->IsShown());
        d.m_textFilePath->SetValue(three);
        Press(d.m_buttonAdd);
        // Adding has cleared the field, so the row must be selected to give the Open button a
        // path.
        Select(d.m_listFavoritePaths, 0);
        Press(d.m_buttonOpenAsFirst);
        Press(d.m_buttonOk);
    });
    EXPECT_EQ(side()->Pane(1)->GetFileName(), three);
    EXPECT_EQ(session->m_strFile1, three.ToStdWstring());
    EXPECT_EQ(side()->Pane(2)->GetFileName(), wxString::FromUTF8(two)) << "the other pane keeps its file";

    // Go compares the favourite against the second file.
    Command(ID_VIEW_GO);
    EXPECT_TRUE(PumpUntil([&] {
        // An idle view with items could still be the earlier compare's. The first file's name in
        // the session details shows that the new one has taken over.
        return !side()->IsRunning() && side()->Pane(1)->m_lItemCount > 0 &&
               session->GetSessionDetails()->GetFileName(1) == three.ToStdWstring();
    }));
}

} // namespace
} // namespace vdtest
