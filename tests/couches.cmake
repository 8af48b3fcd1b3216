# The layers of the sources, as their includes show them:
#  - src/app/ (the start-up and the main window) is the top: no file outside
#    it includes an app/ header; the windows reach the main window through
#    desktop/ui/principale.h.
#  - src/runtime/ (the state and services of the run) is the bottom: its
#    files include no header of another folder of src/.
#  - the widget-free files (everything the core library builds, core/
#    folders included, and the developer driver) include no header of a
#    ui/ folder or of windows/ (but for its core/ folders), and no header of
#    a widget module of Qt.
#
#   cmake -DSOURCES=<src folder> -DWIDGETS=<Qt widget module folders> -P couches.cmake
#
# Every include that breaks a rule is printed on its own line; the run fails
# when there is one. With -DATTENDU=<file>, the check's own test: the run
# succeeds when the faults found are exactly the lines of that file.

get_filename_component(SOURCES "${SOURCES}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SOURCES}")
    message(FATAL_ERROR "no source folder: '${SOURCES}'")
endif()

# The headers of the widget modules, by name ("QWidget", "qwidget.h"), and
# the modules' own names, which a file may also include ("QtWidgets",
# "QtWidgets/QLabel").
set(modules)
set(entetes)
foreach(dossier ${WIDGETS})
    get_filename_component(module "${dossier}" NAME)
    list(APPEND modules "${module}")
    file(GLOB noms RELATIVE "${dossier}" "${dossier}/*")
    list(APPEND entetes ${noms})
endforeach()
if(NOT entetes)
    message(FATAL_ERROR "no widget module headers found in '${WIDGETS}'")
endif()
list(REMOVE_DUPLICATES entetes)

file(GLOB_RECURSE fichiers RELATIVE "${SOURCES}" "${SOURCES}/*.h" "${SOURCES}/*.cpp")
list(SORT fichiers)
set(fautes 0)
set(trouvees)
foreach(f ${fichiers})
    # The same split as the top CMakeLists.txt: the program's main file
    # belongs to neither library.
    set(sans_widget TRUE)
    if(f STREQUAL "app/main.cpp")
        set(sans_widget FALSE)
    elseif(f MATCHES "(^|/)core/")
        set(sans_widget TRUE)
    elseif(f MATCHES "^windows/" OR f MATCHES "(^|/)ui/")
        set(sans_widget FALSE)
    endif()

    file(STRINGS "${SOURCES}/${f}" lignes REGEX "^[ \t]*#[ \t]*include")
    foreach(ligne ${lignes})
        if(NOT ligne MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            continue()
        endif()
        set(guillemet "${CMAKE_MATCH_1}")
        set(entete "${CMAKE_MATCH_2}")
        set(raisons)
        if(guillemet STREQUAL "\"")
            if(entete MATCHES "^app/" AND NOT f MATCHES "^app/")
                list(APPEND raisons "an app/ header outside src/app/")
            endif()
            if(f MATCHES "^runtime/" AND NOT entete MATCHES "^runtime/")
                list(APPEND raisons "a header above runtime/ in runtime/")
            endif()
            if(sans_widget AND (entete MATCHES "(^|/)ui/" OR entete MATCHES "^windows/")
               AND NOT entete MATCHES "(^|/)core/")
                list(APPEND raisons "a window header in a widget-free file")
            endif()
        elseif(sans_widget)
            string(REGEX REPLACE "/.*" "" premier "${entete}")
            get_filename_component(nom "${entete}" NAME)
            list(FIND modules "${premier}" dans_module)
            list(FIND entetes "${entete}" entete_widget)
            if(dans_module GREATER -1 OR (entete STREQUAL nom AND entete_widget GREATER -1))
                list(APPEND raisons "a widget header in a widget-free file")
            endif()
        endif()
        if(guillemet STREQUAL "<")
            set(montre "<${entete}>")
        else()
            set(montre "\"${entete}\"")
        endif()
        foreach(r ${raisons})
            message("${f}: #include ${montre}: ${r}")
            string(APPEND trouvees "${f}: #include ${montre}: ${r}\n")
            math(EXPR fautes "${fautes} + 1")
        endforeach()
    endforeach()
endforeach()

list(LENGTH fichiers n)
if(DEFINED ATTENDU)
    file(READ "${ATTENDU}" attendues)
    if(NOT trouvees STREQUAL attendues)
        message(FATAL_ERROR "the faults found are not those of ${ATTENDU}")
    endif()
    message("the ${fautes} faults of ${ATTENDU} are found, and no other")
    return()
endif()
if(fautes GREATER 0)
    message(FATAL_ERROR "${fautes} inclusions break the layers (${n} files read)")
endif()
message("${n} files read, every include keeps to the layers")
