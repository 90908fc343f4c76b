// vigcota.cpp - beam levels and depths (see vigcota.h).
#define MODULO_FUENTE "vigcota (ceGEN)"

#include "vigcota.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "apoyo.h"
#include "defmath.h"
#include "murobra.h"
#include "obra.h"
#include "obramat.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "viga.h"
#include "vigmuro.h"

// Rounds to four decimals with halves going up, also for negatives: 0.12345 gives 0.1235, and
// -0.00005 gives 0. The tolerance 0.00005 used further down is half of this step.
static double redondea4(double x) { return floor(x * 10000.0 + 0.5) / 10000.0; }

// Falls back to the global vdefObra when there is no plan or the plan has no job, so callers get a
// usable pointer in both cases. The result is borrowed and must not be freed.
static obra_t *obra_de(planta_uni_t *pl) { return pl != NULL && pl->obra != NULL ? pl->obra : &vdefObra; }

/* ---------------------------------------------------------------- side levels */

typedef struct {
    // Index 0 is the left side and 1 the right. sup holds the highest upper face met on that side
    // and inf the lowest lower face, so stepped panels widen the range.
    double sup[2], inf[2];
    // The levels of a side mean something only once its flag is set; until then they still hold
    // the start values of lados_inicia.
    BOOL hay[2];
} lados_t;

// The extremes are chosen so that the first panel replaces them, and so that a side without panels
// drops out when both sides are merged with fmax and fmin.
static void lados_inicia(lados_t *l)
{
    l->sup[0] = l->sup[1] = -DBL_MAX;
    l->inf[0] = l->inf[1] = DBL_MAX;
    l->hay[0] = l->hay[1] = FALSO;
}

// Adds the panels of one piece to the side levels.
static void acumula_trozo(planta_uni_t *pl, trozo_viga_t *trv, const viga_t *vi, BOOL sinFiltro, lados_t *l)
{
    // Either panel pointer may be NULL, and holes are passed over like missing panels, so a piece
    // may add nothing at all.
    panyo_t *pas[2] = {trv->panyo1, trv->panyo2};
    for (int k = 0; k < 2; k++) {
        panyo_t *pa = pas[k];
        if (pa == NULL || pa_hueco(pa)) continue;
        if (k == 1 && pa == pas[0]) continue;   // one panel on both sides: counted once below
        // On a VCAB_COLABORANTE beam a panel counts only where the beam has a flange on its side.
        // sinFiltro, or a NULL vi, lets every panel that is not a hole through.
        if (!sinFiltro && vi != NULL && vi->secViga.tipoViga == VCAB_COLABORANTE &&
            !vi_panyo_cuenta_colaborante(vi, trv, pa))
            continue;
        double s, i;
        pa_cotas_caras(pl, pa, &s, &i);
        BOOL en[2] = {FALSO, FALSO};
        // With the same panel on both sides there is no single side to ask for, so its levels go
        // to both. Otherwise trv_lado_de_panyo decides, and a panel it places on neither side is
        // left out.
        if (pas[0] == pas[1]) {
            en[0] = en[1] = CIERTO;
        } else {
            const int32_t lado = trv_lado_de_panyo(trv, pa, CIERTO);
            if (lado == LADO_TRV_IZQ) en[0] = CIERTO;
            else if (lado == LADO_TRV_DER) en[1] = CIERTO;
        }
        for (int j = 0; j < 2; j++) {
            if (!en[j]) continue;
            if (s > l->sup[j]) l->sup[j] = s;
            if (i < l->inf[j]) l->inf[j] = i;
            l->hay[j] = CIERTO;
        }
    }
}

// Takes the levels from one piece when trv is given, or from all pieces of vi when it is NULL. If
// only one side has panels, the other side's outputs come back as -DBL_MAX and DBL_MAX, so a
// caller must look at hayPaIzq and hayPaDer before using them.
double vi_cotas_lados(planta_uni_t *pl, trozo_viga_t *trv, viga_t *vi, double *supIzq, double *infIzq,
                      double *supDer, double *infDer, BOOL *hayPaIzq, BOOL *hayPaDer, BOOL sinFiltro)
{
    ASERTO(supIzq && infIzq && supDer && infDer && hayPaIzq && hayPaDer);
    lados_t l;
    lados_inicia(&l);
    if (trv != NULL) {
        // The piece's own beam stands in for a missing vi, so that the flange filter still
        // applies.
        acumula_trozo(pl, trv, vi != NULL ? vi : trv->viga, sinFiltro, &l);
    } else {
        ASERTO_PUNTERO(vi);
        for (uint16_t i = 0; vi != NULL && vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++)
            if (vi->trozos_viga[i] != NULL) acumula_trozo(pl, vi->trozos_viga[i], vi, sinFiltro, &l);
    }
    double canto;
    if (l.hay[0] || l.hay[1]) {
        // Depth of the whole slab package, not of one side: left 0.00/-0.30 and right 0.10/-0.20
        // give 0.10 - (-0.30) = 0.40.
        canto = fmax(l.sup[0], l.sup[1]) - fmin(l.inf[0], l.inf[1]);
    } else {
        ASERTO(cantoPlb2 >= 0);
        // Without panels the depth comes from cantoPlb2 with the top at level 0: a value of 30
        // gives 0.00/-0.30. Both flags stay FALSO, which is how callers tell this default from
        // real panels.
        canto = cantoPlb2 / 100.0;
        l.sup[0] = l.sup[1] = 0.0;
        l.inf[0] = l.inf[1] = -canto;
    }
    if (supIzq != NULL) *supIzq = l.sup[0];
    if (infIzq != NULL) *infIzq = l.inf[0];
    if (supDer != NULL) *supDer = l.sup[1];
    if (infDer != NULL) *infDer = l.inf[1];
    if (hayPaIzq != NULL) *hayPaIzq = l.hay[0];
    if (hayPaDer != NULL) *hayPaDer = l.hay[1];
    return canto;
}

// Merges the two sides into one range. A side without panels needs no test here, because its start
// values lose in fmax and fmin; the assertion ties the merged range to the depth returned by
// vi_cotas_lados.
double vi_cotas_forjado(planta_uni_t *pl, trozo_viga_t *trv, viga_t *vi, double *sup, double *inf, BOOL *hayPa,
                        BOOL sinFiltro)
{
    ASERTO_PUNTERO(sup);
    ASERTO_PUNTERO(inf);
    double si, ii, sd, id;
    BOOL hi, hd;
    const double canto = vi_cotas_lados(pl, trv, vi, &si, &ii, &sd, &id, &hi, &hd, sinFiltro);
    const double s = fmax(si, sd), i = fmin(ii, id);
    ASERTO(SON_IGUALES(canto, s - i));
    if (sup != NULL) *sup = s;
    if (inf != NULL) *inf = i;
    if (hayPa != NULL) *hayPa = (hi || hd) ? CIERTO : FALSO;
    return canto;
}

/* ---------------------------------------------------------------- levels by type */

static BOOL apoyo_es_pilar(const apoyo_t *ap) { return ap != NULL && ap_tipo(ap) == APO_PILAR; }

// Starts from the slab range around the piece or beam, then moves it according to the section
// type. cforj keeps the slab depth and desnivel the slab's top level plus the section's own
// offset, except where a type sets them outright. Rounding waits until the end, so the cases work
// on unrounded values.
double vi_cotas(planta_uni_t *pl, trozo_viga_t *trv, viga_t *vi, double *sup, double *inf, double *desnivel,
                double *cforj)
{
    ASERTO_PUNTERO(sup);
    ASERTO_PUNTERO(inf);
    ASERTO_PUNTERO(desnivel);
    ASERTO_PUNTERO(cforj);
    ASERTO_PUNTERO(vi);
    double s = 0, i = 0;
    BOOL hayPa = FALSO;
    double canto = vi_cotas_forjado(pl, trv, vi, &s, &i, &hayPa, FALSO);
    double des = s, cf = s - i;
    if (vi != NULL) {
        const datosSeccionViga *sec = &vi->secViga;
        const double d = sec->desnivel, c = sec->canto;
        const char *sinPanyos = "*cforj == 0. || cantoPlb2";
        switch (sec->tipoViga) {
        case VPLANA:
        case VPLANA_BOVEDILLA:
        case BABACO:
            ASERTO_TEXTO(d == 0., "vi->secViga.desnivel == 0.");
            break;
        // Built up from the slab's lower face: slab 0.00/-0.30, depth 0.60 and offset 0 give -0.30
        // to 0.30. The bottom must be moved first, since the top is derived from it.
        case VT_INV_CANTOF:
            if (!hayPa) ASERTO_TEXTO(cf == 0. || cantoPlb2, sinPanyos);
            canto = c;
            i += d;
            des += d;
            s = i + canto;
            break;
        case VCIMENTACION:
        case VT_CANTOF:
        case VCAB_COLABORANTE:
            if (!hayPa) ASERTO_TEXTO(cf == 0. || cantoPlb2, sinPanyos);
            // Hung from the slab's upper face: slab 0.00/-0.30 and depth 0.60 give 0.00 to -0.60.
            // A VCIMENTACION beam with no depth of its own keeps the slab depth.
            if (sec->tipoViga != VCIMENTACION || c > 0.) canto = c;
            s += d;
            des += d;
            i = s - canto;
            break;
        case VCELOSIA:
            // With panels and no depth of its own, the beam keeps the slab levels untouched, and
            // its offset is not applied either.
            if (!(hayPa && c <= 0.)) {
                if (!hayPa) ASERTO(s == 0. && i == 0. && cf == 0.);
                canto = c;
                s += d;
                des += d;
                i = s - canto;
            }
            break;
        case VPRETENSADA:
            ASERTO_TEXTO(d == 0., "vi->secViga.desnivel == 0.");
            // The section stores only what hangs below the slab: slab depth 0.30 and descuelgue
            // 0.20 give a depth of 0.50 with the top unchanged.
            canto = cf + sec->descuelgue;
            i -= sec->descuelgue;
            break;
        case VPIL_PANTALLA:
            ASERTO_TEXTO(d == 0., "vi->secViga.desnivel == 0.");
            // Fixed levels, whatever the panels beside the beam say.
            canto = 0.25;
            s = 0.0;
            i = -0.25;
            des = 0.0;
            cf = 0.25;
            break;
        case VMURO_OBRA: {
            ASERTO_TEXTO(d == 0., "vi->secViga.desnivel == 0.");
            obra_t *obra = obra_de(pl);
            // Only a base beam whose wall is found in the job takes the depth of the wall
            // foundation, measured down from the slab top. In the other cases the slab levels
            // stand.
            if (vi_es_viga_base_de_muro(vi, obra)) {
                const muro_t *m = mur_busca_muro(vi_id_muro(vi), obra_muros(obra));
                if (m != NULL) {
                    double cc = 0;
                    mur_datos_cimentacion(m, NULL, NULL, &cc, NULL, NULL);
                    canto = cc;
                    i = s - canto;
                }
            }
            des = 0.0;
            break;
        }
        case VTIPO_6:
        case VTIPO_7:
        case VTIPO_26:
        case VTIPO_27:
            ASERTO_TEXTO(d == 0., "vi->secViga.desnivel == 0.");
            if (!hayPa) {
                // Without panels these types get a fixed 0.25 depth. The exception is a VTIPO_6 of
                // zero width with a column at its first or last support, which keeps the cantoPlb2
                // default unless the environment variable EJEC_TEST_42 is set.
                const BOOL conservar = sec->tipoViga == VTIPO_6 && vsec_ancho(sec) == 0. &&
                                       (apoyo_es_pilar(vi_num_trozos_viga(vi) > 0 ? vi->trozos_viga[0]->apOrg : NULL) ||
                                        apoyo_es_pilar(vi_num_trozos_viga(vi) > 0
                                                           ? vi->trozos_viga[vi->num_trozos_viga - 1]->apExt
                                                           : NULL)) &&
                                       getenv("EJEC_TEST_42") == NULL;
                if (!conservar) {
                    cf = 0.25;
                    canto = 0.25;
                    s = 0.0;
                    i = -0.25;
                }
            }
            break;
        default:
            ERROR_INTERNO();
            break;
        }
    }
    if (sup != NULL) *sup = redondea4(s);
    if (inf != NULL) *inf = redondea4(i);
    if (desnivel != NULL) *desnivel = redondea4(des);
    if (cforj != NULL) *cforj = redondea4(cf);
    return redondea4(canto);
}

// A NULL piece makes the levels span the panels of the whole beam.
double vi_cotas_bas(planta_uni_t *pl, viga_t *vi, double *sup, double *inf, double *desnivel, double *cforj)
{
    return vi_cotas(pl, NULL, vi, sup, inf, desnivel, cforj);
}

double vi_canto_total(planta_uni_t *pl, viga_t *vi)
{
    double s, i, d, c;
    return vi_cotas_bas(pl, vi, &s, &i, &d, &c);
}

// Midway between the rounded top and bottom: 0.00 and -0.60 give -0.30.
double vi_cota_media(planta_uni_t *pl, viga_t *vi)
{
    double s, i, d, c;
    vi_cotas_bas(pl, vi, &s, &i, &d, &c);
    return (s + i) / 2.0;
}

// The depth of the wall foundation of a base beam whose job wall exists; -1 otherwise.
static double canto_cimentacion_muro(planta_uni_t *pl, const viga_t *vi)
{
    obra_t *obra = obra_de(pl);
    // The -1 cannot be mistaken for a depth; callers test for >= 0 before using the result.
    if (!vi_es_viga_base_de_muro(vi, obra)) return -1.0;
    const muro_t *m = mur_busca_muro(vi_id_muro(vi), obra_muros(obra));
    if (m == NULL) return -1.0;
    double c = 0;
    mur_datos_cimentacion(m, NULL, NULL, &c, NULL, NULL);
    return c;
}

// Tells whether the section is shallower than the slabs it carries and, if so, the depth they ask
// for. In every other case *cantoNecesario is 0 and the result FALSO.
BOOL vi_canto_necesario(planta_uni_t *pl, viga_t *vi, double *cantoNecesario)
{
    ASERTO_TEXTO(cantoNecesario != NULL, "cantoNecesario");
    ASERTO_PUNTERO(vi);
    double dummy;
    if (cantoNecesario == NULL) cantoNecesario = &dummy;
    *cantoNecesario = 0.0;
    if (vi == NULL) return FALSO;
    double s, i;
    BOOL hayPa;
    // Unfiltered, so panels on a side without a flange count here, although vi_cotas leaves them
    // out for VCAB_COLABORANTE.
    vi_cotas_forjado(pl, NULL, vi, &s, &i, &hayPa, CIERTO);
    if (!hayPa) return FALSO;
    const datosSeccionViga *sec = &vi->secViga;
    switch (sec->tipoViga) {
    case VPLANA:
    case VPLANA_BOVEDILLA:
    case VPRETENSADA:
    case VTIPO_6:
    case VTIPO_7:
    case VTIPO_26:
    case VTIPO_27:
    case BABACO:
    case VPIL_PANTALLA:
        return FALSO;
    case VCELOSIA:
    case VCIMENTACION:
        // Zero means that the beam has no depth of its own to compare, so it cannot fall short.
        if (sec->canto == 0.) return FALSO;
        [[fallthrough]];
    case VT_CANTOF:
    case VT_INV_CANTOF:
    case VCAB_COLABORANTE:
        // The margin absorbs rounding: against a slab of 0.30, a depth of 0.25 is short but
        // 0.29996 passes.
        if (sec->canto + 0.00005 < s - i) {
            *cantoNecesario = s - i;
            return CIERTO;
        }
        return FALSO;
    case VMURO_OBRA: {
        ASERTO_TEXTO(sec->desnivel == 0., "vi->secViga.desnivel == 0.");
        const double c = canto_cimentacion_muro(pl, vi);
        if (c >= 0. && ES_MENOR(c, s - i)) {
            *cantoNecesario = s - i;
            return CIERTO;
        }
        return FALSO;
    }
    default:
        ERROR_INTERNO();
        return FALSO;
    }
}

// Drop below the flange or slab that follows from the section alone, without looking at panels. It
// handles only the types listed; vi_descuelgue deals with the T beams and VCAB_COLABORANTE itself.
double vi_descuelgue_tipo(const viga_t *vi)
{
    ASERTO_TEXTO(vi != NULL, "vi");
    if (vi == NULL) return 0.0;
    const datosSeccionViga *sec = &vi->secViga;
    // There is no plan argument, so the height is read from vdefObra, and only when the section
    // has a flange on some side.
    const double bov = (sec->hayAlaIzq || sec->hayAlaDer) ? obra_altura_bovedilla_rebajada(&vdefObra) : 0.0;
    switch (sec->tipoViga) {
    case VPLANA_BOVEDILLA:
    case VCELOSIA: return bov;
    case VPRETENSADA: return bov + sec->descuelgue;
    // With a flange, depth 0.60 and flange depth 0.25 leave 0.35; without flanges there is no
    // drop.
    case VCIMENTACION: return (sec->alaIzq == 0. && sec->alaDer == 0.) ? 0.0 : sec->canto - sec->cantoAla;
    case VMURO_OBRA: return 0.0;
    default: ERROR_INTERNO(); return 0.0;
    }
}

// Returns the web width and puts the drop in *desc, which stays 0 for walls and for types without
// depth.
double vi_descuelgue(planta_uni_t *pl, viga_t *vi, double *desc)
{
    ASERTO_TEXTO(vi && desc, "vi && desc");
    double d0;
    if (desc == NULL) desc = &d0;
    *desc = 0.0;
    if (vi == NULL) return 0.0;
    const datosSeccionViga *sec = &vi->secViga;
    const int t = sec->tipoViga;
    double alma = sec->ancho;
    if (t == VMURO_OBRA) {
        const datosMuro *m = sec->datos;
        // The width of a wall beam with data includes its flanges, so both are taken off to leave
        // the web.
        alma = vi_ancho(vi) - (m != NULL ? vi_ala_izquierda(vi) + vi_ala_derecha(vi) : 0.0);
        return alma;
    }
    if (!vi_tipo_con_canto(t)) return alma;
    if (t == VT_CANTOF || t == VT_INV_CANTOF || t == VCAB_COLABORANTE) {
        if (sec->cantoAla != 0. && (sec->alaIzq > 0. || sec->alaDer > 0.)) {
            *desc = sec->canto - sec->cantoAla;
        } else {
            // Without a usable flange the drop is what the slab leaves free: depth 0.60, slab 0.30
            // and desnivel 0.10 give 0.20. A negative desnivel is not added back, and a beam
            // shallower than the slab gives 0.
            double s, i, des, cf;
            vi_cotas_bas(pl, vi, &s, &i, &des, &cf);
            if (cf != 0.) {
                *desc = sec->canto - cf - (des > 0. ? des : 0.0);
                if (*desc < 0.) *desc = 0.0;
            }
        }
    } else {
        *desc = vi_descuelgue_tipo(vi);
    }
    return alma;
}

// Depth less the larger of the two covers, which are divided by 100 to match: depth 0.60 and
// covers 4 and 5 give 0.55. For a base beam the unrounded wall foundation depth replaces the
// total.
double vi_canto_util(planta_uni_t *pl, viga_t *vi)
{
    double canto = vi_canto_total(pl, vi);
    const double cm = canto_cimentacion_muro(pl, vi);
    if (cm >= 0.) canto = cm;
    const BOOL cim = vi_es_viga_cimentacion(vi, obra_de(pl));
    const double rec = fmax(vdef_recubrimiento_mecanico(2, cim), vdef_recubrimiento_mecanico(1, cim));
    return canto - rec / 100.0;
}

/* ---------------------------------------------------------------- panel checks */

BOOL vi_panyo_cuenta_colaborante(const viga_t *vi, const trozo_viga_t *trv, const panyo_t *pa)
{
    ASERTO(vi != NULL && vi->secViga.tipoViga == VCAB_COLABORANTE);
    ASERTO(trv != NULL && trv->viga == vi);
    if (vi == NULL || trv == NULL) return FALSO;
    // A panel on both sides has no single side to test, so it counts whatever the flanges are.
    if (trv->panyo1 == pa && trv->panyo2 == pa) return CIERTO;
    switch (trv_lado_de_panyo(trv, pa, CIERTO)) {
    case LADO_TRV_IZQ: return vi->secViga.alaIzq > 0.;
    case LADO_TRV_DER: return vi->secViga.alaDer > 0.;
    default: ERROR_INTERNO(); return FALSO;
    }
}

// CIERTO when no panel counts for the beam, or when those that count do not share the same upper
// and lower faces. Other beam types give FALSO.
BOOL vi_colaborante_incorrecta(planta_uni_t *pl, viga_t *vi)
{
    if (vi == NULL || vi->secViga.tipoViga != VCAB_COLABORANTE) return FALSO;
    std::vector<panyo_t *> vistos;
    for (uint16_t k = 0; vi->trozos_viga != NULL && k < vi->num_trozos_viga; k++) {
        trozo_viga_t *t = vi->trozos_viga[k];
        for (panyo_t *pa : {t->panyo1, t->panyo2}) {
            if (pa == NULL || pa_hueco(pa) || !vi_panyo_cuenta_colaborante(vi, t, pa)) continue;
            bool esta = false;
            // A panel may border several pieces; keeping each once avoids working out its levels
            // again.
            for (panyo_t *v : vistos) esta = esta || v == pa;
            if (!esta) vistos.push_back(pa);
        }
    }
    if (vistos.empty()) return CIERTO;
    double s0, i0;
    // All are compared with the first: 0.00/-0.30 beside 0.00/-0.25 is already CIERTO, because
    // both faces must agree.
    pa_cotas_caras(pl, vistos[0], &s0, &i0);
    for (size_t k = 1; k < vistos.size(); k++) {
        double s, i;
        pa_cotas_caras(pl, vistos[k], &s, &i);
        if (!SON_IGUALES(s, s0) || !SON_IGUALES(i, i0)) return CIERTO;
    }
    return FALSO;
}

BOOL trv_forjados_a_distinto_nivel(planta_uni_t *pl, trozo_viga_t *trv)
{
    ASERTO_PUNTERO(trv);
    if (trv == NULL || trv->panyo1 == NULL || trv->panyo2 == NULL || pa_hueco(trv->panyo1) || pa_hueco(trv->panyo2))
        return FALSO;
    lados_t l;
    lados_inicia(&l);
    acumula_trozo(pl, trv, NULL, CIERTO, &l);
    ASERTO(l.hay[0] && l.hay[1]);
    if (!(l.hay[0] && l.hay[1])) return FALSO;
    ASERTO(!SON_IGUALES(l.sup[0], l.inf[0]) && !SON_IGUALES(l.sup[1], l.inf[1]));
    return ES_MAYOR(l.inf[0], l.sup[1]) || ES_MAYOR(l.inf[1], l.sup[0]);
}

// Looks first across each piece, then along the beam, comparing the slab ranges of each pair of
// pieces, neighbours or not.
BOOL vi_forjados_a_distinto_nivel(planta_uni_t *pl, viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL || vi->trozos_viga == NULL) return FALSO;
    const uint16_t n = vi->num_trozos_viga;
    std::vector<double> sup(n), inf(n);
    std::vector<bool> vale(n);
    for (uint16_t k = 0; k < n; k++) {
        if (trv_forjados_a_distinto_nivel(pl, vi->trozos_viga[k])) return CIERTO;
        vi_cotas_forjado(pl, vi->trozos_viga[k], vi, &sup[k], &inf[k], NULL, FALSO);
        // Leaves out ranges of no thickness, such as a piece without panels when cantoPlb2 is 0.
        vale[k] = sup[k] > inf[k];
    }
    for (uint16_t a = 0; a < n; a++)
        for (uint16_t b = (uint16_t)(a + 1); b < n; b++)
            if (vale[a] && vale[b] && (ES_MAYOR(inf[a], sup[b]) || ES_MAYOR(inf[b], sup[a]))) return CIERTO;
    return FALSO;
}

// lado is 0 for left and 1 for right. The panel must border the beam, or the assertion fails. One
// matching piece is enough, so the search goes on past pieces that have the panel on the other
// side.
BOOL vi_panyo_en_lado(const viga_t *vi, const panyo_t *pa, int lado)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return FALSO;
    BOOL algun = FALSO;
    for (uint16_t k = 0; vi->trozos_viga != NULL && k < vi->num_trozos_viga; k++) {
        const trozo_viga_t *t = vi->trozos_viga[k];
        if (t->panyo1 != pa && t->panyo2 != pa) continue;
        algun = CIERTO;
        if (t->panyo1 == pa && t->panyo2 == pa) return CIERTO;
        const int32_t l = trv_lado_de_panyo(t, pa, CIERTO);
        ASERTO(l != LADO_TRV_NO_ASIGNADO);
        if ((lado == 0 && l == LADO_TRV_IZQ) || (lado == 1 && l == LADO_TRV_DER)) return CIERTO;
    }
    ASERTO_TEXTO(algun, "algun");
    return FALSO;
}

// Tells whether a panel on a flanged side lies wholly beside the web, beyond the flange; *entre
// instead reports one that crosses the flange face. The two exclude each other, and a panel within
// the flange depth gives neither.
BOOL vi_panyo_en_descuelgue(planta_uni_t *pl, panyo_t *pa, viga_t *vi, BOOL *entre)
{
    BOOL e0;
    if (entre == NULL) entre = &e0;
    *entre = FALSO;
    ASERTO_PUNTERO(vi);
    if (vi == NULL || pa == NULL) return FALSO;
    const datosSeccionViga *sec = &vi->secViga;
    if (!vi_tipo_descolgada(sec->tipoViga) || sec->cantoAla == 0.) return FALSO;
    const BOOL enLado = (sec->alaIzq > 0. && vi_panyo_en_lado(vi, pa, 0)) ||
                        (sec->alaDer > 0. && vi_panyo_en_lado(vi, pa, 1));
    if (!enLado) return FALSO;
    double ps, pi;
    pa_cotas_caras(pl, pa, &ps, &pi);
    double s, i, d, c;
    vi_cotas_bas(pl, vi, &s, &i, &d, &c);
    BOOL enDesc;
    if (vi_tipo_ala_inferior(sec->tipoViga)) {
        // Flange at the bottom: its upper face is the limit, and the web is above it.
        const double f = i + sec->cantoAla;
        *entre = (pi + 0.00005 < f && ps - 0.00005 > f) ? CIERTO : FALSO;
        enDesc = pi + 0.00005 > f ? CIERTO : FALSO;
    } else {
        // Flange at the top: with top 0.00 and flange 0.20 the limit is -0.20. A panel 0.00/-0.30
        // sets *entre, -0.20/-0.45 lies in the drop, and 0.00/-0.20 does neither.
        const double f = s - sec->cantoAla;
        *entre = (ps - 0.00005 > f && pi + 0.00005 < f) ? CIERTO : FALSO;
        enDesc = ps - 0.00005 < f ? CIERTO : FALSO;
    }
    if (*entre || enDesc) ASERTO(*entre != enDesc);
    return enDesc;
}

// Does not stop at the first hit, because *entre gathers over all panels. Here both answers can be
// CIERTO at once, coming from different panels.
BOOL vi_hay_panyo_en_descuelgue(planta_uni_t *pl, viga_t *vi, BOOL *entre)
{
    BOOL e0;
    if (entre == NULL) entre = &e0;
    *entre = FALSO;
    ASERTO_PUNTERO(vi);
    if (vi == NULL || !vi_tipo_descolgada(vi->secViga.tipoViga) || vi->secViga.cantoAla == 0.) return FALSO;
    BOOL hay = FALSO;
    for (uint16_t k = 0; vi->trozos_viga != NULL && k < vi->num_trozos_viga; k++) {
        trozo_viga_t *t = vi->trozos_viga[k];
        for (panyo_t *pa : {t->panyo1, t->panyo2}) {
            if (pa == NULL || pa_hueco(pa)) continue;
            BOOL e = FALSO;
            if (vi_panyo_en_descuelgue(pl, pa, vi, &e)) hay = CIERTO;
            if (e) *entre = e;
        }
    }
    return hay;
}
