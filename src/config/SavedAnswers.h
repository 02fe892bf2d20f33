// The stored answers of questions the user can stop being asked.
#pragma once

namespace vd {

// The merge question's show-or-answer value to keep after the user answered: kept while the question is
// still to be shown; once it is not, the stored answer is Yes, except that a stored No stays No, so that
// "do not ask again" after No never turns later merges into silent ones.
int PromptOnMergeValue(int iValue);
// Stores the merge question's value, as above, into "Prompt on merge".
void UpdatePromptOnMerge(int iValue);
// The copy question (foundation/services/CopyQuestion.h) with its answer kept in "Prompt on merge", as the
// folder merge keeps it. True to copy; `refusedUnasked` as there.
bool ConfirmCopyWithSettings(bool bOverwrites, bool* refusedUnasked = nullptr);

} // namespace vd
