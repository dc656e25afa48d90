; SPDX-FileCopyrightText: 2026 Talvenor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer. It asks for all users (Program Files, with an administrator's rights) or for the
; current user alone (the user's own programs folder), puts the program, its licence and an uninstaller
; there, adds a Start-menu entry and an entry in Windows' list of programs, and the uninstaller removes
; exactly those. Silent: /S, with /AllUsers or /CurrentUser.
; Given by the build: VERSIONE, PROGRAMMA, ICONA, LICENZA, USCITA.

; A 64-bit installer, as the program is: it writes the 64-bit registry and Program Files as they are.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define NOME "Sidrella di astronomia"
!define EDITORE "Talvenor"
!define ENTRATA "$SMPROGRAMS\${NOME}.lnk"
!define CHIAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\org.sidrella.Sidrella"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NOME}"
; Where it was installed before, and for whom: the uninstaller and a second installation read it there.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CHIAVE}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CHIAVE}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${NOME}"
OutFile "${USCITA}"
BrandingText "${NOME} ${VERSIONE}"

!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENZA}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\sidrella.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Italian"

VIProductVersion "${VERSIONE}.0"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "CompanyName" "${EDITORE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di ${NOME}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" "Copyright (C) 2026 ${EDITORE}. GNU GPL, versione 3 o successiva."

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=sidrella.exe" "${PROGRAMMA}"
    File "/oname=COPYING.txt" "${LICENZA}"
    WriteUninstaller "$INSTDIR\Disinstalla.exe"
    CreateShortcut "${ENTRATA}" "$INSTDIR\sidrella.exe" "" "$INSTDIR\sidrella.exe" 0

    WriteRegStr SHCTX "${CHIAVE}" "DisplayName" "${NOME}"
    WriteRegStr SHCTX "${CHIAVE}" "DisplayVersion" "${VERSIONE}"
    WriteRegStr SHCTX "${CHIAVE}" "Publisher" "${EDITORE}"
    WriteRegStr SHCTX "${CHIAVE}" "DisplayIcon" "$INSTDIR\sidrella.exe,0"
    WriteRegStr SHCTX "${CHIAVE}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${CHIAVE}" "UninstallString" '"$INSTDIR\Disinstalla.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${CHIAVE}" "QuietUninstallString" '"$INSTDIR\Disinstalla.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${CHIAVE}" "NoModify" 1
    WriteRegDWORD SHCTX "${CHIAVE}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD SHCTX "${CHIAVE}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: a folder the user chose may hold other files, and is removed only
; when it is left empty.
Section "Uninstall"
    Delete "${ENTRATA}"
    Delete "$INSTDIR\sidrella.exe"
    Delete "$INSTDIR\COPYING.txt"
    Delete "$INSTDIR\Disinstalla.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${CHIAVE}"
SectionEnd
