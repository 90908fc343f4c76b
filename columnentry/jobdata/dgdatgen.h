// dgdatgen.h - the general data of a job: its name, titles, codes,
// materials and buckling coefficients.
//
// dgdatgen_datos_generales runs dialog 4113 of the column-entry resources
// on the job record.  A job without a name (nombre NULL) is new: the
// dialog names it in the folder carpeta, can be cancelled (the record's
// three texts are then freed and left NULL) and on acceptance leaves the
// bare name in nombre (the caller makes the path).  A named job is edited
// in place, with no cancel button and Escape ignored; its nombre holds the
// bare name while the dialog runs and its full path again afterwards.  A
// job of ducts only gets the duct job data instead (dgopcond.h).
//
// The items (their identifiers are the resource's):
//   5 / 50       name: edited for a new job (upper-cased, trailing blanks
//                dropped; the first title takes it while empty), shown for
//                an existing one
//   6, 7         the titles
//   9            the three codes (dgnorma.h); on a calculated job the change
//                asks first and drops the calculation
//   11, 70       the concretes of floors and of the foundation
//   13, 16       the concrete of columns and shear walls, of walls, on
//                every floor (the job's defaults without floors); 14 / 73
//                show the range when the floors differ, 43 / 74 open the
//                per-floor dialog (dgmatpl.h)
//   18           the reinforcing steel of every use of the job (steels
//                with a bar usable in columns); 19 the range when the uses
//                differ; 19 and 44 open the steel of each use (dlgtipac.h)
//   21, 64       cold-formed and rolled steels of columns
//   35, 36, 39, 40  buckling coefficients X and Y of concrete and steel
//                columns on every floor, 0 to 99.99; 37 / 41 their range
//   25, 29       the wind: 25 picks the code from the hidden list 48 (none,
//                the group's seven codes, 1180 and 276), a new code turns
//                both directions on when neither was and opens the code's
//                data (cancelled: no wind again); 29 its data; 27 shows when
//                there is none.  Not while a load-case set of wind exists
//                (#953#).
//   26, 30       the seismic action: 26 picks the type from the hidden list
//                49 (the accepted types), a type other than the first opens
//                its data (cancelled: none again); 30 its data on the job's
//                access table (sismotab.h); 28 shows without an automatic
//                seismic action.  Not while a load-case set of seismic
//                exists (#954#).
//   53           the number of additional load-case sets
//   55, 56, 57, 62, 71  the combination group of types 1, 8, 5, 7 and 3
//                (concrete, cold-formed steel, displacements, rolled steel,
//                foundation stresses), chosen in the group dialog on the
//                job's hypotheses; 58, 59, 60, 61, 72 the group's name
//                (cut to 27); a type the library has no group for greys
//                its button and shows 65 beside it.  The groups are shown
//                again, the job's hypotheses worked out first, after the
//                codes, wind, seismic and load-case sets change.
//   65           the combinations editor; the choices kept within the
//                library afterwards
// The texts of group 21 (dgdatgen_textos) are pushed while it runs.
// m_cambios is set by a material, code or steel that really changed; an
// accepted dialog with changes warns on a calculated job and drops its
// calculation and results.
//
// The end check (acceptance only; a refusal keeps the dialog open): a new
// name must not be empty (278), hold no point (1655), name the open job
// (1759) nor be an invalid 8-character base name; an existing file asks
// (ENTORNO #664#); both titles empty refuse (279); each type without a
// group opens its choice (cancelled: refused), a type the library has no
// group for refuses (280); an incompatible
// concrete and steel refuse (the job's own message); codes 6 and 7
// without wind or seismic actions inform (1740).
//
// Mended: the path of an existing job is split into fixed buffers of 260
// characters; a path longer than that or without an extension is refused
// with a message (the dialog is not run, 0) instead of overrunning.  The
// suite's own paths have no drive letter, so an empty drive is accepted.
// Mended: a job whose steel is not among those usable in columns (another
// code, an older file) shows the range text in 19, never an index of -1.
// A steel chosen in 18 rebuilds the job's tables that were built for
// another bar series (hseries_actualiza_tablas).
// Mended: a wind code outside 0 to 9 read from a job is shown as none and
// reported once, never used as an index into the names.
// Mended: the wind dialogs were handed the record with its bare name, so
// the preview's listing went to a "temporary folder" under the working
// folder of the process; they see the job's whole path meanwhile.
//
//   38, 42       the buckling coefficients of concrete, of steel columns
//                floor by floor (shown with 2 floors or more), through the
//                registered coefficients dialog
//
// Item 75 is the image button of the masonry-wall options (DGDATGEN_IMAGEN_MURO),
// one cell right of the walls' per-floor button, or of their popup when
// that button is hidden.  Its click opens the walls library's dialog on the
// job's record (the mode's service dg_opciones_muro_fabrica); accepted values that
// differ from the code's stored defaults ask "#381#", and yes writes them as
// those defaults (service opmurfab_graba_defecto); its help is ENTPIL2 554.  An
// empty service says "not available" and changes nothing.
//
// The graph (item 8, label 66) follows the keyboard focus: a popup above
// item 9 but the profile steels' 21 and 64 shows it (blank for a popup that
// is no material), any other item hides it; a material chosen shows it too.
//
// The wind data dialogs are the actions' (the dispatch on the code, which
// the program registers: dgdatgen_registra_viento); with none registered
// the wind button says "not available" and changes nothing.
#pragma once

#include <cstdint>
#include "datcalc.h"
#include "dialogos.h"
#include "obra.h"
#include "obragen.h"

struct obra_t;

#define DGDATGEN_DIALOGO 4113
#define DGDATGEN_IMAGEN_MURO "/usr/VELK/BRALDEN/MURFAB.MMN"
#define DGDATGEN_MAX_DIRECTORIO 260
#define DGDATGEN_LIMITE_RANGO 25

// 1 accepted, 0 a new job cancelled (or a job that cannot be edited).
int16_t dgdatgen_datos_generales(struct obra_t *obra, const char *carpeta);

// The range text of two catalogue entries, new string: concretes
// (acero FALSO) or reinforcing steels.  "first sep last" of the long names;
// over the limit the short names; still over, half the excess cut from the
// end of each name.
char *dgdatgen_texto_rango(BOOL acero, uint16_t primero, uint16_t ultimo, const char *separador, int limite);
// The codes text of item 9 for the three codes (new string, at most 35
// characters: 32 and ".." when longer).
char *dgdatgen_texto_normas(int32_t normaHorm, int32_t normaAceroConf, int32_t normaAceroLam);

// The wind data dialog of the job's code: 1 accepted; cancelled with
// cancelaResetea the code goes back to none.
typedef int16_t (*dgdatgen_dialogo_viento_t)(struct obra_t *obra, BOOL cancelaResetea);
void dgdatgen_registra_viento(dgdatgen_dialogo_viento_t dialogo);
// The per-floor coefficients dialog of the columns (buttons 38 and 42:
// kind 1 concrete, 2 steel columns, on the job's floors), which the program
// registers; with none registered the buttons say "not available".
#define DGDATGEN_PANDEO_HORMIGON 1
#define DGDATGEN_PANDEO_METAL 2
typedef int (*dgdatgen_dialogo_coeficientes_t)(struct obra_t *obra, pilar_t *pilar, planta_t *plantas,
                                               uint16_t numPlantas, int tipoCoef, BOOL visX, BOOL visY);
void dgdatgen_registra_coeficientes(dgdatgen_dialogo_coeficientes_t dialogo);

// The seismic types and dialogs of the actions (dgsismo.h) and the job's
// access table (sismo_tabla_obra, sismotab.h, built with the actions'
// constructor), registered by the program, which links the actions; with
// none the seismic buttons say "not available".
typedef struct {
    obraGen *(*tabla)(struct obra_t *obra);
    uint16_t (*num_tipos)(void);
    uint16_t (*indice_sismo)(const datsismo_t *sismo);
    const char *(*nombre_tipo)(uint16_t indice);
    void (*asigna_tipo)(datsismo_t *sismo, uint16_t indice);
    int16_t (*dialogo)(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado,
                       const char *titulo_1, const char *titulo_2, BOOL cancelaResetea, BOOL con_sobrecarga,
                       BOOL con_nieve, BOOL con_ductilidad);
} dgdatgen_sismo_t;
void dgdatgen_registra_sismo(const dgdatgen_sismo_t *sismo);   // NULL empties it

// --- tests ---
void dgdatgen_pon_observador(dlg_func_t func);   // called at every event of the running dialog
int16_t dgdatgen_evento(qdlog d, qevt e);         // the running dialog's event function
