// The merge question's stored answer: what is kept after each kind of answer, and that it reaches the store.
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "config/SavedAnswers.h"

namespace vdtest {
namespace {

class SavedAnswers : public ConfigStoreTest {};

TEST_F(SavedAnswers, TheMergeQuestionsAnswerIsStoredAsShownOrAsYesExceptNo)
{
    const struct {
        const char* name;
        int answered;
        int stored;
    } rows[] = {
        {"still to be shown", 1, 1},
        {"shown, last answer kept", 5, 5},
        {"not shown, no answer yet: Yes", 2, 4},
        {"not shown, Yes", 4, 4},
        {"not shown, Cancel: Yes", 32, 4},
        {"not shown, No stays No", 16, 16},
    };
    for (const auto& row : rows) {
        vdConfig::Instance()->SetPromptOnMerge(-1);
        vd::UpdatePromptOnMerge(row.answered);
        EXPECT_EQ(vdConfig::Instance()->PromptOnMerge(), row.stored) << row.name;
    }
    vdConfig::Instance()->SetPromptOnMerge(16);
    EXPECT_EQ(Restart()->PromptOnMerge(), 16) << "the stored answer outlives the run";
}

} // namespace
} // namespace vdtest
