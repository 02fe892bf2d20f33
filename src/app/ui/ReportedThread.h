// A worker the main frame starts for the Git panes; one that cannot start is told to the user.
#pragma once

// Creates and runs a worker of the thread type on the block; false when it could not, after the message for the
// step that failed (translated, captioned with the product's name). The block stays the caller's to free then.
bool StartReportedThread(void* pParams, int iThreadType, const wchar_t* pwcszCreateFailure,
                         const wchar_t* pwcszRunFailure);
