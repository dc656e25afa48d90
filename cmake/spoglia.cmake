# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging tree, after its own strip: the compilers' comments and notes go too, as
# Debian's packaging tools take them out of every binary they ship.
file(GLOB_RECURSE programmi "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(programma IN LISTS programmi)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
        ${programma} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
