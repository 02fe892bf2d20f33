// A Secret Service of the test's own: a session bus on a private socket and a keyring daemon unlocked on it,
// both ended with the object (and by the kernel when the test process dies).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace vdtest {

class PrivateKeyring {
public:
    // Starts both below dir and points DBUS_SESSION_BUS_ADDRESS at the bus; Running() says whether they came
    // up. Make it before the process first talks to a session bus: the bus connection is kept for the process.
    explicit PrivateKeyring(const std::filesystem::path& dir);
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    bool Running() const { return bus_ > 0 && keyring_ > 0; }

private:
    pid_t bus_ = -1;
    pid_t keyring_ = -1;
};

// An address where no bus listens: the credential store then finds no Secret Service.
std::string NoSessionBus(const std::filesystem::path& dir);

} // namespace vdtest
