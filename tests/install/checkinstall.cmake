# Installs the build into a fresh prefix and checks that every part landed in its place:
# cmake -DBUILD=<build dir> -DPREFIX=<empty dir> -DINSTALL_DIR=lib/tekvo -P checkinstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
    ${INSTALL_DIR}/retail/mervand30
    ${INSTALL_DIR}/retail/HB_Mervand.html
    ${INSTALL_DIR}/service/mendaro30
    ${INSTALL_DIR}/service/HB_Mendaro.html
    ${INSTALL_DIR}/service/Product/product.html
    ${INSTALL_DIR}/HB_Lan.html
    ${INSTALL_DIR}/mxskin35.skn
    ${INSTALL_DIR}/mxskin49.skn
    ${INSTALL_DIR}/translations/tekvo_qt_th.qm
    share/applications/mervand30.desktop
    share/icons/hicolor/48x48/apps/mervand30.png
    share/icons/hicolor/256x256/apps/mervand30.png
    share/applications/mendaro30.desktop
    share/icons/hicolor/48x48/apps/mendaro30.png)
list(APPEND expected
     ${INSTALL_DIR}/rental/lendaro30
     ${INSTALL_DIR}/rental/HB_Varnel.html
     ${INSTALL_DIR}/rental/Product/product.html
     share/applications/lendaro30.desktop
     share/icons/hicolor/48x48/apps/lendaro30.png)
foreach(path ${expected})
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/mervand30.desktop" entry)
foreach(line "Exec=\"${PREFIX}/${INSTALL_DIR}/retail/mervand30\"" "Path=${PREFIX}/${INSTALL_DIR}/retail"
             "Icon=mervand30" "Type=Application")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\":\n${entry}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
