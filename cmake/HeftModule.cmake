# heft_unity(TARGET)
# Every library and test compiles in batches of files (HEFT_UNITY_BUILD): shared headers are
# parsed once per batch, not once per file, which cuts cold builds (CI) the most. Names with
# internal linkage must then be unique inside the target, and each file includes what it
# uses (a batch hides a missing include only until the batches shift).
function(heft_unity name)
  if(HEFT_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HEFT_UNITY_BATCH})
  endif()
endfunction()

# heft_module(NAME DIR folder [DEPS targets...])
# One static library per feature folder; every .cpp below the folder belongs to it,
# so adding a class never means editing a build file.
function(heft_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${M_DIR}/*.cpp")
  file(GLOB_RECURSE _hdr CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${M_DIR}/*.h")
  if(_src)
    add_library(${name} STATIC ${_src} ${_hdr})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE heft_warnings)
    # The standard and JSON headers nearly every file includes, parsed once per library.
    target_precompile_headers(${name} PRIVATE <string> <vector> <memory> <functional> <unordered_map> <map>
                              <algorithm> <nlohmann/json.hpp>)
    heft_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# heft_test(NAME DIR folder DEPS targets...)
# One test executable per tested folder, discovered by CTest.
function(heft_test name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${T_DIR}/*.cpp")
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${T_DEPS} heft_test_support GTest::gtest_main GTest::gmock heft_warnings)
  # Every test file includes GoogleTest; compiling it once per executable saves CI minutes.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector> <memory>)
  heft_unity(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "HEFT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
