# kv_library(<folder> DEPS <targets...>)
# One shared library a folder under src/; its sources are every .cpp below the folder.
function(kv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    add_library(kv_${name} INTERFACE)
    target_include_directories(kv_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kv_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(kv_${name} SHARED ${sources} ${headers})
  target_include_directories(kv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kv_${name} PUBLIC ${ARG_DEPS})
  set_target_properties(kv_${name} PROPERTIES OUTPUT_NAME kelvora_${name})
  kv_moc_follows_new_headers(kv_${name} "${headers}")
endfunction()

# The meta-object compiler runs again only for the headers it has already seen, so a header added
# later would never get its meta-object code. When the globbed header list changes, the configure
# step drops the target's moc timestamp, and the next build looks at every header again.
function(kv_moc_follows_new_headers target headers)
  string(SHA1 digest "${headers}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  set(seen ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.sha1)
  if(EXISTS ${seen})
    file(READ ${seen} previous)
  endif()
  if(NOT "${previous}" STREQUAL "${digest}")
    file(REMOVE ${stamp})
    file(WRITE ${seen} "${digest}")
  endif()
endfunction()

# kv_test(<folder> DEPS <targets...>)
# One test program a folder under tests/, run case by case by CTest.
function(kv_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Every test may give input through the window system (tests/support/window_input.h).
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} Qt5::Test GTest::gtest GTest::gtest_main)
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  kv_discover_tests(test_${name})
endfunction()

# kv_discover_tests(<target> [TIMEOUT <seconds> <test filter>])
# Makes each test case of the program a CTest test, run under a virtual display of its own, so
# that cases run side by side never take each other's focus or modal boxes. The cases the filter
# names end after that many seconds: a hang among them then fails in minutes, not at CTest's limit.
function(kv_discover_tests target)
  cmake_parse_arguments(ARG "" "" "TIMEOUT" ${ARGN})
  # Every test program can keep the graphics driver loaded for the leak check, and fails a test
  # that leaves a modal window unanswered rather than hangs in it (see the sources).
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/keep_gl_driver.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/support/unanswered_modal.cpp)
  target_link_libraries(${target} PRIVATE Qt5::Widgets GTest::gtest)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/with-display)
  set(environment ENVIRONMENT "KV_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT ARG_TIMEOUT)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ${environment})
    return()
  endif()
  list(GET ARG_TIMEOUT 0 seconds)
  list(GET ARG_TIMEOUT 1 filter)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${filter}" PROPERTIES ${environment})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${filter}"
                       PROPERTIES ${environment} TIMEOUT ${seconds})
endfunction()

# kv_plugin(<name> DEPS <targets...>)
# One module: a shared library "<name>19.so" beside the main program, which loads it by path.
# Only `createWidget` is exported; the rest stays hidden.
function(kv_plugin name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} MODULE ${sources})
  kv_moc_follows_new_headers(${name} "${sources}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME "${name}${PROJECT_VERSION_MAJOR}"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
