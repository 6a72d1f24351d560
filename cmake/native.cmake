# Native build: the core, its unit tests (with sanitizers), the benchmarks and the fuzz targets.
include(CTest)

# Only the core and the fuzz targets (the "fuzz" preset, built with clang for libFuzzer).
option(TESSELLUM_FUZZ_ONLY "Build only the core and the fuzz targets" OFF)

find_package(JPEG REQUIRED)
find_library(DEFLATE_LIBRARY NAMES deflate REQUIRED)
find_path(DEFLATE_INCLUDE_DIR libdeflate.h REQUIRED)
# The real decoders that read back what the writers wrote, and the reference encoders of bench/.
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)

add_library(tessellum_deflate INTERFACE)
target_include_directories(tessellum_deflate INTERFACE ${DEFLATE_INCLUDE_DIR})
target_link_libraries(tessellum_deflate INTERFACE ${DEFLATE_LIBRARY})
add_library(tessellum_jpeg INTERFACE)
target_link_libraries(tessellum_jpeg INTERFACE JPEG::JPEG)

set(TESSELLUM_SANITIZERS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

# The core as the unit tests see it: instrumented (for libFuzzer's coverage too, under clang).
tessellum_core_library(tessellum_core)
target_compile_options(tessellum_core PRIVATE ${TESSELLUM_SANITIZERS})
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(tessellum_core PRIVATE -fsanitize=fuzzer-no-link)
endif()
target_link_options(tessellum_core PUBLIC ${TESSELLUM_SANITIZERS})

# The string table of the program, turned into C++ so that the tests read the very texts the
# resource compiler gets: resources/strings.rc stays the only place where a text is written.
add_executable(rc_strings_to_cpp tools/rc_strings_to_cpp.cpp)
target_compile_options(rc_strings_to_cpp PRIVATE ${TESSELLUM_WARNINGS})
set(TESSELLUM_STRING_TABLE_CPP ${CMAKE_BINARY_DIR}/generated/string_table_data.cpp)
add_custom_command(
  OUTPUT ${TESSELLUM_STRING_TABLE_CPP}
  COMMAND rc_strings_to_cpp ${CMAKE_SOURCE_DIR}/resources/strings.rc ${TESSELLUM_STRING_TABLE_CPP}
  DEPENDS rc_strings_to_cpp ${CMAKE_SOURCE_DIR}/resources/strings.rc
  COMMENT "Extracting the string table for the native tests")

file(GLOB TESSELLUM_FAKES CONFIGURE_DEPENDS tests/unit/fakes/*.cpp)

# The programs that test the core: instrumented as it is, with the unit tests' fakes and sample
# records at hand.
function(tessellum_native_test name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE tests/unit)
  target_compile_options(${name} PRIVATE ${TESSELLUM_WARNINGS} ${TESSELLUM_SANITIZERS})
  target_link_libraries(${name} PRIVATE tessellum_core)
endfunction()

# Fuzz targets for the readers of untrusted text. Under clang they are libFuzzer programs and a
# short run of each is a test; under another compiler they replay their seed inputs, so that the
# harnesses keep building and the seeds keep passing.
file(GLOB TESSELLUM_FUZZERS CONFIGURE_DEPENDS tests/fuzz/*_fuzz.cpp)
foreach(source ${TESSELLUM_FUZZERS})
  get_filename_component(name ${source} NAME_WE)
  set(corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  tessellum_native_test(${name} ${source} ${TESSELLUM_FAKES} ${TESSELLUM_STRING_TABLE_CPP})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # New inputs go to the build tree; the seeds stay as they are.
    set(found ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
    file(MAKE_DIRECTORY ${found})
    add_test(NAME ${name} COMMAND ${name} -max_total_time=5 -timeout=10 -rss_limit_mb=2048 ${found} ${corpus})
  else()
    target_sources(${name} PRIVATE tests/fuzz/replay_main.cpp)
    add_test(NAME ${name} COMMAND ${name} ${corpus})
  endif()
endforeach()

if(TESSELLUM_FUZZ_ONLY)
  return()
endif()

find_package(GTest REQUIRED)

file(GLOB TESSELLUM_UNIT_TESTS CONFIGURE_DEPENDS tests/unit/*.cpp)
tessellum_native_test(unit_tests ${TESSELLUM_UNIT_TESTS} ${TESSELLUM_FAKES} ${TESSELLUM_STRING_TABLE_CPP})
target_compile_definitions(unit_tests PRIVATE TESSELLUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(unit_tests PRIVATE GTest::gtest GTest::gmock GTest::gtest_main PNG::PNG TIFF::TIFF ZLIB::ZLIB)
add_test(NAME unit_tests COMMAND unit_tests)

# Benchmarks measure an uninstrumented, optimised copy of the core.
find_package(benchmark REQUIRED)
tessellum_core_library(tessellum_core_bench)
target_compile_options(tessellum_core_bench PRIVATE -O2)
file(GLOB TESSELLUM_BENCHMARKS CONFIGURE_DEPENDS bench/*.cpp)
add_executable(benchmarks ${TESSELLUM_BENCHMARKS})
target_compile_options(benchmarks PRIVATE ${TESSELLUM_WARNINGS} -O2)
# The default folder of the reference images; TESSELLUM_BENCH_DATA in the environment overrides it.
target_compile_definitions(benchmarks PRIVATE TESSELLUM_BENCH_DATA="${CMAKE_SOURCE_DIR}/../shared/bench-data")
target_link_libraries(benchmarks PRIVATE tessellum_core_bench benchmark::benchmark PNG::PNG)

# The README against the program's own tables: its pictures, switches, default hotkeys and names.
tessellum_native_test(readme_test tests/docs/readme_test.cpp)
target_compile_definitions(readme_test PRIVATE TESSELLUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(readme_test PRIVATE GTest::gtest GTest::gtest_main)
add_test(NAME readme_test COMMAND readme_test)
