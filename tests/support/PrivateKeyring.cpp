// The private session bus and keyring daemon the credential tests talk to.
#include "support/PrivateKeyring.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace vdtest {

namespace {

constexpr std::chrono::seconds kStartLimit{10};
constexpr const char* kKeyringPassword = "private-keyring-password";

// A bus that starts nothing by itself: the only Secret Service on it is the daemon the test starts.
void WriteBusConfig(const std::filesystem::path& file, const std::filesystem::path& socket)
{
    std::ofstream out(file);
    out << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig><type>session</type><listen>unix:path="
        << socket.string()
        << "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
           "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n";
}

// Starts argv with stdin from inFd (or /dev/null) and stdout to outFd (or /dev/null), stderr quiet.
pid_t Spawn(const std::vector<std::string>& args, int inFd, int outFd)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(inFd >= 0 ? inFd : devnull, STDIN_FILENO);
        ::dup2(outFd >= 0 ? outFd : devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

void Stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

// Reads until a line ending arrives or the limit passes.
bool ReadLine(int fd, std::string& line)
{
    const auto until = std::chrono::steady_clock::now() + kStartLimit;
    char c = 0;
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        if (::read(fd, &c, 1) != 1)
            return false;
        if (c == '\n')
            return true;
        line += c;
    }
    return false;
}

// True once the keyring daemon owns the Secret Service's name on the bus, asked until the limit passes.
bool WaitForSecretService()
{
    const auto until = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < until) {
        FILE* reply = ::popen("dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                              "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null",
                              "r");
        if (!reply)
            return false;
        std::string text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, reply))
            text += buffer;
        ::pclose(reply);
        if (text.find("boolean true") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

PrivateKeyring::PrivateKeyring(const std::filesystem::path& dir)
{
    const std::filesystem::path runtime = dir / "run";
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(dir / "data");
    ::chmod(runtime.c_str(), 0700);
    const std::filesystem::path config = dir / "bus.conf";
    WriteBusConfig(config, dir / "bus");

    int address[2];
    if (::pipe2(address, O_CLOEXEC) != 0)
        return;
    bus_ = Spawn({"dbus-daemon", "--config-file=" + config.string(), "--nofork", "--print-address=1"}, -1,
                 address[1]);
    ::close(address[1]);
    std::string busAddress;
    const bool up = ReadLine(address[0], busAddress);
    ::close(address[0]);
    if (!up) {
        Stop(bus_);
        std::fprintf(stderr, "private keyring: dbus-daemon did not start\n");
        return;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", busAddress.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);

    // --unlock reads the login keyring's password from its input, making the keyring when there is none.
    int password[2];
    if (::pipe2(password, O_CLOEXEC) != 0)
        return;
    keyring_ = Spawn({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, password[0], -1);
    ::close(password[0]);
    (void)!::write(password[1], kKeyringPassword, std::char_traits<char>::length(kKeyringPassword));
    ::close(password[1]);
    if (!WaitForSecretService()) {
        Stop(keyring_);
        std::fprintf(stderr, "private keyring: gnome-keyring-daemon did not start\n");
    }
}

PrivateKeyring::~PrivateKeyring()
{
    Stop(keyring_);
    Stop(bus_);
}

std::string NoSessionBus(const std::filesystem::path& dir) { return "unix:path=" + (dir / "no-bus").string(); }

} // namespace vdtest
