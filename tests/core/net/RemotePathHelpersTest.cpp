// Remote paths in each server syntax: split into folder and name, full or relative, resolved, and turned into
// the URL the transfer library is given; the escapes of names in URLs.
#include <gtest/gtest.h>

#include "net/RemotePathHelpers.h"
#include "net/accounts/Account.h"

namespace vdtest {
namespace {

using namespace korta;

TEST(RemotePathHelpers, SplitsEachServerSyntax)
{
    struct Row {
        ServerType type;
        const char* path;
        const char* folder;
        const char* name;
        bool whole;
    };
    // "?" marks an output the rule leaves as the caller passed it.
    for (const Row& row : {
             Row{ServerTypeUNIX, "/pub/dir/file.txt", "/pub/dir", "file.txt", false},
             Row{ServerTypeUNIX, "/file.txt", "/", "file.txt", false},
             Row{ServerTypeUNIX, "file.txt", "", "file.txt", false},
             Row{ServerTypeUNIX, "/pub/dir/", "", "/pub/dir/", false},
             Row{ServerTypeUNIX, "/", "/", "?", false},
             Row{ServerTypeAuto, "/pub/a%20b.txt", "/pub", "a b.txt", false},
             Row{static_cast<ServerType>(40), "/x/y", "/x", "y", false},
             Row{ServerTypeBS2000, "ABC.DEF", "ABC", "DEF", false},
             Row{ServerTypeBS2000, "ABC.", "", "ABC.", true},
             Row{ServerTypeBS2000, "ABC", "", "ABC", true},
             Row{ServerTypeOpenVMS, "DISK:[USER.SUB]FILE.TXT;1", "DISK:[USER.SUB]", "FILE.TXT;1", false},
             Row{ServerTypeOpenVMS, "DISK:[USER.SUB]", "DISK:[USER]", "SUB", false},
             Row{ServerTypeOpenVMS, "/DISK:[USER]/", "DISK:[USER]", "", false},
             Row{ServerTypeOpenVMS, "FILE.TXT", "FILE", "TXT", false},
             Row{ServerTypeStratusVOS, "%sys#m1>dir>file", "%sys#m1>dir", "file", false},
             Row{ServerTypeStratusVOS, "file", "", "file", true},
             Row{ServerTypeStratusVOS, "%sys#m1>dir>", "", "%sys#m1>dir>", true},
             Row{ServerTypeTandemGuardian, "\\SYS.$DATA.SUB.FILE", "\\SYS.$DATA.SUB", "FILE", false},
             Row{ServerTypeTandemGuardian, "$DATA.SUB", "$DATA", "SUB", false},
             Row{ServerTypeTandemGuardian, "FILE", "", "FILE", false},
             Row{ServerTypeMVS, "'USER.DATA(MEM)'", "?", "'USER.DATA(MEM)'", false},
             Row{ServerTypeAS400, "/QSYS.LIB/X", "?", "/QSYS.LIB/X", false},
         }) {
        wxString folder = "?", name = "?";
        bool whole = false;
        SplitFTPPath(row.path, row.type, folder, name, whole);
        EXPECT_EQ(folder, row.folder) << row.path;
        EXPECT_EQ(name, row.name) << row.path;
        EXPECT_EQ(whole, row.whole) << row.path;
    }
    wxString folder, name;
    bool whole = false;
    SplitFTPUrl("ftp://h:21//pub/./x/../a%20b.txt", ServerTypeUNIX, folder, name, whole);
    EXPECT_EQ(folder, "//pub");
    EXPECT_EQ(name, "a b.txt");
}

TEST(RemotePathHelpers, TellsFullPathsAndResolvesRelativeOnes)
{
    struct Row {
        ServerType type;
        const char* path;
        bool full;
    };
    for (const Row& row : {Row{ServerTypeUNIX, "/a", true}, Row{ServerTypeUNIX, "a/b", false},
                           Row{ServerTypeUNIX, "", false}, Row{ServerTypeBS2000, ":X:A.B", true},
                           Row{ServerTypeOpenVMS, "DISK:[A]F", true}, Row{ServerTypeOpenVMS, "[A]F", false},
                           Row{ServerTypeStratusVOS, "%s#m>d", true}, Row{ServerTypeTandemGuardian, "\\S.$V", true},
                           Row{ServerTypeMVS, "/x", false}, Row{ServerTypeOS9000, "/x", false}})
        EXPECT_EQ(IsFullFTPPath(row.type, row.path), row.full) << row.path;

    for (const auto& [relative, resolved] : std::vector<std::pair<const char*, const char*>>{
             {"../x", "/a/b/x"}, {"../../x", "/a/x"}, {"./x", "/a/b/c/x"}, {"d/../x", "/a/b/d/x"},
             {"..", "/a/b/c/.."}, {"x", "/a/b/c/x"}})
        EXPECT_EQ(ParseRelativePath("/a/b/c", relative), resolved) << relative;
}

TEST(RemotePathHelpers, BuildsTheUrlOfAnAccountPath)
{
    const AccountFTP sftp(AccountData{{keys::kAccountType, "AccountTypeSFTP"}});
    AccountFTP ftp(AccountData{{keys::kAccountType, "AccountTypeFTPS"}, {keys::kServerType, "UNIX"}});
    struct Row {
        const AccountFTP* account;
        const char* path;
        bool folder;
        const char* url;
    };
    const int port22 = 22;
    for (const Row& row : {Row{&sftp, "/home/u", true, "sftp://h:22/home/u/"},
                           Row{&sftp, "/home/u", false, "sftp://h:22/home/u"},
                           Row{&sftp, "~", true, "sftp://h:22/~/"},
                           Row{&sftp, "", false, "sftp://h:22"},
                           Row{&sftp, "//a b/", false, "sftp://h:22/a b"}})
        EXPECT_EQ(BuildURL(*row.account, "h", port22, row.path, row.folder), row.url) << row.path;
    for (const Row& row : {Row{&ftp, "/pub", false, "ftp://h:21//pub"}, Row{&ftp, "pub", false, "ftp://h:21//pub"},
                           Row{&ftp, "/pub/", true, "ftp://h:21//pub/"}, Row{&ftp, "", true, "ftp://h:21/"}})
        EXPECT_EQ(BuildURL(*row.account, "h", 21, row.path, row.folder), row.url) << row.path;

    struct TypedRow {
        const char* serverType;
        const char* path;
        bool folder;
        const char* url;
    };
    for (const TypedRow& row : {TypedRow{"MVS", "'A.B'", false, "ftp://h:21"},
                                TypedRow{"OpenVMS", "DISK:[A]F.TXT", false, "ftp://h:21/DISK:[A]F.TXT"},
                                TypedRow{"OpenVMS", "DISK:[A]", true, "ftp://h:21/DISK:[A]/"},
                                TypedRow{"Stratus VOS", "%s#m>d>f x", false, "ftp://h:21/%25s%23m%3Ed%3Ef%20x"},
                                TypedRow{"Stratus VOS", "%s#m>d/", true, "ftp://h:21/%25s%23m%3Ed/"},
                                TypedRow{"Tandem Guardian", "/$V.S.F/", true, "ftp://h:21/$V.S.F/"}}) {
        ftp.SetServerType(row.serverType);
        EXPECT_EQ(BuildURL(ftp, "h", 21, row.path, row.folder), row.url) << row.serverType << " " << row.path;
    }
    const AccountFTP webdav(AccountData{{keys::kAccountType, "AccountTypeWebDAV"}});
    EXPECT_EQ(BuildURL(webdav, "h", 80, "/x", false), "");
}

TEST(RemotePathHelpers, SmallTextHelpers)
{
    EXPECT_EQ(SanitizePathComponent("a:b*c?d|e<f>g\\h/i\"j"), "a_b_c_d_e_f_g_h_i_j");
    EXPECT_EQ(TrimCurlyBraces("{ABC-1}"), "ABC-1");
    EXPECT_EQ(TrimCurlyBraces("ABC-1"), "ABC-1");
    EXPECT_EQ(FixLeadingCharacter("/", "///x"), "/x");
    EXPECT_EQ(FixLeadingCharacter("/", "x"), "/x");
    EXPECT_EQ(FixLeadingCharacter("", ""), "/");
    EXPECT_EQ(FixLeadingCharacter("", "x"), "x");
    EXPECT_EQ(FixTrailingCharacter("/", ""), "/");
    EXPECT_EQ(FixTrailingCharacter("/", "a"), "a/");
    EXPECT_EQ(FixTrailingCharacter("/", "a/"), "a/");
    EXPECT_EQ(FixTrailingCharacter("", "a"), "a");
    EXPECT_EQ(GetProtocolPort(ProtocolTypeFTPSImplicit), "990");
    EXPECT_EQ(GetProtocolPort(ProtocolTypeSFTP), "22");
    EXPECT_EQ(GetProtocolPort(ProtocolTypeFTPSControl), "21");

    const wxString text = wxString::FromUTF8("a b/\xC3\xBC");
    EXPECT_EQ(EscapeURL(text), "a%20b%2F%C3%BC");
    EXPECT_EQ(UnescapeURL("a%20b%2f%C3%BC"), text);
    EXPECT_EQ(UnescapeURL("a+b%2"), "a+b%2");
    EXPECT_EQ(UnescapeURL("%FF"), "");
}

// A URL's path as a remote path: each component's escaped bytes read as a listing reads a name, UTF-8 where they
// are UTF-8 and ISO-8859-1 where not, so an address naming bytes that are not UTF-8 still names a file.
TEST(RemotePathHelpers, UnescapesEachComponentOfARemotePathAsAListingReadsIt)
{
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"/d%C3%A9/caf%E9.txt", L"/d\u00e9/caf\u00e9.txt"},
        {"/%E9%C3%A9/", L"/\u00e9\u00c3\u00a9/"},
        {"/a%20b/%FF", L"/a b/\u00ff"},
        {"rel/x%2", L"rel/x%2"},
        // Not UTF-8 however a lax reader takes them: overlong forms (a hidden "/"), a surrogate, past U+10FFFF.
        {"/%E0%80%AF", L"/\u00e0\u0080\u00af"},
        {"/%C0%AF", L"/\u00c0\u00af"},
        {"/%ED%A0%80", L"/\u00ed\u00a0\u0080"},
        {"/%F4%90%80%80", L"/\u00f4\u0090\u0080\u0080"},
        {"/%F0%9F%98%80%F4%8F%BF%BF", L"/\U0001F600\U0010FFFF"},
        {"", L""},
        {"//", L"//"},
    };
    for (const auto& [escaped, path] : cases)
        EXPECT_EQ(UnescapeRemotePath(escaped), wxString(path)) << escaped;
}

// A path asked for by an address goes out in the bytes its escapes give, ahead of what a listing read of a name
// that reads alike; a component the address writes as plain text is the listing's reading and goes as listed.
// Pieces the address does not name (a temporary name beside its file, an OpenVMS file in an escaped folder) keep
// their own rules.
TEST(RemotePathHelpers, AnAddressSendsThePathInTheBytesItsEscapesGive)
{
    struct Case {
        const char* name;
        ServerType serverType;
        const char* address;
        std::vector<const wchar_t*> listedLatin1; // full paths
        const wchar_t* path;                      // as the request names it
        const char* expected;
    };
    const Case cases[] = {
        {"escaped UTF-8 over a listed reading", ServerTypeUNIX, "/pub/caf%C3%A9", {L"/pub/caf\u00e9"},
         L"/pub/caf\u00e9", "ftp://h:21//pub/caf%C3%A9"},
        {"escaped ISO-8859-1 never listed", ServerTypeUNIX, "/pub/caf%e9", {}, L"/pub/caf\u00e9",
         "ftp://h:21//pub/caf%E9"},
        {"plain text goes as listed", ServerTypeUNIX, "/pub/caf\xc3\xa9", {L"/pub/caf\u00e9"}, L"/pub/caf\u00e9",
         "ftp://h:21//pub/caf%E9"},
        {"escaped folder, plain file", ServerTypeUNIX, "/d%E9/f\xc3\xa9", {}, L"/d\u00e9/f\u00e9",
         "ftp://h:21//d%E9/f%C3%A9"},
        {"a temporary name beside the file", ServerTypeUNIX, "/d%E9/x.txt", {}, L"/d\u00e9/.x.txt.1234.part",
         "ftp://h:21//d%E9/.x.txt.1234.part"},
        {"another request's path", ServerTypeUNIX, "/d%E9/x.txt", {}, L"/e/d\u00e9/x.txt",
         "ftp://h:21//e/d%C3%A9/x.txt"},
        {"vms escaped folder", ServerTypeOpenVMS, "/DISK:[USER.D%C9]N%C3%89.TXT", {}, L"DISK:[USER.D\u00c9]N\u00c9.TXT",
         "ftp://h:21/DISK%3A%5BUSER.D%C9%5DN%C3%89.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionSettings settings;
        settings.serverType = c.serverType;
        NonUtf8Names listed;
        for (const wchar_t* path : c.listedLatin1)
            listed.Add(path);
        const wxString address = wxString::FromUTF8(c.address);
        const AddressNames addressed = AddressNamesOf(c.serverType, address);
        EXPECT_EQ(addressed.Text(), UnescapeRemotePath(address));
        EXPECT_EQ(BuildURL(settings, "h", 21, c.path, false, UrlUse::Transfer, &listed, &addressed), c.expected);
    }
}

// An escape that puts a "/" or a NUL inside a name makes an address that names no file; escapes that only look
// alike do not.
TEST(RemotePathHelpers, TellsAnEscapeThatHidesASeparatorInAName)
{
    const std::pair<const char*, bool> cases[] = {
        {"/pub/a%2Fb.txt", true},     {"/pub/a%2fb.txt", true},     {"/pub/caf%E9%2F..%2Fx", true},
        {"/pub/x%00b.txt", true},     {"/pub/a%2%2Fb", true},       {"/pub/a/b.txt", false},
        {"/pub/100%252F.txt", false}, {"/pub/caf%E9/d%C3%A9", false}, {"/pub/100%.txt", false},
    };
    for (const auto& [address, hides] : cases)
        EXPECT_EQ(EscapesHideSeparator(address), hides) << address;
}

// Which remembered place an address falls in: scheme and host without letter case (a host beyond ASCII in its
// international form, an IPv6 zone id by its bytes), user and path with it, whole hosts, ports and path components
// only.
TEST(RemotePathHelpers, TellsWhetherAnAddressNamesOrLiesWithinAPlace)
{
    struct Case {
        const char* address;
        const char* base;
        bool same;
        bool within;
    };
    for (const Case& c : {
             Case{"sftp://Host.Example/pub/", "sftp://host.example/pub/", true, true},
             Case{"SFTP://HOST.EXAMPLE:22/pub/a.txt", "sftp://host.example:22/pub/", false, true},
             Case{"ftp://h:21/Pub/", "ftp://h:21/pub/", false, false},         // paths keep their case
             Case{"ftp://Bob@h:21/pub/", "ftp://bob@h:21/pub/", false, false}, // and so do user names
             Case{"ftp://bob:one@h:21/pub/", "ftp://bob@h:21/pub/", true, true}, // a password names no place
             Case{"ftp://host.example:21/x", "ftp://host.ex:21", false, false},
             Case{"ftp://host.ex/x", "ftp://host.example/", false, false},
             Case{"ftp://h:2121/x", "ftp://h:21", false, false},
             Case{"ftp://h/x", "ftp://h:21", false, false}, // a written port against none
             Case{"ftp://h:21/public/", "ftp://h:21/pub", false, false},
             Case{"ftp://h:21/pub/x/", "ftp://h:21/pub", false, true},
             Case{"ftp://h:21/pub", "ftp://h:21/pub", true, true},
             Case{"ftp://h:21/", "ftp://h:21", true, true},
             Case{"sftp://h:22/x", "ftp://h:22/", false, false},
             Case{"ftp://h:21/caf%C3%A9/x", "ftp://h:21/caf\xc3\xa9/", false, true}, // escaped and typed bytes
             Case{"ftp://h:21/caf%E9/x", "ftp://h:21/caf\xc3\xa9/", false, false},  // ISO-8859-1 is other bytes
             Case{"ftp://[::1]:21/a", "ftp://[::1]:21/", false, true},
             Case{"ftp://[::1]:2121/a", "ftp://[::1]:21/", false, false},
             Case{"ftp://[FE80::1%25eth0]:21/", "ftp://[fe80::1%25eth0]:21/", true, true},
             Case{"ftp://[fe80::1%25ETH0]:21/", "ftp://[fe80::1%25eth0]:21/", false, false}, // zone ids by bytes
             Case{"ftp://[fe80::1%25eth1]:21/", "ftp://[fe80::1%25eth0]:21/", false, false},
             Case{"ftp://\xc3\x89XAMPLE.com:21/", "ftp://\xc3\xa9xample.com:21/", true, true}, // by the IDNA mapping
             Case{"ftp://xn--xample-9ua.com:21/a", "ftp://\xc3\xa9xample.com:21/", false, true},
             Case{"ftp://%C3%A9xample.com:21/", "ftp://\xc3\xa9xample.com:21/", true, true},
             Case{"ftp://\xc3\xa8xample.com:21/", "ftp://\xc3\xa9xample.com:21/", false, false},
             Case{"ftp://\xef\xbd\x88:21/", "ftp://h:21/", true, true}, // a full-width letter is its ASCII letter
             Case{"ftp://\xc3\x89:21/", "ftp://\xc3\xa9:21/", true, true},
             Case{"ftp://bob:2024/secret@host/pub", "ftp://bob:2024/", false, true}, // host bob, port 2024
             Case{"/local/pub/x", "/local/pub", false, false},
         }) {
        const wxString address = wxString::FromUTF8(c.address), base = wxString::FromUTF8(c.base);
        EXPECT_EQ(SameRemoteAddress(address, base), c.same) << c.address << " / " << c.base;
        EXPECT_EQ(SameRemoteAddress(base, address), c.same) << c.base << " / " << c.address;
        EXPECT_EQ(RemoteAddressWithin(address, base), c.within) << c.address << " in " << c.base;
    }
}

} // namespace
} // namespace vdtest
