// Blame in a Git session: after the compare the blame worker asks git who last changed each block, and the
// tool tip of a changed row names the commit, its author and its subject; an equal row tells nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SessionPageFixture.h"
#include "config/Config.h"
#include "support/GitRepo.h"
#include "support/PumpUntil.h"
#include "text/TextModes.h"

namespace vdtest {
namespace {

class GitBlameSession : public SessionPageTest {
protected:
    // The first 8 characters of the hash of the commit with this subject.
    std::string ShortHash(const std::string& subject) const
    {
        std::string out;
        EXPECT_EQ(Git(repo_, {"log", "--format=%H", "--grep=^" + subject + "$"}, &out), 0);
        return out.substr(0, 8);
    }
    TempDir repo_;
};

// Five people each change one line of a file after its first commit; the diff tool compares that first version
// with the working file. Each changed row of the working side names the one who changed it.
TEST_F(GitBlameSession, EachChangedRowTellsWhoChangedItAndWhy)
{
    const std::vector<std::string> authors = {"Ann Archer", "Bo Berg", "Cy Clay", "Di Dunn", "Ed Eyre"};
    // Each changes a line of its own, apart from the others, so that each change is a block of its own.
    std::vector<std::string> lines = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    const auto text = [&] {
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        return all;
    };
    ASSERT_EQ(Git(repo_, {"init", "-q"}), 0);
    repo_.write("f.txt", text());
    ASSERT_EQ(Git(repo_, {"add", "f.txt"}), 0);
    ASSERT_EQ(Git(repo_, {"commit", "-qm", "first"}), 0);
    for (std::size_t k = 0; k < authors.size(); ++k) {
        lines[2 * k] += " by " + authors[k];
        repo_.write("f.txt", text());
        ASSERT_EQ(Git(repo_, {"-c", "user.name=" + authors[k], "commit", "-qam", "change " + std::to_string(k + 1)}),
                  0);
    }
    std::string first;
    ASSERT_EQ(Git(repo_, {"show", "HEAD~5:f.txt"}, &first), 0);
    TempDir outside;
    const std::string committed = outside.write("f_LOCAL.txt", first).string();
    const std::string working = (repo_ / "f.txt").string();
    // Git may start the program as its diff tool with the integration off: blame needs only git itself.
    vdConfig::Instance()->SetGit(false);

    vdMDIChildFrame* s = StartedFromCommandLine(
        {"-gitdt", committed, working, working, working, "-title1", "LOCAL", "-title2", "REMOTE"});
    ASSERT_NE(s, nullptr);
    CTextModes& tm = *s->GetTextModes();
    ASSERT_TRUE(PumpUntil([&] { return !tm.GetToolTiptext(9, 1).empty(); })) << "no blame came";
    for (std::size_t k = 0; k < authors.size(); ++k) {
        const int row = static_cast<int>(2 * k + 1);
        const std::wstring tip = tm.GetToolTiptext(row, 1);
        const std::string subject = "change " + std::to_string(k + 1);
        const wxString expected = wxString::FromUTF8(ShortHash(subject) + "|" + authors[k] + " ");
        EXPECT_TRUE(wxString(tip).StartsWith(expected)) << row << ": " << wxString(tip).utf8_str();
        EXPECT_TRUE(wxString(tip).EndsWith("|" + subject)) << row << ": " << wxString(tip).utf8_str();
        // The committed side shows text the working file no longer holds: no one is named for it.
        EXPECT_EQ(tm.GetToolTiptext(row, 0), L"") << row;
    }
    EXPECT_EQ(tm.GetToolTiptext(2, 1), L"") << "an equal row has no blame";
}

} // namespace
} // namespace vdtest
