# Every third-party library comes from a Debian package (scripts/bootstrap installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
pkg_check_modules(EPOXY  REQUIRED IMPORTED_TARGET epoxy)
# Bullet's own CMake config is broken on Debian; pkg-config is reliable.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB    REQUIRED IMPORTED_TARGET stb)

# Recast/Detour ship neither a CMake config nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(_l Recast Detour DetourCrowd DetourTileCache DebugUtils)
  find_library(${_l}_LIB ${_l} REQUIRED)
  add_library(Recast::${_l} UNKNOWN IMPORTED)
  set_target_properties(Recast::${_l} PROPERTIES IMPORTED_LOCATION ${${_l}_LIB}
                        INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()

if(HEFT_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED)
  include(GoogleTest)
endif()
if(HEFT_BUILD_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
