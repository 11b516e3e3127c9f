# The test that the built library exports exactly the symbols of abi/symbols.txt, none of the
# standard library or Boost (nm, c++filt: binutils). Every build that CI makes runs it, so the set
# is shown not to depend on the build type.
find_program(KORVEL_NM nm REQUIRED)
find_program(KORVEL_CXXFILT c++filt REQUIRED)
add_test(NAME abi_symbols
    COMMAND ${CMAKE_COMMAND} -E env NM=${KORVEL_NM} CXXFILT=${KORVEL_CXXFILT}
        sh ${PROJECT_SOURCE_DIR}/abi/symbols.sh --check ${PROJECT_SOURCE_DIR}/abi/symbols.txt
        $<TARGET_FILE:korvel_settings>)
