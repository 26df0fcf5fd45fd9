# cmake --install into a fresh prefix, as a user would, and checks that every file landed.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}\n${err}")
endif()

set(expected ${BINDIR}/cenke-keys ${MANDIR}/man1/cenke-keys.1)
if(GUI)
  list(APPEND expected
    ${BINDIR}/cenke-calc
    ${MODULE_DIR}/libcenke_audio.so
    ${MODULE_DIR}/libcenke_print.so
    ${MANDIR}/man1/cenke-calc.1
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg)
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}\n${out}")
  endif()
endforeach()
foreach(program cenke-keys cenke-calc)
  if(EXISTS "${PREFIX}/${BINDIR}/${program}" AND NOT IS_DIRECTORY "${PREFIX}/${BINDIR}/${program}")
    execute_process(COMMAND test -x "${PREFIX}/${BINDIR}/${program}" RESULT_VARIABLE not_executable)
    if(not_executable)
      message(FATAL_ERROR "${program} is installed without execute permission")
    endif()
  endif()
endforeach()
