// mcbeditor.h - the combination group editor: one dialog (1000 of the
// ENTORNO resources) of three levels over the library of combination group
// files: 0 the hypothesis sets (one file each), 1 the groups of the chosen
// set with the uses they serve under the codes shown, 2 the combinations of
// the chosen group and the coefficients of the chosen combination.
//
// Every change goes to the files at once (mcaedit.h).  When the editor
// opens, the ".TMP" files of the library folder are deleted; each file is
// copied to its ".TMP" the first time it is opened for update or deleted,
// so the ".TMP" holds it as it was.  Accepting deletes them all; cancelling
// moves each back over its ".CMB" (a set created meanwhile stays).
//
// A set is marked "!" when some use of the list has no group under the
// code shown.  The editor record is module state: one editor at a time.
//
// Mended faults (what the plain reading gives, what this module does, why):
// - Counts of a key were entered in 0..127, though from 36 on the file name
//   takes characters past 'Z' (a backslash at 37): counts are entered in
//   0..35, the limit every key of the library keeps.
// - Cancelling put the backups back with one rename a file, and a rename
//   that failed left that set half edited without a word: every file that
//   could not be put back is named in one error box (ENTORNO #2340#).
// - The coefficient cell stored 0 for a value outside -32.768..32.767: it
//   refuses it with the range message (#2341#) and keeps the old value.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "mcabase.h"
#include "plat_base.h"

#define MCB_DIALOGO 1000
#define MCB_DIALOGO_CLAVE 1001
#define MCB_DIALOGO_SELECCION 1002

// The listing's print callback: kind 0 starts (texto: the output file or
// NULL for the printer), 1 prints texto, 2 ends; 0 stops the listing.
typedef int (*mcb_imprime_t)(qdlog dlg, int tipo, const char *texto);

// Runs the editor on the three 0-based code indices; nonzero when the user
// accepted.  The flags of uses 1..6 decide whether those uses are edited,
// usaAceroLam use 7, usaAceroCon use 8; con_normaHorm must be set exactly
// when one of uses 1..6 is, and the steel ones with their uses.  clave is
// the key of the module's current set (selected when listed).
int16_t mcb_Editor(int32_t normaHorm, int32_t normaAcLam, int32_t normaAcCon, mcb_imprime_t imprime,
                   BOOL con_normaHorm, BOOL con_normaAceroConf, BOOL con_normaAceroLam, const BOOL usos1a6[6],
                   BOOL usaAceroLam, BOOL usaAceroCon, const signed char clave[MCA_TAMTIPOSHP]);

// What the listing reads of the running editor.
typedef struct mcb_editor_t {
    int32_t normaHorm, normaAcLam, normaAcCon;
    char **txtNormasH, **txtNormasAcLam, **txtNormasAcCon;
    int32_t nivel;                     // -1 before the first display, then 0..2
    int32_t nNumHipots;                // sets listed
    signed char (*claves)[MCA_TAMTIPOSHP];
    uint16_t (*marcasH)[NUMMAXNORMAS_HORM], (*marcasAcLam)[NUMMAXNORMAS_ACEROLAM],
        (*marcasAcCon)[NUMMAXNORMAS_ACEROCONF];
    int32_t capacidad;
    fichGrups *fich;                   // the set open at levels 1 and 2
    qdlog dlg;
    mcb_imprime_t imprime;
    int32_t usos[9], nUsos;            // the uses edited, in order 1..8
    BOOL conHorm, conAcCon, conAcLam;  // code popups shown
    signed char clave[MCA_TAMTIPOSHP];
    int32_t setActual, grupoActual;    // lines of lists 7 and 8 at levels 1, 2
} mcb_editor_t;
