// Full remote paths in each server syntax from a folder and a name, and the URLs the transfer library is given:
// the scheme by the connection's kind, host and port always, folders with a final "/", and every byte a URL
// cannot carry escaped.
#include <gtest/gtest.h>

#include <vector>

#include "net/ServerPath.h"

namespace vdtest {
namespace {

using namespace korta;

// Tables of inputs and exact expected texts for the functions that build and encode remote paths,
// none of which need a server here. BuildPathFromParts joins a folder and a name; BuildURL and
// RemotePathBytes turn a full path into escaped or raw bytes. The later tests hand over a
// NonUtf8Names filled with full paths: BuildURL reads from it which names go out in single bytes,
// and FoldersNamingUnlisted which folders still need listing. Names must be added before either
// call, and each test fills its own, so the tests can run in any order.
TEST(ServerPath, JoinsFolderAndNameInEachSyntax)
{
    struct Case {
        ServerType type;
        const wchar_t* folder;
        const wchar_t* name;
        bool isDir;
        const wchar_t* expected;
    };
    // A separator is added only where none stands: "home//" and "b" give "/home//b", the double
    // slash kept. An empty name leaves "/home/" in the slash syntax, but the bare folder in the
    // Stratus VOS and Tandem rows. An OpenVMS folder goes inside the bracket without its ".DIR;1",
    // so "DISK:[USER.SMITH]" and "DATA.DIR;1" give "DISK:[USER.SMITH.DATA]/", while a file follows
    // the bracket with its version kept. A Tandem volume joined to a bare node drops the node:
    // "\NODE" and "$DATA" give "$DATA/".
    const Case cases[] = {
        {ServerTypeAuto, L"/home/user", L"file.txt", false, L"/home/user/file.txt"},
        {ServerTypeUNIX, L"//home/user/", L"/docs/", true, L"/home/user/docs/"},
        {ServerTypeAuto, L"", L"a", false, L"/a"},
        {ServerTypeAuto, L"home//", L"b", false, L"/home//b"},
        {ServerTypeAuto, L"/home", L"", false, L"/home/"},
        {ServerTypeMVS, L"/pub", L"a b \"q\" \u00e9", false, L"/pub/a b \"q\" \u00e9"},
        {ServerTypeStratusVOS, L"%sys#m1>home>user", L"notes.txt", false, L"%sys#m1>home>user>notes.txt"},
        {ServerTypeStratusVOS, L"%sys#m1>home", L"user", true, L"%sys#m1>home>user/"},
        {ServerTypeStratusVOS, L"sys#m1>home/", L"", false, L"%sys#m1>home"},
        {ServerTypeTandemGuardian, L"\\NODE.$DATA.SUB", L"FILE1", false, L"\\NODE.$DATA.SUB.FILE1"},
        {ServerTypeTandemGuardian, L"\\NODE.$DATA", L"SUB", true, L"\\NODE.$DATA.SUB/"},
        {ServerTypeTandemGuardian, L"\\NODE", L"$DATA", true, L"$DATA/"},
        {ServerTypeTandemGuardian, L"$DATA.SUB", L"FILE1", false, L"$DATA.SUB.FILE1"},
        {ServerTypeTandemGuardian, L"\\NODE.$DATA.SUB", L"", false, L"\\NODE.$DATA.SUB"},
        {ServerTypeOpenVMS, L"DISK:[USER.SMITH]", L"README.TXT;1", false, L"DISK:[USER.SMITH]README.TXT;1"},
        {ServerTypeOpenVMS, L"DISK:[USER.SMITH]", L"DATA.DIR;1", true, L"DISK:[USER.SMITH.DATA]/"},
        {ServerTypeOpenVMS, L"DISK:[USER]", L".", true, L"DISK:[USER]/"},
        {ServerTypeOpenVMS, L"DISK:[USER]/", L"", true, L"DISK:[USER]/"},
        {ServerTypeOpenVMS, L"DISK", L"SUB", true, L"DISK.SUB/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildPathFromParts(c.type, c.folder, c.name, c.isDir), c.expected)
            << c.type << " " << wxString(c.folder) << " + " << wxString(c.name);
    // The ending is dropped only in the OpenVMS syntax; on a UNIX server the same text is an
    // ordinary name and must stay whole.
    EXPECT_EQ(ProcessSubDirName(ServerTypeOpenVMS, L"DATA.DIR;1"), L"DATA");
    EXPECT_EQ(ProcessSubDirName(ServerTypeUNIX, L"DATA.DIR;1"), L"DATA.DIR;1");
}

TEST(ServerPath, LeadingAndTrailingCharacters)
{
    // A run of leading characters shrinks to one, "///a/" to "/a/", but a trailing run is left
    // alone, so "a//" stays. With no character given, an empty path still becomes "/", while "a"
    // is unchanged.
    EXPECT_EQ(FixLeadingCharacter("/", ""), "/");
    EXPECT_EQ(FixLeadingCharacter("", ""), "/");
    EXPECT_EQ(FixLeadingCharacter("", "a"), "a");
    EXPECT_EQ(FixLeadingCharacter("/", "///a/"), "/a/");
    EXPECT_EQ(FixLeadingCharacter("%", "sys"), "%sys");
    EXPECT_EQ(FixTrailingCharacter("/", ""), "/");
    EXPECT_EQ(FixTrailingCharacter("/", "a"), "a/");
    EXPECT_EQ(FixTrailingCharacter("/", "a//"), "a//");
    wxString node, volume, sub, file;
    // The four pieces come back through the reference arguments, by position. If the empty piece
    // were skipped, "F" would land in the third place and be taken for a subvolume.
    ParseTandemGuardianPath("\\N.$V..F", node, volume, sub, file);
    EXPECT_EQ(node, "\\N");
    EXPECT_EQ(volume, "$V");
    EXPECT_EQ(sub, "") << "the empty piece between two dots counts";
    EXPECT_EQ(file, "F");
    // The name is what follows the last separator, so a path ending in "/" has none. For OpenVMS
    // the cut is at "]", which keeps the dots inside the brackets out of the name.
    EXPECT_EQ(RemoteFileName(ServerTypeUNIX, "/a/b c.txt"), "b c.txt");
    EXPECT_EQ(RemoteFileName(ServerTypeUNIX, "/a/"), "");
    EXPECT_EQ(RemoteFileName(ServerTypeOpenVMS, "DISK:[A.B]X.TXT;1"), "X.TXT;1");
    // Each replaced character gives one underscore, so the length of the component stays the same.
    EXPECT_EQ(SanitizePathComponent("a?b|c<d>e:f\\g/h\"i*j"), "a_b_c_d_e_f_g_h_i_j");
}

TEST(ServerPath, UrlsCarryTheSchemeHostPortAndEscapedPath)
{
    ConnectionSettings ftp;
    ConnectionSettings ftps;
    ftps.accountType = AccountTypeFTPS;
    ftps.protocol = ProtocolTypeFTPSControlData;
    ConnectionSettings implicit = ftps;
    implicit.protocol = ProtocolTypeFTPSImplicit;
    ConnectionSettings sftp;
    sftp.accountType = AccountTypeSFTP;
    sftp.protocol = ProtocolTypeSFTP;
    ConnectionSettings mvs;
    mvs.serverType = ServerTypeMVS;
    ConnectionSettings webdav;
    webdav.accountType = AccountTypeWebDAV;
    struct Case {
        const ConnectionSettings* settings;
        const char* path;
        bool isDir;
        const char* expected;
    };
    // In the FTP rows the first slash after the port ends the host and the second belongs to the
    // path; SFTP has just one. The isDir flag decides the ending whatever the path has: "/tmp/a
    // b/" as a file loses its slash, and "~" as a folder gains one without being escaped. A quoted
    // MVS name leaves only host and port, and a WebDAV account gets an empty URL.
    const Case cases[] = {
        {&ftp, "", true, "ftp://h:21/"},
        {&ftp, "", false, "ftp://h:21"},
        {&ftp, "/home/u", true, "ftp://h:21//home/u/"},
        {&ftp, "pub/a b \"q\" #1?.txt", false, "ftp://h:21//pub/a%20b%20%22q%22%20%231%3F.txt"},
        {&ftp, "/d\xc3\xa9j\xc3\xa0/", false, "ftp://h:21//d%C3%A9j%C3%A0"},
        {&ftps, "/x", true, "ftp://h:21//x/"},
        {&implicit, "/x", true, "ftps://h:21//x/"},
        {&sftp, "", true, "sftp://h:21/"},
        {&sftp, "~", true, "sftp://h:21/~/"},
        {&sftp, "/~/", true, "sftp://h:21/~/"},
        {&sftp, "/tmp/a b/", false, "sftp://h:21/tmp/a%20b"},
        {&mvs, "'USER.DATA'", false, "ftp://h:21"},
        {&webdav, "/x", true, ""},
    };
    // The paths are narrow literals holding UTF-8 bytes, so they are converted explicitly; a plain
    // conversion would depend on the locale.
    for (const Case& c : cases)
        EXPECT_EQ(BuildURL(*c.settings, "h", 21, wxString::FromUTF8(c.path), c.isDir), c.expected) << c.path;
}

// The names a listing read from bytes that are not UTF-8 go to the server in those bytes wherever they stand in a
// path: a folder inside an OpenVMS or Stratus VOS path too, while the UTF-8 names beside them stay UTF-8.
TEST(ServerPath, ListedNonUtf8NamesAreSentInTheirBytesInEachSyntax)
{
    struct Entry {
        const wchar_t* folder;
        const wchar_t* name;
        bool isDir;
    };
    struct Case {
        const char* name;
        ServerType serverType;
        std::vector<Entry> listed;
        const wchar_t* path;
        const char* expected;
    };
    const Case cases[] = {
        {"unix folder and file", ServerTypeUNIX, {{L"/pub", L"d\u00e9", true}, {L"/pub/d\u00e9", L"f\u00e9", false}},
         L"/pub/d\u00e9/f\u00e9", "ftp://h:21//pub/d%E9/f%E9"},
        {"unix UTF-8 file in a listed folder", ServerTypeUNIX, {{L"/pub", L"d\u00e9", true}},
         L"/pub/d\u00e9/caf\u00e9", "ftp://h:21//pub/d%E9/caf%C3%A9"},
        {"unix same text elsewhere", ServerTypeUNIX, {{L"/pub", L"d\u00e9", true}}, L"/d\u00e9/d\u00e9",
         "ftp://h:21//d%C3%A9/d%C3%A9"},
        {"vms folder", ServerTypeOpenVMS, {{L"DISK:[USER]", L"D\u00c9.DIR;1", true}}, L"DISK:[USER.D\u00c9]A.TXT;1",
         "ftp://h:21/DISK%3A%5BUSER.D%C9%5DA.TXT%3B1"},
        {"vms folder deeper", ServerTypeOpenVMS, {{L"DISK:[USER]", L"D\u00c9.DIR;1", true}},
         L"DISK:[USER.D\u00c9.\u00c9]A.TXT;1", "ftp://h:21/DISK%3A%5BUSER.D%C9.%C3%89%5DA.TXT%3B1"},
        {"vms folder and file", ServerTypeOpenVMS,
         {{L"DISK:[USER]", L"D\u00c9.DIR;1", true}, {L"DISK:[USER.D\u00c9]", L"N\u00c9.TXT;1", false}},
         L"DISK:[USER.D\u00c9]N\u00c9.TXT;1", "ftp://h:21/DISK%3A%5BUSER.D%C9%5DN%C9.TXT%3B1"},
        {"vos folder", ServerTypeStratusVOS, {{L"%sys#m1>home", L"d\u00e9", true}}, L"%sys#m1>home>d\u00e9>a.txt",
         "ftp://h:21/%25sys%23m1%3Ehome%3Ed%E9%3Ea.txt"},
        {"vos file below a UTF-8 folder", ServerTypeStratusVOS, {{L"%sys#m1>caf\u00e9", L"n\u00e9", false}},
         L"%sys#m1>caf\u00e9>n\u00e9", "ftp://h:21/%25sys%23m1%3Ecaf%C3%A9%3En%E9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionSettings settings;
        settings.serverType = c.serverType;
        // New for each row, since a name left from an earlier row could change the bytes expected
        // here.
        NonUtf8Names listed;
        for (const Entry& e : c.listed)
            listed.Add(BuildPathFromParts(c.serverType, e.folder, e.name, e.isDir));
        EXPECT_EQ(BuildURL(settings, "h", 21, c.path, false, UrlUse::Transfer, &listed), c.expected);
    }
}

// A name not among the listed ones goes in UTF-8, but for the U+DC80 to U+DCFF a folder side keeps a byte that is
// not UTF-8 as, which goes as that byte. A character that has no bytes makes the name unsendable, so that it is
// refused rather than sent as another name.
TEST(ServerPath, UnlistedNamesGoInUtf8ButForTheBytesASideKept)
{
    struct Case {
        const char* name;
        std::wstring path;
        const char* bytes; // null: not sendable
    };
    const Case cases[] = {
        {"letters beyond ASCII", L"/a/caf\u00e9.txt", "/a/caf\xc3\xa9.txt"},
        {"beyond the basic plane", L"/a/x\U0001F600", "/a/x\xf0\x9f\x98\x80"},
        {"a kept byte", std::wstring(L"/a/d") + wchar_t(0xDCE9) + L".txt", "/a/d\xe9.txt"},
        {"the lowest and highest kept bytes", std::wstring(L"/") + wchar_t(0xDC80) + wchar_t(0xDCFF), "/\x80\xff"},
        {"a well-formed character of the private planes", L"/a/x\U00100080", "/a/x\xf4\x80\x82\x80"},
        {"a low surrogate below the kept bytes", std::wstring(L"/a/d") + wchar_t(0xDC41) + L".txt", nullptr},
        {"a high surrogate", std::wstring(L"/a/d") + wchar_t(0xD800) + L".txt", nullptr},
        {"beyond U+10FFFF", std::wstring(L"/a/d") + wchar_t(0x110000) + L".txt", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path(c.path);
        // The bytes are compared only for a name that can be sent. With no listed names passed,
        // only the kept bytes can depart from UTF-8.
        EXPECT_EQ(RemoteNameSendable(path), c.bytes != nullptr);
        if (c.bytes) {
            EXPECT_EQ(RemotePathBytes(ServerTypeUNIX, path, nullptr), c.bytes);
        }
    }
}

// A path asked for before its folders were listed: the folders to list are those naming a component a listing
// could have read from ISO-8859-1 (letters beyond ASCII, none beyond that set) and has not listed yet.
TEST(ServerPath, TheFoldersToListNameEachComponentThatMayBeListedInOtherBytes)
{
    // Only the "folder known" row uses this set; the others start from the empty one.
    NonUtf8Names listed;
    listed.Add(L"/pub/d\u00e9/");
    struct Case {
        const char* name;
        ServerType serverType;
        const wchar_t* path;
        const NonUtf8Names* listed;
        std::vector<wxString> folders;
    };
    const NonUtf8Names none;
    const Case cases[] = {
        {"ascii", ServerTypeUNIX, L"/pub/a/b.txt", &none, {}},
        {"folder and file", ServerTypeUNIX, L"/pub/d\u00e9/f\u00e9", &none, {L"/pub/", L"/pub/d\u00e9/"}},
        {"folder known", ServerTypeUNIX, L"/pub/d\u00e9/f\u00e9", &listed, {L"/pub/d\u00e9/"}},
        {"beyond ISO-8859-1", ServerTypeUNIX, L"/pub/\u0101/f\u00e9", &none, {L"/pub/\u0101/"}},
        {"top", ServerTypeUNIX, L"/\u00e9.txt", &none, {L"/"}},
        {"vms", ServerTypeOpenVMS, L"DISK:[USER.D\u00c9]N\u00c9.TXT;1", &none,
         {L"DISK:[USER]/", L"DISK:[USER.D\u00c9]/"}},
        {"vms volume top", ServerTypeOpenVMS, L"DISK:[\u00c9]A.TXT", &none, {}},
        {"vos", ServerTypeStratusVOS, L"%sys#m1>d\u00e9>n\u00e9", &none, {L"%sys#m1/", L"%sys#m1>d\u00e9/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldersNamingUnlisted(c.serverType, c.path, *c.listed), c.folders) << c.name;
}

} // namespace
} // namespace vdtest
