// intm.cpp - wall checks across floor groups.
#define MODULO_FUENTE "intm (ceGEN)"

#include "intm.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "contmur.h"
#include "dlginfo.h"
#include "velkspy.h"
#include "murobra.h"
#include "obra.h"
#include "planta.h"
#include "plantesp.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"

#define INTM_TEXTO_MURO 99
// Serves both as a distance between coordinates and as a fraction along a segment.
#define INTM_TOLERANCIA 1e-08

// The deletion used by the check on opening; while it is NULL that check only reports.
static intm_borra_muro_t s_borrarMuro = NULL;
static void *s_ctxBorrarMuro = NULL;

/* ---------------------------------------------------------------- helpers */

static void texto_extremos(const punto_t &o, const punto_t &e, char *buf, size_t n)
{
    // Cut to the buffer if too long. With two decimals, ends that differ by a millimetre can read
    // the same in a message.
    snprintf(buf, n, "(%.2f, %.2f) - (%.2f, %.2f)", o.x, o.y, e.x, e.y);
}

static bigpilar_t *pilar_de(apoyo_t *ap)
{
    return ap != NULL && ap_tipo(ap) == APO_PILAR ? (bigpilar_t *)ap_elemento(ap) : NULL;
}

// The floors' indexes of wall beams for one full check, made on demand and
// dropped whenever a deletion changes the floors.
struct indices_t {
    // One entry per group number, NULL until first asked for; the indexes belong to this struct.
    std::vector<contmur_indice_t *> v;
    explicit indices_t(size_t n) : v(n, NULL) {}
    ~indices_t() { vacia(); }
    // Each entry goes back to NULL, so the next request builds an index from the floor as it then
    // stands.
    void vacia()
    {
        for (contmur_indice_t *&i : v) {
            contmur_indice_libera(i);
            i = NULL;
        }
    }
    const contmur_indice_t *de(uint16_t g, const planta_uni_t *pl)
    {
        // A group beyond the table or without a floor has no index, and NULL is passed on to the
        // chain search.
        if (g >= v.size() || pl == NULL) return NULL;
        if (v[g] == NULL) v[g] = contmur_indice_crea(pl);
        return v[g];
    }
};

/* ---------------------------------------------------------------- ends of a wall */

BOOL intm_ajusta_punto_extremo(const punto_t *ref, punto_t *p, planta_uni_t *pl)
{
    ASERTO(ref && p);
    // p_igual sets the wider tolerance: points it tells apart are a real displacement and nothing
    // is moved.
    if (ref == NULL || p == NULL || !p_igual(ref, p)) return FALSO;
    // Already the same for practical purposes, so the floor is not marked as changed: a gap of
    // 5e-09 is left as it is.
    if (fabs(ref->x - p->x) <= INTM_TOLERANCIA && fabs(ref->y - p->y) <= INTM_TOLERANCIA) return CIERTO;
    *p = *ref;
    pl_asigna_hayCambios(pl, 1);
    return CIERTO;
}

// Keeps in proy_pil the stretch covered so far by the columns at one end of a wall. A new
// projection must overlap that stretch and may lengthen it; extremo, when given, must lie on it.
// The points in proy_pil are copies that the caller releases.
BOOL intm_acumula_proyeccion(punto_t *proy_pil[2], punto_t *proy_pil_act[2], const punto_t *extremo)
{
    ASERTO_PUNTERO(proy_pil);
    if (proy_pil == NULL) return FALSO;
    if (proy_pil[0] == NULL) {
        if (proy_pil_act != NULL && proy_pil_act[0] != NULL && proy_pil_act[1] != NULL) {
            // Copied because the caller releases its own pair after each group.
            proy_pil[0] = p_copia(proy_pil_act[0]);
            proy_pil[1] = p_copia(proy_pil_act[1]);
        }
    } else {
        ASERTO_PUNTERO(proy_pil[1]);
        ASERTO(extremo || proy_pil_act);
        if (proy_pil[1] == NULL) return FALSO;
        if (proy_pil_act != NULL && proy_pil_act[0] != NULL && proy_pil_act[1] != NULL) {
            const punto_t *a = proy_pil_act[0], *b = proy_pil_act[1];
            // Positions along the stretch so far, 0 at its first point and 1 at its second. With a
            // stretch from 0 to 0.4, a projection from 0.3 to 0.6 gives 0.75 and 1.5: they
            // overlap, and the second point moves to 0.6.
            double t0 = p_posicion_relativa_al_segmento(a, proy_pil[0], proy_pil[1]);
            double t1 = p_posicion_relativa_al_segmento(b, proy_pil[0], proy_pil[1]);
            // Put in order along the stretch, since the new pair may come in the opposite sense.
            if (t0 > t1) {
                const double t = t0;
                t0 = t1;
                t1 = t;
                const punto_t *q = a;
                a = b;
                b = q;
            }
            // Apart from the stretch: a projection from 0.5 to 0.8 against 0 to 0.4 starts at
            // 1.25. The stretch is left unchanged.
            if (t1 < INTM_TOLERANCIA || t0 > 1.00000001) return FALSO;
            // Both positions were worked out beforehand, so replacing the first point does not
            // disturb the test for the second.
            if (t0 < 0.0) {
                p_libera(proy_pil[0]);
                proy_pil[0] = p_copia(a);
            }
            if (t1 > 1.0) {
                p_libera(proy_pil[1]);
                proy_pil[1] = p_copia(b);
            }
        }
    }
    // With no projection gathered yet there is nothing to hold the point against, and it passes.
    if (extremo != NULL && proy_pil[0] != NULL && proy_pil[1] != NULL &&
        !p_contenido(extremo, proy_pil[0], proy_pil[1]))
        return FALSO;
    return CIERTO;
}

// What one end of a wall has seen over the groups walked so far.
namespace {
struct extremo_t {
    punto_t primero{0, 0};
    BOOL hayPrimero = FALSO;
    punto_t libre{0, 0};   // the reference of a free end
    BOOL hayLibre = FALSO;
    // Own copies, released by the destructor; both are set or neither is.
    punto_t *proy[2] = {NULL, NULL};
    ~extremo_t()
    {
        if (proy[0] != NULL) p_libera(proy[0]);
        if (proy[1] != NULL) p_libera(proy[1]);
    }
    // A free end takes precedence, as it fixes an exact point, while at a column the end may vary
    // within the projection.
    const punto_t &referencia() const { return hayLibre ? libre : primero; }
};
}   // namespace

// One end at support ap, p its point (moved onto the reference when it
// differs by less than the point tolerance); q the point of the other end.
static BOOL comprueba_extremo(extremo_t &x, apoyo_t *ap, punto_t *p, const punto_t *q, planta_uni_t *pl)
{
    bigpilar_t *bp = pilar_de(ap);
    if (bp != NULL) {
        // The first point seen is kept even if later groups have a free end; it is what
        // muro_desplazado hands back.
        if (!x.hayPrimero && !x.hayLibre) {
            x.primero = *p;
            x.hayPrimero = CIERTO;
        }
        double c = 1.0, s = 0.0;
        mt_parametros_segmento(p->x, p->y, q->x, q->y, NULL, &c, &s, MODULO_FUENTE, __LINE__);
        punto_t *act[2] = {NULL, NULL};
        bp_proyeccion(bp, p, q, c, s, act);
        // A free end met in an earlier group must also lie on the stretch once this column has
        // been added.
        const BOOL ok = intm_acumula_proyeccion(x.proy, act, x.hayLibre ? &x.libre : NULL);
        for (punto_t *a : act)
            if (a != NULL) p_libera(a);
        return ok;
    }
    // A free end adds no projection, but must fall on the stretch left by the columns of earlier
    // groups.
    if (!intm_acumula_proyeccion(x.proy, NULL, p)) return FALSO;
    if (!x.hayLibre) {
        x.libre = *p;
        x.hayLibre = CIERTO;
        if (!x.hayPrimero) {
            x.primero = *p;
            x.hayPrimero = CIERTO;
        }
        return CIERTO;
    }
    // Later free ends must match the first one; a tiny difference is removed by moving this point,
    // which alters the floor.
    return intm_ajusta_punto_extremo(&x.libre, p, pl);
}

// Walks the groups of the wall upwards, comparing each end with what the earlier groups left in xo
// and xe, and stops at the first group that does not fit. Groups without a usable chain are passed
// over.
static uint16_t muro_desplazado(muro_t *muro, obra_t *obra, punto_t *org, punto_t *ext, BOOL avisoPropio,
                                const char *msg, indices_t *indices)
{
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return 0;
    if (!avisoPropio) ASERTO_TEXTO(msg == NULL, "msgMuroDesplazado == NULL");
    uint16_t gpi = 0, gpf = 0;
    mur_grupos(muro, &gpi, &gpf);
    extremo_t xo, xe;
    uint16_t desplazado = 0;
    punto_t p0{0, 0}, p1{0, 0};
    uint16_t gFallo = 0;
    for (uint16_t g = gpi; g <= gpf && !desplazado; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        if (pl == NULL || !intm_hay_vigas_de_muro(pl_vigas(pl), mur_id(muro))) continue;   // reported as broken
        apoyo_t *primero = NULL, *ultimo = NULL;
        lista_t *c = contmur_vigas_muro_indice(indices != NULL ? indices->de(g, pl) : NULL, muro, pl, USHRT_MAX,
                                               obra, &primero, &ultimo, NULL, NULL, NULL);
        if (c == NULL) continue;
        // The chain was wanted only for its two end supports, which are still used after the list
        // is dropped.
        l_destruir(c);
        punto_t *a = ap_punto(primero), *b = ap_punto(ultimo);
        if (a == NULL || b == NULL) continue;
        // Copies taken before the checks, since these may move a or b; each end is thus compared
        // using the other's position as it was.
        p0 = *a;
        p1 = *b;
        BOOL ok = comprueba_extremo(xo, primero, a, &p1, pl);
        if (ok) ok = comprueba_extremo(xe, ultimo, b, &p0, pl);
        // Read again so that the message shows the points after any move.
        p0 = *a;
        p1 = *b;
        if (!ok) {
            desplazado = 1;
            gFallo = g;
        }
    }
    if (desplazado) {
        if (!xo.hayPrimero) xo.primero = p0, xo.hayPrimero = CIERTO;
        if (!xe.hayPrimero) xe.primero = p1, xe.hayPrimero = CIERTO;
        const punto_t ro = xo.referencia(), re = xe.referencia();
        // With its own notice the caller's text leads the message; if that text is NULL, the
        // displacement is answered but not shown.
        if (!avisoPropio)
            di_DlogError("#1398#", 0, p0.x, p0.y, p1.x, p1.y, (unsigned)gFallo, ro.x, ro.y, re.x, re.y);
        else if (msg != NULL)
            di_DlogError("#1443#", 0, msg, p0.x, p0.y, p1.x, p1.y, (unsigned)gFallo, ro.x, ro.y, re.x, re.y);
    }
    // The first points seen, not the references of the message; both stay at (0, 0) when no group
    // had a chain to check.
    if (org != NULL) *org = xo.primero;
    if (ext != NULL) *ext = xe.primero;
    return desplazado;
}

uint16_t intm_muro_desplazado(muro_t *muro, obra_t *obra, punto_t *org, punto_t *ext, BOOL avisoPropio,
                              const char *msgMuroDesplazado)
{
    return muro_desplazado(muro, obra, org, ext, avisoPropio, msgMuroDesplazado, NULL);
}

/* ---------------------------------------------------------------- beams */

uint16_t intm_viga_muro_en_pantalla(viga_t *vi, planta_uni_t *pl, BOOL entrando)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return 0;
    ASERTO(vi_tipo(vi) == VMURO_OBRA);
    apoyo_t *ap = NULL;
    // The origin goes first and the far end is tried only if the origin does not qualify, so a
    // beam gives one message at most.
    if (vi_apoyo_origen(vi) != NULL && ap_pantalla(vi_apoyo_origen(vi), pl) != NULL) ap = vi_apoyo_origen(vi);
    else if (vi_apoyo_extremo(vi) != NULL && ap_pantalla(vi_apoyo_extremo(vi), pl) != NULL)
        ap = vi_apoyo_extremo(vi);
    if (ap == NULL) return 0;
    const punto_t *p = ap_punto(ap);
    di_DlogError(entrando ? "#1399#" : "#1400#", 0, p != NULL ? p->x : 0.0, p != NULL ? p->y : 0.0,
                 (unsigned)pl_nGrupo_planta(pl));
    return 1;
}

// Stops at the first match. The checks call it before searching for the chain, so a group with no
// beam of the wall is settled early.
BOOL intm_hay_vigas_de_muro(const lista_t *vigas, uint16_t idMuro)
{
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        if (vi->secViga.tipoViga == VMURO_OBRA && vi->secViga.datos != NULL && vi->secViga.datos->idMuro == idMuro)
            return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- shared column lines */

BOOL intm_comparten_pilares(array_t *pilares1, array_t *pilares2)
{
    if (pilares1 == NULL || pilares2 == NULL) return FALSO;
    // One column in common is allowed, as where two walls meet: {3, 4, 5} and {5, 6} pass, {3, 4,
    // 5} and {4, 5} do not. A number repeated in pilares1 would count twice, which anyade_pilar
    // prevents.
    uint32_t comunes = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(pilares1); i++)
        if (arr_ExisteUShort(pilares2, arr_GetUShort(pilares1, i), NULL, NULL)) comunes++;
    return comunes > 1 ? CIERTO : FALSO;
}

// Takes a void pointer so that it can serve as the release function of the whole table; the column
// array goes with its record.
void intm_libera_registro_muro(void *registro)
{
    intm_registro_muro_t *r = (intm_registro_muro_t *)registro;
    if (r == NULL) return;
    if (r->pilares != NULL) arr_Destruir(r->pilares);
    mem_free(r->texto);
    mem_free(r);
}

// Compares a wall with those already in the table and then adds it, so each pair is met once. It
// takes over pilares whatever the answer: the caller must not release the array afterwards.
uint16_t intm_comprueba_pilares_compartidos(array_t *pilares, const char *texto, uint16_t gpi, uint16_t gpf,
                                            array_t *tabla)
{
    ASERTO_PUNTERO(tabla);
    uint16_t ok = 1;
    for (uint32_t i = 0; tabla != NULL && i < arr_GetNumElementos(tabla); i++) {
        intm_registro_muro_t *r = (intm_registro_muro_t *)arr_GetPuntero(tabla, i);
        const BOOL solapa = (gpi >= r->gpi && gpi <= r->gpf) || (gpf >= r->gpi && gpf <= r->gpf);
        if (solapa && intm_comparten_pilares(pilares, r->pilares)) {
            di_DlogError("Debido al modelo estructural utilizado, no se permite la introduccion de los muros %s y "
                         "%s entre los mismos elementos lineales.",
                         0, r->texto != NULL ? r->texto : "", texto != NULL ? texto : "");
            ok = 0;
            // One clash is enough; the wall is reported against the first one found.
            break;
        }
    }
    // Recorded even after a clash, so that later walls are compared with this one too.
    intm_registro_muro_t *r = (intm_registro_muro_t *)mem_calloc(1, sizeof(intm_registro_muro_t));
    r->pilares = pilares;
    const size_t n = texto != NULL ? strlen(texto) : 0;
    // The text is copied because the caller's buffer lasts only for one wall; a NULL text is kept
    // as an empty one.
    r->texto = (char *)mem_malloc(n + 1);
    if (n > 0) memcpy(r->texto, texto, n);
    r->texto[n] = '\0';
    r->gpi = gpi;
    r->gpf = gpf;
    if (tabla != NULL) arr_AnyadirPuntero(tabla, r);
    else intm_libera_registro_muro(r);
    return ok;
}

/* ---------------------------------------------------------------- the full check */

static void anyade_pilar(apoyo_t *ap, array_t *pilares)
{
    bigpilar_t *bp = pilar_de(ap);
    // Columns that belong to a pantalla do not count towards the lines shared by two walls.
    if (bp == NULL || bp_es_de_pantalla(bp)) return;
    const uint16_t n = bp_glpilar(bp);
    if (!arr_ExisteUShort(pilares, n, NULL, NULL)) arr_AnyadirUShort(pilares, n);
}

static BOOL fuera_de_linea(const punto_t *p, const punto_t &o, const punto_t &e)
{
    double x3 = 0.0, y3 = 0.0;
    // A missing point is taken as being on the line.
    return p != NULL && mt_distancia_punto_recta(p->x, p->y, o.x, o.y, e.x, e.y, &x3, &y3) > INTM_TOLERANCIA;
}

// Step 1: beams of walls the job lacks, group by group.
static uint16_t vigas_huerfanas(obra_t *obra, BOOL borrar, void *ctx, intm_borra_muro_t borra, indices_t &indices)
{
    uint16_t fallo = 0;
    // Needed for the walk to end: it restarts after each deletion, and beams that a deletion left
    // behind would otherwise be asked for again without end.
    std::set<uint16_t> pedidos;   // identifiers already handed to the deletion
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        if (pl == NULL) continue;
        nodo_lista_t *n = l_primero(pl_vigas(pl));
        while (n != NULL) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            if (vi->secViga.tipoViga == VMURO_OBRA && vi->secViga.datos != NULL) {
                const uint16_t id = vi->secViga.datos->idMuro;
                if (mur_busca_muro(id, obra_muros(obra)) == NULL && pedidos.count(id) == 0) {
                    fallo = 1;
                    // When only reporting, nothing is put in pedidos, so the message comes once
                    // for each stray beam.
                    di_DlogError("#1243#", 0, (unsigned)id);
                    if (borrar) {
                        pedidos.insert(id);
                        borra(id, obra, ctx, 0);
                        indices.vacia();
                        // The deletion may have released this node, so the walk starts again from
                        // the head of the list.
                        n = l_primero(pl_vigas(pl));
                        continue;
                    }
                }
            }
            n = l_siguiente(n, pl_vigas(pl));
        }
    }
    return fallo;
}

// Runs the whole check: first the beams whose wall is missing, then each wall group by group, and
// last its displacement and the columns it shares with earlier walls. Answers 1 if anything
// failed, even if it was put right by a deletion.
uint16_t intm_comprueba_muros(obra_t *obra, BOOL borrar, void *ctx, intm_borra_muro_t func_borrar_muro_completo)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return 0;
    if (borrar) ASERTO_PUNTERO(func_borrar_muro_completo);
    else ASERTO(func_borrar_muro_completo == NULL);
    // Without a function to call, the check goes on in report mode.
    if (borrar && func_borrar_muro_completo == NULL) borrar = FALSO;
    // Shared by all the walls, so a floor is indexed once unless a deletion intervenes. The extra
    // entry is for group numbers running from 0 to numGrupos inclusive.
    indices_t indices((size_t)obra->numGrupos + 1);
    uint16_t fallo = vigas_huerfanas(obra, borrar, ctx, func_borrar_muro_completo, indices);

    array_t *tabla = arr_Crear(0, elem_PUNTERO, 0);
    array_t *muros = obra_muros(obra);
    uint32_t num = muros != NULL ? arr_GetNumElementos(muros) : 0;
    for (uint32_t i = 0; i < num; i++) {
        muro_t *muro = (muro_t *)arr_GetPuntero(muros, i);
        array_t *pilares = arr_Crear(0, elem_U_SHORT, 0);
        // Rewritten at every sound group, so after the loop it holds the ends in the last group
        // walked.
        char texto[INTM_TEXTO_MURO] = "";
        uint16_t gpi = 0, gpf = 0;
        mur_grupos(muro, &gpi, &gpf);
        const uint16_t id = mur_id(muro);
        punto_t mo{0, 0}, me{0, 0};
        mur_puntos(&mo, &me, muro);
        const BOOL sinVinculacion = mur_tipo_cimentacion(muro) == MURO_SIN_VINCULACION_EXTERIOR;
        // existe turns false only when the wall has really left the job's array; a broken wall
        // that is merely reported still goes through the later steps.
        BOOL existe = CIERTO, cambiado = FALSO, pantallaVista = FALSO;
        for (uint16_t g = gpi; g <= gpf; g++) {
            planta_uni_t *pl = ple_grupo_numero_bas(g);
            lista_t *cadena = NULL;
            uint16_t quedan = 0;
            punto_t o{0, 0}, e{0, 0};
            BOOL roto = pl == NULL || !intm_hay_vigas_de_muro(pl_vigas(pl), id);
            if (!roto) {
                cadena = contmur_vigas_muro_indice(indices.de(g, pl), muro, pl, USHRT_MAX, obra, NULL, NULL, &o, &e,
                                                   &quedan);
                // Beams of the wall left outside the chain make it broken as much as having no
                // chain at all.
                roto = cadena == NULL || quedan != 0;
                for (nodo_lista_t *n = cadena != NULL ? l_primero(cadena) : NULL; n != NULL && !roto;
                     n = l_siguiente(n, cadena)) {
                    viga_t *vi = (viga_t *)l_dato(n);
                    const punto_t *a = ap_punto(vi_apoyo_origen(vi)), *b = ap_punto(vi_apoyo_extremo(vi));
                    // A beam whose two ends coincide has no length and also breaks the wall.
                    if (a != NULL && b != NULL && p_igual(a, b)) roto = CIERTO;
                }
            }
            if (roto) {
                // Released here because the break below skips the release at the end of the loop.
                if (cadena != NULL) l_destruir(cadena);
                fallo = 1;
                di_DlogError("#1243#", 0, (unsigned)id);
                if (borrar) {
                    func_borrar_muro_completo(id, obra, ctx, 0);
                    // The indexes describe the floors before the deletion and must not serve the
                    // walls that follow.
                    indices.vacia();
                    muros = obra_muros(obra);
                    const uint32_t ahora = muros != NULL ? arr_GetNumElementos(muros) : 0;
                    if (mur_busca_muro(id, muros) == NULL && ahora < num) {
                        // The next wall has slid into this position: deleting wall 2 of 5 leaves i
                        // = 1, and the loop's step brings it back to 2. At i = 0 the unsigned
                        // value wraps round and returns to 0.
                        i--;
                        num = ahora;
                        existe = FALSO;
                    }
                }
                break;
            }
            texto_extremos(o, e, texto, sizeof texto);
            const uint16_t npl = vdef_planta_activa_grupo(g);
            for (nodo_lista_t *n = l_primero(cadena); n != NULL; n = l_siguiente(n, cadena)) {
                viga_t *vi = (viga_t *)l_dato(n);
                BOOL fuera = FALSO;
                for (uint16_t k = 0; vi->trozos_viga != NULL && k < vi->num_trozos_viga; k++) {
                    trozo_viga_t *t = vi->trozos_viga[k];
                    if (t == NULL) continue;
                    // The pieces follow one another, so the origin of the first and the far end of
                    // each cover every point: three pieces, four points.
                    if (k == 0) {
                        fuera = fuera || fuera_de_linea(trv_punto_origen(t), mo, me);
                        anyade_pilar(t->apOrg, pilares);
                    }
                    fuera = fuera || fuera_de_linea(trv_punto_extremo(t), mo, me);
                    // Runs for every piece even once the beam is known to be off the line, as the
                    // shared column test needs the full set.
                    anyade_pilar(t->apExt, pilares);
                }
                const BOOL anchosIguales = vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, npl, obra, CIERTO);
                // Only noted here; the message is given once for the wall, after all its groups.
                if (fuera || !anchosIguales) {
                    cambiado = CIERTO;
                    fallo = 1;
                }
                // The flag is tested first, so a wall spanning many groups shows this message
                // once.
                if (!pantallaVista && intm_viga_muro_en_pantalla(vi, pl, FALSO)) {
                    pantallaVista = CIERTO;
                    fallo = 1;
                }
            }
            // Ballast is asked of the lowest group alone. Differing values are reported first; a
            // ballast of zero is a fault only if vi_balasto_losas did not set sostenidas.
            if (g == gpi && sinVinculacion) {
                BOOL distintos = FALSO, sostenidas = FALSO;
                const double balasto = vi_balasto_losas(cadena, &distintos, &sostenidas);
                if (distintos) {
                    di_DlogError("#1401#", 0, texto, (unsigned)g);
                    fallo = 1;
                } else if (balasto == 0.0 && !sostenidas) {
                    di_DlogError("#1402#", 0, texto, (unsigned)g);
                    fallo = 1;
                }
            }
            l_destruir(cadena);
        }
        // A wall already marked for redrawing is neither marked nor announced again, though the
        // check still answers a failure.
        if (existe && cambiado && mur_get_rehacer_dibujo(muro) == 0) {
            mur_marca_vigas_de_muro(muro);
            di_DlogError("#1403#", 0, mur_referencia(muro), texto);
        }
        if (!existe) {
            // This array never reached the table, so it is released here.
            arr_Destruir(pilares);
            continue;
        }
        punto_t ro{0, 0}, re{0, 0};
        // Comes after the group walk and may shift free ends slightly; ro and re receive the ends
        // taken from the beams.
        if (muro_desplazado(muro, obra, &ro, &re, FALSO, NULL, &indices)) fallo = 1;
        // Such a wall takes its ends from its beams, in the order that mur_sentido accepts. The
        // marking above has to come first for a change found in this same pass to count.
        if (mur_get_rehacer_dibujo(muro) == REH_POR_VIGAS_DE_MURO) {
            if (mur_sentido(muro, ro, re, NULL)) mur_puntos_orientados(ro, re, muro);
            else mur_puntos_orientados(re, ro, muro);
        }
        // From here the column array belongs to the table.
        if (!intm_comprueba_pilares_compartidos(pilares, texto, gpi, gpf, tabla)) fallo = 1;
    }
    // Releases each record along with its text and its column array.
    arr_DestruirPunteros(tabla, intm_libera_registro_muro);
    return fallo;
}

/* ---------------------------------------------------------------- the deletion slot */

void intm_registra_borrado_muro(intm_borra_muro_t func, void *ctx)
{
    // Replaces any earlier registration; passing NULL clears the context as well, so no stale
    // pointer stays behind.
    s_borrarMuro = func;
    s_ctxBorrarMuro = func != NULL ? ctx : NULL;
}

intm_borra_muro_t intm_borrado_muro_registrado(void)
{
    return s_borrarMuro;
}

uint16_t intm_comprueba_muros_al_abrir(obra_t *obra)
{
    // No deletion to call: the walls are only reported.
    if (s_borrarMuro == NULL) return intm_comprueba_muros(obra, FALSO, NULL, NULL);
    // Broken walls and stray beams are deleted as well as reported, each call receiving the
    // context registered with the function.
    return intm_comprueba_muros(obra, CIERTO, s_ctxBorrarMuro, s_borrarMuro);
}
