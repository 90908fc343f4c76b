// fin.h - the end of the floor program.
//
// Every ordinary end goes through pln_fin_destruir_y_salir: it frees what
// the floor modes hold, writes the program's defaults (paramvar.uni) when
// they were changed, saves the job and ends the process with an exit
// code (0 ordinary; 4 in a VELKTEST run whose job fails its checks before
// calculation).  The environment's exit request reaches fin_salir, which
// asks the exit question of the current mode.  Two exit handlers
// (fin_al_salir, fin_al_salir_2, registered in that order and run in the
// reverse one) delete the temporary joist files, close files and leave the
// default answer for the suite's launcher in spawner.ini: the suite's menu
// when the menu started the program, "?" when the launcher did, nothing
// after a hand-over.
//
// Departures, faults mended:
//   - the temporary joist files are named by pasting the VOXU folder before
//     the name in a fixed buffer; here a name that does not fit a path is
//     reported and skipped, never cut;
//   - a failed save at exit asks "#1477#" (the floor fails its check);
//     when the save could not write the floor's files the question is
//     "#1991#" (it could not be saved), since the check may have passed.
#pragma once

#include <cstddef>
#include <cstdint>
#include "plat_base.h"

struct planta_uni_t;

#define FIN_NO_INI "@NO_INI@"                              // job path before the job record exists
#define FIN_HALVET "\\usr\\velk\\win32\\halvet.exe"

extern BOOL fin_entregado;            // a hand-over to another program was written
extern BOOL fin_grabarDatosObra;      // the job data file is written at the end

[[noreturn]] void pln_fin_destruir_y_salir(int16_t codigo);
void fin_fin_modo_unidir(void);
void fin_al_salir(void);
void fin_al_salir_2(void);
void fin_salir(void *dialogo);
void fin_salir_unidir(struct planta_uni_t *planta);

// The path of a temporary file: the VOXU folder (voxu, NULL for the
// current one) and the name; FALSO, reported, when it does not fit tam.
BOOL fin_ruta_temporal(char *ruta, size_t tam, const char *voxu, const char *nombre);
// Deletes the temporary joist files; the number of names that did not fit.
int fin_borra_temporales(const char *voxu, unsigned ultimoVts);
// The launcher's answer left at the end (nothing after a hand-over).
void fin_respuesta_lanzador(void);
// The exit code of an end with codigo: 4 in place of 0 in a VELKTEST run
// whose job fails its checks before calculation.
int16_t fin_codigo_salida(int16_t codigo);
