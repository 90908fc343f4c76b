// dgsisdin.h - the installation's library of named response spectra and the
// dialog of the user spectrum code (SISMO dialog 9).
//
// The library is the text file /usr/VELK/CONFIG/ESPECTRO, shared by every
// job: "0\t; version", the number of spectra, and for each its name (the
// whole line), its number of points and one line "period\tordinate\t" a
// point.  In memory it is two parallel arrays: the names (strings) and the
// curves (pointers to owned 2D point arrays).  An empty library has no
// file.  It is read afresh each time the user opens it, edited in the
// engine's function-library dialog and written back only when that dialog
// is accepted; the spectrum chosen is copied into the record.
//
// The dialog edits the acceleration ([0.01, 1]), the reduction factor ([1,
// 25]), the number of modes, the detailing level and the permanence
// coefficients of the sub-record; the direction boxes toggle freely and
// the close check asks for a direction and a spectrum.  Items: 1 second-
// order effects, 3 and 4 directions, 5 their frame, 9 acceleration, 10
// reduction, 11 number of modes, 13 to 15 detailing level, 16 to 18 live
// load, 19 to 21 snow, 22 graph, 23 the library button.
#pragma once

#include "array.h"
#include "dgsismo.h"

#define DGSISDIN_DIALOGO 9
#define DGSISDIN_BIBLIOTECA "/usr/VELK/CONFIG/ESPECTRO"

// New arrays (the caller owns them); CIERTO when the file exists.  A
// damaged file is refused with a message naming it and the arrays stay
// empty (*danado, when given, tells).
BOOL dgsisdin_lee_espectros(const char *ruta, array_t **lista_nombres, array_t **lista_curvas);
BOOL dgsisdin_lee_espectros_danado(const char *ruta, array_t **lista_nombres, array_t **lista_curvas,
                                   BOOL *danado);
// Writes the library (deletes the file when it is empty).
void dgsisdin_graba_espectros(const char *ruta, const array_t *lista_nombres, const array_t *lista_curvas);
// The check of an edited library: non-zero when it may be accepted (it
// shows its own warnings).
int16_t dgsisdin_comprueba_espectros(array_t *arrNombresDeFunciones, array_t *arrValoresDeLaFuncion);
// The library's dialog on the record's spectrum: on acceptance the record
// gets a copy of the chosen spectrum and the library is written back.
// Non-zero when accepted.
int16_t dgsisdin_elige_espectro(datsismo_t *sismo);

int16_t dgsisdin_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad);
// The close check of the dialog: 0 keeps it open.
int16_t dgsisdin_comprueba_fin(qdlog dlg, int16_t resultado);
