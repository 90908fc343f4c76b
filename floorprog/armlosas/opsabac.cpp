// opsabac.cpp - the floor mode's drop panel operations (opsabac.h).
#define MODULO_FUENTE "opsabac (UNIDIR)"
#include "opsabac.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "abacos.h"
#include "atrib.h"
#include "bidir.h"
#include "bigpilar.h"
#include "borraba.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "entraba.h"
#include "escalas.h"
#include "fila.h"
#include "modarml.h"
#include "opcentor.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "vplan_primitivas.h"
#include "zonas.h"

// One tag for both ends: the operations wrap the floor with it in dgen_crea and planta_de asks for
// it in dgen_datos, so the two must stay the same string.
#define TIPO_PLANTA "struct planta_uni_t *"
#define COLOR_RECTANGULO 12

// Indexed by the OPAB_ constants. The same entry is the choice box row and the name of the undo
// step, so the order here, in the enum and in the box must agree.
static const char *const TEXTOS[6] = {"#19#", "#20#", "#21#", "#87#", "#88#", "#89#"};

static int s_subop = -1;   // opab_subop
// the drag
static punto_t s_fijo, s_movil, s_ultimo;
// Doubles as the flag of a running drag. It points at the static s_fijo, so a later change of
// s_fijo moves the fixed corner without touching this pointer.
static punto_t *mpp0 = NULL;        // &s_fijo while a drag runs
// Must follow each drawing exactly: in exclusive-or, one call too many puts a stray rectangle on
// the screen instead of removing it.
static BOOL s_dibujado = FALSO;     // the rectangle is on the screen
// The waffle slab itself in sub-operation 1, the drop panel being reshaped in sub-operation 2.
static panyo_t *mpPanyo = NULL;
static double s_coseno = 1.0, s_seno = 0.0;
// Rib spacing along u and v; a value of zero or less leaves that axis without snapping.
static double s_reticula[2] = {0.0, 0.0};
static punto_t s_referencia = {0.0, 0.0};
static int s_registro = 0;           // the record picked for a reshape

static void libera_punto(void *p) { p_libera(static_cast<punto_t *>(p)); }

static planta_uni_t *planta_de(void *datos)
{
    // Gives NULL when there is no wrapper; the steps called by the receivers test the floor for
    // NULL themselves.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

int opab_subop(void) { return s_subop; }
BOOL opab_arrastrando(void) { return mpp0 != NULL; }

/* ---------------------------------------------------------------- geometry */

void opab_rectangulo_girado(punto_t rect[4], const punto_t *p, const punto_t *q, double seno, double coseno)
{
    // the feet of the perpendiculars on the u lines through p and through q
    const double tq = (q->x - p->x) * coseno + (q->y - p->y) * seno;
    // With p (0,0), q (4,3) and unturned axes, tq is 4 and tp is -4, giving (0,0), (4,0), (4,3),
    // (0,3). Corners 0 and 2 are thus the ends of a diagonal, which the centre computations and
    // the choice of the opposite corner rely on.
    const double tp = (p->x - q->x) * coseno + (p->y - q->y) * seno;
    rect[0] = *p;
    rect[1] = punto_t{p->x + tq * coseno, p->y + tq * seno};
    rect[2] = *q;
    rect[3] = punto_t{q->x + tp * coseno, q->y + tp * seno};
}

void opab_caja_girada(const lista_t *puntos, double seno, double coseno, punto_t *p1, punto_t *p2)
{
    // The limits start inverted, so the first point sets all four; after an empty list umin is
    // still above umax.
    double umin = DBL_MAX, vmin = DBL_MAX, umax = -DBL_MAX, vmax = -DBL_MAX;
    for (nodo_lista_t *n = l_primero(puntos); n != NULL; n = l_siguiente(n, puntos)) {
        const punto_t *p = static_cast<const punto_t *>(l_dato(n));
        const double u = p->x * coseno + p->y * seno, v = -p->x * seno + p->y * coseno;
        umin = std::fmin(umin, u), umax = std::fmax(umax, u);
        vmin = std::fmin(vmin, v), vmax = std::fmax(vmax, v);
    }
    // An empty list collapses the box to the origin instead of turning the DBL_MAX limits back.
    if (umin > umax) umin = umax = vmin = vmax = 0.0;
    *p1 = punto_t{umin * coseno - vmin * seno, umin * seno + vmin * coseno};
    *p2 = punto_t{umax * coseno - vmax * seno, umax * seno + vmax * coseno};
}

void opab_dibuja_rectangulo(const punto_t *p, const punto_t *q, double seno, double coseno)
{
    vplan_salida_t *salida = vplan_salida_actual();
    // A silent return without a screen keeps callers simple: they can set s_dibujado as if it had
    // been drawn, because the matching erase returns here as well.
    if (salida == NULL || !dp_hay_pantalla() || p == NULL || q == NULL) return;
    punto_t r[4];
    opab_rectangulo_girado(r, p, q, seno, coseno);
    // The drawing attributes are saved here and put back by greponer, so no return may be added
    // between the two.
    gguardar_xor(COLOR_RECTANGULO);
    for (int j = 0; j < 4; j++) vplan_linea(salida, r[j].x, r[j].y, r[(j + 1) % 4].x, r[(j + 1) % 4].y);
    greponer();
}

bigpilar_t *opab_pilar_en_punto(const punto_t *p, const lista_t *pilares)
{
    if (p == NULL) return NULL;
    // The tolerance is set in pixels, 16 or 8, and turned into metres because the points are in
    // floor coordinates.
    const double d = esc_PixelsAMetros(d_TAMPANT() == 2 ? 16.0 : 8.0);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        const punto_t *c = bp_centro(bp);
        // List order decides, not distance: with two columns in reach the earlier one is returned
        // even if the later one is nearer.
        if (bp_contiene_punto(p, bp) || (c != NULL && std::hypot(c->x - p->x, c->y - p->y) < d)) return bp;
    }
    return NULL;
}

// Squared distance from p to segment a-b.
static double dist2_segmento(const punto_t *p, const punto_t *a, const punto_t *b)
{
    const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
    // A segment of zero length would divide by zero; t = 0 measures to its point a instead.
    double t = l2 > 0 ? ((p->x - a->x) * dx + (p->y - a->y) * dy) / l2 : 0.0;
    // Clamping makes the distance that to an end when the foot falls outside: for a (0,0), b (4,0)
    // and p (6,1), t goes from 1.5 to 1 and the result is 4 + 1 = 5.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double ex = a->x + t * dx - p->x, ey = a->y + t * dy - p->y;
    return ex * ex + ey * ey;
}

static double dist2_contorno(const punto_t *p, const lista_t *rec)
{
    double d = DBL_MAX;
    nodo_lista_t *n = l_primero(rec);
    for (; n != NULL; n = l_siguiente(n, rec)) {
        nodo_lista_t *m = l_siguiente(n, rec);
        // The last point joins the first, so the contour is closed without repeating a point. An
        // empty contour never enters the loop and keeps DBL_MAX, which no caller can pick as
        // nearest.
        if (m == NULL) m = l_primero(rec);
        d = std::fmin(d, dist2_segmento(p, static_cast<const punto_t *>(l_dato(n)), static_cast<const punto_t *>(l_dato(m))));
    }
    return d;
}

panyo_t *opab_panyo_cercano(const punto_t *p, const lista_t *panyos, char clase)
{
    panyo_t *mejor = NULL;
    double dmin = DBL_MAX;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        // Any class other than 'R' looks for drop panels. The distance is to the outline, so a
        // point inside a panel does not count as distance zero.
        if (clase == 'R' ? !pa_reticular(pa) : !pa_abaco(pa)) continue;
        const double d = dist2_contorno(p, pa_contorno_exterior(pa));
        if (d < dmin) {   // strictly nearer: the first of equals wins
            dmin = d;
            mejor = pa;
        }
    }
    return mejor;
}

int opab_lado_de_rectangulo(const punto_t *p, const punto_t e[4], BOOL conEsquinas, double *distancia)
{
    int mejor = -1;
    double dmin = DBL_MAX;
    for (int j = 0; j < 4; j++) {
        const punto_t &a = e[j], &b = e[(j + 1) % 4];
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        // The parameter of the foot along side j; a side of zero length gets -1, which counts as a
        // foot outside it.
        const double t = l2 > 0 ? ((p->x - a.x) * dx + (p->y - a.y) * dy) / l2 : -1.0;
        double d = DBL_MAX;
        // Without the corner rule a side competes only if the foot falls on it, so a point
        // diagonally off a corner may match no side and the result is -1 with DBL_MAX. The
        // distances are squared.
        if (t >= 0.0 && t <= 1.0) {
            const double ex = a.x + t * dx - p->x, ey = a.y + t * dy - p->y;
            d = ex * ex + ey * ey;
        }
        int lado = j;
        // With the corner rule the result names a corner as well: the nearer end of the nearest
        // side. For (0,0), (4,0), (4,3), (0,3) and p (3,-1), side 0 has d = 1, and its end (4,0)
        // at 2 beats (0,0) at 10, so 1 is returned: the corner (4,0).
        if (conEsquinas) {
            const double c = (p->x - a.x) * (p->x - a.x) + (p->y - a.y) * (p->y - a.y);
            const double c1 = (p->x - b.x) * (p->x - b.x) + (p->y - b.y) * (p->y - b.y);
            if (d <= c) {
                if (c1 < c) lado = (j + 1) % 4;
            } else {
                // The foot misses the side, so its start corner stands in for it. The end corner
                // needs no test here because it is the start of the next side.
                d = c;
            }
        }
        if (d < dmin) {
            dmin = d;
            mejor = lado;
        }
    }
    if (distancia != NULL) *distancia = dmin;
    return mejor;
}

static void angulo_de(const panyo_t *pa, double *seno, double *coseno)
{
    // The angle is in radians, as sin and cos take it.
    const double a = pa_angulo(pa);
    *seno = std::sin(a);
    *coseno = std::cos(a);
}

static std::vector<int> registros_de(const panyo_t *abaco, const planta_uni_t *planta)
{
    // The array holds record numbers stored as pointer values, not addresses. They are copied out
    // and the array destroyed here, so callers have nothing to free; no array gives an empty
    // vector.
    std::vector<int> r;
    array_t *ids = ab_abacos_de_panyo(abaco, planta);
    for (uint32_t i = 0; ids != NULL && i < arr_GetNumElementos(ids); i++)
        r.push_back((int)(intptr_t)arr_GetPuntero(ids, i));
    if (ids != NULL) arr_DestruirSiExiste(ids);
    return r;
}

int opab_lado_cercano(const punto_t *p, const panyo_t *abaco, BOOL conEsquinas, int *lado, punto_t esquinas[4],
                      planta_uni_t *planta)
{
    if (p == NULL || abaco == NULL || planta == NULL) return 0;
    double seno = 0, coseno = 1;
    // The corners are asked for in the axes of the waffle slab the drop panel belongs to; the drop
    // panel's own angle serves only when no such slab is found.
    panyo_t *ret = pa_reticular_del_abaco(const_cast<panyo_t *>(abaco));
    angulo_de(ret != NULL ? ret : abaco, &seno, &coseno);
    int mejor = 0;
    double dmin = DBL_MAX;
    for (int n : registros_de(abaco, planta)) {
        lista_t *e = ab_esquinas(n, seno, coseno, planta);
        // A record without four corners cannot be measured and is skipped, but its list still has
        // to be freed.
        if (e == NULL || l_longitud(e) < 4) {
            if (e != NULL) l_destruir_con_datos(libera_punto, e);
            continue;
        }
        punto_t r[4];
        int k = 0;
        for (nodo_lista_t *m = l_primero(e); m != NULL && k < 4; m = l_siguiente(m, e))
            r[k++] = *static_cast<const punto_t *>(l_dato(m));
        l_destruir_con_datos(libera_punto, e);
        double d = DBL_MAX;
        const int j = opab_lado_de_rectangulo(p, r, conEsquinas, &d);
        // Strictly nearer, so the first of equal records wins. lado and esquinas are written only
        // here: when 0 is returned they keep what the caller had in them.
        if (j >= 0 && d < dmin) {
            dmin = d;
            mejor = n;
            if (lado != NULL) *lado = j;
            if (esquinas != NULL)
                for (int i = 0; i < 4; i++) esquinas[i] = r[i];
        }
    }
    return mejor;
}

/* ---------------------------------------------------------------- the drag */

// The point on the rib grid of the picked waffle nearest to p.
static punto_t a_nervios(const punto_t *p)
{
    // Works in the slab's axes with its reference point as origin. Unturned, with reference (1,1),
    // ribs every 0.8 and p (2.9,1.3): u = 1.9 is 2.375 spacings and rounds to 1.6, v = 0.3 rounds
    // to 0, so the result is (2.6,1.0).
    const double dx = p->x - s_referencia.x, dy = p->y - s_referencia.y;
    double u = dx * s_coseno + dy * s_seno, v = -dx * s_seno + dy * s_coseno;
    if (s_reticula[0] > 0) u = std::round(u / s_reticula[0]) * s_reticula[0];
    if (s_reticula[1] > 0) v = std::round(v / s_reticula[1]) * s_reticula[1];
    return punto_t{s_referencia.x + u * s_coseno - v * s_seno, s_referencia.y + u * s_seno + v * s_coseno};
}

void opab_fin_arrastre(void)
{
    // The erase needs the fixed corner and the axes of the last drawing, so it comes before the
    // reset. With no drag running the call only resets, so it can be repeated freely. s_subop is
    // left alone.
    if (mpp0 != NULL && s_dibujado) opab_dibuja_rectangulo(mpp0, &s_movil, s_seno, s_coseno);
    mpp0 = NULL;
    s_dibujado = FALSO;
    mpPanyo = NULL;
    s_registro = 0;
}

void opab_reinicia(void)
{
    opab_fin_arrastre();
    s_subop = -1;
}

// A drag from fijo over the waffle ret (its axes and ribs).
static void empieza_arrastre(const punto_t *fijo, panyo_t *pa, panyo_t *ret)
{
    if (mpp0 != NULL) opab_fin_arrastre();   // a drag running: ended first
    // Axes, spacing and reference point have to be set before a_nervios is called below, since it
    // reads all of them.
    angulo_de(ret, &s_seno, &s_coseno);
    pa_reticula(ret, &s_reticula[0], &s_reticula[1]);
    const punto_t *r = pa_punto(ret);
    s_referencia = r != NULL ? *r : punto_t{0.0, 0.0};
    mpPanyo = pa;
    s_fijo = a_nervios(fijo);
    // The moving corner starts on the fixed one and nothing is drawn yet; the first opab_mueve
    // draws, even if the pointer has not moved.
    s_movil = s_ultimo = s_fijo;
    mpp0 = &s_fijo;
    s_dibujado = FALSO;
}

void opab_mueve(const punto_t *p)
{
    if (mpp0 == NULL || p == NULL) return;   // no callback on a null corner
    // Compares the raw pointer position, not the snapped one. The test of s_dibujado lets the
    // first call through.
    if (p->x == s_ultimo.x && p->y == s_ultimo.y && s_dibujado) return;
    // The old rectangle must go before s_movil changes, or the exclusive-or would be applied to
    // other lines and leave the old ones behind.
    if (s_dibujado) opab_dibuja_rectangulo(mpp0, &s_movil, s_seno, s_coseno);
    s_movil = a_nervios(p);
    opab_dibuja_rectangulo(mpp0, &s_movil, s_seno, s_coseno);
    s_dibujado = CIERTO;
    s_ultimo = *p;
}

static lista_t *lista_puntos(const punto_t r[4])
{
    // The list owns four new points; the caller destroys it with libera_punto.
    lista_t *l = l_crear();
    for (int i = 0; i < 4; i++) {
        l_insertar_cola(p_crea(r[i].x, r[i].y), l);
    }
    return l;
}

// The first column of the floor whose reference point lies inside the rectangle.
static bigpilar_t *pilar_dentro(const punto_t r[4], planta_uni_t *planta, int16_t *posicion)
{
    lista_t *rec = lista_puntos(r);
    lista_t *pilares = pl_pilares(planta);
    bigpilar_t *hallado = NULL;
    int16_t i = 0;
    for (nodo_lista_t *n = l_primero(pilares); n != NULL && hallado == NULL; n = l_siguiente(n, pilares)) {
        // Counted before the test, so on a hit i is the column's 1-based place in the floor's
        // list, the form l_nodo_posicion is given in opab_aplica_lado; 0 means none.
        i++;
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        const punto_t *c = bp_centro(bp);
        if (c != NULL && r_punto_dentro(c, rec) > 0) hallado = bp;
    }
    l_destruir_con_datos(libera_punto, rec);
    if (posicion != NULL) *posicion = hallado != NULL ? i : 0;
    return hallado;
}

// The drag ended at p (a second click): the rectangle erased, its corners
// from the fixed corner to p on the ribs, the picked panel, the axes and
// the record given back and the drag reset.  FALSO (reset all the same)
// when no drag was running.
typedef struct arrastre_t {
    punto_t r[4];
    // As mpPanyo: the waffle slab or the drop panel, according to the sub-operation.
    panyo_t *panyo;
    double seno, coseno;
    // 0 when the drag came from sub-operation 1, which picks no record.
    int registro;
} arrastre_t;

static BOOL termina_arrastre(const punto_t *p, arrastre_t *a)
{
    if (mpp0 == NULL || mpPanyo == NULL || p == NULL) {
        opab_fin_arrastre();
        return FALSO;
    }
    // What is on the screen ends at the last s_movil, not at p, so it is erased with that corner.
    // Clearing s_dibujado then keeps opab_fin_arrastre from drawing it again.
    if (s_dibujado) opab_dibuja_rectangulo(mpp0, &s_movil, s_seno, s_coseno);
    s_dibujado = FALSO;
    const punto_t q = a_nervios(p);
    opab_rectangulo_girado(a->r, mpp0, &q, s_seno, s_coseno);
    // Copied out before opab_fin_arrastre, which clears the panel and the record.
    a->panyo = mpPanyo;
    a->seno = s_seno, a->coseno = s_coseno;
    a->registro = s_registro;
    opab_fin_arrastre();
    return CIERTO;
}

/* ---------------------------------------------------------------- sub-operation 1 */

int16_t opab_inicio_rectangulo(const punto_t *p, planta_uni_t *planta)
{
    if (p == NULL || planta == NULL) return 0;
    // A column has priority over the slab under it: its drop panel is made at once as a complete
    // undo step, and the 0 returned means no second click is awaited.
    bigpilar_t *bp = opab_pilar_en_punto(p, pl_pilares(planta));
    if (bp != NULL) {
        sonido_pitido(SONIDO_DEFECTO);
        unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_RECTANGULO]);
        eab_abaco_pilar(bp, NULL, NULL, planta);
        unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_RECTANGULO]);
        pl_asigna_hayCambios(planta, CIERTO);
        return 0;
    }
    panyo_t *pa = pa_busca_panyo_en_punto(p, pl_panyos(planta));
    // Only a click outside every panel falls back to the nearest waffle slab; a click inside a
    // panel of another kind is refused.
    if (pa == NULL) pa = opab_panyo_cercano(p, pl_panyos(planta), 'R');
    if (pa == NULL || !pa_reticular(pa)) {
        sonido_pitido(SONIDO_INFORMACION);
        return 0;
    }
    sonido_pitido(SONIDO_DEFECTO);
    empieza_arrastre(p, pa, pa);
    return 1;
}

BOOL opab_crea_rectangulo(const punto_t *p, planta_uni_t *planta)
{
    arrastre_t a;
    // The drag is ended before the floor is tested, so even a refused call leaves no rectangle
    // behind.
    if (!termina_arrastre(p, &a) || planta == NULL) return FALSO;
    punto_t *r = a.r;
    panyo_t *ret = a.panyo;
    const double seno = a.seno, coseno = a.coseno;
    lista_t *rec = lista_puntos(r);
    const BOOL solapa = r_se_solapan(rec, pa_contorno_exterior(ret));
    l_destruir_con_datos(libera_punto, rec);
    // Pointers into r, so a corner changed through esq by the fitting below is changed in r too.
    punto_t *esq[4] = {&r[0], &r[1], &r[2], &r[3]};
    if (!solapa || !eab_rectangulo_valido(esq)) {
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    int16_t pos = 0;
    bigpilar_t *bp = pilar_dentro(r, planta, &pos);
    // The middle of the diagonal, (2,1.5) for corners (0,0) and (4,3), unless a column lies
    // inside, whose reference point then serves. It is settled on the drawn rectangle, before the
    // fitting, which needs its quadrant.
    punto_t centro{(r[0].x + r[2].x) / 2, (r[0].y + r[2].y) / 2};
    if (bp != NULL && bp_centro(bp) != NULL) centro = *bp_centro(bp);
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_RECTANGULO]);
    eab_ajusta_abaco_a_nervios(esq, ret, seno, coseno, 0, eab_cuadrante(&centro));
    // Checked a second time because the fitting to the ribs may leave a rectangle that no longer
    // passes. The undo step is already open here, so it has to be cancelled, not just left.
    if (!eab_rectangulo_valido(esq)) {
        unre_anula_accion();
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    const int antes = fil_componentes(pl_abacos(planta));
    int16_t entero = 0;
    arm_base_t arm;   // a new drop panel takes its tables' base reinforcement
    armbasbi_inicia(&arm);
    eab_genera_abaco(esq, ret, NULL, bp, &centro, 0, seno, coseno, &arm, 0, NULL, planta, &entero);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_RECTANGULO]);
    pl_asigna_hayCambios(planta, CIERTO);
    return fil_componentes(pl_abacos(planta)) >= antes ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- sub-operation 2 */

int16_t opab_elige_lado(const punto_t *p, planta_uni_t *planta)
{
    if (p == NULL || planta == NULL) return 0;
    panyo_t *abaco = opab_panyo_cercano(p, pl_panyos(planta), 'A');
    int lado = -1;
    punto_t e[4];
    const int n = abaco != NULL ? opab_lado_cercano(p, abaco, CIERTO, &lado, e, planta) : 0;
    // The -1 is distinct from the 0 for missing arguments: selecciona_lado ends the operation on
    // it, after the message box.
    if (n == 0 || lado < 0) {
        char *t = msg_expande("#392#");
        di_DlogInfo("%s", t);
        msg_libera(t);
        return -1;
    }
    sonido_pitido(SONIDO_DEFECTO);
    panyo_t *ret = pa_reticular_del_abaco(abaco);
    // The picked corner moves and the one diagonally across is held: lado 1 fixes corner 3. This
    // relies on the corner rule asked for above, which makes lado a corner number.
    empieza_arrastre(&e[(lado + 2) % 4], abaco, ret != NULL ? ret : abaco);
    // empieza_arrastre has snapped this corner to the ribs; the exact corner is put back so that
    // an existing rectangle off the ribs does not shift on its fixed side.
    s_fijo = e[(lado + 2) % 4];   // the opposite corner stays where it is
    // Set after empieza_arrastre, which resets the record to 0 when it has to end a running drag.
    s_registro = n;
    return 1;
}

BOOL opab_aplica_lado(const punto_t *p, planta_uni_t *planta)
{
    arrastre_t a;
    // Record 0 means the drag was not started by opab_elige_lado, so there is nothing to reshape.
    if (!termina_arrastre(p, &a) || planta == NULL || a.registro == 0) return FALSO;
    punto_t *r = a.r;
    panyo_t *abaco = a.panyo;
    const int n = a.registro;
    const double seno = a.seno, coseno = a.coseno;
    punto_t *esq[4] = {&r[0], &r[1], &r[2], &r[3]};
    if (!eab_rectangulo_valido(esq)) {
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    lista_t *rec = lista_puntos(r);
    double x = 0, y = 0;
    int16_t pos = ab_pilar_y_punto(n, &x, &y, planta);
    punto_t centro{x, y};
    bigpilar_t *propio = pos > 0 ? static_cast<bigpilar_t *>(l_dato(l_nodo_posicion(pos, pl_pilares(planta)))) : NULL;
    // The record keeps its own column while the new rectangle still contains it. Otherwise it
    // takes the first column inside, or none (pos 0) with the middle of the diagonal as its
    // centre.
    if (propio == NULL || bp_centro(propio) == NULL || r_punto_dentro(bp_centro(propio), rec) <= 0) {
        bigpilar_t *bp = pilar_dentro(r, planta, &pos);
        centro = bp != NULL && bp_centro(bp) != NULL ? *bp_centro(bp) : punto_t{(r[0].x + r[2].x) / 2, (r[0].y + r[2].y) / 2};
    } else {
        centro = *bp_centro(propio);
    }
    panyo_t *ret = pa_reticular_del_abaco(abaco);
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_LADO]);
    ab_asigna_datos(n, pos, centro.x, centro.y, AB_MANTENER_PANYOS, rec, seno, coseno, planta);
    l_destruir_con_datos(libera_punto, rec);
    // The record is changed first and the panels are rebuilt from it afterwards; with no waffle
    // slab found only the record changes.
    if (ret != NULL) {
        array_t *ids = ab_abacos_de_panyo(abaco, planta);
        eab_regenera_abacos(abaco, 0, ret, seno, coseno, ids, NULL, 0, planta);
        if (ids != NULL) arr_DestruirSiExiste(ids);
    }
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_LADO]);
    pl_asigna_hayCambios(planta, CIERTO);
    return CIERTO;
}

/* ---------------------------------------------------------------- deletions */

BOOL opab_borra_uno(const punto_t *p, planta_uni_t *planta)
{
    if (p == NULL || planta == NULL) return FALSO;
    panyo_t *abaco = opab_panyo_cercano(p, pl_panyos(planta), 'A');
    if (abaco == NULL) {
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    panyo_t *ret = pa_reticular_del_abaco(abaco);
    const std::vector<int> regs = registros_de(abaco, planta);
    // One drop panel can be the union of several records. Then only the record nearest to the
    // click goes and the rest of the panel is rebuilt; with a single record the whole panel is
    // deleted.
    if (regs.size() > 1) {
        int lado = -1;
        // The side is not used, only the record. The corner rule matters all the same: it lets a
        // click diagonally off a rectangle still find one.
        const int n = opab_lado_cercano(p, abaco, CIERTO, &lado, NULL, planta);
        if (n == 0 || ret == NULL) {
            sonido_pitido(SONIDO_INFORMACION);
            return FALSO;
        }
        sonido_pitido(SONIDO_DEFECTO);
        double seno = 0, coseno = 1;
        angulo_de(ret, &seno, &coseno);
        unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_BORRA_UNO]);
        array_t *ids = ab_abacos_de_panyo(abaco, planta);
        // n is passed as the second argument, where a reshape passes 0. The record still exists
        // and is still in ids at this moment; it is deleted only after the rebuilding.
        eab_regenera_abacos(abaco, n, ret, seno, coseno, ids, NULL, 0, planta);
        if (ids != NULL) arr_DestruirSiExiste(ids);
        ab_borra_abaco(n, planta);
    } else {
        sonido_pitido(SONIDO_DEFECTO);
        unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_BORRA_UNO]);
        bab_borra_abaco_y_asociados(abaco, CIERTO, ret, planta);
    }
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_BORRA_UNO]);
    pl_asigna_hayCambios(planta, CIERTO);
    return CIERTO;
}

BOOL opab_borra_reticular(const punto_t *p, planta_uni_t *planta)
{
    if (p == NULL || planta == NULL) return FALSO;
    panyo_t *pa = pa_busca_panyo_en_punto(p, pl_panyos(planta));
    panyo_t *ret = NULL;
    if (pa != NULL && pa_reticular(pa)) {
        ret = pa;
    } else if (pa != NULL && pa_abaco(pa)) {
        // A click on a drop panel stands for the first waffle slab touching it. The list is
        // destroyed without its data, because the panels in it belong to the floor.
        lista_t *c = paretis_reticulares_contiguos(pa, NULL);
        ret = c != NULL && !l_vacia(c) ? static_cast<panyo_t *>(l_dato(l_primero(c))) : NULL;
        if (c != NULL) l_destruir(c);
    }
    if (ret == NULL) {
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    sonido_pitido(SONIDO_DEFECTO);
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_BORRA_RETICULAR]);
    // The undo step is opened beforehand because the deletion changes the floor; a result of 0
    // cancels it, so a click that deletes nothing leaves no empty step.
    const int16_t r = bab_borra_abacos_de_reticular(ret, FALSO, planta);
    if (r) {
        unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_BORRA_RETICULAR]);
        pl_asigna_hayCambios(planta, CIERTO);
    } else {
        unre_anula_accion();
    }
    return r ? CIERTO : FALSO;
}

void opab_borra_planta(planta_uni_t *planta)
{
    if (planta == NULL) return;
    BOOL borrado = CIERTO;
    // Opens no undo step itself; ejecuta wraps the whole loop in one.
    while (borrado) {   // a pass that deletes nothing ends it
        borrado = FALSO;
        lista_t *panyos = pl_panyos(planta);
        for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
            panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
            if (pa_reticular(pa) && bab_borra_abacos_de_reticular(pa, FALSO, planta)) {
                borrado = CIERTO;
                // Going on with n would walk a list the deletion may have altered, so the list is
                // fetched again from the floor.
                break;   // the list changed: the pass starts again
            }
        }
    }
}

/* ---------------------------------------------------------------- receivers */

static int16_t selecciona_rectangulo(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *p)
{
    return opab_inicio_rectangulo(p, planta_de(datos));
}

static int16_t posicion_rectangulo(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *p)
{
    opab_crea_rectangulo(p, planta_de(datos));
    // The result of the step is not passed on: a refused rectangle has already ended its drag and
    // sounded its beep.
    return 1;
}

static void mueve(void *, void *, vplan_salida_t *, const punto_t *p, int16_t) { opab_mueve(p); }

static int16_t cancela_arrastre(rcpOpc *, vplan_salida_t *, void *, void *)
{
    opab_fin_arrastre();
    return 1;
}

static int16_t fin_arrastre(rcpOpc *, vplan_salida_t *, void *, void *)
{
    opab_fin_arrastre();
    return 1;
}

int opab_op_rectangulo(char tecla, int opcion, void *planta)
{
    // The wrapper lives for one event only. What must last between events, the drag and the
    // sub-operation, is in the module's statics.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcmue_opcion_mover(vplan_salida_actual(), tecla, opcion, d, NULL, fin_arrastre, NULL,
                                      selecciona_rectangulo, posicion_rectangulo, NULL, mueve, NULL, NULL,
                                      cancela_arrastre, NULL, NULL);
    dgen_libera(&d);
    return r;
}

static int16_t selecciona_lado(rcpOpc *rcp, vplan_salida_t *, void *datos, void *, const punto_t *p)
{
    const int16_t r = opab_elige_lado(p, planta_de(datos));
    // Nothing to reshape was found, so the operation is closed instead of waiting for another
    // click.
    if (r < 0) rcpopc_Finalizar(rcp);
    return r > 0 ? 1 : 0;
}

static int16_t posicion_lado(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *p)
{
    opab_aplica_lado(p, planta_de(datos));
    return 1;
}

int opab_op_lado(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcmue_opcion_mover(vplan_salida_actual(), tecla, opcion, d, NULL, fin_arrastre, NULL,
                                      selecciona_lado, posicion_lado, NULL, mueve, NULL, NULL, cancela_arrastre,
                                      NULL, NULL);
    dgen_libera(&d);
    return r;
}

static void borra_uno(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *p) { opab_borra_uno(p, planta_de(datos)); }
static void borra_ret(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *p)
{
    opab_borra_reticular(p, planta_de(datos));
}

int opab_op_borra_uno(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, NULL, NULL, borra_uno, NULL, NULL,
                                          NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int opab_op_borra_reticular(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, NULL, NULL, borra_ret, NULL, NULL,
                                          NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int opab_genera_en_pilares(char, int opcion, void *pv)
{
    // The end event must not make any drop panels, so it leaves before the undo step is opened.
    if (opcion == -1) return -1;
    planta_uni_t *planta = static_cast<planta_uni_t *>(pv);
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_EN_PILARES]);
    eab_abacos_planta(planta);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_EN_PILARES]);
    pl_asigna_hayCambios(planta, CIERTO);
    // With 0, opab_operacion keeps s_subop at OPAB_EN_PILARES; its test for that value is what
    // brings the choice box back at the next event.
    return 0;
}

/* ---------------------------------------------------------------- the menu row */

void opab_visibles(const planta_uni_t *planta, int16_t visibles[6])
{
    BOOL hay = FALSO;
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && !hay; n = l_siguiente(n, panyos))
        hay = pa_abaco(static_cast<const panyo_t *>(l_dato(n)));
    // The two ways of making drop panels are always offered. A floor without any gives 1, 1, 0, 0,
    // 0, 0.
    for (int i = 0; i < 6; i++) visibles[i] = (int16_t)(i < 2 || hay);
}

static int ejecuta(int subop, char tecla, int opcion, planta_uni_t *planta)
{
    switch (subop) {
    case OPAB_EN_PILARES: return opab_genera_en_pilares(tecla, opcion, planta);
    case OPAB_RECTANGULO: return opab_op_rectangulo(tecla, opcion, planta);
    case OPAB_LADO: return opab_op_lado(tecla, opcion, planta);
    case OPAB_BORRA_UNO: return opab_op_borra_uno(tecla, opcion, planta);
    case OPAB_BORRA_RETICULAR: return opab_op_borra_reticular(tecla, opcion, planta);
    case OPAB_BORRA_PLANTA:
        if (opcion == -1) return -1;
        unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_BORRA_PLANTA]);
        opab_borra_planta(planta);
        unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTOS[OPAB_BORRA_PLANTA]);
        pl_asigna_hayCambios(planta, CIERTO);
        return 1;
    // Reached with -1, after a cancelled choice box or at the end with nothing running.
    default: return -1;
    }
}

int opab_operacion(char tecla, int opcion, void *pv)
{
    planta_uni_t *planta = static_cast<planta_uni_t *>(pv);
    // The box appears only between sub-operations; the others keep s_subop over several events,
    // which go straight to ejecuta. The end event never opens it.
    if (opcion != -1 && (s_subop == -1 || s_subop == OPAB_EN_PILARES)) {
        int16_t visibles[6];
        opab_visibles(planta, visibles);
        char *textos[6];
        const char *t[6];
        // t and textos hold the same strings: t is the const view for the dialog, textos the one
        // freed after it.
        for (int i = 0; i < 6; i++) t[i] = textos[i] = msg_expande(TEXTOS[i]);
        char *titulo = msg_expande("#90#");
        const int16_t r = di_DlogOpcionesVisibles(titulo, 6, t, visibles);
        msg_libera(titulo);
        for (char *x : textos) msg_libera(x);
        // The box answers from 1, the constants count from 0: row 3 becomes OPAB_LADO. Any other
        // answer leaves -1.
        s_subop = r >= 1 && r <= 6 ? r - 1 : -1;
    }
    int r = ejecuta(s_subop, tecla, opcion, planta);
    // The end of a sub-operation does not end the menu row, so its -1 is returned as 1. A
    // cancelled box has s_subop at -1 and keeps its -1, which does end the row.
    if (r == -1 && opcion != -1 && s_subop >= 0) r = 1;
    if (r == 1 || r == -1) s_subop = -1;   // the choice box again at the next event
    // ejecuta has already passed the end to the running sub-operation; this makes sure that no
    // drag outlives the row, whatever it returned.
    if (opcion == -1) {
        opab_fin_arrastre();
        r = -1;
    }
    return r;
}
