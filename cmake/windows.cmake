# Windows build: tessellum.exe, the Win32 adapter tests and the end-to-end driver, run under Wine.
include(CTest)

# Win32 records are customarily initialised with their size alone ({sizeof record}).
list(APPEND TESSELLUM_WARNINGS -Wno-missing-field-initializers)

# The wide-character API, which the program uses throughout.
set(TESSELLUM_WIDE_API UNICODE _UNICODE)
# The DLLs every start needs, and those only some of the program's work needs: the pages' controls,
# the file and colour dialogs, sounds, the folder browser.
set(TESSELLUM_STARTUP_LIBS user32 gdi32 shell32 advapi32 uuid)
set(TESSELLUM_ON_DEMAND_DLLS comctl32 comdlg32 winmm ole32)
set(TESSELLUM_WIN32_LIBS ${TESSELLUM_STARTUP_LIBS} ${TESSELLUM_ON_DEMAND_DLLS})

# The program loads the on-demand DLLs when it first calls into them, not at its start: loading
# them costs a run that takes one shot and ends a good part of its time under Wine. Each has an
# import library of the delay-loading kind, made from the list of the functions the program calls.
find_program(TESSELLUM_DLLTOOL NAMES x86_64-w64-mingw32-dlltool dlltool REQUIRED)
foreach(dll ${TESSELLUM_ON_DEMAND_DLLS})
  set(definitions ${CMAKE_SOURCE_DIR}/cmake/delayload/${dll}.def)
  set(library ${CMAKE_BINARY_DIR}/delayload/lib${dll}_delay.a)
  add_custom_command(OUTPUT ${library}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/delayload
    COMMAND ${TESSELLUM_DLLTOOL} --input-def ${definitions} --dllname ${dll}.dll --output-delaylib ${library}
    DEPENDS ${definitions})
  list(APPEND TESSELLUM_DELAYED_LIBS ${library})
endforeach()
add_custom_target(tessellum_delayed_libs DEPENDS ${TESSELLUM_DELAYED_LIBS})

# Both libraries linked statically: the program carries no DLL of its own.
find_path(DEFLATE_STATIC_INCLUDE_DIR libdeflate.h REQUIRED)
find_library(DEFLATE_STATIC_LIBRARY NAMES libdeflate.a REQUIRED)
find_path(JPEG_TURBO_INCLUDE_DIR jpeglib.h REQUIRED)
find_library(JPEG_TURBO_LIBRARY NAMES libjpeg.a REQUIRED)

add_library(tessellum_deflate INTERFACE)
target_include_directories(tessellum_deflate INTERFACE ${DEFLATE_STATIC_INCLUDE_DIR})
target_link_libraries(tessellum_deflate INTERFACE ${DEFLATE_STATIC_LIBRARY})
add_library(tessellum_jpeg INTERFACE)
target_include_directories(tessellum_jpeg INTERFACE ${JPEG_TURBO_INCLUDE_DIR})
target_link_libraries(tessellum_jpeg INTERFACE ${JPEG_TURBO_LIBRARY})

tessellum_core_library(tessellum_core)
target_compile_definitions(tessellum_core PUBLIC ${TESSELLUM_WIDE_API} WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# The adapters and the window library, everything of the program but its entry point, so that the
# adapter tests link exactly the code the program runs.
file(GLOB TESSELLUM_WIN32_SOURCES CONFIGURE_DEPENDS src/*/win32/*.cpp src/ui/*.cpp)
list(FILTER TESSELLUM_WIN32_SOURCES EXCLUDE REGEX "/src/app/win32/win_main\\.cpp$")
add_library(tessellum_win32 STATIC ${TESSELLUM_WIN32_SOURCES})
target_include_directories(tessellum_win32 PUBLIC src resources)
target_compile_options(tessellum_win32 PRIVATE ${TESSELLUM_WARNINGS})
target_link_libraries(tessellum_win32 PUBLIC tessellum_core ${TESSELLUM_STARTUP_LIBS})

# GoogleTest and GoogleMock for the Windows tests, built with them from the sources Debian's
# googletest package puts in /usr/src/googletest: static, with this build's compiler and flags, and
# only what the tests link. Where there is no such tree (MSYS2 on Windows), the installed package.
set(TESSELLUM_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built with the Windows tests")
if(EXISTS ${TESSELLUM_GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${TESSELLUM_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest CONFIG)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "GoogleTest is needed for the Windows tests: neither its sources in "
      "${TESSELLUM_GOOGLETEST_SOURCE} (Debian's googletest package, which scripts/setup installs) "
      "nor an installed package (MSYS2's mingw-w64-x86_64-gtest) were found.")
  endif()
endif()

# Every executable of the Windows build carries the C and C++ runtimes inside, so that it runs with
# no MinGW DLL beside it, and compiles with the project's warnings. Its entry point is wmain or
# wWinMain, unless TEST_MAIN: then GoogleTest's main, which its kind links. WIN32: a windowed program.
function(tessellum_windows_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WIN32;TEST_MAIN" "" "")
  if(arg_WIN32)
    add_executable(${name} WIN32 ${arg_UNPARSED_ARGUMENTS})
  else()
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  endif()
  target_compile_options(${name} PRIVATE ${TESSELLUM_WARNINGS})
  target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++)
  if(NOT arg_TEST_MAIN)
    target_link_options(${name} PRIVATE -municode)
  endif()
endfunction()

# Programs that run the program's own adapters in their process: the adapter tests and the
# in-process benchmarks. They link exactly the code the program runs, with the DLLs it may load.
function(tessellum_adapter_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST_MAIN" "" "")
  tessellum_windows_executable(${ARGV})
  target_link_libraries(${name} PRIVATE tessellum_win32 ${TESSELLUM_ON_DEMAND_DLLS})
  if(arg_TEST_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  endif()
endfunction()

# Programs that drive the program from outside, as the user does (tests/e2e/driver.h): the
# end-to-end tests and the timings of the whole program. They read its resource ids, and the
# system's image codecs read back the pictures it wrote.
function(tessellum_driver_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST_MAIN" "" "")
  tessellum_windows_executable(${ARGV})
  target_include_directories(${name} PRIVATE resources)
  target_compile_definitions(${name} PRIVATE ${TESSELLUM_WIDE_API} NOMINMAX)
  target_link_libraries(${name} PRIVATE GTest::gtest)
  if(arg_TEST_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${TESSELLUM_WIN32_LIBS} windowscodecs)
  add_dependencies(${name} tessellum)
endfunction()

# Small windowed programs that the tests and the benchmarks start beside the program.
function(tessellum_helper_executable name)
  tessellum_windows_executable(${name} WIN32 ${ARGN})
  target_compile_definitions(${name} PRIVATE ${TESSELLUM_WIDE_API})
endfunction()

tessellum_windows_executable(tessellum WIN32 src/app/win32/win_main.cpp resources/tessellum.rc)
# Under Wine every start reads the whole executable: a release carries no debugging sections, and
# sections aligned to pages in the file are mapped rather than read and copied.
target_link_options(tessellum PRIVATE -Wl,--file-alignment=4096 $<$<CONFIG:Release>:-s>)
target_link_libraries(tessellum PRIVATE tessellum_win32 ${TESSELLUM_DELAYED_LIBS} delayimp)
add_dependencies(tessellum tessellum_delayed_libs)
set_source_files_properties(resources/tessellum.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/resources/strings.rc;${CMAKE_SOURCE_DIR}/resources/pages.rc;${CMAKE_SOURCE_DIR}/resources/page_ids.h;${CMAKE_SOURCE_DIR}/resources/tessellum.manifest")

# The program may import Windows' own DLLs only: no MinGW runtime beside it.
add_test(NAME imports_only_windows_dlls
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=x86_64-w64-mingw32-objdump -DEXE=$<TARGET_FILE:tessellum>
          -P ${CMAKE_SOURCE_DIR}/tests/check_imports.cmake)

file(GLOB TESSELLUM_WIN32_TESTS CONFIGURE_DEPENDS tests/win32/*.cpp)
# The tests create the program's own dialogs and read its texts, so they carry its resources.
tessellum_adapter_executable(win32_tests TEST_MAIN ${TESSELLUM_WIN32_TESTS} resources/tessellum.rc)
# The adapter tests share the header-only fakes and sample records of the unit tests.
target_include_directories(win32_tests PRIVATE tests/unit)
add_test(NAME win32_tests COMMAND win32_tests)
# The main window, the pages and the save dialog's pane once more at each common DPI setting other
# than 96.
foreach(dpi 120 144 192)
  add_test(NAME win32_layout_at_${dpi}_dpi
           COMMAND win32_tests
                   --gtest_filter=FrameLayoutTest.*:AllPages/PageTest.EveryCaption*:PictureSaveDialog.ThePaneLiesInside*)
  set_tests_properties(win32_layout_at_${dpi}_dpi PROPERTIES ENVIRONMENT TESSELLUM_DPI=${dpi} TIMEOUT 600)
endforeach()

# A settings file exported under Wine, read back on the Linux side by Python's configparser.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TESSELLUM_PYTHON_INI ${CMAKE_BINARY_DIR}/python-check/exported.ini)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/python-check)
add_test(NAME ini_export_for_python COMMAND win32_tests --gtest_filter=IniProfileFileTest.ExportForPython)
set_tests_properties(ini_export_for_python PROPERTIES
  ENVIRONMENT TESSELLUM_INI_FOR_PYTHON=${TESSELLUM_PYTHON_INI} FIXTURES_SETUP exported_ini)
add_test(NAME ini_read_by_python
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/win32/read_exported_ini.py ${TESSELLUM_PYTHON_INI})
set_tests_properties(ini_read_by_python PROPERTIES FIXTURES_REQUIRED exported_ini)

file(GLOB TESSELLUM_E2E CONFIGURE_DEPENDS tests/e2e/*.cpp)
tessellum_driver_executable(e2e_tests TEST_MAIN ${TESSELLUM_E2E})
add_dependencies(e2e_tests record_arguments)
# What the after-save action starts in the scenarios: it writes down the arguments it was given.
tessellum_helper_executable(record_arguments tests/e2e/helpers/record_arguments.cpp)
target_link_libraries(record_arguments PRIVATE shell32)
# The scenarios of several monitors, whose suites are named TwoMonitors... (parameterised ones
# with any prefix), need a desktop of two monitors: they have entries of their own below.
set(TESSELLUM_TWO_MONITOR_SUITES "TwoMonitors*:*/TwoMonitors*")
add_test(NAME e2e_tests COMMAND e2e_tests --gtest_filter=-${TESSELLUM_TWO_MONITOR_SUITES})

# A disk that runs full, mapped as drive T: for the end-to-end tests while they run.
set(TESSELLUM_TINY_DISK ${CMAKE_BINARY_DIR}/tiny-disk)
add_test(NAME tiny_disk_mount COMMAND ${CMAKE_SOURCE_DIR}/scripts/lib/tiny-disk mount ${TESSELLUM_TINY_DISK} T)
add_test(NAME tiny_disk_unmount COMMAND ${CMAKE_SOURCE_DIR}/scripts/lib/tiny-disk unmount ${TESSELLUM_TINY_DISK} T)
set_tests_properties(tiny_disk_mount PROPERTIES FIXTURES_SETUP tiny_disk)
set_tests_properties(tiny_disk_unmount PROPERTIES FIXTURES_CLEANUP tiny_disk)
set_tests_properties(e2e_tests PROPERTIES FIXTURES_REQUIRED tiny_disk ENVIRONMENT TESSELLUM_TINY_DRIVE=T:)
# A program that hangs under Wine fails its test instead of holding up the run.
set_tests_properties(win32_tests e2e_tests PROPERTIES TIMEOUT 1500)

# The scenarios of several monitors, with the second monitor left of the primary (negative x) and
# above it (negative y). The wrapper starts that desktop, an Xorg display of its own beside the
# virtual display of the other tests, and runs the program under Wine itself. The two share a Wine
# prefix, which can follow one display at a time.
foreach(layout left above)
  add_test(NAME e2e_two_monitors_${layout}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/lib/on-two-monitors ${layout} $<TARGET_FILE:e2e_tests>
            --gtest_filter=${TESSELLUM_TWO_MONITOR_SUITES})
  set_tests_properties(e2e_two_monitors_${layout} PROPERTIES
    ENVIRONMENT TESSELLUM_TWO_MONITORS_WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-two-monitors
    RESOURCE_LOCK two_monitors_wineprefix SKIP_RETURN_CODE 77 TIMEOUT 900)
endforeach()

# Timings of the whole program under Wine (scripts/bench-wine), driving it as the end-to-end tests
# do: hotkey to file and series cadence; the waits in the dialogs, the start and the first settings.
foreach(name shot_timing wait_timing)
  tessellum_driver_executable(${name} bench/wine/${name}.cpp tests/e2e/driver.cpp)
  # Ahead of the program's resources, as the driver's own folder is.
  target_include_directories(${name} BEFORE PRIVATE tests/e2e)
endforeach()
# Wine's floor for a whole process, against which scripts/bench-wine sets a one-shot run.
tessellum_helper_executable(wine_floor bench/wine/floor.cpp)
# The plain start is timed against the floor, started beside it.
add_dependencies(wait_timing wine_floor)
# The clipboard step of a shot, timed in-process on the program's own adapter.
tessellum_adapter_executable(clipboard_timing bench/wine/clipboard_timing.cpp)
target_include_directories(clipboard_timing PRIVATE bench/wine)
# The copy of all monitors against a bare copy of the same rectangle, in-process on the adapter.
tessellum_adapter_executable(monitors_timing bench/wine/monitors_timing.cpp)
target_include_directories(monitors_timing PRIVATE bench/wine)
# The area overlay: a pointer move to its paint, and an opening against a bare copy and a plain window.
tessellum_adapter_executable(overlay_timing bench/wine/overlay_timing.cpp)
target_include_directories(overlay_timing PRIVATE bench/wine)
# The editor's window: its opening, a drag of one object among 200 to its paint, and its memory.
tessellum_adapter_executable(editor_timing bench/wine/editor_timing.cpp)
target_include_directories(editor_timing PRIVATE bench/wine)
# Typing into the editor's text, a character to its paint, and a drag of the text.
tessellum_adapter_executable(editor_typing_timing bench/wine/editor_typing_timing.cpp)
target_include_directories(editor_typing_timing PRIVATE bench/wine)
# A picture file opened for editing: read and decoded, then the editor made and painted.
tessellum_adapter_executable(open_picture_timing bench/wine/open_picture_timing.cpp)
target_include_directories(open_picture_timing PRIVATE bench/wine)
# A pin of a 4K picture: a drag's move, a notch of the wheel and of Ctrl+wheel to their paint.
tessellum_adapter_executable(pin_timing bench/wine/pin_timing.cpp)
target_include_directories(pin_timing PRIVATE bench/wine)
