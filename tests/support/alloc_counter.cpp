// Counts allocations by standing in for the C library's allocator entry
// points and passing every call on to the C library's own implementation.
// The sanitizers bring their own allocator, so there this does nothing.
#include "support/alloc_counter.h"

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) ||                         \
    __has_feature(thread_sanitizer)
#define BRENMOOR_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRENMOOR_OWN_ALLOCATOR 1
#endif

namespace
{
std::atomic<bool> counting;
std::atomic<long> count;
} // namespace

#if !defined(BRENMOOR_OWN_ALLOCATOR) && defined(__GLIBC__)

extern "C"
{
    void* __libc_malloc(size_t size);
    void* __libc_calloc(size_t n, size_t size);
    void* __libc_realloc(void* p, size_t size);
    void __libc_free(void* p);

    void* malloc(size_t size) noexcept
    {
        if (counting.load(std::memory_order_relaxed))
            count.fetch_add(1, std::memory_order_relaxed);
        return __libc_malloc(size);
    }

    void* calloc(size_t n, size_t size) noexcept
    {
        if (counting.load(std::memory_order_relaxed))
            count.fetch_add(1, std::memory_order_relaxed);
        return __libc_calloc(n, size);
    }

    void* realloc(void* p, size_t size) noexcept
    {
        if (counting.load(std::memory_order_relaxed))
            count.fetch_add(1, std::memory_order_relaxed);
        return __libc_realloc(p, size);
    }

    void free(void* p) noexcept
    {
        __libc_free(p);
    }
}

bool AllocCountingAvailable()
{
    return true;
}

#else

bool AllocCountingAvailable()
{
    return false;
}

#endif

void AllocCountStart()
{
    count = 0;
    counting = true;
}

long AllocCountStop()
{
    counting = false;
    return count.load();
}
