// Completing a merge on real repositories: refused while a file is still unmerged, a commit with both parents and
// a clean status once all are resolved, and git's refusals (a failing hook, no identity) told with nothing
// committed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/GitTestRepo.h"
#include "support/ScopedEnv.h"

using vdtest::TestRepo;

namespace {

class CompleteMerge : public testing::Test {
protected:
    void SetUp() override
    {
        repo_.MakeConflict("a b.txt");
        head_ = repo_.Output({"rev-parse", "HEAD"});
    }
    std::string Parents() const { return repo_.Output({"log", "-1", "--format=%P"}); }

    TestRepo repo_;
    std::string head_;
};

// The identity the wrapper's own commits carry (the test home has no configuration).
struct MergeIdentity {
    vdtest::ScopedEnv an{"GIT_AUTHOR_NAME", "Tess Ter"}, ae{"GIT_AUTHOR_EMAIL", "t@example.org"},
        cn{"GIT_COMMITTER_NAME", "Tess Ter"}, ce{"GIT_COMMITTER_EMAIL", "t@example.org"};
};

TEST_F(CompleteMerge, OnlyOnceNothingIsUnmergedAndThenWithBothParents)
{
    MergeIdentity identity;
    std::wstring reason;
    EXPECT_FALSE(repo_.wrapper.CompleteMerge(repo_.Root(), reason));
    EXPECT_EQ(reason, L"1 file still has conflicts.");
    EXPECT_EQ(repo_.Output({"rev-parse", "HEAD"}), head_) << "nothing committed";

    repo_.Write("a b.txt", "merged\n");
    ASSERT_EQ(repo_.Git({"add", "--", "a b.txt"}), 0);
    EXPECT_TRUE(repo_.wrapper.CompleteMerge(repo_.Root(), reason)) << vdgit::ToBytes(reason);
    const std::string parents = Parents();
    EXPECT_EQ(std::count(parents.begin(), parents.end(), ' '), 1) << "two parents: " << parents;
    EXPECT_EQ(repo_.Output({"status", "--porcelain"}), "");

    EXPECT_FALSE(repo_.wrapper.CompleteMerge(repo_.Root(), reason)) << "no merge left to complete";
    EXPECT_FALSE(reason.empty());
}

TEST_F(CompleteMerge, GitsRefusalIsToldAndNothingIsCommitted)
{
    repo_.Write("a b.txt", "merged\n");
    ASSERT_EQ(repo_.Git({"add", "--", "a b.txt"}), 0);
    struct Case {
        const char* name;
        bool identity;
        const char* hook;
        const char* told;
    };
    const Case cases[] = {
        {"a failing hook", true, "#!/bin/sh\necho refused by the hook >&2\nexit 1\n", "refused by the hook"},
        {"no identity", false, nullptr, "user.email"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path hook = repo_.dir / ".git/hooks/pre-commit";
        std::filesystem::remove(hook);
        if (c.hook) {
            std::filesystem::create_directories(hook.parent_path());
            std::ofstream(hook) << c.hook;
            std::filesystem::permissions(hook, std::filesystem::perms::owner_all);
        }
        std::unique_ptr<MergeIdentity> identity;
        if (c.identity)
            identity = std::make_unique<MergeIdentity>();
        // Without a configured name git would make one up from the machine: it is told not to.
        ASSERT_EQ(repo_.Git({"config", "user.useConfigOnly", "true"}), 0);
        std::wstring reason;
        EXPECT_FALSE(repo_.wrapper.CompleteMerge(repo_.Root(), reason));
        EXPECT_NE(vdgit::ToBytes(reason).find(c.told), std::string::npos) << vdgit::ToBytes(reason);
        EXPECT_EQ(repo_.Output({"rev-parse", "HEAD"}), head_) << "nothing committed";
        EXPECT_EQ(repo_.Git({"rev-parse", "-q", "--verify", "MERGE_HEAD"}), 0) << "the merge is still there";
    }
}

} // namespace
