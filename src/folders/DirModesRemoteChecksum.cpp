// CDirModes: before a full compare by checksums with a remote side, the checksum kind every remote server
// computes, or the user's word to go on without remote checksums.
#include "folders/DirModes.h"
#include "folders/FolderRemoteChecksum.h"
#include "foundation/compare/PaneNumbers.h"

bool CDirModes::SettleRemoteChecksums(int& crcMode, int& integrityMode)
{
    if (!m_session.Settings().m_bUseCRC)
        return true;
    vd::folders::RemoteChecksumSide sides[3];
    bool anyRemote = false;
    for (int side = 1; side <= 3; ++side) {
        vd::folders::RemoteChecksumSide& s = sides[vd::ZeroBasedOf(side)];
        // A third side takes part only in a three-way compare.
        s.remote = IsRemoteSide(side) && (side < 3 || m_session.IsThreeWay());
        s.path = m_sPaths[vd::ZeroBasedOf(side)];
        anyRemote = anyRemote || s.remote;
    }
    if (!anyRemote)
        return true;
    // Asked side by side in order; without a way to ask, a server counts as one that cannot be asked.
    for (int side = 1; side <= 3; ++side)
        if (sides[vd::ZeroBasedOf(side)].remote)
            sides[vd::ZeroBasedOf(side)].mask =
                m_remoteChecksumHooks.mask ? m_remoteChecksumHooks.mask(side, sides[vd::ZeroBasedOf(side)].path) : 0;
    const vd::folders::RemoteChecksumChoice choice =
        vd::folders::ChooseRemoteChecksum(sides, m_session.Settings().m_iFMSCompareMode);
    const int confirmed = choice.agreed ? 1 : 0;
    m_session.Settings().m_bCRCConfirmed = confirmed;
    if (m_remoteChecksumHooks.confirm)
        m_remoteChecksumHooks.confirm(confirmed);
    if (!choice.agreed && m_remoteChecksumHooks.goOn && !m_remoteChecksumHooks.goOn(choice.notice))
        return false;
    crcMode = confirmed;
    integrityMode = choice.agreed ? choice.hashKind : 0;
    m_btLastUsedCRCMode = crcMode;
    m_btLastUsedIntegrity = integrityMode;
    return true;
}
