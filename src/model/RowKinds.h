// The type of a display row (the low three bits of a line's state byte) and the change letter it shows.
#pragma once

// Row types; 4 and 7 are never produced but are counted with the placeholders and the gaps.
enum RowType : unsigned char {
    VD_ROW_MATCH = 0,             // a matching line, or a line outside any block
    VD_ROW_DIFF = 1,              // a real line inside a changed, added or deleted block
    VD_ROW_PLACEHOLDER_LEFT = 2,  // left side, opposite a line that exists only on the right
    VD_ROW_PLACEHOLDER_RIGHT = 3, // right side, opposite a line that exists only on the left
    VD_ROW_LAST_DIFF_FAKED = 4,   // the last type counted as a placeholder
    VD_ROW_GAP_LEFT = 5,          // left side, faked equal: an ignored line opposite, or an alignment gap
    VD_ROW_GAP_RIGHT = 6,         // right side, faked equal
};

// Change letters of rows and difference blocks (0: none). A block of kind 'f' puts 'g' gap rows on the
// right, a block of kind 'g' puts 'f' gap rows on the left.
enum BlockKind : char {
    VD_KIND_NONE = 0,
    VD_KIND_ADDED = 'a',            // a line of an added block (right side)
    VD_KIND_ADDED_OPPOSITE = 'b',   // the left side of an added block
    VD_KIND_CHANGED = 'c',          // a line of a changed block (either side)
    VD_KIND_DELETED = 'd',          // a line of a deleted block (left side)
    VD_KIND_DELETED_OPPOSITE = 'e', // the right side of a deleted block
    VD_KIND_GAP_LEFT = 'f',         // a gap row on the left
    VD_KIND_GAP_RIGHT = 'g',        // a gap row on the right
};
