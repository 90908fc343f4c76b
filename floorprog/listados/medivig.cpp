// medivig.cpp - the quantities of the job's floors (see medivig.h).
#define MODULO_FUENTE "medivig (TRABEX)"
#include "medivig.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "aliviga.h"
#include "apoyo.h"
#include "array.h"
#include "bordes.h"
#include "contviga.h"
#include "datmater.h"
#include "defectos.h"
#include "defmath.h"
#include "dgtabmed.h"
#include "dibcaset.h"
#include "dlginfo.h"
#include "etv.h"
#include "favl.h"
#include "fdl.h"
#include "impresio.h"
#include "lisplacp.h"
#include "lstarfce.h"
#include "lstmedpl.h"
#include "mermas.h"
#include "mvg.h"
#include "obragrup.h"
#include "obramat.h"
#include "obranom.h"
#include "obrapath.h"
#include "ope.h"
#include "opldlg.h"
#include "panyo.h"
#include "planta.h"
#include "oplisten.h"
#include "planuni.h"
#include "portico.h"
#include "rpa.h"
#include "tabmedgr.h"
#include "trozovig.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkio.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigageo.h"
#include "vigcota.h"
#include "viga.h"
#include "vigfich.h"
#include "vigmed.h"
#include "vigmuro.h"

/* ---------------------------------------------------------------- module state */

static lstmedpl_planta_t *medPilares;       // one entry a floor of the job
// Filled on first use by medivig_medicion_grupo, indexed by group number from 0, and kept until
// medivig_libera_caches.
static double *medKilosAceroVigas;          // one a group, SI_BASIC only
// Keeps the message to one showing however many groups are measured; medivig_libera_caches resets
// it, so the next run can show it again.
static BOOL s_avisoSinResultados;           // #511# shown in this run of records

// In radians, like the beam angles it is applied to.
#define MEDIVIG_TOLERANCIA_ANGULO 1e-9

// The variable only has to exist: its value is not looked at, so an empty one counts too. The
// environment is read again at each call.
static BOOL basico(void) { return getenv("SI_BASIC") != NULL ? CIERTO : FALSO; }

// To 0.01, halves away from zero.
static double r2(double x) { return (double)std::llround(x * 100) / 100; }

/* ---------------------------------------------------------------- beams outside frames */

double medivig_ancho_vigas_cruzadas(apoyo_t *apoyo, viga_t *viga, planta_uni_t *planta)
{
    // The widest crossing beam decides, not the sum of them. The result stays 0 when no other beam
    // crosses within the angle limits.
    double ancho = 0;
    const double a0 = vi_angulo(viga);
    const lista_t *trozos = apoyo != NULL ? ap_trozos(apoyo) : NULL;
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        viga_t *otra = trv_viga((const trozo_viga_t *)l_dato(n));
        if (otra == NULL || otra == viga) continue;
        // The angle between the two beams is folded into 0..pi, so the direction in which the
        // other beam was drawn does not matter. With this beam at 100 degrees and the other at 10,
        // fmod gives -90, which becomes 270 and then 90: a square crossing.
        double d = std::fmod(vi_angulo(otra) - a0, 2 * M_PI);
        if (d < 0) d += 2 * M_PI;
        if (d > M_PI) d -= M_PI;
        // strictly between the limits: the angles come from the beams' points,
        // so a beam laid at exactly 15 or 165 degrees lands a rounding error
        // off the limit, to either side
        if (!(d > MEDIVIG_ANGULO_MIN + MEDIVIG_TOLERANCIA_ANGULO && d < MEDIVIG_ANGULO_MAX - MEDIVIG_TOLERANCIA_ANGULO))
            continue;
        double w;
        if (vi_tipo_descolgada(vi_tipo(otra)) || vi_es_viga_base_de_muro(otra, &vdefObra)) {
            w = vi_ancho(otra);
        } else {
            // For the remaining beam types the width is the one vi_descuelgue returns; its second
            // result, desc, is required by the call but not used.
            double desc = 0;
            w = vi_descuelgue(planta, otra, &desc);
        }
        if (w > ancho) ancho = w;
    }
    return ancho;
}

// The point the beam's length is measured from at one support, and the
// deduction there.
static punto_t extremo_medido(viga_t *vi, BOOL origen, planta_uni_t *planta, double *deduccion)
{
    apoyo_t *ap = origen ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
    apoyo_t *otro = origen ? vi_apoyo_extremo(vi) : vi_apoyo_origen(vi);
    // The support's own point with no deduction is the starting value, and it stands for any
    // support that is neither a column nor a beam.
    punto_t p = *ap_punto(ap);
    *deduccion = 0;
    switch (ap_tipo(ap)) {
    case APO_PILAR: {
        double izq = 0, der = 0;
        vi_anchos(vi, &izq, &der);
        // The meeting point is computed looking from the other support towards this one. At the
        // origin that runs against the beam's own direction, so its left and right widths change
        // sides.
        if (origen) std::swap(izq, der);   // seen from the far end
        // The point returned belongs to this function and is released once copied. When there is
        // none, the length is measured from the support's point.
        punto_t *s = cv_encuentro_pilar(ap_punto(otro), ap_punto(ap), izq, der, (bigpilar_t *)ap_elemento(ap), CIERTO);
        if (s != NULL) {
            p = *s;
            p_libera(s);
        }
        break;
    }
    // Half the width of the widest crossing beam is taken off, so the length ends at its face and
    // not at its axis.
    case APO_VIGA: *deduccion = medivig_ancho_vigas_cruzadas(ap, vi, planta) / 2; break;
    default: break;
    }
    return p;
}

// Length between supports times width times total depth. With 5.00 between the points, crossing
// beams 0.30 wide at both ends, a width of 0.30 and a depth of 0.50, the volume is (5.00 - 0.15 -
// 0.15) * 0.30 * 0.50 = 0.705. completo may be NULL; it is only ever cleared here, so one flag can
// serve a whole run of beams.
double medivig_volumen_viga(viga_t *viga, planta_uni_t *planta, int *completo)
{
    double izq = 0, der = 0;
    const double ancho = vi_anchos(viga, &izq, &der);
    // A beam without width has no volume and does not make the measurement incomplete.
    if (ancho == 0) return 0;
    ASERTO(ancho > 0.);
    double dOrg = 0, dExt = 0;
    const punto_t o = extremo_medido(viga, CIERTO, planta, &dOrg);
    const punto_t e = extremo_medido(viga, FALSO, planta, &dExt);
    const double largo = p_modulo2(&o, &e) - dOrg - dExt;
    if (largo <= 0 || ancho < 0) {   // shorter than its deductions: nothing to measure
        if (completo != NULL) *completo = 0;
        return 0;
    }
    return largo * ancho * vi_canto_total(planta, viga);
}

/* ---------------------------------------------------------------- beams of frames */

int medivig_volumen_vigas(planta_uni_t *planta, double *volVigas, double *volVigasT6, double *volVigasT7)
{
    *volVigas = *volVigasT6 = *volVigasT7 = 0;
    // Starts as complete and is cleared by whatever cannot be measured; the volumes then hold the
    // sum of the rest.
    int completo = 1;
    const BOOL bas = basico();
    const char *obra = vdefObra.nombre != NULL ? vdefObra.nombre : "";
    const uint16_t g = pl_nGrupo_planta(planta);
    BOOL abierto = FALSO, abrio = FALSO;
    if (bas) {
        // When the file does not open, the floor is reported as incomplete with its three volumes
        // at 0.
        if (favl_abre_fichero(obra) != 1) return 0;
        // abierto says that frames can be read, abrio that this function opened the file and must
        // close it. A file found already open is left open for whoever opened it.
        abierto = abrio = CIERTO;
    } else if (vig_hay_fichero_porticos_abierto()) {
        abierto = CIERTO;
    } else if (vig_hay_porticos_obra(&vdefObra)) {   // opening a job without frames would make an empty file
        abierto = abrio = vig_abre_fichero_porticos(obra);
    }
    array_t *alis = pl_alivigas(planta);
    const uint32_t n = alis != NULL ? arr_GetNumElementos(alis) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const aliviga_t *al = (const aliviga_t *)arr_GetPuntero(alis, i);
        if (al == NULL) continue;
        const uint16_t enDisco = alvi_numero_portico(al);
        // These alignments have no frame that can be read here, so they add no volume and only
        // clear the complete mark.
        if (enDisco == 0 || !abierto || alvi_de_zapata_corrida(al, planta)) {
            completo = 0;
            continue;
        }
        for (const etv_tramo_t &e : mvg_VanosPortico(g, enDisco, bas, NULL)) *volVigas += mvg_VolumenHormigon(&e);
    }
    if (abrio) {
        if (bas) favl_cierra_fichero();
        else vig_cierra_fichero_porticos();
    }
    // The second pass works on the beams themselves: the types named in the switch are measured
    // from their geometry, apart from the frames' volumes added above.
    const lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *m = l_primero(vigas); m != NULL; m = l_siguiente(m, vigas)) {
        viga_t *vi = (viga_t *)l_dato(m);
        switch (vi_tipo(vi)) {
        case VTIPO_6: *volVigasT6 += medivig_volumen_viga(vi, planta, &completo); break;
        case VTIPO_7:
        case VTIPO_26:
        case VTIPO_27: *volVigasT7 += medivig_volumen_viga(vi, planta, &completo); break;
        default:
            // A beam that takes reinforcement but belongs to no alignment was not reached by the
            // first loop, so its volume is missing from the sum.
            if (vi_es_armable(vi) && vi_aliviga(vi) == NULL) completo = 0;
            break;
        }
    }
    return completo;
}

/* ---------------------------------------------------------------- side surfaces */

// Along one outline of vl_t records: the edges along beams deeper than the slab.
static double superficie_lateral_contorno(const lista_t *vls, double cantoLosa, planta_uni_t *planta)
{
    double s = 0;
    for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls)) {
        const vl_t *v = (const vl_t *)l_dato(n);
        // Both kinds of record carry a beam in vlElemento, which the cast below relies on; the
        // other kinds are passed over before it is read.
        if (v->vlTipo != VL_VIGA && v->vlTipo != VL_HUECO) continue;
        viga_t *vi = (viga_t *)v->vlElemento;
        if (vi == NULL || vi_tipo(vi) == VPIL_PANTALLA) continue;
        const double canto = vi_canto_total(planta, vi);
        // Only the depth beyond the slab counts: a beam 0.50 deep beside a slab of 0.30 gives 0.20
        // for each metre of edge. The small margin keeps rounding from turning equal depths into a
        // surface.
        if (canto - cantoLosa <= 0.00005) continue;
        nodo_lista_t *sig = l_siguiente(n, vls);
        // An edge runs from its record's point to the next record's point, so the last one closes
        // the outline at the first.
        if (sig == NULL) sig = l_primero(vls);
        const vl_t *w = (const vl_t *)l_dato(sig);
        s += p_modulo2(&v->punto, &w->punto) * (canto - cantoLosa);
    }
    return s;
}

// Each item of the list is itself a list of vl_t records, one closed outline.
static double superficie_lateral_lista(lista_t *contornos, double cantoLosa, planta_uni_t *planta)
{
    double s = 0;
    for (nodo_lista_t *n = l_primero(contornos); n != NULL; n = l_siguiente(n, contornos))
        s += superficie_lateral_contorno((const lista_t *)l_dato(n), cantoLosa, planta);
    return s;
}

// Each beam face is measured from the side it looks at. Outlines outside the panels have no slab,
// so the full depth counts there; inside, each panel takes off its own depth. A beam 0.50 deep
// between a hole and a slab of 0.30 gives 0.50 + 0.20 for each metre.
double medivig_superficie_lateral_vigas(planta_uni_t *planta)
{
    lista_t *zonas = l_crear();
    pa_contornos_sin_panyo(zonas, 0, 0, planta, NULL);
    double s = superficie_lateral_lista(zonas, 0, planta);
    // The outlines were built for this call, so each list is released as soon as its surface has
    // been added.
    rpa_libera_vert_losa(zonas);
    const lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        lista_t *c = pa_poligonales_contorno(pa, 0, NULL, NULL, planta);
        // A hole has no slab against the beam, so nothing is taken off the beam's depth.
        s += superficie_lateral_lista(c, pa_hueco(pa) ? 0 : pa_canto(NULL, pa), planta);
        rpa_libera_vert_losa(c);
    }
    return s;
}

/* ---------------------------------------------------------------- one floor */

static void suma(medivig_planta_t *t, const medivig_planta_t *m, int n)
{
    // The structure is walked as a row of doubles starting at supTotal. This needs supTotal to be
    // its first member and every member to be a double; a field of another type would be added as
    // if it were one.
    const double *a = &m->supTotal;
    double *b = &t->supTotal;
    for (size_t i = 0; i < sizeof *m / sizeof(double); i++) b[i] += n * a[i];
}

// Fills lisPl with the quantities of one floor and, when total is given, adds them n times to it.
// The return value is that of medivig_volumen_vigas: 0 when some beam could not be measured.
int medivig_medicion_planta(planta_uni_t *planta, medivig_planta_t *lisPl, medivig_planta_t *total, int n)
{
    medivig_planta_t *m = lisPl;
    *m = medivig_planta_t{};
    double supPilares = 0;
    const double sup = pa_superficies(planta, pl_sinPanyo(planta), &m->supForj, &supPilares, &m->supLosas, &m->supUni,
                                      &m->supAbacos, &m->supAlig, &m->volLosas, &m->volUni, &m->volAbacos,
                                      &m->volAlig, NULL);
    m->supTotal = r2(sup);
    // A floor too small for two decimals keeps its exact surface: 0.004 would round to 0.00 and
    // look like no floor at all.
    if (m->supTotal == 0 && sup > 0) m->supTotal = sup;
    // Checked on the raw values, before the rounding below replaces them.
    ASERTO_TEXTO(SON_IGUALES(lisPl->supForj, lisPl->supLosas + lisPl->supUni + lisPl->supAbacos + lisPl->supAlig),
                 "SON_IGUALES(lisPl->supForj, lisPl->supLosas + lisPl->supUni + lisPl->supAbacos + lisPl->supAlig)");
    for (double *v : {&m->supLosas, &m->supUni, &m->supAbacos, &m->supAlig, &m->volLosas, &m->volUni, &m->volAlig,
                      &m->volAbacos})
        *v = r2(*v);
    // Adding the rounded parts keeps the listing consistent: parts of 10.004 and 20.004 are shown
    // as 10.00 and 20.00, and their sum must read 30.00, although the raw sum would round to
    // 30.01.
    m->supForj = m->supLosas + m->supUni + m->supAbacos + m->supAlig;   // the invariant, after rounding
    m->supReticular = r2(m->supAbacos + m->supAlig);
    // The beams' surface is not measured but is what remains of the total after slabs and columns,
    // so it has to come after supForj is settled.
    m->supVigas = r2(m->supTotal - m->supForj - supPilares);
    const int completo = medivig_volumen_vigas(planta, &m->volVigas, &m->volVigasT6, &m->volVigasT7);
    m->supLatVigas = medivig_superficie_lateral_vigas(planta);
    for (double *v : {&m->volVigas, &m->volVigasT6, &m->volVigasT7, &m->supLatVigas}) *v = r2(*v);
    // The total takes the values already rounded, so it agrees with the floor blocks as printed,
    // multiplied by their floor counts.
    if (total != NULL) suma(total, m, n);
    return completo;
}

/* ---------------------------------------------------------------- the floor listing */

// The argument kinds of the template's entries.
static const char *const s_tipos[MEDIVIG_SECCIONES] = {
    "s",   "is",  "i",   "did", "did", "did", "did", "did", "did", "did", "did", "did",
    "did", "did", "did", "did", "did", "did", "did", "did", "did", "did", "did", "did",
    "did", "did", "did", "did", "did", "did", "did", "did", NULL,  NULL,
};

// Lines printed by entry k of the block's pair for the floor count.
static int16_t lineas(int16_t k) { return fdl_num_lineas(k); }

// Each quantity has two template entries, one for a single floor and one for several. The entry
// receives the value of one floor, the count and the product: 120.5 on 3 floors passes 120.5, 3
// and 361.5.
static BOOL valor(int16_t uno, int16_t varias, double v, int n)
{
    // The text read is not used: the read only tells whether the entry exists before it is
    // printed.
    char t[FDL_MAX_LINEA + 2];
    if (!fdl_lee_linea(n < 2 ? uno : varias, t)) return FALSO;
    return fdl_imprime_entrada(n < 2 ? uno : varias, v, n, n * v);
}

static BOOL reserva(int32_t n)
{
    BOOL saltado = FALSO;
    return ima_aimprimir(fdl_salida(), n, n, NULL, NULL, &saltado, 0);
}

// One block: a group's (g >= 0, its floor count n) or the total (g < 0).
static BOOL imprime_bloque(const medivig_planta_t *m, int g, int n, BOOL primero, BOOL completo)
{
    // The lines are counted before printing because reserva needs the size of the whole block. The
    // fixed 7 are total surface, slab surface, beam surface, entry 21, concrete volume and the two
    // empty lines at the end. An optional entry added below must be counted here under the same
    // condition.
    int32_t l = 7;
    for (double v : {m->supLosas, m->supUni, m->supLatVigas, m->volVigas, m->volVigasT6, m->volVigasT7, m->volLosas})
        if (v != 0) l++;
    // Three entries depend on this one value: the whole reticular surface and its two parts.
    if (m->supReticular != 0) l += 3;
    if (!completo) l += lineas(33);
    if (primero) l += lineas(0);
    const char *nombreObra = vdefObra.nombre != NULL ? vdefObra.nombre : "";
    // A longer job name is cut to 64 characters.
    char obra[65];
    snprintf(obra, sizeof obra, "%s", nombreObra);
    BOOL bien = CIERTO;
    if (g >= 0) {
        char *nombre = obra_nombre_grupo_o_cimentacion(&vdefObra, (uint16_t)g);
        // The && chain stops at the first entry that fails, and bien carries that failure through
        // the rest of the block.
        bien = reserva(l + lineas(1) + lineas(2)) && (!primero || fdl_imprime_entrada(0, obra)) &&
               fdl_imprime_entrada(1, g, nombre != NULL ? nombre : "") && fdl_imprime_entrada(2, n);
        if (nombre != NULL) cad_libera(nombre);
    } else {
        bien = reserva(l + lineas(32)) && (!primero || fdl_imprime_entrada(0, obra)) && fdl_imprime_entrada(32);
    }
    const double volumen = m->volVigas + m->volVigasT6 + m->volVigasT7;
    bien = bien && valor(3, 10, m->supTotal, n) && valor(4, 11, m->supForj, n);
    if (bien && m->supLosas != 0) bien = valor(5, 12, m->supLosas, n);
    if (bien && m->supUni != 0) bien = valor(6, 13, m->supUni, n);
    if (bien && m->supReticular != 0)
        bien = valor(7, 14, m->supReticular, n) && valor(8, 15, m->supAbacos, n) && valor(9, 16, m->supAlig, n);
    bien = bien && valor(17, 19, m->supVigas, n);
    if (bien && m->supLatVigas != 0) bien = valor(18, 20, m->supLatVigas, n);
    bien = bien && fdl_imprime_entrada(21, 0.0, n, 0.0) && valor(22, 26, volumen, n);
    // The incomplete notice follows the total volume it qualifies, ahead of the breakdown by beam
    // type.
    if (bien && !completo) bien = fdl_imprime_entrada(33);
    if (bien && m->volVigas != 0) bien = valor(23, 27, m->volVigas, n);
    if (bien && m->volVigasT6 != 0) bien = valor(24, 28, m->volVigasT6, n);
    if (bien && m->volVigasT7 != 0) bien = valor(25, 29, m->volVigasT7, n);
    if (bien && m->volLosas != 0) bien = valor(30, 31, m->volLosas, n);
    return bien && fdl_imprime_texto("") && fdl_imprime_texto("");
}

// The floor current now and its group.
static planta_uni_t *actual(uint16_t *g, planta_uni_t *planta)
{
    // The program's current floor comes first; the caller's floor is the fallback, with the group
    // read from it. With neither, *g keeps the value the caller gave it.
    planta_uni_t *a = ope_grupo_actual(g);
    if (a == NULL && planta != NULL) *g = pl_nGrupo_planta(planta);
    return a != NULL ? a : planta;
}

// Back to group inicial; the floor current then.
static planta_uni_t *vuelve(uint16_t inicial, planta_uni_t *planta)
{
    uint16_t g = 0;
    planta_uni_t *a = ope_grupo_actual(&g);
    if (a == NULL) return planta;
    // The group is activated again only if another one is current now. Should that fail, the floor
    // passed in is returned.
    if (g != inicial) a = ope_activa_grupo(inicial, 1, FALSO);
    return a != NULL ? a : planta;
}

// Group g made current; NULL when it cannot be.
static planta_uni_t *activa(uint16_t g, uint16_t inicial, planta_uni_t *planta)
{
    // Without a current group there is nothing to switch, so the only floor available is the
    // caller's own, for its own group.
    if (ope_GrupoActual == NULL) return g == inicial ? planta : NULL;
    planta_uni_t *pl = ope_activa_grupo(g, 1, FALSO);
    // The group of the floor obtained is checked as well, so that one group's quantities are not
    // recorded under another's number.
    return pl != NULL && pl_nGrupo_planta(pl) == g ? pl : NULL;
}

// Measures each wanted group by making it current, prints the selected ones and then the total,
// and goes back to the initial group. The returned pointer is the floor current at the end, which
// need not be the one passed in, so callers must go on with it. The output is closed here when the
// listing cannot be opened.
planta_uni_t *medivig_listado_forjados(BOOL alternativa, const uint8_t *grupos, BOOL total, vimpr_salida_t *salida,
                                       planta_uni_t *planta)
{
    uint16_t inicial = 0;
    planta_uni_t *pl0 = actual(&inicial, planta);
    if (!fdl_abre(salida, alternativa, "UNI", "LCU", MEDIVIG_SECCIONES, s_tipos)) {
        if (salida != NULL && !fdl_abierto()) vimpr_cierra_salida(salida);
        return pl0;
    }
    // This variable hides the function suma inside this body; the adding is done by
    // medivig_medicion_planta, which receives its address.
    medivig_planta_t suma{};
    BOOL primero = CIERTO, completo = CIERTO, bien = CIERTO;
    for (uint16_t g = 0; g <= vdefObra.numGrupos && bien; g++) {
        const BOOL elegido = grupos != NULL && grupos[g];
        // When the total is wanted, groups that were not selected are measured too, without
        // printing a block, so the total covers the job and not just the selection.
        if (!elegido && !total) continue;
        if (g == 0 && !def_grupo_cimentacion()) continue;
        planta_uni_t *pl = activa(g, inicial, pl0);
        if (pl == NULL) continue;
        if (g == 0 && pl_es_planta_vacia(pl)) continue;
        // The foundation, group 0, counts as a single floor.
        const int n = g == 0 ? 1 : obra_numplantas_grupo(&vdefObra, g);
        medivig_planta_t m{};
        const int c = medivig_medicion_planta(pl, &m, &suma, n);
        if (!c) completo = FALSO;
        if (elegido) {
            bien = imprime_bloque(&m, g, n, primero, c);
            // The job's name heads the first printed block only, so this must wait for a printed
            // group and not for a measured one.
            primero = FALSO;
        }
    }
    // The sum already holds every group multiplied by its floors, hence the count of 1: a real
    // count would multiply twice. The total block prints the job's name again.
    if (bien && total) imprime_bloque(&suma, -1, 1, CIERTO, completo);
    planta_uni_t *final = vuelve(inicial, pl0);
    fdl_cierra();
    return final;
}

// The floor saved before other groups are made current; FALSO (the user
// told) when it could not be.
static BOOL graba(planta_uni_t *planta)
{
    // With no floor there is nothing to save, and that counts as success.
    if (planta == NULL || ope_graba_planta(planta, CIERTO, CIERTO)) return CIERTO;
    di_DlogInfo("%s", msg_texto(OPL_RECURSOS, OPL_TEXTO_NO_GRABADA));
    return FALSO;
}

// The order is dialog, save, listing: a cancelled dialog leaves the floor unsaved, and the save
// comes before the listing starts changing groups.
planta_uni_t *medivig_operacion_listado(planta_uni_t *planta)
{
    uint16_t g = 0;
    planta_uni_t *pl = actual(&g, planta);
    BOOL sinNegrita = FALSO, resumen = FALSO;
    int16_t opcion = 0;
    uint8_t *grupos = NULL;
    vimpr_salida_t *salida = NULL;
    if (!opl_dialogo_listado(&sinNegrita, &opcion, &grupos, &salida, 4, &resumen, pl, g)) return pl;
    if (!graba(pl)) {
        // The dialog has already opened the output, and the listing that would have taken charge
        // of it is not going to run.
        if (salida != NULL) vimpr_cierra_salida(salida);
        return pl;
    }
    // the option flag: the negation of the bold-titles mark
    return medivig_listado_forjados(sinNegrita, grupos, resumen, salida, pl);
}

// The same listing without a dialog: every group and the total, written to the job's .MSV file.
planta_uni_t *opl_lote_mediciones(planta_uni_t *planta)
{
    uint16_t g = 0;
    planta_uni_t *pl = actual(&g, planta);
    if (!graba(pl)) return pl;
    char *ruta = uni_fichero_de_obra(".MSV");
    if (ruta == NULL) return pl;
    lst_asigna_lineas_pagina(100);
    vimpr_salida_t *salida = opl_abre_salida(CIERTO, ruta);
    if (ruta != NULL) cad_libera(ruta);
    if (salida == NULL) return pl;
    // One mark for each group from 0 to numGrupos, hence the extra place; group 0 is unmarked when
    // the job has no foundation group.
    std::vector<uint8_t> grupos((size_t)vdefObra.numGrupos + 1, 1);
    if (!def_grupo_cimentacion()) grupos[0] = 0;
    return medivig_listado_forjados(CIERTO, grupos.data(), CIERTO, salida, pl);
}

/* ---------------------------------------------------------------- group records */

// kg of the measured slab bars, the slabs' waste included.
static double kilos_barras_losa(const sp_barra_medicion_t *b, int16_t n)
{
    // The default holds if mermas_lee leaves the value alone. It is a percentage, which is why it
    // is divided by 100 further down.
    double merma = MERMAS_DEFECTO;
    mermas_lee(NULL, &merma, NULL, NULL, NULL, NULL, NULL, NULL);
    const serie_diametros_t *serie = obra_diametros_inf_losas(&vdefObra, FALSO);
    double kg = 0;
    for (int16_t i = 0; i < n && serie != NULL; i++) {
        // The diameter is an index into the series, so a bar outside its range is skipped, like
        // one without length.
        if (b[i].diametro < 0 || b[i].diametro >= serie->numDiams || b[i].longitud <= 0) continue;
        kg += lstarfce_peso(b[i].numero * b[i].longitud, (uint16_t)b[i].diametro, 7.85, merma / 100, serie);
    }
    return kg;
}

// The surfaces and volumes are those of one floor of the group, while the arrays hold one entry
// for each of its floors. The record is overwritten without freeing what it held, so a used one
// must go through medivig_libera_grupo first. After the last group the caller must call
// medivig_libera_caches.
void medivig_medicion_grupo(uint16_t ngr, planta_uni_t *planta, mediRepl_t *rec)
{
    obra_t *obra = &vdefObra;
    *rec = mediRepl_t{};
    medivig_planta_t m{};
    medivig_medicion_planta(planta, &m, NULL, 1);
    const uint16_t np = ngr == 0 ? 1 : obra_numplantas_grupo(obra, ngr);
    rec->numPlantasGrupo = np;
    rec->superficie_total = m.supTotal;
    rec->superficie_vigas = m.supVigas;
    rec->superficie_lateral_vigas = m.supLatVigas;
    rec->volumen_vigas = m.volVigas + m.volVigasT6 + m.volVigasT7;
    rec->superficie_losas = m.supLosas;
    rec->volumen_losas = m.volLosas;
    rec->superficie_unidireccional = m.supUni;
    rec->volumen_unidireccional = m.volUni;
    rec->superficie_reticular = m.supReticular;
    rec->volumen_reticular = m.volAlig + m.volAbacos;
    dibcaset_cuenta_bloques(NULL, pl_panyos(planta), &rec->bloques_reticular_perdido,
                            &rec->bloques_completos_reticular_recuperable,
                            &rec->bloques_parciales_reticular_recuperable, planta);
    // Without calculation results the steel weights stay at the 0 they were cleared to.
    const BOOL resultados = obra->con_resultados ? CIERTO : FALSO;
    if (resultados) {
        rec->kg_acero_losas = lstarfce_peso_grupo(ngr);
        int16_t n = 0;
        sp_barra_medicion_t *barras = NULL;
        sp_barras_medicion(&n, &barras, planta);
        // Slab steel has two sources, the weight kept for the group and the bars measured on the
        // floor, and this adds the second to the first.
        if (n > 0 && barras != NULL) rec->kg_acero_losas += kilos_barras_losa(barras, n);
        if (barras != NULL) mem_free(barras);
    }
    const uint16_t primera = ngr == 0 ? 0 : obra_primera_planta_grupo(obra, ngr);   // floors 1..numPlantas of the job
    if (ngr != 0) {
        // The column summary covers all floors of the job, so it is obtained once, at the first
        // group other than 0, and reused by the following ones.
        if (medPilares == NULL) {
            if (resultados) {
                medPilares = lstmedpl_resumen_plantas(obra, 1);
            } else {
                if (!s_avisoSinResultados) di_DlogInfo("%s", msg_texto(MEDIVIG_CATALOGO_U, MEDIVIG_TEXTO_SIN_RESULTADOS));
                s_avisoSinResultados = CIERTO;
                // A table of zeros stands in for the summary, so that later groups find it and do
                // not come back here. At least one element is asked for, because an allocation of
                // size zero may return NULL.
                medPilares = (lstmedpl_planta_t *)mem_calloc(obra->numPlantas > 0 ? obra->numPlantas : 1,
                                                             sizeof(lstmedpl_planta_t));
            }
        }
        ASERTO(medPilares);
        rec->kg_acero_pilares = (double *)mem_calloc(np, sizeof(double));
        rec->superficie_pilares = (double *)mem_calloc(np, sizeof(double));
        rec->volumen_pilares = (double *)mem_calloc(np, sizeof(double));
        for (uint16_t k = 0; k < np && resultados && medPilares != NULL; k++) {
            const int f = primera + k;   // 1-based floor of the job
            // Floors count from 1 and the table from 0: a group of 2 floors starting at floor 3
            // reads entries 2 and 3. Floors outside the job keep their zeros.
            if (f < 1 || f > obra->numPlantas) continue;
            const lstmedpl_planta_t &e = medPilares[f - 1];
            rec->kg_acero_pilares[k] = e.peso_barras + e.peso_perfiles;
            rec->superficie_pilares[k] = e.encofrado;
            rec->volumen_pilares[k] = e.volumen;
        }
    }
    // Plates and bolts are also kept for the foundation, in a single entry, whereas the three
    // column arrays stay NULL for group 0.
    rec->kg_acero_placas = (double *)mem_calloc(np, sizeof(double));
    rec->kg_acero_pernos = (double *)mem_calloc(np, sizeof(double));
    for (uint16_t k = 0; k < np && resultados; k++) {
        // the plates of the columns that start at the floor (0 the foundation)
        const uint16_t f = (uint16_t)(ngr == 0 ? 0 : primera + k);
        rec->kg_acero_placas[k] = 1000 * lisplacp_peso_placas_planta(obra, f);
        rec->kg_acero_pernos[k] = 1000 * lisplacp_peso_pernos_planta(obra, f);
    }
    if (resultados) {
        if (!basico()) {
            rec->kg_acero_vigas = medivig_kilos_vigas_porticos(ngr, obra, NULL, NULL);
        } else {
            // One call gives the weights of all groups, so it is made once and each group then
            // takes its own entry.
            if (medKilosAceroVigas == NULL) medKilosAceroVigas = mvg_KilosAceroVigasGrupos(obra, 0);
            ASERTO(medKilosAceroVigas);
            if (medKilosAceroVigas != NULL) rec->kg_acero_vigas = medKilosAceroVigas[ngr];
        }
    }
    // Set last, once every field of the record has been filled.
    rec->calculado = 1;
}

// Frees the arrays and clears the record. It can be called on a record that was cleared but not
// filled, or a second time, since NULL pointers are skipped.
void medivig_libera_grupo(mediRepl_t *rec)
{
    for (double **a : {&rec->superficie_pilares, &rec->volumen_pilares, &rec->kg_acero_pilares, &rec->kg_acero_placas,
                       &rec->kg_acero_pernos})
        if (*a != NULL) mem_free(*a);
    *rec = mediRepl_t{};
}

// Ends a run of medivig_medicion_grupo calls. Without it the next run would reuse the column and
// beam weights of the previous one, even if the job had changed since.
void medivig_libera_caches(void)
{
    if (medPilares != NULL) mem_free(medPilares);
    medPilares = NULL;
    if (medKilosAceroVigas != NULL) mem_free(medKilosAceroVigas);
    medKilosAceroVigas = NULL;
    s_avisoSinResultados = FALSO;
}

planta_uni_t *medivig_tabla_mediciones(planta_uni_t *planta)
{
    obra_t *obra = &vdefObra;
    uint16_t inicial = 0;
    planta_uni_t *pl0 = actual(&inicial, planta);
    char *textos[3];
    for (int k = 0; k < 3; k++) {
        char clave[16];
        // The three option texts have consecutive numbers in the catalogue, so the key is built
        // from the first one plus k.
        snprintf(clave, sizeof clave, "#%d#", MEDIVIG_TEXTO_MODOS + k);
        textos[k] = msg_expande_catalogo(MEDIVIG_CATALOGO_E, clave);
    }
    char *titulo = cad_duplica(msg_texto(MEDIVIG_CATALOGO_E, MEDIVIG_TEXTO_TITULO_TABLA));
    // The dialog starts with the second option and with the range covering all groups, the
    // foundation included.
    uint16_t eleccion = 1, desde = 0, hasta = obra->numGrupos;
    const char *opciones[3] = {textos[0] != NULL ? textos[0] : "", textos[1] != NULL ? textos[1] : "",
                               textos[2] != NULL ? textos[2] : ""};
    // the total of every group (the last option) takes no range
    const BOOL aceptado =
        dgtabmed_opciones_grupos(obra, titulo, opciones, 3, CIERTO, &eleccion, NULL, NULL, 0, &desde, &hasta) == 1;
    const int16_t modo = (int16_t)eleccion, primero = (int16_t)desde, ultimo = (int16_t)hasta;
    planta_uni_t *final = pl0;
    if (aceptado && (modo < 0 || modo > 2)) ERROR_INTERNO();
    if (aceptado && modo >= 0 && modo <= 2 && graba(pl0)) {
        // The records start cleared, so those of groups that could not be made current can still
        // be released at the end.
        std::vector<mediRepl_t> rec((size_t)obra->numGrupos + 1);
        BOOL todos = CIERTO;
        for (uint16_t g = 0; g <= obra->numGrupos; g++) {
            planta_uni_t *pl = activa(g, inicial, pl0);
            if (pl == NULL) {
                // One missing group is enough to print no tables, since its record would be passed
                // on without having been calculated.
                todos = FALSO;
                continue;
            }
            medivig_medicion_grupo(g, pl, &rec[g]);
        }
        // The caches are shared by all the groups, so they are released after the last one and not
        // inside the loop.
        medivig_libera_caches();
        if (todos) tabmedgr_tablas(rec.data(), obra, modo, primero, ultimo);
        final = vuelve(inicial, pl0);
        // The tables read the arrays inside these records, so they are freed only after printing.
        for (mediRepl_t &r : rec) medivig_libera_grupo(&r);
    }
    if (titulo != NULL) cad_libera(titulo);
    for (char *t : textos)
        if (t != NULL) cad_libera(t);
    return final;
}

/* ---------------------------------------------------------------- beam steel */

double medivig_diferencia(double a, double b)
{
    // The result is a percentage of the smaller value: 105 against 100 gives 5. Values closer than
    // 0.00005 return their plain difference, which also keeps 0 against 0 from being divided.
    double d = std::fabs(a - b);
    if (std::fabs(d) > 0.00005) d = d / std::min(a, b) * 100;   // 0 in one of them: infinite
    return d;
}

// kg of the bars of a frame's measurement, the beams' waste included.
static double kilos_medicion(const medicion_portico *m, double merma)
{
    // A frame without a measurement weighs 0.
    double kg = 0;
    for (uint16_t i = 0; m != NULL && i < m->numEntradas; i++) {
        const entrada_medicion &e = m->entrada[i];
        // Steel, series and diameter are indices into DatMater; each is checked before it is used,
        // and an entry that points outside is left out.
        if (e.indAcero >= DatMater.numAceros || DatMater.acero == NULL) continue;
        const uint16_t s = DatMater.acero[e.indAcero].serie;
        if (s >= DatMater.numSeries || e.indDiam >= DatMater.serie[s].numDiams) continue;
        // The length is in centimetres and the area in square metres, with steel at 7850 kg per
        // cubic metre. Ten bars of 500 cm with an area of 0.000201 m2 give 10 * 5 * 0.000201 *
        // 7850 = 78.9 kg.
        kg += e.numero * e.largo / 100.0 * DatMater.serie[s].diam[e.indDiam].area_m2 * 7850;
    }
    return kg * (1 + merma / 100);
}

// Declared apart so that the compiler checks the arguments against the format.
static void anyade_texto(char **t, const char *formato, ...) __attribute__((format(printf, 2, 3)));
// The text grows by replacement: *t may be NULL at first, is freed and allocated anew at each
// call, and belongs to the caller. One addition holds up to 255 characters; the rest of it is cut.
static void anyade_texto(char **t, const char *formato, ...)
{
    char b[256];
    va_list ap;
    va_start(ap, formato);
    vsnprintf(b, sizeof b, formato, ap);
    va_end(ap);
    std::string s = *t != NULL ? *t : "";
    s += b;
    if (*t != NULL) cad_libera(*t);
    *t = cad_duplica(s.c_str());
}

// The messages of the frames' measurement into the results folder's file.
static void informa_mensajes(array_t *mensajes, const obra_t *obra)
{
    const uint32_t n = arr_GetNumElementos(mensajes);
    // With no messages the file is not opened, so a clean run does not create it.
    if (n == 0) return;
    char *ruta = opath_fichero_res(obra->nombre != NULL ? obra->nombre : "", MEDIVIG_FICHERO_ERRORES);
    // Messages are appended to those of earlier runs. Binary mode leaves the line ends exactly as
    // written below.
    FILE *f = ruta != NULL ? lc_fopen_sin_control(ruta, "ab") : NULL;
    for (uint32_t i = 0; f != NULL && i < n; i++) {
        const char *t = (const char *)arr_GetPuntero(mensajes, i);
        fprintf(f, "%s\r\n", t != NULL ? t : "");
    }
    if (f != NULL) fclose(f);
    if (ruta != NULL) cad_libera(ruta);
}

// Steel of all frames of a group. errores and kg_comp go together, both given or both NULL; when
// given, each frame is also compared with the weight from mvg_KilosPortico, whose sum goes to
// kg_comp.
double medivig_kilos_vigas_porticos(uint16_t ngr, obra_t *obra, char **errores, double *kg_comp)
{
    ASERTO((errores == NULL) == (kg_comp == NULL));
    if (kg_comp != NULL) *kg_comp = 0;
    double total = 0;
    const BOOL abierto = vig_hay_fichero_porticos_abierto();
    // A file already open is used as it is and left open; one opened here is closed at the end. If
    // there are no frames to open, the weight is 0.
    if (!abierto && !(vig_hay_porticos_obra(obra) && vig_abre_fichero_porticos(obra->nombre))) return 0;
    const uint16_t n = vig_existe_grupo(NULL, ngr) ? vig_num_porticos_grupo(ngr) : 0;
    array_t *mensajes = arr_Crear(0, elem_CADENA, 0);
    double merma = MERMAS_DEFECTO;
    mermas_lee(NULL, NULL, &merma, NULL, NULL, NULL, NULL, NULL);
    for (uint16_t p = 1; p <= n; p++) {
        struct portico *por = vig_lee_portico(ngr, p);
        if (por == NULL) continue;
        medicion_portico *m = vig_medicion_portico(por, (int32_t)merma, 0, ngr, p, mensajes);
        vig_libera_portico(por);
        const double kg = kilos_medicion(m, merma);
        if (errores != NULL && kg_comp != NULL && mvg_DatosCargados()) {
            uint16_t complejo = 0;
            // Frames count from 1 in the frames' file and from 0 in this call.
            const double kgL = mvg_KilosPortico(ngr, (uint16_t)(p - 1), &complejo);
            *kg_comp += kgL;
            // A complex frame is reported without comparing weights, though its weight is already
            // in *kg_comp.
            if (complejo) {
                anyade_texto(errores, "Gr %d Po %d: COMPLEJA. ", (int)ngr, (int)p);
            } else {
                const double d = medivig_diferencia(kgL, kg);
                if (d > 5) anyade_texto(errores, "Gr %d Po %d: %g, %g (%g). ", (int)ngr, (int)p, kgL, kg, d);
            }
        }
        total += kg;
        vig_libera_medicion_portico(m);
    }
    if (!abierto) vig_cierra_fichero_porticos();
    informa_mensajes(mensajes, obra);
    arr_Destruir(mensajes);
    if (kg_comp != NULL) *kg_comp = std::floor(*kg_comp * 100 + 0.5) / 100;
    return total;
}

// Compares the beam steel from the mvg data with that measured from the frames, by frame and by
// group, and reports differences above 5 percent. The text returned belongs to the caller; it is
// NULL when there are no results or nothing to report.
char *medivig_diferencias_vigas(obra_t *obra)
{
    if (!obra->con_resultados) return NULL;
    double *ant = mvg_KilosAceroVigasGrupos(obra, 1);
    // The beam data are loaded afresh for this job and must stay loaded through the loop:
    // medivig_kilos_vigas_porticos compares frames only while they are.
    if (mvg_DatosCargados()) mvg_LiberarDatosVigas();
    mvg_CargarDatosVigas(obra);
    char *errores = NULL;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        double kg_comp = 0;
        const double kg = medivig_kilos_vigas_porticos(g, obra, &errores, &kg_comp);
        const double listado = ant != NULL ? ant[g] : 0;
        // The weights added frame by frame must match the group's weight in the table to within
        // 0.1 kg.
        ASERTO_TEXTO(std::fabs(kg_comp - listado) <= .1, "SON_IGUALES_PREC(kg_comp, kilosAceroVigas_ant[ng], .1)");
        // The group is compared as a whole as well, because small differences in its frames can
        // add up and large ones can cancel out.
        const double d = medivig_diferencia(listado, kg);
        if (d > 5) anyade_texto(&errores, "Total grupo %d: %g, %g (%g). ", (int)g, listado, kg, d);
    }
    if (ant != NULL) mem_free(ant);
    if (mvg_DatosCargados()) mvg_LiberarDatosVigas();
    if (errores != NULL) {
        const std::string t = std::string("Diferencias en mediciones de vigas: ") + errores;
        if (getenv("VELKTEST") != NULL) error_graba_log(t.c_str(), MODULO_FUENTE, __LINE__);   // a test run logs it
        else di_DlogInfo("%s", t.c_str());
    }
    return errores;
}
