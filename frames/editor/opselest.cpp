// opselest.cpp - the add, delete and equalise stirrup options (opselest.h).
#include "opselest.h"

#include <algorithm>

#include "barra.h"
#include "datmater.h"
#include "defmath.h"
#include "dgedest.h"
#include "dibport.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "opeditor.h"
#include "opmodest.h"
#include "p_objeto.h"
#include "p_viga.h"
#include "portdef.h"
#include "portico.h"
#include "punto.h"
#include "rcpselec.h"
#include "rectng.h"
#include "tramo.h"
#include "bucledlg.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigdatos.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "vigdatos.h"
#include "vigestr.h"
#include "vigopc.h"
#include "vigserie.h"

// Adds and deletes stirrup zones on a click, depending on the option and on whether a zone lies
// under the cursor. The opcome_ procedures given to the receiver do the start, capture and
// highlight, and the click handler reads the zone they share through the record's barraest. Adding
// narrows the free gap around the click, asks for the stirrups and only then touches the frame's
// stirrup list. After a change the frame is marked and the selection dropped.
#define MODULO_FUENTE "opselest (PORTICO)"

static opcome_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opcome_datos_t *)dgen_datos((const dgen_t *)datosK, OPCOME_TIPO) : NULL;
}

static void suelta(opcome_datos_t *d)
{
    d->estribos = NULL;
    d->barraest = NULL;
}

/* ---------------------------------------------------------------- a new zone */

void opsele_InsertaEstribo(opcome_datos_t *d, struct estribo *e)
{
    struct portico *vp = dibp_vig_port(d->portico);
    // The list is made with its first set. The set is appended before its zone object is created
    // because that object is given the set's index: with 4 sets already there, the count becomes 5
    // and the index is 4.
    if (vp->estribos == NULL) vp->estribos = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(vp->estribos, e);
    barraest_t *be = be_Crear(d->estribos, arr_GetNumElementos(vp->estribos) - 1);
    ASERTO_PUNTERO(be);
    if (be != NULL) est_AnyadeEstribo(d->estribos, be);
}

// Works with two units: lo, hi and the span's ends are drawing abscissas, while spacings and the
// offsets stored in the set are those multiplied by div. The frame's stirrup list is unchanged on
// every return of FALSO.
BOOL opsele_AnyadeIntervalo(dlg_portico_t *dlgp, opcome_datos_t *d, double x)
{
    ASERTO(dlgp != NULL && d != NULL && d->portico != NULL);
    if (dlgp == NULL || d == NULL || d->portico == NULL) return FALSO;
    // With no zone under the cursor the stirrups object may not be held yet, so it is taken from
    // the frame; the insertion at the end needs it.
    if (d->estribos == NULL) {
        ASERTO(d->barraest == NULL);
        d->estribos = dibp_estribos(d->portico);
    }
    if (d->estribos == NULL) return FALSO;
    if (est_HayEstriboEnX(d->estribos, x)) {
        di_DlogError("%s", 0, opedit_texto(OPSELE_TXT_HAY_ZONA));
        return FALSO;
    }
    const struct opciones *oc = dlgp_opc_calc(dlgp);
    struct portico *vp = dibp_vig_port(d->portico);
    objetos_portico_t *objs = dibp_objetos(d->portico);
    // The gap starts unbounded and each step can only tighten it: lo by maxima, hi by minima.
    double lo = -PORT_INFINITO, hi = PORT_INFINITO, izq = 0, der = 0;
    if (!obj_LimitesApoyos(objs, x, &izq, &der, (int16_t)oc->ajuste[0], (int16_t)oc->ajuste[1])) {
        di_DlogError("%s", 0, opedit_texto(OPSELE_TXT_EN_APOYO));
        return FALSO;
    }
    lo = std::max(lo, izq);
    hi = std::min(hi, der);
    // Neighbouring zones cut the gap at their facing ends. For a click at 3.0 between support
    // faces 0.2 and 5.8, with one zone ending at 1.5 and the next starting at 4.0, the gap is 1.5
    // to 4.0.
    if (barraest_t *a = est_UltimoAntes(d->estribos, x)) lo = std::max(lo, be_GetXZona(a, BE_X_FIN));
    if (barraest_t *s = est_PrimeroDespues(d->estribos, x)) hi = std::min(hi, be_GetXZona(s, BE_X_INICIO));
    const int32_t i = obj_VigaEnX(objs, x);
    tramo_dib_t *tr = i >= 0 ? obj_GetTramo(objs, (uint32_t)i) : NULL;
    ASERTO(tr != NULL);
    if (tr == NULL) {
        suelta(d);
        return FALSO;
    }
    double x0 = 0, x1 = 0;
    trn_GetXTramo(tr, &x0, &x1);
    lo = std::max(lo, x0);
    hi = std::min(hi, x1);
    const uint16_t viga = trn_GetIndPort(tr);
    const struct tramo *t = vig_tramo_portico(vp, viga);
    const int32_t div = opedit_divisor(d->portico);
    const BOOL cim = vp->esCimentacion;
    const double sep_min = opmode_SepMinima(oc);
    // The greatest spacing may not exceed the gap, so that one spacing fits in it: with div 50 a
    // gap of 0.004 is 0.20 long, and a limit of 0.30 drops to 0.20.
    const double sep_max = std::min(opmode_SepMaxima(t, oc->recInf, oc->recInf_cim, cim), (hi - lo) * div);
    const uint16_t serie = t->indSerieViga;
    const struct obra_t *obra = dibp_obra(d->portico);
    const uint16_t acero = vig_acero_tipo_barra(obra, serie, cim, BARRA_ESTR);
    const diametro_t *dm = dmater_diametro_acero(acero, 0);
    // The bar diameter, turned from millimetres to metres, also bounds the spacing from below: 6
    // mm gives 0.006. Without a diameter the minimum alone counts.
    const double sep_real_min = std::max(sep_min, dm != NULL ? dm->diametro_mm / 1000. : 0.);
    // Tested before the dialog opens, because sep_real_min is at least sep_min and so the range
    // passed on cannot be inverted.
    if (!ES_MAYOR_CERO(hi - lo) || ES_MAYOR(sep_real_min, sep_max)) {
        // A gap shorter than one spacing.
        di_DlogError("%s", 0, opedit_texto(OPMODE_TXT_ZONA_CORTA));
        return FALSO;
    }
    // Starting values for the dialog: the widest spacing and a single hoop without legs. It writes
    // the user's choice over them.
    double sep = sep_max;
    uint16_t nc = 1, cc = 1, nr = 0, cr = 0, diam = 0;
    if (!edest_dialogo(&sep, sep_min, sep_max, &nc, &cc, &nr, &cr, &diam, serie, acero, cim,
                       const_cast<struct obra_t *>(obra)))
        return FALSO;
    // The offsets below are converted with div alone, which holds only if the span is drawn
    // without a scale factor of its own.
    const double relacion = dibp_relacion_escala(vp, viga, dibp_vertices(d->portico));
    ASERTO(SON_IGUALES(relacion, 1.0));
    if (!SON_IGUALES(relacion, 1.0)) {
        suelta(d);
        return FALSO;
    }
    struct estribo *e = (struct estribo *)mem_calloc(1, sizeof *e);
    e->modificado = CIERTO;
    e->desplEstribosIguales.dl = sep;
    e->indSerieVigas = serie;
    e->tipo = BARRA_ESTR;
    e->viga = viga;
    // Offsets run from the span's start, not from the frame's. With x0 0.10, a gap from 0.12 to
    // 0.16 and div 50 they are 1.0 and 3.0.
    e->dl_org = (lo - x0) * div;
    e->dl_ext = (hi - x0) * div;
    e->num_cercos = nc, e->cant_cercos = cc, e->num_ramas = nr, e->cant_ramas = cr;
    e->ind_diam = diam;
    e->ind_acero = acero;
    // The count depends on the spacing and both offsets, so it comes after they are filled in.
    e->numEstribosIguales = (uint16_t)vig_num_estribos_intervalo(e, e->dl_org, e->dl_ext);
    ASERTO(e->numEstribosIguales > 0);
    if (e->numEstribosIguales == 0) {
        // Until opsele_InsertaEstribo takes it the set belongs to this function, which must free
        // it here.
        vig_libera_estribo(e);
        suelta(d);
        return FALSO;
    }
    opsele_InsertaEstribo(d, e);
    dibp_recalcula_limites(d->portico);
    dlgp_marca_guardar(opedit_dialogo(), dlgp);
    dlgp_marca_calcular(opedit_dialogo(), dlgp);
    suelta(d);
    dlgp_redibuja(opedit_dialogo());
    return CIERTO;
}

BOOL opsele_BorraIntervalo(dlg_portico_t *dlgp, opcome_datos_t *d)
{
    ASERTO(dlgp != NULL && d != NULL && d->estribos != NULL && d->barraest != NULL);
    if (dlgp == NULL || d == NULL || d->estribos == NULL || d->barraest == NULL) return FALSO;
    // The identifier is read from the zone object while it is still held; suelta comes last.
    est_BorraEstribo(d->estribos, be_GetId(d->barraest));
    dibp_recalcula_limites(d->portico);
    dlgp_repinta(opedit_dialogo());
    dlgp_marca_guardar(opedit_dialogo(), dlgp);
    dlgp_marca_calcular(opedit_dialogo(), dlgp);
    suelta(d);
    return CIERTO;
}

/* ---------------------------------------------------------------- receiver */

void opsele_Seleccionar(int16_t id, opcome_datos_t *d, const punto_t *punto)
{
    if (d == NULL || punto == NULL) return;
    // With no zone under the cursor only the add option acts, and the click must lie between the
    // left and right limits of the elevation, edges included. Its height is not tested.
    if (d->barraest == NULL) {
        if (id != opc_ADD_EST || d->portico == NULL) return;
        double ox = 0, oy = 0, ex = 0, ey = 0;
        rec_GetLimites(dibp_limites(d->portico), &ox, &oy, &ex, &ey);
        if (ES_MAYOR_IGUAL(p_x(punto), ox) && ES_MENOR_IGUAL(p_x(punto), ex))
            opsele_AnyadeIntervalo(d->dlg, d, p_x(punto));
        else
            di_DlogError("%s", 0, opedit_texto(OPSELE_TXT_FUERA));
        return;
    }
    switch (id) {
    // A zone under the cursor already fills the place, so adding is refused before any gap is
    // worked out.
    case opc_ADD_EST: di_DlogError("%s", 0, opedit_texto(OPSELE_TXT_HAY_ZONA)); break;
    case opc_BORRAR_EST: opsele_BorraIntervalo(d->dlg, d); break;
    case opc_IGUAL_EST: aviso_interno("Igualando estribos", 0); break;
    default: ERROR_INTERNO(); break;
    }
}

static void selecciona(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK, const punto_t *punto)
{
    opsele_Seleccionar(rcpopc_IdentificadorOpcion(rcp), datos_de(datosK), punto);
}

// One set of procedures serves the three options, since the identifier is asked of the receiver at
// each click.
rcpOpc *opsele_Crear(int16_t identificador, dlg_portico_t *dlgp)
{
    opcome_datos_t *d = (opcome_datos_t *)mem_calloc(1, sizeof *d);
    d->dlg = dlgp;
    return rcpselec_Crear(identificador, dgen_crea(d, OPCOME_TIPO), opcome_inicio, opcome_fin, selecciona,
                          opcome_no_terminar, opcome_dibuja_seleccion, NULL, opcome_captura, opcome_libera);
}
