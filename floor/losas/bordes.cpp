// bordes.cpp - slab outlines of a floor, vertex lists, loop splitting,
// contour checks and floor quantities.
//
// The pieces of the slab's edge are grouped into connected components
// through a map from each support (a column, or a beam support with its
// displaced ones) to the pieces that end there, so that the search is
// linear in the pieces.  Each component is walked keeping the slab on the
// side of its start piece and the outline is traced in exterior mode.
#define MODULO_FUENTE "bordes (LOSAS)"

#include "bordes.h"
#include "tipoforj.h"
#include "caseton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "contviga.h"
#include "indpa.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "recintos.h"
#include "rpa.h"
#include "sonido.h"
#include "textuni.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "viga.h"

/* ---------------------------------------------------------------- supports as places */

static const void *sitio(apoyo_t *ap)
{
    // A column can be the end of many pieces through different support records, so the column
    // itself stands for the place. The result serves as an identity to compare and to key maps.
    if (ap_tipo(ap) == APO_PILAR) return ap_elemento(ap);
    // A displaced support stands for the one it hangs from, so pieces ending on either meet at one
    // place. Without this the walk in pa_bordes_forjado would find a gap there.
    if (ap_super_tipo(ap) == APO_VIGA_D2 && ap_apoyo(ap) != NULL) return ap_apoyo(ap);
    return ap;
}

// Positions count from 1, as the messages show them; 0 means not found or no list.
static int posicion_en(const void *e, const lista_t *l)
{
    int i = 1;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l), i++)
        if (l_dato(n) == e) return i;
    return 0;
}

/* ---------------------------------------------------------------- loops */

// The loop of rec kept after splitting at its first self-crossing; the
// two candidate loops in *l1, *l2 (new point vectors).
static bool separa(const std::vector<punto_t> &v, std::vector<punto_t> *l1, std::vector<punto_t> *l2, punto_t *cruce)
{
    const int n = (int)v.size();
    for (int i = n - 1; i >= 0; i--) {
        const punto_t &a = v[(size_t)i], &b = v[(size_t)((i + 1) % n)];
        // k leaves out edge i and its two neighbours, which share a vertex with it. With n = 5 and
        // i = 4, j takes 2 and 1; edges 3 and 0 are the neighbours.
        for (int k = 2; k <= n - 2; k++) {
            const int j = (i - k + n) % n;
            if ((j + 1) % n == i || (i + 1) % n == j) continue;
            const punto_t &c = v[(size_t)j], &d = v[(size_t)((j + 1) % n)];
            punto_t *x = p_corte_segmentos(&a, &b, &c, &d);
            if (x == NULL) continue;
            // The intersection is a new point owned here: it is copied and freed at once so that
            // no later exit has to do it.
            const punto_t X = *x;
            p_libera(x);
            // Two edges that meet at a vertex of both only touch and are not split. A vertex of
            // one edge inside the other still counts as a crossing.
            if ((p_igual(&X, &a) || p_igual(&X, &b)) && (p_igual(&X, &c) || p_igual(&X, &d))) continue;
            *cruce = X;
            // Edges j and i: loop 1 runs X, v[j+1] .. v[i]; loop 2 X, v[i+1] .. v[j].
            l1->clear();
            l2->clear();
            l1->push_back(X);
            // For the bow tie (0,0), (2,2), (2,0), (0,2) the crossing is found at i = 2, j = 0
            // with X = (1,1): loop 1 is X, (2,2), (2,0) and loop 2 is X, (0,2), (0,0). Vertices
            // equal to X are left out so that X appears once in each loop.
            for (int m = (j + 1) % n;; m = (m + 1) % n) {
                if (!p_igual(&v[(size_t)m], &X)) l1->push_back(v[(size_t)m]);
                if (m == i) break;
            }
            l2->push_back(X);
            for (int m = (i + 1) % n;; m = (m + 1) % n) {
                if (!p_igual(&v[(size_t)m], &X)) l2->push_back(v[(size_t)m]);
                if (m == j) break;
            }
            return true;
        }
    }
    return false;
}

static double dist2_(const punto_t &a, const punto_t &b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Sum of the signed trapezoids under the edges, the last vertex joined to the first. The square
// (0,0), (0,1), (1,1), (1,0) gives 0 + 1 + 0 + 0 = 1, and the same square walked the other way
// gives -1.
static double area_v(const std::vector<punto_t> &v)
{
    double a = 0.;
    for (size_t i = 0; i < v.size(); i++) {
        const punto_t &p = v[i], &q = v[(i + 1) % v.size()];
        a += (q.x - p.x) * (q.y + p.y) / 2.;
    }
    return a;   // positive clockwise
}

// The list and its points are new and belong to the caller, who frees both with r_libera.
static lista_t *a_lista(const std::vector<punto_t> &v)
{
    lista_t *l = l_crear();
    for (const punto_t &p : v) l_insertar_cola(p_crea(p.x, p.y), l);
    return l;
}
// The points are copied by value, so the list may be freed or changed while the vector is in use.
static std::vector<punto_t> de_lista(const lista_t *l)
{
    std::vector<punto_t> v;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back(*(const punto_t *)l_dato(n));
    return v;
}

static bool contiene_todos(const std::vector<punto_t> &a, const std::vector<punto_t> &b, const punto_t &x)
{
    lista_t *la = a_lista(a);
    bool todos = true;
    // The crossing point x belongs to both loops and lies on the outline of each, so it says
    // nothing about containment and is left out.
    for (const punto_t &p : b)
        if (!p_igual(&p, &x) && r_punto_dentro(&p, la) == 0) todos = false;
    r_libera(la);
    return todos;
}

// The outline given is left untouched; the loop kept comes back as a new list the caller frees.
// NULL means there is nothing to split (fewer than 4 vertices or no crossing) or that neither loop
// has 3 points. One call removes one crossing, so callers repeat it until the outline is simple.
lista_t *pa_separa_lazo(const lista_t *rec)
{
    if (rec == NULL || l_longitud(rec) < 4) return NULL;
    std::vector<punto_t> v = de_lista(rec), l1, l2;
    punto_t x{};
    if (!separa(v, &l1, &l2, &x)) return NULL;
    if (l1.size() < 3 && l2.size() < 3) return NULL;
    // A loop of fewer than 3 points encloses nothing, so the other one is kept without looking at
    // turns or areas.
    if (l1.size() < 3) return a_lista(l2);
    if (l2.size() < 3) return a_lista(l1);
    const double a1 = area_v(l1), a2 = area_v(l2);
    const bool inverso = rpa_sentido_inverso() != FALSO;
    if ((a1 > 0) != (a2 > 0)) {
        // Opposite turns: the loop that turns the way outlines are made.
        const bool horario1 = a1 > 0;
        // Clockwise is kept normally and anticlockwise when the inverse sense is set. In the bow
        // tie above a1 = 1 and a2 = -1, so loop 1 stays in the normal sense and loop 2 in the
        // inverse one.
        return a_lista(horario1 != inverso ? l1 : l2);
    }
    // Both loops turn the same way, so the turn decides nothing: a loop that holds the whole of
    // the other wins, and if neither does, the one of larger area.
    if (contiene_todos(l1, l2, x)) return a_lista(l1);
    if (contiene_todos(l2, l1, x)) return a_lista(l2);
    return a_lista(std::fabs(a1) > std::fabs(a2) ? l1 : l2);
}

/* ---------------------------------------------------------------- loops of vertex lists */

// The twin of pa_separa_lazo on vertex records: the new records at the
// crossing take the kind and element of the record before it.  Two loops
// that both matter (each between a tenth and nine tenths of the area) are
// written to the region debug file and end the program with "#1439#".
lista_t *pa_separa_lazo_vertices(const lista_t *vertices, const char *texto)
{
    if (vertices == NULL || l_longitud(vertices) < 4) return NULL;
    std::vector<vl_t> v;
    // The records are copied, so the loops built from them below own nothing of the caller's list.
    for (nodo_lista_t *n = l_primero(vertices); n != NULL; n = l_siguiente(n, vertices)) v.push_back(*(const vl_t *)l_dato(n));
    const int n = (int)v.size();
    for (int i = n - 1; i >= 0; i--) {
        const punto_t &a = v[(size_t)i].punto, &b = v[(size_t)((i + 1) % n)].punto;
        for (int k = 2; k <= n - 2; k++) {
            const int j = (i - k + n) % n;
            if ((j + 1) % n == i || (i + 1) % n == j) continue;
            const punto_t &c = v[(size_t)j].punto, &d = v[(size_t)((j + 1) % n)].punto;
            punto_t *x = p_corte_segmentos(&a, &b, &c, &d);
            if (x == NULL) continue;
            const punto_t X = *x;
            p_libera(x);
            // Points are the same here only when they are equal.
            const bool enAB = (X.x == a.x && X.y == a.y) || (X.x == b.x && X.y == b.y);
            // The comparison is exact, unlike the p_igual used in pa_separa_lazo: a crossing that
            // merely falls close to a shared vertex is still split here.
            if (enAB && ((X.x == c.x && X.y == c.y) || (X.x == d.x && X.y == d.y))) continue;
            std::vector<vl_t> l1, l2;
            // Loop 1 closes from v[i] back to X, so v[i] is the record before the crossing and
            // lends its kind and element. In loop 2 that place is taken by v[j].
            l1.push_back(vl_t{v[(size_t)i].vlTipo, v[(size_t)i].vlElemento, X});
            for (int m = (j + 1) % n;; m = (m + 1) % n) {
                if (!(v[(size_t)m].punto.x == X.x && v[(size_t)m].punto.y == X.y)) l1.push_back(v[(size_t)m]);
                if (m == i) break;
            }
            l2.push_back(vl_t{v[(size_t)j].vlTipo, v[(size_t)j].vlElemento, X});
            for (int m = (i + 1) % n;; m = (m + 1) % n) {
                if (!(v[(size_t)m].punto.x == X.x && v[(size_t)m].punto.y == X.y)) l2.push_back(v[(size_t)m]);
                if (m == j) break;
            }
            auto area = [](const std::vector<vl_t> &w) {
                double s = 0.;
                for (size_t q = 0; q < w.size(); q++) {
                    const punto_t &p = w[q].punto, &r = w[(q + 1) % w.size()].punto;
                    s += (r.x - p.x) * (r.y + p.y) / 2.;
                }
                return s;
            };
            // The loop returned is made of new records, which the caller frees one by one or hands
            // on.
            auto lista = [](const std::vector<vl_t> &w) {
                lista_t *l = l_crear();
                for (const vl_t &e : w) l_insertar_cola(rpa_crea_vl(e.vlTipo, e.vlElemento, &e.punto), l);
                return l;
            };
            if (l1.size() < 3 && l2.size() < 3) return NULL;
            if (l1.size() < 3) return lista(l2);
            if (l2.size() < 3) return lista(l1);
            const double a1 = area(l1), a2 = area(l2), suma = std::fabs(a1) + std::fabs(a2);
            // Share of loop 1 in the two areas: 8 and 2 give 0.8, both loops matter and the
            // program stops; 95 and 5 give 0.95 and the choice goes on. Two loops without area
            // give 0 and avoid the division by zero.
            const double parte = suma > 0. ? std::fabs(a1) / suma : 0.;
            if (parte > 0.1 && parte < 0.9) {
                char mensaje[500];
                char *lazos = tu_mensaje_printf("#1555#", 64, X.x, X.y);
                // The formatted text is copied into mensaje here, so it can be released before the
                // call that ends the program.
                snprintf(mensaje, sizeof mensaje, "%s %s", lazos != NULL ? lazos : "", texto != NULL ? texto : "");
                msg_libera(lazos);
                aviso_interno_y_salir(4, "#1439#", FALSO, mensaje);
            }
            const bool inverso = rpa_sentido_inverso() != FALSO;
            if ((a1 > 0) != (a2 > 0)) return lista((a1 > 0) != inverso ? l1 : l2);
            return lista(std::fabs(a1) > std::fabs(a2) ? l1 : l2);
        }
    }
    return NULL;
}

/* ---------------------------------------------------------------- repair of an outline */

static void redondea(lista_t *rec)
{
    // Rounds to four decimals, so that points that differ by less become equal for the later
    // removal of repeats. 1.23456 becomes 12346.1, its floor 12346 and then 1.2346; with floor,
    // halves go up for negative values too.
    for (nodo_lista_t *n = l_primero(rec); n != NULL; n = l_siguiente(n, rec)) {
        punto_t *p = (punto_t *)l_dato(n);
        p->x = std::floor(p->x * 10000 + 0.5) / 10000;
        p->y = std::floor(p->y * 10000 + 0.5) / 10000;
    }
}

// Repeated and collinear points and spikes removed; FALSO when the
// outline degenerates (reported with its text, exit code 4).
static bool repara(lista_t *rec)
{
    char texto[256];
    // The text is taken before anything is removed, so that the message shows the outline as it
    // arrived.
    r_texto(rec, texto, sizeof texto);
    r_quita_repetidos(rec);
    if (l_longitud(rec) >= 3) r_simplifica(rec, CIERTO);
    if (rpa_quita_picos(NULL, rec, CIERTO) != 0) {
        aviso_interno_y_salir(4, "#1439#", FALSO, texto);
    }
    return true;
}

/* ---------------------------------------------------------------- slab outlines */

static apoyo_t *otro(trozo_viga_t *t, const void *s) { return sitio(trv_origen(t)) == s ? trv_extremo(t) : trv_origen(t); }

// The 1-based numbers of the beams an outline's records name.
static void lista_vigas(const lista_t *vls, planta_uni_t *planta, char *b, size_t n)
{
    b[0] = '\0';
    std::vector<void *> vistas;
    for (nodo_lista_t *m = vls != NULL ? l_primero(vls) : NULL; m != NULL; m = l_siguiente(m, vls)) {
        const vl_t *v = (const vl_t *)l_dato(m);
        if (v->vlTipo != VL_VIGA && v->vlTipo != VL_HUECO) continue;
        bool ya = false;
        // A beam can give several records of an outline; it is listed once, in the order first
        // met.
        for (void *w : vistas) ya = ya || w == v->vlElemento;
        if (ya) continue;
        vistas.push_back(v->vlElemento);
    }
    for (size_t i = 0; i < vistas.size(); i++) {
        const size_t l = strlen(b);
        // A separator, a number and the end mark need at most 14 characters, so stopping with 16
        // or fewer left never cuts a number. In a buffer of 256 the list ends once it has 240
        // characters.
        if (l + 16 >= n) break;
        snprintf(b + l, n - l, i == 0 ? "%d" : ", %d", planta != NULL ? posicion_en(vistas[i], pl_vigas(planta)) : 0);
    }
}

void pa_libera_bordes(lista_t *bordes, BOOL modo_vertices)
{
    if (bordes == NULL) return;
    // modo_vertices must be the mode the lists were made with: in one they hold vertex records, in
    // the other plain points, and each kind has its own release.
    if (modo_vertices) rpa_libera_vert_losa(bordes);
    else l_destruir_con_datos([](void *r) { r_libera((lista_t *)r); }, bordes);
}

// Returns a new list with one outline for each component that closes, as vertex lists or as point
// lists; the caller frees it with pa_libera_bordes in the same mode. No pieces give an empty list.
// NULL means that a walk got stuck, and then the outlines already found are dropped as well.
lista_t *pa_bordes_forjado(const lista_t *trozos, BOOL modo_vertices, void *ctx, planta_uni_t *planta, BOOL *repetidos)
{
    (void)ctx;
    if (repetidos != NULL) *repetidos = FALSO;
    // 1. Pieces with no panel, or one panel on both sides, go last.
    std::vector<trozo_viga_t *> t, atras;
    for (nodo_lista_t *n = trozos != NULL ? l_primero(trozos) : NULL; n != NULL; n = l_siguiente(n, trozos)) {
        trozo_viga_t *tr = (trozo_viga_t *)l_dato(n);
        // The order matters twice: the first piece of a component decides when its outline is
        // made, and step 9 keeps the earlier of two outlines that touch. Pieces that clearly
        // separate slab from no slab therefore come first.
        if (tr->panyo1 == tr->panyo2) atras.insert(atras.begin(), tr);
        else t.push_back(tr);
    }
    t.insert(t.end(), atras.begin(), atras.end());
    // 2. Components, through the pieces at every support.
    std::map<const void *, std::vector<size_t>> en;
    for (size_t i = 0; i < t.size(); i++) {
        en[sitio(trv_origen(t[i]))].push_back(i);
        en[sitio(trv_extremo(t[i]))].push_back(i);
    }
    std::vector<bool> usado(t.size(), false);
    lista_t *resultado = l_crear();
    // The collector the caller may have set is remembered because step 7 puts another in its place
    // in vertex mode, and steps 8 and 9 depend on whether there was one.
    lista_t *recogidas = rpa_vert_losa();
    for (size_t i0 = 0; i0 < t.size(); i0++) {
        if (usado[i0]) continue;
        std::vector<trozo_viga_t *> comp;
        std::deque<size_t> cola{i0};
        // Pieces are marked when queued, not when taken out; otherwise a piece reached from both
        // its ends would enter the component twice.
        usado[i0] = true;
        while (!cola.empty()) {
            const size_t k = cola.front();
            cola.pop_front();
            comp.push_back(t[k]);
            for (apoyo_t *ap : {trv_origen(t[k]), trv_extremo(t[k])})
                for (size_t j : en[sitio(ap)])
                    if (!usado[j]) usado[j] = true, cola.push_back(j);
        }
        // A single piece cannot enclose an area.
        if (comp.size() < 2) continue;
        // 3. The start piece: one end where exactly two pieces meet.
        std::map<const void *, int> cuenta;
        // Counts piece ends at each place. A place with 2 joins exactly two pieces, so there is no
        // branch to choose there and the walk can end at it without doubt.
        for (trozo_viga_t *tr : comp) cuenta[sitio(trv_origen(tr))]++, cuenta[sitio(trv_extremo(tr))]++;
        trozo_viga_t *s = NULL;
        // The first pass wants a piece whose two sides differ, since that tells where the slab is;
        // the second accepts any. Pieces of no length are refused in both because they have no
        // direction.
        for (int pasada = 0; pasada < 2 && s == NULL; pasada++)
            for (trozo_viga_t *tr : comp) {
                if (p_igual(trv_punto_origen(tr), trv_punto_extremo(tr))) continue;
                if (pasada == 0 && tr->panyo1 == tr->panyo2) continue;
                if (cuenta[sitio(trv_origen(tr))] == 2 || cuenta[sitio(trv_extremo(tr))] == 2) {
                    s = tr;
                    break;
                }
            }
        if (s == NULL) {
            char texto[256] = "";
            for (trozo_viga_t *tr : comp) {
                const size_t l = strlen(texto);
                if (l + 8 >= sizeof texto) break;
                snprintf(texto + l, sizeof texto - l, l == 0 ? "%d" : ", %d", planta != NULL ? posicion_en(trv_viga(tr), pl_vigas(planta)) : 0);
            }
            aviso_interno_y_salir(4, "#1505#", FALSO, texto);
        }
        // 4. The slab side of the start piece and the way round.
        int lado = 0;
        // lado is 0 with the slab on the left of the piece, 1 on the right and -1 with the same
        // panel on both sides; with no panel at all it stays 0. lados[0] goes with panyo1 and
        // lados[1] with panyo2.
        if (s->panyo1 == s->panyo2 && s->panyo1 != NULL) lado = -1;
        else if (s->panyo1 != NULL || s->panyo2 != NULL) {
            const int32_t l = s->panyo1 != NULL ? s->lados[0] : s->lados[1];
            if (l != LADO_TRV_IZQ) ASERTO_TEXTO(l == LADO_TRV_DER, "lado_trv == LADO_TRV_DER");
            lado = l == LADO_TRV_IZQ ? 0 : 1;
        }
        apoyo_t *inicio = NULL, *actual = NULL;
        const void *fin = NULL;
        // The walk leaves by the other end of the start piece and finishes on reaching the place
        // where two pieces meet, fin.
        if (cuenta[sitio(trv_origen(s))] == 2) {
            actual = trv_extremo(s);
            fin = sitio(trv_origen(s));
        } else {
            actual = trv_origen(s);
            fin = sitio(trv_extremo(s));
            inicio = trv_origen(s);
            // The piece is now walked from its end to its origin, so left and right change places;
            // -1 has no side to swap.
            if (lado >= 0) lado = 1 - lado;
        }
        // 5. The walk: at each support the piece that turns least (slab on
        // the left), or most (slab on the right).
        std::vector<trozo_viga_t *> resto;
        for (trozo_viga_t *tr : comp)
            if (tr != s) resto.push_back(tr);
        lista_t *cadena = l_crear();
        l_insertar_cola(s, cadena);
        trozo_viga_t *ultimo = s;
        bool atasco = false;
        const int ladoGiro = lado < 0 ? 0 : lado;
        while (sitio(actual) != fin && !resto.empty()) {
            const void *aqui = sitio(actual);
            const punto_t *pa = ap_punto(actual);
            // Direction back along the last piece, seen from the current support. Turns are
            // measured from it, not from straight ahead.
            const double b = p_angulo(pa, ap_punto(otro(ultimo, aqui)));
            int mejor = -1;
            double vm = 0.;
            for (size_t k = 0; k < resto.size(); k++) {
                trozo_viga_t *tr = resto[k];
                if (sitio(trv_origen(tr)) != aqui && sitio(trv_extremo(tr)) != aqui) continue;
                // Coming from the west, b is pi. A piece going north is at pi/2 and gives -pi/2,
                // normalised to 3pi/2; one going south is at 3pi/2 and gives pi/2. With the slab
                // on the left the smaller wins, so the walk goes south and stays on the outside of
                // the slab.
                double v = p_normaliza_angulo(p_angulo(pa, ap_punto(otro(tr, aqui))) - b);
                if (tr == ultimo) v = ladoGiro == 0 ? 2 * M_PI : 0.;
                // The comparison is strict, so of two pieces at the same angle the first in the
                // list is taken.
                if (mejor < 0 || (ladoGiro == 0 ? v < vm : v > vm)) mejor = (int)k, vm = v;
            }
            if (mejor < 0) {
                atasco = true;
                break;
            }
            ultimo = resto[(size_t)mejor];
            // Removing the piece means it is walked once at most, which also bounds the loop by
            // the number of pieces.
            resto.erase(resto.begin() + mejor);
            l_insertar_cola(ultimo, cadena);
            actual = otro(ultimo, aqui);
        }
        if (atasco) {
            // No unused piece leaves this support. In the PPREFRONT program this ends the run;
            // elsewhere it is reported and the caller gets NULL. The collector and the sense have
            // not been changed yet at this point, so only the lists need freeing.
            sonido_pitido(1);
            char texto[64];
            snprintf(texto, sizeof texto, "(%.2f, %.2f)", ap_punto(actual)->x, ap_punto(actual)->y);
            if (progEje == PPREFRONT) aviso_interno_y_salir(4, "#832#", FALSO, texto);
            aviso_interno("#832#", FALSO, texto);
            l_destruir(cadena);
            pa_libera_bordes(resultado, modo_vertices);
            return NULL;
        }
        // 7. The outline along the outer faces.
        lista_t *vert = NULL;
        BOOL inversoAnt = FALSO;
        // Vertex mode traces with its own collector and the inverse sense. Both are state shared
        // with the tracing code, so the earlier values are put back after the call, whether it
        // gave an outline or not.
        if (modo_vertices) {
            vert = l_crear();
            rpa_asigna_vert_losa(vert);
            inversoAnt = rpa_asigna_sentido_inverso(CIERTO);
        }
        // The tracer's setting counts 0, 1, 2 for lado -1, 0, 1. The old value is restored just
        // after the trace so that later contours are not affected.
        const int ladoAnt = rpa_asigna_lado_interior(lado + 1);
        lista_t *rec = rpa_contorno_trozos(cadena, CIERTO, CIERTO, inicio, 0, NULL, planta);
        rpa_asigna_lado_interior(ladoAnt);
        l_destruir(cadena);
        if (modo_vertices) {
            rpa_asigna_sentido_inverso(inversoAnt);
            rpa_asigna_vert_losa(recogidas);
            if (rec != NULL && !l_vacia(vert)) {
                // Taking the vertex list out of vert first is what lets it outlive the release of
                // vert below; it then belongs to resultado.
                lista_t *vls = (lista_t *)l_extraer_cabeza(vert);
                nodo_lista_t *m = l_primero(vls);
                // Records and outline points run in step, and the outline's coordinates replace
                // the records' own.
                for (nodo_lista_t *n = l_primero(rec); n != NULL && m != NULL; n = l_siguiente(n, rec), m = l_siguiente(m, vls))
                    ((vl_t *)l_dato(m))->punto = *(punto_t *)l_dato(n);
                l_insertar_cola(vls, resultado);
            }
            rpa_libera_vert_losa(vert);
            if (rec != NULL) r_libera(rec);
            continue;
        }
        if (rec == NULL) continue;
        // 8. Rounded and repaired.
        if (recogidas == NULL) {
            // Done only when no collector was set: its records pair one to one with the outline's
            // points, and removing points here would break the pairing.
            redondea(rec);
            r_quita_repetidos(rec);
            if (l_longitud(rec) >= 3 && !r_es_simple(rec)) repara(rec);
            // A split removes one crossing, so it is repeated; the limit of 64 ends the loop even
            // if an outline never becomes simple.
            for (int vueltas = 0; l_longitud(rec) >= 4 && !r_es_simple(rec) && vueltas < 64; vueltas++) {
                lista_t *lazo = pa_separa_lazo(rec);
                if (lazo == NULL) break;
                r_libera(rec);
                rec = lazo;
            }
        }
        // 9. An outline that shares a vertex with one already found is dropped.
        bool comparte = false;
        for (nodo_lista_t *n = l_primero(resultado); n != NULL && !comparte; n = l_siguiente(n, resultado)) {
            const lista_t *otroRec = (const lista_t *)l_dato(n);
            // One common vertex with any outline already accepted is enough to drop the new one,
            // even if the rest differs.
            for (nodo_lista_t *a = l_primero(rec); a != NULL && !comparte; a = l_siguiente(a, rec))
                comparte = r_vertice((const punto_t *)l_dato(a), otroRec) != FALSO;
        }
        if (comparte) {
            if (recogidas != NULL) {
                char vigas[256];
                // The tail of the collector holds the records added last, those of the outline
                // being dropped; they give the beam numbers for the message.
                lista_vigas((const lista_t *)l_cola(recogidas), planta, vigas, sizeof vigas);
                aviso_interno("#229#", FALSO, planta != NULL ? (int)pl_nGrupo_planta(planta) : 0, vigas);
            }
            if (repetidos != NULL) *repetidos = CIERTO;
            r_libera(rec);
            continue;
        }
        l_insertar_cola(rec, resultado);
    }
    return resultado;
}

/* ---------------------------------------------------------------- vertex lists */

static lista_t *vl_puntos_de(const lista_t *vls)
{
    // The list points at the coordinates inside the records and owns none of them: release it with
    // l_destruir, never with r_libera, and before the records go.
    lista_t *pts = l_crear();
    for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls)) l_insertar_cola(&((vl_t *)l_dato(n))->punto, pts);
    return pts;
}

// Consecutive records at one point leave one (the list read as closed).
static void quita_repetidos_vls(lista_t *vls)
{
    for (nodo_lista_t *n = l_primero(vls); n != NULL && l_longitud(vls) > 1;) {
        nodo_lista_t *s = l_siguiente_circular(n, vls);
        // n stays where it is after a removal, so a run such as A, A, A shrinks to one. At the
        // last record the circular successor is the first: A, B, A becomes B, A.
        if (s != n && p_igual(&((vl_t *)l_dato(n))->punto, &((vl_t *)l_dato(s))->punto)) {
            mem_free(l_extraer(s, vls));
            continue;
        }
        n = l_siguiente(n, vls);
    }
}

static bool vls_simple(const lista_t *vls)
{
    lista_t *pts = vl_puntos_de(vls);
    // Fewer than 3 points cannot cross, so they count as simple; this also stops separa_vls on a
    // list that has shrunk to nothing.
    const bool simple = l_longitud(pts) < 3 || r_es_simple(pts);
    l_destruir(pts);
    return simple;
}

static void limpia_vls(lista_t *vls)
{
    // Repeats go first, since two records at one point can themselves make the outline look
    // crossed; spikes are looked for only if it still is.
    quita_repetidos_vls(vls);
    if (!vls_simple(vls)) rpa_quita_picos(vls, NULL, CIERTO);
}

// Split while it still crosses itself; the loop kept replaces the list's
// records.
static void separa_vls(lista_t *vls, const char *texto)
{
    for (int vueltas = 0; vueltas < 64 && !vls_simple(vls); vueltas++) {
        lista_t *lazo = pa_separa_lazo_vertices(vls, texto);
        ASERTO(lazo != NULL);
        if (lazo == NULL) return;
        while (!l_vacia(vls)) mem_free(l_extraer_cabeza(vls));
        while (!l_vacia(lazo)) l_insertar_cola(l_extraer_cabeza(lazo), vls);
        l_destruir(lazo);
    }
}

// The vertex lists of the contours recs[0..n-1] (NULL slots skipped),
// taken in order from the head of vert, one a contour; appended to
// resultado.
static void vertices_de(lista_t *vert, lista_t *const *recs, size_t n, lista_t *resultado)
{
    size_t validos = 0;
    for (size_t i = 0; i < n; i++) validos += recs[i] != NULL ? 1 : 0;
    ASERTO_TEXTO(validos == (size_t)l_longitud(vert), "total == l_longitud(rpaVertLosa)");
    for (size_t i = 0; i < n; i++) {
        // An empty slot has no vertex list of its own, so nothing is taken from the head for it;
        // taking one would shift the pairing of the contours that follow.
        if (recs[i] == NULL || l_vacia(vert)) continue;
        lista_t *vls = (lista_t *)l_extraer_cabeza(vert);
        ASERTO_TEXTO(l_longitud(vls) == l_longitud(recs[i]), "l_longitud(vls) == l_longitud(rec)");
        nodo_lista_t *m = l_primero(vls);
        // The contour's coordinates win over those recorded during the trace, while kind and
        // element stay. This must come before the cleaning, which changes the number of records.
        for (nodo_lista_t *k = l_primero(recs[i]); k != NULL && m != NULL; k = l_siguiente(k, recs[i]), m = l_siguiente(m, vls))
            ((vl_t *)l_dato(m))->punto = *(punto_t *)l_dato(k);
        limpia_vls(vls);
        char texto[256];
        // Only for the message if the split finds two loops that both matter; it shows the contour
        // as given.
        r_texto(recs[i], texto, sizeof texto);
        separa_vls(vls, texto);
        l_insertar_cola(vls, resultado);
    }
}

// Two ways in. With a panel, its contours are traced here with a private collector. Without one,
// recs are contours already traced while the caller's collector was set, and their vertex lists
// are drained from it in the same order. The result is a new list in both cases, empty when there
// is no collector.
lista_t *pa_vertices_de_contornos(panyo_t *pa, int modo, const lista_t *recs, void *ctx, planta_uni_t *planta)
{
    (void)ctx;
    lista_t *resultado = l_crear();
    if (pa != NULL) {
        lista_t *ant = rpa_vert_losa();
        lista_t *vert = l_crear();
        rpa_asigna_vert_losa(vert);
        uint16_t n = 0;
        lista_t **contornos = pa_obtiene_recs(&n, pa, modo, planta);
        // The caller's collector returns as soon as the trace is over, so the private list is not
        // left set when it is released below.
        rpa_asigna_vert_losa(ant);
        vertices_de(vert, contornos, n, resultado);
        pa_libera_array_recs(contornos, n);
        rpa_libera_vert_losa(vert);
        return resultado;
    }
    ASERTO_TEXTO(recs != NULL, "(lrec) != NULL");
    lista_t *vert = rpa_vert_losa();
    if (recs == NULL || vert == NULL) return resultado;
    std::vector<lista_t *> v;
    for (nodo_lista_t *n = l_primero(recs); n != NULL; n = l_siguiente(n, recs)) v.push_back((lista_t *)l_dato(n));
    vertices_de(vert, v.data(), v.size(), resultado);
    return resultado;
}

lista_t *pa_vertices_de_recinto(panyo_t *pa, int modo, const lista_t *rec, void *ctx, planta_uni_t *planta)
{
    if (pa != NULL) return pa_vertices_de_contornos(pa, modo, NULL, ctx, planta);
    ASERTO_PUNTERO(rec);
    if (rec == NULL) return l_crear();
    lista_t *uno = l_crear();
    // The one contour is wrapped in a list for the call. The wrapper is destroyed without its
    // data, so rec remains the caller's.
    l_insertar_cola((void *)rec, uno);
    lista_t *r = pa_vertices_de_contornos(NULL, modo, uno, ctx, planta);
    l_destruir(uno);
    return r;
}

void pa_contornos_sin_panyo(lista_t *zonas, int, int, planta_uni_t *pl, void *ctx)
{
    ASERTO_PUNTERO(zonas);
    if (zonas == NULL || pl == NULL) return;
    // Vertex mode, so the zones hold vertex records. The outlines are moved to the end of zonas,
    // which owns them from then on; a stuck walk gives NULL and adds nothing.
    lista_t *bordes = pa_bordes_forjado(pl_sinPanyo(pl), CIERTO, ctx, pl, NULL);
    while (bordes != NULL && !l_vacia(bordes)) l_insertar_cola(l_extraer_cabeza(bordes), zonas);
    if (bordes != NULL) l_destruir(bordes);
}

lista_t *pa_poligonales_contorno(panyo_t *pa, int modo, const lista_t *zonas, void *ctx, planta_uni_t *pl)
{
    if (pa != NULL) return pa_vertices_de_contornos(pa, modo, NULL, ctx, pl);
    lista_t *r = l_crear();
    for (nodo_lista_t *n = zonas != NULL ? l_primero(zonas) : NULL; n != NULL; n = l_siguiente(n, zonas)) {
        const lista_t *vls = (const lista_t *)l_dato(n);
        lista_t *copia = l_crear();
        for (nodo_lista_t *m = l_primero(vls); m != NULL; m = l_siguiente(m, vls)) {
            const vl_t *vl = (const vl_t *)l_dato(m);
            // The zones are copied record by record, so the result can be changed or freed without
            // affecting zonas.
            l_insertar_cola(rpa_crea_vl(vl->vlTipo, vl->vlElemento, &vl->punto), copia);
        }
        l_insertar_cola(copia, r);
    }
    return r;
}

void pa_limpia_poligonal(lista_t *poligonal) { pa_marca_vertices_pilar(poligonal); }

// Works in place and in a fixed order: rounding makes close points equal, then repeats and spikes
// are removed, and only then are kinds assigned, so that they follow the final neighbours.
void pa_marca_vertices_pilar(lista_t *vertices)
{
    if (vertices == NULL) return;
    for (nodo_lista_t *n = l_primero(vertices); n != NULL; n = l_siguiente(n, vertices)) {
        punto_t *p = &((vl_t *)l_dato(n))->punto;
        p->x = std::floor(p->x * 10000 + 0.5) / 10000;
        p->y = std::floor(p->y * 10000 + 0.5) / 10000;
    }
    quita_repetidos_vls(vertices);
    if (l_longitud(vertices) >= 3) rpa_quita_picos(vertices, NULL, CIERTO);
    // A record after a column's ends on that column; only the column's own
    // records pass it on.
    bool pasa = false;
    void *pilar = NULL;
    for (nodo_lista_t *n = l_primero(vertices); n != NULL; n = l_siguiente(n, vertices)) {
        vl_t *vl = (vl_t *)l_dato(n);
        const bool deColumna = vl->vlTipo == VL_PILAR || vl->vlTipo == VL_PILAR_VERTICE;
        // With the records column A, beam, beam, the second becomes a column record of A and the
        // third stays a beam.
        if (!deColumna && pasa) {
            vl->vlTipo = VL_PILAR;
            vl->vlElemento = pilar;
        }
        // deColumna was read before the change above, so a record that has just been turned into a
        // column's does not turn the next one as well.
        pasa = deColumna;
        if (deColumna) pilar = vl->vlElemento;
        // From here on only column records matter: those that fall on a corner of the section are
        // told apart from those along its faces.
        if (vl->vlTipo != VL_PILAR || vl->vlElemento == NULL) continue;
        bigpilar_t *bp = (bigpilar_t *)vl->vlElemento;
        // A circular column has no corners, so pg stays NULL and the loop does not run. Polygon
        // vertices are numbered from 1.
        const poligono_t *pg = bp_es_circ(bp) ? NULL : bp_poligono(bp);
        for (int32_t i = 1; pg != NULL && i <= pg_caras(pg); i++)
            if (p_igual(&vl->punto, pg_vertice(i, pg))) {
                vl->vlTipo = VL_PILAR_VERTICE;
                break;
            }
    }
}

/* ---------------------------------------------------------------- checks */

int pa_comprueba_bordes(planta_uni_t *planta, void *ctx)
{
    if (planta == NULL) return 0;
    // The collector is set for its side effect: with it, pa_bordes_forjado can name the beams of a
    // repeated outline in its message. The outlines themselves are freed at once; the answer is
    // the repetidos flag, 1 when some outline was dropped.
    lista_t *ant = rpa_vert_losa();
    lista_t *vert = l_crear();
    rpa_asigna_vert_losa(vert);
    BOOL repetidos = FALSO;
    lista_t *bordes = pa_bordes_forjado(pl_sinPanyo(planta), FALSO, ctx, planta, &repetidos);
    pa_libera_bordes(bordes, FALSO);
    rpa_asigna_vert_losa(ant);
    rpa_libera_vert_losa(vert);
    return repetidos ? 1 : 0;
}

// The first crossing of an edge of a with an edge of b (a with itself when
// b is a): edges that only share a vertex do not cross.
static bool cruce(const std::vector<punto_t> &a, const std::vector<punto_t> &b, bool mismo, punto_t seg[4])
{
    const size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; i++) {
        const punto_t &p = a[i], &q = a[(i + 1) % na];
        // Within one outline the edge itself and the next are skipped, and the line below skips
        // the neighbour across the closing point. With 4 edges the pairs left are 0-2 and 1-3.
        for (size_t j = mismo ? i + 2 : 0; j < nb; j++) {
            if (mismo && (j + 1) % nb == i) continue;
            const punto_t &r = b[j], &s = b[(j + 1) % nb];
            punto_t *x = p_corte_segmentos(&p, &q, &r, &s);
            if (x == NULL) continue;
            const bool enVertice = (p_igual(x, &p) || p_igual(x, &q)) && (p_igual(x, &r) || p_igual(x, &s));
            p_libera(x);
            if (enVertice) continue;
            // seg is filled only when a crossing is returned: the ends of the edge of a, then
            // those of the edge of b.
            seg[0] = p, seg[1] = q, seg[2] = r, seg[3] = s;
            return true;
        }
    }
    return false;
}

// Returns 1 at the first fault, which it reports, and 0 when there is none. All cleaning is done
// on copies, so the panel's contours stay as they are. segmentos, when given, must have room for
// four punto_t.
int pa_comprueba_contornos(panyo_t *pa, planta_uni_t *planta, void *segmentos)
{
    const int num = planta != NULL ? posicion_en(pa, pl_panyos(planta)) : 0;
    ASERTO_TEXTO(num != 0, "(n) != NULL");
    const int grupo = planta != NULL ? (int)pl_nGrupo_planta(planta) : 0;
    std::vector<std::vector<punto_t>> c;
    for (uint16_t i = 0; i < pa_num_recs(pa); i++) {
        const lista_t *r = pa->rec_panyo[i];
        if (r == NULL) continue;
        lista_t *copia = r_copia(r);
        r_quita_repetidos(copia);
        // Spikes are looked for only in a contour that is not simple. If their removal succeeds
        // the contour goes on to the crossing test in its cleaned form.
        if (l_longitud(copia) < 3 || (!r_es_simple(copia) && rpa_quita_picos(NULL, copia, CIERTO) != 0)) {
            char texto[500];
            char *panyo = tu_mensaje_printf("#1465#", 32, num, grupo);
            snprintf(texto, sizeof texto, "%s", panyo != NULL ? panyo : "");
            msg_libera(panyo);
            aviso_interno("#1439#", FALSO, texto);
            r_libera(copia);
            return 1;
        }
        c.push_back(de_lista(copia));
        r_libera(copia);
    }
    for (size_t i = 0; i < c.size(); i++)
        for (size_t j = i; j < c.size(); j++) {
            punto_t seg[4];
            if (!cruce(c[i], c[j], i == j, seg)) continue;
            char s1[96], s2[96];
            snprintf(s1, sizeof s1, "(%.3f, %.3f) - (%.3f, %.3f)", seg[0].x, seg[0].y, seg[1].x, seg[1].y);
            snprintf(s2, sizeof s2, "(%.3f, %.3f) - (%.3f, %.3f)", seg[2].x, seg[2].y, seg[3].x, seg[3].y);
            aviso_interno("#1464#", FALSO, num, grupo, s1, s2);
            if (segmentos != NULL)
                for (int k = 0; k < 4; k++) ((punto_t *)segmentos)[k] = seg[k];
            return 1;
        }
    return 0;
}

// Whether segment a-b lies along an edge of the closed outline v: on the
// edge's line and overlapping it by more than a point.
static bool a_lo_largo(const punto_t &a, const punto_t &b, const std::vector<punto_t> &v)
{
    if (p_igual(&a, &b)) return false;
    for (size_t i = 0; i < v.size(); i++) {
        const punto_t &p = v[i], &q = v[(i + 1) % v.size()];
        // An edge of no length has no line to lie on; for the others both ends of the segment must
        // be on that line.
        if (p_igual(&p, &q) || !p_contenido_recta(&a, &p, &q) || !p_contenido_recta(&b, &p, &q)) continue;
        // Positions are 0 at p and 1 at q. On the edge (0,0)-(10,0) the segment (12,0)-(4,0) gives
        // 1.2 and 0.4, swapped and clipped to 0.4 and 1: an overlap from (4,0) to (10,0). From
        // (10,0) to (12,0) both limits are 1 and there is none.
        double ta = p_posicion_relativa_al_segmento(&a, &p, &q), tb = p_posicion_relativa_al_segmento(&b, &p, &q);
        if (ta > tb) std::swap(ta, tb);
        const double desde = std::max(ta, 0.), hasta = std::min(tb, 1.);
        if (hasta <= desde) continue;
        const punto_t x{p.x + desde * (q.x - p.x), p.y + desde * (q.y - p.y)};
        const punto_t y{p.x + hasta * (q.x - p.x), p.y + hasta * (q.y - p.y)};
        // An overlap whose ends p_igual takes as one point is a mere touch and does not count.
        if (!p_igual(&x, &y)) return true;
    }
    return false;
}

// The face f0-f1 cut between the feet of the perpendiculars from the
// piece's ends (the nearer face end when a foot falls outside it).
static void recorta_cara(const punto_t &f0, const punto_t &f1, const punto_t *o, const punto_t *e, punto_t *a, punto_t *b)
{
    auto pie = [&](const punto_t *p) {
        punto_t *x = p_pie_normal_segmento(p, &f0, &f1);
        if (x == NULL) return dist2_(*p, f0) <= dist2_(*p, f1) ? f0 : f1;
        const punto_t r = *x;
        p_libera(x);
        return r;
    };
    *a = pie(o);
    *b = pie(e);
}

// Whether a face of a bounding beam of pa, on the panel's side, runs along
// an edge of outline v.
static bool tiene_cara(const panyo_t *pa, const std::vector<punto_t> &v)
{
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        trozo_viga_t *t = pa->trozos_viga[i];
        viga_t *vi = t != NULL ? trv_viga(t) : NULL;
        if (vi == NULL) continue;
        int32_t lado = LADO_TRV_IZQ;
        // The side belongs to the panel, so it is read from the entry of the slot pa occupies. A
        // panel on both sides of the piece keeps the left face.
        if (!(t->panyo1 == pa && t->panyo2 == pa)) lado = t->panyo1 == pa ? t->lados[0] : t->lados[1];
        punto_t *o = NULL, *e = NULL;
        // o and e hold the two ends of the faces, entry 0 for the left face and 1 for the right.
        // The return value tells whether the arrays are new and must be freed here.
        const BOOL nuevos = cv_contorno_de_viga(vi, FALSO, &o, &e);
        if (o == NULL || e == NULL) continue;
        const int k = lado == LADO_TRV_DER ? 1 : 0;
        punto_t a, b;
        recorta_cara(o[k], e[k], trv_punto_origen(t), trv_punto_extremo(t), &a, &b);
        bool sirve = a_lo_largo(a, b, v);
        // For a drop-panel edge the contour may also follow the line midway between the two faces,
        // so that line is tried when the face fails.
        if (!sirve && vi_tipo(vi) == BABACO) {
            const punto_t mo{(o[0].x + o[1].x) / 2, (o[0].y + o[1].y) / 2}, me{(e[0].x + e[1].x) / 2, (e[0].y + e[1].y) / 2};
            recorta_cara(mo, me, trv_punto_origen(t), trv_punto_extremo(t), &a, &b);
            sirve = a_lo_largo(a, b, v);
        }
        if (nuevos) {
            mem_free(o);
            mem_free(e);
        }
        if (sirve) return true;
    }
    return false;
}

// Returns 1 when every contour of the panel has a beam face along one of its edges and 0 at the
// first that has none; a panel without contours gives 1 and no panel gives 0.
int pa_comprueba_caras_vigas(const panyo_t *pa)
{
    if (pa == NULL) return 0;
    for (uint16_t i = 0; i < pa->num_recs; i++) {
        const lista_t *r = pa->rec_panyo[i];
        if (r == NULL) continue;
        lista_t *copia = r_copia(r);
        // A crossed copy is mended step by step, from the mildest change to the split into loops;
        // a simple one is compared as it is.
        if (l_longitud(copia) >= 3 && !r_es_simple(copia)) {
            r_quita_repetidos(copia);
            if (l_longitud(copia) >= 3) r_simplifica(copia, CIERTO);
            if (l_longitud(copia) >= 3) rpa_quita_picos(NULL, copia, CIERTO);
            for (int vueltas = 0; l_longitud(copia) >= 4 && !r_es_simple(copia) && vueltas < 64; vueltas++) {
                lista_t *lazo = pa_separa_lazo(copia);
                if (lazo == NULL) break;
                r_libera(copia);
                copia = lazo;
            }
        }
        const std::vector<punto_t> v = de_lista(copia);
        r_libera(copia);
        // The tolerance is shared by the point functions, so 0.0005 applies just to this
        // comparison and the earlier value is put back before any return.
        const double eps = p_cambia_EPS(0.0005);
        const bool pasa = tiene_cara(pa, v);
        p_cambia_EPS(eps);
        if (!pasa) return 0;
    }
    return 1;
}

// The list is new but the panels in it are borrowed: free it without its data.
lista_t *pa_huecos_dentro(const lista_t *exterior, const lista_t *panyos)
{
    lista_t *l = l_crear();
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const lista_t *ext = pa_contorno_exterior(pa);
        if (pa_hueco(pa) && ext != NULL && r_contiene_rec(exterior, ext, FALSO)) l_insertar_cola(pa, l);
    }
    return l;
}

/* ---------------------------------------------------------------- quantities */

double pa_area_neta(const panyo_t *pa)
{
    if (pa == NULL || pa->num_recs == 0 || pa->rec_panyo == NULL || pa->rec_panyo[0] == NULL) return 0.;
    // Contour 0 is the outer one and the rest are holes. Absolute values are needed because the
    // sign of r_area may follow the turn. An outline of 10 x 8 with a hole of 2 x 1 gives 80 - 2 =
    // 78.
    double a = std::fabs(r_area(pa->rec_panyo[0], NULL));
    for (uint16_t i = 1; i < pa->num_recs; i++)
        if (pa->rec_panyo[i] != NULL) a -= std::fabs(r_area(pa->rec_panyo[i], NULL));
    return a;
}

namespace {
// Where suma_panyo adds its results: the caller's variables, or spare ones when no breakdown was
// asked for. The pointers are borrowed.
struct Cantidades {
    double *superForj, *superLosas, *superUni, *superAbacos, *superAlig, *volLosas, *volUni, *volAbacos, *volAlig;
    bool detalle;
};
} // namespace

static void suma_panyo(panyo_t *pa, double A, double *total, const Cantidades &q, void *ctx)
{
    // A hole comes off the floor's total. A column standing in one arrives with A negative and is
    // put back: a total of 100 less a hole of 6 is 94, and a column of 0.09 in it makes 94.09.
    if (pa == NULL || pa_hueco(pa)) {
        *total -= A;
        return;
    }
    *q.superForj += A;
    // For a panel that is not a hole the total is left alone, since its area is already inside the
    // outlines.
    if (!q.detalle) return;
    switch (pa_tipo_panyo(pa)) {
    case PANYO_UNIDIR:
        *q.superUni += A;
        *q.volUni += A * tfo_volumen(pa_nombre_forjado(pa));
        break;
    case PANYO_ALVEOPLACA:
        *q.superUni += A;
        *q.volUni += A * (pa->datos_tipo_panyo != NULL ? alvplapa_volumen_hormigon((alv_panyo_t *)pa->datos_tipo_panyo) : 0.);
        break;
    case PANYO_RETICULAR:
        *q.superAlig += A;
        *q.volAlig += A * cas_volumen_caseton(ctx, pa_nombre_forjado(pa));
        break;
    case PANYO_ABACO:
        *q.superAbacos += A;
        *q.volAbacos += A * pa_canto(ctx, pa);
        break;
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION:
        *q.superLosas += A;
        *q.volLosas += A * pa_canto(ctx, pa);
        break;
    default:
        ERROR_INTERNO();
    }
}

// Returns the area inside the floor's outlines less its holes, and fills the breakdown from three
// passes: outlines, panels, columns. The eight detail outputs go together, all or none. Without a
// floor or an outline it returns 0 and the outputs are 0.
double pa_superficies(planta_uni_t *planta, const lista_t *trozos, double *superForj, double *superPilares,
                      double *superLosas, double *superUni, double *superAbacos, double *superAlig, double *volLosas,
                      double *volUni, double *volAbacos, double *volAlig, void *ctx)
{
    ASERTO_TEXTO(superPilares && superForj, "superPilares && superForj");
    if (superPilares == NULL || superForj == NULL) return 0.;
    const bool todos = superUni && superAbacos && superAlig && volLosas && volUni && volAlig && volAbacos && superLosas;
    const bool ninguno = !superUni && !superAbacos && !superAlig && !volLosas && !volUni && !volAlig && !volAbacos && !superLosas;
    if (!todos) ASERTO_TEXTO(ninguno, "!superUni && !superAbacos && !superAlig && !volLosas && !volUni && !volAlig && !volAbacos");
    double sobra[9] = {0};
    Cantidades q{superForj, superLosas, superUni, superAbacos, superAlig, volLosas, volUni, volAbacos, volAlig, todos};
    // Without the full set the detail pointers aim at spare slots, so the loop below can clear
    // them all without testing for NULL.
    if (!todos) q = Cantidades{superForj, &sobra[0], &sobra[1], &sobra[2], &sobra[3], &sobra[4], &sobra[5], &sobra[6], &sobra[7], false};
    for (double *d : {superForj, superPilares, q.superLosas, q.superUni, q.superAbacos, q.superAlig, q.volLosas, q.volUni,
                      q.volAbacos, q.volAlig})
        *d = 0.;
    lista_t *bordes = pa_bordes_forjado(trozos, FALSO, ctx, planta, NULL);
    double total = 0.;
    // The outlines give the gross area; the holes are subtracted while the panels are added up.
    for (nodo_lista_t *n = bordes != NULL ? l_primero(bordes) : NULL; n != NULL; n = l_siguiente(n, bordes))
        total += std::fabs(r_area((const lista_t *)l_dato(n), NULL));
    const bool hay = bordes != NULL && !l_vacia(bordes);
    pa_libera_bordes(bordes, FALSO);
    if (!hay || planta == NULL) return 0.;
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        suma_panyo(pa, pa_area_neta(pa), &total, q, ctx);
    }
    // Columns: their section; a free-standing one is taken off the panel it
    // stands in.
    lista_t *pilares = pl_pilares(planta);
    lista_t *vigas = pl_vigas(planta);
    // The columns a beam reaches, from one pass over the beams.
    std::map<const void *, bool> alcanzados;
    for (nodo_lista_t *v = vigas != NULL ? l_primero(vigas) : NULL; v != NULL; v = l_siguiente(v, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(v);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
            trozo_viga_t *t = vi_trozo_viga(i, vi);
            // The key is the column itself, the same pointer found later in the list of columns.
            for (apoyo_t *ap : {trv_origen(t), trv_extremo(t)})
                if (ap_tipo(ap) == APO_PILAR) alcanzados[ap_elemento(ap)] = true;
        }
    }
    indice_panyos_t *indice = NULL;
    for (nodo_lista_t *n = pilares != NULL ? l_primero(pilares) : NULL; n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        const double area = bp_area(bp);
        ASERTO_TEXTO(area > 0., "areaPilar > 0.");
        *superPilares += area;
        // The section has already been added to superPilares; only columns that are neither part
        // of such a wall element nor reached by a beam go on to be deducted from a panel.
        if (bp_es_de_pantalla(bp)) continue;
        if (alcanzados.count(bp) != 0) continue;
        // The index is built for the first free-standing column and shared by the rest, so a floor
        // without any does not pay for it.
        if (indice == NULL) indice = indpa_crea(panyos);
        panyo_t *pa = indpa_busca_panyo_en_punto(indice, bp_centro(bp));
        // A negative area undoes part of what the panel added. A column of 0.3 x 0.3 in a waffle
        // takes 0.09 from superForj and superAlig and the matching volume from volAlig, while the
        // total stays the same.
        suma_panyo(pa, -area, &total, q, ctx);
    }
    indpa_libera(indice);
    return total;
}
