// The legacy, library and URL forms of remote paths: recognised, parsed, built and converted, with the account
// found for the URL rather than trusted from the text; the folder names that expand the remote tree.
#include <gtest/gtest.h>

#include "AccountSettings.h"
#include "foundation/text/HexCodec.h"
#include "net/NetAccounts.h"
#include "net/RemotePathFormats.h"
#include "net/accounts/AccountStore.h"
#include "support/PrivateKeyring.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

using namespace korta;

// Stores five accounts in a temporary file, loads them through NetAccounts and gives the tests a
// RemotePathFormats that looks accounts up there. The tests take paths through detection, parsing,
// building and conversion, and compare the text or the components that come out. Many outputs are
// filled beforehand with a marker such as "?", "kept" or "held", so a call that should leave them
// alone can be told from one that writes. The accounts differ in server type, account type and
// user name, since the expected results depend on these.
class RemotePathFormatsTest : public testing::Test {
protected:
    RemotePathFormatsTest()
    {
        // ACC-1 is the plain FTP case and stores no port, so the 21 in the URLs built from it is a
        // default. ACC-2 has an "@" in its user name to test escaping, ACC-3 and ACC-4 bring other
        // path syntaxes, and ACC-5 is of a type for which no path is built.
        AccountList list;
        list.Insert(AccountSettings("ACC-1", {{keys::kAccountName, "acct"}, {keys::kServerAddress, "h"},
                                              {keys::kUserName, "u"}, {keys::kServerType, "UNIX"}}));
        list.Insert(AccountSettings("ACC-2", {{keys::kAccountName, "sftp"}, {keys::kServerAddress, "h"},
                                              {keys::kAccountType, "AccountTypeSFTP"}, {keys::kUserName, "a@b"}}));
        list.Insert(AccountSettings("ACC-3", {{keys::kAccountName, "vos"}, {keys::kServerType, "Stratus VOS"}}));
        list.Insert(AccountSettings("ACC-4", {{keys::kAccountName, "mvs"}, {keys::kServerType, "MVS"}}));
        list.Insert(AccountSettings("ACC-5", {{keys::kAccountName, "dav"}, {keys::kAccountType, "AccountTypeWebDAV"}}));
        // The members are initialised before this body runs, so accounts already holds the path,
        // but the file exists only from here on. Loading has to follow the save.
        AccountStoreConfig((tmp / "netaccounts").string(), false).Save(list);
        // EXPECT rather than ASSERT, since the fatal form returns from the function and can't be
        // used in a constructor.
        EXPECT_TRUE(accounts.LoadAccounts());
    }

    // The order of these members matters: tmp gives its path to noBus and accounts, the
    // environment is changed before NetAccounts is constructed, and formats refers to accounts.
    TempDir tmp;
    ScopedEnv noBus{"DBUS_SESSION_BUS_ADDRESS", NoSessionBus(tmp.path())};
    NetAccounts accounts{"file://" + (tmp / "netaccounts").string()};
    RemotePathFormats formats{accounts};
};

TEST_F(RemotePathFormatsTest, RecognisesTheForms)
{
    struct Row {
        const char* text;
        bool known;
        RemotePathFormat format;
    };
    // The legacy mark is found even with other text before it. The http row expects the value set
    // in advance, which shows that an unrecognised text leaves the output alone.
    for (const Row& row : {Row{"x RIZOREVO:: FTP::acct", true, PathFormatKORTALegacy},
                           Row{"RIZOREVO::41::42", true, PathFormatNetLibrary},
                           Row{"sftp://h:22/x", true, PathFormatURL}, Row{"ftp://h", true, PathFormatURL},
                           Row{"http://h/x", false, PathFormatNetLibrary}}) {
        RemotePathFormat format = PathFormatNetLibrary;
        EXPECT_EQ(RemotePathFormats::DetectPathFormat(row.text, format), row.known) << row.text;
        EXPECT_EQ(format, row.format) << row.text;
    }
}

TEST_F(RemotePathFormatsTest, LegacyPathsParseAndRoundTrip)
{
    struct Row {
        const char* text;
        bool parsed;
        const char* name;
        const char* folder; // "?": not set
        const char* file;
    };
    // The account ends at the "\/" mark and the folder at "|"; without "|" the rest is all folder.
    // The mark's own slash isn't part of the folder, so a second one is needed for "/pub/dir". A
    // failed parse may already have written something: the last row fails with the account name
    // set, the one before it with nothing set.
    for (const Row& row : {Row{"FTP::acct\\/pub/dir|a.txt", true, "acct", "pub/dir", "a.txt"},
                           Row{"FTP::acct\\//pub/dir|a.txt", true, "acct", "/pub/dir", "a.txt"},
                           Row{"FTP::acct\\/|a.txt", true, "acct", "?", "a.txt"},
                           Row{"FTP::acct\\/pub/dir", true, "acct", "pub/dir", "?"},
                           Row{"FTP::acct", true, "acct", "?", "?"},
                           Row{"FTP::\\/x", false, "?", "?", "?"},
                           Row{"FTP::acct\\/|", false, "acct", "?", "?"}}) {
        RemotePathComponents c;
        c.accountName_ = c.serverPath_ = c.fileName_ = "?";
        EXPECT_EQ(RemotePathFormats::ParseKORTAFTPPath(row.text, c), row.parsed) << row.text;
        EXPECT_EQ(c.accountName_, row.name) << row.text;
        EXPECT_EQ(c.serverPath_, row.folder) << row.text;
        EXPECT_EQ(c.fileName_, row.file) << row.text;
    }
    for (const auto& [folder, file] : std::vector<std::pair<wxString, wxString>>{
             {"pub/dir", "a.txt"}, {"pub/dir/", "b"}, {"pub", ""}, {"", "c.txt"}}) {
        wxString text;
        RemotePathFormats::BuildKORTAFTPPath("acct", folder, file, text);
        // A new object for each pass, because the parser leaves fields alone that the text doesn't
        // give; a folder from the pass before would otherwise show through.
        RemotePathComponents c;
        ASSERT_TRUE(RemotePathFormats::ParseKORTAFTPPath(text, c)) << text;
        EXPECT_EQ(c.serverPath_, folder) << text;
        EXPECT_EQ(c.fileName_, file) << text;
    }
}

TEST_F(RemotePathFormatsTest, LibraryPathsCarryHexAndTrustOnlyTheStoredAccount)
{
    wxString text;
    ASSERT_TRUE(RemotePathFormats::HexEncodeRIZOREvoPath("ab", "ftp://h:21//x", "", text));
    // "a" and "b" are the bytes 61 and 62. The empty local path adds no further field.
    EXPECT_EQ(text, "RIZOREVO::6162::" + korta_util::ToHexString("ftp://h:21//x"));
    wxString decoded;
    ASSERT_TRUE(RemotePathFormats::HexDecodeRIZOREvoPath(text, decoded));
    EXPECT_EQ(decoded, "RIZOREVO::ab::ftp://h:21//x");
    decoded = "kept";
    // The first text has an empty id and the second has one field too few; both must fail without
    // touching the output.
    EXPECT_FALSE(RemotePathFormats::HexDecodeRIZOREvoPath("RIZOREVO::::41", decoded));
    EXPECT_FALSE(RemotePathFormats::HexDecodeRIZOREvoPath("RIZOREVO::41", decoded));
    EXPECT_EQ(decoded, "kept");

    // The id written in the text is not the account used: the stored account for the URL is.
    RemotePathFormats::HexEncodeRIZOREvoPath("FORGED", "ftp://u@h:21//pub/a.txt", "/tmp/copy", text);
    RemotePathComponents c;
    ASSERT_TRUE(formats.ParseRemotePathFormat(text, c));
    EXPECT_EQ(c.formatType_, PathFormatNetLibrary);
    EXPECT_EQ(c.accountID_, "ACC-1");
    EXPECT_EQ(c.accountName_, "acct");
    // The first slash after the port only ends the host part, so "//pub/a.txt" in the URL gives
    // the full path "/pub/a.txt".
    EXPECT_EQ(c.serverPath_, "/pub/a.txt");
    EXPECT_EQ(c.localPath_, "/tmp/copy");
    RemotePathFormats::HexEncodeRIZOREvoPath("ACC-1", "ftp://u@other:21//pub", "", text);
    // ACC-1 does exist, but naming it in the text doesn't help when the host in the URL is
    // another.
    EXPECT_FALSE(formats.ParseNetLibaryFormat(text, c)) << "no stored account serves the URL";

    RemotePathComponents url;
    ASSERT_TRUE(formats.ParseURLFormat("ftp://u@h:21//pub/a.txt", url));
    EXPECT_EQ(url.scheme_, "ftp");
    EXPECT_EQ(url.userName_, "u");
    EXPECT_EQ(url.serveraddress_, "h");
    EXPECT_EQ(url.port_, "21");
    EXPECT_EQ(url.serverPath_, "/pub/a.txt");

    // The plain form for drag data: the user name escaped before the host.
    EXPECT_EQ(formats.BuildRIZOREvoPath("ACC-2", "sftp://h:22/x"), "RIZOREVO::ACC-2::sftp://a%40b@h:22/x");
    // ACC-3 has no user name, so nothing is put before the host, and the empty host is kept as
    // given.
    EXPECT_EQ(formats.BuildRIZOREvoPath("ACC-3", "ftp://:21/x"), "RIZOREVO::ACC-3::ftp://:21/x");
    EXPECT_EQ(formats.BuildRIZOREvoPath("ACC-5", "ftp://h/x"), "") << "not of the FTP family";
}

TEST_F(RemotePathFormatsTest, ConvertsBetweenTheForms)
{
    wxString out = "kept";
    EXPECT_TRUE(formats.ConvertFTPPathFormat("FTP::acct\\/pub|a.txt", PathFormatKORTALegacy, "", out));
    EXPECT_EQ(out, "kept") << "the same form is not written";
    ASSERT_TRUE(formats.ConvertFTPPathFormat("FTP::acct\\/pub|a.txt", PathFormatURL, "", out));
    // Address and default port come from the account, its user name is left out, and the relative
    // folder "pub" comes out as "//pub".
    EXPECT_EQ(out, "ftp://h:21//pub/a.txt");
    EXPECT_FALSE(formats.ConvertFTPPathFormat("FTP::nobody\\/pub|a.txt", PathFormatURL, "", out));
    ASSERT_TRUE(formats.ConvertFTPPathFormat("FTP::acct\\/pub|a.txt", PathFormatNetLibrary, "/l", out));
    wxString decoded;
    ASSERT_TRUE(RemotePathFormats::HexDecodeRIZOREvoPath(out, decoded));
    // The local path becomes a fourth field after the URL.
    EXPECT_EQ(decoded, "RIZOREVO::ACC-1::ftp://h:21//pub/a.txt::/l");
    ASSERT_TRUE(formats.ConvertFTPPathFormat("ftp://u@h:21//pub/a.txt", PathFormatNetLibrary, "", out));
    ASSERT_TRUE(RemotePathFormats::HexDecodeRIZOREvoPath(out, decoded));
    // A URL that is given keeps its "u@", unlike the one built from the legacy form above.
    EXPECT_EQ(decoded, "RIZOREVO::ACC-1::ftp://u@h:21//pub/a.txt") << "the stored id is kept whole";
    ASSERT_TRUE(formats.ConvertFTPPathFormat("ftp://u@h:21//pub/a.txt", PathFormatKORTALegacy, "", out));
    // The URL doesn't say where the folder ends, so the whole path lands in the folder part and no
    // "|" is written.
    EXPECT_EQ(out, "FTP::acct\\//pub/a.txt");
    RemotePathFormats::HexEncodeRIZOREvoPath("ACC-1", "ftp://u@h:21//pub/d", "", out);
    // The same string is source and output here, so the conversion has to work when both arguments
    // name one object. The path is taken as a folder, hence the slash added at the end.
    ASSERT_TRUE(formats.ConvertFTPPathFormat(out, PathFormatURL, "", out));
    EXPECT_EQ(out, "ftp://h:21//pub/d/");
}

TEST_F(RemotePathFormatsTest, FolderNamesExpandTheTree)
{
    struct Row {
        const char* account;
        const char* path;
        bool result;
        std::vector<wxString> dirs;
    };
    // What follows the last separator counts as a file name and is dropped: "/pub/dir" gives only
    // "pub", while "/pub/dir/" gives both. Empty parts are skipped, but "." and ".." are kept
    // unresolved. The UNIX rows replace what the list held, the Stratus VOS row appends to it, and
    // the two failing rows leave it as it was.
    for (const Row& row : std::vector<Row>{{"ACC-1", "/pub/dir/a.txt", true, {"pub", "dir"}},
                                           {"ACC-1", "/pub/dir/", true, {"pub", "dir"}},
                                           {"ACC-1", "/pub/dir", true, {"pub"}},
                                           {"ACC-1", "//a/./../b/c", true, {"a", ".", "..", "b"}},
                                           {"ACC-3", "%s#m>d1>d2>f", true, {"held", "%s#m", "d1", "d2"}},
                                           {"ACC-4", "'A.B'", false, {"held"}},
                                           {"NONE", "/x/y", false, {"held"}}}) {
        wxArrayString dirs;
        dirs.Add("held");
        EXPECT_EQ(formats.ParsePathToDirs(row.account, row.path, dirs), row.result) << row.path;
        EXPECT_EQ(std::vector<wxString>(dirs.begin(), dirs.end()), row.dirs) << row.path;
    }
    wxString folder = "?", name = "?";
    formats.SplitFTPPath("ACC-1", "/pub/a%20b", folder, name);
    EXPECT_EQ(folder, "/pub");
    EXPECT_EQ(name, "a b");
    formats.SplitFTPPath("NONE", "/pub/x", folder, name);
    // The expected name is the one left by the call for ACC-1, so these two calls must stay in
    // this order.
    EXPECT_EQ(name, "a b") << "an unknown account leaves the outputs";
}

} // namespace
} // namespace vdtest
