// CDirModes: the remote sides of a compare, fetched before it builds: a listing the builder makes the side's tree
// from, or a download compared as a local folder.
#include <wx/intl.h>

#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/RemoteSideEntries.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/RemotePath.h"

bool vdFolderSession::NoDownloadMode()
{
    return korta_util::IsAvoidFTPDownload(wxString()) && View().GetFMSCompareMode() == kFMSBasic;
}

bool CDirModes::FetchRemoteSides(bool bNested, int crcMode, int integrityMode, wxString paths[3])
{
    CDirResultNew* builder = GetDirResult();
    // A sub-folder compared later keeps what the whole compare learnt of its sides: a downloaded side is not
    // fetched again, and its files listed by the day or to the minute are still so.
    if (!bNested) {
        builder->ForgetListedSides();
        m_session.SetMinuteTimeSides(0);
        m_session.SetSecondTimeSides(0);
    }
    unsigned char minuteSides = bNested ? m_session.MinuteTimeSides() : 0;
    unsigned char secondSides = bNested ? m_session.SecondTimeSides() : 0;
    const bool recursive = m_session.View().GetRecursy() != 0;
    // A compare by the servers' checksums reads nothing but listings; so does one the user keeps from downloads.
    const bool listOnly = (crcMode && integrityMode) || m_session.NoDownloadMode();
    for (int side = 1; side <= 3; ++side) {
        const wxString& path = paths[vd::ZeroBasedOf(side)];
        if (path.empty() || !m_session.IsFileNameSet(side) || !korta_util::IsFTPFile(path.wc_str(), nullptr))
            continue;
        vdRemoteSideFetch fetch;
        fetch.url = path;
        // A download is made whole, so that sub-folders opened later are there to compare.
        fetch.listOnly = listOnly || bNested;
        fetch.request.recursive = fetch.listOnly ? recursive : true;
        fetch.request.integrity = fetch.listOnly && crcMode ? integrityMode : 0;
        fetch.request.stop = &m_session.StopFlag();
        // A listing is kept as entries a folder at a time, never as the whole tree's items.
        std::vector<vd::ListedEntry> listed;
        if (fetch.listOnly)
            fetch.request.onFolderListed = [&listed, &path](FileItemList& items) {
                vd::AppendRemoteSideEntries(items, path, listed);
            };
        if (!m_remoteSideFetch || !m_remoteSideFetch(side, fetch)) {
            // A stopped compare is not told: whoever stopped it may be the window that would show it.
            if (m_session.StopFlag().load())
                return false;
            const wxString why = fetch.error.empty() ? vd::FailedRequestReason() : fetch.error;
            if (m_onRemoteSideFailed)
                m_onRemoteSideFailed(wxString::Format(_("The remote folder %s could not be listed: %s"),
                                                      korta_util::RemovePasswordFromRemotePath(path), why));
            return false;
        }
        const auto bit = static_cast<unsigned char>(vd::PaneBitOf(side));
        minuteSides &= static_cast<unsigned char>(~bit); // told afresh by this fetch
        secondSides |= bit;
        if (fetch.listOnly) {
            // What came whole (a fetch that lists one depth, or none that hands on) joins what came a folder at a
            // time.
            vd::AppendRemoteSideEntries(fetch.entries, path, listed);
            fetch.entries = FileItemList();
            if (vd::ListedToTheMinute(listed))
                minuteSides |= bit;
            builder->SetListedSide(side, std::move(listed));
        } else {
            // The download's files carry the listing's times, to the minute when that is all it gave: they are
            // compared at the minute, as the listed side would be.
            if (vd::ListedToTheMinute(vd::RemoteSideEntries(fetch.entries, path)))
                minuteSides |= bit;
            // A file listed with its day alone keeps that mark through the download, so that it is compared by
            // the day, as the listed side would be.
            builder->SetDateOnlyFiles(side, vd::DateOnlyDownloads(fetch.entries));
            paths[vd::ZeroBasedOf(side)] = fetch.request.localFolder;
        }
    }
    m_session.SetMinuteTimeSides(minuteSides);
    m_session.SetSecondTimeSides(secondSides);
    return true;
}
