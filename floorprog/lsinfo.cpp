// lsinfo.cpp - the information dialog of the floor program (lsinfo.h).
#define MODULO_FUENTE "lsinfo (UNIDIR)"

#include "lsinfo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bmpmmn.h"
#include "bordes.h"
#include "bucledlg.h"
#include "mensajes.h"
#include "obranom.h"
#include "ope.h"
#include "planta.h"
#include "primitiv.h"
#include "progvar.h"
#include "recurgen.h"
#include "textuni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkstr.h"

// Builds, fills and runs the information dialog. lsinfo_muestra writes the message line, has
// lsinfo_crea_dialogo load and fill the dialog for ope_GrupoActual, then runs it and releases it.
// Filling either writes the floor's areas, title and name or hides those items together with their
// captions. The logo bitmap is shared through s_logo: creating the dialog loads it, the draw
// callback reads it and lsinfo_muestra frees it, so it has to outlive the dialog that draws it.
enum {
    IT_TOTAL = 0, IT_LOSAS = 1, IT_RESTO = 2, IT_COLOR = 5, IT_LOGO = 6, IT_PRIMER_ROTULO = 9,
    IT_ULTIMO_ROTULO = 14, IT_FORMATO = 15, IT_NOMBRE = 16, IT_TITULO = 17
};

static mmn_t *s_logo = NULL;

// Two decimals: times 100, the nearest whole number away from zero, / 100.
static double dos_decimales(double v) { return std::round(v * 100.0) / 100.0; }

lsinfo_areas_t lsinfo_areas(struct planta_uni_t *planta)
{
    lsinfo_areas_t a = {0, 0, 0, 0};
    if (planta == NULL) return a;
    double losas = 0, pilares = 0;
    const double total = pa_superficies(planta, pl_sinPanyo(planta), &losas, &pilares, NULL, NULL, NULL, NULL, NULL,
                                        NULL, NULL, NULL, NULL);
    a.total = dos_decimales(total);
    a.losas = dos_decimales(losas);
    a.pilares = dos_decimales(pilares);
    // Taken from the unrounded figures, so the rounded parts need not add up to the rounded total:
    // a total of 10.00 with slabs and columns of 3.333 each gives 3.33, 3.33 and a rest of 3.33.
    a.resto = dos_decimales(total - losas - pilares);
    return a;
}

char lsinfo_marca_estado(BOOL pendiente, int estado)
{
    if (!pendiente) return ' ';
    return estado == 7 ? '\x06' : '\x04';
}

static void dibuja_color(qdlog, qitem it)
{
    const int color = it->text != NULL ? atoi(it->text) : 0;
    d_RellenaRectangulo((int16_t)color, it->ritem.left, it->ritem.top, (int16_t)(it->ritem.right - it->ritem.left),
                        (int16_t)(it->ritem.bottom - it->ritem.top));
}

static void dibuja_logo(qdlog, qitem it)
{
    if (s_logo != NULL) bmc_Dibuja(s_logo, it->ritem.left, it->ritem.top);
}

static void pon_area(qdlog dlg, int16_t id, double v)
{
    char t[32];
    snprintf(t, sizeof t, "%7.2f", v);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

// The title: the hidden format filled with the group and its floors; only
// the conversions of a group and a count are taken, else the format is
// shown as it stands.
static void pon_titulo(qdlog dlg, uint16_t grupo, uint16_t plantas)
{
    const char *f = dlg_GetTextoItem(dlg_GetItem(dlg, IT_FORMATO));
    if (f == NULL) f = "";
    int conversiones = 0;
    BOOL valido = CIERTO;
    for (const char *c = f; *c != '\0'; c++) {
        if (*c != '%') continue;
        // The pair is stepped over whole, so the d of "%%d" is not counted as a conversion.
        if (c[1] == '%') {
            c++;
            continue;
        }
        if (c[1] == 'd' || c[1] == 'u') {
            conversiones++;
            c++;
        } else {
            // A width such as "%3d" or a lone % at the end lands here too. The text serves as the
            // format of snprintf with exactly two integers behind it, so any other conversion
            // would read arguments that were not passed.
            valido = FALSO;
        }
    }
    char t[128];
    if (valido && conversiones == 2)
        snprintf(t, sizeof t, f, (int)grupo, (int)plantas);
    else
        snprintf(t, sizeof t, "%s", f);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_TITULO), t);
}

// NULL when the resource cannot be read; otherwise the caller releases the dialog with
// dlg_LiberaDlog. A logo loaded here stays in s_logo after that.
qdlog lsinfo_crea_dialogo(struct planta_uni_t *planta)
{
    qdlog dlg = res_LeeDialogo(LSINFO_RECURSOS, LSINFO_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_FORMATO));
    qitem color = dlg_GetItem(dlg, IT_COLOR);
    if (color != NULL) color->datos = reinterpret_cast<void *>(dibuja_color);
    qitem logo = dlg_GetItem(dlg, IT_LOGO);
    if (logo != NULL) {
        // A bitmap still held from an earlier dialog is used again; when loading fails the item
        // gets no draw callback and the dialog goes on without the logo.
        if (s_logo == NULL && bmc_NumNiveles(LSINFO_LOGO) > 0 && !bmc_CreaMMN(LSINFO_LOGO, &s_logo)) s_logo = NULL;
        if (s_logo != NULL) logo->datos = reinterpret_cast<void *>(dibuja_logo);
        dlg_HabilitaItem(logo, FALSO);
    }
    // Outside the PUNIDIR mode a floor passed in counts as none.
    const BOOL con_planta = progEje == PUNIDIR && planta != NULL;
    if (con_planta) {
        const lsinfo_areas_t a = lsinfo_areas(planta);
        pon_area(dlg, IT_TOTAL, a.total);
        pon_area(dlg, IT_LOSAS, a.losas);
        pon_area(dlg, IT_RESTO, a.resto);
        const uint16_t g = pl_nGrupo_planta(planta);
        pon_titulo(dlg, g, vdef_numplantas_grupo(g));
        // The foundation's name is a string to be released here with cad_libera; the one from
        // pl_nombre is not released.
        if (g == 0) {
            char *n = obra_nombre_cimentacion(&vdefObra);
            dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_NOMBRE), n != NULL ? n : "");
            if (n != NULL) cad_libera(n);
        } else {
            const char *n = pl_nombre(planta);
            dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_NOMBRE), n != NULL ? n : "");
        }
    } else {
        for (int16_t id : {IT_TOTAL, IT_LOSAS, IT_RESTO, IT_NOMBRE, IT_TITULO}) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
        dlg_MuestraItems(dlg, IT_PRIMER_ROTULO, IT_ULTIMO_ROTULO, FALSO);
    }
    return dlg;
}

void lsinfo_muestra(void)
{
    char linea[TU_MAX_TEXTO + 2];
    // The first character of this text is the place of the state mark and is overwritten below. An
    // empty text is left alone, since the mark would replace its terminator.
    snprintf(linea, sizeof linea, "%s", tu_texto(1));
    // The floor program keeps no pending change of the joist-floor
    // reinforcement yet: the mark is the blank.
    if (linea[0] != '\0') linea[0] = lsinfo_marca_estado(FALSO, 0);
    mens_pon_textos(linea, LSINFO_VERSION, 0, 10);
    qdlog dlg = lsinfo_crea_dialogo(ope_GrupoActual);
    if (dlg != NULL) {
        dlg_EjecutaDlogFunc(dlg, NULL);
        dlg_LiberaDlog(dlg);
    }
    // Freed only once the dialog is gone, because dibuja_logo reads it while the dialog runs; the
    // NULL makes the next call load it afresh.
    if (s_logo != NULL) bmc_LiberaMMN(s_logo);
    s_logo = NULL;
    met_fin_mensaje();
}
