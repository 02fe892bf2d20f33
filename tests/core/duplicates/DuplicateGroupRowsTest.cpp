// The texts of the result rows: size cells, group labels and their order, and shortened paths.
#include <gtest/gtest.h>

#include <clocale>
#include <iterator>
#include <string>
#include <vector>

#include "duplicates/DuplicateGroupRows.h"
#include "duplicates/FDUtils.h"
#include "support/ScopedLocale.h"
#include "support/TempDir.h"

namespace {

TEST(GroupRows, SizeCellsTruncateToHundredthsOfTheUnit)
{
    const std::pair<std::uint64_t, const char*> rows[] = {
        {0, "0 bytes"},          {10, "10 bytes"},        {11, "0.01 KB"},
        {1000, "0.97 KB"},       {1048575, "1023.99 KB"}, {1048576, "1.00 MB"},
        {2411724, "2.29 MB"},    {5ull << 30, "5120.00 MB"},
    };
    for (const auto& [bytes, text] : rows)
        EXPECT_EQ(SizeCellText(bytes), text) << bytes;
}

TEST(GroupRows, LabelsShowTheKeyUpToItsFirstSlashAndTheCount)
{
    EXPECT_EQ(GroupLabel("a.txt/Size<1.00 KB>/<Content> Group1", 3), "a.txt (3)");
    EXPECT_EQ(GroupLabel("Size<2.50 MB>", 2), "Size<2.50 MB> (2)");
    // A name key shows as names show: a byte that is no UTF-8 (either kept form) and a control character escaped.
    EXPECT_EQ(GroupLabel(L"caf\xDCE9\t.txt/Size<1.00 KB>", 2), L"caf\\xE9\\t.txt (2)");
    EXPECT_EQ(GroupLabel(L"caf\x1000E9.txt", 2), L"caf\\xE9.txt (2)");
}

TEST(GroupRows, GroupsSortBySizeByNameOrStayInTheOrderFound)
{
    std::vector<wxString> sizes = {"Size<1.00 MB>", "Size<900.00 KB>", "Size<10.50 KB>", "Size<2.00 MB>"};
    SortGroupKeys(sizes);
    EXPECT_EQ(sizes, (std::vector<wxString>{"Size<10.50 KB>", "Size<900.00 KB>", "Size<1.00 MB>", "Size<2.00 MB>"}));
    std::vector<wxString> names = {"b.txt/Size<1.00 KB>", "A.txt", "c.txt"};
    SortGroupKeys(names);
    EXPECT_EQ(names, (std::vector<wxString>{"A.txt", "b.txt/Size<1.00 KB>", "c.txt"}));
    std::vector<wxString> content = {"<Content> Group2", "<Content> Group1"};
    SortGroupKeys(content);
    EXPECT_EQ(content, (std::vector<wxString>{"<Content> Group2", "<Content> Group1"}));
}

// Size keys are written in the locale's number form: under a German one "1,50", which must still sort.
TEST(GroupRows, GroupsSortBySizeWrittenWithADecimalComma)
{
    const vdtest::ScopedLocale german(LC_NUMERIC, "de_DE.UTF-8");
    ASSERT_TRUE(german) << "de_DE.UTF-8 missing: run scripts/setup";
    ASSERT_EQ(wxString::Format("%.2f", 10.5), "10,50"); // the form the keys are made in
    std::vector<wxString> sizes = {"Size<1,00 MB>", "Size<900,00 KB>", "Size<10,50 KB>", "Size<2,00 MB>",
                                   "Size<3.00 KB>"};
    SortGroupKeys(sizes);
    EXPECT_EQ(sizes, (std::vector<wxString>{"Size<3.00 KB>", "Size<10,50 KB>", "Size<900,00 KB>", "Size<1,00 MB>",
                                            "Size<2,00 MB>"}));
}

TEST(ShortenPath, MiddleFoldersGiveWayToTheMarker)
{
    // One pixel a character, and one for the marker, keep the arithmetic readable.
    const auto measure = [](const wxString& s) { return s == "(...)/" ? 1 : static_cast<int>(s.length()); };
    struct Row {
        const char* path;
        int width;
        const char* shown;
    };
    const Row rows[] = {
        {"/home/user/docs/a/b/file.txt", 40, "/home/user/docs/a/b/file.txt"}, // fits
        {"/home/user/docs/a/b/file.txt", 0, "/home/user/docs/a/b/file.txt"},  // no room to fit to
        {"/home/user/docs/a/b/file.txt", 26, "/home/user/(...)/a/b/file.txt"},
        {"/home/user/docs/a/b/file.txt", 24, "/home/user/(...)/b/file.txt"},
        {"/home/user/docs/a/b/file.txt", 20, "/home/(...)/b/file.txt"},
        {"/home/user/docs/a/b/file.txt", 5, "/home/(...)/file.txt"}, // three parts left: the list clips it
        {"/a/b", 1, "/a/b"},                                          // too few parts to shorten
        {"/a/bb/c", 3, "/a/(...)/c"},
        {"/a/bb/c/dir/", 20, "/a/bb/c/dir/"}, // a trailing "/" stays when the path fits
        {"/a/bb/c/dir/", 11, "/a/(...)/c/dir"},
        // A tar member keeps its archive's name and its own; the folders on either side give way.
        {"/home/u/data/photos.tar/dir/sub/f.txt", 34, "/home/u/(...)/photos.tar/dir/sub/f.txt"},
        {"/home/u/data/photos.tar/dir/sub/f.txt", 30, "/home/(...)/photos.tar/(...)/sub/f.txt"},
        {"/home/u/data/photos.tar/dir/sub/f.txt", 26, "/home/(...)/photos.tar/(...)/f.txt"},
        {"/home/u/data/photos.tar/dir/sub/f.txt", 1, "/home/(...)/photos.tar/(...)/f.txt"},
        {"/home/u/data/deep/more/old.TAR/f.txt", 5, "/home/(...)/old.TAR/f.txt"},
        {"/home/photos.tar/a/b/f.txt", 5, "/home/photos.tar/(...)/f.txt"},
    };
    for (const Row& r : rows) {
        wxString path = r.path;
        vdxFDUtils::GetShortenPath(path, r.width, measure);
        EXPECT_EQ(path, r.shown) << r.path << " in " << r.width;
    }
}

// On disk a folder may be named like an archive: the part kept is the archive the member is read from.
TEST(ShortenPath, AMemberKeepsTheArchiveOnDiskNotAFolderNamedLikeIt)
{
    const auto measure = [](const wxString& s) { return s == "(...)/" ? 1 : static_cast<int>(s.length()); };
    const struct {
        const char* folders;
        const char* archive; // a file, holding the member
        const char* member;
        const char* kept;
    } cases[] = {
        {"x.tar/y/z", "inner.tar", "inner.tar/f.txt", "(...)/inner.tar/f.txt"},
        {"a/b", "OUTER.TAR", "OUTER.TAR/c/inner.tar/f.txt", "(...)/OUTER.TAR/(...)/f.txt"},
    };
    for (const auto& c : cases) {
        vdtest::TempDir dir;
        std::filesystem::create_directories(dir / c.folders);
        dir.write(std::string(c.folders) + "/" + c.archive, "");
        wxString path = wxString::FromUTF8((dir / c.folders).string() + "/" + c.member);
        vdxFDUtils::GetShortenPath(path, 1, measure);
        // The start's first two parts stay whatever the temporary folder is.
        const std::string start = "/" + std::next(dir.path().begin())->string() + "/";
        EXPECT_EQ(path, wxString::FromUTF8(start + c.kept)) << c.folders << "/" << c.member;
    }
}

} // namespace
