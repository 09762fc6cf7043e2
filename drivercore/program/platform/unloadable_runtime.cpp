// MinGW's run-time libraries expect to stay until the process ends. Linked into a DLL that a host loads and frees
// again and again, they lose a TLS slot, a few handles and 70 KB each time, and abort the host when the slots run
// out. The link sends their thread-local storage here instead, where it is given back when the DLL is unloaded.
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <iterator>

// NOLINTBEGIN(bugprone-reserved-identifier): the libraries and the linker fix these names.

namespace __gnu_cxx {
// Frees the reserve from which exceptions are thrown when memory is short.
void __freeres() noexcept;
} // namespace __gnu_cxx

namespace {

// The libraries ask for one, behind which they keep all their thread-local variables.
constinit DWORD slots[4] = {};
constinit std::atomic<unsigned> slotCount = 0;

[[gnu::destructor]] void ReleaseRuntime()
{
    // Freeing a slot also runs its destructor for the value of every thread.
    for (unsigned index = 0; index < slotCount && index < std::size(slots); ++index)
        FlsFree(slots[index]);
    __gnu_cxx::__freeres();
}

} // namespace

extern "C" {

int __wrap_pthread_once(long* state, void (*initialize)())
{
    enum : long { NotRun, Running, Done };
    const std::atomic_ref once(*state);
    if (long expected = NotRun; once.compare_exchange_strong(expected, Running)) {
        initialize();
        once = Done;
    }
    while (once != Done)
        Sleep(1);
    return 0;
}

int __wrap_pthread_key_create(unsigned* key, PFLS_CALLBACK_FUNCTION destroyValue)
{
    const unsigned index = slotCount++;
    if (index >= std::size(slots))
        return EAGAIN;
    *key = slots[index] = FlsAlloc(destroyValue);
    return *key != FLS_OUT_OF_INDEXES ? 0 : EAGAIN;
}

void* __wrap_pthread_getspecific(unsigned key)
{
    const DWORD error = GetLastError();
    void* value = FlsGetValue(key);
    SetLastError(error);
    return value;
}

int __wrap_pthread_setspecific(unsigned key, void* value)
{
    return FlsSetValue(key, value) ? 0 : ENOMEM;
}

} // extern "C"

// NOLINTEND(bugprone-reserved-identifier)
