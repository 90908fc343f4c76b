// tessik.h - TESSIK, the uninstall helper an outside uninstaller loads.
//
// The uninstaller calls UninstInitialize before its own removal and
// UninstUnInitialize after it.  The first empties the trees the programs
// filled in the installation folder, which the uninstaller's file list does
// not know, and deletes GAVRIN's program and this library; the second
// deletes GAVRIN's settings file.  The installation is named by that file,
// gavrin.ini of the Windows folder (the setting VELK_WINDOWS, C:\WINDOWS by
// default), which GAVRIN writes as "C:\gavrin": its first character is the
// drive whose root holds the installation folder GAVRIN.
//
//     <drive>\GAVRIN\USR\...      emptied, the folder kept
//     <drive>\GAVRIN\CAD\...      emptied, the folder kept
//     <drive>\GAVRIN\GAVRIN.EXE   deleted (here also the program without
//                                 its ".EXE", as this system names it)
//     <drive>\GAVRIN\TESSIK.DLL   deleted (here also this library's own file
//                                 when it lies in that folder)
// Names are found without regard to case.  Everything the uninstaller is
// told goes to the error list; both exports always answer 0, as the
// uninstaller expects.
//
// Departures:
//   - a first character that was no upper-case letter, a drive that does
//     not exist or a root that could not be made current was an internal
//     error, after which the trees were deleted from the root of whatever
//     drive was current; here nothing is deleted, a line in the error list
//     says why, and the export answers 0;
//   - the tree deletion followed a symbolic link to a folder and emptied
//     its target, wherever it was; here a link is removed as a link and
//     never followed, and every removal is made relative to a folder opened
//     without following links, so that nothing outside the tree can be
//     reached even if the tree changes while it is emptied;
//   - a file that could not be deleted showed #995# and ended the calling
//     process (the uninstaller) with exit code 4; here the failure goes to
//     the error list and the other deletions go on;
//   - the drive and its root were made current in the uninstaller's
//     process; here the paths are taken from the drive's folder and the
//     caller's current folder is left as it was.
#pragma once

#define TESSIK_FICHERO_INI "gavrin.ini"
#define TESSIK_WINDOWS_DEFECTO "C:\\WINDOWS"
#define TESSIK_CARPETA "GAVRIN"

extern "C" {
__attribute__((visibility("default"))) int UninstInitialize(void);
__attribute__((visibility("default"))) int UninstUnInitialize(void);
}
