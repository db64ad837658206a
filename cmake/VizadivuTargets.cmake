# Helpers that keep every subsystem's targets alike.

# vizadivu_core_library(NAME SOURCES... [DEPENDS libs...])
# A Qt-free static library, part of vizadivu_core. When sanitized fuzzing is on, a twin
# NAME_san is built with AddressSanitizer and UBSan for the fuzz targets (and, for
# libFuzzer, with its coverage instrumentation).
function(vizadivu_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    target_link_libraries(vizadivu_core INTERFACE ${name})
    if(VIZADIVU_SANITIZED_FUZZ)
        add_library(${name}_san STATIC EXCLUDE_FROM_ALL ${ARG_SOURCES})
        set_target_properties(${name}_san PROPERTIES AUTOMOC OFF)
        target_include_directories(${name}_san PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_compile_options(${name}_san PUBLIC -fsanitize=address,undefined
                                                  -fno-sanitize-recover=undefined -g
                                                  ${VIZADIVU_FUZZ_COVERAGE})
        target_link_options(${name}_san PUBLIC -fsanitize=address,undefined)
        set(san_deps)
        foreach(dep IN LISTS ARG_DEPENDS)
            list(APPEND san_deps ${dep}_san)
        endforeach()
        target_link_libraries(${name}_san PUBLIC ${san_deps})
    endif()
endfunction()

# vizadivu_window_library(NAME SOURCES... [DEPENDS libs...])
# A Qt widgets library, part of vizadivu_windows.
function(vizadivu_window_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Qt6::Widgets Qt6::PrintSupport
                                         Qt6::Multimedia)
    target_link_libraries(vizadivu_windows INTERFACE ${name})
endfunction()

# vizadivu_test(NAME SOURCES... [DEPENDS libs...] [QT])
# A GoogleTest executable registered with ctest. QT tests run on the offscreen platform.
function(vizadivu_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock)
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE vizadivu_qt_test_main Qt6::Test)
        set(env "QT_QPA_PLATFORM=offscreen")
    else()
        set_target_properties(${name} PROPERTIES AUTOMOC OFF)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
        set(env "")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${env}"
                         DISCOVERY_TIMEOUT 60)
endfunction()

# vizadivu_fuzz_test(NAME SOURCE RUNS [DEPENDS core libs...])
# A fuzz target (LLVMFuzzerTestOneInput) run by ctest for a fixed number of generated
# inputs, built against the sanitized twins of its core libraries. With VIZADIVU_LIBFUZZER
# (tools/fuzz.sh) it is instead a libFuzzer program, guided by coverage, outside ctest.
function(vizadivu_fuzz_test name source runs)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    if(VIZADIVU_LIBFUZZER)
        add_executable(${name} EXCLUDE_FROM_ALL ${source})
        set_target_properties(${name} PROPERTIES AUTOMOC OFF)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src
                                                   ${PROJECT_SOURCE_DIR}/tests)
        list(TRANSFORM ARG_DEPENDS APPEND _san)
        target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined
                                               -fno-sanitize-recover=undefined -g)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
        return()
    endif()
    add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/tests/support/fuzz_driver.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    set(libs)
    foreach(dep IN LISTS ARG_DEPENDS)
        if(VIZADIVU_SANITIZED_FUZZ)
            list(APPEND libs ${dep}_san)
        else()
            list(APPEND libs ${dep})
        endif()
    endforeach()
    target_link_libraries(${name} PRIVATE ${libs})
    if(VIZADIVU_SANITIZED_FUZZ)
        target_compile_options(${name} PRIVATE -fsanitize=address,undefined
                                               -fno-sanitize-recover=undefined -g)
        target_link_options(${name} PRIVATE -fsanitize=address,undefined)
    endif()
    add_test(NAME ${name} COMMAND ${name} ${runs})
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
