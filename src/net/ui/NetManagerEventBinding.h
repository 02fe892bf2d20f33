// The manager's events on the main thread: each command event posted to it is handed to its message handler, and
// a password a worker lacks is asked with the modal prompt.
#pragma once

namespace korta {

class NetManager;

// Called once by the host that made the manager, before the first remote request; a host may set a prompt of its
// own after.
void BindNetManagerEvents(NetManager& manager);

} // namespace korta
