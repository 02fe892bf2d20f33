// The remote tree against a real FTP or SFTP server: accounts listed and opened, folders merged by display
// type, files opened through a download, new folders and files, renames and deletions reaching the server, the
// display-type switch stored through the manager, a server that cannot be reached told in the tree, dragging
// and the URL look-up.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "RemoteWindowFixture.h"
#include "net/CredentialCache.h"
#include "net/ui/NetTreeControl.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

std::vector<wxString> Labels(wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    std::vector<wxString> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie))
        labels.push_back(tree.GetItemText(child));
    return labels;
}

std::string Joined(const std::vector<wxString>& labels)
{
    std::string all;
    for (const wxString& label : labels)
        all += "[" + label.ToStdString() + "]";
    return all;
}

wxTreeItemId FirstChild(wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    wxTreeItemIdValue cookie;
    return tree.GetFirstChild(parent, cookie);
}

wxTreeItemId Child(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& label)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie))
        if (tree.GetItemText(child) == label)
            return child;
    return {};
}

class RemoteTree : public RemoteWindowFixture {
protected:
    void SetUp() override
    {
        RemoteWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        tree_ = controls_->GetNetTreeControl(frame_, 0, nullptr, nullptr);
        ASSERT_NE(tree_, nullptr);
        Place(tree_);
    }
    wxTreeItemId AccountItem() { return tree_->GetAccountItem(kAccount); }
    bool Shows(const wxTreeItemId& parent, const wxString& label)
    {
        return PumpUntil([&] { return Child(*tree_, parent, label).IsOk(); });
    }
    // Shown as the server listed it, not as a row still waiting for its name.
    bool Listed(const wxTreeItemId& parent, const wxString& label)
    {
        return PumpUntil([&] {
            const wxTreeItemId item = Child(*tree_, parent, label);
            const auto* data = item.IsOk() ? dynamic_cast<NetTreeItemData*>(tree_->GetItemData(item)) : nullptr;
            return data && !data->fileItem_.newDir && !data->fileItem_.newFile;
        });
    }
    bool Gone(const wxTreeItemId& parent, const wxString& label)
    {
        return PumpUntil([&] { return !Child(*tree_, parent, label).IsOk() && !Busy(parent); });
    }
    bool Busy(const wxTreeItemId& parent)
    {
        const std::vector<wxString> labels = Labels(*tree_, parent);
        return !labels.empty() && labels.front() == _("Retrieving directory listing...");
    }
    // Gives the account the folder-tree display type and waits until the tree has taken it.
    bool ShowAsFolderTree()
    {
        korta::AccountList list;
        list.Insert(Account(kAccount, "Loopback", server_->port, "1"));
        manager_->SetAccountList(list);
        return PumpUntil([&] {
            const auto* data =
                AccountItem().IsOk() ? dynamic_cast<NetTreeItemData*>(tree_->GetItemData(AccountItem())) : nullptr;
            return data && data->displayType_ == 1;
        });
    }
    // Opens the account and waits for its listing.
    void ListAccount()
    {
        tree_->Expand(AccountItem());
        ASSERT_TRUE(PumpUntil([&] {
            const std::vector<wxString> labels = Labels(*tree_, AccountItem());
            return labels.size() > 1;
        })) << Joined(Labels(*tree_, AccountItem()));
    }
    void Activate(const wxTreeItemId& item)
    {
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree_, item);
        tree_->GetEventHandler()->ProcessEvent(event);
    }
    void Command(int id, std::initializer_list<wxTreeItemId> selection)
    {
        tree_->UnselectAll();
        for (const wxTreeItemId& item : selection)
            tree_->SelectItem(item);
        wxCommandEvent event(wxEVT_MENU, id);
        tree_->GetEventHandler()->ProcessEvent(event);
    }
    // Types the name into the label editor the tree opened (later, by its own event) and ends the edit.
    bool TypeLabel(const wxString& text, bool cancel = false)
    {
        if (!PumpUntil([&] { return tree_->GetEditControl() != nullptr; }, std::chrono::seconds(10))) {
            ADD_FAILURE() << "no label editor; the account shows " << Joined(Labels(*tree_, AccountItem()));
            return false;
        }
        wxTextCtrl* edit = tree_->GetEditControl();
        edit->SetValue(text);
        tree_->EndEditLabel(wxTreeItemId(), cancel);
        return true;
    }

    NetTreeControl* tree_ = nullptr;
};

TEST_P(RemoteTree, TheAccountListsFoldersFirstAndAFolderOpensInItsPlace)
{
    OnServer({{"sub/inner.txt", "i"}, {"b.txt", "b"}, {"C.txt", "c"}, {"a-dir/", ""}});
    ASSERT_EQ(Labels(*tree_, tree_->GetRootItem()), std::vector<wxString>{"Loopback"});
    EXPECT_TRUE(tree_->ItemHasChildren(AccountItem())) << "an expand button before any listing";
    tree_->Expand(AccountItem());
    EXPECT_EQ(Labels(*tree_, AccountItem()), std::vector<wxString>{_("Retrieving directory listing...")});
    ASSERT_TRUE(Shows(AccountItem(), "sub"));
    const std::vector<wxString> top = Labels(*tree_, AccountItem());
    ASSERT_EQ(top.size(), 5u);
    EXPECT_TRUE(top[0].EndsWith(" -> ..")) << top[0];
    EXPECT_EQ(std::vector<wxString>(top.begin() + 1, top.end()),
              (std::vector<wxString>{"a-dir", "sub", "b.txt", "C.txt"}))
        << "folders first, then files by name without regard to case";
    EXPECT_TRUE(tree_->ItemHasChildren(Child(*tree_, AccountItem(), "sub")));
    TakeScreenshot(std::string("remote-tree-") + GetParam().name);

    Activate(Child(*tree_, AccountItem(), "sub"));
    ASSERT_TRUE(Shows(AccountItem(), "inner.txt"));
    const std::vector<wxString> inside = Labels(*tree_, AccountItem());
    ASSERT_EQ(inside.size(), 2u) << "the folder's listing replaces the account's children";
    EXPECT_TRUE(inside[0].Contains("sub")) << inside[0];

    // The up-folder row lists the parent again.
    Activate(FirstChild(*tree_, AccountItem()));
    ASSERT_TRUE(Shows(AccountItem(), "b.txt"));
    EXPECT_FALSE(Child(*tree_, AccountItem(), "inner.txt").IsOk());
}

TEST_P(RemoteTree, AFileOpenedFromTheTreeIsDownloadedAndAnnouncedOnce)
{
    OnServer({{"open.txt", "remote bytes"}});
    ListAccount();
    ASSERT_TRUE(Shows(AccountItem(), "open.txt"));
    Activate(Child(*tree_, AccountItem(), "open.txt"));
    ASSERT_TRUE(PumpUntil([&] { return !opened_.empty(); }));
    // Nothing else is on its way: a second notice would have come with the first.
    PumpUntil([] { return false; }, std::chrono::seconds(1));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(opened_[0].success_);
    EXPECT_EQ(opened_[0].registrantId_, tree_->GetUUID());
    std::ifstream in(opened_[0].localFilePath_.ToStdString(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "remote bytes") << opened_[0].localFilePath_;
}

TEST_P(RemoteTree, AFolderTreeNestsListingsUnderTheirFolders)
{
    ASSERT_TRUE(ShowAsFolderTree());
    OnServer({{"a/b/deep.txt", "d"}, {"a/A-not-a.txt", "x"}, {"top.txt", "t"}});
    ListAccount();
    ASSERT_TRUE(Shows(AccountItem(), "a"));
    for (const wxString& label : Labels(*tree_, AccountItem()))
        EXPECT_FALSE(label.EndsWith(" -> ..")) << "no up-folder row in a folder tree";
    const wxTreeItemId a = Child(*tree_, AccountItem(), "a");
    tree_->Expand(a);
    ASSERT_TRUE(Shows(a, "b"));
    EXPECT_TRUE(Child(*tree_, AccountItem(), "top.txt").IsOk()) << "the account's own entries stay";
    const wxTreeItemId b = Child(*tree_, a, "b");
    tree_->Expand(b);
    ASSERT_TRUE(Shows(b, "deep.txt"));
    EXPECT_EQ(Child(*tree_, AccountItem(), "a"), a) << "the folder node on the way is reused";
}

TEST_P(RemoteTree, NewFoldersAndFilesRenamesAndDeletionsReachTheServer)
{
    OnServer({{"keep.txt", "k"}, {"old.txt", "o"}, {"New Folder/", ""}});
    ListAccount();
    ASSERT_TRUE(Shows(AccountItem(), "old.txt"));

    // A folder: the proposed name skips the one taken; the typed name is created.
    Command(korta::kortaID_NET_CMD_MKDIR, {AccountItem()});
    ASSERT_TRUE(Shows(AccountItem(), "New Folder 1"));
    ASSERT_TRUE(TypeLabel("made"));
    ASSERT_TRUE(PumpUntil([&] { return fs::is_directory(server_->root / "made"); }));
    ASSERT_TRUE(Listed(AccountItem(), "made"));
    EXPECT_TRUE(Gone(AccountItem(), "New Folder 1"));

    // A file whose edit is cancelled, or left at its proposed name, creates nothing.
    for (const bool cancel : {true, false}) {
        Command(korta::kortaID_NET_CMD_NEW_FILE, {AccountItem()});
        ASSERT_TRUE(Shows(AccountItem(), "newfile"));
        ASSERT_TRUE(TypeLabel("newfile-typed", cancel));
        if (!cancel)
            continue;
        EXPECT_TRUE(Gone(AccountItem(), "newfile"));
        EXPECT_FALSE(Child(*tree_, AccountItem(), "newfile-typed").IsOk());
    }
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(server_->root / "newfile-typed"); }));
    ASSERT_TRUE(Listed(AccountItem(), "newfile-typed"));
    Command(korta::kortaID_NET_CMD_NEW_FILE, {AccountItem()});
    ASSERT_TRUE(Shows(AccountItem(), "newfile"));
    ASSERT_TRUE(TypeLabel("newfile"));
    EXPECT_TRUE(Gone(AccountItem(), "newfile"));
    EXPECT_FALSE(fs::exists(server_->root / "newfile"));

    Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, AccountItem(), "old.txt")});
    ASSERT_TRUE(TypeLabel("renamed.txt"));
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(server_->root / "renamed.txt"); }));
    EXPECT_FALSE(fs::exists(server_->root / "old.txt"));
    // The label showed the new name at once; the relisting that follows the rename is awaited: its row's entry
    // then carries the new name too.
    ASSERT_TRUE(PumpUntil([&] {
        const wxTreeItemId item = Child(*tree_, AccountItem(), "renamed.txt");
        const auto* data = item.IsOk() ? dynamic_cast<NetTreeItemData*>(tree_->GetItemData(item)) : nullptr;
        return data && data->fileItem_.name == "renamed.txt";
    }));
    // Renamed onto a sibling's name: refused, so the server does not drop the sibling; the refusal is told once
    // the rename has been tried.
    {
        RecordingPrompt told;
        Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, AccountItem(), "renamed.txt")});
        ASSERT_TRUE(TypeLabel("keep.txt"));
        ASSERT_TRUE(PumpUntil([&] { return told.asked > 0; }));
        EXPECT_EQ(told.message, L"keep.txt already exists on server.");
    }
    EXPECT_TRUE(fs::exists(server_->root / "renamed.txt"));
    std::ifstream kept(server_->root / "keep.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "k");
    ASSERT_TRUE(Shows(AccountItem(), "renamed.txt"));

    // Declined, then confirmed: the question names both entries, each on its own line.
    const auto deleteBoth = [&] {
        Command(korta::kortaID_NET_CMD_DELETE, {AccountItem(), Child(*tree_, AccountItem(), "keep.txt"),
                                                Child(*tree_, AccountItem(), "renamed.txt")});
    };
    wxString asked;
    {
        ModalAnswers no(wxID_NO, [&](wxDialog* dialog) { asked = static_cast<wxMessageDialog*>(dialog)->GetMessage(); });
        deleteBoth();
        EXPECT_EQ(no.shown, 1);
    }
    EXPECT_EQ(asked.ToStdString(),
              (_("Are you sure you want to delete these items:\n\n") + "    keep.txt\n    renamed.txt\n").ToStdString());
    PumpUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_TRUE(fs::exists(server_->root / "keep.txt"));
    {
        ModalAnswers yes(wxID_YES);
        deleteBoth();
    }
    ASSERT_TRUE(PumpUntil([&] { return !fs::exists(server_->root / "keep.txt") && !fs::exists(server_->root / "renamed.txt"); }));
    EXPECT_TRUE(Gone(AccountItem(), "keep.txt"));
    EXPECT_TRUE(fs::exists(server_->root / "made"));
}

// In a folder tree each item is renamed in its own folder, not in the one listed last; a name the server has
// already, though made after the listing, and a name with a folder in it are refused and told.
TEST_P(RemoteTree, AnItemIsRenamedInItsOwnFolderAndOnlyOntoAFreeName)
{
    ASSERT_TRUE(ShowAsFolderTree());
    OnServer({{"fa/x.txt", "fa-x"}, {"fb/x.txt", "fb-x"}, {"fb/y.txt", "fb-y"}});
    ListAccount();
    ASSERT_TRUE(Shows(AccountItem(), "fb"));
    const auto open = [&](const wxString& folder, const wxString& file) {
        const wxTreeItemId item = Child(*tree_, AccountItem(), folder);
        tree_->Expand(item);
        EXPECT_TRUE(Shows(item, file));
        return item;
    };
    const wxTreeItemId fa = open("fa", "x.txt");
    open("fb", "y.txt"); // listed last
    // Each change lists the open folders again where they stand.
    const auto relisted = [&](std::vector<wxString> rows) {
        return PumpUntil([&] { return Labels(*tree_, fa) == rows && tree_->IsExpanded(fa) && !Busy(fa); });
    };

    Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, fa, "x.txt")});
    ASSERT_TRUE(TypeLabel("y.txt"));
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(server_->root / "fa/y.txt"); }));
    ASSERT_TRUE(relisted({"y.txt"})) << Joined(Labels(*tree_, fa));
    const auto bytes = [&](const char* path) {
        std::ifstream in(server_->root / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_FALSE(fs::exists(server_->root / "fa/x.txt"));
    EXPECT_EQ(bytes("fa/y.txt"), "fa-x");
    EXPECT_EQ(bytes("fb/x.txt"), "fb-x");
    EXPECT_EQ(bytes("fb/y.txt"), "fb-y");

    OnServer({{"fa/late.txt", "late"}});
    const struct {
        const char* typed;
        const wchar_t* told;
        bool sent; // the server was asked, and the account is listed again
    } refused[] = {{"late.txt", L"late.txt already exists on server.", true},
                   {"../fb/z.txt", L"../fb/z.txt is not a name inside this folder.", false}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        const wxTreeItemId folder = open("fa", "y.txt");
        RecordingPrompt told;
        Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, folder, "y.txt")});
        ASSERT_TRUE(TypeLabel(r.typed));
        ASSERT_TRUE(PumpUntil([&] { return told.asked > 0; }));
        EXPECT_EQ(told.message, r.told);
        if (r.sent) {
            ASSERT_TRUE(relisted({"late.txt", "y.txt"})) << Joined(Labels(*tree_, fa));
        }
    }
    EXPECT_EQ(bytes("fa/y.txt"), "fa-x");
    EXPECT_EQ(bytes("fa/late.txt"), "late");
    EXPECT_FALSE(fs::exists(server_->root / "fb/z.txt"));
}

// A change (here renames, at the top and inside an open folder) lists the account again without folding it:
// the open folders stay open and show the server's entries now, and the renamed row stays selected.
TEST_P(RemoteTree, OpenFoldersAndTheSelectionStayAcrossAChange)
{
    ASSERT_TRUE(ShowAsFolderTree());
    OnServer({{"fa/x.txt", "x"}, {"fa/inner/deep.txt", "d"}, {"fb/y.txt", "y"}, {"top.txt", "t"}});
    ListAccount();
    ASSERT_TRUE(Shows(AccountItem(), "fa"));
    const wxTreeItemId fa = Child(*tree_, AccountItem(), "fa");
    tree_->Expand(fa);
    ASSERT_TRUE(Shows(fa, "inner"));
    const wxTreeItemId inner = Child(*tree_, fa, "inner");
    tree_->Expand(inner);
    ASSERT_TRUE(Shows(inner, "deep.txt"));
    const auto entryName = [&](const wxTreeItemId& item) {
        const auto* data = item.IsOk() ? dynamic_cast<NetTreeItemData*>(tree_->GetItemData(item)) : nullptr;
        return data ? data->fileItem_.name : wxString();
    };

    Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, AccountItem(), "top.txt")});
    ASSERT_TRUE(TypeLabel("top2.txt"));
    ASSERT_TRUE(PumpUntil([&] { return entryName(Child(*tree_, AccountItem(), "top2.txt")) == "top2.txt"; }));
    EXPECT_EQ(Child(*tree_, AccountItem(), "fa"), fa) << "the folder's row was made anew";
    EXPECT_TRUE(tree_->IsExpanded(fa));
    EXPECT_TRUE(tree_->IsExpanded(inner));
    EXPECT_TRUE(Child(*tree_, inner, "deep.txt").IsOk());
    wxArrayTreeItemIds selected;
    ASSERT_EQ(tree_->GetSelections(selected), 1u);
    EXPECT_EQ(tree_->GetItemText(selected[0]), "top2.txt");

    // Made on the server meanwhile in an open folder: shown once any change lists the open folders again.
    OnServer({{"fa/inner/late.txt", "l"}});
    Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, fa, "x.txt")});
    ASSERT_TRUE(TypeLabel("z.txt"));
    ASSERT_TRUE(PumpUntil([&] { return Child(*tree_, inner, "late.txt").IsOk() && !Busy(inner); }))
        << Joined(Labels(*tree_, inner));
    EXPECT_EQ(Labels(*tree_, fa), (std::vector<wxString>{"inner", "z.txt"}));
    EXPECT_EQ(entryName(Child(*tree_, fa, "z.txt")), "z.txt");
    EXPECT_TRUE(tree_->IsExpanded(fa) && tree_->IsExpanded(inner));
    EXPECT_TRUE(fs::exists(server_->root / "fa/z.txt"));
    EXPECT_TRUE(fs::exists(server_->root / "top2.txt"));
    ASSERT_EQ(tree_->GetSelections(selected), 1u);
    EXPECT_EQ(tree_->GetItemText(selected[0]), "z.txt");
    // Drawn before the picture is taken: a paint of the tree as it stands now.
    bool painted = false;
    const auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    };
    tree_->Bind(wxEVT_PAINT, onPaint);
    tree_->Refresh();
    EXPECT_TRUE(PumpUntil([&] { return painted; }));
    tree_->Unbind(wxEVT_PAINT, onPaint);
    TakeScreenshot(std::string("remote-tree-kept-open-") + GetParam().name);
}

// An open folder renamed, removed by someone else or deleted here: only its own row changes. The account keeps
// its other rows and open folders, the renamed folder stays selected, and nothing says the server went away.
TEST_P(RemoteTree, AnOpenFolderRenamedOrRemovedChangesOnlyItsOwnRow)
{
    ASSERT_TRUE(ShowAsFolderTree());
    OnServer({{"fa/inner/deep.txt", "d"}, {"fb/y.txt", "y"}, {"fc/z.txt", "z"}, {"fd/w.txt", "w"}, {"top.txt", "t"}});
    ListAccount();
    ASSERT_TRUE(Shows(AccountItem(), "fa"));
    for (const wxString& name : {"fb", "fc", "fd", "fa"}) {
        tree_->Expand(Child(*tree_, AccountItem(), name));
        ASSERT_TRUE(PumpUntil([&] { return !Busy(Child(*tree_, AccountItem(), name)); }));
    }
    tree_->Expand(Child(*tree_, Child(*tree_, AccountItem(), "fa"), "inner"));
    ASSERT_TRUE(Shows(Child(*tree_, Child(*tree_, AccountItem(), "fa"), "inner"), "deep.txt"));
    const wxTreeItemId fb = Child(*tree_, AccountItem(), "fb");
    std::set<wxString> seen; // every row the account showed on the way
    const auto settled = [&](const std::vector<wxString>& rows) {
        return PumpUntil([&] {
            for (const wxString& label : Labels(*tree_, AccountItem()))
                seen.insert(label);
            return Labels(*tree_, AccountItem()) == rows && !Busy(AccountItem());
        });
    };
    const auto selected = [&] {
        wxArrayTreeItemIds items;
        return tree_->GetSelections(items) == 1 ? tree_->GetItemText(items[0]) : wxString();
    };

    Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, AccountItem(), "fa")});
    ASSERT_TRUE(TypeLabel("fz"));
    ASSERT_TRUE(settled({"fb", "fc", "fd", "fz", "top.txt"})) << Joined(Labels(*tree_, AccountItem()));
    EXPECT_TRUE(fs::exists(server_->root / "fz/inner/deep.txt"));
    EXPECT_EQ(selected(), "fz");
    const wxTreeItemId fz = Child(*tree_, AccountItem(), "fz");
    EXPECT_TRUE(PumpUntil([&] { return Labels(*tree_, fz) == std::vector<wxString>{"inner"}; }))
        << "the renamed folder lists under its new name: " << Joined(Labels(*tree_, fz));

    // Gone from the server behind the tree's back, then seen when a change lists the open folders again.
    fs::remove_all(server_->root / "fc");
    Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, AccountItem(), "top.txt")});
    ASSERT_TRUE(TypeLabel("top2.txt"));
    ASSERT_TRUE(settled({"fb", "fd", "fz", "top2.txt"})) << Joined(Labels(*tree_, AccountItem()));

    // Deleted here once empty (a folder with entries is refused), while it is still open.
    const wxTreeItemId fd = Child(*tree_, AccountItem(), "fd");
    {
        ModalAnswers yes(wxID_YES);
        Command(korta::kortaID_NET_CMD_DELETE, {Child(*tree_, fd, "w.txt")});
    }
    ASSERT_TRUE(Gone(fd, "w.txt"));
    ASSERT_TRUE(tree_->IsExpanded(fd));
    {
        ModalAnswers yes(wxID_YES);
        Command(korta::kortaID_NET_CMD_DELETE, {fd});
    }
    ASSERT_TRUE(settled({"fb", "fz", "top2.txt"})) << Joined(Labels(*tree_, AccountItem()));
    EXPECT_FALSE(fs::exists(server_->root / "fd"));

    EXPECT_EQ(Child(*tree_, AccountItem(), "fb"), fb);
    EXPECT_TRUE(tree_->IsExpanded(fb));
    EXPECT_EQ(Labels(*tree_, fb), std::vector<wxString>{"y.txt"});
    EXPECT_EQ(seen.count(_("Error connecting")), 0u);
}

// A new folder or file named on the account's row is made in the folder that row shows, not in a folder opened
// since, and it is made though the listing after a change arrived while it waited for its name.
TEST_P(RemoteTree, ANewEntryIsMadeWhereItsRowIsThoughAChangeRelistsMeanwhile)
{
    ASSERT_TRUE(ShowAsFolderTree());
    OnServer({{"fa/x.txt", "x"}, {"top.txt", "t"}});
    ListAccount();
    ASSERT_TRUE(Shows(AccountItem(), "fa"));
    tree_->Expand(Child(*tree_, AccountItem(), "fa"));
    ASSERT_TRUE(Shows(Child(*tree_, AccountItem(), "fa"), "x.txt")); // the worker now stands in fa
    const auto entryName = [&](const wxTreeItemId& item) {
        const auto* data = item.IsOk() ? dynamic_cast<NetTreeItemData*>(tree_->GetItemData(item)) : nullptr;
        return data ? data->fileItem_.name : wxString();
    };
    const struct {
        int command;
        const char* renamed; // top.txt's new name, a change whose listing comes while the new row is edited
        const char* typed;
        bool folder;
    } cases[] = {{korta::kortaID_NET_CMD_MKDIR, "top1.txt", "made-dir", true},
                 {korta::kortaID_NET_CMD_NEW_FILE, "top2.txt", "made.txt", false}};
    wxString current = "top.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Command(korta::kortaID_NET_CMD_RENAME, {Child(*tree_, AccountItem(), current)});
        ASSERT_TRUE(TypeLabel(c.renamed));
        current = c.renamed;
        Command(c.command, {AccountItem()});
        ASSERT_TRUE(PumpUntil([&] { return entryName(Child(*tree_, AccountItem(), c.renamed)) == c.renamed; }));
        ASSERT_TRUE(TypeLabel(c.typed));
        ASSERT_TRUE(PumpUntil([&] { return fs::exists(server_->root / c.typed); }));
        EXPECT_EQ(fs::is_directory(server_->root / c.typed), c.folder);
        EXPECT_FALSE(fs::exists(server_->root / "fa" / c.typed));
        EXPECT_TRUE(Listed(AccountItem(), c.typed));
    }
}

TEST_P(RemoteTree, TheDisplayTypeSwitchIsStoredAndRelistsAndDisconnectEmptiesTheAccount)
{
    OnServer({{"f.txt", "f"}});
    ListAccount();
    Command(korta::kortaID_NET_CMD_DISPLAY_TYPE, {AccountItem()});
    ASSERT_TRUE(PumpUntil([&] {
        const std::unique_ptr<korta::Account> account(manager_->GetAccountList().GetAccount(kAccount));
        const auto* ftp = dynamic_cast<const korta::AccountFTP*>(account.get());
        return ftp && ftp->GetTreeDisplayType() == 1;
    }));
    ASSERT_TRUE(PumpUntil([&] { return Labels(*tree_, AccountItem()) == std::vector<wxString>{"f.txt"}; }))
        << "relisted as a folder tree, without an up-folder row: " << Joined(Labels(*tree_, AccountItem()));

    Command(korta::kortaID_NET_CMD_DISCONNECT, {AccountItem()});
    EXPECT_TRUE(Labels(*tree_, AccountItem()).empty());
    EXPECT_FALSE(tree_->IsExpanded(AccountItem()));
    EXPECT_TRUE(tree_->ItemHasChildren(AccountItem()));
    // Opened again, it lists again.
    tree_->Expand(AccountItem());
    EXPECT_TRUE(Shows(AccountItem(), "f.txt"));
}

TEST_P(RemoteTree, AServerThatCannotBeReachedIsToldInTheTree)
{
    korta::AccountList list;
    list.Insert(Account(kAccount, "Gone", 1));
    manager_->SetAccountList(list);
    ASSERT_TRUE(PumpUntil([&] { return Child(*tree_, tree_->GetRootItem(), "Gone").IsOk(); }));
    tree_->Expand(AccountItem());
    ASSERT_TRUE(PumpUntil([&] { return Labels(*tree_, AccountItem()) == std::vector<wxString>{_("Error connecting")}; }));
}

TEST_P(RemoteTree, DragsCarryTheEntriesAndTheUrlLookUpNeedsTheExactServer)
{
    OnServer({{"drag.txt", "d"}, {"lookup.txt", "found"}});
    ListAccount();
    ASSERT_TRUE(Shows(AccountItem(), "drag.txt"));
    const wxString scheme = GetParam().sftp ? "sftp://" : "ftp://";
    const wxString server = wxString::Format("127.0.0.1:%d", server_->port);
    tree_->UnselectAll();
    tree_->SelectItem(Child(*tree_, AccountItem(), "drag.txt"));
    wxArrayString paths;
    ASSERT_TRUE(tree_->SelectionDragPaths(paths));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0].StartsWith("RIZOREVO::ACC::" + scheme + wxString::FromUTF8(server_->user) + "@" + server))
        << paths[0];
    EXPECT_TRUE(paths[0].EndsWith("drag.txt")) << paths[0];
    tree_->SelectItem(FirstChild(*tree_, AccountItem())); // the up-folder row
    paths.clear();
    EXPECT_FALSE(tree_->SelectionDragPaths(paths)) << "no drag with an up-folder row in it";

    const wxString otherScheme = GetParam().sftp ? "ftp://" : "sftp://";
    struct Case {
        wxString url;
        bool matches;
    };
    const Case cases[] = {
        {"http://127.0.0.1/lookup.txt", false},
        {scheme + "127.0.0.1", false},
        {scheme + "127.0.0.2/lookup.txt", false},
        {scheme + "127.0.0.1:1/lookup.txt", false},
        // An ftp address takes an account of any protocol; an sftp one only an SFTP account.
        {otherScheme + server + "/lookup.txt", GetParam().sftp},
        {scheme + server + "/lookup.txt", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree_->LookupAndOpenRemotePath(c.url), c.matches) << c.url;
    ASSERT_TRUE(PumpUntil([&] { return opened_.size() == (GetParam().sftp ? 2u : 1u); }));
    std::ifstream in(opened_.back().localFilePath_.ToStdString(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "found");
}

TEST_P(RemoteTree, APasswordNotStoredIsAskedOverTheTreesWindow)
{
    OnServer({{"asked.txt", "a"}});
    korta::AccountData account = Account("NOPASS", "Asks", server_->port);
    account.erase(korta::keys::kPassword);
    korta::AccountList list;
    list.Insert(account);
    manager_->SetAccountList(list);
    // The tree takes the new list when the manager tells it.
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetAccountItem("NOPASS").IsOk(); }));
    const wxTreeItemId asks = tree_->GetAccountItem("NOPASS");
    // Another window is the program's main one: a question without a parent of its own would go there.
    auto* main = new wxFrame(nullptr, wxID_ANY, "main");
    main->Show();
    wxWindow* before = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(main);
    wxWindow* parent = nullptr;
    ModalAnswers typed(wxID_OK, [&](wxDialog* dialog) {
        parent = dialog->GetParent();
        if (auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog))
            entry->SetValue(wxString::FromUTF8(server_->password));
    });
    tree_->Expand(asks);
    const bool listed = Shows(asks, "asked.txt");
    korta::ClearFTPCachedPassword();
    wxTheApp->SetTopWindow(before);
    main->Destroy();
    ASSERT_TRUE(listed) << Joined(Labels(*tree_, asks));
    EXPECT_EQ(typed.shown, 1) << "the password was asked for once";
    EXPECT_EQ(parent, frame_) << "the question stands over the tree's own window";
}

// The warning that a saved password cannot outlive the run comes once the tree shows the accounts it was told
// of, not from inside the tree's handling of them.
TEST_P(RemoteTree, AnUnkeptPasswordIsToldOverTheReloadedTree)
{
    struct Watching : RecordingPrompt {
        std::function<void()> onAsk;
        int MessageBox(const std::wstring& message, const std::wstring& caption, long style) override
        {
            if (onAsk)
                onAsk();
            return RecordingPrompt::MessageBox(message, caption, style);
        }
    } prompt;
    bool shown = false;
    prompt.onAsk = [&] { shown = tree_->GetAccountItem("SAVES").IsOk(); };
    korta::AccountList list = manager_->GetAccountList();
    list.Insert(Account("SAVES", "Saves", server_->port));
    manager_->SetAccountList(list);
    ASSERT_TRUE(PumpUntil([&] { return prompt.asked > 0; }));
    EXPECT_TRUE(shown);
    EXPECT_NE(prompt.messages[0].find(L"password"), std::wstring::npos) << prompt.messages[0];
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteTree, testing::ValuesIn(kRemoteCases), CaseName);

} // namespace
} // namespace vdtest
