// Wrapped label sections measured with the control's font.
#include "foundation/ui/WrappedLabel.h"

#include <algorithm>

namespace korta_util {

int GetWrappedSections(wxWindow* ctrl, const wxString& text, std::vector<stWrappedLabelItem>& sections,
                       int parentLength, int roomWidth)
{
    if (!ctrl || text.empty())
        return 0;
    const int lineWidth = std::max(parentLength, ctrl->GetSize().x);
    auto measure = [ctrl](const wxString& piece) {
        wxSize size = ctrl->GetTextExtent(piece);
        return vd::TextExtent{size.x, size.y};
    };
    return vd::WrapLabelSectionsWithin(text, lineWidth, roomWidth, measure, sections);
}

} // namespace korta_util
