// dfenvio.h - handing a job's files to the mail program PELNO.
//
// The job file dialog sends the selected job (or only packs it) through the
// suite's mail program "\usr\velk\win32\pelno.exe", which lies outside the
// environment: it reads the mail directory file and the list of files
// "\usr\VELK\MODEM\LISTA" (one full path a line, written anew for every
// sending) and is waited for; its exit code 0 is relied on.  The list holds
// the job's primary files that can be read, its secondary files when they
// go too, then the error logs "\USR\VELK\ERRORES" and
// "\USR\VELK\BRALDEN\ERRORES.LST" when they can be read.  The file lists
// belong to the caller.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define DFICH_PROGRAMA_CORREO "\\usr\\velk\\win32\\pelno.exe"
#define DFICH_LISTA_CORREO "/usr/VELK/MODEM/LISTA"

// Whether the mail program is installed (the send button is shown only then).
BOOL dfich_ExisteProgramaCorreo(void);
// Bytes of the listed files that exist.
int32_t dfich_BytesFicheros(int16_t n, const char *const ficheros[]);
// The size as the send dialogs show it: "%6ld Bytes" up to 10240 bytes,
// "%6.1f KBytes" (the size / 1024) from 10241 on.
void dfich_TextoTamanyo(int32_t bytes, char *texto, size_t tam);
// Writes the list of files and runs the mail program until it ends; a
// program that cannot be started or ends with another code than 0 is
// reported as an internal error ("resultSpawn == 0").  CIERTO when it ended
// with 0.
BOOL dfich_EnviaFicheros(int16_t nprimarios, const char *const primarios[], int16_t nsecundarios,
                         const char *const secundarios[], BOOL con_secundarios);

// The send choice (dialog 2000 of the send dialogs): the job's path, its
// primary and secondary bytes and the include-secondary flag in and out;
// non-zero to go on.  NULL (no dialog): the job goes with every file.
typedef int16_t (*dfich_func_envio_t)(const char *ruta, int32_t bytesPrimarios, int32_t bytesSecundarios,
                                      int16_t *estado);
void dfich_PonSeleccionEnvio(dfich_func_envio_t senv_SeleccionaEnvio);
// Sends the job `ruta` (full path with its extension): its files of kind 0
// and of kinds 1 to 3 through the program's callback (dfobra.h), the choice,
// then the list and the mail program.  CIERTO when the mail program ran
// and ended with 0.
BOOL dfich_EnviaObraRuta(const char *ruta);
