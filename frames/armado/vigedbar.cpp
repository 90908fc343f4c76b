// vigedbar.cpp - the frame editor's changes to one frame bar (vigedbar.h).
#include "vigedbar.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "barra.h"
#include "defmath.h"
#include "portico.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigbarra.h"

// Edits a bar held as an array of points, where segment i joins points i and i + 1 and indSegLong
// picks the long one; what lies before it is the origin hook, what lies after it the end hook.
// Length changes take a unit direction from vig_segmento_barra and shift a run of points with
// mueve, so everything beyond the changed segment travels rigidly. vig_cambia_longitud_segmento
// hands the long segment to vig_alarga_barra or vig_acorta_barra, and a zero hook length to
// vig_quita_segmentos_barra. Moving along the frame can carry a bar out of its span, so there
// ajusta_tramo runs after the points have moved.
#define MODULO_FUENTE "vigedbar.cpp (PORTICO)"

static BOOL es_grampo(const struct barra *b) { return b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_GRAMPO; }

// Guards the editors that use points k and k + 1 of the long segment: both must exist, so a bar
// with fewer than two points is refused.
static BOOL con_largo(const struct barra *b)
{
    ASERTO(b != NULL && b->barra.punto != NULL && (uint32_t)b->barra.indSegLong + 1 < b->barra.numPuntos);
    return b != NULL && b->barra.punto != NULL && (uint32_t)b->barra.indSegLong + 1 < b->barra.numPuntos;
}

// Adds f times u to points primero..ultimo, both included. It leaves `modificada` alone, so the
// calling function sets it.
static void mueve(struct barra *b, uint16_t primero, uint16_t ultimo, double f, const struct despl_t &u)
{
    // The counter is wider than ultimo, so it can pass the largest uint16_t value and end the
    // loop; the second test stops at the last point.
    for (uint32_t i = primero; i <= ultimo && i < b->barra.numPuntos; i++) {
        b->barra.punto[i].despl.dl += f * u.dl;
        b->barra.punto[i].despl.dt += f * u.dt;
        b->barra.punto[i].despl.dz += f * u.dz;
    }
}

static BOOL direccion_larga(const struct barra *b, double *largo, struct despl_t *u)
{
    *u = {0, 0, 0};
    *largo = vig_segmento_barra(&b->barra, b->barra.indSegLong, &u->dl, &u->dt, &u->dz);
    // A long segment of no length has no direction to move points along, so callers give up on
    // FALSO.
    return ES_MAYOR_CERO(*largo);
}

// Re-expresses the bar in the first or last span of its extent's range when
// its span lies outside it.
static void ajusta_tramo(struct portico *p, struct barra *b)
{
    uint16_t primero = 0, ultimo = 0;
    vig_tramos_barra(p, b, &primero, &ultimo);
    // The points of a bar share one span, so the first one answers for all of them.
    const uint16_t v = b->barra.punto[0].viga;
    if (v < primero)
        vig_cambia_viga_barra(p, b, primero);
    else if (v > ultimo)
        vig_cambia_viga_barra(p, b, ultimo);
}

// Tested before an edit, on the bar as it arrives: a bar already seated outside its range is
// reported and refused, whereas ajusta_tramo corrects one that the edit itself has carried out.
static BOOL tramo_en_rango(const struct portico *p, const struct barra *b)
{
    uint16_t primero = 0, ultimo = 0;
    vig_tramos_barra(p, b, &primero, &ultimo);
    const uint16_t v = b->barra.punto[0].viga;
    ASERTO_TEXTO(primero <= v && v <= ultimo, "tramo_org <= tramo_barra && tramo_barra <= tramo_ext");
    return primero <= v && v <= ultimo;
}

void vig_desplaza_puntos_barra(struct barra *b, uint16_t primero, uint16_t ultimo, double dl, double dt, double dz)
{
    ASERTO_PUNTERO(b);
    if (b == NULL) return;
    const BOOL rango = primero <= ultimo && ultimo < b->barra.numPuntos;
    ASERTO_TEXTO(rango, "primer_punto <= ultimo_punto && ultimo_punto < barra->barra.numPuntos");
    // A zero vector returns before the flag is set, so a bar that did not move is not marked as
    // modified.
    if (!rango || (dl == 0.0 && dt == 0.0 && dz == 0.0)) return;
    mueve(b, primero, ultimo, 1.0, {dl, dt, dz});
    b->modificada = CIERTO;
}

void vig_desplaza_barra(struct portico *p, struct barra *b, double d)
{
    ASERTO(p != NULL && b != NULL);
    if (p == NULL || b == NULL || b->barra.numPuntos == 0 || !tramo_en_rango(p, b)) return;
    if (d == 0.0) return;
    // The unit vector lies along the frame, so d is the whole displacement and dt and dz stay as
    // they were.
    mueve(b, 0, (uint16_t)(b->barra.numPuntos - 1), d, {1, 0, 0});
    b->modificada = CIERTO;
    // Must follow the move, because the range of spans is taken from the bar's present position.
    ajusta_tramo(p, b);
}

BOOL vig_divide_barra(struct portico *p, const struct barra *b, struct barra *primera, struct barra *segunda,
                      double a, double solape, double margen)
{
    ASERTO(p != NULL && b != NULL && primera != NULL && segunda != NULL);
    if (p == NULL || b == NULL || primera == NULL || segunda == NULL || !con_largo(b)) return FALSO;
    double L = 0;
    struct despl_t u;
    if (!direccion_larga(b, &L, &u)) return FALSO;
    // Both parts within the divided bar's long segment.
    const double s = std::max(solape, 0.0);
    // Each part reaches half the lap beyond the cut, so the cut must leave that much on both
    // sides. With L = 6 and a lap of 0.5, a may run from 0.25 to 5.75; without a lap it must still
    // fall strictly inside the segment.
    const BOOL dentro = ES_MAYOR_IGUAL(a, s / 2) && ES_MENOR_IGUAL(a, L - s / 2) && ES_MAYOR_CERO(a) && ES_MENOR(a, L);
    ASERTO_TEXTO(dentro, "solape / 2 <= long_primera && long_primera <= long_seg - solape / 2");
    if (!dentro) return FALSO;
    const uint16_t k = b->barra.indSegLong;

    vig_copia_barra(primera, b);
    // The first part keeps the origin hook and the long segment, points 0..k + 1, and loses the
    // end hook.
    primera->barra.numPuntos = (uint16_t)(k + 2);
    // The cut end is placed from the start of the long segment: its last point goes back onto
    // point k and then advances a + s / 2. With L = 6, a = 2 and s = 0.5 the first part ends at
    // 2.25.
    primera->barra.punto[k + 1].despl = primera->barra.punto[k].despl;
    mueve(primera, (uint16_t)(k + 1), (uint16_t)(k + 1), a + s / 2, u);
    // The new end is a cut inside the old bar, so the known dimension and the calculated anchorage
    // of the old end no longer apply to it.
    primera->cota_conocida_ext = FALSO;
    primera->ancl_der_calc = 0;
    primera->xext = primera->xorg + a + s / 2;
    primera->modificada = CIERTO;

    vig_copia_barra(segunda, b);
    const uint16_t n = (uint16_t)(b->barra.numPuntos - k);
    // Drops the origin hook by sliding points k onwards to the front; source and destination
    // overlap, hence memmove. The long segment becomes segment 0.
    std::memmove(segunda->barra.punto, segunda->barra.punto + k, n * sizeof *segunda->barra.punto);
    segunda->barra.numPuntos = n;
    segunda->barra.indSegLong = 0;
    segunda->barra.punto[0].despl = segunda->barra.punto[1].despl;
    // Point 0 is placed backwards from the far end, which stays put. With L = 6, a = 2 and s = 0.5
    // it goes back 4.25 and starts at 1.75, so the two parts overlap by 0.5 up to 2.25.
    mueve(segunda, 0, 0, -(s / 2 + L - a), u);
    segunda->cota_conocida_org = FALSO;
    segunda->ancl_izq_calc = 0;
    segunda->xorg = segunda->xext - (s / 2 + L - a);
    segunda->modificada = CIERTO;

    // Seating comes last, since the default span of each part depends on its finished geometry.
    vig_cambia_viga_barra(p, primera, vig_viga_defecto_barra(p, primera, margen));
    vig_cambia_viga_barra(p, segunda, vig_viga_defecto_barra(p, segunda, margen));
    return CIERTO;
}

BOOL vig_incremento_segmento(const struct datos_barra *b, uint16_t s, double l, struct despl_t *v)
{
    ASERTO(b != NULL && v != NULL);
    if (v != NULL) *v = {0, 0, 0};
    if (b == NULL || v == NULL || (uint32_t)s + 1 >= b->numPuntos) return FALSO;
    struct despl_t u = {0, 0, 0};
    const double actual = vig_segmento_barra(b, s, &u.dl, &u.dt, &u.dz);
    // A negative f gives a vector against the segment. From 0.20 to 0.30 along (0, 0, 1) v is (0,
    // 0, 0.10) and the answer CIERTO; from 0.20 to 0.15 v is (0, 0, -0.05) and the answer FALSO.
    const double f = l - actual;
    *v = {u.dl * f, u.dt * f, u.dz * f};
    return f > 0;
}

void vig_alarga_barra(struct barra *b, double inc, const struct despl_t *u, double gi, double ge)
{
    ASERTO(u != NULL);
    if (u == NULL || !con_largo(b)) return;
    ASERTO_TEXTO(ES_MAYOR_CERO(inc), "ES_MAYOR_CERO(incr_longitud)");
    ASERTO_TEXTO(ES_MAYOR_IGUAL_CERO(gi), "ES_MAYOR_IGUAL_CERO(crec_max_izq)");
    ASERTO_TEXTO(ES_MAYOR_IGUAL_CERO(ge), "ES_MAYOR_IGUAL_CERO(crec_max_der)");
    ASERTO_TEXTO(ES_MENOR_IGUAL(inc, gi + ge), "ES_MENOR_IGUAL(incr_longitud, crec_max_izq + crec_max_der)");
    if (!ES_MAYOR_CERO(inc) || !ES_MAYOR_IGUAL_CERO(gi) || !ES_MAYOR_IGUAL_CERO(ge) || !ES_MENOR_IGUAL(inc, gi + ge))
        return;
    // r is the equal share both ends can take and R what remains. With inc = 0.5, gi = 0.1 and ge
    // = 0.6, r is 0.1 and R 0.3; the origin is full, so the end grows 0.4. The check inc <= gi +
    // ge guarantees that the remainder fits at one end.
    const double r = std::min(inc / 2, std::min(gi, ge)), R = inc - 2 * r;
    double org = r, ext = r;
    if (ES_MAYOR_CERO(R)) {
        if (ES_MENOR(r, gi))
            org = r + R;
        else
            ext = r + R;
    }
    const uint16_t k = b->barra.indSegLong;
    if (ES_MAYOR_CERO(org)) {
        // Only an end that really moves loses its known dimension; one without room keeps both its
        // place and its flag.
        b->cota_conocida_org = FALSO;
        mueve(b, 0, k, -org, *u);
    }
    if (ES_MAYOR_CERO(ext)) {
        b->cota_conocida_ext = FALSO;
        mueve(b, (uint16_t)(k + 1), (uint16_t)(b->barra.numPuntos - 1), ext, *u);
    }
    b->modificada = CIERTO;
}

void vig_acorta_barra(struct barra *b, double dec, const struct despl_t *u)
{
    ASERTO(u != NULL);
    if (u == NULL || !con_largo(b)) return;
    ASERTO_TEXTO(ES_MAYOR_CERO(dec), "ES_MAYOR_CERO(decr_long_recta)");
    if (!ES_MAYOR_CERO(dec)) return;
    const uint16_t k = b->barra.indSegLong, ultimo = (uint16_t)(b->barra.numPuntos - 1);
    // With one known end, that end and its flag stay and the other gives up the whole length. For
    // dec = 0.4 and a known end dimension, the origin moves 0.4 inwards; with both or neither
    // known, each end moves 0.2 and both flags are cleared.
    if (b->cota_conocida_org != b->cota_conocida_ext) {
        if (b->cota_conocida_ext)
            mueve(b, 0, k, dec, *u);
        else
            mueve(b, (uint16_t)(k + 1), ultimo, -dec, *u);
    } else {
        mueve(b, 0, k, dec / 2, *u);
        mueve(b, (uint16_t)(k + 1), ultimo, -dec / 2, *u);
        b->cota_conocida_org = b->cota_conocida_ext = FALSO;
    }
    b->modificada = CIERTO;
}

BOOL vig_quita_segmentos_barra(struct barra *b, uint16_t s)
{
    if (!con_largo(b)) return FALSO;
    const uint16_t k = b->barra.indSegLong;
    ASERTO_TEXTO(s != k, "ind_seg != barra->barra.indSegLong");
    ASERTO_TEXTO(s < (uint16_t)(b->barra.numPuntos - 1), "ind_seg < (unsigned short) (barra->barra.numPuntos - 1)");
    if (s == k || s >= b->barra.numPuntos - 1) return FALSO;
    // Past the long segment, cutting the count to s + 1 keeps points 0..s, and point s becomes the
    // new tip.
    if (s > k)
        b->barra.numPuntos = (uint16_t)(s + 1);
    else {
        // Before the long segment, points 0..s go and the rest slide down, so indSegLong drops by
        // the same s + 1. With 5 points, k = 2 and s = 0, 4 points remain and k becomes 1.
        const uint16_t n = (uint16_t)(b->barra.numPuntos - (s + 1));
        std::memmove(b->barra.punto, b->barra.punto + s + 1, n * sizeof *b->barra.punto);
        b->barra.numPuntos = n;
        b->barra.indSegLong = (uint16_t)(k - (s + 1));
    }
    b->modificada = CIERTO;
    return CIERTO;
}

BOOL vig_cambia_longitud_segmento(struct portico *p, struct barra *b, uint16_t s, double nueva, double gi,
                                  double ge)
{
    ASERTO(p != NULL && b != NULL);
    if (p == NULL || b == NULL || !con_largo(b)) return FALSO;
    ASERTO_TEXTO(s < (uint16_t)(b->barra.numPuntos - 1), "ind_seg < (unsigned short) (barra->barra.numPuntos - 1)");
    if (s >= b->barra.numPuntos - 1) return FALSO;
    const uint16_t k = b->barra.indSegLong;
    if (s == k) {
        ASERTO_TEXTO(ES_MAYOR_IGUAL_CERO(gi), "ES_MAYOR_IGUAL_CERO(crec_max_izq)");
        ASERTO_TEXTO(ES_MAYOR_IGUAL_CERO(ge), "ES_MAYOR_IGUAL_CERO(crec_max_der)");
        ASERTO_TEXTO(ES_MAYOR_CERO(nueva), "ES_MAYOR_CERO(nueva_longitud)");
        // Everything is checked before the first point moves, so a refusal leaves the bar
        // untouched.
        if (!ES_MAYOR_CERO(nueva) || !ES_MAYOR_IGUAL_CERO(gi) || !ES_MAYOR_IGUAL_CERO(ge) || !tramo_en_rango(p, b))
            return FALSO;
        double L = 0;
        struct despl_t u;
        if (!direccion_larga(b, &L, &u)) return FALSO;
        if (ES_MAYOR(nueva, L)) {
            // Tested here as well because vig_alarga_barra returns nothing: its refusal would
            // otherwise be reported to the caller as a change.
            if (!ES_MENOR_IGUAL(nueva - L, gi + ge)) {
                ASERTO_TEXTO(FALSO, "ES_MENOR_IGUAL(incr_longitud, crec_max_izq + crec_max_der)");
                return FALSO;
            }
            vig_alarga_barra(b, nueva - L, &u, gi, ge);
        } else {
            ASERTO_TEXTO(ES_MAYOR(L, nueva), "long_seg > nueva_long");
            if (!ES_MAYOR(L, nueva)) return FALSO;
            vig_acorta_barra(b, L - nueva, &u);
        }
        ajusta_tramo(p, b);
        b->modificada = CIERTO;
        return CIERTO;
    }
    if (ES_CERO(nueva)) return vig_quita_segmentos_barra(b, s);
    // A hook segment keeps its direction: a negative length would turn it.
    ASERTO_TEXTO(ES_MAYOR_CERO(nueva), "ES_MAYOR_CERO(nueva_longitud)");
    if (!ES_MAYOR_CERO(nueva)) return FALSO;
    struct despl_t v;
    // The answer is ignored, since it is FALSO for a valid shortening too; the vector itself tells
    // whether anything changes.
    vig_incremento_segmento(&b->barra, s, nueva, &v);
    const BOOL cambia = v.dl != 0.0 || v.dt != 0.0 || v.dz != 0.0;
    ASERTO_TEXTO(cambia, "dl != 0.0 || dt != 0.0 || dz != 0.0");
    if (!cambia) return FALSO;
    // The side facing the long segment stays fixed. A segment before it grows backwards from its
    // first point, hence the minus sign; one after it grows from its last point. The rest of the
    // hook moves along unchanged in shape.
    if (s < k)
        mueve(b, 0, s, -1.0, v);
    else
        mueve(b, (uint16_t)(s + 1), (uint16_t)(b->barra.numPuntos - 1), 1.0, v);
    b->modificada = CIERTO;
    return CIERTO;
}

BOOL vig_fija_longitud_recta(struct barra *b, BOOL al_final, double l)
{
    if (!con_largo(b)) return FALSO;
    double L = 0;
    struct despl_t u;
    if (!direccion_larga(b, &L, &u) || PORT_IGUALES(L, l)) return FALSO;
    const uint16_t k = b->barra.indSegLong;
    // Growth is outwards at either end, so the signs differ: going from L = 5 to l = 6 moves the
    // end by +1 or the origin by -1.
    if (al_final)
        mueve(b, (uint16_t)(k + 1), (uint16_t)(b->barra.numPuntos - 1), l - L, u);
    else
        mueve(b, 0, k, L - l, u);
    b->modificada = CIERTO;
    return CIERTO;
}

BOOL vig_anyade_pata_barra(const struct portico *p, struct barra *b, BOOL origen, double h)
{
    ASERTO(p != NULL && b != NULL);
    if (p == NULL || b == NULL || !con_largo(b)) return FALSO;
    const BOOL sin_pata = !vig_existe_pata_barra(b, origen);
    ASERTO_TEXTO(sin_pata, "!vig_existe_pata_barra(barra, origen)");
    if (!sin_pata) return FALSO;
    BOOL vertical = FALSO, arriba = FALSO;
    struct despl_t dir = {0, 0, 0};
    if (es_grampo(b)) {
        // The legs of a hairpin run along the frame into the span: away from
        // the support whose face it keeps its distance to.
        dir.dl = vig_grampo_cota_org(b) ? 1 : -1;
    } else {
        vig_direccion_pata(b->tipo, p->esCimentacion, &vertical, &arriba);
        ASERTO_TEXTO(vertical, "vertical");
        if (!vertical) return FALSO;
        dir.dz = arriba ? 1 : -1;
    }
    const uint16_t n = b->barra.numPuntos;
    // The array may move here, so pointers to its points taken earlier are no longer valid. All
    // refusals come before this step.
    b->barra.punto = (struct punto *)mem_realloc(b->barra.punto, (n + 1) * sizeof *b->barra.punto);
    b->barra.numPuntos = (uint16_t)(n + 1);
    uint16_t nuevo = n;
    if (origen) {
        std::memmove(b->barra.punto + 1, b->barra.punto, n * sizeof *b->barra.punto);
        // Every point shifts up one place, and the index must follow to keep naming the same
        // segment: a straight bar with k = 0 ends with three points and k = 1.
        b->barra.indSegLong++;
        nuevo = 0;
        // The new point starts as a copy of its neighbour, which gives it the same span, and is
        // then moved h away from it.
        b->barra.punto[0] = b->barra.punto[1];
    } else
        b->barra.punto[n] = b->barra.punto[n - 1];
    mueve(b, nuevo, nuevo, h, dir);
    b->modificada = CIERTO;
    return CIERTO;
}

BOOL vig_quita_pata_barra(struct barra *b, BOOL origen)
{
    if (!con_largo(b)) return FALSO;
    const BOOL con_pata = vig_existe_pata_barra(b, origen);
    ASERTO_TEXTO(con_pata, "vig_existe_pata_barra(barra, origen)");
    if (!con_pata) return FALSO;
    const uint16_t k = b->barra.indSegLong;
    if (origen) {
        // Cuts at the long segment whatever the number of hook segments. With 5 points and k = 2,
        // removing the origin hook leaves 3 points and k = 0; removing the end hook leaves 4
        // points and k = 2.
        const uint16_t n = (uint16_t)(b->barra.numPuntos - k);
        std::memmove(b->barra.punto, b->barra.punto + k, n * sizeof *b->barra.punto);
        b->barra.numPuntos = n;
        b->barra.indSegLong = 0;
    } else
        b->barra.numPuntos = (uint16_t)(k + 2);
    b->modificada = CIERTO;
    return CIERTO;
}

void vig_cambia_diametro_barra(struct barra *b, uint16_t indDiam)
{
    ASERTO_PUNTERO(b);
    if (b == NULL || b->barra.indDiam == indDiam) return;
    b->barra.indDiam = indDiam;
    b->modificada = CIERTO;
}

// The record owns its array of offsets, which is freed first.
static void libera_desplaz(struct desplaz *d)
{
    if (d == NULL) return;
    if (d->despl != NULL) mem_free(d->despl);
    mem_free(d);
}

BOOL vig_cambia_num_barras(struct barra *b, uint16_t n, double sep)
{
    ASERTO_PUNTERO(b);
    if (b == NULL) return FALSO;
    ASERTO_TEXTO(n > 0, "num_barras > 0");
    ASERTO_TEXTO(ES_MAYOR_IGUAL_CERO(sep), "ES_MAYOR_IGUAL_CERO(sep_grampos)");
    if (n == 0 || !ES_MAYOR_IGUAL_CERO(sep)) return FALSO;
    // Ordinary skin bars go in pairs, one on each side of the web.
    const BOOL par = !(b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_NORMAL) || n % 2 == 0;
    ASERTO_TEXTO(par, "tipo_extendido != vig_PIEL_NORMAL || ES_PAR(num_barras)");
    if (!par || n == b->numBarrasIguales) return FALSO;
    // The offsets hold one entry per copy beyond the bar itself, n - 1 in all, so a new count
    // needs a new array; a single bar has none and the pointer stays NULL.
    libera_desplaz(b->desplBarrasIguales);
    b->desplBarrasIguales = NULL;
    b->numBarrasIguales = n;
    if (n > 1) b->desplBarrasIguales = vig_crea_despl_iguales((uint16_t)(n - 1), 0, 0, es_grampo(b) ? sep : 0);
    b->modificada = CIERTO;
    return CIERTO;
}

void vig_cambia_separacion_grampos(struct barra *b, double sep)
{
    ASERTO_PUNTERO(b);
    if (b == NULL) return;
    ASERTO_TEXTO(ES_MAYOR_IGUAL_CERO(sep), "ES_MAYOR_IGUAL_CERO(separacion)");
    const BOOL valido = es_grampo(b) && b->numBarrasIguales > 1 && b->desplBarrasIguales != NULL &&
                        b->desplBarrasIguales->numDespl > 0;
    ASERTO(valido);
    if (!valido || !ES_MAYOR_IGUAL_CERO(sep)) return;
    // Each offset counts from the previous copy, so all take the same value: four hairpins at 0.20
    // have three entries of 0.20 and the last lies 0.60 above the first.
    for (uint16_t i = 0; i < b->desplBarrasIguales->numDespl; i++) b->desplBarrasIguales->despl[i].dz = sep;
    b->modificada = CIERTO;
}
