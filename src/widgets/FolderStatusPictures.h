// Which folder-status picture a folder row shows: the key of a status or status pair with its flags, and
// the position of its picture among the 43 folder-status pictures.
#pragma once

namespace vd {

// Flags added to a status key: the tree's root item, an item holding hidden entries, and folders only listed
// (their pictures differ from compared ones for the same status).
constexpr int kStatusKeyRoot = 0x20000;
constexpr int kStatusKeyHidden = 0x40000;
constexpr int kStatusKeyListed = 0x80000;

// The key of one status, or of a pair when status2 is not negative (its low byte under status1 shifted up);
// negative for a negative status.
int FolderStatusKey(int status1, int status2, bool rootItem, bool containsHidden, bool noCompareOnLoad);

// The position of the picture for a row's status, or -1 for none; noCompareOnLoad for folders listed without
// a compare.
int FolderStatusPicture(int status, bool rootItem, bool containsHidden, bool noCompareOnLoad);

} // namespace vd
