# Cross-compiling the Windows program with MinGW-w64 (posix threads, for std::thread and friends).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# libjpeg-turbo and libdeflate for MinGW are built by scripts/setup into a cache outside the tree.
if(DEFINED ENV{TESSELLUM_CACHE})
  set(TESSELLUM_MINGW_DEPS "$ENV{TESSELLUM_CACHE}/mingw")
else()
  set(TESSELLUM_MINGW_DEPS "$ENV{HOME}/.cache/tessellum/mingw")
endif()

set(CMAKE_FIND_ROOT_PATH
  /usr/x86_64-w64-mingw32
  ${TESSELLUM_MINGW_DEPS}/libjpeg-turbo
  ${TESSELLUM_MINGW_DEPS}/libdeflate)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the Windows test programs through Wine, in the project's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-exec)
