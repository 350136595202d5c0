# What `cmake --install` puts under a prefix for a host of its own: the kernel, the embedded host and
# the plug-in (each finding the others beside it through an $ORIGIN RUNPATH, never through a path of
# the build tree), the framework bindings and the workbench as static libraries, the headers of
# every folder a host program includes, and a package config that `find_package(modeling_bizlogic)`
# reads. Headers go by folder, so a header that moves between folders goes with its folder.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(MODELING_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/modeling")
set(MODELING_INSTALL_CONFIGDIR "${CMAKE_INSTALL_LIBDIR}/cmake/modeling_bizlogic")

function(modeling_install)
  set(shared zyn_kernel modeling_host modeling_bizlogic)
  set_target_properties(${shared} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${shared} LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}")
  install(TARGETS modeling_bindings host_workbench ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}")

  foreach(folder IN ITEMS framework host plugins/modelingplugin/api)
    install(DIRECTORY "${MODELING_ROOT}/${folder}/" DESTINATION "${MODELING_INSTALL_INCLUDEDIR}/${folder}"
            FILES_MATCHING PATTERN "*.h")
  endforeach()

  configure_package_config_file("${MODELING_ROOT}/cmake/modeling_bizlogic-config.cmake.in"
                                "${CMAKE_BINARY_DIR}/modeling_bizlogic-config.cmake"
                                INSTALL_DESTINATION "${MODELING_INSTALL_CONFIGDIR}"
                                PATH_VARS CMAKE_INSTALL_LIBDIR MODELING_INSTALL_INCLUDEDIR)
  write_basic_package_version_file("${CMAKE_BINARY_DIR}/modeling_bizlogic-config-version.cmake"
                                   COMPATIBILITY SameMajorVersion)
  install(FILES "${CMAKE_BINARY_DIR}/modeling_bizlogic-config.cmake"
                "${CMAKE_BINARY_DIR}/modeling_bizlogic-config-version.cmake"
          DESTINATION "${MODELING_INSTALL_CONFIGDIR}")
endfunction()
