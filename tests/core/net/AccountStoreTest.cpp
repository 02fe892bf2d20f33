// The accounts file: written whole, atomically and for the user alone; every setting read back as written;
// files of earlier versions and damaged files read as far as they can; passwords only in the Secret Service
// (a private keyring the test runs), and kept for the run alone when there is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/text/HexCodec.h"
#include "net/accounts/AccountStore.h"
#include "net/accounts/CredentialStore.h"
#include "support/InChildProcess.h"
#include "AccountSettings.h"
#include "support/PrivateKeyring.h"
#include "support/ScopedEnv.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

using namespace korta;
namespace fs = std::filesystem;

// Reads through a new store object, which holds nothing from an earlier load or save, much as the
// next run of the program would. A failed load is reported but does not stop the test, so the
// caller still gets a list.
AccountList Load(const fs::path& file)
{
    AccountList list;
    AccountStoreConfig store(file.string(), false);
    EXPECT_TRUE(store.Load(list));
    return list;
}

// Takes the list by value, so nothing that Save does to it reaches the caller's list. The result
// is handed back unchecked because some tests expect the save to fail.
bool Save(const fs::path& file, AccountList list)
{
    AccountStoreConfig store(file.string(), false);
    return store.Save(list);
}

// The tests outside a child process never reach a session bus: nothing lands in a desktop's keyring.
class AccountStoreTest : public testing::Test {
protected:
    // Must stay above noBus: members are built in the order they are declared, and noBus needs the
    // path of this folder. They are destroyed the other way round, so noBus ends while the folder
    // still exists.
    TempDir tmp;
    ScopedEnv noBus{"DBUS_SESSION_BUS_ADDRESS", NoSessionBus(tmp.path())};
};

TEST_F(AccountStoreTest, DescriptorsNameAFileAndWhetherItIsShared)
{
    struct Row {
        const char* descriptor;
        bool made;
        bool shared;
        const char* file;
    };
    for (const Row& row : {Row{"shared+file:///home/user/.config/FTP Accounts/netaccounts", true, true,
                               "/home/user/.config/FTP Accounts/netaccounts"},
                           Row{"file:///tmp/netaccounts", true, false, "/tmp/netaccounts"},
                           Row{"/tmp/netaccounts", false, false, ""},
                           Row{"shared+/tmp/netaccounts", false, false, ""}}) {
        const std::unique_ptr<AccountStore> store(AccountStoreFactory(row.descriptor));
        ASSERT_EQ(store != nullptr, row.made) << row.descriptor;
        // Rows that expect no store end here, since the checks below dereference the pointer.
        if (!store)
            continue;
        EXPECT_EQ(store->Shared(), row.shared) << row.descriptor;
        // The reference form of dynamic_cast throws when the factory made another kind of store,
        // so a wrong type fails the test instead of giving a null pointer to follow.
        EXPECT_EQ(dynamic_cast<AccountStoreConfig&>(*store).File(), row.file);
    }
}

TEST_F(AccountStoreTest, EverySettingReadsBackAsWritten)
{
    const fs::path file = tmp / "cfg/sub/netaccounts";
    // Each text holds something that a file of key=value lines loses or misreads when it is
    // written raw: blanks at either end, quotes, backslashes, line ends, variable names to expand,
    // letters beyond ASCII, or the signs of the file's own grammar.
    const wxString awkward[] = {"",
                                "  leading blanks",
                                "\"quoted\" inside",
                                "back\\slash\\\\",
                                "tab\there",
                                "line\nbreak\r\nand cr",
                                "$HOME and ${USER} and %PATH%",
                                wxString::FromUTF8("j\xC3\xBCrgen \xE6\x97\xA5\xE6\x9C\xAC"),
                                "=;#[not a group]",
                                "trailing blank "};
    AccountList list;
    AccountData settings = AccountSettings("0B7E2C94-5F1A-4D6E-9A33-7C0D2E81F4A6",
                                    {{keys::kAccountName, "Build server"}, {"Some Future Key", "kept"}});
    // The keys run from "Value 0" to "Value 9", so the empty text lands under "Value 0", which the
    // check on the written file looks for.
    for (std::size_t i = 0; i < std::size(awkward); ++i)
        settings[wxString::Format("Value %zu", i)] = awkward[i];
    list.Insert(settings);
    // Inserted last but expected first in the file: "0A" sorts before "0B7E..." at the second
    // character, so the order in the file cannot come from the order of insertion.
    list.Insert(AccountSettings("0A", {{keys::kPassiveMode, "true"}}));
    ASSERT_TRUE(Save(file, list)) << "the missing folders are made";

    // The mask leaves the nine permission bits, and 0600 is reading and writing for the owner with
    // nothing for group and others.
    EXPECT_EQ(ModeOf(file) & 0777, 0600u);
    const AccountList loaded = Load(file);
    AccountMap expected;
    list.GetAccountMap(expected);
    AccountMap actual;
    loaded.GetAccountMap(actual);
    // Comparing whole maps also catches a setting that was added, lost or moved to another
    // account, which checks of single values would miss.
    EXPECT_EQ(actual, expected);
    EXPECT_FALSE(loaded.IsModified());

    // Groups in id order, keys in key order, LF endings, UTF-8 without a mark; a key's blanks escaped.
    const std::string text = readBytes(file);
    // rfind with position 0 can match only at the very start, so this is a test for a prefix: no
    // mark, blank line or other group may come before [0A].
    EXPECT_EQ(text.rfind("[0A]\nAccount\\ Id=0A\nPassive\\ Mode=true\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n[0B7E2C94-5F1A-4D6E-9A33-7C0D2E81F4A6]\nAccount\\ Id=0B7E2C94-5F1A-4D6E-9A33-"
                        "7C0D2E81F4A6\nAccount\\ Name=Build server\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nValue\\ 0=\n"), std::string::npos) << "empty values are written";
    // One of the values holds a carriage return itself, so this also shows that the value is
    // written in an escaped form, and not just that lines end in LF.
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(AccountStoreTest, TheFileIsWrittenWholeFromTheList)
{
    const fs::path file = tmp / "netaccounts";
    // An earlier file that others could read becomes the user's alone with the first save.
    tmp.write("netaccounts", "[OLD]\nAccount\\ Name=old\n");
    fs::permissions(file, fs::perms(0644));
    AccountList list;
    list.Insert(AccountSettings("A", {{keys::kAccountName, "a"}}));
    list.Insert(AccountSettings("B", {{keys::kAccountName, "b"}}));
    ASSERT_TRUE(Save(file, list));
    EXPECT_EQ(ModeOf(file) & 0777, 0600u);
    // The second save runs over a file that still holds "A". Since the file is written from the
    // list alone, leaving the account out of the list is enough to take it out of the file.
    list.Remove("A");
    ASSERT_TRUE(Save(file, list));
    const AccountList loaded = Load(file);
    EXPECT_FALSE(loaded.Find("A")) << "a removed account is gone from the file";
    EXPECT_TRUE(loaded.Find("B"));
    EXPECT_EQ(Tree(tmp.path()), (std::vector<std::string>{"netaccounts"})) << "no temporary file is left";

    // A missing file is a first start: success, and the caller's list stays.
    AccountList kept;
    // The list has an account before the load, so a Load that emptied it before finding no file to
    // read would be noticed.
    kept.Insert(AccountSettings("K", {}));
    AccountStoreConfig missing((tmp / "none").string(), false);
    EXPECT_TRUE(missing.Load(kept));
    EXPECT_TRUE(kept.Find("K"));
    // A path that cannot be read (a folder) fails and leaves the list.
    fs::create_directory(tmp / "folder");
    AccountStoreConfig unreadable((tmp / "folder").string(), false);
    // Unlike the missing file, this path exists, so Load reports failure. The two results let a
    // caller tell a first start from a file that is there but cannot be read.
    EXPECT_FALSE(unreadable.Load(kept));
    EXPECT_TRUE(kept.Find("K"));
    // A folder that cannot be made fails the save.
    EXPECT_FALSE(Save(tmp / "netaccounts" / "below-a-file", list));
}

// A save must have its new content complete before the old file gives way. If it wrote into the
// file itself, running out of room would cost the user the accounts that were already stored.
TEST_F(AccountStoreTest, AFullDiskLeavesThePreviousFileWhole)
{
    SmallDisk disk(64 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "needs a file system of its own (root)";
    const fs::path file = disk.path() / "netaccounts";
    AccountList small;
    small.Insert(AccountSettings("OLD", {{keys::kAccountName, "old"}}));
    ASSERT_TRUE(Save(file, small));
    const std::string before = readBytes(file);

    AccountList big;
    // 400 names of 400 characters take at least 160,000 bytes, more than twice the 65,536 of the
    // disk, so the save runs out of room however little the rest of the file needs.
    for (int i = 0; i < 400; ++i)
        big.Insert(AccountSettings(wxString::Format("ID-%04d", i), {{keys::kAccountName, wxString('x', 400)}}));
    EXPECT_FALSE(Save(file, big));
    // The bytes are compared and not just the accounts, so even a partial rewrite of the old file
    // would show. The check after it makes sure that the unfinished new file is removed as well.
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(Tree(disk.path()), (std::vector<std::string>{"netaccounts"}));
}

TEST_F(AccountStoreTest, FilesOfEarlierVersionsAndDamagedFilesLoadWhatTheyCan)
{
    const std::string hexPassword = korta_util::ToHexString(wxString::FromUTF8("p\xC3\xA4ss")).ToStdString();
    // Each part brings one kind of old or damaged content, and the last line has no line end. The
    // Note line needs its length spelled out, because a plain C string would stop at the zero
    // byte: 5 for "Note=", 2 for "ok", 1 for the zero, 4 for "zero" and 1 for the line feed make
    // 13.
    tmp.write("netaccounts", "stray=outside any group\n"
                                    "[LEGACY]\n"
                                    "Password=" + hexPassword + "\n"
                                    "Proxy\\ Password=clear proxy\n"
                                    "Server\\ Address=first\n"
                                    "Server\\ Address=second\n"
                                    "[EMPTY]\n"
                                    "[LATIN]\n"
                                    "Account\\ Name=M\xFC" "ller\n"
                                    + std::string("Note=ok\0zero\n", 13) +
                                    "garbage line without equals\n"
                                    "[BROKEN\n"
                                    "Server\\ Address=must not join LATIN\n"
                                    "[LATIN/Nested]\n"
                                    "Deep=ignored\n"
                                    "[LAST]\n"
                                    "User\\ Name=cut off mid-li");
    const AccountList loaded = Load(tmp / "netaccounts");
    AccountMap accounts;
    loaded.GetAccountMap(accounts);
    // LEGACY, LATIN and LAST count; EMPTY, the broken header and the nested group do not. The
    // count is taken before the lookups below, because operator[] would itself add an account that
    // is missing.
    EXPECT_EQ(accounts.size(), 3u);
    const AccountData& legacy = accounts["LEGACY"];
    EXPECT_EQ(legacy.at(keys::kPassword), wxString::FromUTF8("p\xC3\xA4ss")) << "the hex form of earlier files";
    // Unlike the password beside it, this text is not hex and must come through as it stands.
    EXPECT_EQ(legacy.at(keys::kProxyPassword), "clear proxy");
    EXPECT_EQ(legacy.at(keys::kServerAddress), "second") << "a repeated key keeps its later value";
    EXPECT_EQ(accounts.count("EMPTY"), 0u) << "a group without entries is no account";
    const AccountData& latin = accounts["LATIN"];
    EXPECT_EQ(latin.at(keys::kAccountName), wxString::FromUTF8("M\xC3\xBCller")) << "a non-UTF-8 line as Latin-1";
    // The zero byte is dropped and the text after it is kept, so the value does not end at "ok".
    EXPECT_EQ(latin.at("Note"), "okzero");
    EXPECT_EQ(latin.count(keys::kServerAddress), 0u) << "lines below a broken header join no other account";
    EXPECT_EQ(latin.count("Deep"), 0u);
    EXPECT_EQ(accounts["LAST"].at(keys::kUserName), "cut off mid-li");

    // The next save drops both password lines, and the rest reads the same.
    ASSERT_TRUE(Save(tmp / "netaccounts", loaded));
    const std::string text = readBytes(tmp / "netaccounts");
    // The one word covers both keys, as it also ends the proxy password's key. The hex text is
    // searched for on its own, in case the value were written under some other key.
    EXPECT_EQ(text.find("Password"), std::string::npos) << text;
    EXPECT_EQ(text.find(hexPassword), std::string::npos);
    // The save has turned the name into UTF-8, so this load no longer depends on the Latin-1
    // reading that the first one needed.
    EXPECT_EQ(Load(tmp / "netaccounts").GetAccountDataPtr("LATIN")->at(keys::kAccountName),
              wxString::FromUTF8("M\xC3\xBCller"));

    // A file of UTF-16 with its mark reads too.
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("[\0U\0]\0\n\0K\0=\0v\0\n\0", 16);
    // Every second byte is zero, so both lengths are given: 2 bytes for the mark and 16 for eight
    // characters of two bytes, low byte first, which spell [U], a line feed, K=v and a line feed.
    tmp.write("utf16", utf16);
    const AccountList wide = Load(tmp / "utf16");
    ASSERT_TRUE(wide.Find("U"));
    EXPECT_EQ(wide.GetAccountDataPtr("U")->at("K"), "v");
}

TEST_F(AccountStoreTest, ASaveKeepsTheSectionsTheReaderCannotTakeForTheUserToMend)
{
    const fs::path file = tmp / "netaccounts";
    const std::string damaged = "[BROKEN\n"
                                "Server\\ Address=damaged.example\n"
                                "User\\ Name=kept\n";
    const std::string nested = "[GOOD/Nested]\n"
                               "Deep=kept too\n";
    // The damaged section stands between two sound accounts, so the reader must pass over its
    // lines and take up again at the [OTHER] header.
    tmp.write("netaccounts", "[GOOD]\nAccount\\ Name=good\n" + damaged + "[OTHER]\nAccount\\ Name=other\n" + nested);
    AccountList list = Load(file);
    ASSERT_TRUE(list.Find("GOOD"));
    ASSERT_TRUE(list.Find("OTHER"));
    // The extra account gives the save something new to write. The damaged text then survives
    // because it is carried over, and not because the file was left alone.
    list.Insert(AccountSettings("NEW", {{keys::kAccountName, "new"}}));
    // The store that loaded the file is gone by now and this save uses a new one, so the sections
    // cannot come from anything the loading store kept in its members.
    ASSERT_TRUE(Save(file, list));
    const std::string saved = readBytes(file);
    // Searching for the whole block shows that the lines stay together, in order and under their
    // own header, so the section can still be mended by hand.
    EXPECT_NE(saved.find(damaged), std::string::npos) << saved;
    EXPECT_NE(saved.find(nested), std::string::npos) << saved;
    EXPECT_EQ(ModeOf(file) & 0777, 0600u);

    // The kept lines join no account, and saving again leaves the file as it was.
    const AccountList again = Load(file);
    AccountMap accounts;
    again.GetAccountMap(accounts);
    // GOOD, OTHER and NEW; the two kept sections are in the file but are not accounts.
    EXPECT_EQ(accounts.size(), 3u);
    EXPECT_EQ(accounts["OTHER"].count(keys::kServerAddress), 0u);
    ASSERT_TRUE(Save(file, again));
    // A save that added the kept sections to a text already holding them would make the file grow
    // each time; equal bytes rule that out.
    EXPECT_EQ(readBytes(file), saved);

    // Mended by hand, the account is there again with what it held.
    std::string mended = saved;
    // The 8 is the length of the broken header with its line feed, so just that line is exchanged
    // for one with the bracket closed. If the header were gone, find would return npos and replace
    // would throw, which fails the test.
    mended.replace(mended.find("[BROKEN\n"), 8, "[BROKEN]\n");
    tmp.write("netaccounts", mended);
    const AccountList fixed = Load(file);
    ASSERT_TRUE(fixed.Find("BROKEN"));
    EXPECT_EQ(fixed.GetAccountDataPtr("BROKEN")->at(keys::kServerAddress), "damaged.example");
    EXPECT_EQ(fixed.GetAccountDataPtr("BROKEN")->at(keys::kUserName), "kept");
}

TEST_F(AccountStoreTest, WithoutASecretServicePasswordsStayInMemoryOnly)
{
    const fs::path file = tmp / "netaccounts";
    AccountList list;
    list.Insert(AccountSettings("A", {{keys::kPassword, "secret-pw"}, {keys::kProxyPassword, "secret-proxy"}}));
    ASSERT_TRUE(Save(file, list)) << "the accounts are saved all the same";
    const std::string text = readBytes(file);
    // Both values begin with "secret", so one search covers the password and the proxy password.
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    // A search for the clear text would miss a password written in the hex form of earlier files,
    // so that form gets a search of its own.
    EXPECT_EQ(text.find(korta_util::ToHexString("secret-pw").ToStdString()), std::string::npos);
    EXPECT_EQ(list.GetAccountDataPtr("A")->at(keys::kPassword), "secret-pw") << "the run keeps it";
    EXPECT_EQ(Load(file).GetAccountDataPtr("A")->count(keys::kPassword), 0u) << "asked for again after a restart";
}

// A keyring that refuses (locked, or its bus failing) names the secret it did not take and gives its own reason;
// secrets it took are not reported.
TEST_F(AccountStoreTest, ASecretTheKeyringRefusesIsNamedWithItsReason)
{
    // Refuses one chosen key and reports success for any other, without keeping anything. Lookup
    // finds nothing, and the reason is filled in only on a refusal.
    struct Refusing final : CredentialStore {
        wxString refused; // the key refused
        bool Store(const wxString&, const wxString& key, const wxString&, wxString& whyNot) override
        {
            if (key != refused)
                return true;
            whyNot = "the collection is locked";
            return false;
        }
        bool Lookup(const wxString&, const wxString&, wxString&) override { return false; }
        void Remove(const wxString&, const wxString&) override {}
    };
    // Two rounds refuse one secret each. In the third the refused key is empty and matches neither
    // secret, so both are taken and the store must report an empty name and an empty reason.
    for (const wxString& refusedKey : {wxString(keys::kPassword), wxString(keys::kProxyPassword), wxString()}) {
        SCOPED_TRACE(refusedKey.ToStdString());
        Refusing keyring;
        keyring.refused = refusedKey;
        // The store gets a pointer to a local object, so keyring is declared first and is
        // destroyed after the store.
        AccountStoreConfig store((tmp / "netaccounts").string(), false, &keyring);
        AccountList list;
        list.Insert(AccountSettings("A", {{keys::kPassword, "pw"}, {keys::kProxyPassword, "proxy"}}));
        // The save succeeds although the keyring refused a secret, so its result alone does not
        // tell the caller. UnkeptSecret and UnkeptReason have to be asked afterwards.
        ASSERT_TRUE(store.Save(list));
        EXPECT_EQ(store.UnkeptSecret(), refusedKey);
        EXPECT_EQ(store.UnkeptReason(), refusedKey.empty() ? wxString() : wxString("the collection is locked"));
    }
}

// Since the file holds no password text, whatever a later load shows must have come from the
// keyring. Emptying a password and removing its account are both tried, because entries left
// behind in the keyring would outlive the account they belong to.
TEST_F(AccountStoreTest, PasswordsLiveInTheSecretService)
{
    // The child process keeps the private session bus and its secrets away from the other tests.
    // Account A is saved with two secrets and loses one, so its proxy password must still be
    // found: entries are removed by key, not by account. In the legacy file A has "old" while the
    // keyring has "newer", and the keyring wins; C has a password in the file alone, so it is used
    // and the next save must put it into the keyring before the line disappears.
    EXPECT_IN_CHILD_PROCESS({
        const PrivateKeyring keyring(tmp / "keyring");
        ASSERT_TRUE(keyring.Running());
        const fs::path file = tmp / "netaccounts";
        AccountList list;
        list.Insert(AccountSettings("A", {{keys::kPassword, "pw of a"}, {keys::kProxyPassword, "proxy of a"}}));
        list.Insert(AccountSettings("B", {{keys::kPassword, "pw of b"}}));
        list.Insert(AccountSettings("NOSAVE", {{keys::kPassword, "typed only"}, {keys::kSavePassword, "false"}}));
        ASSERT_TRUE(Save(file, list));
        EXPECT_EQ(readBytes(file).find("pw of"), std::string::npos);

        const AccountList loaded = Load(file);
        EXPECT_EQ(loaded.GetAccountDataPtr("A")->at(keys::kPassword), "pw of a");
        EXPECT_EQ(loaded.GetAccountDataPtr("A")->at(keys::kProxyPassword), "proxy of a");
        EXPECT_EQ(loaded.GetAccountDataPtr("B")->at(keys::kPassword), "pw of b");
        EXPECT_EQ(loaded.GetAccountDataPtr("B")->count(keys::kProxyPassword), 0u);
        EXPECT_EQ(loaded.GetAccountDataPtr("NOSAVE")->count(keys::kPassword), 0u)
            << "an account that does not save its password keeps it nowhere";

        // An emptied password and a removed account take their entries out of the keyring.
        AccountList edited = loaded;
        edited.GetAccountData("A")[keys::kPassword] = "";
        edited.Remove("B");
        ASSERT_TRUE(Save(file, edited));
        wxString secret;
        EXPECT_FALSE(SystemCredentialStore().Lookup("A", keys::kPassword, secret));
        EXPECT_TRUE(SystemCredentialStore().Lookup("A", keys::kProxyPassword, secret));
        EXPECT_FALSE(SystemCredentialStore().Lookup("B", keys::kPassword, secret));

        // An earlier file's hex password loses to the keyring's, and the next save moves it there.
        tmp.write("legacy", "[A]\nPassword=" + korta_util::ToHexString("old").ToStdString() +
                                "\n[C]\nPassword=" + korta_util::ToHexString("from file").ToStdString() + "\n");
        wxString whyNot;
        ASSERT_TRUE(SystemCredentialStore().Store("A", keys::kPassword, "newer", whyNot)) << whyNot;
        const AccountList legacy = Load(tmp / "legacy");
        EXPECT_EQ(legacy.GetAccountDataPtr("A")->at(keys::kPassword), "newer");
        ASSERT_TRUE(Save(tmp / "legacy", legacy));
        EXPECT_EQ(readBytes(tmp / "legacy").find("Password"), std::string::npos);
        ASSERT_TRUE(SystemCredentialStore().Lookup("C", keys::kPassword, secret));
        EXPECT_EQ(secret, "from file");
    });
}

} // namespace
} // namespace vdtest
