# tekvo_library(name folder deps...): a static library of every source in the folder.
function(tekvo_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(TEKVO_PCH)
    target_precompile_headers(${name} PRIVATE <QtCore/QString> <QtCore/QVariant> <QtCore/QList>)
  endif()
endfunction()

# tekvo_test_suite(name deps...): one test program of every source in the folder, run by
# ctest twice: on SQLite and on the PostgreSQL server named by TEKVO_TEST_PG.
function(tekvo_test_suite name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE tekvo_testsupport ${ARGN})
  if(TEKVO_PCH)
    target_precompile_headers(test_${name} PRIVATE <gtest/gtest.h> <QtCore/QString>)
  endif()
  add_test(NAME ${name}_sqlite COMMAND test_${name})
  set_tests_properties(${name}_sqlite PROPERTIES ENVIRONMENT "TEKVO_TEST_BACKEND=sqlite;QT_QPA_PLATFORM=offscreen")
  add_test(NAME ${name}_postgres COMMAND test_${name})
  set_tests_properties(${name}_postgres PROPERTIES ENVIRONMENT "TEKVO_TEST_BACKEND=postgres;QT_QPA_PLATFORM=offscreen"
                                              SKIP_RETURN_CODE 77)
endfunction()

# tekvo_desktop_program(program folder name generic comment): the program's icon in the
# desktop's icon theme folders and its desktop entry (menu item), which starts it in its own
# folder below the install prefix (it finds its skins and help pages from there).
function(tekvo_desktop_program program folder name generic comment)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/icons/${program}-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${program}.png)
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/cmake/desktopentry.cmake.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${program}-desktopentry.cmake @ONLY)
  install(SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/${program}-desktopentry.cmake)
endfunction()
