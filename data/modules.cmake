# Sample modules built from the public-domain texts of Debian's sword-*
# packages and of the SWORD archives in data/sources/: mod2imp exports each
# text, data/sword_modules.py turns it into a module source folder under
# build/modules/ (in the numbering of the book model, whose table it reads),
# and our own compiler (vmdev compile) packs that folder into a container of
# the bundle. Each step runs again only when its inputs change: the SWORD
# files, the script, the book model's table, vmdev.

include(${CMAKE_CURRENT_LIST_DIR}/livres.cmake)
find_package(Python3 COMPONENTS Interpreter)
find_program(VM_MOD2IMP mod2imp)
set(VM_SWORD_DIR /usr/share/sword CACHE PATH "Folder of the installed SWORD modules")

if(NOT Python3_Interpreter_FOUND OR NOT VM_MOD2IMP)
    message(WARNING "python3 or mod2imp (libsword-utils) is missing: the sample modules are not built")
    return()
endif()

set(VM_MODULES_SRC ${CMAKE_BINARY_DIR}/modules)
set(VM_MODULES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/sword_modules.py)
# The French Bibles' word-by-word corrections, a table the script reads.
set(VM_MODULES_FAULTS ${CMAKE_CURRENT_LIST_DIR}/french_bible_faults.py)
set(VM_MODULES_QUOTES ${CMAKE_CURRENT_LIST_DIR}/quotation_marks.py)
# Where the Reina-Valera's added words join the word before them, a table
# the script reads.
set(VM_MODULES_ADDED ${CMAKE_CURRENT_LIST_DIR}/added_words.py)
# Where the verses of the King James Version's numbering stand in the
# model's, a table the script reads.
set(VM_MODULES_NUMBERING ${CMAKE_CURRENT_LIST_DIR}/kjv_numbering.py)
set(VM_MODULES_COMPILE ${CMAKE_CURRENT_LIST_DIR}/compiler_module.cmake)
set(VM_MODULES_ARCHIVES ${CMAKE_CURRENT_LIST_DIR}/sources)
set(VM_MODULES_MODEL ${CMAKE_SOURCE_DIR}/src/model/livres_tables.cpp)
set(VM_MODULES_CONTAINERS)
set(VM_MODULES_BUILT)

# The files a SWORD module is made of: its .conf and its data folder.
function(vm_fichiers_sword resultat)
    set(fichiers)
    foreach(conf ${ARGN})
        set(chemin ${VM_SWORD_DIR}/mods.d/${conf}.conf)
        if(NOT EXISTS ${chemin})
            set(${resultat} "" PARENT_SCOPE)
            return()
        endif()
        file(STRINGS ${chemin} donnees REGEX "^DataPath=")
        string(REGEX REPLACE "^DataPath=(\\./)?" "" donnees "${donnees}")
        get_filename_component(dossier "${VM_SWORD_DIR}/${donnees}" DIRECTORY)
        if(donnees MATCHES "/$")
            set(dossier "${VM_SWORD_DIR}/${donnees}")
        endif()
        file(GLOB contenu ${dossier}/*)
        list(APPEND fichiers ${chemin} ${contenu})
    endforeach()
    set(${resultat} ${fichiers} PARENT_SCOPE)
endfunction()

# vm_module(ABBR KIND SWORD_MODULES FOLDER TYPE [OPTIONS --index]
#           CONFS conf... | ARCHIVE file.zip)
# CONFS names the installed SWORD modules read (for a commentary or a
# dictionary, also the Bible whose versification it follows); ARCHIVE a SWORD
# archive of data/sources/ holding the module.
function(vm_module abbr kind modules dossier type)
    cmake_parse_arguments(M "" "ARCHIVE" "OPTIONS;CONFS" ${ARGN})
    set(archive)
    if(M_ARCHIVE)
        set(dependances ${VM_MODULES_ARCHIVES}/${M_ARCHIVE} ${VM_MODULES_ARCHIVES}/SHA256SUMS)
        set(archive --archive ${VM_MODULES_ARCHIVES}/${M_ARCHIVE})
    else()
        vm_fichiers_sword(dependances ${M_CONFS})
        if(NOT dependances)
            message(WARNING "SWORD module ${modules} not installed: ${dossier}/${abbr}.xml is not built")
            return()
        endif()
    endif()
    set(source ${VM_MODULES_SRC}/${abbr})
    set(repere ${VM_MODULES_SRC}/${abbr}.stamp)
    add_custom_command(OUTPUT ${repere}
        COMMAND ${Python3_EXECUTABLE} ${VM_MODULES_SCRIPT} --mod2imp ${VM_MOD2IMP} --model ${VM_MODULES_MODEL}
                ${archive} ${kind} ${modules} ${abbr} ${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${repere}
        DEPENDS ${VM_MODULES_SCRIPT} ${VM_MODULES_FAULTS} ${VM_MODULES_QUOTES} ${VM_MODULES_ADDED}
                ${VM_MODULES_NUMBERING} ${VM_MODULES_MODEL} ${dependances}
        COMMENT "Converting the SWORD text ${modules} into the module sources of ${abbr}"
        VERBATIM)
    set(conteneur ${VM_BUNDLE_RES}/${dossier}/${abbr}.xml)
    add_custom_command(OUTPUT ${conteneur}
        COMMAND ${CMAKE_COMMAND} -DVMDEV=$<TARGET_FILE:vmdev> -DSOURCE=${source} -DCONTENEUR=${conteneur}
                -DTYPE=${type} -DOPTIONS=${M_OPTIONS} -DJOURNAL=${VM_MODULES_SRC}/${abbr}.log
                -P ${VM_MODULES_COMPILE}
        DEPENDS vmdev ${repere} ${VM_MODULES_COMPILE}
        COMMENT "Compiling ${dossier}/${abbr}.xml"
        VERBATIM)
    set(VM_MODULES_CONTAINERS ${VM_MODULES_CONTAINERS} ${conteneur} PARENT_SCOPE)
    set(VM_MODULES_BUILT ${VM_MODULES_BUILT} ${abbr} PARENT_SCOPE)
endfunction()

vm_module(KJV bible engKJV2006eb bibles 1 OPTIONS --index CONFS engKJV2006eb)
vm_module(WEB bible engWEB2015eb bibles 1 OPTIONS --index CONFS engWEB2015eb)
vm_module(RVA bible spaRV1909eb bibles 1 OPTIONS --index CONFS spaRV1909eb)
vm_module(MAR bible FreBDM1744 bibles 1 OPTIONS --index ARCHIVE FreBDM1744.zip)
vm_module(DBY bible FreJND bibles 1 OPTIONS --index ARCHIVE FreJND.zip)
vm_module(CRA bible FreCrampon bibles 1 OPTIONS --index ARCHIVE FreCrampon.zip)
vm_module(SCO commentary Scofield commentaires 2 CONFS scofield engKJV2006eb)
vm_module(TDA commentary TDavid commentaires 2 CONFS tdavid engKJV2006eb)
vm_module(NAV dictionary Nave dictionnaires 3 CONFS nave engKJV2006eb)
vm_module(STR strong StrongsHebrew,StrongsGreek commentaires 2 CONFS strongshebrew strongsgreek)

# The data step's own checks (the fitting of versifications, references,
# entry names), run with the other tests.
add_test(NAME data_sword_modules COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/test_sword_modules.py)
# The words of the modules built: no digit for a letter in the Bibles, and
# the data step's corrections in their places. Reads build/modules, which
# the build writes.
add_test(NAME data_module_words COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/test_module_words.py
         ${VM_MODULES_SRC} ${VM_MODULES_BUILT})
# The verse numbering of the modules built: each Bible's chapters hold the
# model's verses, each row of kjv_numbering places the French Bibles'
# words, each verse begins where the French Bibles begin it, the
# commentaries' notes and their links stand at their verse.
add_test(NAME data_module_numbering COMMAND ${Python3_EXECUTABLE}
         ${CMAKE_CURRENT_LIST_DIR}/tests/test_module_numbering.py ${VM_MODULES_SRC} ${VM_MODULES_BUILT})
# The Reina-Valera's added words set apart from the words its source glues
# them to, but a pronoun on its verb: the rule, the rows, and the module
# built beside the SWORD text (read with mod2imp).
add_test(NAME data_added_words COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/test_added_words.py
         ${VM_MODULES_SRC})
# The promise table against the words of the King James Version's verse
# each promise was chosen for (SWORD's text, read with mod2imp) at its
# place in the King James Version built.
add_test(NAME data_promise_verses COMMAND ${Python3_EXECUTABLE}
         ${CMAKE_CURRENT_LIST_DIR}/tests/test_promise_verses.py ${VM_MODULES_SRC})

# The links of every shipped module and page, the signs around them, and
# the French typography of the books: reads their containers and pages in
# the bundle.
add_test(NAME data_module_links COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tests/test_module_links.py
         ${VM_BUNDLE_RES})

add_custom_target(modules ALL DEPENDS ${VM_MODULES_CONTAINERS})
