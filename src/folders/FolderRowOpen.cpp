// Opening a folder result row as a compare of its own.
#include "folders/FolderRowOpen.h"

#include <wx/filename.h>

#include "archives/ArchiveSignature.h"
#include "folders/FolderRecords.h"
#include "folders/FolderRowSides.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "model/CompareModes.h"

namespace vd {
namespace {

namespace fs = folderstatus;

const wchar_t* Dir(const directory_result_file_data& row, int side)
{
    return folderrow::Dir(&row, side);
}

// A folder and a name inside it; the folder alone without a name, nothing without a folder.
wxString Join(const wxString& folder, const wxString& name)
{
    if (folder.empty())
        return wxString();
    if (name.empty())
        return folder;
    return folder.EndsWith("/") ? folder + name : folder + "/" + name;
}

wxString Text(const wchar_t* text) { return text ? wxString(text) : wxString(); }

// The file of the first side that has the row, as its type is told from.
wxString FirstSideFile(const directory_result_file_data& row)
{
    for (int side = 1; side <= 3; ++side)
        if (Dir(row, side) && vd::folderrow::Exists(&row, side) && folderrow::Name(&row, side))
            return Join(Dir(row, side), folderrow::Name(&row, side));
    return wxString();
}

stRowOpenServices& Registered()
{
    static stRowOpenServices services;
    return services;
}

} // namespace

void SetRowOpenTypeServices(stRowOpenServices services) { Registered() = std::move(services); }

const stRowOpenServices& RowOpenTypeServices() { return Registered(); }

int RowOpenModeOfType(int btType, int iSessionMode)
{
    const bool threeWay = iSessionMode == VD_MODE_FOLDER_3WAY;
    switch (btType) {
    case 1: return threeWay ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT;
    case 2:
    case 3: return VD_MODE_BINARY_FAST;
    case 4:
    case 5: return threeWay ? VD_MODE_FOLDER_3WAY : VD_MODE_FOLDER;
    default:
        return iSessionMode == VD_MODE_FOLDER || iSessionMode == VD_MODE_FOLDER_3WAY ? VD_MODE_BINARY_FAST
                                                                                     : VD_MODE_TEXT;
    }
}

stRowOpenPlan PlanRowOpen(directory_result_file_data& row, const stRowOpenSession& session,
                          const stRowOpenPick (&picks)[3], const stRowOpenServices& services, bool bRedetect)
{
    stRowOpenPlan plan;
    if (!row.ptsFileName1 && !row.ptsFileName2 && !row.ptsFileName3)
        return plan;

    // A folder row opens its folders. A file whose name says it is an archive opens as the archives, whatever
    // its bytes told the type detection (a tar has zero bytes, so it reads as binary).
    const bool folderRow = (row.btItemState & fs::kOwnsPaths) != 0;
    bool namedArchive = false;
    if (!folderRow && row.btAutodetect != 5)
        for (int side = 1; side <= 3; ++side) {
            const wxString path = Join(Text(Dir(row, side)), Text(folderrow::Name(&row, side)));
            const unsigned long kind = path.empty() ? 0 : korta_util::IsArchiveOrFolderOrFile(path, 0);
            namedArchive = namedArchive || korta_util::IsArchive(kind);
        }

    bool present[3];
    bool anyPresent = false;
    for (int side = 1; side <= 3; ++side) {
        const int at = vd::ZeroBasedOf(side);
        present[at] = session.bFolderSet[at] && vd::folderrow::Exists(&row, side);
        anyPresent = anyPresent || present[at];
    }
    if (!anyPresent) {
        plan.outcome = RowOpenOutcome::OnlyOneFile;
        return plan;
    }

    if (folderRow)
        row.btAutodetect = 4;
    const bool archiveBefore = row.btAutodetect == 5;
    // A folder row's paths are the folders themselves: there is no file to read its kind from.
    if (!folderRow && (row.btAutodetect == 0 || bRedetect) && services.detectType) {
        const wxString first = FirstSideFile(row);
        if (!first.empty()) {
            const int type = services.detectType(first);
            row.btAutodetect = static_cast<unsigned char>(type < 0 ? 0 : type);
            if (row.btAutodetect == 4 || row.btAutodetect == 5)
                row.dwStatus |= fs::kFolder;
        }
    }
    const bool archive = !folderRow && (archiveBefore || row.btAutodetect == 5 || namedArchive);
    // From here on the picks serve this open only, whatever comes of it.
    plan.bPicksTaken = true;

    // The row's own item of a side: the folder for a folder row, else the file, taken out of the archive its pane
    // shows (an archive inside an archive too: it is compared from its unpacked copy).
    const auto item = [&](int side, wxString& path) {
        const wxString folder = Text(Dir(row, side));
        if (folderRow) {
            path = folder;
            return true;
        }
        path = Join(folder, Text(folderrow::Name(&row, side)));
        if (!session.bShowsArchive[vd::ZeroBasedOf(side)] || path.empty())
            return true;
        wxString extracted;
        if (!services.extract || !services.extract(side, Text(folderrow::Name(&row, side)), folder, extracted))
            return false;
        path = extracted;
        return true;
    };
    bool anyPath = false;
    for (int side = 1; side <= 3; ++side) {
        wxString& path = plan.paths[vd::ZeroBasedOf(side)];
        const stRowOpenPick& own = picks[vd::ZeroBasedOf(side)];
        int cross = 0;
        for (int j = 1; j <= 3 && !cross; ++j)
            if (j != side && !picks[j - 1].sPath.empty() && picks[j - 1].btInitialFrame == side)
                cross = j;
        bool ok = true;
        if (!own.sPath.empty()) {
            path = Join(own.sPath, own.sName);
            present[vd::ZeroBasedOf(side)] = true;
            if (own.btType & 0x02) {
                wxString extracted;
                ok = services.extract && services.extract(own.btInitialFrame, own.sName, own.sPath, extracted);
                path = extracted;
            }
        } else if (cross) {
            ok = item(cross, path);
        } else {
            ok = item(side, path);
        }
        if (!ok) {
            plan.outcome = RowOpenOutcome::ExtractFailed;
            return plan;
        }
        anyPath = anyPath || !path.empty();
    }
    if (!anyPath)
        return plan;

    for (int side = 1; side <= 3; ++side) {
        wxString& path = plan.paths[vd::ZeroBasedOf(side)];
        if (session.bRemote[vd::ZeroBasedOf(side)]) {
            wxString pane = session.sPanePath[vd::ZeroBasedOf(side)];
            if (!pane.empty() && !pane.EndsWith("/"))
                pane += "/";
            wxString relative;
            korta_util::GetRelativePath(session.sSessionFolder[vd::ZeroBasedOf(side)], path, relative);
            if (korta_util::IsFTPFile(pane.wc_str(), nullptr) && !relative.empty())
                path = pane + relative;
        }
        if (!present[vd::ZeroBasedOf(side)]) {
            path.clear();
            continue;
        }
        if (session.bChecksum && korta_util::IsFTPFile(path.wc_str(), nullptr))
            path = korta_util::UpdateFTPPath(path.wc_str(), nullptr, wxString(), false, false, wxString());
        if (session.bRemote[vd::ZeroBasedOf(side)])
            plan.remoteOpened.emplace_back(side, path);
    }

    if (archive) {
        // Files named as archives that are not ones would make a folder compare of nothing: the user is told.
        for (int side = 1; side <= 3; ++side) {
            const wxString& path = plan.paths[vd::ZeroBasedOf(side)];
            if (path.empty() || session.bRemote[vd::ZeroBasedOf(side)] || korta_util::IsFTPFile(path.wc_str(), nullptr))
                continue;
            plan.sTrouble = vd_archive::ArchiveStartTrouble(path);
            if (!plan.sTrouble.empty()) {
                plan.outcome = RowOpenOutcome::NotAnArchive;
                return plan;
            }
        }
        row.btAutodetect = 5;
        row.dwStatus |= fs::kFolder;
        plan.iMode = RowOpenModeOfType(5, session.iCompareMode);
        plan.outcome = RowOpenOutcome::Open;
        return plan;
    }
    plan.iMode = RowOpenModeOfType(row.btAutodetect, session.iCompareMode);
    // The extension list has the last word where it knows the first side's extension; never for a folder,
    // whose text compare would have no file to read, nor for an archive, whose learned type tells its bytes.
    wxString ext;
    wxFileName::SplitPath(FirstSideFile(row), nullptr, nullptr, &ext);
    if (!folderRow && !ext.empty() && services.extensionType) {
        const int listed = services.extensionType("*." + ext);
        if (listed == 1)
            plan.iMode = session.iCompareMode == VD_MODE_FOLDER_3WAY ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT;
        else if (listed == 2)
            plan.iMode = VD_MODE_BINARY_FAST;
    }
    plan.outcome = RowOpenOutcome::Open;
    return plan;
}

} // namespace vd
