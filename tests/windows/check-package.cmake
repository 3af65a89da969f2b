# Checks of what the Windows build ships (the staged files, the installer,
# the portable zip). One check a run:
#
#   cmake -D CHECK=budgets|dlls|zip -D STAGE=DIR -D INSTALLER=FILE -D ZIP=FILE
#         -D OBJDUMP=TOOL -D WITH_PROGRAM=ON|OFF -P check-package.cmake

cmake_minimum_required(VERSION 3.25)

set(megabyte 1048576)
set(failures "")

if(CHECK STREQUAL "budgets")
    # Budgets: lexamo.exe at most 2 MB, the installer at most 3 MB.
    set(budgets "${INSTALLER}=3")
    if(WITH_PROGRAM)
        list(APPEND budgets "${STAGE}/lexamo.exe=2")
    endif()
    foreach(entry IN LISTS budgets)
        string(REGEX MATCH "^(.*)=([0-9]+)$" _ "${entry}")
        set(file ${CMAKE_MATCH_1})
        set(limit ${CMAKE_MATCH_2})
        file(SIZE ${file} size)
        math(EXPR kilobytes "${size} / 1024")
        math(EXPR limit_bytes "${limit} * ${megabyte}")
        if(size GREATER limit_bytes)
            list(APPEND failures "${file} is ${kilobytes} KB, over its budget of ${limit} MB")
        else()
            message("${file}: ${kilobytes} KB (budget ${limit} MB)")
        endif()
    endforeach()

elseif(CHECK STREQUAL "dlls")
    # Every shipped program runs on a bare Windows: it imports system DLLs
    # only (no libstdc++, libgcc or winpthread beside it).
    set(system_dlls
        advapi32.dll comctl32.dll comdlg32.dll gdi32.dll hhctrl.ocx imm32.dll kernel32.dll msvcrt.dll ole32.dll
        oleaut32.dll shcore.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll dwmapi.dll)
    file(GLOB programs ${STAGE}/*.exe)
    list(APPEND programs ${INSTALLER})
    foreach(program IN LISTS programs)
        execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            list(APPEND failures "${program}: objdump failed")
            continue()
        endif()
        string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
        set(names "")
        foreach(import IN LISTS imports)
            string(REPLACE "DLL Name: " "" dll "${import}")
            string(TOLOWER "${dll}" dll)
            list(APPEND names ${dll})
            if(NOT dll IN_LIST system_dlls)
                list(APPEND failures "${program} needs ${dll}, which Windows does not have")
            endif()
        endforeach()
        message("${program}: ${names}")
    endforeach()

elseif(CHECK STREQUAL "zip")
    # The zip holds the installer's files under Lexamo\, nothing more.
    set(expected Lexamo/lexamo-data.exe Lexamo/lexamo.chm Lexamo/LICENSE.txt)
    if(WITH_PROGRAM)
        list(APPEND expected Lexamo/lexamo.exe)
    endif()
    foreach(name present futurcompose passerecent passecompose imparfait conditionnel subjonctif futursimple)
        list(APPEND expected Lexamo/Verben/${name}.dat)
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(APPEND failures "${ZIP} cannot be read")
    endif()
    string(REPLACE "\n" ";" entries "${listing}")
    list(FILTER entries EXCLUDE REGEX "/$|^$")
    list(SORT entries)
    list(SORT expected)
    if(NOT entries STREQUAL expected)
        list(APPEND failures "${ZIP} holds ${entries}, expected ${expected}")
    endif()

else()
    message(FATAL_ERROR "check-package.cmake: CHECK must be budgets, dlls or zip")
endif()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "\n  ${text}")
endif()
