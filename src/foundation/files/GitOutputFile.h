// The file a git child writes its zero-separated output into, read once.
#pragma once

#include "foundation/text/StringList.h"

namespace korta_util {

// Appends the zero-separated UTF-8 items of a file, then deletes the file.
void ReadLinesFromGitFile(const wchar_t* pwcszFilePath, CStringListW& awsOutput, bool bResetList);

} // namespace korta_util
