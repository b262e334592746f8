; Heartsum's installer: per user, so no administrator is asked for, into the user's own programs
; folder, with a Start-menu shortcut and an entry in Installed apps that removes it again.
; makensis -DVERSION=1.0.0 -DSTAGE=<folder with the programs and IMAGE> -DOUTFILE=<installer>
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Heartsum"

Name "Heartsum"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Heartsum"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Heartsum"
VIAddVersionKey "CompanyName" "Quillmoor"
VIAddVersionKey "FileDescription" "Heartsum installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright 2026 Quillmoor"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
!if /FileExists "${STAGE}\heartsum.exe"
    CreateShortcut "$SMPROGRAMS\Heartsum.lnk" "$INSTDIR\heartsum.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\heartsum.exe"
!endif
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Heartsum"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quillmoor"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Heartsum.lnk"
    RMDir /r "$INSTDIR\IMAGE"
    Delete "$INSTDIR\heartsum.exe"
    Delete "$INSTDIR\heartsum-cli.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
