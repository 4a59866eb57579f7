# The page's program, and the site around it: a folder of static files (tools/web/make_site.py).
add_executable(partida_web web/main.cpp web/WebProgram.cpp ScriptRunner.cpp FirstScreen.cpp)
target_link_libraries(partida_web PRIVATE partida_game partida_web_backend)
target_compile_definitions(partida_web PRIVATE PARTIDA_VERSION="${PROJECT_VERSION}"
  PARTIDA_REMOTE_CONFIG_URL="${PARTIDA_REMOTE_CONFIG_URL}")
target_link_options(partida_web PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','FS','addRunDependency','removeRunDependency']")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PARTIDA_SITE ${PROJECT_BINARY_DIR}/site)
# Runs at every build (unchanged files are left as they are), so content and page edits ship.
add_custom_target(partida_site ALL
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/web/make_site.py
    --source ${PROJECT_SOURCE_DIR} --program $<TARGET_FILE_DIR:partida_web>
    --version ${PROJECT_VERSION} --out ${PARTIDA_SITE}
  DEPENDS partida_web
  COMMENT "Assembling the site in ${PARTIDA_SITE}")
