// Difference blocks written in the classic normal notation of line diffs ("3,5c3,4", "7a8", "9,10d9").
#pragma once

#include <string>

class ChangeInfoInterface;

// The block's line in normal notation; empty for alignment markers ('f', 'g') and for no block.
std::string FormatNormalBlock(const ChangeInfoInterface* block);
