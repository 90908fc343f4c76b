// obrapath.h - the folders of a job and the paths of the files in them.
//
// A job is its main file (C:\OBRAS\CASA.Q8E) and, beside it, up to four job
// folders named as the job with another extension: data (CASA.DAT), results
// (CASA.RES), temporary files (CASA.TMP) and the 3D edition (CASA.Q8P).
// Every module that reads or writes a file of a job builds its path here, so
// that the folder is made on first use and the layout is the same
// everywhere.  A job without extension gets the folder extension appended.
//
// Paths returned are new strings freed with cad_libera (NULL for a wrong
// kind).  The functions that build a path of a kind, and those given crear,
// make the folder first when it is missing; the existence tests never do.
// A folder that cannot be made ends the program with exit code 2 after a
// warning naming it.
#pragma once

#include "plat_base.h"

// Folder kinds.
#define OPATH_DAT 0              // job data
#define OPATH_RES 1              // results
#define OPATH_TMP 2              // temporary files
#define OPATH_Q8P 3              // files of the 3D edition

// ---- folders and paths by folder extension
// Path of fichero in the folder with extension ext_carpeta; the folder itself
// when fichero is NULL.
char *opath_ruta_fichero(const char *obra, const char *ext_carpeta, const char *fichero, BOOL crear);
// Path of the file named as the job, with extension (its point included), in
// that folder: C:\OBRAS\CASA.DAT\CASA.ARM.
char *opath_ruta_fichero_obra(const char *obra, const char *ext_carpeta, const char *extension,
                              BOOL crear);
// Makes the folder when it does not exist; failing ends with exit code 2.
void opath_crea_carpeta(const char *obra, const char *ext_carpeta);
BOOL opath_existe_fichero(const char *obra, const char *ext_carpeta, const char *fichero);
BOOL opath_existe_fichero_obra(const char *obra, const char *ext_carpeta, const char *extension);

// ---- by kind (OPATH_...)
const char *opath_extension_tipo(int tipo);   // "DAT", "RES", "TMP", "Q8P"; NULL for another
char *opath_fichero_tipo(const char *obra, const char *fichero, int tipo);
char *opath_fichero_obra_tipo(const char *obra, const char *extension, int tipo);
BOOL opath_existe_fichero_tipo(const char *obra, const char *fichero, int tipo);
BOOL opath_existe_fichero_obra_tipo(const char *obra, const char *extension, int tipo);

// ---- short forms
char *opath_fichero_dat(const char *obra, const char *fichero);
char *opath_fichero_res(const char *obra, const char *fichero);
char *opath_fichero_tmp(const char *obra, const char *fichero);
char *opath_fichero_q8p(const char *obra, const char *fichero);
char *opath_fichero_obra_dat(const char *obra, const char *extension);
char *opath_fichero_obra_res(const char *obra, const char *extension);
char *opath_fichero_obra_tmp(const char *obra, const char *extension);
BOOL opath_existe_fichero_dat(const char *obra, const char *fichero);
BOOL opath_existe_fichero_tmp(const char *obra, const char *fichero);
BOOL opath_existe_fichero_obra_tmp(const char *obra, const char *extension);
