// Sibling hand-off: unavailable siblings start nothing, and the mapped list layout.
#include "app/SiblingHandOff.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// With nothing installed, sending answers 0 for one value or another of the two numbers, and for a
// null list too.
TEST(SiblingHandOff, UnavailableSiblingsStartNothing)
{
    wxArrayString files;
    files.Add("/a");
    // A const object without an initializer compiles only because the type gives its own defaults,
    // and the zeros below rest on those defaults meaning nothing is installed.
    const stSiblingProducts none;
    EXPECT_EQ(CVDx_KortaIntegration::VD_SendFilesToKortaApp(&files, 1, 3, none), 0);
    EXPECT_EQ(CVDx_KortaIntegration::VD_SendFilesToKortaApp(&files, 2, 0, none), 0);
    EXPECT_EQ(CVDx_KortaIntegration::VD_SendFilesToKortaApp(nullptr, 1, 0, none), 0);
    // The answer here is -1 and not 0, so a caller testing it as a plain truth value would take it
    // for yes.
    EXPECT_EQ(CVDx_KortaIntegration::IsPFXAvailable(true), -1);

    stSiblingProducts installed;
    installed.m_sPFPath = "/opt/pf";
    EXPECT_EQ(CVDx_KortaIntegration::VD_SendFilesToKortaApp(&files, 2, 1, installed), 0); // a path alone is not enough
    installed.m_bPFInstalled = true;
    EXPECT_EQ(CVDx_KortaIntegration::VD_SendFilesToKortaApp(&files, 2, 1, installed), 1);
}

TEST(SiblingHandOff, MappedListLayout)
{
    wxArrayString files;
    files.Add("a");
    files.Add("bc");
    const int size = CVDx_KortaIntegration::GetMWRFileMappingLength(&files);
    // Each name takes four bytes a character and a four-byte terminator: 8 for "a", 12 for "bc".
    // The 9 bytes that a null list also needs make 29.
    EXPECT_EQ(size, 29);
    // The 0xAA fill makes each zero expected below one the formatter has to write itself.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(size), 0xAA);
    EXPECT_EQ(CVDx_KortaIntegration::FormatMWRMappedBuffer(buffer.data(), size, &files), 1);
    const std::vector<unsigned char> expected = {'a', 0, 0, 0, 0, 0, 0, 0, 'b', 0, 0, 0, 'c', 0, 0, 0,
                                                 0,   0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0};
    EXPECT_EQ(buffer, expected);
    EXPECT_EQ(CVDx_KortaIntegration::GetMWRFileMappingLength(nullptr), 9);

    std::vector<unsigned char> small(6, 0xAA); // too small: never written past its end
    CVDx_KortaIntegration::FormatMWRMappedBuffer(small.data(), 6, &files);
    // Six bytes hold the four of 'a' and half of its terminator.
    EXPECT_EQ(small, (std::vector<unsigned char>{'a', 0, 0, 0, 0, 0}));
}

} // namespace

TEST(SiblingHandOff, TheNoticePageIsInTheLanguageFolderOrElseTheSharedDataFolder)
{
    struct Row {
        const char* locale;
        const char* expected;
    };
    // The page name serves twice, as folder and as file. A closing slash on the locale folder must
    // not change the result, and an empty locale falls back to the second argument.
    const Row rows[] = {
        {"/usr/share/vdx/de/", "/usr/share/vdx/de/ipm_MG/ipm_MG.html"},
        {"/usr/share/vdx/de", "/usr/share/vdx/de/ipm_MG/ipm_MG.html"},
        {"", "/usr/share/vdx/ipm_MG/ipm_MG.html"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SiblingNoticePage(row.locale, "/usr/share/vdx", "ipm_MG"), row.expected) << row.locale;
}
