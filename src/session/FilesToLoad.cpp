// stFilesToLoad: clearing the candidates, the selections and the pick under way.
#include "session/FilesToLoad.h"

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
