# Shared build rules. Each layer of src/ is one library whose sources are the
# files of its folder, so parallel work never edits a common source list.

# -Wshadow=local is GCC's; clang (the fuzz preset) has no such level.
set(QMV_WARNINGS -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
    -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers)
if(QMV_WERROR)
  list(APPEND QMV_WARNINGS -Werror)
endif()

if(QMV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(QMV_MOLD mold)
if(QMV_MOLD)
  # --no-fork: mold otherwise returns before the output is closed, and a test
  # program run right after linking fails with "text file busy".
  add_link_options(-fuse-ld=mold -Wl,--no-fork)
endif()

# Linked programs keep their debug information compressed, and the layers'
# static libraries are thin archives that point at their objects instead of
# copying them: a sanitised build takes about half the disk it otherwise would.
add_link_options(-Wl,--compress-debug-sections=zlib)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Qt headers that nearly every file pulls in.
set(QMV_PCH <QtCore/QString> <QtCore/QByteArray> <QtCore/QObject> <QtCore/QPointer>
    <QtGui/QColor> <QtGui/QPainter> <QtWidgets/QWidget> <memory> <string> <vector>
    <string_view> <optional> <functional> <cstdint>)

# Lets ccache reuse objects built with a precompiled header.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fpch-preprocess)
endif()

function(qmv_warnings target)
  target_compile_options(${target} PRIVATE ${QMV_WARNINGS})
endfunction()

# Reruns moc when a glob brings new files: automoc otherwise keeps the list of
# headers it saw first and misses a new Q_OBJECT class until the build folder
# is wiped. Removing its stamp when the source list changes makes it look again.
function(qmv_moc_follows_sources target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(JOIN "\n" content ${sources})
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# qmv_layer(NAME FOLDER DEPS...) makes the library qmv_NAME from every source
# below src/FOLDER.
function(qmv_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(qmv_${name} STATIC ${sources})
  qmv_moc_follows_sources(qmv_${name} "${sources}")
  target_include_directories(qmv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qmv_${name} PUBLIC ${ARGN})
  target_precompile_headers(qmv_${name} PRIVATE ${QMV_PCH})
  qmv_warnings(qmv_${name})
endfunction()

# qmv_test(NAME FOLDER DEPS...) makes the test program NAME from every source
# below tests/FOLDER and registers its cases with ctest.
function(qmv_test name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  qmv_moc_follows_sources(${name} "${sources}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARGN} qmv_testsupport GTest::gtest GTest::gmock)
  target_precompile_headers(${name} PRIVATE ${QMV_PCH} <gtest/gtest.h>)
  qmv_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QMV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 120)
endfunction()
