# The shipped pages of the "Script" menu that are made from the program's
# own data: the conjugation page carries the conjugator's models and rules
# (vmdev script conjugation), the statistics page the figures of the book
# model and of the sample versions compiled before it (vmdev script
# statistics). Each is written into the bundle's "scripts" folder from its
# template in data/pages/.

set(VM_PAGES_DIR ${CMAKE_CURRENT_LIST_DIR}/pages)
set(VM_SCRIPTS_RES ${VM_BUNDLE_RES}/scripts)

add_custom_command(OUTPUT "${VM_SCRIPTS_RES}/Le Lorvant.html"
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VM_SCRIPTS_RES}
    COMMAND $<TARGET_FILE:vmdev> script conjugation "${VM_PAGES_DIR}/Le Lorvant.html" "${VM_SCRIPTS_RES}/Le Lorvant.html"
    DEPENDS vmdev "${VM_PAGES_DIR}/Le Lorvant.html"
    COMMENT "Writing the conjugation page from the conjugator's tables"
    VERBATIM)

add_custom_command(OUTPUT "${VM_SCRIPTS_RES}/Statistiques.html"
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VM_SCRIPTS_RES}
    COMMAND $<TARGET_FILE:vmdev> script statistics "${VM_PAGES_DIR}/Statistiques.html" "${VM_SCRIPTS_RES}/Statistiques.html"
    DEPENDS vmdev "${VM_PAGES_DIR}/Statistiques.html" ${VM_MODULES_CONTAINERS}
    COMMENT "Writing the statistics page from the book model and the sample versions"
    VERBATIM)

add_custom_target(pages_script ALL DEPENDS "${VM_SCRIPTS_RES}/Le Lorvant.html" "${VM_SCRIPTS_RES}/Statistiques.html")
# The statistics count the versions of the bundle: they come first.
if(TARGET modules)
    add_dependencies(pages_script modules)
endif()
