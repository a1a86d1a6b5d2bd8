# Installation comme tout programme de bureau, et le paquet Debian qui en sort (CPack DEB).
# Inclus à la fin de CMakeLists.txt : toutes les cibles existent déjà.
include(GNUInstallDirs)

set(TIRLIVANE_ID_APPSTREAM "fr.tirlivane.tirlivane")
set(TIRLIVANE_URL_SOURCES "https://tirlivane.invalid/sources" CACHE STRING
  "Adresse web des fichiers de l'arbre des sources publié (les captures de la fiche AppStream en viennent)")
set(TIRLIVANE_MAINTENEUR "Équipe Tirlivane <equipe@tirlivane.invalid>" CACHE STRING
  "Responsable du paquet Debian (nom <adresse>)")

set(TIRLIVANE_PARTAGE ${CMAKE_INSTALL_DATADIR}/tirlivane)
# Le jeu cherche ses données depuis son propre dossier : le même binaire marche sous tout préfixe.
file(RELATIVE_PATH TIRLIVANE_RESSOURCES_RELATIVES /${CMAKE_INSTALL_BINDIR} /${TIRLIVANE_PARTAGE})
target_compile_definitions(tirlivane_jeu PRIVATE TIRLIVANE_RESSOURCES_INSTALLEES="${TIRLIVANE_RESSOURCES_RELATIVES}")

install(TARGETS tirlivane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/enigmes ${CMAKE_SOURCE_DIR}/mondes DESTINATION ${TIRLIVANE_PARTAGE}
  FILES_MATCHING PATTERN "*.txt")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/sons DESTINATION ${TIRLIVANE_PARTAGE} FILES_MATCHING PATTERN "*.ogg")
# La voix : la liste des prononciations et les mots enregistrés.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/voix DESTINATION ${TIRLIVANE_PARTAGE}
  FILES_MATCHING PATTERN "*.txt" PATTERN "*.ogg")

# Les polices : un lien vers le fichier du système quand il est là au moment d'installer (comme les
# paquets Debian, qui dépendent alors des paquets de polices), sinon la copie de la construction.
foreach(police ${POLICES})
  string(REPLACE "|" ";" champs "${police}")
  list(GET champs 0 dossier)
  list(GET champs 1 fichier)
  install(CODE "
    set(systeme \"${dossier}/${fichier}\")
    set(cible \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TIRLIVANE_PARTAGE}/fonts/${fichier}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TIRLIVANE_PARTAGE}/fonts\")
    file(REMOVE \"\${cible}\")
    if(EXISTS \"\${systeme}\")
      message(STATUS \"Lien : \${cible} -> \${systeme}\")
      file(CREATE_LINK \"\${systeme}\" \"\${cible}\" SYMBOLIC)
    else()
      message(STATUS \"Copie : \${cible}\")
      file(COPY_FILE \"${RESSOURCES}/fonts/${fichier}\" \"\${cible}\")
    endif()
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${cible}\")
  ")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/paquet/tirlivane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/paquet/tirlivane.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${TIRLIVANE_ID_APPSTREAM}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TIRLIVANE_ID_APPSTREAM}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(TARGET icones)
  install(DIRECTORY ${TIRLIVANE_ICONES} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
else()
  message(STATUS "Sans les outils (TIRLIVANE_OUTILS=OFF), l'installation n'a pas d'icônes")
endif()

# Le paquet Debian : les bibliothèques d'exécution viennent de dpkg-shlibdeps, les polices sont nommées.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tirlivane)
set(CPACK_PACKAGE_VENDOR "Équipe Tirlivane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jeu pour apprendre à lire et à écrire avec Vuraz le hibou")
# Une ligne de la description par ligne du champ, comme l'écrivent les paquets Debian.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tirlivane est un jeu éducatif en français pour les enfants qui apprennent"
  "à lire et à écrire (de 5 à 8 ans environ). Vuraz, un hibou, raconte une"
  "histoire à travers plusieurs mondes ; chaque niveau alterne des pages"
  "d'histoire et de petites énigmes d'orthographe et de logique."
  ""
  "Tous les textes sont dessinés avec l'aide à la lecture : syllabes en"
  "couleurs alternées, lettres muettes grisées.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIRLIVANE_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, fonts-dejavu-core")
if(TIRLIVANE_VOIX)
  # Le moteur de la voix et ses données (dont la voix française), chargées à l'exécution.
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libespeak-ng1, espeak-ng-data")
endif()
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# Le test de l'installation installe la construction même où il tourne, et en fait le paquet.
if(TARGET test_installation)
  target_compile_definitions(test_installation PRIVATE
    TIRLIVANE_DOSSIER_CONSTRUCTION="${CMAKE_BINARY_DIR}"
    TIRLIVANE_CMAKE="${CMAKE_COMMAND}"
    TIRLIVANE_CPACK="${CMAKE_CPACK_COMMAND}"
    TIRLIVANE_ID_APPSTREAM="${TIRLIVANE_ID_APPSTREAM}")
  if(TARGET icones)
    add_dependencies(test_installation icones)
  endif()
endif()
