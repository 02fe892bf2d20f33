#include "support/HeldFolder.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vdtest {
namespace {

// One hold at a time, kept in plain statics: a folder opened before main or after the test's objects are gone
// only reads the flag, which is false then.
struct HeldFolderState {
    std::atomic<bool> armed{false};
    std::mutex lock;
    std::condition_variable wake;
    dev_t dev = 0;
    ino_t ino = 0;
    std::thread::id holder;
    int waiting = 0;
};
HeldFolderState g_heldFolder;

// `statOf` fills the listed folder's status, false when it cannot.
template <class StatOf>
void WaitIfFolderHeld(StatOf statOf)
{
    if (!g_heldFolder.armed.load())
        return;
    struct stat st {};
    if (!statOf(st))
        return;
    std::unique_lock<std::mutex> guard(g_heldFolder.lock);
    if (!g_heldFolder.armed.load() || st.st_dev != g_heldFolder.dev || st.st_ino != g_heldFolder.ino ||
        std::this_thread::get_id() == g_heldFolder.holder)
        return;
    ++g_heldFolder.waiting;
    g_heldFolder.wake.notify_all();
    g_heldFolder.wake.wait(guard, [] { return !g_heldFolder.armed.load(); });
    --g_heldFolder.waiting;
}

} // namespace

HeldFolder::HeldFolder(const std::filesystem::path& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw std::invalid_argument("no folder to hold: " + folder.string());
    std::lock_guard<std::mutex> guard(g_heldFolder.lock);
    if (g_heldFolder.armed.load())
        throw std::logic_error("a folder is held already");
    g_heldFolder.dev = st.st_dev;
    g_heldFolder.ino = st.st_ino;
    g_heldFolder.holder = std::this_thread::get_id();
    g_heldFolder.armed = true;
}

HeldFolder::~HeldFolder() { Release(); }

bool HeldFolder::WaitReached(std::chrono::seconds guard) const
{
    std::unique_lock<std::mutex> lock(g_heldFolder.lock);
    return g_heldFolder.wake.wait_for(lock, guard, [] { return g_heldFolder.waiting > 0; });
}

void HeldFolder::Release()
{
    {
        std::lock_guard<std::mutex> guard(g_heldFolder.lock);
        g_heldFolder.armed = false;
    }
    g_heldFolder.wake.notify_all();
}

} // namespace vdtest

// Every directory listing in the program comes through here or fdopendir: the scan's, the toolkit's and the C
// library's own.
extern "C" DIR* opendir(const char* name)
{
    using Open = DIR* (*)(const char*);
    static const Open next = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "opendir"));
    vdtest::WaitIfFolderHeld([name](struct stat& st) { return name && ::stat(name, &st) == 0; });
    return next(name);
}

// A walk by descriptor lists its folders here.
extern "C" DIR* fdopendir(int fd)
{
    using Open = DIR* (*)(int);
    static const Open next = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "fdopendir"));
    vdtest::WaitIfFolderHeld([fd](struct stat& st) { return ::fstat(fd, &st) == 0; });
    return next(fd);
}
