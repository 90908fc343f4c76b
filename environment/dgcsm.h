// dgcsm.h - the annotation dialogs: the defaults of the next annotation and
// the style of one annotation of each kind.
//
// The annotation options (anotac.h) open these when the user asks for the
// defaults or edits one annotation.  The entity dialogs take their values
// by pointer and write back the accepted values or the ones they were given;
// none reports whether the user accepted.  Each keeps its working values in
// module state while it runs, so only one runs at a time.
//
// Dimension units: 0 metres, 1 centimetres, 2 millimetres; lengths are kept
// in metres.  The units-and-decimals pop-up has six entries:
//   0 m 0.0   1 m 0.00   2 m 0.000   3 cm 0   4 cm 0.0   5 mm 0
// A detail is named by a path below the detail folders (upper case, with a
// leading '/') and a scale divisor from 1 to 2000.
//
// The annotation services come through the environment's table
// (csmserv.h); a service that is not there leaves the dialog as if it had
// nothing to check (the defaults dialog does not open without the default
// style's services).
//
// Fault mended: the detail chooser took any name the library gave, and the
// name is later joined to the detail folder; a name that would leave the
// folder (a ".." part, a drive) is not taken.
#pragma once

#include <cstdint>
#include "anotac.h"
#include "plat_base.h"

#define DGCSM_DLG_DEFECTO 189
#define DGCSM_DLG_LINEA 551
#define DGCSM_DLG_TEXTO 552
#define DGCSM_DLG_COTA 553
#define DGCSM_DLG_DETALLE 554
#define DGCSM_DLG_ARCO 555
#define DGCSM_ESCALA_MAX 2000
// The kind buttons of dialog 189: images 0 to 4 of this file in the order
// of the kinds, 5 to 9 the same disabled; a frame this wide around each.
#define DGCSM_MMN_ANOTACIONES "/usr/VELK/BRALDEN/COSMETI.MMN"
#define DGCSM_IMAGEN_DESHABILITADA 5
#define DGCSM_GROSOR_MARCO 3
// The option buttons' colours (the current option's and the others'),
// shown in a bar this far under each button and this high.
#define DGCSM_COLOR_OPCION_ACTUAL 4
#define DGCSM_COLOR_OPCION 1
#define DGCSM_SEPARACION_BARRA 2
#define DGCSM_ALTO_BARRA 3
#define DGCSM_AYUDA_TIPO0 1701   // the kinds' help texts, 1701 to 1705 of the environment catalog

/* ---------------------------------------------------------------- defaults */

// Dialog 189 on the record's defaults: 1 accepted (defecto holds the
// choices), 0 cancelled (the record unchanged).  Its item 18 is a plan view
// (mui.h) of the chosen detail's plot file, fitted to the file's extents; it
// draws through the topmost screen channel, which the environment keeps
// open.  The dialog's own function (the tests') still gets every event.
int16_t dgcsm_DlogDefecto(cosmetica_t *cosmetica);
// Tests: the dialog function of the next dialogs of this module (NULL: none).
void dgcsm_PonFuncionDialogo(int16_t (*func)(struct dialogo_t *, struct evento_t *));
// Picks a detail from the library; 1 and *nombre replaced when it differs
// (ignoring case).  The current folder is kept.
int16_t dgcsm_EligeDetalle(char **nombre);
// The detail library's own chooser (a buffer of VELK_MAX_PATH bytes with
// the name in use, replaced on a choice; non-zero when one was made),
// registered by the program that has the detail library.  None: the
// chooser says "Opción no disponible en esta versión" and nothing changes.
typedef int16_t (*dgcsm_elige_biblioteca_t)(char *buffer);
void dgcsm_PonEligeBiblioteca(dgcsm_elige_biblioteca_t elige);

/* ---------------------------------------------------------------- entity dialogs */

void dgcsm_DlogLinea(int16_t *pluma);
void dgcsm_DlogArco(int16_t *pluma);
void dgcsm_DlogTexto(int16_t *pluma, int16_t *tamanyo, char **texto);   // texto owned, replaced
// valorTexto: the dimension's own length in metres, or NULL (made when the
// text changed).
void dgcsm_DlogCota(int16_t *pluma, int16_t *tamanyo, double **valorTexto, double longitud, int16_t *decimales,
                    int16_t *unidades, int16_t *tipoCota);
void dgcsm_DlogDetalle(char **nombre, uint16_t *divEscala, double x1, double y1, double x2, double y2);

/* ---------------------------------------------------------------- dimension units */

// Metres to the units (inversa 0) or back (inversa 1).
double dgcsm_ConvierteUnidades(double x, int16_t unidades, int16_t inversa);
// New string of the length in the units with that many decimals.
char *dgcsm_TextoCota(double longitud, int16_t unidades, int16_t decimales);
// The pop-up entry of units and decimals, and back (-1 / FALSO when none).
int16_t dgcsm_EntradaUnidades(int16_t unidades, int16_t decimales);
BOOL dgcsm_UnidadesEntrada(int16_t entrada, int16_t *unidades, int16_t *decimales);
