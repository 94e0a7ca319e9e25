# What the sanitizers are told in every test run (ctest sets it for each
# test): leaks fail the test, except the third-party ones in tests/lsan.supp.
# Qt is built without frame pointers, so allocations are traced with the
# full unwinder (the fast one stops at the first Qt frame, too early to tell
# Qt's own allocations from ours), ten frames deep to keep it affordable.
set(ZORVEL_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
set(ZORVEL_SANITIZER_ENV
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0:malloc_context_size=10"
  "LSAN_OPTIONS=suppressions=${ZORVEL_LSAN_SUPPRESSIONS}:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# zorvel_add_test(NAME SOURCES src... [LIBS lib...])
# Builds a QtTest executable and registers it with ctest, headless.
# tests/support reaches it through the TestSupport target among LIBS.
function(zorvel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORVEL_PLUGIN_DIR=${ZORVEL_PLUGIN_DIR};ZORVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZORVEL_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY};${ZORVEL_SANITIZER_ENV}"
    TIMEOUT 300)
endfunction()

# zorvel_platform_library(NAME SOURCES src... [LIBS lib...] [SIM])
# A stand-in library: shared, so that host and plug-in share its singletons.
# SIM: the stand-in answers from the simulated site. The site is linked
# privately, so its headers (and the repository root that makes <sim/...>
# resolvable) do not reach the module through the stand-in.
function(zorvel_platform_library name)
  cmake_parse_arguments(L "SIM" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  zorvel_autogen_follows_sources(${name})
  if(L_SIM)
    target_link_libraries(${name} PRIVATE SimSite)
  endif()
endfunction()

# zorvel_autogen_follows_sources(TARGET)
# For a target with globbed sources: moc and uic look again when a file is
# added to or removed from the target, in an existing build folder too.
# With Ninja the code generators' step reruns only when a file it already
# knows changes, so a new Q_OBJECT header would be missed. The globs rerun
# CMake when the list of files changes; the target's list is kept in the
# build folder, and when it differs from the last one, the step's stamp is
# removed so that it runs again for this target (and only this one).
function(zorvel_autogen_follows_sources target)
  get_target_property(sources ${target} SOURCES)
  list(JOIN sources "\n" text)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(last "")
  if(EXISTS ${list_file})
    file(READ ${list_file} last)
  endif()
  if(NOT last STREQUAL text)
    file(WRITE ${list_file} "${text}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
