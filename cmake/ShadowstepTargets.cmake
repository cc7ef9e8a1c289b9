# Shared helpers for the project's own targets: warnings as errors, sanitizers, tests.
if(SS_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(SS_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Our code only: warnings are errors. Third-party headers come in as SYSTEM includes.
function(ss_warnings target)
  # -Wrestrict: GCC 12 reports false positives on std::string concatenation at -O3.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# ss_library(name SOURCES... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
function(ss_library name)
  cmake_parse_arguments(A "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  ss_warnings(${name})
endfunction()

if(NOT TARGET concurrency_tests)
  add_custom_target(concurrency_tests)
endif()

# ss_test(name SOURCES... LIBS... [LABELS ...] [ENV VAR=VALUE] [PREFIX text]) : one GoogleTest
# executable, registered with CTest; PREFIX goes in front of every case's CTest name, so that a
# suite can be selected with `ctest -R`.
function(ss_test name)
  cmake_parse_arguments(A "" "TIMEOUT;ENV;PREFIX" "SOURCES;LIBS;LABELS" ${ARGN})
  # Cases labelled per-case need a process each: their main runs a whole-binary run case by case in
  # child processes, so the binary still passes run as one command.
  if("per-case" IN_LIST A_LABELS)
    add_executable(${name} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/process_per_case_main.cpp)
    target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  else()
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  ss_warnings(${name})
  include(GoogleTest)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  target_compile_definitions(${name} PRIVATE SHADOWSTEP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             SHADOWSTEP_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set(props TIMEOUT ${A_TIMEOUT})
  if(A_LABELS)
    list(APPEND props LABELS "${A_LABELS}")
  endif()
  if(A_ENV)
    list(APPEND props ENVIRONMENT "${A_ENV}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${A_PREFIX}" PROPERTIES ${props})
  if("concurrency" IN_LIST A_LABELS)
    add_dependencies(concurrency_tests ${name})
  endif()
endfunction()

# ss_bench(name SOURCES... LIBS...)
function(ss_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  ss_warnings(${name})
endfunction()
