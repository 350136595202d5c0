# Target helpers. Every folder under host/ and bizlogic/ is one object library; the products
# (the kernel, the host and the plug-in) are assembled from them at the end of the root list.

set(MODELING_ROOT "${CMAKE_SOURCE_DIR}")

add_library(modeling_options INTERFACE)
target_include_directories(modeling_options INTERFACE "${MODELING_ROOT}")
target_compile_options(modeling_options INTERFACE
    -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Werror
    -Wno-error=deprecated-declarations
    # Interfaces keep the framework's root getName beside their own, as the application's do.
    $<$<CXX_COMPILER_ID:Clang>:-Wno-overloaded-virtual>)
# A float converted to an integer it does not fit is undefined too, but g++ checks it only on request.
if(MODELING_SANITIZE)
  target_compile_options(modeling_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                                    -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(modeling_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(MODELING_SANITIZE_THREAD)
  target_compile_options(modeling_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(modeling_options INTERFACE -fsanitize=thread)
endif()
# The fuzz targets link libFuzzer themselves; everything they stand on is instrumented for it.
if(MODELING_FUZZ)
  target_compile_options(modeling_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(modeling_options INTERFACE -fsanitize=address,undefined)
endif()

# modeling_area_uses(<target> <area>...): the other host areas whose headers the target's sources
# include. Each must be an area of the host (host/<area> or host/api/<area>);
# tools/lint/check-layering holds every include to the declared areas and each declared area to the
# ranking of the host's areas.
function(modeling_area_uses target)
  foreach(area IN LISTS ARGN)
    if(NOT IS_DIRECTORY "${MODELING_ROOT}/host/${area}" AND NOT IS_DIRECTORY "${MODELING_ROOT}/host/api/${area}")
      message(FATAL_ERROR "${target}: uses ${area}, which is no area of the host")
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY MODELING_HOST_USES ${ARGN})
endfunction()

# modeling_component(<name> KIND HOST|PLUGIN|FRAMEWORK [USES <area>...] SOURCES ... [DEPS ...]):
# a host component names the other host areas it uses.
function(modeling_component name)
  cmake_parse_arguments(ARG "" "KIND" "USES;SOURCES;DEPS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC modeling_options ${ARG_DEPS})
  if(ARG_USES)
    if(NOT ARG_KIND STREQUAL "HOST")
      message(FATAL_ERROR "modeling_component(${name}): only a host component uses host areas")
    endif()
    modeling_area_uses(${name} ${ARG_USES})
  endif()
  if(ARG_KIND STREQUAL "PLUGIN")
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    set_property(GLOBAL APPEND PROPERTY MODELING_PLUGIN_PARTS ${name})
  elseif(ARG_KIND STREQUAL "HOST")
    set_property(GLOBAL APPEND PROPERTY MODELING_HOST_PARTS ${name})
  elseif(ARG_KIND STREQUAL "FRAMEWORK")
    set_property(GLOBAL APPEND PROPERTY MODELING_KERNEL_PARTS ${name})
  else()
    message(FATAL_ERROR "modeling_component(${name}): KIND must be HOST, PLUGIN or FRAMEWORK")
  endif()
endfunction()

# The three products: libzyn_kernel.so, libmodeling_host.so and libmodeling_bizlogic.so. Each is
# assembled as soon as it has a part; the host and the plug-in stand on the kernel.
function(modeling_link_products)
  get_property(kernel_parts GLOBAL PROPERTY MODELING_KERNEL_PARTS)
  get_property(host_parts GLOBAL PROPERTY MODELING_HOST_PARTS)
  get_property(plugin_parts GLOBAL PROPERTY MODELING_PLUGIN_PARTS)
  if(NOT kernel_parts)
    message(STATUS "Products not assembled yet: the kernel has no parts")
    return()
  endif()

  add_library(zyn_kernel SHARED)
  foreach(part IN LISTS kernel_parts)
    target_sources(zyn_kernel PRIVATE $<TARGET_OBJECTS:${part}>)
    target_link_libraries(zyn_kernel PUBLIC $<TARGET_PROPERTY:${part},INTERFACE_LINK_LIBRARIES>)
  endforeach()
  target_link_libraries(zyn_kernel PUBLIC modeling_options ICU::uc ${CMAKE_DL_LIBS} Threads::Threads)

  if(host_parts)
    add_library(modeling_host SHARED)
    foreach(part IN LISTS host_parts)
      target_sources(modeling_host PRIVATE $<TARGET_OBJECTS:${part}>)
      target_link_libraries(modeling_host PRIVATE $<TARGET_PROPERTY:${part},INTERFACE_LINK_LIBRARIES>)
    endforeach()
    target_link_libraries(modeling_host PUBLIC zyn_kernel modeling_bindings TBB::tbb ICU::uc)
  endif()

  if(plugin_parts)
    add_library(modeling_bizlogic SHARED)
    foreach(part IN LISTS plugin_parts)
      target_sources(modeling_bizlogic PRIVATE $<TARGET_OBJECTS:${part}>)
      target_link_libraries(modeling_bizlogic PRIVATE $<TARGET_PROPERTY:${part},INTERFACE_LINK_LIBRARIES>)
    endforeach()
    if(TARGET modeling_host)
      target_link_libraries(modeling_bizlogic PRIVATE modeling_host)
    endif()
    target_link_libraries(modeling_bizlogic PRIVATE zyn_kernel modeling_bindings TBB::tbb ICU::uc ICU::i18n)
    set(exports "${MODELING_ROOT}/plugins/modelingplugin/bizlogic/generated/exports.map")
    target_link_options(modeling_bizlogic PRIVATE "LINKER:--version-script=${exports}" "LINKER:--no-undefined")
    set_target_properties(modeling_bizlogic PROPERTIES LINK_DEPENDS "${exports}"
                                                       CXX_VISIBILITY_PRESET hidden)
  endif()
endfunction()

# modeling_test(<name> [THREADS] SOURCES ... [DEPS ...]): one GoogleTest program, its cases known
# to CTest. THREADS marks a program whose tests run work on a second thread: they carry the label
# "threads", which the thread sanitizer preset builds and runs alone.
function(modeling_test name)
  cmake_parse_arguments(ARG "THREADS" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE modeling_options GTest::gtest GTest::gtest_main GTest::gmock ${ARG_DEPS})
  if(TARGET modeling_bizlogic)
    add_dependencies(${name} modeling_bizlogic)
    set(environment "MODELING_BIZLOGIC_LIBRARY=$<TARGET_FILE:modeling_bizlogic>")
  endif()
  set(properties ENVIRONMENT "${environment}")
  if(ARG_THREADS)
    list(APPEND properties LABELS threads)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# modeling_bench(<name> SOURCES ... [DEPS ...]): one figure program run by `./dev bench`.
function(modeling_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE modeling_options ${ARG_DEPS})
  if(TARGET modeling_bizlogic)
    add_dependencies(${name} modeling_bizlogic)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/benchmarks")
endfunction()
