# Third-party libraries, each found once for the whole tree and each used by some part of it. See
# setup/debian-packages.txt. The figure programs time themselves (benchmarks/support/figure.h).
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(TBB REQUIRED)
find_package(Eigen3 REQUIRED NO_MODULE)
find_package(OpenCASCADE REQUIRED COMPONENTS FoundationClasses ModelingData ModelingAlgorithms)
find_package(HDF5 REQUIRED COMPONENTS C)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
include(GoogleTest)

# Open CASCADE as one imported target, its headers as system headers.
add_library(occt INTERFACE IMPORTED GLOBAL)
target_include_directories(occt SYSTEM INTERFACE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(occt INTERFACE
    TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKPrim TKBO TKBool
    TKShHealing TKMesh TKFillet TKOffset TKFeat)

# The HDF5 C library as one imported target, its headers as system headers: the host's reader of
# solver results files links it, and so do the tests and figures that write such files.
add_library(hdf5_c INTERFACE IMPORTED GLOBAL)
target_include_directories(hdf5_c SYSTEM INTERFACE ${HDF5_C_INCLUDE_DIRS} ${HDF5_INCLUDE_DIRS})
target_compile_definitions(hdf5_c INTERFACE ${HDF5_C_DEFINITIONS} ${HDF5_DEFINITIONS})
target_link_libraries(hdf5_c INTERFACE ${HDF5_C_LIBRARIES})
