# Turns a 32 x 32 XPM of at most 16 colours into the three tables of a Windows icon, written as
# resource script data: ICON_PALETTE, ICON_PIXELS and ICON_MASK.
function(read_icon_data xpm)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${xpm})
    file(STRINGS ${xpm} colours REGEX "^\". c #")
    file(STRINGS ${xpm} rows REGEX "^\"[.A-Za-z]+\"")
    list(LENGTH rows height)

    # Entry 0 is black and serves the transparent pixels too, as the mask requires.
    set(palette 0x000000L)
    set(index_. 0)
    foreach(colour IN LISTS colours)
        string(REGEX MATCH "^\"(.) c #(......)" _ "${colour}")
        if(NOT 0x${CMAKE_MATCH_2}L IN_LIST palette)
            list(APPEND palette 0x${CMAKE_MATCH_2}L)
        endif()
        list(FIND palette 0x${CMAKE_MATCH_2}L index_${CMAKE_MATCH_1})
    endforeach()
    list(LENGTH palette used)
    if(used GREATER 16 OR NOT height EQUAL 32)
        message(FATAL_ERROR "${xpm}: expected 32 rows of letters and dots, in at most 16 colours")
    endif()
    while(used LESS 16)
        list(APPEND palette 0L)
        math(EXPR used "${used} + 1")
    endwhile()

    list(REVERSE rows) # a bitmap runs from the bottom up
    foreach(row IN LISTS rows)
        foreach(column RANGE 1 32)
            string(SUBSTRING "${row}" ${column} 1 key)
            string(COMPARE EQUAL "${key}" "." transparent)
            append_bits(pixels 4 ${index_${key}})
            append_bits(mask 1 ${transparent})
        endforeach()
    endforeach()

    list(JOIN palette ", " ICON_PALETTE)
    list(JOIN pixels ", " ICON_PIXELS)
    list(JOIN mask ", " ICON_MASK)
    return(PROPAGATE ICON_PALETTE ICON_PIXELS ICON_MASK)
endfunction()

# Gathers bits, leftmost pixel highest, and appends each full byte to a list as a "\xNN" string.
macro(append_bits list count value)
    if(NOT ${list}_pending)
        set(${list}_pending 1) # this marker bit reaches 0x100 when the byte is full
    endif()
    math(EXPR ${list}_pending "${${list}_pending} << ${count} | ${value}" OUTPUT_FORMAT HEXADECIMAL)
    if(${list}_pending MATCHES "^0x1(..)$")
        list(APPEND ${list} "\"\\x${CMAKE_MATCH_1}\"")
        unset(${list}_pending)
    endif()
endmacro()
