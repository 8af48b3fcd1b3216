# Sample modules built from the public-domain texts of Debian's sword-*
# packages: mod2imp exports each text, data/sword_modules.py turns it into a
# module source folder under build/modules/, and our own compiler (vmdev
# compile) packs that folder into a container of the bundle. Each step runs
# again only when its inputs change: the SWORD files, the script, vmdev.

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
set(VM_MODULES_COMPILE ${CMAKE_CURRENT_LIST_DIR}/compiler_module.cmake)
set(VM_MODULES_CONTAINERS)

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

# vm_module(ABBR KIND SWORD_MODULES FOLDER TYPE [--index] CONFS conf...)
function(vm_module abbr kind modules dossier type)
    cmake_parse_arguments(M "" "" "OPTIONS;CONFS" ${ARGN})
    vm_fichiers_sword(dependances ${M_CONFS})
    if(NOT dependances)
        message(WARNING "SWORD module ${modules} not installed: ${dossier}/${abbr}.xml is not built")
        return()
    endif()
    set(source ${VM_MODULES_SRC}/${abbr})
    set(repere ${VM_MODULES_SRC}/${abbr}.stamp)
    add_custom_command(OUTPUT ${repere}
        COMMAND ${Python3_EXECUTABLE} ${VM_MODULES_SCRIPT} --mod2imp ${VM_MOD2IMP} ${kind} ${modules} ${abbr} ${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${repere}
        DEPENDS ${VM_MODULES_SCRIPT} ${dependances}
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
endfunction()

vm_module(KJV bible engKJV2006eb bibles 1 OPTIONS --index CONFS engKJV2006eb)
vm_module(WEB bible engWEB2015eb bibles 1 OPTIONS --index CONFS engWEB2015eb)
vm_module(RVA bible spaRV1909eb bibles 1 OPTIONS --index CONFS spaRV1909eb)
vm_module(SCO commentary Scofield commentaires 2 CONFS scofield)
vm_module(STR strong StrongsHebrew,StrongsGreek commentaires 2 CONFS strongshebrew strongsgreek)

add_custom_target(modules ALL DEPENDS ${VM_MODULES_CONTAINERS})
