# Run by cpack on the staged files before it packages them: after CMake's strip, removes from
# every ELF file the sections that Debian's packages go without too (.comment, the compiler's
# name and version; .note), as dh_strip does.
file(GLOB_RECURSE korvel_files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS korvel_files)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_KORVEL_OBJCOPY}" --remove-section=.comment
                                --remove-section=.note "${file}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
