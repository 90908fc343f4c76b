// rssismo.h - what every seismic code dialog shares: the snapshot of the
// group records and the restore of the record and the group records when
// the user cancels, the second-order effects button and the help box of
// the detailing level.
//
// A code dialog edits the job's live records.  Before it runs it takes a
// duplicate of sismo (datsismo_duplica) and, when its code keeps group data
// (NTE, static and dynamic RSA), rssismo_copia_grupos; when it is cancelled
// it calls rssismo_restaura with both; it frees both snapshots in any case
// (datsismo_libera; arr_DestruirPunteros with datsismo_destructor_grupo).
// The restore copies values into the existing records and creates or frees
// none, so the job's groups stay as they are while a code dialog is open.
//
// The second-order effects dialog belongs to the load combinations: the
// slot starts with theirs (dgefcsgn_dialogo); rssismo_pon_dialogo_efectos
// replaces it, and while it is NULL the button says "not available" and
// changes nothing.
#pragma once

#include <cstdint>

#include "array.h"
#include "datsismo.h"
#include "dialogos.h"
#include "obragen.h"

#define ENTPIL2_CATALOGO "/usr/VELK/Q8W/ENTPIL2"

// The second-order effects dialog: datosCalc, the seismic record, the job's
// concrete code, the listing path and the two fields it edits, written only
// when it is accepted; non-zero when accepted.
typedef int16_t (*rssismo_dlg_efectos_t)(datosCalc_t *datosCalc, datsismo_t *sismo, int32_t norma,
                                         const char *path_listado_a_fichero, BOOL *con_factor_desplazamientos,
                                         double *factor_desplazamientos);
void rssismo_pon_dialogo_efectos(rssismo_dlg_efectos_t dialogo);   // NULL: not there
rssismo_dlg_efectos_t rssismo_dialogo_efectos(void);   // the one registered (the wind dialogs use it too)

// A pointer array with a duplicate of every group's record, in group order.
array_t *rssismo_copia_grupos(const obraGen *obraGen);
// antSismo back into the job's record; then, when the restored code is NTE
// or RSA, every element of antSismoGrupos back into its group (which must
// then be given, one element a group); with another code it must be NULL.
void rssismo_restaura(const obraGen *obraGen, const datsismo_t *antSismo, const array_t *antSismoGrupos);
// Runs the second-order effects dialog on sismo and refreshes the button.
void rssismo_efectos_segundo_orden(qdlog dlg, qitem boton, const obraGen *obraGen, datosCalc_t *datosCalc,
                                   const char *path_listado_a_fichero, datsismo_t *sismo);
// The button's caption (ENTPIL2 841 with the factor, else 840) and colour
// (3 with the factor, else 1), without redrawing it.
void rssismo_texto_efectos(qdlog dlg, qitem boton, const datsismo_t *sismo);
// The help box of the detailing level (SISMO 116 and 117), printable.
void rssismo_ayuda(void);
