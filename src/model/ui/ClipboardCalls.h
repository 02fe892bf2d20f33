// Opening, closing and clearing the toolkit's clipboard.
#pragma once

namespace korta_util {

bool OpenClipboard();
void CloseClipboard();
void ClearClipboard();

} // namespace korta_util
