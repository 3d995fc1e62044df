# ck_module(<name> [DEPS <targets...>] [PRIVATE_DEPS <targets...>] [DESKTOP_ONLY <files...>] [WEB_ONLY <files...>])
# One library per source folder (static, or shared when BUILD_SHARED_LIBS is on): every .cpp in the calling
# folder (and its detail/ folder) is part of it, except the DESKTOP_ONLY files in the browser build and the
# WEB_ONLY files elsewhere (paths relative to the folder). Headers are included from the repository root:
# #include "engine/core/GameObject.h".
function(ck_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;DESKTOP_ONLY;WEB_ONLY" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
  if(EMSCRIPTEN)
    set(excluded ${ARG_DESKTOP_ONLY})
  else()
    set(excluded ${ARG_WEB_ONLY})
  endif()
  list(TRANSFORM excluded PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  if(excluded)
    list(REMOVE_ITEM sources ${excluded})
  endif()
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# ck_test(<name> DEPS <targets...>): one GoogleTest executable from every .cpp in the calling folder.
function(ck_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A test folder with no tests yet: an empty executable keeps its CMakeLists valid.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/no_tests_yet.cpp "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/no_tests_yet.cpp)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;CK_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
