# Cross-build for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686-posix).
set(QUARN_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
# Doubles in SSE2 registers, as on x86-64: the x87 unit would keep
# intermediate results in 80 bits and round them at other points, and the
# reports would drift from the other builds' in their last digits. A front
# end may call with the stack aligned to 4 bytes only (all that 32-bit
# Windows promises), so functions that keep SSE values on the stack realign
# it themselves: the mingw compilers do so by default once SSE is on; the
# flag says that the DLL relies on it.
set(QUARN_MINGW_FLAGS "-msse2 -mfpmath=sse -mstackrealign")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64/toolchain.cmake)
