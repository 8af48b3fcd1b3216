# Runs `vmdev compile` for one sample module, its log kept in a file rather
# than printed into the build output.
get_filename_component(dossier "${CONTENEUR}" DIRECTORY)
file(MAKE_DIRECTORY "${dossier}")
execute_process(COMMAND "${VMDEV}" compile "${SOURCE}" "${CONTENEUR}" "${TYPE}" ${OPTIONS}
                OUTPUT_FILE "${JOURNAL}" ERROR_VARIABLE erreur RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "vmdev compile ${SOURCE} failed (${resultat}): ${erreur}; see ${JOURNAL}")
endif()
