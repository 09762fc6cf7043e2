# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 and runs the results under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The tests' build type: undefined behaviour ends in a trap.
string(JOIN " " CMAKE_CXX_FLAGS_CHECKED_INIT -O1 -g1 -D_GLIBCXX_ASSERTIONS
    -fsanitize=undefined,float-cast-overflow,float-divide-by-zero -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
