# Helpers shared by every folder: one library per folder, one test binary per folder.

# Warnings are errors in the builds developers and CI make (Debug, RelWithDebInfo), where they
# catch real faults. A user's Release build prints them but never stops on one: an optimising
# compiler's flow analysis has false positives that a user cannot act on.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  set(starcue_werror_default OFF)
else()
  set(starcue_werror_default ON)
endif()
option(STARCUE_WERROR "Treat compiler warnings as errors" ${starcue_werror_default})

set(STARCUE_WARNINGS -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor)
if(STARCUE_WERROR)
  list(APPEND STARCUE_WARNINGS -Werror)
  # g++ 12 at -O3 reports overlapping copies inside std::string's own concatenation (GCC bug
  # 105651); it stays a warning so that an optimised build with -Werror still builds.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND STARCUE_WARNINGS -Wno-error=restrict)
  endif()
endif()

function(starcue_flags target)
  target_compile_options(${target} PRIVATE ${STARCUE_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(STARCUE_DEV_TOOLS)
    target_compile_definitions(${target} PUBLIC STARCUE_DEV_TOOLS=1)
  endif()
  if(STARCUE_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# starcue_library(name SOURCES a.cpp ... [DEPS lib ...])
function(starcue_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  starcue_flags(${name})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# starcue_tests(name SOURCES aTest.cpp ... DEPS lib ...): one binary, registered with CTest.
function(starcue_tests name)
  if(NOT STARCUE_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  starcue_flags(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "STARCUE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# starcue_folder_library(name DEPS lib ...): the folder's library from every .cpp in it, and its
# test binary (name_tests) from every *Test.cpp. Several developers can add files to one
# subsystem folder without editing its CMakeLists.txt.
function(starcue_folder_library name)
  cmake_parse_arguments(A "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  # The game's own developer checks are named ...UnitTest: they are game code, not tests.
  list(FILTER tests EXCLUDE REGEX "[^/]*UnitTest\\.cpp$")
  set(sources ${all})
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  if(sources)
    starcue_library(${name} SOURCES ${sources} DEPS ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
  if(tests)
    starcue_tests(${name}_tests SOURCES ${tests} DEPS ${name} ${A_TEST_DEPS})
  endif()
endfunction()
