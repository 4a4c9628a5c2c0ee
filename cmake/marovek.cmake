# Build helpers shared by every folder.

# Adds `flag` to the warnings of our own code when the compiler knows the warning `probe` (a
# compiler that does not know it would stop at the flag, warnings being errors). GCC accepts any
# -Wno- flag, so the probe is the warning's positive form.
include(CheckCXXCompilerFlag)
function(marovek_warning_if_known probe flag)
    string(MAKE_C_IDENTIFIER "MAROVEK_KNOWS${probe}" known)
    check_cxx_compiler_flag(${probe} ${known})
    if(${known})
        target_compile_options(marovek_warnings INTERFACE ${flag})
    endif()
endfunction()

# Fails the configure step when one of the given targets links Qt, and adds a build step
# that fails when a file in the toolkit-free folders includes a Qt header.
function(marovek_forbid_qt)
    foreach(target ${ARGN})
        get_target_property(libs ${target} LINK_LIBRARIES)
        get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
        foreach(lib ${libs} ${ilibs})
            if(lib MATCHES "Qt[0-9]*::")
                message(FATAL_ERROR "${target} links ${lib}: the game library stays toolkit-free")
            endif()
        endforeach()
    endforeach()
    add_custom_target(check_no_qt ALL
        COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/check_no_qt.cmake
        COMMENT "Checking that the game library includes no Qt header")
endfunction()

# Adds a build step that fails when a folder includes a folder it must not (the folders'
# layering, cmake/check_include_graph.cmake).
function(marovek_check_layering)
    add_custom_target(check_include_graph ALL
        COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P
            ${CMAKE_SOURCE_DIR}/cmake/check_include_graph.cmake
        COMMENT "Checking the folders' layering")
endfunction()

# Adds a build step per game library that links every object of it, whole, against only the
# libraries below it: a reference to a symbol that only a higher folder defines stops the build
# with the linker's "undefined reference". The libraries come lowest first.
function(marovek_check_linked_layers)
    set(below "")
    set(main ${CMAKE_BINARY_DIR}/layer_check_main.cpp)
    file(WRITE ${main} "int main() { return 0; }\n")
    foreach(library ${ARGN})
        set(check ${library}_links_alone)
        add_executable(${check} ${main})
        target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>" ${below})
        list(PREPEND below ${library})
    endforeach()
endfunction()

# Compiles each target's files a few at a time as one translation unit each (a unity build):
# the headers they share (the standard library's, Qt's, GoogleTest's) are then parsed and their
# templates instantiated once per batch rather than once per file. The batches are evened out,
# at most `per_batch` files each, so that a target's batches still compile side by side. A file
# that cannot share a translation unit says so with SKIP_UNITY_BUILD_INCLUSION.
# -DMAROVEK_UNITY_BUILD=OFF compiles every file on its own again (to see that each includes
# what it uses): marovek_unity_batches(<per_batch> <target>...)
option(MAROVEK_UNITY_BUILD "Compile the targets' files in batches (unity build)" ON)
function(marovek_unity_batches per_batch)
    if(NOT MAROVEK_UNITY_BUILD)
        return()
    endif()
    foreach(target ${ARGN})
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(LENGTH sources files)
        if(files LESS 2)
            continue()
        endif()
        math(EXPR batches "(${files} + ${per_batch} - 1) / ${per_batch}")
        math(EXPR size "(${files} + ${batches} - 1) / ${batches}")
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
    endforeach()
endfunction()

# Every compiled target of `dir` and the folders below it that has not chosen its batches:
# marovek_unity_batches(<per_batch>) for each.
function(marovek_unity_batches_below dir per_batch)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(chosen ${target} UNITY_BUILD)
        if(NOT chosen AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
            marovek_unity_batches(${per_batch} ${target})
        endif()
    endforeach()
    get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(folder ${folders})
        marovek_unity_batches_below(${folder} ${per_batch})
    endforeach()
endfunction()

# One GoogleTest executable per subsystem: marovek_add_test(name SOURCES ... LIBS ...
# [SLOWEST <seconds>]). A program on the game starts each of its tests from the game's process
# state reset (tests/support/game_test_main.cpp); the others use GoogleTest's own main. SLOWEST
# is about how long the program's slowest test takes: ctest starts the slowest programs' tests
# first, so that none of them begins when the rest are nearly done (it orders by the times it
# measured once it has run them).
find_package(GTest REQUIRED)
include(GoogleTest)
function(marovek_add_test name)
    cmake_parse_arguments(T "QT" "SLOWEST" "SOURCES;LIBS" ${ARGN})
    if(NOT T_SLOWEST)
        set(T_SLOWEST 0)
    endif()
    add_executable(${name} ${T_SOURCES})
    marovek_unity_batches(5 ${name})
    set(main GTest::gtest_main)
    foreach(game marovek_game marovek_app marovek_sim)
        if(game IN_LIST T_LIBS)
            set(main marovek_game_test_main)
        endif()
    endforeach()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest ${main} marovek_warnings)
    # Line tables are what a failing test's backtrace and the sanitizers' reports need; the full
    # variable information of -g cost a third of the test programs' compile time.
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen COST ${T_SLOWEST})
endfunction()
