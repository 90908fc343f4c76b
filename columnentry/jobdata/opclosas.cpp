// opclosas.cpp - the slab options of a job and of its design code (opclosas.h).
#include "opclosas.h"

#include "acercade.h"
#include "critdisp.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrecub.h"
#include "ep2menu.h"
#include "fisurac.h"
#include "obra.h"
#include "oplosesc.h"
#include "recurgen.h"
#include "tabarmlo.h"
#include "veassert.h"
#include "velkmsg.h"

// Runs the menu of slab options and the dialog for the crack-width check. For rows 1 to 10 the
// menu loads the options of the job's design code into a temporary table, lets fila_opciones edit
// them, writes them back only if it says so, and frees the table. Rows 11 and 12 work instead on
// the beam options held by the job and on the defaults passed by the caller. The crack-width
// settings are read, edited and written on their own, apart from both.
#define MODULO_FUENTE "opclosas.cpp (ENTPIL2)"

// Only a threshold for the warning after row 7; a smaller cover is still written.
#define RECUB_MINIMO_CIMENTACION 3.0

// CIERTO means that the dialog was accepted, not that the value changed, so callers compare it
// themselves. On cancel *valor is untouched; on accept it becomes 0 or 1.
static BOOL caja(const char *texto, const char *etiqueta, int *valor)
{
    int marcada = *valor != 0 ? 1 : 0;
    if (!di_DlogCajaChequeo(texto, etiqueta, &marcada)) return FALSO;
    *valor = marcada;
    return CIERTO;
}

// A text of the mode's catalog, whatever catalog is current (msg_libera).
static char *texto_modo(const char *t) { return msg_expande_catalogo(EP_RECURSOS, t); }

// Rows 1 to 10 on the options of norma: CIERTO when they must be written.
static BOOL fila_opciones(int16_t fila, tablaArm_t *t)
{
    // Works on the caller's temporary table, so an edit lasts only if the result is CIERTO and the
    // caller then writes it.
    switch (fila) {
    case 1: return dlgrecub_cuantias_minimas(t) ? CIERTO : FALSO;
    case 2:
        return oplosesc_ReducirCuantia(&t->reducir_cuantia_mecanica_minima_losas,
                                       &t->reducir_cuantia_mecanica_minima_abacos,
                                       &t->reducir_cuantia_mecanica_minima_nervios) ? CIERTO : FALSO;
    case 3: {
        int v = t->considerar_torsion;
        // Accepting without a change returns here, so neither the notice nor the write follows.
        if (!caja("#143#", "#144#", &v) || v == t->considerar_torsion) return FALSO;
        di_DlogInfo("#152#");
        t->considerar_torsion = v;
        return CIERTO;
    }
    case 4: return critdisp_longitudes_minimas_losas(t);
    case 5: return dlgrecub_recubrimientos_losa(DLGRECUB_NORMALES, &t->recub_losas[0], &t->recub_losas[1]) ? CIERTO : FALSO;
    case 6: return dlgrecub_recubrimientos_losa(DLGRECUB_RETICULARES, &t->recub_reti[0], &t->recub_reti[1]) ? CIERTO : FALSO;
    case 7:
        if (!dlgrecub_recubrimientos_losa(DLGRECUB_CIMENTACION, &t->recub_losas_cim[0], &t->recub_losas_cim[1]))
            return FALSO;
        return CIERTO;   // the warning comes after the options are written
    case 8: {
        const int16_t idioma = res_GetIdiomaDefecto();
        const char *botones[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
        const char *opciones[2] = {"#220#", "#221#"};
        int estados[2] = {t->detallar_montaje_losas != 0, t->detallar_montaje_reti != 0};
        // Result 0 is the first button, accept; anything else leaves the two options as they were.
        if (di_DlogGeneral("#222#", 2, "#219#", 2, botones, 2, _CajaChequeo, opciones, estados, FALSO) != 0)
            return FALSO;
        // Compared before the assignments below, which would make both sides equal.
        const BOOL cambio = estados[0] != t->detallar_montaje_losas || estados[1] != t->detallar_montaje_reti;
        t->detallar_montaje_losas = estados[0];
        t->detallar_montaje_reti = estados[1];
        return cambio;
    }
    case 9: {
        // Edited in hundredths of the stored unit: 0.05 is shown as 5, and an accepted 10 is
        // stored as 0.1. Accepting the same value counts as no change.
        double cm = t->redondeo_longitud * 100.;
        if (!di_DlogEditValor("#507#", "#508#", &cm, 5., 10., 5., NULL) || cm / 100. == t->redondeo_longitud)
            return FALSO;
        t->redondeo_longitud = cm / 100.;
        return CIERTO;
    }
    case 10: {
        char *texto = texto_modo("#1734#"), *etiqueta = texto_modo("#1735#");
        int v = t->disponer_patillas_constructivas;
        const BOOL cambio = caja(texto, etiqueta, &v) && v != t->disponer_patillas_constructivas;
        // The texts are freed only after the dialog has used them, and on cancel as well as on
        // accept.
        msg_libera(texto);
        msg_libera(etiqueta);
        // Harmless on cancel, because caja then leaves v at the value the option already had.
        t->disponer_patillas_constructivas = v;
        return cambio;
    }
    }
    return FALSO;
}

BOOL opclosas_opciones_losas(obra_t *obra, opcVigas_t *def)
{
    ASERTO(obra != NULL && obra->datosRes.opcVigas != NULL && def != NULL);
    if (obra == NULL || obra->datosRes.opcVigas == NULL || def == NULL) return FALSO;
    // Handed only to the dialogs of rows 11 and 12. Changes to the design code's options in rows 1
    // to 10 are saved at once and do not show in the result.
    BOOL cambios = 0;
    // filas keeps this pointer, so the text has to live until the menu loop ends.
    char *fila10 = texto_modo("#1733#");
    const char *filas[12] = {"#139#", "#145#", "#140#", "#153#", "#203#", "#204#",
                             "#655#", "#222#", "#507#", fila10,  "#608#", "#609#"};
    for (;;) {
        const int16_t fila = di_DlogOpciones("#142#", 12, filas);
        // The only way out of the loop; the menu comes back after each row, whether or not
        // something was changed.
        if (fila <= 0) break;
        if (fila > 12) {
            ERROR_INTERNO();
            continue;
        }
        // Rows 11 and 12 go back to the menu before the temporary table is loaded, so they have
        // nothing to free.
        if (fila == 11) {
            critdisp_orden_numeracion_losas(obra->datosRes.opcVigas, def, &cambios);
            continue;
        }
        if (fila == 12) {
            critdisp_numeracion_losas(obra->datosRes.opcVigas, def, &cambios);
            continue;
        }
        tablaArm_t t;
        // Loaded afresh for each choice, so a row sees what an earlier one wrote and a cancelled
        // edit is dropped with the table.
        tabarmlo_inicializa(&t, obra->normaHorm);
        if (fila_opciones(fila, &t)) {
            tabarmlo_graba_opciones(&t, obra->normaHorm);
            // One cover below the limit is enough: 2.5 and 5 give the warning, while 3 and 3 do
            // not.
            if (fila == 7 && (t.recub_losas_cim[0] < RECUB_MINIMO_CIMENTACION ||
                              t.recub_losas_cim[1] < RECUB_MINIMO_CIMENTACION)) {
                char *aviso = texto_modo("#1758#");
                // Passed as an argument to "%s" so that a percent sign in the text is not read as
                // a format.
                di_DlogInfo("%s", aviso);
                msg_libera(aviso);
            }
        }
        // Reached whether or not the options were written, so each loaded table is released once.
        tabarmlo_libera_tablas(&t);
    }
    msg_libera(fila10);
    return cambios;
}

void opclosas_comprobacion_fisuracion(void)
{
    // Both variables hold a usable value before fisurac_lee is called. The settings are written
    // back only when the dialog returns 1.
    BOOL comprobar = CIERTO;
    double apertura = FISURAC_APERTURA_DEFECTO;
    fisurac_lee(&comprobar, &apertura);
    if (dgfisura_LimiteFisuracion(&comprobar, &apertura) == 1) fisurac_graba(comprobar, apertura);
}
