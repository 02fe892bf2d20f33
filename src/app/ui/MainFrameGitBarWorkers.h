// The repository bar's workers as the application runs them.
#pragma once

#include <memory>

#include "foundation/services/GitVersionQueries.h"

// The workers of one repository bar, reporting to the receiver on the main thread.
std::unique_ptr<vd::GitBarWorkers> MakeGitBarWorkers(vd::GitBarReceiver& receiver);
