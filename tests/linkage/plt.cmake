# Fails when the library calls one of its own functions through the PLT: its calls to itself
# must bind inside it (and so cannot be interposed by a host, nor cost an indirect jump).
# -DLIBRARY=path -DOBJDUMP=path
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY}
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "(call|jmp)[^\n]*<_ZN[^\n]*6Korvel[^\n]*@plt>" calls "${listing}")
list(LENGTH calls count)
string(REGEX MATCHALL "@plt>" any "${listing}")
list(LENGTH any total)
if(total EQUAL 0)
    message(FATAL_ERROR "no PLT calls found at all: the listing is not what this check reads")
endif()
if(NOT count EQUAL 0)
    list(GET calls 0 first)
    message(FATAL_ERROR "${count} calls of the library's own functions go through the PLT, "
                        "for example: ${first}")
endif()
message(STATUS "none of ${total} PLT references is to the library's own functions")
