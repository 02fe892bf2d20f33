// Chunks of result rows: aligned mappings with their freed rows, handed out under one lock, their pages made
// ready a step at a time.
#include "folders/ResultRowChunks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <new>

#include "foundation/system/AlignedMapping.h"
#include "folders/FolderRecords.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A freed row's room stays mapped: the address checker is told, so that a freed row read is still caught.
#define VD_ROW_FREED(p) ASAN_POISON_MEMORY_REGION((p), sizeof(directory_result_file_data))
#define VD_ROW_TAKEN(p) ASAN_UNPOISON_MEMORY_REGION((p), sizeof(directory_result_file_data))
// A chunk given back, or mapped where an earlier one lay: none of its rows' marks may outlive it.
#define VD_CHUNK_UNMARKED(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define VD_ROW_FREED(p) ((void)(p))
#define VD_ROW_TAKEN(p) ((void)(p))
#define VD_CHUNK_UNMARKED(p, n) ((void)(p), (void)(n))
#endif

namespace vd {

namespace {

// A chunk's header sits at its aligned start, so a row finds its chunk from its own address.
constexpr std::size_t kChunkBytes = std::size_t(1) << 20;
// How much of a chunk's unused end is made ready at once: one call rather than a fault for every page.
constexpr std::size_t kReadyStep = std::size_t(64) << 10;

struct stRowChunk {
    // Among the chunks with room for a row.
    stRowChunk* prev = nullptr;
    stRowChunk* next = nullptr;
    bool hasRoom = false;
    void* freed = nullptr;  // rows freed in this chunk, each one's first word the next
    std::size_t handed = 0; // rows handed out from the chunk's unused end
    std::size_t live = 0;
    std::size_t ready = 0;  // bytes from the chunk's start made ready
};

using Row = directory_result_file_data;
constexpr std::size_t kFirstRow = (sizeof(stRowChunk) + alignof(Row) - 1) / alignof(Row) * alignof(Row);
constexpr std::size_t kRowsPerChunk = (kChunkBytes - kFirstRow) / sizeof(Row);

struct Pool {
    std::mutex lock;
    stRowChunk* room = nullptr;
    std::uint64_t chunks = 0;
};

// Never destroyed: rows held by objects with static lifetimes are freed after the pool's own end would be.
Pool& Rows()
{
    static Pool* pool = new Pool;
    return *pool;
}

void Link(Pool& pool, stRowChunk* c)
{
    c->prev = nullptr;
    c->next = pool.room;
    if (pool.room)
        pool.room->prev = c;
    pool.room = c;
    c->hasRoom = true;
}

void Unlink(Pool& pool, stRowChunk* c)
{
    (c->prev ? c->prev->next : pool.room) = c->next;
    if (c->next)
        c->next->prev = c->prev;
    c->prev = c->next = nullptr;
    c->hasRoom = false;
}

stRowChunk* MapChunk()
{
    void* at = MapAligned(kChunkBytes, kChunkBytes);
    if (!at)
        return nullptr;
    VD_CHUNK_UNMARKED(at, kChunkBytes);
    return new (at) stRowChunk;
}

void MakeReady(stRowChunk* c, std::size_t upTo)
{
    if (upTo <= c->ready)
        return;
    const std::size_t to = std::min(kChunkBytes, (upTo + kReadyStep - 1) / kReadyStep * kReadyStep);
    // Where the system cannot, the pages are made as the rows are first written.
    ::madvise(reinterpret_cast<unsigned char*>(c) + c->ready, to - c->ready, MADV_POPULATE_WRITE);
    c->ready = to;
}

} // namespace

directory_result_file_data* NewResultRow()
{
    Pool& pool = Rows();
    void* at = nullptr;
    {
        std::lock_guard<std::mutex> guard(pool.lock);
        stRowChunk* c = pool.room;
        if (!c) {
            c = MapChunk();
            if (!c)
                return nullptr;
            ++pool.chunks;
            Link(pool, c);
        }
        if (c->freed) {
            at = c->freed;
            VD_ROW_TAKEN(at);
            c->freed = *static_cast<void**>(at);
        } else {
            at = reinterpret_cast<unsigned char*>(c) + kFirstRow + c->handed * sizeof(Row);
            ++c->handed;
            MakeReady(c, kFirstRow + c->handed * sizeof(Row));
        }
        ++c->live;
        if (!c->freed && c->handed == kRowsPerChunk)
            Unlink(pool, c);
    }
    return new (at) Row{};
}

void FreeResultRow(directory_result_file_data* row)
{
    if (!row)
        return;
    row->~Row();
    auto* c = reinterpret_cast<stRowChunk*>(reinterpret_cast<std::uintptr_t>(row) & ~(kChunkBytes - 1));
    Pool& pool = Rows();
    {
        std::lock_guard<std::mutex> guard(pool.lock);
        if (--c->live > 0) {
            *reinterpret_cast<void**>(row) = c->freed;
            c->freed = row;
            VD_ROW_FREED(row);
            if (!c->hasRoom)
                Link(pool, c);
            return;
        }
        if (c->hasRoom)
            Unlink(pool, c);
        --pool.chunks;
    }
    // Its last row gone, the chunk goes back at once: a closed result keeps nothing.
    c->~stRowChunk();
    VD_CHUNK_UNMARKED(c, kChunkBytes);
    ::munmap(c, kChunkBytes);
}

std::uint64_t ResultRowChunks()
{
    Pool& pool = Rows();
    std::lock_guard<std::mutex> guard(pool.lock);
    return pool.chunks;
}

} // namespace vd
