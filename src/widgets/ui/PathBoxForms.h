// The path boxes of each compare session and whether a box's path fits only as its end: a session shows its paths
// in one form, so that where one box must drop the path's start, the others drop theirs too.
#pragma once

#include <vector>

class vdxComboBox;

namespace vd::pathboxes {

// A path box of the session comes and goes; a box that goes takes its need with it.
void Join(int session, vdxComboBox* box);
void Leave(int session, vdxComboBox* box);
// Records whether the box's own path fits only as its end; true when that changed what the session needs.
bool SetNeedsTail(int session, const vdxComboBox* box, bool tail);
// Whether a box of the session other than `box` needs its path's end alone.
bool OtherNeedsTail(int session, const vdxComboBox* box);
// The session's boxes but `box`.
std::vector<vdxComboBox*> Others(int session, const vdxComboBox* box);

} // namespace vd::pathboxes
