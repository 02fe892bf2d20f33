// The manager's events on the main thread: each command event posted to it is handed to its message handler.
#pragma once

namespace korta {

class NetManager;

// Called once by the host that made the manager, before the first remote request.
void BindNetManagerEvents(NetManager& manager);

} // namespace korta
