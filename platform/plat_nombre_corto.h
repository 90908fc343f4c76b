// plat_nombre_corto.h - short (8.3) names of the files of a directory.
//
// The suite lists files by their 8.3 names; a file whose name does not fit
// the 8.3 form is known by a short alias, as the original system gave one:
// up to six characters of the base name, "~", a number and up to three
// characters of the extension ("INFORME DE OBRA.DATOS" gives "INFORM~1.DAT").
// Linux keeps no aliases, so they are derived from the directory's contents:
// the names that need one are taken in byte order and each gets the lowest
// number whose alias no 8.3 name and no earlier alias of the directory holds
// (case ignored).  An alias therefore stays the same while the directory's
// set of names does; adding or removing a long name may renumber others.
//
// A name fits the 8.3 form when it holds no blank, at most one point, not as
// its first character, 1 to 8 characters before it and 0 to 3 after it, and
// none of + , ; = [ ] " * ? < > | : / \ or a control character; such a name
// is its own short name.  Aliases hold upper-case ASCII letters, digits and
// the punctuation the suite accepts in names; anything else becomes "_".
//
// Directories are Linux paths; names are in the OEM code page unless said.
#pragma once

#include "plat_base.h"

// Short name of the entry `nombre_oem` of directory `dir_sistema` into dest.
// 0, or -1 when there is no such entry or the alias does not fit tam bytes
// (dest then holds "").
int plat_nombre_corto(const char *dir_sistema, const char *nombre_oem, char *dest, size_t tam);

// Name on disk (UTF-8) of the entry of `dir_sistema` whose short name is
// `corto_oem`, case ignored, into dest.  0, or -1 when none has it or the
// name does not fit.  Meant for the path lookup, so that an alias listed by
// a scan opens the file it stands for.
int plat_nombre_largo(const char *dir_sistema, const char *corto_oem, char *dest, size_t tam);
