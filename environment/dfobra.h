// dfobra.h - the files of a job, listed by the caller's callback, and the
// deletion of a whole job.
//
// The environment knows nothing of the job format: the program hands the
// job file dialog a callback (FuncFicherosObra) that lists the files of a
// job by kind (0 its primary files, 1 to 3 its secondary files) for an
// operation (1 only whether there are any, 3 a copy, 4 a sending, 5 a
// deletion), with the matching destination names for a copy.  The lists
// are arrays of strings made with mem_malloc and cad_duplica, freed with
// dfich_LiberaFicheros.  A deletion the program refuses (the job that is
// open) comes back as an empty list, and nothing is deleted then.
#pragma once

#include <cstdint>

#include "plat_base.h"

enum { DFICH_EXISTEN = 1, DFICH_COPIA = 3, DFICH_ENVIO = 4, DFICH_BORRADO = 5 };

// Returns the number of names; ficheros and ficherosDst may be NULL (operation 1).
typedef int16_t (*dfich_func_ficheros_t)(const char *fichOrg, const char *fichDst, int16_t tipo, char ***ficheros,
                                         char ***ficherosDst, int16_t operacion);
void dfich_PonFuncionFicheros(dfich_func_ficheros_t FuncFicherosObra);

// The files of kinds primerTipo to 3 joined in one list (and their
// destinations when fichDst is given); the number of names.
int16_t dfich_FicherosObra(const char *fichOrg, const char *fichDst, char ***ficheros, char ***ficherosDst,
                           int16_t primerTipo, int16_t operacion);
void dfich_LiberaFicheros(int16_t n, char **ficheros);
// The files of one kind alone; the number of names.
int16_t dfich_FicherosTipo(const char *fichOrg, int16_t tipo, char ***ficheros, int16_t operacion);

// Removes a file, or else an (empty) folder of that name; 1 when it went.
int16_t dfich_BorraFichero(const char *ruta);
// Deletes every file of the job: 1 when deleted; 0 when the list is empty or
// a file of it cannot be written (error 2224 with its name, nothing deleted).
int16_t dfich_BorraObra(const char *ruta);

// ---- names of jobs
// The job extension (without the point, at most 3 characters).
void dfich_FijaExtension(const char *ext);
const char *dfich_Extension(void);
// The job selected in the job file dialog (full path with its extension;
// NULL: none), which a new name may not repeat.
void dfich_PonObraSeleccionada(const char *ruta);
// Checks the name of a job to be made (path without extension): 1 to go
// on.  An invalid name "#665#"; with flag 0 the selected job "#738#"; an
// existing job asks "#664#", and yes deletes it (1 when that succeeds).
int16_t dfich_ValidaNombreObra(const char *rutaSinExt, int16_t flag);
// The same for the destination of a copy, but yes to "#664#" leaves the old
// job in place: the copy replaces it only once every file has been copied,
// so that a copy that fails never leaves the destination without a job.
int16_t dfich_ValidaNombreDestinoCopia(const char *rutaSinExt, int16_t flag);
