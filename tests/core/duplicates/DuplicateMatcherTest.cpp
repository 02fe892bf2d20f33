// The matching of found files into groups: keys, group numbers and which file joins which group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateMatcher.h"
#include "support/ScopedLocale.h"
#include "support/TempDir.h"

namespace {

// Builds the record from its arguments alone and never touches the disk, so a test may give paths
// that don't exist. Nothing checks the size against the file: a content test has to pass one that
// fits. Both times default to the same moment, so files differ by date only where a test passes
// another.
stDupFileData File(const std::string& path, std::uint64_t size, time_t modified = 1700000000,
                   time_t created = 1700000000)
{
    stDupFileData f;
    f.sFilePath = wxString::FromUTF8(path);
    f.ullFileSize = size;
    f.dtDateModificationTime = wxDateTime(modified);
    f.dtDateCreationTime = wxDateTime(created);
    return f;
}

// The groups as "key: path path ...", in key order.
std::vector<std::string> Groups(const DuplicateMatcher& m)
{
    // Flattens each group to one string, so a single comparison covers keys, members and the order
    // of both. Files without a partner must not show up here: the tests below expect an empty list
    // when nothing matches.
    std::vector<std::string> out;
    for (const auto& [key, files] : m.Groups()) {
        std::string row = key.ToStdString() + ":";
        for (const stDupFileData& f : files)
            row += " " + f.sFilePath.ToStdString();
        out.push_back(row);
    }
    return out;
}

using Rows = std::vector<std::string>;

TEST(DuplicateMatcher, NamesMatchWithTheirCaseAndExtensionOptions)
{
    struct Case {
        const char* name;
        int ignoreCase, ignoreExtension;
        std::vector<std::string> paths;
        Rows groups;
    };
    // With the extension ignored, plan.doc and plan.pdf both get the key "plan", while .profile
    // keeps its whole name because its only dot is the leading one. The expected rows stand in key
    // order, so ".profile" precedes "plan".
    const Case cases[] = {
        {"ignore case", 1, 0, {"/a/Report.TXT", "/b/report.txt", "/c/other.txt"}, {"report.txt: /a/Report.TXT /b/report.txt"}},
        {"case kept", 0, 0, {"/a/Report.TXT", "/b/report.txt"}, {}},
        {"ignore extension", 0, 1, {"/a/plan.doc", "/b/plan.pdf", "/c/.profile", "/d/.profile"},
         {".profile: /c/.profile /d/.profile", "plan: /a/plan.doc /b/plan.pdf"}},
        {"third joins", 0, 0, {"/a/x", "/b/x", "/c/x"}, {"x: /a/x /b/x /c/x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdxDuplicateCriteria criteria;
        criteria.m_bFileName = 1;
        criteria.m_bIgnoreCase = c.ignoreCase;
        criteria.m_bIgnoreExtension = c.ignoreExtension;
        // A matcher gathers groups over its whole life, so each case needs its own, or files of
        // the case before would join in.
        DuplicateMatcher m(criteria);
        for (const std::string& p : c.paths)
            m.StoreFile(File(p, 10));
        EXPECT_EQ(Groups(m), c.groups);
    }
}

// File names are no Turkish prose: a Turkish locale lowers "I" to a dotless i, yet names still match
// ignoring case there.
TEST(DuplicateMatcher, NamesMatchIgnoringCaseUnderATurkishLocale)
{
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    // Both settings are run because the key differs: "index.html" with the extension kept, "index"
    // without it.
    for (const int ignoreExtension : {0, 1}) {
        vdxDuplicateCriteria criteria;
        criteria.m_bFileName = 1;
        criteria.m_bIgnoreCase = 1;
        criteria.m_bIgnoreExtension = ignoreExtension;
        DuplicateMatcher m(criteria);
        m.StoreFile(File("/a/INDEX.HTML", 10));
        m.StoreFile(File("/b/index.html", 10));
        const std::string key = ignoreExtension ? "index" : "index.html";
        EXPECT_EQ(Groups(m), Rows{key + ": /a/INDEX.HTML /b/index.html"}) << "ignoring the extension: " << ignoreExtension;
    }
}

TEST(DuplicateMatcher, SizesMatchToTheHundredthOfTheUnitShown)
{
    struct Case {
        const char* name;
        std::vector<std::uint64_t> sizes;
        Rows groups;
    };
    // Sizes are cut to hundredths, not rounded: 1000 / 1024 = 0.976 and 1001 / 1024 = 0.977 both
    // give 0.97 KB. The unit changes only above 1024 KB, so 1048576 bytes still has the key
    // "1024.00 KB" and one byte more gives "1.00 MB".
    const Case cases[] = {
        {"1000 and 1001 bytes", {1000, 1001}, {"Size<0.97 KB>: /f0 /f1"}},
        {"exactly 1024 KB", {1048576, 1048576}, {"Size<1024.00 KB>: /f0 /f1"}},
        {"just above 1024 KB", {1048577, 1048580}, {"Size<1.00 MB>: /f0 /f1"}},
        // 1 KB and 1 MB both round to 100 hundredths, of different units: not the same size.
        {"1 KB against 1 MB", {1024, 1048577}, {}},
        {"far apart", {10, 5000}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdxDuplicateCriteria criteria;
        criteria.m_bFileSize = 1;
        DuplicateMatcher m(criteria);
        for (size_t i = 0; i < c.sizes.size(); ++i)
            m.StoreFile(File("/f" + std::to_string(i), c.sizes[i]));
        EXPECT_EQ(Groups(m), c.groups);
    }
}

TEST(DuplicateMatcher, SizeLimitsHoldTheNewFileOnly)
{
    vdxDuplicateCriteria criteria;
    criteria.m_bFileSize = 1;
    criteria.m_bMinFileSize = 1;
    // The limit is a number plus a unit, here 1 KB. The two files of 1000 bytes fall below it and
    // form no group, although their sizes match.
    criteria.m_dbMinFileValue = 1;
    criteria.m_sMinFileType = "KB";
    DuplicateMatcher m(criteria);
    m.StoreFile(File("/small1", 1000));
    m.StoreFile(File("/small2", 1000));
    m.StoreFile(File("/big1", 4096));
    m.StoreFile(File("/big2", 4096));
    EXPECT_EQ(Groups(m), Rows({"Size<4.00 KB>: /big1 /big2"}));

    vdxDuplicateCriteria capped;
    capped.m_bFileSize = 1;
    capped.m_bMaxFileSize = 1;
    capped.m_dbMaxFileValue = 1;
    capped.m_sMaxFileType = "MB";
    DuplicateMatcher n(capped);
    // 2 << 20 is 2 MB, over the 1 MB cap; 512 << 10 is 524288 bytes, or 512 KB, under it. Only the
    // second pair may form a group.
    n.StoreFile(File("/a", 2 << 20));
    n.StoreFile(File("/b", 2 << 20));
    n.StoreFile(File("/c", 512 << 10));
    n.StoreFile(File("/d", 512 << 10));
    EXPECT_EQ(Groups(n), Rows({"Size<512.00 KB>: /c /d"}));
}

TEST(DuplicateMatcher, ContentGroupsAreNumberedInTheOrderTheirFirstMatchIsMade)
{
    vdtest::TempDir dir;
    // a and b have the same length and differ in the last byte only, so size cannot tell them
    // apart.
    const std::string a(1000, 'a'), b = std::string(999, 'a').append("b"), c(70000, 'c');
    std::string c2 = c;
    c2[69999] = 'd'; // differs after the first block
    const auto put = [&](const char* n, const std::string& bytes) { return dir.write(n, bytes).string(); };
    const std::string A = put("A", a), B = put("B", b), A2 = put("A2", a), C = put("C", c), C2 = put("C2", c2),
                      C3 = put("C3", c), E1 = put("E1", ""), E2 = put("E2", "");

    vdxDuplicateCriteria criteria;
    criteria.m_bFileContent = 1;
    DuplicateMatcher m(criteria);
    // A number is given out when a second file matches, not when a file is first seen: A2 makes
    // Group1, C3 makes Group2 and E2 makes Group3. B and C2 find no partner and use up no number.
    // Two empty files count as equal content.
    for (const std::string& p : {A, B, A2, C, C2, C3, E1, E2})
        m.StoreFile(File(p, static_cast<std::uint64_t>(std::filesystem::file_size(p))));
    EXPECT_EQ(Groups(m), Rows({"<Content> Group1: " + A + " " + A2, "<Content> Group2: " + C + " " + C3,
                               "<Content> Group3: " + E1 + " " + E2}));

    // With sizes the key leads with the size part; the first file of its size joins nothing it differs from.
    vdxDuplicateCriteria sized;
    sized.m_bFileSize = 1;
    sized.m_bFileContent = 1;
    DuplicateMatcher s(sized);
    // B has the size of A but other bytes, so it must stay out of the group that A2 then forms
    // with A.
    for (const std::string& p : {A, B, A2})
        s.StoreFile(File(p, 1000));
    EXPECT_EQ(Groups(s), Rows({"Size<0.97 KB>/<Content> Group1: " + A + " " + A2}));
}

TEST(DuplicateMatcher, DatesRenumberContentGroupsAndNoDateKindMatchesNothing)
{
    vdtest::TempDir dir;
    const std::string P = dir.write("P", "same").string(), Q = dir.write("Q", "same").string(),
                      R = dir.write("R", "same").string(), S = dir.write("S", "same").string();
    vdxDuplicateCriteria criteria;
    criteria.m_bFileContent = 1;
    criteria.m_bFileDate = 1;
    criteria.m_bModifiedDate = 1;
    DuplicateMatcher m(criteria);
    // All four hold the same four bytes, so only the time can part them. R completes the first
    // group and S the second, which fixes their numbers.
    m.StoreFile(File(P, 4, 1700000000));
    m.StoreFile(File(Q, 4, 1700000500)); // same bytes, other time: a group of its own later
    m.StoreFile(File(R, 4, 1700000000));
    m.StoreFile(File(S, 4, 1700000500));
    EXPECT_EQ(Groups(m), Rows({"<Content> Group1: " + P + " " + R, "<Content> Group2: " + Q + " " + S}));

    // Dates are to be compared, but neither modified nor created is chosen. The two files share
    // name, size and both times, so the empty result comes from the missing choice and not from a
    // difference.
    vdxDuplicateCriteria noKind;
    noKind.m_bFileName = 1;
    noKind.m_bFileDate = 1;
    DuplicateMatcher n(noKind);
    n.StoreFile(File("/a/x", 1));
    n.StoreFile(File("/b/x", 1));
    EXPECT_TRUE(n.Groups().empty());
}

TEST(DuplicateMatcher, AnUnreadableFileIsNobodysDuplicate)
{
    vdtest::TempDir dir;
    // "gone" is a path in the folder that is never written. Both records claim 3 bytes, so a
    // differing size cannot be what keeps them apart.
    const std::string A = dir.write("A", "abc").string(), gone = (dir / "gone").string();
    vdxDuplicateCriteria criteria;
    criteria.m_bFileContent = 1;
    DuplicateMatcher m(criteria);
    m.StoreFile(File(gone, 3));
    m.StoreFile(File(A, 3));
    EXPECT_TRUE(m.Groups().empty());
    // The missing file is counted once; A, which can be read, adds nothing.
    EXPECT_EQ(m.UnreadableCount(), 1u);
}

} // namespace
