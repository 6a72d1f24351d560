# Native build: the core, its unit tests (with sanitizers) and the benchmarks.
include(CTest)
find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
# The real decoders that read back what the writers wrote, and the reference encoders of bench/.
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)

add_library(tessellum_zlib INTERFACE)
target_link_libraries(tessellum_zlib INTERFACE ZLIB::ZLIB)
add_library(tessellum_jpeg INTERFACE)
target_link_libraries(tessellum_jpeg INTERFACE JPEG::JPEG)

set(TESSELLUM_SANITIZERS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

# The core as the unit tests see it: instrumented.
tessellum_core_library(tessellum_core)
target_compile_options(tessellum_core PRIVATE ${TESSELLUM_SANITIZERS})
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

file(GLOB TESSELLUM_UNIT_TESTS CONFIGURE_DEPENDS tests/unit/*.cpp tests/unit/fakes/*.cpp)
add_executable(unit_tests ${TESSELLUM_UNIT_TESTS} ${TESSELLUM_STRING_TABLE_CPP})
target_include_directories(unit_tests PRIVATE tests/unit)
target_compile_options(unit_tests PRIVATE ${TESSELLUM_WARNINGS} ${TESSELLUM_SANITIZERS})
target_compile_definitions(unit_tests PRIVATE TESSELLUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(unit_tests PRIVATE tessellum_core GTest::gtest GTest::gmock GTest::gtest_main
                                         PNG::PNG TIFF::TIFF)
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
