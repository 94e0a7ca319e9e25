# cmake -DMODULE_DIR=<src folder> -P CheckModuleIncludes.cmake
# Fails when a source or header under MODULE_DIR includes a header of the
# simulated site (sim/...), by any path.
file(GLOB_RECURSE files LIST_DIRECTORIES false
  ${MODULE_DIR}/*.h ${MODULE_DIR}/*.hpp ${MODULE_DIR}/*.cpp ${MODULE_DIR}/*.ui)
set(found "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?sim/")
  foreach(line ${lines})
    string(APPEND found "\n  ${f}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "The module includes the simulated site:${found}")
endif()
list(LENGTH files n)
message(STATUS "${n} files under ${MODULE_DIR}: no sim/ include")
