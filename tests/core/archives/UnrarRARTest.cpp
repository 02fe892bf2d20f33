// Listing and extracting RAR archives through the real lsar and unar, with archives written by the stored-member
// generator; hostile members, cut archives, limits and the password road included.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "archives/UnrarRAR.h"
#include "foundation/system/ProcessLaunch.h"
#include "support/FakeProgram.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/StoredRar.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace unrar_test {

// Reads the path's bytes as UTF-8 whatever the locale, so that a name such as "grüße/naïve.txt"
// reaches the tools and the comparisons unchanged.
wxString Wide(const fs::path& p) { return wxString::FromUTF8(p.string()); }

// The order matters: a member's position here is the index the listing must report for it. "../x"
// is the one name that must be refused, and several tests single it out by that spelling. A member
// added here also has to be added to the tree expected in MembersExtractByIndexWhateverTheirNames.
const std::vector<vdtest::StoredRarMember> kMembers = {
    {"plain.txt", "hello\n"},
    {"with blank.txt", "b l a n k"},
    {"[a].txt", "bracket"},
    {"grüße/naïve.txt", "unicode"},
    {"dir", "", true},
    {"dir/in.txt", "inside"},
    {"../x", "evil"},
};

// Plays the user: hands out the given answers in order, then declines. The flags record every
// call, the declined one included, so two answers that both fail leave three flags, {false, true,
// true}, while m_asked stops at 2.
class ListedAnswers : public ArchivePasswordAsker {
public:
    explicit ListedAnswers(std::vector<std::string> answers) : m_answers(std::move(answers)) {}
    bool Ask(wxString& sPassword, bool bWrongBefore) override
    {
        // Recorded before the check for a remaining answer; otherwise the call that ends the
        // asking would leave no trace.
        m_wrongFlags.push_back(bWrongBefore);
        if (m_asked >= m_answers.size())
            return false;
        sPassword = wxString::FromUTF8(m_answers[m_asked++]);
        return true;
    }
    // Counts the answers handed out, not the calls. It is also the position of the next answer.
    size_t m_asked = 0;
    std::vector<bool> m_wrongFlags;

private:
    std::vector<std::string> m_answers;
};

// Gives each test its own archive of kMembers in a fresh temporary folder. A failed write in SetUp
// is fatal, so the test body does not run on a missing archive. The unpack folder is only named
// here, not created.
class UnrarRARTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(vdtest::StoredRar::Write(m_archive.string(), kMembers)); }

    // Must stay declared before the two paths below: members are initialised in order of
    // declaration, and both paths are built from this one.
    vdtest::TempDir m_tmp;
    fs::path m_archive = m_tmp / "set.rar";
    fs::path m_unpack = m_tmp / "unpack";
};

TEST_F(UnrarRARTest, ListingGivesEveryMemberWithItsIndexSizeAndKind)
{
    // A zone other than the machine's: the listed times must still be the members' own clock times.
    vdtest::ScopedEnv zone("TZ", std::string("Asia/Tokyo"));
    stRarArchiveData data;
    data.wsPath_ = Wide(m_archive);
    ASSERT_TRUE(CUnrarRAR::GetRarListing(data));
    // The call's return value does not tell whether the listing worked: it is true for a cut
    // archive too. The outcome is in iResult_, where 0 means success.
    ASSERT_EQ(data.iResult_, 0);
    EXPECT_FALSE(data.bNeedPassword_);
    ASSERT_EQ(data.vFilesFromArchive.size(), kMembers.size());
    for (size_t i = 0; i < kMembers.size(); ++i) {
        const RARHeaderDataEx& m = data.vFilesFromArchive[i];
        SCOPED_TRACE(kMembers[i].name);
        EXPECT_EQ(m.FileNameW.utf8_string(), kMembers[i].name);
        EXPECT_EQ(m.lIndex, static_cast<long>(i));
        EXPECT_EQ(m.Size(), kMembers[i].folder ? 0u : kMembers[i].data.size());
        EXPECT_EQ(m.FileAttr, kMembers[i].folder ? kRarFolderAttr : kRarFileAttr);
        // A refused member is still listed, with its reason in sRefused. Leaving it out would
        // shift the positions compared with the indexes above.
        EXPECT_EQ(m.sRefused.empty(), kMembers[i].name != "../x");
        EXPECT_EQ(m.FileTime, vdtest::StoredRar::kDosTime);
    }
    // A second listing with the same record adds to what the first left.
    ASSERT_TRUE(CUnrarRAR::GetRarListing(data));
    // Seven members listed twice give 14 entries, so a caller who reuses a record for a fresh
    // listing has to empty it first.
    EXPECT_EQ(data.vFilesFromArchive.size(), 2 * kMembers.size());
}

TEST_F(UnrarRARTest, MembersExtractByIndexWhateverTheirNames)
{
    // The names are chosen to go wrong if they were passed on as patterns or split at blanks:
    // "[a].txt" read as a wildcard matches "a.txt" and not itself.
    for (const vdtest::StoredRarMember& m : kMembers) {
        if (m.name == "../x")
            continue;
        SCOPED_TRACE(m.name);
        CUnrarRAR rar;
        wxString password;
        ASSERT_EQ(rar.Unrar(Wide(m_archive), Wide(m_unpack), wxString::FromUTF8(m.name), password), 1)
            << rar.LastError();
        const fs::path out = m_unpack / fs::u8path(m.name);
        // A folder member has no bytes to compare; extracting it must leave a directory of that
        // name.
        if (m.folder)
            EXPECT_TRUE(fs::is_directory(out));
        else
            EXPECT_EQ(vdtest::readBytes(out), m.data);
    }
    // Nothing but the members: no staging folder left, no name that unar would have made up.
    EXPECT_EQ(vdtest::Tree(m_unpack),
              (std::vector<std::string>{"[a].txt", "dir", "dir/in.txt", "grüße", "grüße/naïve.txt", "plain.txt",
                                        "with blank.txt"}));
}

TEST_F(UnrarRARTest, HostileAndMissingMembersAreRefused)
{
    const fs::path canary = m_tmp / "canary";
    fs::create_directories(canary);
    // One level deeper than the other tests unpack. "../x" taken literally from here would land at
    // m_unpack/x, still within the temporary folder, where the check below can find it.
    const fs::path inside = m_unpack / "inside";
    struct Case {
        std::string member;
        std::string why;
    } cases[] = {
        {"../x", "leave the unpack folder"},
        {"nothere.txt", "no such member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        CUnrarRAR rar;
        wxString password;
        EXPECT_EQ(rar.Unrar(Wide(m_archive), Wide(inside), c.member, password), 0);
        EXPECT_TRUE(rar.LastError().Contains(c.why)) << rar.LastError();
    }
    EXPECT_TRUE(fs::is_empty(canary));
    EXPECT_FALSE(fs::exists(m_unpack / "x"));
    // The member must not turn up inside the unpack folder either, with its ".." replaced by an
    // ordinary folder name.
    EXPECT_FALSE(fs::exists(inside / "__Parent__"));
}

TEST_F(UnrarRARTest, ALinkInTheUnpackFolderIsNotFollowed)
{
    // A folder of the member's path replaced by a link to somewhere else must not receive the member.
    const fs::path elsewhere = m_tmp / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(m_unpack);
    // The link stands where the extraction needs the folder "dir", so "dir/in.txt" joined to the
    // unpack path and simply opened would be written into elsewhere.
    fs::create_directory_symlink(elsewhere, m_unpack / "dir");
    CUnrarRAR rar;
    wxString password;
    EXPECT_EQ(rar.Unrar(Wide(m_archive), Wide(m_unpack), "dir/in.txt", password), 0);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(UnrarRARTest, AMemberPastTheLimitsIsNotWritten)
{
    CUnrarRAR rar;
    // The second limit is the one under test: plain.txt holds 6 bytes ("hello" and a line feed),
    // past the 3 allowed.
    rar.SetLimits(ExtractionLimits{0, 3});
    wxString password;
    EXPECT_EQ(rar.Unrar(Wide(m_archive), Wide(m_unpack), "plain.txt", password), 0);
    EXPECT_TRUE(rar.LastError().Contains("limits")) << rar.LastError();
    EXPECT_FALSE(fs::exists(m_unpack / "plain.txt"));
}

TEST_F(UnrarRARTest, ACutArchiveListsNothingAndExtractsNothing)
{
    const std::string whole = vdtest::readBytes(m_archive);
    // plain.txt is the first of seven members and lies before the cut, so its bytes are all there.
    // The listing must still come back empty rather than hold the members read before the damage.
    const fs::path cut = m_tmp.write("cut.rar", whole.substr(0, whole.size() / 2));
    stRarArchiveData data;
    data.wsPath_ = Wide(cut);
    ASSERT_TRUE(CUnrarRAR::GetRarListing(data));
    EXPECT_NE(data.iResult_, 0);
    EXPECT_TRUE(data.vFilesFromArchive.empty());
    CUnrarRAR rar;
    wxString password;
    EXPECT_EQ(rar.Unrar(Wide(cut), Wide(m_unpack), "plain.txt", password), 0);
    EXPECT_FALSE(fs::exists(m_unpack / "plain.txt"));
}

// Feeds ParseListing JSON directly, without running a tool. Two outcomes are kept apart: a
// document that is broken or incomplete fails as a whole and yields no members, while a
// well-formed entry that must not be extracted parses and carries a reason in sRefused.
TEST(UnrarRARListing, ParsesWhatTheListingPrints)
{
    struct Case {
        const char* what;
        std::string json;
        bool ok;
        // 64 bits wide for the first case: 5368709120 is 5 GiB, and cut to 32 bits it would read
        // as 1073741824, a believable but wrong size.
        std::uint64_t size;
        const char* refused; // part of the reason, or "" for a usable member
    } cases[] = {
        {"4 GiB and more sized right",
         R"({"lsarContents":[{"XADFileName":"big","XADIndex":0,"XADFileSize":5368709120}]})", true, 5368709120ull, ""},
        {"escaped name", R"({"lsarContents":[{"XADFileName":"a\u00e9\"b","XADIndex":0,"XADFileSize":1}]})", true, 1,
         ""},
        {"link", R"({"lsarContents":[{"XADFileName":"l","XADIndex":0,"XADIsLink":1,"XADLinkDestination":"/etc"}]})",
         true, 0, "link"},
        {"absolute", R"({"lsarContents":[{"XADFileName":"/abs","XADIndex":0}]})", true, 0, "leave"},
        {"inner dots", R"({"lsarContents":[{"XADFileName":"a/../../x","XADIndex":0}]})", true, 0, "leave"},
        {"listing stopped early", R"({"lsarContents":[{"XADFileName":"a","XADIndex":0}],"lsarError":2})", false, 0,
         ""},
        {"no index", R"({"lsarContents":[{"XADFileName":"a"}]})", false, 0, ""},
        {"cut document", R"({"lsarContents":[{"XADFileName":"a","XADIndex":0})", false, 0, ""},
        {"too deep", std::string(100, '[') + std::string(100, ']'), false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxArrayString lines;
        lines.Add(wxString::FromUTF8(c.json));
        std::vector<RARHeaderDataEx> members;
        ASSERT_EQ(CUnrarRAR::ParseListing(lines, members), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(members.empty());
            continue;
        }
        ASSERT_EQ(members.size(), 1u);
        EXPECT_EQ(members[0].Size(), c.size);
        // Compared on its own because the text check below cannot fail for a usable member: it
        // would pass even if a reason had been given.
        EXPECT_EQ(members[0].sRefused.empty(), std::string(c.refused).empty());
        EXPECT_TRUE(members[0].sRefused.Contains(c.refused));
    }
    wxArrayString escaped;
    escaped.Add(R"({"lsarContents":[{"XADFileName":"a\u00e9\"b","XADIndex":0}]})");
    std::vector<RARHeaderDataEx> members;
    ASSERT_TRUE(CUnrarRAR::ParseListing(escaped, members));
    EXPECT_EQ(members[0].FileNameW, wxString::FromUTF8("a\xc3\xa9\"b"));
}

TEST(UnrarRARTools, APasswordReachesTheListingWholeAndIsAskedAgainWhenWrong)
{
    vdtest::TempDir tmp;
    const fs::path bin = tmp / "bin";
    fs::create_directories(bin);
    // Every run fails with the same message, whatever password it is given, so the asking goes on
    // until the asker declines.
    vdtest::WriteFakeProgram(bin, "lsar", 1, "echo 'This archive requires a password' >&2");
    const char* oldPath = std::getenv("PATH");
    // The fake's folder goes in front of the old PATH instead of replacing it: lsar resolves to
    // the fake, and other programs are still found.
    vdtest::ScopedEnv path("PATH", bin.string() + ":" + (oldPath ? oldPath : "/usr/bin:/bin"));
    // A blank, both kinds of quote and a backslash: each would be split, dropped or altered if the
    // command passed through a shell unquoted.
    const std::string secret = "a b'\"\\x";
    ListedAnswers answers({"first", secret});
    CUnrarRAR rar;
    rar.SetPasswordAsker(&answers);
    wxString password;
    std::vector<RARHeaderDataEx> members;
    EXPECT_EQ(rar.List(Wide(tmp / "locked.rar"), password, members), 0);
    EXPECT_EQ(answers.m_asked, 2u);
    // Run without a password, ask (false), run with "first", ask (true), run with the secret, ask
    // (true) and get no answer. The third flag belongs to that last, declined call.
    EXPECT_EQ(answers.m_wrongFlags, (std::vector<bool>{false, true, true}));
    const auto args = vdtest::RecordedArgs(bin, "lsar");
    ASSERT_TRUE(args);
    // These are the arguments of the last run, hence the second answer. The "--" ends the options,
    // so that an archive whose name starts with a dash is not taken for one.
    EXPECT_EQ(*args, (std::vector<std::string>{"-j", "-nr", "-p", secret, "--", (tmp / "locked.rar").string()}));
    EXPECT_FALSE(rar.LastError().Contains("first"));
    EXPECT_FALSE(rar.LastError().utf8_string().find(secret) != std::string::npos);
}

TEST(UnrarRARTools, APasswordReachesTheExtractionWholeAndAFailedRunFails)
{
    vdtest::TempDir tmp;
    ASSERT_TRUE(vdtest::StoredRar::Write((tmp / "a.rar").string(), {{"f", "x"}}));
    const fs::path bin = tmp / "bin";
    fs::create_directories(bin);
    // Only unar is replaced. The member's index still comes from the real lsar, so the failure
    // under test is that of the extraction alone.
    vdtest::WriteFakeProgram(bin, "unar", 1);
    const char* oldPath = std::getenv("PATH");
    vdtest::ScopedEnv path("PATH", bin.string() + ":" + (oldPath ? oldPath : "/usr/bin:/bin"));
    // Starts like an option on purpose: it must arrive as the value of -p, in one piece, and not
    // be read as a switch of its own.
    const std::string secret = "-p x 'y' \\z";
    CUnrarRAR rar;
    wxString password = wxString::FromUTF8(secret);
    EXPECT_EQ(rar.Unrar(Wide(tmp / "a.rar"), Wide(tmp / "unpack"), "f", password), 0);
    EXPECT_EQ(rar.LastError().utf8_string().find(secret), std::string::npos);
    auto args = vdtest::RecordedArgs(bin, "unar");
    ASSERT_TRUE(args);
    // Fatal, because the next line writes to element 3 and needs it to exist.
    ASSERT_EQ(args->size(), 10u);
    (*args)[3] = "STAGING"; // a fresh folder per extraction
    // The final "0" is the index of member "f" as listed, and -i makes unar read it as an index.
    // The member's name appears nowhere in the command.
    EXPECT_EQ(*args, (std::vector<std::string>{"-q", "-D", "-o", "STAGING", "-p", secret, "-i", "--",
                                               (tmp / "a.rar").string(), "0"}));
    EXPECT_EQ(vdtest::Tree(tmp / "unpack"), std::vector<std::string>{});
}

TEST(UnrarRARTools, MissingProgramsFailTheListingAndTheExtraction)
{
    vdtest::TempDir tmp;
    ASSERT_TRUE(vdtest::StoredRar::Write((tmp / "a.rar").string(), {{"f", "x"}}));
    // Points PATH at a folder that was never created, so neither lsar nor unar can be found.
    vdtest::ScopedEnv path("PATH", (tmp / "nothing").string());
    stRarArchiveData data;
    data.wsPath_ = Wide(tmp / "a.rar");
    ASSERT_TRUE(CUnrarRAR::GetRarListing(data));
    EXPECT_NE(data.iResult_, 0);
    EXPECT_TRUE(data.vFilesFromArchive.empty());
    CUnrarRAR rar;
    wxString password;
    EXPECT_EQ(rar.Unrar(Wide(tmp / "a.rar"), Wide(tmp / "unpack"), "f", password), 0);
}

TEST(UnrarRARTools, RunsGoThroughTheHopWhenOneIsSet)
{
    vdtest::TempDir tmp;
    ASSERT_TRUE(vdtest::StoredRar::Write((tmp / "a.rar").string(), {{"f", "x"}}));
    int hops = 0;
    // The hop is handed the work as a callable and has to call it, or the tool would not run. It
    // is set on the class, not on one object, so it applies to every CUnrarRAR until it is
    // cleared.
    CUnrarRAR::SetToolHop([&](const std::function<void()>& run) {
        ++hops;
        run();
    });
    CUnrarRAR rar;
    wxString password;
    const int ok = rar.Unrar(Wide(tmp / "a.rar"), Wide(tmp / "unpack"), "f", password);
    // Cleared before any check: the hop refers to the local counter, which is gone once the test
    // returns, and later tests would otherwise still run through it. That is why the result is
    // first kept in ok.
    CUnrarRAR::SetToolHop({});
    EXPECT_EQ(ok, 1) << rar.LastError();
    EXPECT_EQ(hops, 2); // one listing, one extraction
    EXPECT_EQ(vdtest::readBytes(tmp / "unpack" / "f"), "x");
}

// Locked archives through the real lsar and unar. A password of quotes, blanks and a non-ASCII letter shows that
// it reaches the tools whole.
const std::string kSecret = "s3 cr\xc3\xa9t'\"";
// The 20 bytes of plain.txt are no multiple of the 16-byte AES block, so they are stored padded to
// 32. A listing that reported the stored size would therefore show up in the size check.
const std::vector<vdtest::StoredRarMember> kLockedMembers = {{"plain.txt", "hello, locked world\n"},
                                                             {"dir/in.txt", "inside"}};

// True when some file below the folder holds the bytes.
bool AnyFileHolds(const fs::path& folder, const std::string& bytes)
{
    // The error_code forms keep the walk from throwing. A folder that cannot be opened, or an
    // error on the way, ends the walk with false, the same answer as for bytes not found. File
    // contents are searched, not names.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && vdtest::readBytes(it->path()).find(bytes) != std::string::npos)
            return true;
    }
    return false;
}

// Whether the installed unar opens the format's AES encryption at all: its key derivation differs from the
// format's in some builds, which then refuse the right password like any other.
bool UnarDecryptsLockedRar(const fs::path& archive, const fs::path& into)
{
    wxArrayString argv, output, errors;
    for (const char* a : {"-q", "-o"})
        argv.Add(a);
    argv.Add(Wide(into));
    argv.Add("-p");
    argv.Add(wxString::FromUTF8(kSecret));
    argv.Add("--");
    argv.Add(Wide(archive));
    argv.Insert(CUnrarRAR::GetWinRARPath(false), 0);
    const long status = korta_util::RunAndCapture(argv, output, &errors, nullptr);
    std::error_code ec;
    // The probe's output is removed whether or not it worked, so that the caller's later search of
    // the temporary folder does not meet it.
    fs::remove_all(into, ec);
    return status == 0;
}

TEST(UnrarRARLocked, TheWriterKeysTheCipherAsTheFormatDoes)
{
    // Published reference blocks of archives with encrypted headers: salt, the first 16 encrypted bytes and the
    // password; each opens to the end-of-archive header.
    struct Case {
        const char* salt;
        const char* block;
        const char* password;
    };
    const Case cases[] = {{"b109105f5fe0b899", "d4f96690b1a8fe1f120b0290a85a2121", "test"},
                          {"42ff7e92f24fb2f8", "9d8516c8c847f1b941a0feef064aaf0d", "1234"}};
    // Turns each pair of hex digits into one byte: "b109" becomes b1 09. The 16 digits of a salt
    // give 8 bytes, and the 32 of a block give 16.
    const auto bytes = [](const std::string& hex) {
        std::string out;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        std::array<unsigned char, 16> key{}, iv{};
        vdtest::StoredRar::DeriveKey(c.password, bytes(c.salt), key, iv);
        const std::string block = bytes(c.block);
        // Owned by a smart pointer because the ASSERT lines below return from the test early; the
        // context is freed on those paths too.
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
        ASSERT_EQ(EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()), 1);
        // The block is a bare piece of the archive without the padding OpenSSL expects at the end.
        // With padding left on, the update would hold this block back and report 0 bytes instead
        // of 16.
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
        unsigned char plain[16];
        int n = 0;
        ASSERT_EQ(EVP_DecryptUpdate(ctx.get(), plain, &n, reinterpret_cast<const unsigned char*>(block.data()), 16), 1);
        ASSERT_EQ(n, 16);
        // The length 7 is given because the header contains zero bytes, at which a plain C string
        // would stop. The other 9 bytes of the block are filler and are not compared.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(plain), 7), std::string("\xc4\x3d\x7b\x00\x40\x07\x00", 7));
    }
}

TEST(UnrarRARLocked, LockedNamesAskForAPasswordAgainUntilTheAskerGivesUp)
{
    vdtest::TempDir tmp;
    const fs::path archive = tmp / "locked.rar";
    // With true the member names are locked as well, so the listing itself needs the password.
    // With false, as in the next test, only the members' data is.
    ASSERT_TRUE(vdtest::StoredRar::Write(archive.string(), kLockedMembers, {kSecret, true}));
    vdtest::LogCapture log;
    CUnrarRAR rar;
    wxString password;
    std::vector<RARHeaderDataEx> members;
    // Without an asker the listing fails and says why.
    EXPECT_EQ(rar.List(Wide(archive), password, members), 0);
    EXPECT_TRUE(rar.LastError().Contains("needs a password")) << rar.LastError();
    ListedAnswers answers({"wrong", "wrong again"});
    rar.SetPasswordAsker(&answers);
    EXPECT_EQ(rar.List(Wide(archive), password, members), 0);
    EXPECT_EQ(answers.m_wrongFlags, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(members.empty());
    // Both answers contain "wrong", so this one search would find either of them in the message.
    EXPECT_FALSE(rar.LastError().Contains("wrong")) << rar.LastError();
    EXPECT_FALSE(log.text.Contains("wrong")) << log.text;
}

TEST(UnrarRARLocked, ALockedMemberAsksForItsPasswordAndAWrongOneWritesNothing)
{
    vdtest::TempDir tmp;
    const fs::path archive = tmp / "data.rar";
    ASSERT_TRUE(vdtest::StoredRar::Write(archive.string(), kLockedMembers, {kSecret, false}));
    // The names are open: the listing needs no password and tells which members are locked.
    CUnrarRAR rar;
    wxString password;
    std::vector<RARHeaderDataEx> members;
    ASSERT_EQ(rar.List(Wide(archive), password, members), 1) << rar.LastError();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_TRUE(members[0].bEncrypted && members[1].bEncrypted);
    EXPECT_EQ(members[0].Size(), kLockedMembers[0].data.size()) << "the size before padding";

    vdtest::LogCapture log;
    ListedAnswers answers({"first guess", "second guess"});
    rar.SetPasswordAsker(&answers);
    EXPECT_EQ(rar.Unrar(Wide(archive), Wide(tmp / "unpack"), "plain.txt", password), 0);
    EXPECT_EQ(answers.m_wrongFlags, (std::vector<bool>{false, true, true}));
    // The password goes in and out: it is filled in only when one has opened the archive, and a
    // caller passes it on to the next extraction. A failed guess left here would be tried again.
    EXPECT_TRUE(password.empty()) << "no password came back as the one that worked";
    EXPECT_EQ(vdtest::Tree(tmp / "unpack"), std::vector<std::string>{}) << "nothing staged or placed stays";
    EXPECT_FALSE(rar.LastError().Contains("guess")) << rar.LastError();
    EXPECT_FALSE(log.text.Contains("guess")) << log.text;
    // Without an asker a locked member fails at once.
    CUnrarRAR alone;
    EXPECT_EQ(alone.Unrar(Wide(archive), Wide(tmp / "unpack"), "plain.txt", password), 0);
    EXPECT_TRUE(alone.LastError().Contains("needs a password")) << alone.LastError();
}

TEST(UnrarRARLocked, TheRightPasswordListsAndExtractsAndIsKeptNowhere)
{
    vdtest::TempDir tmp;
    const fs::path archive = tmp / "locked.rar";
    ASSERT_TRUE(vdtest::StoredRar::Write(archive.string(), kLockedMembers, {kSecret, true}));
    if (!UnarDecryptsLockedRar(archive, tmp / "probe"))
        GTEST_SKIP() << "the installed unar does not decrypt AES-locked RAR 4 archives";
    vdtest::LogCapture log;
    // The names are locked, so the listing does the asking: first without a password, then with
    // "wrong", then with the secret. The extraction that follows reuses the secret, which is why
    // only two flags are expected.
    ListedAnswers answers({"wrong", kSecret});
    CUnrarRAR rar;
    rar.SetPasswordAsker(&answers);
    wxString password;
    ASSERT_EQ(rar.Unrar(Wide(archive), Wide(tmp / "unpack"), "dir/in.txt", password), 1) << rar.LastError();
    EXPECT_EQ(vdtest::readBytes(tmp / "unpack" / "dir" / "in.txt"), "inside");
    EXPECT_EQ(answers.m_wrongFlags, (std::vector<bool>{false, true}));
    EXPECT_EQ(password.utf8_string(), kSecret);
    // The next member goes with the password that worked, asking nothing.
    ASSERT_EQ(rar.Unrar(Wide(archive), Wide(tmp / "unpack"), "plain.txt", password), 1) << rar.LastError();
    EXPECT_EQ(vdtest::readBytes(tmp / "unpack" / "plain.txt"), kLockedMembers[0].data);
    EXPECT_EQ(answers.m_asked, 2u);
    // Covers the archive, the unpacked members and anything staged in between. It looks for the
    // password as plain bytes.
    EXPECT_FALSE(AnyFileHolds(tmp.path(), kSecret));
    EXPECT_EQ(log.text.utf8_string().find(kSecret), std::string::npos) << log.text;
}

} // namespace unrar_test
