// Archives as panes of a folder session in a real main frame: members listed beside the folder they were made
// from, a pair opened by a double click from the pane's unpack folder, an archive typed into a pane's address
// bar, and the password prompt of an encrypted member, worked by keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "FolderSessionPageFixture.h"
#include "TextRowClick.h"
#include "archives/ui/Passwordrequired.h"
#include "commands/CommandIds.h"
#include "folders/ui/DirTreeFrame.h"
#include "folders/ui/FolderDeletePrompt.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/paths/ArchiveKind.h"
#include "model/CompareModes.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "support/CommandOutput.h"
#include "support/ModalAnswers.h"
#include "support/ModalScript.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "support/TypeIntoFileChooser.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// The helpers build on each other: TypeIntoPane is EnterIntoPane plus a wait for the archive, and
// OpenPairSide2 is OpenPair with one name dropped. Panes count from 1 in the arguments here and in
// GetFileName, but from 0 in the session's m_iArcType and m_sArcPath, so pane 2 is index 1 there.
class ArchiveFolderSession : public FolderSessionPage {
protected:
    // The command goes through the shell, so callers put single quotes around each path. The
    // ASSERT leaves this method alone: a test that must stop on a failed command has to wrap the
    // call itself.
    void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
    // Joins a name to the test's own folder and creates nothing, so it also serves for archives
    // that a shell command is about to make.
    std::string Path(const std::string& rest) const { return (dir_.path() / rest).string(); }
    // Types the path into the pane's address bar as the user does (a click in it, the text, Enter) and waits for
    // the archive's listing; tar-family archives come into a session this way.
    void TypeIntoPane(vdMDIChildFrame* f, int pane, const std::string& path)
    {
        // A failed ASSERT in EnterIntoPane returns from that method and no further. Without this
        // wrapper the wait below would run on although the path was not entered.
        ASSERT_NO_FATAL_FAILURE(EnterIntoPane(f, pane, path));
        // All three parts are needed. The pane may have shown another archive before, so its kind
        // alone proves nothing and the path has to match as well; the completed flag then says
        // that the compare has finished and the rows can be read.
        ASSERT_TRUE(PumpUntil([&] {
            const vdSessionDetails& d = *f->GetSessionDetails();
            return korta_util::IsArchive(static_cast<unsigned long long>(d.m_iArcType[pane - 1])) &&
                   wxString(d.m_sArcPath[pane - 1]) == wxString::FromUTF8(path) && f->m_bComparisonCompleted;
        }));
    }
    // Types the path into the pane's address bar and presses Enter, waiting for nothing.
    void EnterIntoPane(vdMDIChildFrame* f, int pane, const std::string& path)
    {
        // The simulated mouse and keys go to whatever is on screen, so the folder session's tab
        // has to be in front before the click.
        ShowTab(f);
        vdxComboBox* box = f->View<vdFolderView>().PathBox(pane);
        ASSERT_NE(box, nullptr);
        // The text is set directly instead of being typed key by key; the click and Enter below
        // are real input events.
        box->SetWindowText(wxString::FromUTF8(path), wxString::FromUTF8(path), true);
        wxUIActionSimulator keys;
        keys.MouseMove(box->ClientToScreen(wxPoint(box->GetSize().x / 2, box->GetSize().y / 2)));
        keys.MouseClick();
        // The click is handled by the event loop, so focus arrives later. It may land on the box
        // or on a child of it, such as its text part, and both count. Enter sent any earlier would
        // go to the window that had the focus before.
        ASSERT_TRUE(PumpUntil([&] {
            const wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == box || focus->GetParent() == box);
        }));
        keys.Char(WXK_RETURN);
    }
    // Opens the row's pair and answers the files the new text session shows on sides 1 and 2.
    std::pair<std::string, std::string> OpenPair(vdMDIChildFrame* f, const std::string& row)
    {
        ShowTab(f);
        // The page count is taken before the double click because OpenedAfter needs it to
        // recognise the tab that the click adds.
        const std::size_t before = frame_->GetNotebook()->GetPageCount();
        // The double click goes to pane 2's tree, so the row must exist on that side, even when
        // the caller is interested in the file of side 1.
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        DoubleClick(tree, Row(tree, row));
        vdMDIChildFrame* opened = OpenedAfter(before);
        // With no new tab the answer is two empty names. Callers check for that, or find that the
        // expected folder is not part of the name, instead of reading the folder session's own
        // paths as files.
        if (!opened || opened == f)
            return {};
        EXPECT_EQ(opened->GetCompareMode(), VD_MODE_TEXT);
        const vdSessionDetails& d = *opened->GetSessionDetails();
        return {std::string(wxString(d.GetFileName(1)).utf8_string()), std::string(wxString(d.GetFileName(2)).utf8_string())};
    }
    std::string OpenPairSide2(vdMDIChildFrame* f, const std::string& row) { return OpenPair(f, row).second; }
};

TEST_F(ArchiveFolderSession, MembersPairWithTheFolderAndAPairOpensFromTheUnpackFolder)
{
    const std::string src = Tree("src", {{"notes.txt", "alpha\nbeta\n"}, {"dir/deep.txt", "deep\n"}, {"left.txt", "l\n"}});
    SameTimes(src);
    // The shell changes into the folder first so that members are stored under relative names such
    // as dir/deep.txt. left.txt is in neither archive and stays a row of the folder side.
    Shell("cd '" + src + "' && zip -qr '" + Path("a.zip") + "' notes.txt dir && tar -czf '" + Path("a.tar.gz") +
          "' notes.txt dir");
    // The folder's notes differ from the archived ones.
    Write("src/notes.txt", "alpha\ngamma\n");
    // Rewriting notes.txt gave it a new modification time, so the times are set again after the
    // write.
    SameTimes(src);
    RecordingPrompt prompt;
    vdMDIChildFrame* f = Open({src + "/", Path("a.zip")});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* archive = f->View<vdFolderView>().FolderTree(2);
    // Either row will do: deep.txt if the listing shows the folder's content at once, dir if it
    // shows the folder itself.
    ASSERT_TRUE(PumpUntil([&] { return Row(archive, "deep.txt").IsOk() || Row(archive, "dir").IsOk(); }));
    EXPECT_TRUE(Row(archive, "notes.txt").IsOk());
    const vdSessionDetails& d = *f->GetSessionDetails();
    EXPECT_EQ(d.m_iArcType[1], 4);
    EXPECT_EQ(wxString(d.m_sArcPath[1]), wxString::FromUTF8(Path("a.zip")));
    TakeScreenshot("archive-pane-zip-dark");

    const std::string opened = OpenPairSide2(f, "notes.txt");
    ASSERT_FALSE(opened.empty());
    // The digit in the unpack folder is the pane's number: pane 2 unpacks a zip into VDUnzip2, and
    // a tar into VDUnTar2 further down.
    EXPECT_NE(opened.find("/VDUnzip2/notes.txt"), std::string::npos) << opened;
    // The folder's notes.txt now says gamma in its second line, so beta can come from nowhere but
    // the archive.
    EXPECT_EQ(Bytes(opened), "alpha\nbeta\n") << "the member's own bytes";

    // An archive typed into the pane's bar takes the pane's place and is listed in turn.
    TypeIntoPane(f, 2, Path("a.tar.gz"));
    // The tree is fetched from the view on each turn of the wait, not taken from the pointer
    // obtained while the zip was shown.
    ASSERT_TRUE(PumpUntil([&] { return Row(f->View<vdFolderView>().FolderTree(2), "notes.txt").IsOk(); }));
    const std::string fromTar = OpenPairSide2(f, "notes.txt");
    EXPECT_NE(fromTar.find("/VDUnTar2/notes.txt"), std::string::npos) << fromTar << " " << prompt.message;
    EXPECT_EQ(Bytes(fromTar), "alpha\nbeta\n");
    ShowTab(f);
    SwitchTheme(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    TakeScreenshot("archive-pane-targz-light");
}

TEST_F(ArchiveFolderSession, AnEncryptedMemberAsksForItsPasswordAndThePaneKeepsIt)
{
    const std::string src = Tree("src", {{"one.txt", "first\n"}, {"two.txt", "second\n"}});
    SameTimes(src);
    // The password contains a space, which is why it is quoted for the shell; the same text is
    // typed into the prompt later.
    Shell("cd '" + src + "' && zip -q -P 's3 cret' '" + Path("s.zip") + "' one.txt two.txt");
    RecordingPrompt told;
    vdMDIChildFrame* f = Open({src + "/", Path("s.zip")});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Row(f->View<vdFolderView>().FolderTree(2), "one.txt").IsOk(); }));
    // Both flags start at the opposite of what is expected at the end. If the script below does
    // not get to run, the two checks fail instead of passing on their initial values.
    bool okBeforeTyping = true, okAfterTyping = false;
    wxString title;
    // The first prompt is cancelled: the member is not opened, and the user is told.
    {
        // The script is handed the dialogs that come up and acts on the password prompt alone. It
        // lives in this block so that it is gone before the second script, which types the
        // password, is set up.
        ModalScript cancel([&](wxDialog* dialog) {
            if (auto* prompt = dynamic_cast<Passwordrequired*>(dialog)) {
                title = prompt->GetTitle();
                prompt->EndModal(wxID_CANCEL);
            }
        });
        const std::size_t before = frame_->GetNotebook()->GetPageCount();
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        // The click is made directly and not through OpenPair, which waits for a new tab; here the
        // point is that no tab appears.
        DoubleClick(tree, Row(tree, "one.txt"));
        ASSERT_TRUE(PumpUntil([&] { return cancel.shown >= 1 && told.asked >= 1; })) << "the prompt, then the failure";
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), before);
    }
    EXPECT_EQ(title, "Password required to read archive!");
    int prompts = 0;
    // The wait above ends at one message or more, so this check is what rules out a second one for
    // the same cancelled prompt.
    EXPECT_EQ(told.asked, 1);
    EXPECT_NE(told.message.find(L"password"), std::wstring::npos) << "why the member was not opened";
    // This script stays in place until the end of the test, so a prompt raised by opening two.txt
    // would be answered and counted too.
    ModalScript answer([&](wxDialog* dialog) {
        auto* prompt = dynamic_cast<Passwordrequired*>(dialog);
        if (!prompt)
            return;
        ++prompts;
        okBeforeTyping = prompt->OkButton()->IsEnabled();
        // Simulated keys go to the focused window, so the field takes the focus before any text is
        // sent.
        prompt->PasswordField()->SetFocus();
        wxUIActionSimulator keys;
        keys.Text("s3 cret");
        // The characters arrive through the event loop. The wait lets the whole text land before
        // the state of OK is read and Enter is pressed; otherwise Enter could confirm half a
        // password.
        PumpUntil([&] { return prompt->PasswordField()->GetValue() == "s3 cret"; });
        okAfterTyping = prompt->OkButton()->IsEnabled();
        EXPECT_FALSE(prompt->PasswordField()->GetValue().empty());
        keys.Char(WXK_RETURN);
        // Events are run until the prompt has left its modal state, so the script does not return
        // while Enter is still on its way to the dialog.
        PumpUntil([&] { return !prompt->IsModal(); });
    });
    {
        // After a dialog raised by a double click the pane takes a plain click before the next double click.
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        wxRect rect;
        // The row's rectangle is relative to the tree's main window, hence the conversion to
        // screen coordinates through that window. The click lands 40 pixels in from the
        // rectangle's left edge, at half the row's height.
        ASSERT_TRUE(tree->GetBoundingRect(Row(tree, "two.txt"), rect));
        wxUIActionSimulator mouse;
        mouse.MouseMove(tree->GetMainWindow()->ClientToScreen(wxPoint(rect.x + 40, rect.y + rect.height / 2)));
        mouse.MouseClick();
        Pump();
    }
    const std::string one = OpenPairSide2(f, "one.txt");
    EXPECT_EQ(Bytes(one), "first\n");
    EXPECT_FALSE(okBeforeTyping) << "OK waits for a password";
    EXPECT_TRUE(okAfterTyping);
    const std::string two = OpenPairSide2(f, "two.txt");
    EXPECT_EQ(Bytes(two), "second\n");
    // Two members were opened but one prompt was counted: one.txt asked, and two.txt was read with
    // the password given then. The cancelled prompt is not in this number because it belonged to
    // the earlier script.
    EXPECT_EQ(prompts, 1) << "the pane kept the password";
}

TEST_F(ArchiveFolderSession, AMemberDeletedFromATarPaneIsWrittenOutOfTheArchive)
{
    const std::string src = Tree("src", {{"gone.txt", "g\n"}, {"keep.txt", "k\n"}});
    // This folder fills pane 2 until the archive is typed into it. It has no gone.txt, so a
    // gone.txt row in pane 2 can come from the archive alone.
    const std::string other = Tree("other", {{"keep.txt", "k\n"}});
    SameTimes(src);
    Shell("cd '" + src + "' && tar -czf '" + Path("t.tar.gz") + "' gone.txt keep.txt");
    vdMDIChildFrame* f = Open({src + "/", other + "/"});
    ASSERT_NE(f, nullptr);
    TypeIntoPane(f, 2, Path("t.tar.gz"));
    ASSERT_TRUE(PumpUntil([&] { return Row(f->View<vdFolderView>().FolderTree(2), "gone.txt").IsOk(); }));
    Select(*f, {"gone.txt"}, 2);
    {
        ModalScript yes([](wxDialog* dialog) {
            // Setting a radio button from code sends no event in wxWidgets. The event is therefore
            // built and processed by hand, so that the dialog's own handler learns that the second
            // side was chosen. Without it the button would look chosen while the dialog was not
            // told.
            if (auto* radio = dynamic_cast<wxRadioButton*>(dialog->FindWindow(CPromptDeleteFileFolder::ID_DEL_SECOND))) {
                radio->SetValue(true);
                wxCommandEvent click(wxEVT_RADIOBUTTON, CPromptDeleteFileFolder::ID_DEL_SECOND);
                click.SetEventObject(radio);
                radio->GetEventHandler()->ProcessEvent(click);
            }
            dialog->EndModal(kDeletePromptYes);
        });
        ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        EXPECT_EQ(yes.shown, 1);
    }
    // The completed flag can still be true from the compare before the deletion, so it is not
    // enough alone. The row must be gone from the new listing as well.
    ASSERT_TRUE(PumpUntil([&] {
        return f->m_bComparisonCompleted.load() && !Row(f->View<vdFolderView>().FolderTree(2), "gone.txt").IsOk();
    })) << "the archive is written and listed again";
    // The exact listing checks both halves: gone.txt has left the archive, and keep.txt survived
    // the rewriting of it.
    EXPECT_EQ(CommandOutput("tar -tzf '" + Path("t.tar.gz") + "'"), "keep.txt\n");
    EXPECT_EQ(Bytes(fs::path(src) / "gone.txt"), "g\n") << "the folder side is left alone";
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "gone.txt").IsOk());
}

TEST_F(ArchiveFolderSession, FilesMergedIntoAndOutOfAnArchivePaneAreWrittenWhereTheyGo)
{
    // Each kind takes a different way into the session: the zip is typed into the pane, the tar is
    // given when the session is opened. The tar command names its files because packing "." would
    // store them as ./keep.txt, and the plain names asked for later would not match.
    const struct {
        const char* name;
        const char* make;  // run in the folder the archive is made from; OUT is the archive
        const char* print; // prints one member: the archive, then the member
        bool typed;        // into the pane's address bar, else on the command line
    } kinds[] = {{"m.zip", "zip -qr OUT .", "unzip -p", true},
                 {"m.tar.gz", "tar -czf OUT changed.txt keep.txt only-arc.txt", "tar -xzOf", false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        // The folder names carry the kind, so the second round does not meet files merged in the
        // first. The rows cover the cases of a merge: changed.txt is on both sides, only-left.txt
        // and sub on the folder side, keep.txt and only-arc.txt in the archive.
        const std::string src = Tree(std::string("src-") + k.name,
                                     {{"changed.txt", "new bytes"}, {"only-left.txt", "L"}, {"sub/deep.txt", "deep"}});
        const std::string arc = Tree(std::string("arc-") + k.name,
                                     {{"changed.txt", "old"}, {"keep.txt", "k"}, {"only-arc.txt", "A"}});
        const std::string archive = Path(k.name);
        std::string make = k.make;
        // The three letters OUT are replaced by the quoted path, so "zip -qr OUT ." becomes zip
        // -qr '<folder>/m.zip' . and runs from inside the source folder.
        make.replace(make.find("OUT"), 3, "'" + archive + "'");
        Shell("cd '" + arc + "' && " + make);
        vdMDIChildFrame* f = nullptr;
        if (k.typed) {
            f = Open({"-r", src + "/", arc + "/"});
            ASSERT_NE(f, nullptr);
            TypeIntoPane(f, 2, archive);
        } else {
            // Given with the folder switch, the archive is the pane's side from the start.
            f = Open({"-d", "-r", src + "/", archive});
            ASSERT_NE(f, nullptr);
            // This branch does not pass through TypeIntoPane, so it needs its own wait for the
            // listing. keep.txt exists in the archive and not in the folder, which makes it proof
            // that the archive was read.
            ASSERT_TRUE(PumpUntil([&] {
                return f->m_bComparisonCompleted.load() && Row(f->View<vdFolderView>().FolderTree(2), "keep.txt").IsOk();
            }));
            EXPECT_TRUE(korta_util::IsArchive(static_cast<unsigned long long>(f->GetSessionDetails()->m_iArcType[1])));
        }
        // The member is read from the archive on disk by a command-line tool, independent of what
        // the program believes it wrote. Error output is dropped because the helper is also polled
        // before the member exists.
        const auto member = [&](const std::string& name) {
            return CommandOutput(std::string(k.print) + " '" + archive + "' '" + name + "' 2>/dev/null");
        };
        Select(*f, {"changed.txt", "only-left.txt", "sub"});
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
            // The flag may be true before the merge has got going, so the archive itself is polled
            // until it yields the one byte of only-left.txt.
            ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load() && member("only-left.txt") == "L"; }))
                << "the archive is written at the merge's end";
        }
        // Three outcomes of one write: a member replaced, a member added together with its folder,
        // and a member that was not selected left as it was.
        EXPECT_EQ(member("changed.txt"), "new bytes");
        EXPECT_EQ(member("sub/deep.txt"), "deep");
        EXPECT_EQ(member("keep.txt"), "k");
        ASSERT_TRUE(PumpUntil([&] { return Row(f->View<vdFolderView>().FolderTree(2), "only-left.txt").IsOk(); }))
            << "listed again from the archive";
        // Out of the archive: the member is taken out and copied into the folder.
        Select(*f, {"only-arc.txt"}, 2);
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_SECOND_TO_FIRST));
            ASSERT_TRUE(PumpUntil([&] { return fs::exists(fs::path(src) / "only-arc.txt"); }));
        }
        // The copied file appears before the session has necessarily finished its work, so the
        // flag is awaited before the bytes are read and the archive is checked.
        ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); }));
        EXPECT_EQ(Bytes(fs::path(src) / "only-arc.txt"), "A");
        EXPECT_EQ(member("only-arc.txt"), "A") << "the archive keeps what was copied out of it";
    }
}

TEST_F(ArchiveFolderSession, AZipInBothPanesKeepsWhatWasSavedThroughEachAndOpensTheSavedCopies)
{
    const std::string arc = Tree("arc", {{"a.txt", "a\n"}, {"b.txt", "b\n"}});
    Shell("cd '" + arc + "' && zip -q '" + Path("same.zip") + "' a.txt b.txt");
    RecordingPrompt prompt;
    // Both panes show the same archive file. What is changed through either one has to end up in
    // that single file.
    vdMDIChildFrame* f = Open({Path("same.zip"), Path("same.zip")});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Row(f->View<vdFolderView>().FolderTree(2), "b.txt").IsOk(); }));
    // Writes straight into the unpacked copy, in place of a save made in the text session. The
    // folder session is told nothing and has to find the change by itself.
    const auto save = [](const std::string& path, const char* bytes) {
        FILE* out = std::fopen(path.c_str(), "w");
        ASSERT_NE(out, nullptr) << path;
        std::fputs(bytes, out);
        std::fclose(out);
    };
    const auto [a1, a2] = OpenPair(f, "a.txt");
    // Each pane unpacks into its own folder, so a1 and a2 are two files, and writing to a1 leaves
    // the bytes of a2 as they were.
    ASSERT_NE(a1.find("/VDUnzip1/a.txt"), std::string::npos) << a1 << " " << prompt.message;
    ASSERT_NE(a2.find("/VDUnzip2/a.txt"), std::string::npos) << a2;
    save(a1, "a saved through pane 1\n");
    const auto [b1, b2] = OpenPair(f, "b.txt");
    ASSERT_FALSE(b2.empty()) << prompt.message;
    save(b2, "b saved through pane 2\n");
    // Opened again before the archive is written, both sides show the saved copies.
    const auto [again1, again2] = OpenPair(f, "a.txt");
    EXPECT_EQ(Bytes(again1), "a saved through pane 1\n");
    // Pane 2's own copy of a.txt held "a\n" after the first opening. Finding the saved text on
    // side 2 shows that the stale copy was not shown again.
    EXPECT_EQ(Bytes(again2), "a saved through pane 1\n");
    const auto member = [&](const char* name) { return CommandOutput("unzip -p '" + Path("same.zip") + "' " + name); };
    ShowTab(f);
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return member("b.txt") != "b\n" || member("a.txt") != "a\n"; }))
        << "closing the session writes the archive";
    // Each change was made in a different pane's copy. Both must be in the archive, so neither
    // pane's write may put back the old member over the other's change.
    EXPECT_EQ(member("a.txt"), "a saved through pane 1\n");
    EXPECT_EQ(member("b.txt"), "b saved through pane 2\n");
}

TEST_F(ArchiveFolderSession, ClosingAPaneOrTheSessionWritesWhatWasMergedIntoItsArchive)
{
    const std::string src = Tree("src", {{"a.txt", "a\n"}});
    const std::string arc = Tree("arc", {{"a.txt", "a\n"}});
    SameTimes(src);
    Shell("cd '" + arc + "' && zip -q '" + Path("c.zip") + "' a.txt");
    // The listing prints one member name per line in archive order, which is why a member added
    // later is expected last.
    const auto listed = [&] { return CommandOutput("unzip -Z1 '" + Path("c.zip") + "'"); };
    // A merge that has written into the pane's merge folder, the archive not yet written.
    const auto mergeInto = [&](vdMDIChildFrame* f, const char* name) {
        wxString target;
        // The call answers 1 and fills target with the path that the new content is to be written
        // to. Nothing goes into the archive at this point; the file simply waits in the merge
        // folder.
        ASSERT_EQ(f->View<vdFolderView>().PrepareForChangingArchive(2, name, target, wxString::FromUTF8(Path("c.zip")),
                                                                     1, nullptr),
                  1);
        FILE* out = std::fopen(target.utf8_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fputs("merged\n", out);
        std::fclose(out);
    };
    vdMDIChildFrame* f = Open({src + "/", arc + "/"});
    ASSERT_NE(f, nullptr);
    TypeIntoPane(f, 2, Path("c.zip"));
    mergeInto(f, "pane.txt");
    // The archive must still be untouched here, otherwise the next check could not credit the
    // write to the closing of the pane.
    EXPECT_EQ(listed(), "a.txt\n");
    f->View<vdFolderView>().CloseFolderPane(2);
    // There is no wait between the close and this check, so the archive has to be written by the
    // time CloseFolderPane returns.
    EXPECT_EQ(listed(), "a.txt\npane.txt\n") << "closing the pane wrote it";

    // The pane was closed above, so the archive is typed in once more. This also shows that an
    // archive rewritten by a close can be listed again.
    TypeIntoPane(f, 2, Path("c.zip"));
    mergeInto(f, "session.txt");
    const std::size_t pages = frame_->GetNotebook()->GetPageCount();
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() < pages; }));
    ASSERT_TRUE(PumpUntil([&] { return listed().find("session.txt") != std::string::npos; }))
        << "closing the session wrote it";
}

// The write of an archive pane fails (its folder cannot be written): what was merged into it lives only in the
// pane's merge folder. A compare of the same archive still runs; another input typed into the pane, or the
// pane's close, is refused with the reason, the pane showing the archive as before; once the folder can be
// written the switch goes through and the archive takes the change.
TEST_F(ArchiveFolderSession, APaneKeepsAnArchiveWhoseChangesCouldNotBeWrittenUntilAWriteTakesThem)
{
    const struct {
        const char* name;
        const char* make; // run in the folder the archive is made from; OUT is the archive
        const char* list;
        bool toArchive; // the other input is another archive, else a folder
    } kinds[] = {{"k.zip", "zip -q OUT a.txt", "unzip -Z1", true}, {"k.tar", "tar -cf OUT a.txt", "tar -tf", false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const std::string src = Tree(std::string("src-") + k.name, {{"a.txt", "a\n"}});
        const std::string arc = Tree(std::string("arc-") + k.name, {{"a.txt", "a\n"}});
        // The archive gets a folder of its own so that this folder can be made read-only while the
        // sources and the other archive stay writable.
        const fs::path locked = dir_.path() / (std::string("locked-") + k.name);
        fs::create_directories(locked);
        const std::string archive = (locked / k.name).string();
        const std::string other = k.toArchive ? Path(std::string("other-") + k.name) : arc + "/";
        // Both archives are made in both rounds, also when the other input is a folder, because
        // the last listing of the round reads the second archive either way.
        for (const std::string& out : {archive, Path(std::string("other-") + k.name)}) {
            std::string make = k.make;
            make.replace(make.find("OUT"), 3, "'" + out + "'");
            Shell("cd '" + arc + "' && " + make);
        }
        const auto listed = [&] { return CommandOutput(std::string(k.list) + " '" + archive + "'"); };
        vdMDIChildFrame* f = Open({src + "/", arc + "/"});
        ASSERT_NE(f, nullptr);
        ASSERT_NO_FATAL_FAILURE(TypeIntoPane(f, 2, archive));
        vdFolderView& view = f->View<vdFolderView>();
        wxString target;
        ASSERT_EQ(view.PrepareForChangingArchive(2, "kept.txt", target, wxString::FromUTF8(archive), 1, nullptr), 1);
        {
            FILE* out = std::fopen(target.utf8_str(), "w");
            ASSERT_NE(out, nullptr);
            std::fputs("merged\n", out);
            std::fclose(out);
        }
        const vdSessionDetails& d = *f->GetSessionDetails();
        // The archive has to be present in four places that could drift apart: the session's
        // archive path, its file name for side 2, the address bar and the tree. The bar matters
        // because the refused path was typed into it and must be replaced again.
        const auto showsArchive = [&] {
            return wxString(d.m_sArcPath[1]) == wxString::FromUTF8(archive) &&
                   wxString(d.GetFileName(2)) == wxString::FromUTF8(archive) &&
                   view.PathBox(2)->GetWindowText() == wxString::FromUTF8(archive) &&
                   Row(view.FolderTree(2), "a.txt").IsOk();
        };
        {
            ReadOnlyFolders readOnly({locked});
            // If the folder could still be written, the refusals below would have no cause, so the
            // test stops here in that case.
            ASSERT_TRUE(readOnly.Made());
            // The counter runs on through the whole block. Each refused action adds exactly one,
            // so the expected values climb from 1 to 6, and a message told twice shows up at the
            // next check.
            RecordingPrompt told(wxID_OK);
            ASSERT_TRUE(view.CompareFolders(0)) << "the same archive is compared again";
            ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); }));
            EXPECT_EQ(told.asked, 1) << "the failed write is told";
            // The pane goes on showing the same archive, so this message reports a failed write
            // without the "are kept" wording that the refusals below carry.
            EXPECT_EQ(told.message.find(L"are kept"), std::wstring::npos) << wxString(told.message).utf8_string();
            EXPECT_TRUE(showsArchive());

            // EnterIntoPane is used because the switch is going to be refused: TypeIntoPane would
            // wait for a path that the pane does not take.
            ASSERT_NO_FATAL_FAILURE(EnterIntoPane(f, 2, other));
            ASSERT_TRUE(PumpUntil([&] { return told.asked == 2; })) << "the switch is told";
            EXPECT_NE(told.message.find(L"are kept"), std::wstring::npos) << wxString(told.message).utf8_string();
            EXPECT_NE(told.message.find(wxString::FromUTF8(archive).ToStdWstring()), std::wstring::npos);
            // Events still queued are run first, so a switch carried out late would be seen by the
            // check that follows.
            Pump();
            EXPECT_TRUE(showsArchive()) << "the pane still shows the archive";

            const std::wstring kept = wxString::FromUTF8(archive).ToStdWstring() + L" are kept";
            // The refusal is the return value, and the message has been counted by the time the
            // call is back, so no wait is needed here.
            EXPECT_FALSE(view.CloseFolderPane(2));
            EXPECT_EQ(told.asked, 3) << "the close is told";
            EXPECT_NE(told.message.find(kept), std::wstring::npos) << wxString(told.message).utf8_string();
            EXPECT_TRUE(showsArchive()) << "the pane is not closed";

            // A flip would put the archive on the other side.
            const std::wstring side1 = d.GetFileName(1);
            EXPECT_FALSE(view.FlipFolderPanes());
            EXPECT_EQ(told.asked, 4) << "the flip is told";
            EXPECT_NE(told.message.find(kept), std::wstring::npos) << wxString(told.message).utf8_string();
            // side1 is a copy of the name made before the flip, so the comparison does not read
            // the session's current value twice.
            EXPECT_EQ(d.GetFileName(1), side1) << "the sides are as they were";
            EXPECT_TRUE(showsArchive());

            // Close All Files and a switch to text close every pane: one write, told once, and no pane closes.
            EXPECT_FALSE(view.CloseAllFiles());
            EXPECT_EQ(told.asked, 5) << "Close All Files tells the refusal once";
            EXPECT_NE(told.message.find(kept), std::wstring::npos) << wxString(told.message).utf8_string();
            EXPECT_EQ(d.GetFileName(1), side1) << "the other pane stays with the refused one";
            EXPECT_TRUE(showsArchive());
            EXPECT_EQ(f->TryToReOpenSession(VD_MODE_TEXT, VD_MODE_FOLDER, 0), 0);
            EXPECT_EQ(told.asked, 6) << "the switch is told";
            EXPECT_NE(told.message.find(kept), std::wstring::npos) << wxString(told.message).utf8_string();
            // This stops the test instead of merely noting a failure, since the lines after it go
            // on using the folder view.
            ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER) << "a refused close stops the switch";
            EXPECT_EQ(d.GetFileName(1), side1);
            EXPECT_TRUE(showsArchive());
            EXPECT_EQ(listed(), "a.txt\n");
        }
        // Writable again: the change goes into the archive, and the pane takes the other input.
        RecordingPrompt quiet(wxID_OK);
        // The same input that was refused above is entered again. Now the write succeeds, so the
        // pending file goes into the archive before the pane moves on.
        ASSERT_NO_FATAL_FAILURE(EnterIntoPane(f, 2, other));
        ASSERT_TRUE(PumpUntil([&] {
            return f->m_bComparisonCompleted.load() && wxString(d.GetFileName(2)) == wxString::FromUTF8(other);
        }));
        EXPECT_EQ(quiet.asked, 0) << wxString(quiet.message).utf8_string();
        EXPECT_EQ(listed(), "a.txt\nkept.txt\n");
        // The other archive still lists a.txt alone: kept.txt went to the archive it was merged
        // into and not to the one the pane shows now.
        EXPECT_EQ(CommandOutput(std::string(k.list) + " '" + Path(std::string("other-") + k.name) + "'"), "a.txt\n");
        // With a folder as the new input the archive path of the pane is empty again; with an
        // archive it is the new one.
        EXPECT_EQ(wxString(d.m_sArcPath[1]), k.toArchive ? wxString::FromUTF8(other) : wxString());
    }
}

// Panes 2 and 3 of a three-way session show two archives of one folder, one's name the other's with ".zip"
// added, each with a merged file, while the folder cannot be written: the two-way layout, which drops the third
// pane, and a switch to text are refused, naming each archive. An archive that another pane goes on showing
// lets the third pane close: the change waits there for the next write.
TEST_F(ArchiveFolderSession, AThreeWaySessionKeepsArchivePanesWhoseChangesCouldNotBeWritten)
{
    const std::string src = Tree("src", {{"a.txt", "a\n"}});
    const std::string arc = Tree("arc", {{"a.txt", "a\n"}});
    const fs::path locked = dir_.path() / "locked";
    fs::create_directories(locked);
    // The names are k.zip and k.zip.zip, so one full path is the start of the other. A search for
    // the short path followed by " are kept" does not match the long one, which lets the checks
    // tell which archive was named.
    const std::string zip = (locked / "k.zip").string(), zipzip = zip + ".zip";
    for (const std::string& out : {zip, zipzip})
        Shell("cd '" + arc + "' && zip -q '" + out + "' a.txt");
    // The names are sorted, so the expected text does not depend on the order in which members
    // were added: late.txt comes before three.txt although it is merged last.
    const auto listed = [](const std::string& archive) {
        return CommandOutput("unzip -Z1 '" + archive + "' | sort");
    };
    const auto wide = [](const std::string& path) { return wxString::FromUTF8(path).ToStdWstring(); };
    vdMDIChildFrame* f = Open({"-w", src + "/", arc + "/", arc + "/"});
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY);
    ASSERT_NO_FATAL_FAILURE(TypeIntoPane(f, 2, zipzip));
    ASSERT_NO_FATAL_FAILURE(TypeIntoPane(f, 3, zip));
    vdFolderView& view = f->View<vdFolderView>();
    // Leaves one pending file in the pane's merge folder without touching the archive. Callers
    // wrap it, because its ASSERTs return from the lambda alone.
    const auto merge = [&](int pane, const std::string& archive, const char* name) {
        wxString target;
        ASSERT_EQ(view.PrepareForChangingArchive(pane, name, target, wxString::FromUTF8(archive), 1, nullptr), 1);
        FILE* out = std::fopen(target.utf8_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fputs("merged\n", out);
        std::fclose(out);
    };
    ASSERT_NO_FATAL_FAILURE(merge(2, zipzip, "two.txt"));
    ASSERT_NO_FATAL_FAILURE(merge(3, zip, "three.txt"));
    const vdSessionDetails& d = *f->GetSessionDetails();
    {
        ReadOnlyFolders readOnly({locked});
        ASSERT_TRUE(readOnly.Made());
        RecordingPrompt told(wxID_OK);
        EXPECT_EQ(f->TryToReOpenSession(VD_MODE_FOLDER, VD_MODE_FOLDER_3WAY, 0), 0);
        EXPECT_EQ(told.asked, 1) << "the switch is told";
        // Going to two panes drops pane 3, so the archive named is the one of that pane. Pane 2
        // would stay, and its archive is not what blocks the switch.
        EXPECT_NE(told.message.find(wide(zip) + L" are kept"), std::wstring::npos)
            << wxString(told.message).utf8_string();
        ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY) << "the session stays three-way";
        EXPECT_EQ(wxString(d.GetFileName(3)), wxString::FromUTF8(zip));

        EXPECT_EQ(f->TryToReOpenSession(VD_MODE_TEXT, VD_MODE_FOLDER_3WAY, 0), 0);
        EXPECT_EQ(told.asked, 2);
        // A switch to text gives up every pane, so both archives are named in one message, in the
        // order of the panes: pane 2's k.zip.zip, a comma, then pane 3's k.zip.
        EXPECT_NE(told.message.find(wide(zipzip) + L", " + wide(zip) + L" are kept"), std::wstring::npos)
            << "each archive is named: " << wxString(told.message).utf8_string();
        ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY);
    }
    // Writable again: pane 2 takes the third pane's archive, and both archives take their files.
    {
        RecordingPrompt quiet(wxID_OK);
        // Pane 2 leaves k.zip.zip, which writes two.txt into it. k.zip, still shown in pane 3, has
        // taken three.txt as well by the time the new compare is done.
        ASSERT_NO_FATAL_FAILURE(TypeIntoPane(f, 2, zip));
        EXPECT_EQ(quiet.asked, 0) << wxString(quiet.message).utf8_string();
        EXPECT_EQ(listed(zipzip), "a.txt\ntwo.txt\n");
        EXPECT_EQ(listed(zip), "a.txt\nthree.txt\n");
    }
    // Both panes show k.zip now, and the new file is pending through pane 3, the pane that is
    // closed next.
    ASSERT_NO_FATAL_FAILURE(merge(3, zip, "late.txt"));
    {
        ReadOnlyFolders readOnly({locked});
        ASSERT_TRUE(readOnly.Made());
        RecordingPrompt told(wxID_OK);
        // The close succeeds although the write fails, in contrast to the refusals above: the
        // archive stays in the session through pane 2, so the change still has a place to wait.
        EXPECT_TRUE(view.CloseFolderPane(3)) << "pane 2 goes on showing the archive";
        EXPECT_EQ(told.asked, 1) << "the failed write is told";
        EXPECT_EQ(told.message.find(L"are kept"), std::wstring::npos) << wxString(told.message).utf8_string();
        EXPECT_TRUE(d.GetFileName(3).empty());
        EXPECT_EQ(wxString(d.GetFileName(2)), wxString::FromUTF8(zip));
    }
    RecordingPrompt quiet(wxID_OK);
    ASSERT_NO_FATAL_FAILURE(EnterIntoPane(f, 3, arc + "/"));
    ASSERT_TRUE(PumpUntil([&] {
        return f->m_bComparisonCompleted.load() && wxString(d.GetFileName(3)) == wxString::FromUTF8(arc + "/");
    }));
    EXPECT_EQ(quiet.asked, 0) << wxString(quiet.message).utf8_string();
    // late.txt was merged through pane 3, which was closed while the folder was read-only. The
    // next compare with a writable folder brought it into the archive.
    EXPECT_EQ(listed(zip), "a.txt\nlate.txt\nthree.txt\n") << "the change closed with pane 3 is not lost";
}

// Presses OK in every dialog but the file chooser, which is left to the hand that types into it.
class OkButTheChooser : public wxModalDialogHook {
public:
    // The hook is active for exactly the lifetime of the object, so a block around it decides
    // which dialogs it answers.
    OkButTheChooser() { Register(); }
    ~OkButTheChooser() override { Unregister(); }
    int shown = 0;

protected:
    // In wxWidgets, wxID_NONE lets the dialog appear as usual, while any other value is returned
    // as its result without showing it. The chooser therefore runs for real, and other dialogs end
    // as if OK had been pressed.
    int Enter(wxDialog* dialog) override
    {
        if (dialog->IsKindOf(wxCLASSINFO(wxFileDialog)))
            return wxID_NONE;
        ++shown;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// A member opened from an archive pane lives on in its own tab after the folder session closes, which wrote the
// archive and removed its unpack folder. A later save of the member cannot reach the archive: it says so and
// writes nothing into a folder no one packs; the other name it offers takes the edit.
TEST_F(ArchiveFolderSession, AMemberSavedAfterItsFolderSessionClosedIsToldAndSavedElsewhere)
{
    const std::string src = Tree("src", {{"notes.txt", "alpha\ngamma\n"}});
    const std::string arc = Tree("arc", {{"notes.txt", "alpha\nbeta\n"}});
    SameTimes(src);
    // make builds the archive, member is the command that prints notes.txt from it, and folder is
    // the part of the unpacked path that shows which pane and kind of archive it came from.
    struct Case {
        const char* name;
        std::string archive, make, member, folder;
    };
    const Case cases[] = {
        {"zip", Path("e.zip"), "cd '" + arc + "' && zip -q '" + Path("e.zip") + "' notes.txt",
         "unzip -p '" + Path("e.zip") + "' notes.txt", "/VDUnzip2/"},
        {"tar", Path("e.tar"), "tar -cf '" + Path("e.tar") + "' -C '" + arc + "' notes.txt",
         "tar -xOf '" + Path("e.tar") + "' notes.txt", "/VDUnTar2/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shell(c.make);
        RecordingPrompt quiet(wxID_NO);
        vdMDIChildFrame* f = Open({src + "/", arc + "/"});
        ASSERT_NE(f, nullptr);
        TypeIntoPane(f, 2, c.archive);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        ASSERT_TRUE(PumpUntil([&] { return Row(tree, "notes.txt").IsOk(); }));
        ShowTab(f);
        std::size_t pages = frame_->GetNotebook()->GetPageCount();
        DoubleClick(tree, Row(tree, "notes.txt"));
        vdMDIChildFrame* text = OpenedAfter(pages);
        ASSERT_TRUE(text && text != f);
        // The text compare has to be finished before its rows are read or edited.
        ASSERT_TRUE(WaitForCompare(text));
        const std::string member(wxString(text->GetSessionDetails()->GetFileName(2)).utf8_string());
        ASSERT_NE(member.find(c.folder), std::string::npos) << member;
        // The session's own folder, which holds a folder for each archive a pane showed.
        const auto isSession = [](const fs::path& p) { return p.filename().string().starts_with("vdx-unpack-"); };
        // Climbs from the member's folder towards the root until a name starts with the prefix. If
        // there is none, the loop ends at the root and the check below fails with the member's
        // path.
        fs::path sessionFolder = fs::path(member).parent_path();
        while (sessionFolder != sessionFolder.root_path() && !isSession(sessionFolder))
            sessionFolder = sessionFolder.parent_path();
        ASSERT_TRUE(isSession(sessionFolder)) << member;

        // The close command acts on the active session, so the folder session is brought forward;
        // otherwise the text tab would be the one to close.
        ShowTab(f);
        pages = frame_->GetNotebook()->GetPageCount();
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() < pages; }));
        EXPECT_FALSE(fs::exists(sessionFolder)) << "the folder session leaves its unpack folder behind";
        ShowTab(text);
        // Rows count from 0 and panes from 1, so this is the second line of side 2.
        ASSERT_EQ(Held(text, 2, 1), "beta");
        wxUIActionSimulator input;
        ClickIntoRow(input, text->TextView().GetPaneList(2), 1);
        // The caret must be in place before the key is sent. Position 1 in "beta" is behind the b,
        // so typing q gives "bqeta".
        ASSERT_TRUE(PumpUntil([&] {
            const korta_util::CWordSelection& ws = text->TextState().m_stWordSelection;
            return ws.bStarted && ws.btCursorFrame == 2 && ws.nCursorLine == 1 && ws.nCursorPos == 1;
        })) << "the caret stands after the second line's first character";
        input.Char('q');
        ASSERT_TRUE(PumpUntil([&] { return Held(text, 2, 1) == "bqeta"; }));
        ASSERT_TRUE(Enabled(ID_FILE_SAVE_CHANGES));
        {
            // Two answers are needed in turn: OK for the Save files dialog, then No to the message
            // that the archive cannot be reached, which declines the offer of another name.
            RecordingPrompt no(wxID_NO);
            ModalAnswers ok(wxID_OK);
            Command(ID_FILE_SAVE_CHANGES);
            EXPECT_EQ(ok.shown, 1) << "the Save files dialog was shown";
            ASSERT_EQ(no.asked, 1) << "the save said nothing";
            EXPECT_NE(no.message.find(L"cannot reach the archive"), std::wstring::npos)
                << wxString(no.message).utf8_string();
        }
        // The folder was removed when the session closed. A save that created it anew would look
        // successful while the edit reached no archive.
        EXPECT_FALSE(fs::exists(sessionFolder)) << "the edit went into a folder nothing packs";
        EXPECT_EQ(CommandOutput(c.member), "alpha\nbeta\n");
        EXPECT_TRUE(Enabled(ID_FILE_SAVE_CHANGES)) << "the edit is kept for another save";
        {
            // Closing the tab asks to save the edit; that save is refused alike, and the tab stays.
            RecordingPrompt yesThenNo({wxID_YES, wxID_NO}, wxID_CANCEL);
            ModalAnswers none(wxID_CANCEL);
            pages = frame_->GetNotebook()->GetPageCount();
            Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
            // The expected result is that the tab stays, and there is no event to wait for, so the
            // queue is run once before the counts are checked.
            Pump();
            EXPECT_EQ(none.shown, 0);
            // The first message is the question about saving, answered Yes; the second is the
            // refusal, answered No. A No to the refusal must not be taken as leave to discard the
            // edit.
            ASSERT_EQ(yesThenNo.messages.size(), 2u) << wxString(yesThenNo.message).utf8_string();
            EXPECT_NE(yesThenNo.messages[1].find(L"cannot reach the archive"), std::wstring::npos);
            ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << "the edit was dropped with its tab";
        }
        EXPECT_FALSE(fs::exists(sessionFolder));

        const std::string kept = Path(std::string("kept-") + c.name + ".txt");
        {
            // This time the offer is accepted: Yes to the message, and the new path is typed into
            // the file chooser, which the hook below leaves alone.
            TypeIntoFileChooser chooser(wxString::FromUTF8(kept));
            OkButTheChooser ok;
            RecordingPrompt yes(wxID_YES);
            Command(ID_FILE_SAVE_CHANGES);
            EXPECT_EQ(chooser.shown, 1) << "another name was offered";
            EXPECT_EQ(yes.asked, 1) << wxString(yes.message).utf8_string();
        }
        ASSERT_TRUE(WaitForCompare(text));
        EXPECT_EQ(Bytes(kept), "alpha\nbqeta\n");
        // Side 2 now stands for the new file and no longer for the unpacked member. Later saves go
        // there, so nothing is left to save and the tab closes below without a prompt being
        // scripted.
        EXPECT_EQ(wxString(text->GetSessionDetails()->GetFileName(2)).utf8_string(), kept);
        EXPECT_FALSE(Enabled(ID_FILE_SAVE_CHANGES)) << "nothing is left to save";
        EXPECT_FALSE(fs::exists(sessionFolder));
        pages = frame_->GetNotebook()->GetPageCount();
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() < pages; }));
    }
}

// A member opened from one archive of a pane and edited there; the pane then shows another archive holding a
// member of the same path, and that member is taken out too. The edit's save must not land in the second
// archive's copy (which its write packs): it is refused as a save nothing takes back, and both archives keep
// their bytes.
TEST_F(ArchiveFolderSession, AnEditOfAMemberOfTheArchiveAPaneShowedBeforeNeverReachesTheOneItShowsNow)
{
    // The second lines differ on purpose: gamma in the folder, beta in the first archive and delta
    // in the second. Any copy can be traced to its source by its bytes.
    const std::string src = Tree("src", {{"notes.txt", "alpha\ngamma\n"}});
    const std::string first = Tree("first", {{"notes.txt", "alpha\nbeta\n"}});
    const std::string second = Tree("second", {{"notes.txt", "alpha\ndelta\n"}});
    SameTimes(src);
    Shell("cd '" + first + "' && zip -q '" + Path("first.zip") + "' notes.txt");
    Shell("cd '" + second + "' && zip -q '" + Path("second.zip") + "' notes.txt");
    const auto member = [&](const char* zip) { return CommandOutput("unzip -p '" + Path(zip) + "' notes.txt"); };
    RecordingPrompt quiet(wxID_NO);
    vdMDIChildFrame* f = Open({src + "/", first + "/"});
    ASSERT_NE(f, nullptr);
    // Opens notes.txt from whatever archive pane 2 shows at the time of the call. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value; a null answer is what
    // makes the caller stop.
    const auto openNotes = [&]() -> vdMDIChildFrame* {
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
        EXPECT_TRUE(PumpUntil([&] { return Row(tree, "notes.txt").IsOk(); }));
        ShowTab(f);
        const std::size_t pages = frame_->GetNotebook()->GetPageCount();
        DoubleClick(tree, Row(tree, "notes.txt"));
        vdMDIChildFrame* text = OpenedAfter(pages);
        EXPECT_TRUE(text && text != f && WaitForCompare(text));
        return text && text != f ? text : nullptr;
    };
    TypeIntoPane(f, 2, Path("first.zip"));
    vdMDIChildFrame* edited = openNotes();
    ASSERT_NE(edited, nullptr);
    const std::string oldCopy(wxString(edited->GetSessionDetails()->GetFileName(2)).utf8_string());
    ASSERT_NE(oldCopy.find("/VDUnzip2/notes.txt"), std::string::npos) << oldCopy;
    ShowTab(edited);
    ASSERT_EQ(Held(edited, 2, 1), "beta");
    wxUIActionSimulator input;
    ClickIntoRow(input, edited->TextView().GetPaneList(2), 1);
    ASSERT_TRUE(PumpUntil([&] {
        const korta_util::CWordSelection& ws = edited->TextState().m_stWordSelection;
        return ws.bStarted && ws.btCursorFrame == 2 && ws.nCursorLine == 1 && ws.nCursorPos == 1;
    }));
    input.Char('q');
    // From here on the edit exists in this tab alone. It is left unsaved while the pane moves to
    // the other archive.
    ASSERT_TRUE(PumpUntil([&] { return Held(edited, 2, 1) == "bqeta"; }));

    TypeIntoPane(f, 2, Path("second.zip"));
    // Opening the member unpacks the second archive's notes.txt, so there is now a real file that
    // a save of the old tab could hit by mistake.
    vdMDIChildFrame* fresh = openNotes();
    ASSERT_NE(fresh, nullptr);
    const std::string newCopy(wxString(fresh->GetSessionDetails()->GetFileName(2)).utf8_string());
    ASSERT_EQ(Bytes(newCopy), "alpha\ndelta\n");

    ShowTab(edited);
    ASSERT_TRUE(Enabled(ID_FILE_SAVE_CHANGES));
    {
        RecordingPrompt no(wxID_NO);
        ModalAnswers ok(wxID_OK);
        Command(ID_FILE_SAVE_CHANGES);
        EXPECT_EQ(no.asked, 1) << "the save said nothing";
        EXPECT_NE(no.message.find(L"cannot reach the archive"), std::wstring::npos)
            << wxString(no.message).utf8_string();
    }
    // The file on disk is read, not the text shown in the tab, because the file is what the
    // archive's next write would pack.
    EXPECT_EQ(Bytes(newCopy), "alpha\ndelta\n") << "the second archive's copy took the edit";
    EXPECT_TRUE(Enabled(ID_FILE_SAVE_CHANGES)) << "the edit is kept for another save";

    // Closing the folder session writes what its archive panes hold changed: nothing.
    ShowTab(f);
    std::size_t pages = frame_->GetNotebook()->GetPageCount();
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() < pages; }));
    EXPECT_EQ(member("second.zip"), "alpha\ndelta\n");
    // The first archive must also be as it was: the refused save may not reach it by any way,
    // although the edit began there.
    EXPECT_EQ(member("first.zip"), "alpha\nbeta\n");
    // Both text tabs outlive the folder session and are closed one by one. The edited one still
    // holds its unsaved change, and No to the question discards it so that the tab can go.
    for (vdMDIChildFrame* text : {fresh, edited}) {
        ShowTab(text);
        RecordingPrompt discard(wxID_NO);
        pages = frame_->GetNotebook()->GetPageCount();
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() < pages; }));
    }
}

} // namespace
} // namespace vdtest
