# Installs the build at BUILD_DIR into a prefix under WORK_DIR, checks that each installed shared
# library finds the others through $ORIGIN and names no folder of the build, builds the host at
# HOST_SOURCE_DIR against the prefix alone and runs it. The prefix goes when the test passes.

set(prefix "${WORK_DIR}/prefix")
set(hostBuild "${WORK_DIR}/host")
file(REMOVE_RECURSE "${WORK_DIR}")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# Stripped, the libraries carry no debug record of the folders they were built in.
run("installing the build" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}" --strip)

file(GLOB_RECURSE config "${prefix}/*/modeling_bizlogic-config.cmake")
if(NOT config)
  message(FATAL_ERROR "no package config was installed under ${prefix}")
endif()
get_filename_component(libraryDir "${config}" DIRECTORY)
get_filename_component(libraryDir "${libraryDir}/../.." ABSOLUTE)
foreach(library IN ITEMS zyn_kernel modeling_host modeling_bizlogic)
  set(file "${libraryDir}/lib${library}.so")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "lib${library}.so was not installed in ${libraryDir}")
  endif()
  run("reading the dynamic section of ${file}" readelf -d "${file}")
  string(REGEX MATCH "\\((RUNPATH|RPATH)\\)[^[]*\\[([^]]*)\\]" found "${output}")
  if(NOT CMAKE_MATCH_2 STREQUAL "$ORIGIN")
    message(FATAL_ERROR "lib${library}.so searches \"${CMAKE_MATCH_2}\" for its libraries, not $ORIGIN")
  endif()
endforeach()

set(launcher)
if(COMPILER_LAUNCHER)
  set(launcher "-DCMAKE_CXX_COMPILER_LAUNCHER=${COMPILER_LAUNCHER}")
endif()
run("configuring the host against the installed package"
    "${CMAKE_COMMAND}" -S "${HOST_SOURCE_DIR}" -B "${hostBuild}" -G "${GENERATOR}"
    "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" ${launcher}
    "-DCMAKE_PREFIX_PATH=${prefix}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
run("building the host" "${CMAKE_COMMAND}" --build "${hostBuild}")
# The host finds the plug-in by the installed path alone, not by what the build's tests are told.
unset(ENV{MODELING_BIZLOGIC_LIBRARY})
run("running the host" "${hostBuild}/gravity-host")
message(STATUS "${output}")
file(REMOVE_RECURSE "${WORK_DIR}")
