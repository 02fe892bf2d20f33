// The pictures of the saved-sessions tree: one per compare mode, one for groups.
#include "sessionframe/ui/SessionTreeCtrl.h"

#include <wx/app.h>
#include <wx/imaglist.h>

#include "commands/CommandIds.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/BuiltInImages.h"
#include "session/SessionDetails.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// The command whose picture stands for each list position from 1 on; position 0 is the blank picture. The
// group picture (position 8) is the one of the command that saves sessions as a group.
constexpr int kListCommands[] = {
    ID_MODE_FOLDER,      ID_MODE_FOLDER_THREE_WAY, ID_MODE_TEXT_MODE,
    ID_MODE_TEXT_MODE_THREE_WAY, ID_MODE_BINARY_FAST, ID_MODE_BINARY_SMART,
    KORTA_SYNC_FOLDERS_MODE, ID_SESSION_GROUP_AND_SAVE_ALL, ID_MODE_TABLE,
    KORTA_NEW_GITMODE_V,
};

// The list refuses pictures of another size: the command pictures come in 16, 32 and 64 pixels only.
wxBitmap Fitted(const wxBitmap& bmp, int side)
{
    if (!bmp.IsOk())
        return wxBitmap(side, side);
    if (bmp.GetWidth() == side && bmp.GetHeight() == side)
        return bmp;
    return wxBitmap(bmp.ConvertToImage().Rescale(side, side, wxIMAGE_QUALITY_HIGH));
}

} // namespace

void vdxSessionTreeCtrl::PrepareImageList()
{
    if (!wxTheApp)
        return;
    const unsigned int scale = korta_util::GetScale();
    const int side = static_cast<int>(16 * scale / 100);
    auto* images = new wxImageList(side, side, true, 1);
    images->Add(Fitted(korta_util::GetBitmapFromName("NONE_16", scale), side));
    for (int command : kListCommands)
        images->Add(Fitted(vdBmpProvider::GetScaledBmp(command, scale, imagesNormal), side));
    AssignImageList(images);
}

int vdxSessionTreeCtrl::GetImageListIndex(const wxString& strActiveSession)
{
    switch (vdSessionDetails::GetSessionType(strActiveSession.ToStdWstring(), nullptr)) {
    case 1:
    case 7: return 1; // a sync session shows the folder picture
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    case 8: return 9;
    case 9: return 10;
    default: return 0;
    }
}
