# The browser build (Emscripten): the libraries the desktop build finds on the system come from here.
# SDL2 and Bullet are built from Debian's source packages by scripts/web into CK_WEB_DEPS; GLM,
# nlohmann/json and stb are Debian's header-only packages, reached through a folder of links so that the
# host's /usr/include (and its C library) stays out of the cross build. WebGL 2 is Emscripten's own.
set(CK_WEB_DEPS "" CACHE PATH "Prefix of the SDL2 and Bullet built for the browser (scripts/web makes it)")
set(CK_WEB_OUT "${CMAKE_BINARY_DIR}/public" CACHE PATH "Folder the page, the .js, the .wasm and the data go to")
if(NOT CK_WEB_DEPS OR NOT EXISTS "${CK_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "CK_WEB_DEPS must name the prefix scripts/web builds SDL2 and Bullet into")
endif()

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir nlohmann glm stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()

# Small shims for what Emscripten's older libc++ lacks (see the headers there). Its coroutine support
# lives in std::experimental, which clang 14 still takes but warns about: the warning is expected here.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web-include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Exceptions are caught in the browser too: a component's failing hook is logged and the frame goes on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${host_headers})
set(STB_INCLUDE_DIR ${host_headers}/stb)

add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION ${CK_WEB_DEPS}/lib/libSDL2.a)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${CK_WEB_DEPS}/include/SDL2)

set(BULLET_INCLUDE_DIRS ${CK_WEB_DEPS}/include/bullet)
set(BULLET_LIBRARIES ${CK_WEB_DEPS}/lib/libBulletDynamics.a ${CK_WEB_DEPS}/lib/libBulletCollision.a
                     ${CK_WEB_DEPS}/lib/libLinearMath.a)

# The save lives in the browser's storage; there is no SQLite in the page.
add_library(SQLite::SQLite3 INTERFACE IMPORTED)

# The asset lookup's roots inside the page's packed file system.
set(CK_WEB_ASSETS /assets)
set(CK_WEB_GENERATED /generated)

# The page runs on one thread (no SharedArrayBuffer needed from the server): nothing to link.
add_library(Threads::Threads INTERFACE IMPORTED)
