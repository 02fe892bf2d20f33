// stFilesToLoad: clearing the candidates, the selections and the pick under way.
#include "session/FilesToLoad.h"

#include "foundation/compare/PaneNumbers.h"

std::wstring stFileToLoad::FullPath() const
{
    if (sPath.empty() || sName.empty())
        return sPath;
    return sPath.back() == L'/' ? sPath + sName : sPath + L'/' + sName;
}

stFileToLoad* stFilesToLoad::Candidate(unsigned char btFile)
{
    switch (btFile) {
    case 1: return &aiCandidate1;
    case 2: return &aiCandidate2;
    case 3: return &aiCandidate3;
    default: return nullptr;
    }
}

stFileToLoad* stFilesToLoad::Selected(unsigned char btFile)
{
    switch (btFile) {
    case 1: return &aiSelectedFile1;
    case 2: return &aiSelectedFile2;
    case 3: return &aiSelectedFile3;
    default: return nullptr;
    }
}

void stFilesToLoad::Reset(int bSelected, int bCandidate, unsigned char btFile)
{
    if (btFile < 1 || btFile > 3) {
        sName.clear();
        sPath.clear();
        btType = 0;
        btInitialFrame = 0;
        return;
    }
    if (bCandidate)
        Candidate(btFile)->Clear();
    if (bSelected)
        Selected(btFile)->Clear();
}

void stFilesToLoad::SetCandidates(unsigned char btSelectedFrame, const wchar_t* const (&names)[3],
                                  const wchar_t* const (&paths)[3], const unsigned char (&types)[3])
{
    if (!names[0] && !names[1] && !names[2])
        return;
    for (unsigned char side = 1; side <= 3; ++side) {
        const wchar_t* name = names[vd::ZeroBasedOf(side)];
        const wchar_t* path = paths[vd::ZeroBasedOf(side)];
        if (!name || !path || !*path)
            continue;
        const unsigned char type = types[vd::ZeroBasedOf(side)];
        *Candidate(side) = {type & 0x01 ? std::wstring() : std::wstring(name), path, type, side};
        if (btSelectedFrame == 0 || btSelectedFrame == side) {
            sName = name;
            sPath = path;
            btType = type;
            btInitialFrame = side;
        }
    }
}
