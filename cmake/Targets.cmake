set(COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)

function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of every source file under a folder. It is linked whole, because a component that only templates name
# is referred to by nothing but its own registration.
function(add_whole_library name folder)
  find_sources(sources ${folder})
  add_library(${name} OBJECT ${sources})
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} ${ARGN})
endfunction()

function(add_layer name)
  add_whole_library(${name} ${name} ${ARGN})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# A program of every source file under a folder.
function(add_program name folder)
  find_sources(sources ${folder})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN})
  if("engine" IN_LIST ARGN OR "shell" IN_LIST ARGN)
    add_dependencies(${name} levels)
  endif()
endfunction()
