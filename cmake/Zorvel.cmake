# zorvel_add_test(NAME SOURCES src... [LIBS lib...])
# Builds a QtTest executable and registers it with ctest, headless.
function(zorvel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORVEL_PLUGIN_DIR=${ZORVEL_PLUGIN_DIR};ZORVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZORVEL_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY};ASAN_OPTIONS=detect_leaks=0"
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
  if(L_SIM)
    target_link_libraries(${name} PRIVATE SimSite)
  endif()
endfunction()
