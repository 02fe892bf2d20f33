// Difference-block records for model tests.
#pragma once

#include "model/ChangeInfo.h"

// A two-file difference block of kind chr over lines f0..t0 of the first file and f1..t1 of the second.
inline stChangeInfoTemp Block(char chr, wxInt64 f0, wxInt64 t0, wxInt64 f1, wxInt64 t1)
{
    return stChangeInfoTemp::Block(chr, f0, t0, f1, t1);
}
