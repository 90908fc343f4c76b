// cfgentor.cpp - the environment configuration dialog.
#define MODULO_FUENTE "cfgentor (ENTORNO)"

#include "cfgentor.h"

#include "bucledlg.h"
#include "dlgenvio.h"
#include "dlgimpr.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkconf.h"

// Shows a column of buttons and runs the action behind the one pressed until the dialog is closed.
// construye loads the dialog, hides the buttons that have no action and closes the gaps; pulsa
// ends a run with a code naming the button, and cfe_DlogConfiguracion dispatches on it and runs
// the same dialog again. The registered functions are module state read while building, so they
// must be registered before the dialog is opened.
#define CFE_PULSADO 100   // result of a button: this plus its item

static cfe_func_t funcion_planos = NULL;
static cfe_func_detalles_t funcion_detalles = NULL;
static cfe_func_t s_impresoras = NULL;
static cfe_func_correo_t s_correo = NULL;
static dlg_func_t s_funcPrueba = NULL;

void cfe_RegistraPlanosDetalles(cfe_func_t planos, cfe_func_detalles_t detalles)
{
    funcion_planos = planos;
    funcion_detalles = detalles;
}

void cfe_RegistraDialogos(cfe_func_t impresoras_texto, cfe_func_correo_t edita_directorio)
{
    // NULL for either brings back the built-in dialog, since the choice is made at each use.
    s_impresoras = impresoras_texto;
    s_correo = edita_directorio;
}

void cfe_PonFuncionDialogo(dlg_func_t func) { s_funcPrueba = func; }

void cfe_EditaCorreo(void)
{
    mldir_t *m = mldir_crea();   // read from its file already: a second read would double the recipients
    cfe_func_correo_t edita = s_correo != NULL ? s_correo : smail_EditaDirectorio;
    // The directory is saved only when the editor reports acceptance, but it is freed in both
    // cases.
    if (edita(m)) mldir_graba(m);
    mldir_libera(m);
}

static int16_t pulsa(qdlog, qitem it, qevt)
{
    // The offset sets button results apart from other ways of ending the dialog: item 3 ends it
    // with 103.
    dlg_TerminaDlog(static_cast<int16_t>(CFE_PULSADO + it->id));
    return 0;
}

static qdlog construye(int16_t x, int16_t y, BOOL deshacer, BOOL digitalizador)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, CFE_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO(q != NULL);
    if (q == NULL) return NULL;
    qitem it[8];
    for (int16_t i = 0; i < 8; i++) it[i] = dlg_GetItem(q, i);
    // anterior follows the lowest visible button, and the next one is placed under it. With item 2
    // hidden, item 3 goes directly below item 1.
    qitem anterior = it[1];
    if (!digitalizador) dlg_OcultaItem(q, it[2]);
    else anterior = it[2];
    dlg_ColocaItemDebajo(q, it[3], anterior, 0);
    dlg_ColocaItemDebajo(q, it[4], it[3], 0);
    anterior = it[4];
    if (!deshacer) {
        dlg_OcultaItem(q, it[5]);
    } else {
        dlg_ColocaItemDebajo(q, it[5], it[4], 0);
        anterior = it[5];
    }
    // the plans and details buttons, each with its own action
    if (funcion_planos != NULL) {
        dlg_ColocaItemDebajo(q, it[6], anterior, 0);
        anterior = it[6];
    } else {
        dlg_OcultaItem(q, it[6]);
    }
    if (funcion_detalles != NULL) {
        dlg_ColocaItemDebajo(q, it[7], anterior, 0);
        anterior = it[7];
    } else {
        dlg_OcultaItem(q, it[7]);
    }
    // Item 0 goes last, under whichever button ended up lowest. It gets no pulsa below, so it
    // never yields a button code.
    dlg_ColocaItemDebajo(q, it[0], anterior, 1);
    dlg_IgualaAnchoBotones(q, 0, 7);
    for (int16_t i = 1; i <= 7; i++) dlg_SetFuncItem(it[i], pulsa);
    dlg_CentraDlog(q, NULL);
    // The dialog stays centred only when both coordinates are CFE_CENTRADO; one real coordinate is
    // enough to move it.
    if (x != CFE_CENTRADO || y != CFE_CENTRADO) dlg_MueveDlog(q, x, y);
    if (s_funcPrueba != NULL) dlg_SetFuncDlog(q, s_funcPrueba);
    return q;
}

void cfe_DlogConfiguracion(int16_t x, int16_t y, idn_func_idioma_t alCambiarIdioma, cfe_func_t fnDeshacer,
                           cfe_func_digitalizador_t fnDigitalizador)
{
    internacional_t internac;
    conf_lee_internacional(&internac);
    qdlog q = construye(x, y, fnDeshacer != NULL, fnDigitalizador != NULL);
    while (q != NULL) {
        int16_t r = dlg_EjecutaDlogSinCentrar(q);
        // Results 101 to 107 are buttons; anything else ends the loop.
        if (r < CFE_PULSADO + 1 || r > CFE_PULSADO + 7) break;   // closed
        switch (r - CFE_PULSADO) {
        case 1:
            if (idn_DlogInternacional(&internac, alCambiarIdioma)) {
                // The texts were loaded in the old language, so the dialog is released and built
                // anew, back at x, y. If that fails, q is NULL and the loop ends.
                dlg_LiberaDlog(q);   // again in the new language
                q = construye(x, y, fnDeshacer != NULL, fnDigitalizador != NULL);
            }
            break;
        case 2:
            if (fnDigitalizador != NULL) fnDigitalizador(1);
            break;
        case 3:
            if (s_impresoras != NULL) s_impresoras();
            else dgi_ConfiguraImpresoras();
            break;
        case 4:
            cfe_EditaCorreo();
            break;
        case 5:
            if (fnDeshacer != NULL) fnDeshacer();
            break;
        case 6:
            if (funcion_planos != NULL) funcion_planos();
            break;
        case 7: {
            // Only gives the callback room to write; the text is dropped afterwards.
            char buffer[CFE_TAM_DETALLES] = "";
            if (funcion_detalles != NULL) funcion_detalles(buffer);
            break;
        }
        }
    }
    dlg_LiberaDlog(q);
}
