// Linked into each DLL, and into no program. A DLL has its own copy of the C++ runtime, which behaves as if
// the process ended with it: every load would cost the host memory, handles and a slot of thread-local
// storage.
//
// Exceptions and function-local statics rest on four POSIX functions, whose usual versions never let go of a
// thread that has called them. The linker leads those calls here instead.

#include <windows.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <new>

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

using Destructor = void (*)(void*);

struct Key
{
    DWORD slot = FLS_OUT_OF_INDEXES;
    Destructor destructor = nullptr;
};

/// What one thread has stored under a key.
struct Entry
{
    void* value;
    Destructor destructor;
};

// The runtime asks for two at most.
constinit Key keys[4];
constinit std::atomic<unsigned> keyCount = 0;

/// Windows calls this when a thread ends, and for every thread when the slot is freed.
void WINAPI ReleaseEntry(void* stored)
{
    const auto* entry = static_cast<Entry*>(stored);
    if (entry && entry->value && entry->destructor)
        entry->destructor(entry->value);
    delete entry;
}

Entry* EntryOf(pthread_key_t key)
{
    const DWORD error = GetLastError();
    void* const entry = FlsGetValue(keys[key].slot);
    SetLastError(error);
    return static_cast<Entry*>(entry);
}

/// The common dialogs bring the print spooler's library with them, and Wine's loses a handle at each load.
[[gnu::constructor]] void KeepSpoolerLoaded()
{
    HMODULE spooler = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, "winspool.drv", &spooler);
}

/// Runs after all other destructors.
[[gnu::destructor(101)]] void ReleaseRuntime()
{
    for (const Key& key : keys)
        if (key.slot != FLS_OUT_OF_INDEXES)
            FlsFree(key.slot);

    // The reserve from which exceptions are made when memory has run out.
    __gnu_cxx::__freeres();
}

} // namespace

extern "C" int __wrap_pthread_once(pthread_once_t* once, void (*function)())
{
    constexpr pthread_once_t Running = 1;
    constexpr pthread_once_t Done = 2;

    const std::atomic_ref state(*once);
    if (pthread_once_t fresh = PTHREAD_ONCE_INIT; state.compare_exchange_strong(fresh, Running))
    {
        function();
        state = Done;
    }
    while (state != Done)
        Sleep(1);
    return 0;
}

extern "C" int __wrap_pthread_key_create(pthread_key_t* key, Destructor destructor)
{
    *key = keyCount++;
    if (*key >= std::size(keys))
        return EAGAIN;
    keys[*key] = {FlsAlloc(ReleaseEntry), destructor};
    return keys[*key].slot == FLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

extern "C" void* __wrap_pthread_getspecific(pthread_key_t key)
{
    const Entry* entry = EntryOf(key);
    return entry ? entry->value : nullptr;
}

extern "C" int __wrap_pthread_setspecific(pthread_key_t key, const void* value)
{
    Entry* entry = EntryOf(key);
    if (!entry)
        entry = new (std::nothrow) Entry;
    if (!entry)
        return ENOMEM;
    *entry = {const_cast<void*>(value), keys[key].destructor};
    return FlsSetValue(keys[key].slot, entry) ? 0 : ENOMEM;
}
