# Installs the built library into an empty prefix and builds the consumer project against it.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc)
if(rc)
    message(FATAL_ERROR "install failed")
endif()
set(flags "")
if(SANITIZE)
    set(flags "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${WORK_DIR}/build
                        -DCMAKE_PREFIX_PATH=${prefix} ${flags} RESULT_VARIABLE rc)
if(rc)
    message(FATAL_ERROR "consumer configure failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE rc)
if(rc)
    message(FATAL_ERROR "consumer build failed")
endif()
execute_process(COMMAND ${WORK_DIR}/build/consumer RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(rc OR NOT out STREQUAL "consumer ok\n")
    message(FATAL_ERROR "consumer run failed: ${rc} ${out}")
endif()
# A consumer asking for C++14 is raised to the C++17 the headers need, not left to fail in them.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${WORK_DIR}/build14
                        -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_STANDARD=14 ${flags}
                RESULT_VARIABLE rc)
if(NOT rc)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build14 RESULT_VARIABLE rc)
endif()
if(rc)
    message(FATAL_ERROR "a C++14 consumer was not given C++17")
endif()
# The installed tool finds its library without the loader's path.
unset(ENV{LD_LIBRARY_PATH})
execute_process(COMMAND ${prefix}/bin/korvel-settings check SettingsAudioCompressor ratio=4
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc OR NOT out STREQUAL "ok\n")
    message(FATAL_ERROR "the installed tool did not run: ${rc} ${out} ${err}")
endif()
# The pkg-config file must give a working compile and link line too.
find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG AND NOT SANITIZE)
    file(GLOB_RECURSE pc ${prefix}/korvel-settings.pc)
    get_filename_component(pcdir ${pc} DIRECTORY)
    set(ENV{PKG_CONFIG_PATH} ${pcdir})
    execute_process(COMMAND ${PKG_CONFIG} --cflags --libs korvel-settings
                    OUTPUT_VARIABLE pcflags RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(rc)
        message(FATAL_ERROR "pkg-config failed")
    endif()
    separate_arguments(pcflags UNIX_COMMAND "${pcflags}")
    execute_process(COMMAND c++ ${SOURCE_DIR}/tests/consumer/main.cpp ${pcflags}
                            -o ${WORK_DIR}/pc-consumer RESULT_VARIABLE rc)
    if(rc)
        message(FATAL_ERROR "building with the pkg-config flags failed")
    endif()
    # The flags force no standard: a C++20 consumer keeps C++20 (its std::span compiles).
    execute_process(COMMAND c++ -std=c++20 -DKORVEL_CONSUMER_CXX20
                            ${SOURCE_DIR}/tests/consumer/main.cpp ${pcflags}
                            -o ${WORK_DIR}/pc-consumer20 RESULT_VARIABLE rc)
    if(rc)
        message(FATAL_ERROR "a C++20 consumer failed with the pkg-config flags")
    endif()
    get_filename_component(libdir ${pcdir} DIRECTORY)
    set(ENV{LD_LIBRARY_PATH} ${libdir})
    execute_process(COMMAND ${WORK_DIR}/pc-consumer RESULT_VARIABLE rc OUTPUT_VARIABLE out)
    if(rc OR NOT out STREQUAL "consumer ok\n")
        message(FATAL_ERROR "pkg-config consumer run failed: ${rc} ${out}")
    endif()
endif()
