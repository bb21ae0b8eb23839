# Shared helpers for the folder targets.
#
# Every folder keeps its code as <name>.cpp and its tests beside it as
# <name>_test.cpp; fuzz targets are <name>_fuzz.cpp. Sources are globbed so
# that adding a file needs no CMake change.

function(naval_sources out dir)
  file(GLOB all CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER all EXCLUDE REGEX "_(test|fuzz|bench)\\.cpp$")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# naval_tests(<folder> LIBS <libs...>): one test program per folder, every
# case registered with CTest and labelled by the folder.
function(naval_tests folder)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  set(exe ${folder}_tests)
  add_executable(${exe} ${tests})
  target_link_libraries(${exe} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${exe}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${folder}
    TEST_PREFIX "${folder}.")
endfunction()
