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
# case registered with CTest and labelled by the folder. Nothing without
# NAVAL_TESTS.
function(naval_tests folder)
  if(NOT NAVAL_TESTS)
    return()
  endif()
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

# naval_game_folder(<folder> [SOURCES extra...]): a game subsystem folder.
# Each is an object library; together they form the one `game` library,
# because the subsystems call each other both ways. The folder's tests link
# the whole game library.
function(naval_game_folder folder)
  cmake_parse_arguments(G "" "" "SOURCES" ${ARGN})
  naval_sources(src ${CMAKE_CURRENT_SOURCE_DIR})
  set(lib naval_${folder})
  add_library(${lib} OBJECT ${src} ${G_SOURCES})
  target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC naval_engine)
  if(TARGET naval_net)
    target_link_libraries(${lib} PUBLIC naval_net)
  endif()
  set_property(GLOBAL APPEND PROPERTY NAVAL_GAME_OBJECTS ${lib})
  naval_tests(${folder} LIBS naval_game_testing)
endfunction()

# Called once every game folder is known.
function(naval_game_library)
  get_property(libs GLOBAL PROPERTY NAVAL_GAME_OBJECTS)
  add_library(game STATIC)
  foreach(lib ${libs})
    target_sources(game PRIVATE $<TARGET_OBJECTS:${lib}>)
    target_link_libraries(game PUBLIC ${lib})
  endforeach()
endfunction()

# naval_fuzzers(<folder> LIBS <libs...>): with NAVAL_FUZZ, one libFuzzer
# program per <name>_fuzz.cpp of the folder, named <name>.
function(naval_fuzzers folder)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  if(NOT NAVAL_FUZZ)
    return()
  endif()
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fuzz.cpp)
  foreach(source ${fuzzers})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()
