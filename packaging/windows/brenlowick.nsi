; The Windows installer of Brenlowick (NSIS 3), built by cmake/WindowsInstaller.cmake:
;   makensis -DVERSION=1.0.0 -DFILES=<folder> -DFILE_LIST=<files.nsh> -DSTATION_FOLDER=Brenlowick
;            -DICON=<brenlowick.ico> -DOUTFILE=<setup.exe> brenlowick.nsi
; FILES is the program's folder as it is installed (the installed program, the log tool, Qt's
; and the compiler's DLLs); FILE_LIST the macros INSTALL_FILES and REMOVE_FILES naming them.
;
; Installs into Program Files (64-bit), with a Start-menu entry and an entry in the list of
; installed programs. The installed program keeps its station (settings file, log, archives,
; TORN, BLOCKS) in %ProgramData%\<STATION_FOLDER>, which the installer creates and opens to
; every desk account: the Users group gets the right to modify what is in it, inherited by
; everything made there. The uninstaller removes the program and keeps the station folder.
; "setup.exe /S" installs silently (/D=<folder> another program folder), "uninstall.exe /S"
; removes silently; both keep the station folder.

Unicode true
; 64-bit: Program Files, not Program Files (x86); the system's own icacls.exe.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define PRODUCT "Brenlowick"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The Users group by its well-known SID, which is the same in every language of Windows.
!define USERS_SID "*S-1-5-32-545"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "CompanyName" "The Brenlowick developers"
VIAddVersionKey "LegalCopyright" "The Brenlowick developers"

!include "${FILE_LIST}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var StationFolder

Function .onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "Brenlowick"
    SetOutPath "$INSTDIR"
    !insertmacro INSTALL_FILES
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The station folder: with the shell's folders set for all users, $APPDATA is the machine's
    ; folder for program data (%ProgramData%), where the installed program looks for it.
    StrCpy $StationFolder "$APPDATA\${STATION_FOLDER}"
    CreateDirectory "$StationFolder"
    IfFileExists "$StationFolder\*.*" +3
        MessageBox MB_OK|MB_ICONSTOP "The station folder $StationFolder could not be created." /SD IDOK
        Abort "The station folder $StationFolder could not be created."
    ; Every desk account may create, change and remove the station's files: Modify for Users,
    ; inherited by the files (OI) and folders (CI) made there.
    DetailPrint "Station folder $StationFolder: Modify for the Users group"
    nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$StationFolder" /grant ${USERS_SID}:(OI)(CI)M'
    Pop $0
    StrCmp $0 "0" granted
        DetailPrint "icacls failed ($0)"
        MessageBox MB_OK|MB_ICONEXCLAMATION "The Users group could not be given the right to change the files in $StationFolder (icacls: $0). A desk account without administrator rights cannot run the station until it has that right." /SD IDOK
        SetErrorLevel 2
    granted:

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\brenlowick.exe" "" "$INSTDIR\brenlowick.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Brenlowick developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brenlowick.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    !insertmacro REMOVE_FILES
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    ; The station folder stays: it holds the station's settings and its logs, which may not
    ; have been loaded into the central system yet.
    StrCpy $StationFolder "$APPDATA\${STATION_FOLDER}"
    DetailPrint "Kept: $StationFolder"
    MessageBox MB_OK|MB_ICONINFORMATION "The station folder $StationFolder is kept: it holds the station's settings file, its logs and their archives, TORN and BLOCKS. Remove it by hand once its logs have been loaded into the central system." /SD IDOK
SectionEnd
