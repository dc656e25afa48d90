#!/bin/bash
# SPDX-FileCopyrightText: 2026 Talvenor
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, silently, for all users and then for the current user alone: the
# program, its licence and the uninstaller in the folder Windows' list of programs names, one Start-menu
# entry whose target is the installed program, which starts and ends with status 0 from there; then the
# uninstaller, silently, leaves the prefix as it found it (a file the user put in the folder stays, with
# the folder).
# Usage: installatore_wine.sh WINDOWS_BUILD_FOLDER
set -euo pipefail
# shellcheck source=comune_wine.sh
source "$(dirname "$0")/comune_wine.sh"

installatore=$(echo "$cartella_exe"/sidrella-*-setup.exe)
[ -f "$installatore" ] || errore "no installer in $cartella_exe"
disco_c=$("$wine_sh" winepath -u 'C:\' | tr -d '\r')
chiave='Software\Microsoft\Windows\CurrentVersion\Uninstall\org.sidrella.Sidrella'

# Every file and folder of the prefix's C: drive but Windows' own and the temporary folders.
istantanea() {
    (cd "$disco_c" && find . -path ./windows -prune -o -ipath '*/temp' -prune -o -print | sort)
}
# A value of the installer's entry in Windows' list of programs, under HKLM or HKCU; empty if none.
valore() {
    { "$wine_sh" reg query "$1\\$chiave" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The user's own programs folder, which Windows has from the start and Wine makes on first use.
programmi_utente=$("$wine_sh" cmd /c 'echo %LOCALAPPDATA%\Programs' | tr -d '\r')
mkdir -p "$("$wine_sh" winepath -u "$programmi_utente" | tr -d '\r')"
prima=$(istantanea)
for modo in AllUsers CurrentUser; do
    radice=HKLM
    [ "$modo" = CurrentUser ] && radice=HKCU
    "$wine_sh" "$installatore" /S "/$modo" || errore "$modo: the installer failed"
    cartella_win=$(valore "$radice" InstallLocation)
    [ -n "$cartella_win" ] || errore "$modo: no InstallLocation under $radice"
    cartella=$("$wine_sh" winepath -u "$cartella_win" | tr -d '\r')
    for file in sidrella.exe COPYING.txt Disinstalla.exe; do
        [ -f "$cartella/$file" ] || errore "$modo: $file is not in $cartella_win"
    done
    cmp -s "$cartella/sidrella.exe" "$cartella_exe/sidrella.exe" || errore "$modo: the installed program differs"
    echo "$modo: installed in $cartella_win"

    mapfile -t voci < <(cd "$disco_c" && find . -name 'Sidrella di astronomia.lnk')
    [ "${#voci[@]}" -eq 1 ] || errore "$modo: ${#voci[@]} Start-menu entries: ${voci[*]}"
    bersaglio=$(/usr/bin/python3 "$(dirname "$0")/collegamento.py" "$disco_c/${voci[0]}")
    [ "$bersaglio" = "$cartella_win\\sidrella.exe" ] || errore "$modo: the Start-menu entry starts '$bersaglio'"
    echo "$modo: the Start-menu entry ${voci[0]} starts $bersaglio"

    printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine_sh" "$bersaglio" >"$programma"
    lancia
    xdotool key "$tasto_pulsante"
    attendi "Finestra Inserimento dati" >/dev/null
    xdotool key alt+F4
    fine_entro "$limite_fine_ms"
    [ "$stato" -eq 0 ] || errore "$modo: the installed program ended with status $stato"
    echo "$modo: started from there, it ran and ended with status 0"

    # The uninstaller runs from a copy of itself, and the command returns before it is done.
    [ "$modo" = CurrentUser ] && echo "appunti" >"$cartella/appunti.txt"
    uninstall=$(valore "$radice" QuietUninstallString)
    [ "$uninstall" = "\"$cartella_win\\Disinstalla.exe\" /$modo /S" ] || errore "$modo: QuietUninstallString '$uninstall'"
    "$wine_sh" "$cartella_win\\Disinstalla.exe" "/$modo" /S
    for _ in $(seq 300); do
        [ -e "$cartella/Disinstalla.exe" ] || break
        sleep 0.1
    done
    "$wine_sh" --wineserver -w # every process of the uninstaller has ended
    [ -z "$(valore "$radice" DisplayName)" ] || errore "$modo: the entry in the list of programs is left"
    if [ "$modo" = CurrentUser ]; then
        [ "$(ls -A "$cartella")" = appunti.txt ] || errore "$modo: left in the folder: $(ls -A "$cartella")"
        rm -r "$cartella"
        echo "$modo: the user's own file is left in the folder, and nothing else"
    fi
    dopo=$(istantanea)
    [ "$dopo" = "$prima" ] || errore "$modo: the uninstaller left: $(diff <(echo "$prima") <(echo "$dopo") | grep '^[<>]')"
    echo "$modo: uninstalled, nothing left"
done
