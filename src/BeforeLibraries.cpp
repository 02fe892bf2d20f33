// What the program settles before any library it links starts: an entry of the executable's pre-initialisers,
// which the loader runs ahead of every library's own initialisers. Linked into the program and the tools that
// run its windows as it does.
//
// The slice allocator's setting below is deprecated since GLib 2.34 only because GLib meant to drop the
// allocator (2.76 did, and made the setting a no-op); it is the one way to choose before GLib's first slice.
#define GLIB_VERSION_MIN_REQUIRED GLIB_VERSION_2_32
#include <glib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool InEnvironment(char** envp, const char* name)
{
    const std::size_t length = std::strlen(name);
    for (char** entry = envp; entry && *entry; ++entry)
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=')
            return true;
    return false;
}

// GLib's slice allocator keeps magazines of freed blocks per thread and slabs it never gives back; plain malloc
// leaves a window session about 1 MB lower at its peak. GLib takes its choice at its first slice, which comes in
// the libraries' own initialisers, before main. The C library sets up the process's environment only after the
// pre-initialisers, so a variable set here would be lost: GLib is told directly, and the programs started later
// inherit nothing of it. A G_SLICE the user set is GLib's to read.
void ChooseToolkitAllocator(int, char**, char** envp)
{
    if (!InEnvironment(envp, "G_SLICE"))
        g_slice_set_config(G_SLICE_CONFIG_ALWAYS_MALLOC, TRUE);
}

// A run started with standard input, output or error closed would give that number to the next file opened (the
// run's lock file, say), and a later write to standard output would land in that file. Each closed one is held on
// /dev/null before any library opens a file; open takes the lowest free number, which is the one closed.
void HoldStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

void BeforeLibraries(int argc, char** argv, char** envp)
{
    HoldStandardStreams();
    ChooseToolkitAllocator(argc, argv, envp);
}

[[gnu::section(".preinit_array"), gnu::used]] void (*kBeforeLibraries)(int, char**, char**) = &BeforeLibraries;

} // namespace
