# Debian packages, made by `cpack -G DEB` in a build configured with -DCMAKE_INSTALL_PREFIX=/usr:
#   lib<name><soversion>   the shared library (named after its SONAME), its shlibs file and the
#                          ldconfig trigger
#   lib<name>-dev          headers, the CMake package, the pkg-config file and the .so link
#   korvel-settings        the command-line tool, its man page and its bash completion
#   python3-korvel-settings the Python module, for the interpreter it was built for
# Every version is the project's. Dependencies on the distribution's shared libraries come from
# dpkg-shlibdeps; those on our own packages from the components' dependencies, at this version.
# Every install rule names its package's component: Runtime, Development, Tool or Python (the
# packages' test fails on a file that none of them has).

set(KORVEL_PACKAGE_MAINTAINER "Korvel Settings developers <korvel-settings@example.org>" CACHE STRING
    "The Maintainer field of the Debian packages")

get_target_property(korvel_library_name korvel_settings OUTPUT_NAME)
get_target_property(korvel_soversion korvel_settings SOVERSION)
# Debian's naming: the SONAME's name and version, with a hyphen between them when the name ends in
# a digit.
if(korvel_library_name MATCHES "[0-9]$")
    set(KORVEL_RUNTIME_PACKAGE lib${korvel_library_name}-${korvel_soversion})
else()
    set(KORVEL_RUNTIME_PACKAGE lib${korvel_library_name}${korvel_soversion})
endif()
set(KORVEL_DEV_PACKAGE lib${korvel_library_name}-dev)
set(KORVEL_TOOL_PACKAGE korvel-settings)
set(KORVEL_PYTHON_PACKAGE python3-korvel-settings)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel-settings)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvel Settings developers")
set(CPACK_PACKAGE_CONTACT "${KORVEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SOURCE korvel-settings)
# The paths computed at configure time (the multiarch library folder, the Python folder, the run
# paths) are those of the configured prefix, so the packages install there.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tool and the module link our library, which dpkg-shlibdeps finds in the build; the packages
# depend on its package through their components instead.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_KORVEL_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/strip.cmake)
# Directories the packages create get the usual permissions whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(korvel_summary "settings of video and audio processing nodes")
# CPack indents the lines and turns an empty one into a paragraph break.
string(CONCAT korvel_about
    "Korvel Settings reads, checks and writes the option strings that configure the\n"
    "processing nodes of a desktop video and audio pipeline: about two hundred\n"
    "settings classes with their keys, ranges, defaults and animation tracks.\n\n")

set(CPACK_COMPONENTS_ALL Runtime Development Tool)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${KORVEL_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "${korvel_summary} - library\n${korvel_about}This package contains the shared library.")
# The shlibs file: any later release with this SONAME serves a program built against this one.
# (CPack's own would be made for the Python module too, which has no SONAME.) The trigger has
# ldconfig run once for all the packages of an installation.
configure_file(${PROJECT_SOURCE_DIR}/packaging/shlibs.in ${PROJECT_BINARY_DIR}/packaging/shlibs @ONLY)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${PROJECT_BINARY_DIR}/packaging/shlibs ${PROJECT_SOURCE_DIR}/packaging/triggers)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${KORVEL_DEV_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
string(CONCAT CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "${korvel_summary} - development files\n${korvel_about}"
    "This package contains the headers, the CMake package and the pkg-config file.")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
# The public headers include Boost's.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libboost-dev (>= ${Boost_MAJOR_VERSION}.${Boost_MINOR_VERSION})")

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME ${KORVEL_TOOL_PACKAGE})
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
string(CONCAT CPACK_DEBIAN_TOOL_DESCRIPTION "${korvel_summary} - command-line tool\n${korvel_about}"
    "This package contains korvel-settings, which lists, describes and checks the\n"
    "classes and option strings from the command line.")
set(CPACK_COMPONENT_TOOL_DEPENDS Runtime)

if(TARGET korvel_settings_python)
    list(APPEND CPACK_COMPONENTS_ALL Python)
    # The module is built for this interpreter's ABI and for no other.
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    math(EXPR korvel_python_next "${Python3_VERSION_MINOR} + 1")
    set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME ${KORVEL_PYTHON_PACKAGE})
    set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
    string(CONCAT CPACK_DEBIAN_PYTHON_DESCRIPTION "${korvel_summary} - Python 3 module\n${korvel_about}"
        "This package contains the Python 3 module korvel_settings.")
    set(CPACK_COMPONENT_PYTHON_DEPENDS Runtime)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
        "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}~), python3 (<< ${Python3_VERSION_MAJOR}.${korvel_python_next})")
endif()

# Each package's copyright file and changelog, in its documentation folder. They are part of the
# packages only: a plain install leaves them out.
string(TIMESTAMP KORVEL_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND ${KORVEL_GZIP} -9nc ${PROJECT_BINARY_DIR}/packaging/changelog
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
foreach(component ${CPACK_COMPONENTS_ALL})
    string(TOUPPER ${component} upper)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
            COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

# A Debian package belongs under /usr: refuse to make one for another prefix.
configure_file(${PROJECT_SOURCE_DIR}/packaging/CPackOptions.cmake.in
               ${PROJECT_BINARY_DIR}/packaging/CPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/CPackOptions.cmake)

include(CPack)

# The packages' test, for the build that is packaged (configure it with -DCMAKE_BUILD_TYPE=Release
# -DCMAKE_INSTALL_PREFIX=/usr; it may leave the unit tests out): it runs as root only, and skips
# otherwise.
option(KORVEL_TEST_PACKAGES "Add the test that installs this build's packages in a clean root" OFF)
if(KORVEL_TEST_PACKAGES)
    if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        message(FATAL_ERROR "KORVEL_TEST_PACKAGES needs -DCMAKE_INSTALL_PREFIX=/usr")
    endif()
    enable_testing()
    set(korvel_python_package "")
    if(TARGET korvel_settings_python)
        set(korvel_python_package ${KORVEL_PYTHON_PACKAGE})
    endif()
    add_test(NAME packages
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/packages.sh ${CMAKE_COMMAND}
                ${CMAKE_CPACK_COMMAND}
                ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION}
                lib${korvel_library_name}.so.${korvel_soversion} ${KORVEL_RUNTIME_PACKAGE}
                ${KORVEL_DEV_PACKAGE} ${KORVEL_TOOL_PACKAGE} ${korvel_python_package})
    set_tests_properties(packages PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1800)
    # The packaged Release library exports the same symbols as every other build.
    include(${PROJECT_SOURCE_DIR}/abi/symbols-test.cmake)
endif()
