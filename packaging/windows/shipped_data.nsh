; The data in the installed folder, which is the program's working folder and the
; user's own: the maps and temp.ini are changed there. An update brings what the new
; version ships, but never overwrites a file the user changed, nor brings back one the
; user deleted; a catalogue the user changed gains the names of maps it lacks.
;
; The installer sets every file's time stamp to the one it was built with, and the
; registry keeps, per file, the time stamp of the version shipped last. A copy that
; still has that time stamp is the one shipped; a different one was changed.

!include "LogicLib.nsh"
!include "TextFunc.nsh"

!define SHIPPED_KEY "Software\Vadoredizavoz\Ausgeliefert"

Var CatalogueChanged

; ShipData REL: the shipped file REL ("maps\kasten.ini"), installed below $INSTDIR by
; these rules.
!macro ShipData REL
  SetOverwrite on
  File "/oname=$PLUGINSDIR\shipped" "${INST_DIR}\${REL}"
  GetFileTime "$PLUGINSDIR\shipped" $1 $2
  StrCpy $3 "$1.$2"
  ReadRegStr $4 HKCU "${SHIPPED_KEY}" "${REL}"
  StrCpy $5 ""
  ${If} ${FileExists} "$INSTDIR\${REL}"
    GetFileTime "$INSTDIR\${REL}" $1 $2
    StrCpy $5 "$1.$2"
  ${EndIf}
  ${If} $5 == ""
    ${If} $4 == ""
      CopyFiles /SILENT "$PLUGINSDIR\shipped" "$INSTDIR\${REL}"
    ${EndIf}
  ${ElseIf} $3 != $4
    ${If} $5 == $4
      CopyFiles /SILENT "$PLUGINSDIR\shipped" "$INSTDIR\${REL}"
    ${ElseIf} "${REL}" == "maps\index.txt"
      StrCpy $CatalogueChanged 1
    ${EndIf}
  ${EndIf}
  WriteRegStr HKCU "${SHIPPED_KEY}" "${REL}" $3
  Delete "$PLUGINSDIR\shipped"
!macroend

; CatalogueName NAME: after ShipData "maps\index.txt", the user's changed catalogue
; gains the line NAME unless it has it.
!macro CatalogueName NAME
  ${If} $CatalogueChanged == 1
    StrCpy $6 0
    FileOpen $7 "$INSTDIR\maps\index.txt" r
    ${Do}
      ClearErrors
      FileRead $7 $8
      ${If} ${Errors}
        ${ExitDo}
      ${EndIf}
      ${TrimNewLines} $8 $8
      ${If} $8 S== "${NAME}"
        StrCpy $6 1
        ${ExitDo}
      ${EndIf}
    ${Loop}
    FileClose $7
    ${If} $6 == 0
      FileOpen $7 "$INSTDIR\maps\index.txt" a
      FileSeek $7 0 END
      FileWrite $7 "${NAME}$\r$\n"
      FileClose $7
    ${EndIf}
  ${EndIf}
!macroend
