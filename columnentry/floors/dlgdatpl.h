// dlgdatpl.h - the data of the floors to insert in the column-entry mode:
// how many, each one's name and height and, by the insertion mode, the
// loads of each new one-floor group or the name and loads of the one new
// group.
//
// Dialogs of ENTPIL2: 4101 (no group data), 4102 (a new group a floor, in
// a job with structure: a live and a dead load a floor), 4103 (one new
// group: its name from 2 floors on, its loads in a job with structure).
// Items: 2 the floor list (the top floor first: number, name, height and,
// in 4102, the two loads), 3 a caption, 4 the number of
// floors (1..255), 5 a caption (4103: the group name's, from 2 floors;
// 4102: the load column's), 6 and 7 the load labels, 8 the group name, 9
// and 10 its live and dead loads, 11 and 12 their unit.  Heights are taken
// in 0.01..20 m, loads in 0..5 internal units (shown in the user's
// surface-load unit); an entry out of range is refused and the cell keeps
// its value.  Accepting checks every floor has a height (#291# names the
// first floor without one; in 4102 also a negative load) and the group's
// loads are not negative (#1715#); a live load above 0.4001 warns once
// (#1671#).  One dialog at a time (module state).
//
// As built: item 3 is a caption, so Enter after the last field moves the
// focus to the accept button; the new floors' seismic records and wind
// values are the caller's (dlgplant.h).
// Mended: a field is committed when its focus leaves it, by Enter or by a
// click; the field's own focus move (8 to 9, 9 to 10, 10 to the accept
// button, 4 to the list) follows Enter only, so a click keeps the control
// it chose and no load typed before it is lost.  Group loads not given (a
// job with no group to take them from) are refused by #1715#, whose text
// says they must be given.  A program that ends while the dialog runs
// frees the rows' seismic copies on its way out.
// Refusals say why: the cell or field refused keeps its value and the focus
// and shows the engine's message (the range in its units, or that the text
// is not a number) where a silent return to the cell was asked; Enter on an
// empty height or load of the top line says the range too, not a beep
// alone.  The number of floors is refused the same way (1..255).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"
#include "plat_base.h"

#define DLGDATPL_DIALOGO_PLANTAS 4101
#define DLGDATPL_DIALOGO_SUELTAS 4102
#define DLGDATPL_DIALOGO_GRUPO 4103
#define DLGDATPL_MAX_PLANTAS 255
#define DLGDATPL_MIN_ALTURA 0.01
#define DLGDATPL_MAX_ALTURA 20.0
#define DLGDATPL_MAX_CARGA 5.0
#define DLGDATPL_AVISO_SOBRECARGA 0.4001

// What the dialog gives on acceptance, owned by the caller (dlgdatpl_libera):
// numPlantas floors bottom up (name, height, the four default records as
// given: their material names stay the caller's), the group's name (4103,
// from 2 floors; NULL otherwise) and, with group data, the loads and
// seismic records of each new group (4102: one a floor; 4103: one).
typedef struct {
    uint16_t numPlantas;
    planta_t *plantas;
    char *nombreGrupo;
    uint16_t numGrupos;   // entries of the three arrays below, 0 without group data
    double *sobrecargaUso;
    double *cargasMuertas;
    datsismo_grupo_t **sismo;
} dlgdatpl_resultado_t;

// The defaults shown: the group's loads and seismic record (NULL: none;
// the loads then shown empty, the record made from the job's seismic data)
// and the four records every new floor takes.
typedef struct {
    const double *sobrecargaUso;
    const double *cargasMuertas;
    const datsismo_grupo_t *sismo;
    const planta_t *plantilla;   // horm_pilares_y_pantallas, horm_adicional, coefPilaresHorm, coefPilaresAcero
} dlgdatpl_defectos_t;

// Runs the dialog for floors above plantas_abajo.  pedir_nombre: dialog
// 4103; else con_datos_grupo: 4102; else 4101.  CIERTO and *res filled when
// accepted; cancelled, FALSO and *res empty.
BOOL dlgdatpl_datos_plantas(const obra_t *obra, uint16_t plantas_abajo, BOOL pedir_nombre, BOOL con_datos_grupo,
                            const dlgdatpl_defectos_t *defectos, dlgdatpl_resultado_t *res);
void dlgdatpl_libera(dlgdatpl_resultado_t *res);

// Tests: a function that sees every event of the dialog first.
void dlgdatpl_pon_observador(dlg_func_t func);
