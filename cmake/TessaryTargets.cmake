# Shared compile options and the helpers every folder uses to declare its targets.

add_library(tessary_options INTERFACE)
target_compile_options(tessary_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
    -Wno-missing-field-initializers
    -fstack-protector-strong)
if(TESSARY_WERROR)
    # GCC's maybe-uninitialized analysis reports false positives on std::optional at -O2; it stays a
    # warning but does not fail the build.
    target_compile_options(tessary_options INTERFACE -Werror -Wno-error=maybe-uninitialized)
endif()
target_compile_definitions(tessary_options INTERFACE
    QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
target_link_options(tessary_options INTERFACE -Wl,-z,relro,-z,now -pie)
target_include_directories(tessary_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# tessary_library(NAME [SOURCES...] [LIBS...]): a static library of src/, linking its dependencies publicly.
function(tessary_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC tessary_options ${ARG_LIBS})
endfunction()

# tessary_test(NAME SOURCES... LIBS...): a GoogleTest program run by ctest on the offscreen platform.
function(tessary_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tessary_options tessary_test_support ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# tessary_bench(NAME SOURCES... LIBS...): a Google Benchmark program under bench/.
function(tessary_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tessary_options benchmark::benchmark ${ARG_LIBS})
endfunction()

# Adds every direct sub-folder of the current folder that has a CMakeLists.txt, in name order, so that
# families can be added without touching a shared list.
function(tessary_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
