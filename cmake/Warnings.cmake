# Warning flags for every heft target; HEFT_WERROR turns them into errors (CI does).
add_library(heft_warnings INTERFACE)
target_compile_options(heft_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports false -Wrestrict/-Wstringop-overflow/-overread/-Warray-bounds on std::string copies at -O2/-O3 (GCC bug 105329).
  target_compile_options(heft_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()
if(HEFT_WERROR)
  target_compile_options(heft_warnings INTERFACE -Werror)
endif()

if(HEFT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
