// The comparison engines as the text data front asks for them: the line diff of two line tables.
#pragma once

#include <memory>

#include "model/TextCompareEngines.h"

namespace vd {

// The engines a text controller hands its data front.
std::unique_ptr<TextCompareEngines> MakeTextCompareEngines();

} // namespace vd
