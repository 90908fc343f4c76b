// dgefcsgn.cpp - the second-order effects dialog (see dgefcsgn.h).
#define MODULO_FUENTE "dgefcsgn (COMBS)"
#include "dgefcsgn.h"

#include "bucledlg.h"
#include "dgcfampl.h"
#include "dlginfo.h"
#include "herram.h"
#include "recurgen.h"
#include "rssismo.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

// Edits whether a displacement factor applies and its value. dgefcsgn_dialogo copies the caller's
// two fields into s_ef, item changes only those copies while the dialog runs, and they go back to
// the caller when the result is positive. The message catalogue is switched to ENTPIL2 for the
// duration and the previous one is selected again at the end.
enum { IT_TEXTO = 2, IT_CON = 3, IT_ETIQUETA = 4, IT_FACTOR = 5, IT_MARCO = 6, IT_AMPLIFICACION = 7 };

// The event function receives only the dialog, the item and the event, so everything else it needs
// passes through here. The pointers belong to the caller.
static struct {
    BOOL con;
    double factor;
    datosCalc_t *datosCalc;
    datsismo_t *sismo;
    const char *path;
} s_ef;

// The label and the field appear or vanish together. Hiding them leaves s_ef.factor untouched, so
// the value returns if the box is marked again.
static void muestra_factor(qdlog dlg)
{
    dlg_MuestraItems(dlg, IT_ETIQUETA, IT_FACTOR, s_ef.con ? CIERTO : FALSO);
}

static int16_t item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 0;
    switch (dlg_GetIdItem(it)) {
    case IT_CON:
        s_ef.con = dlg_ItemMarcado(it) ? CIERTO : FALSO;
        muestra_factor(dlg);
        break;
    case IT_FACTOR: {
        double v = 0.;
        // A value that is not accepted leaves the stored factor as it was. The field is rewritten
        // in both cases: with 1.5 stored, a refused 5 turns back into 1.50.
        if (h_LeeValorItem(it, DGEFCSGN_FACTOR_MINIMO, DGEFCSGN_FACTOR_MAXIMO, &v)) s_ef.factor = v;
        h_SetValorItem(dlg, it, s_ef.factor, 2);
        break;
    }
    // Receives the job's data and not the working copies, so edits not yet accepted are not passed
    // on.
    case IT_AMPLIFICACION: dgcfampl_dialogo(s_ef.datosCalc, s_ef.sismo, s_ef.path); break;
    default: break;
    }
    return 0;
}

int16_t dgefcsgn_dialogo(datosCalc_t *datosCalc, datsismo_t *sismo, int32_t norma, const char *path_listado_a_fichero,
                         BOOL *con_factor_desplazamientos, double *factor_desplazamientos)
{
    ASERTO_PUNTERO(con_factor_desplazamientos);
    ASERTO_PUNTERO(factor_desplazamientos);
    if (con_factor_desplazamientos == NULL || factor_desplazamientos == NULL) return 0;
    // The name is a copy owned here: it selects the old catalogue at the end and is then freed.
    char *anterior = msg_nombre_catalogo_actual();
    msg_selecciona_catalogo(ENTPIL2_CATALOGO, Internacional.idioma);
    s_ef.con = *con_factor_desplazamientos ? CIERTO : FALSO;
    s_ef.factor = *factor_desplazamientos;
    s_ef.datosCalc = datosCalc;
    s_ef.sismo = sismo;
    s_ef.path = path_listado_a_fichero;
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(ENTPIL2_RECURSOS, DGEFCSGN_DIALOGO, -2);
    ASERTO(dlg != NULL);
    if (dlg != NULL) {
        // Only items without a function get this one; those that already have theirs keep it.
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
            if (it->func == NULL) dlg_SetFuncItem(it, item);
        qitem texto = dlg_GetItem(dlg, IT_TEXTO);
        const char *t836 = msg_texto(ENTPIL2_CATALOGO, 836), *t1590 = msg_texto(ENTPIL2_CATALOGO, 1590);
        // The messages go through %s, so a percent sign in their text is not taken as a format.
        if (norma == 5) di_TextoEnDlog(dlg, texto, "%s\n%s", t836 != NULL ? t836 : "", t1590 != NULL ? t1590 : "");
        else di_TextoEnDlog(dlg, texto, "%s", t836 != NULL ? t836 : "");
        dlg_MarcaItem(dlg_GetItem(dlg, IT_CON), s_ef.con);
        muestra_factor(dlg);
        h_SetValorItem(dlg, dlg_GetItem(dlg, IT_FACTOR), s_ef.factor, 2);
        h_MarcoUserItem(dlg_GetItem(dlg, IT_MARCO), 1, 2);
        r = dlg_EjecutaDlog(dlg);
        if (r > 0) {
            *con_factor_desplazamientos = s_ef.con;
            *factor_desplazamientos = s_ef.factor;
        }
        // The text hangs from an item of the dialog, so it is freed while the dialog still exists.
        di_LiberaTextoDlog(texto);
        dlg_LiberaDlog(dlg);
    }
    if (anterior != NULL) {
        msg_selecciona_catalogo(anterior, Internacional.idioma);
        cad_libera(anterior);
    }
    return r;
}
