// plat_unidad.h - the suite's drive on a Linux file system.
//
// The suite writes its paths relative to the current drive ("\usr\VELK\..."),
// with either slash, sometimes with a drive letter ("D:\OBRAS\X.Q8E"), in
// upper case 8.3 names and in the OEM code page.  This module maps them to
// Linux paths:
//
//   VELK_RAIZ      folder that holds one sub-folder per drive letter
//                  (default: $HOME/.velk, or /tmp/velk without HOME)
//   VELK_UNIDAD    letter of the current drive (default: C)
//   VELK_UNIDAD_X  folder that stands for drive X, overriding VELK_RAIZ/X
//
// so "\usr\VELK\BRALDEN\ERRORES.LST" becomes "$VELK_RAIZ/C/usr/VELK/BRALDEN/
// ERRORES.LST".  Every component that already exists is found without regard
// to case (a name spelled exactly as on disk is taken as it is, otherwise the
// first match in directory order wins); components that do not exist keep the
// spelling given.  A drive letter without a separator ("C:REL") is read from
// the drive's root.  ".." is left for the system to resolve, but at a drive's
// root it is dropped, so that no suite path leaves its drive's folder.
// Relative paths stay relative to the working directory.  The settings are
// read on every call, so tests may change them.
#pragma once

#include "plat_base.h"

// Folder that stands for drive `letra` (either case), into dest.  Returns 0, or
// -1 when it does not fit or `letra` is no letter (dest then holds "").
int plat_carpeta_unidad(char letra, char *dest, size_t tam);

// Letter of the current drive, upper case.
char plat_unidad_actual(void);

// Linux form of a suite path: drive mapping, OEM to UTF-8, case-insensitive
// lookup of the existing components.  Returns 0, or -1 when the result does
// not fit in tam bytes (dest then holds an empty string).
int plat_ruta_sistema(const char *ruta_oem, char *dest, size_t tam);

// Suite form of a Linux path under one of the drive folders ("C:\USR\...",
// keeping the case found on disk, OEM code page).  Paths outside every drive
// folder are converted to OEM and returned with their slashes turned round.
// Returns 0, or -1 when it does not fit.
int plat_ruta_suite(const char *ruta_sistema, char *dest, size_t tam);

// ---- Current folder of each drive ----
// Every drive letter has a current folder (its root until one is set), as
// on the original system: "X:NAME" (a drive letter without a separator) is
// read from it.  The folder of `letra` in suite form without the drive
// ("\" for the root, "\OBRAS\X" below it), into dest: 0, or -1 when it does
// not fit or `letra` is no letter.
int plat_carpeta_actual(char letra, char *dest, size_t tam);
// Makes `carpeta` the current folder of drive `letra`: absolute ("\A\B",
// "X:\A\B") or relative to the present one ("B", "..", "X:B"); ".." at the
// root stays there.  0, or -1 (nothing changes) when the folder does not
// exist or names another drive.
int plat_pon_carpeta_actual(char letra, const char *carpeta);
void plat_reinicia_carpetas_actuales(void);   // every drive back at its root (tests)
