// Which inputs of a session name nothing it could compare, checked before a session is run.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vd {

// The slots (1 to 3) of the inputs of a session of compare mode that are empty or name nothing there: a file
// for text, binary and table sessions, a folder or an archive for folder sessions. Remote and web addresses are
// fetched by the compare and count as present, as does the empty-file stand-in of text sessions; a Git session's
// inputs come from its repository and are never missing. Only the slots the mode compares are looked at.
std::vector<int> MissingInputs(int mode, const std::array<std::wstring, 3>& inputs);

} // namespace vd
