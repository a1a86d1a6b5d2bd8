# La page du navigateur : index.html, son .js, son .wasm et ses données dans TIRLIVANE_PAGE, rien
# d'autre (les pages des bancs vont ailleurs). Sans fils d'exécution ni Asyncify : la boucle rend la
# main au navigateur à chaque image (voir src/moteur/systeme/boucle_web.cpp).
set(TIRLIVANE_PAGE ${CMAKE_BINARY_DIR}/page CACHE PATH "Le dossier de la page")
find_program(PYTHON3 python3 REQUIRED)
find_program(NODE node REQUIRED)

# Les ressources, copiées sans liens et avec des polices réduites aux caractères du jeu.
set(_res ${CMAKE_BINARY_DIR}/ressources_page)
set(_res_fait ${CMAKE_BINARY_DIR}/ressources_page.fait)
file(GLOB_RECURSE _donnees CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/enigmes/* ${CMAKE_SOURCE_DIR}/mondes/*
  ${CMAKE_SOURCE_DIR}/sons/*)
add_custom_command(OUTPUT ${_res_fait}
  COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/web/page.py ressources ${CMAKE_SOURCE_DIR} ${_res}
  COMMAND ${CMAKE_COMMAND} -E touch ${_res_fait}
  DEPENDS ${_donnees} ${SOURCES_JEU} ${CMAKE_SOURCE_DIR}/web/page.py
  COMMENT "Ressources de la page (polices réduites)")
add_custom_target(ressources_page DEPENDS ${_res_fait})
# Les données françaises du moteur de la voix, sous la racine des ressources où la voix les cherche.
if(TIRLIVANE_VOIX)
  set(_voix_page "SHELL:--preload-file ${TIRLIVANE_WEB_VOIX}/espeak-ng-data@/ressources/espeak-ng-data")
endif()

# Les icônes : l'outil du bureau, compilé lui aussi et lancé par node sur les fichiers de la machine.
add_executable(icone_page ${CMAKE_SOURCE_DIR}/outils/icone/icone.cpp)
target_link_libraries(icone_page PRIVATE tirlivane_jeu)
target_link_options(icone_page PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
  -sALLOW_MEMORY_GROWTH=1)
set(_icones ${CMAKE_BINARY_DIR}/icones)
add_custom_command(OUTPUT ${_icones}/256x256/apps/tirlivane.png
  COMMAND ${NODE} $<TARGET_FILE:icone_page> ${_icones}
  DEPENDS icone_page
  COMMENT "Icônes de la page")
add_custom_target(icones_page DEPENDS ${_icones}/256x256/apps/tirlivane.png)

set(_web ${CMAKE_SOURCE_DIR}/web)
set_target_properties(tirlivane PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${TIRLIVANE_PAGE})
target_link_options(tirlivane PRIVATE -O2
  "SHELL:--shell-file ${_web}/page.html" "SHELL:--pre-js ${_web}/avant.js"
  "SHELL:--preload-file ${_res}@/ressources" ${_voix_page}
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -lidbfs.js -sMINIFY_HTML=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tirlivane_retour,_tirlivane_trouver,_tirlivane_texte_trouve,_tirlivane_dire,_tirlivane_voix_joue
  -sEXPORTED_RUNTIME_METHODS=ccall
  # Les « $ » de ces noms, CMake les doublerait sur la ligne de commande : un fichier de réponses.
  @${_web}/options_lien.rsp)
set_property(TARGET tirlivane APPEND PROPERTY LINK_DEPENDS ${_res_fait} ${_web}/page.html ${_web}/avant.js
  ${_web}/options_lien.rsp)
add_dependencies(tirlivane ressources_page icones_page)
add_custom_command(TARGET tirlivane POST_BUILD
  COMMAND ${PYTHON3} ${_web}/page.py finir ${TIRLIVANE_PAGE} ${_web} ${_icones}
  COMMENT "Manifeste, icônes et service hors ligne de la page")

# Le plancher des bancs : une page SDL nue qui présente une texture plein écran à chaque image,
# construite de la même façon, hors de la page du jeu.
add_executable(plancher EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web/plancher.cpp)
target_link_libraries(plancher PRIVATE PkgConfig::SDL2)
set_target_properties(plancher PROPERTIES OUTPUT_NAME index SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plancher)
target_link_options(plancher PRIVATE -O2 "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/bench/web/plancher.html"
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0 @${_web}/options_lien.rsp)
