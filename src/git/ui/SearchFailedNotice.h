// How a Git window tells the user that its search could not run or stopped on an error.
#pragma once

#include <string>

namespace vdgit::ui {

// A warning box with the reason, as the Git panes tell their other failures.
void WarnSearchFailed(const std::wstring& reason);

} // namespace vdgit::ui
