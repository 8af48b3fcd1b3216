# The library books shipped with the program: each is kept in data/livres/
# as chapter text files, which data/livres.py turns into the book's pages
# under build/livres/, and our own compiler (vmdev compile, type 4) packs
# them into the book's container in the bundle's "livres" folder, named
# after the book's code in the library catalog.

find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
    message(WARNING "python3 is missing: the library books are not built")
    return()
endif()

set(VM_LIVRES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/livres.py)
set(VM_LIVRES_COMPILE ${CMAKE_CURRENT_LIST_DIR}/compiler_module.cmake)
set(VM_LIVRES_CONTAINERS)

# vm_livre(CODE FOLDER): the book of data/livres/FOLDER as livres/CODE.xml.
function(vm_livre code dossier)
    set(textes_dir ${CMAKE_CURRENT_LIST_DIR}/livres/${dossier})
    file(GLOB textes ${textes_dir}/*.txt)
    set(source ${CMAKE_BINARY_DIR}/livres/${code})
    set(repere ${CMAKE_BINARY_DIR}/livres/${code}.stamp)
    add_custom_command(OUTPUT ${repere}
        COMMAND ${Python3_EXECUTABLE} ${VM_LIVRES_SCRIPT} ${textes_dir} ${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${repere}
        DEPENDS ${VM_LIVRES_SCRIPT} ${textes}
        COMMENT "Turning the chapters of ${dossier} into the pages of library book ${code}"
        VERBATIM)
    set(conteneur ${VM_BUNDLE_RES}/livres/${code}.xml)
    add_custom_command(OUTPUT ${conteneur}
        COMMAND ${CMAKE_COMMAND} -DVMDEV=$<TARGET_FILE:vmdev> -DSOURCE=${source} -DCONTENEUR=${conteneur}
                -DTYPE=4 -DOPTIONS= -DJOURNAL=${CMAKE_BINARY_DIR}/livres/${code}.log
                -P ${VM_LIVRES_COMPILE}
        DEPENDS vmdev ${repere} ${VM_LIVRES_COMPILE}
        COMMENT "Compiling livres/${code}.xml"
        VERBATIM)
    set(VM_LIVRES_CONTAINERS ${VM_LIVRES_CONTAINERS} ${conteneur} PARENT_SCOPE)
endfunction()

# "L'Imitation de Jésus-Christ", book 315 of the catalog.
vm_livre(TK_IJC imitation)

add_custom_target(livres ALL DEPENDS ${VM_LIVRES_CONTAINERS})
