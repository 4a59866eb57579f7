# The browser build (em++): the portable engine, the game, the web backend and the page.
# Debian's emscripten finds no system package, so nlohmann-json's headers are copied alone
# (no other system header joins the include path).
find_path(PARTIDA_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT PARTIDA_JSON_HEADERS)
  message(FATAL_ERROR "nlohmann/json.hpp not found (install nlohmann-json3-dev)")
endif()
file(COPY ${PARTIDA_JSON_HEADERS}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json-headers)
add_library(partida_json INTERFACE)
target_include_directories(partida_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/json-headers)
add_library(nlohmann_json::nlohmann_json ALIAS partida_json)

# Exceptions as wasm instructions (the smallest of the two kinds); -Os would need wasm tail
# calls for the coroutines, so -O2. The coroutines come from <experimental/coroutine> here.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

add_subdirectory(engine)
add_subdirectory(game)
add_subdirectory(backends/web)
add_subdirectory(app)
