// Which checksum the servers of a folder compare's remote sides compute for it, and the notice when they cannot.
#include "folders/FolderRemoteChecksum.h"

#include <wx/intl.h>
#include <wx/uri.h>

#include "folders/FolderSettings.h"
#include "foundation/paths/RemotePath.h"

namespace vd::folders {

namespace {

wxString CompareTypeLabel(int fmsCompareType)
{
    if (fmsCompareType == kFMSFull)
        return _("Full");
    if (fmsCompareType == kFMSSmart)
        return _("Smart");
    return _("Basic");
}

// A local side passes whatever its mask holds; a remote one fails both when its server offers no
// checksum command (0) and when it could not be asked (below 0).
bool Fails(const RemoteChecksumSide& side) { return side.remote && side.mask <= 0; }

} // namespace

wxString ChecksumServerName(const wxString& path)
{
    wxURI uri;
    // Slashes in the user info are escaped first, since an unescaped one would end the server part
    // of the URI early and the wrong host would be read.
    if (!uri.Create(korta_util::WithUserInfoSlashesEscaped(path)) || !uri.HasServer() || uri.GetServer().empty())
        return wxString();
    return uri.GetServer() + "::" + uri.GetPort();
}

RemoteChecksumChoice ChooseRemoteChecksum(const RemoteChecksumSide sides[3], int fmsCompareType)
{
    RemoteChecksumChoice choice;
    bool anyFails = false, allUnknown = true;
    // Starts with every bit set and is narrowed by each remote side: masks 3 and 6 leave 2, while
    // 1 and 4 leave 0, which is no agreement even though neither side fails.
    int shared = 0xFF;
    for (int i = 0; i < 3; ++i) {
        anyFails = anyFails || Fails(sides[i]);
        allUnknown = allUnknown && sides[i].mask <= 0;
        if (sides[i].remote)
            shared &= sides[i].mask & 0xFF;
    }
    if (!anyFails && !allUnknown && shared != 0) {
        int mask = 0xFF;
        for (int i = 0; i < 3; ++i)
            if (sides[i].remote)
                mask &= sides[i].mask;
        choice.agreed = true;
        choice.hashKind = static_cast<unsigned char>(mask);
        // The lowest shared bit wins, so a shared mask of 6 gives 2. When none of these five bits
        // is shared, hashKind keeps the whole mask set above.
        for (const int bit : {1, 2, 4, 8, 16})
            if (mask & bit) {
                choice.hashKind = static_cast<unsigned char>(bit);
                break;
            }
        return choice;
    }

    wxString fallback = _("VD will compare the folders using $prevmode$ mode.");
    fallback.Replace("$prevmode$", CompareTypeLabel(fmsCompareType));
    // One line per failing server; a server shared with an earlier failing side is told once.
    wxString names[3];
    wxString text;
    for (int i = 0; i < 3; ++i) {
        if (!Fails(sides[i]))
            continue;
        names[i] = ChecksumServerName(sides[i].path);
        bool told = false;
        // Names are compared with their port, so one host failing on two ports gives two lines.
        for (int j = 0; j < i; ++j)
            told = told || (Fails(sides[j]) && names[j] == names[i]);
        if (names[i].empty() || told)
            continue;
        wxString line = _("FTP server: $servername$ does not support CRC command.");
        line.Replace("$servername$", names[i]);
        text += (text.empty() ? "" : "\n") + line;
    }
    // Three outcomes: no side fails but nothing is shared, some side fails without a readable
    // server name, or the lines gathered above stand.
    if (!anyFails)
        text = _("Selected FTP servers does not have matching CRC algorithms.");
    else if (text.empty())
        text = _("VD cannot detect CRC mode. The server may not exist or may be currently unavailable.");
    choice.notice = text + "\n" + fallback;
    return choice;
}

} // namespace vd::folders
