# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Where this system keeps a font and Qt's translations, asked of the system itself (fontconfig, Qt's own
# installation paths) rather than guessed from one distribution's layout.

# Sets `variabile` to the file of the fontconfig pattern `faccia` ("Family:style=Style"); stops if the
# system has no face of that family, since fontconfig would otherwise answer with another one.
function(trova_carattere variabile faccia)
    find_program(FC_MATCH fc-match REQUIRED)
    execute_process(COMMAND ${FC_MATCH} --format=%{family[0]}|%{style[0]}|%{file} "${faccia}"
        OUTPUT_VARIABLE trovato COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" trovato "${trovato}")
    list(GET trovato 0 famiglia)
    list(GET trovato 1 stile)
    list(GET trovato 2 file)
    string(REGEX MATCH "^[^:]*" voluta "${faccia}")
    string(REGEX MATCH "[^=]*$" stile_voluto "${faccia}")
    if(NOT famiglia STREQUAL voluta OR NOT stile STREQUAL stile_voluto)
        message(FATAL_ERROR "The font ${faccia} is not installed (fontconfig offers ${famiglia} ${stile}); "
            "install it, or build without SIDRELLA_INCORPORA_RISORSE.")
    endif()
    set(${variabile} ${file} PARENT_SCOPE)
endfunction()

# Sets `variabile` to Qt's translation catalogue `nome` in the translations folder of the Qt being used, or
# in SIDRELLA_TRADUZIONI_QT (a Qt built without its translations, for another system, takes the host's).
set(SIDRELLA_TRADUZIONI_QT "" CACHE PATH "Where Qt's translations are, if not in the Qt being used")
function(trova_traduzione_qt variabile nome)
    set(cartella ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
    if(SIDRELLA_TRADUZIONI_QT)
        set(cartella ${SIDRELLA_TRADUZIONI_QT})
    endif()
    if(NOT EXISTS ${cartella}/${nome})
        message(FATAL_ERROR "Qt's ${nome} is not in ${cartella}: install Qt's translations, "
            "or build without SIDRELLA_INCORPORA_RISORSE.")
    endif()
    set(${variabile} ${cartella}/${nome} PARENT_SCOPE)
endfunction()
