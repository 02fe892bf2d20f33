// Looking up a session's inputs on disk before it is run.
#include "session/MissingInputs.h"

#include <filesystem>
#include <system_error>

#include <wx/string.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/paths/InputPaths.h"
#include "foundation/paths/NativePath.h"

namespace vd {

namespace {

// Gathers the 1-based numbers of the slots whose input fails Present, which settles empty strings,
// addresses and the text placeholder before it asks the file system about the rest. What counts as
// present on disk depends on the mode.
bool IsAddress(const std::wstring& input) { return input.find(L"://") != std::wstring::npos; }

bool Present(int mode, const std::wstring& input)
{
    if (input.empty())
        return false;
    // Must come before the disk lookup, which would look for the address as a local path.
    if (IsAddress(input))
        return true;
    if (korta_util::IsTSModes(mode, 0) && input == korta_util::kEmptyFilePlaceholder)
        return true;
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(korta_util::PathToNative(wxString(input)), error);
    // The error_code overload reports failure here instead of throwing, so a path that cannot be
    // queried counts as missing.
    if (error)
        return false;
    // A folder session compares folders, or archives as folders.
    if (korta_util::IsDSModes(mode))
        return std::filesystem::is_directory(status) || std::filesystem::is_regular_file(status);
    return std::filesystem::is_regular_file(status);
}

} // namespace

std::vector<int> MissingInputs(int mode, const std::array<std::wstring, 3>& inputs)
{
    std::vector<int> missing;
    if (mode == VD_MODE_GIT)
        return missing;
    const int slots = mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    // Slot 3 reads inputs[2]; a two-way mode stops at slot 2, so an empty third input is not
    // reported.
    for (int slot = 1; slot <= slots; ++slot)
        if (!Present(mode, inputs[static_cast<size_t>(slot - 1)]))
            missing.push_back(slot);
    return missing;
}

} // namespace vd
