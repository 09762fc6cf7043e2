// Keeps Wine's desktop open until Wine is stopped. Otherwise every test program would start one and wait for its end.
#include <windows.h>

#include <cstdio>

int wmain()
{
    if (!GetDesktopWindow())
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
