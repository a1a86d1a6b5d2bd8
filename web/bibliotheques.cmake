# Les bibliothèques du navigateur : celles que scripts/web_dependances.sh a construites dans
# TIRLIVANE_WEB_PREFIXE, sous les noms de cibles du bureau. Tout est statique : chaque cible donne
# aussi ce dont elle dépend (un .a ne le dit pas, et SDL2_ttf statique n'installe pas de .pc).
if(NOT TIRLIVANE_WEB_PREFIXE)
  message(FATAL_ERROR "TIRLIVANE_WEB_PREFIXE : le dossier des bibliothèques (make web le donne)")
endif()
set(_lib ${TIRLIVANE_WEB_PREFIXE}/lib)
set(_inc ${TIRLIVANE_WEB_PREFIXE}/include)

function(tirlivane_bibliotheque cible)
  cmake_parse_arguments(B "" "" "FICHIERS;INCLURE" ${ARGN})
  add_library(${cible} INTERFACE IMPORTED GLOBAL)
  set(chemins)
  foreach(f ${B_FICHIERS})
    if(NOT EXISTS ${_lib}/${f})
      message(FATAL_ERROR "Bibliothèque introuvable : ${_lib}/${f} (relancer scripts/web_dependances.sh)")
    endif()
    list(APPEND chemins ${_lib}/${f})
  endforeach()
  set_target_properties(${cible} PROPERTIES INTERFACE_LINK_LIBRARIES "${chemins}"
    INTERFACE_INCLUDE_DIRECTORIES "${B_INCLURE}")
endfunction()

tirlivane_bibliotheque(PkgConfig::SDL2 FICHIERS libSDL2.a INCLURE ${_inc}/SDL2 ${_inc})
tirlivane_bibliotheque(PkgConfig::SDL2_TTF FICHIERS libSDL2_ttf.a libfreetype.a libpng16.a libz.a
  INCLURE ${_inc}/SDL2 ${_inc}/freetype2)
tirlivane_bibliotheque(PkgConfig::VORBISFILE FICHIERS libvorbisfile.a libvorbis.a libogg.a INCLURE ${_inc})
tirlivane_bibliotheque(PkgConfig::PNG FICHIERS libpng16.a libz.a INCLURE ${_inc})

# nlohmann-json n'a que des en-têtes : ceux de Debian, seuls, sans le reste de /usr/include.
set(_json ${CMAKE_BINARY_DIR}/json)
file(MAKE_DIRECTORY ${_json})
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp introuvable (paquet nlohmann-json3-dev)")
endif()
file(CREATE_LINK /usr/include/nlohmann ${_json}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_json})

# La libc++ de cet emscripten n'a que <experimental/coroutine> : web/inclure/ en donne un <coroutine>.
add_compile_options(-isystem ${CMAKE_SOURCE_DIR}/web/inclure -Wno-deprecated-experimental-coroutine)

# Pas de fils dans la page : Threads::Threads n'apporte rien.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# La voix, construite à côté des bibliothèques par scripts/web_espeak.sh ; sans elle, la page se fait
# sans voix (« Voix : absente »).
get_filename_component(_cache ${TIRLIVANE_WEB_PREFIXE} DIRECTORY)
set(TIRLIVANE_WEB_VOIX ${_cache}/espeak-ng)
if(TIRLIVANE_VOIX AND EXISTS ${TIRLIVANE_WEB_VOIX}/.fini)
  add_library(PkgConfig::ESPEAK INTERFACE IMPORTED GLOBAL)
  set_target_properties(PkgConfig::ESPEAK PROPERTIES
    INTERFACE_LINK_LIBRARIES "${TIRLIVANE_WEB_VOIX}/lib/libespeak-ng.a;${TIRLIVANE_WEB_VOIX}/lib/libucd.a"
    INTERFACE_INCLUDE_DIRECTORIES ${TIRLIVANE_WEB_VOIX}/include)
else()
  message(STATUS "Voix du navigateur introuvable dans ${TIRLIVANE_WEB_VOIX} : la page sera sans voix")
  set(TIRLIVANE_VOIX OFF)
endif()

# L'archive entière (les types d'énigmes s'inscrivent seuls) : CMake ne le sait pas dire à emcc.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
