// The image index cache of the remote windows' file icons.
#include "net/NetWindows.h"

namespace korta {

int ImageIdMap::GetImageId(const wxString& extension, const AddImage& add)
{
    const auto known = ids_.find(extension);
    if (known != ids_.end())
        return known->second;
    const int id = add(extension);
    ids_.emplace(extension, id);
    return id;
}

} // namespace korta
