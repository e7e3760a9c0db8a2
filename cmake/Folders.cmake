# The headers that nearly every file needs, compiled once for all targets.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common.cpp CONTENT "")
add_library(common STATIC ${CMAKE_BINARY_DIR}/common.cpp)
target_link_libraries(common PUBLIC fmt::fmt glm::glm Threads::Threads)
# A precompiled header only fits sources with the same definitions, and SDL brings some of its own.
target_compile_options(common PUBLIC ${SDL_CFLAGS_OTHER})
set(common_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <random> <set> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp>)
target_precompile_headers(common PRIVATE ${common_headers})
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
  # Tools that cannot read a precompiled header still see every file as the compiler does.
  list(TRANSFORM common_headers PREPEND "#include " OUTPUT_VARIABLE common_lines)
  list(JOIN common_lines "\n" common_text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common.h CONTENT "${common_text}\n")
  target_compile_options(common PUBLIC -include ${CMAKE_BINARY_DIR}/common.h)
endif()

# Makes the library `name` of every source below the folder `name`; it links the libraries that follow.
function(add_folder name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/common.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC common ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()
