// dalagrup.cpp - the bar groupings of a slab mesh (dalagrup.h).
#define MODULO_FUENTE "dalagrup (UNIDIR)"
#include "dalagrup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "confgce.h"
#include "dalrotul.h"
#include "dibplant.h"
#include "diarlopu.h"
#include "listas.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "planfpx.h"
#include "veassert.h"
#include "vplan_primitivas.h"

#define DOS_PI 6.283185307179586
#define EXTENSION_MACIZA 0.12   // a solid slab's grouping line beyond its end bars (m)
#define TICK_NERVIO 0.08
#define TIRA_MACIZA 25          // each alignment of a solid slab stands for a 25 cm strip
#define ALTURA_ROTULO 0.1       // letter height of the bar labels (m)

namespace {

// A null table stands for the screen, where every layer counts as active; with a table, an index
// outside 0 to 255 is inactive instead of being read.
BOOL capa_activa(const BYTE *capas, int capa) { return capas == NULL || (capa >= 0 && capa < 256 && capas[capa] != 0); }

// Predetermined meshes follow the waffle rules throughout: lines end at the bars, dashes come in
// pairs, and runs step by 3.
BOOL es_reticular(int tipoMalla) { return tipoMalla == ARM_RETI || tipoMalla == ARM_PREDETERMINADA; }

punto_t mas(punto_t a, punto_t b) { return punto_t{a.x + b.x, a.y + b.y}; }
punto_t menos(punto_t a, punto_t b) { return punto_t{a.x - b.x, a.y - b.y}; }
punto_t por(punto_t a, double k) { return punto_t{a.x * k, a.y * k}; }
double largo(punto_t a) { return std::hypot(a.x, a.y); }

// On the screen (no layer table) the piece is drawn at once; on a plot it waits in the list until
// dal_escribe_trazo sends it out under its layer. The counter goes up either way, and dibuja_linea
// takes differences of it.
void segmento(dal_trazo_t *t, punto_t a, punto_t b, dal_segmentos_t *lista)
{
    if (t->capas == NULL) {
        if (t->salida != NULL) dp_linea_pantalla(t->salida, a.x, a.y, b.x, b.y);
    } else lista->push_back({a, b});
    t->trazos++;
}

// Where the line through o along dir meets the line a-b (t along a-b); FALSO parallel.
BOOL corte(punto_t o, punto_t dir, punto_t a, punto_t b, punto_t *p, double *t)
{
    const punto_t e = menos(b, a);
    const double den = dir.x * e.y - dir.y * e.x;
    // A dir or a side a-b of zero length also gives den 0, so degenerate input comes back as FALSO
    // and p and t are left unwritten.
    if (std::fabs(den) < 1e-12) return FALSO;
    const punto_t w = menos(a, o);
    // From o + r·dir = a + s·e, crossing both sides with dir removes r and leaves s. It is not
    // held to 0..1: the bar is treated as an endless line, and a caller that needs the point
    // within a-b must test t itself.
    const double s = (w.x * dir.y - w.y * dir.x) / den;
    *p = mas(a, por(e, s));
    *t = s;
    return CIERTO;
}

}  // namespace

// Gives the 1-based place of the alignment that carries the label: the middle one, 3 of 5. With an
// even number there are two middles: solid slabs keep the lower, 2 of 4, while waffles may take
// the upper, 3 of 4, depending on direction, face and the side the text reads from. With n 0 the
// result is still 1.
int dal_alineacion_rotulada(int n, char HoV, char IoS, int tipoMalla, int lado)
{
    int k = (n + 1) / 2;
    if (es_reticular(tipoMalla) && n % 2 == 0) {
        const BOOL primeras = (IoS == 'I' && HoV == 'H') || (IoS == 'S' && HoV == 'V');
        if (primeras == (lado > 0)) k++;
    }
    return k < 1 ? 1 : k;
}

// Compares each record with the first one seen at its bundle place, so different places may hold
// different bars. The walk stops before fin, or at the end of the chain when fin is NULL; an empty
// chain counts as equal. A place above DAL_LUGARES or a negative hook answers FALSO.
BOOL dal_todas_barras_de_agrupacion_iguales(const fal_t *al, double senoReal, double coseReal, const fal_t *fin)
{
    BOOL visto[DAL_LUGARES] = {};
    int ganI[DAL_LUGARES] = {}, ganD[DAL_LUGARES] = {}, lon[DAL_LUGARES] = {};
    for (const fal_t *f = al; f != NULL && f != fin; f = f->sig) {
        const int i = std::abs((int)f->numero_en_paquete) - 1;
        ASERTO_TEXTO(i < DAL_LUGARES, "i < 5");
        if (i >= DAL_LUGARES) return FALSO;
        ASERTO_TEXTO(f->pataI >= 0. && f->pataD >= 0., "pataI >= 0. && pataD >= 0.");
        if (f->pataI < 0 || f->pataD < 0) return FALSO;
        // Place numbers are 1-based and may carry a sign; a record numbered 0 is counted with
        // place 1.
        const int lugar = i < 0 ? 0 : i;
        const int hI = (int)std::lround(f->pataI * 100), hD = (int)std::lround(f->pataD * 100);
        const double proy = std::fabs((f->xgd - f->xgi) * coseReal + (f->ygd - f->ygi) * senoReal);
        const double l = (std::lround(proy * 100) + hI + hD) / 100.0;
        // Total length in cm rounded up to a multiple of 5, less half a millimetre so that exact
        // multiples stay put: 4.30 m gives 430, 4.32 m gives 435. Bars that differ by less than
        // one such step can therefore still be equal.
        const int l5 = (int)std::ceil((l - 0.0005) / 0.05) * 5;
        if (!visto[lugar]) visto[lugar] = CIERTO, ganI[lugar] = hI, ganD[lugar] = hD, lon[lugar] = l5;
        else if (ganI[lugar] != hI || ganD[lugar] != hD || lon[lugar] != l5) return FALSO;
    }
    return CIERTO;
}

// Draws a closed arrowhead with its tip at p, pointing along v, which must be a unit vector. Its
// base lies 0.67·s behind the tip and is s/2 wide; the tail runs on to s behind it. The middle of
// the base is returned so that the caller's line starts there and does not cross the head.
punto_t dal_marca_extremo(punto_t p, double s, punto_t v, dal_trazo_t *t, BOOL sin_cola)
{
    const punto_t w = {-v.y, v.x};
    const punto_t A = menos(p, por(v, s)), B = mas(A, por(v, 0.33 * s));
    const punto_t C = mas(B, por(w, s / 4)), D = p, E = menos(B, por(w, s / 4));
    if (!sin_cola) segmento(t, B, A, &t->lineas);
    segmento(t, C, B, &t->lineas);
    segmento(t, D, C, &t->lineas);
    segmento(t, E, D, &t->lineas);
    segmento(t, B, E, &t->lineas);
    return B;
}

// Cuts p-q into dashes on the assumption that its n bars are evenly spaced. A solid slab gets the
// middle third of each interval: with bars 0.30 m apart, a dash from 0.10 to 0.20 m, which leaves
// the line open at every bar.
void dal_trocea_linea(punto_t p, punto_t q, int n, dal_segmentos_t *lista, int tipoMalla)
{
    // With fewer than two bars there is no interval to divide, and n - 1 could be zero below.
    if (n < 2) {
        lista->push_back({p, q});
        return;
    }
    const punto_t paso = por(menos(q, p), 1.0 / (n - 1));
    for (int k = 0; k + 1 < n; k++) {
        const punto_t a = mas(p, por(paso, k));
        if (!es_reticular(tipoMalla)) lista->push_back({mas(a, por(paso, 1.0 / 3)), mas(a, por(paso, 2.0 / 3))});
        else {
            // two dashes an interval, gaps at the bars and in the middle
            lista->push_back({mas(a, por(paso, 1.0 / 8)), mas(a, por(paso, 3.0 / 8))});
            lista->push_back({mas(a, por(paso, 5.0 / 8)), mas(a, por(paso, 7.0 / 8))});
        }
    }
}

// Puts the end marks on the line and, with con_linea, the dashes between them. A solid slab's ends
// are first pushed out by EXTENSION_MACIZA; a waffle's stay on the end bars.
void dal_linea_agrupacion(punto_t p, punto_t q, double seno, double coseno, dal_trazo_t *t, int tipoMalla, int n,
                          BOOL con_linea, double tamanyo)
{
    const BOOL reticular = es_reticular(tipoMalla);
    const double e = reticular ? 0 : EXTENSION_MACIZA;
    punto_t u = menos(q, p);
    const double l = largo(u);
    if (l < 1e-9) {
        if (reticular) return;
        u = punto_t{seno, -coseno};
    } else u = por(u, 1 / l);
    const punto_t p1 = menos(p, por(u, e)), q1 = mas(q, por(u, e));
    const punto_t bq = dal_marca_extremo(q1, tamanyo, u, t, FALSO);
    // A waffle grouping of fewer than three bars gets a mark at the q end alone, and its dashes
    // then start from p itself.
    const punto_t bp = reticular && n < 3 ? p1 : dal_marca_extremo(p1, tamanyo, por(u, -1), t, FALSO);
    if (!con_linea) return;
    dal_segmentos_t trozos;
    dal_trocea_linea(bp, bq, n, &trozos, tipoMalla);
    for (const auto &s : trozos) segmento(t, s.first, s.second, &t->lineas);
}

// Tells how far a point lies from the nearest multiple of the module, as a fraction of the module:
// 0 on it, 0.5 halfway. With a 0.80 m module, a point at 0.70 m gives 0.875, folded to 0.125.
// Without a waffle panel or a positive module it gives 1, which passes all the thresholds used
// here.
double dal_posicion_en_modulo(punto_t punto, panyo_t *panel, char HoV)
{
    if (panel == NULL || !pa_reticular(panel)) return 1;
    double mx = 0, my = 0;
    pa_modulos(panel, &mx, &my);
    const punto_t *ref = pa_punto(panel);
    const double a = pa_angulo(panel);
    const double dx = punto.x - (ref != NULL ? ref->x : 0), dy = punto.y - (ref != NULL ? ref->y : 0);
    // The offset from the panel's reference point is turned into the panel's own axes; H bars are
    // measured along its local y and the others along its local x.
    const double lx = dx * std::cos(a) + dy * std::sin(a), ly = -dx * std::sin(a) + dy * std::cos(a);
    const double d = HoV == 'H' ? ly : lx, m = HoV == 'H' ? my : mx;
    if (m <= 0) return 1;
    double f = std::fmod(std::fabs(d), m) / m;
    if (f > 0.5) f = 1 - f;
    return f;
}

// Accepts the crossing where it is, or shifts it towards the text to get clear of a rib. The two
// shifts are judged by looser limits, 0.15 and then 0.1 against 0.2. On FALSO the crossing is left
// unchanged.
BOOL dal_punto_entre_nervios(punto_t *cruce, punto_t punto_texto, panyo_t *panel, char HoV)
{
    const punto_t hacia = menos(punto_texto, *cruce);
    const double d = largo(hacia);
    if (d < 0.1) return CIERTO;
    if (dal_posicion_en_modulo(*cruce, panel, HoV) >= 0.2) return CIERTO;
    double mx = 0, my = 0, nx = 0, ny = 0;
    uint8_t codigo = 0;
    if (panel != NULL) pa_modulos(panel, &mx, &my), pa_nervios(panel, &nx, &ny, &codigo);
    const double m = HoV == 'H' ? my : mx, nervio = HoV == 'H' ? ny : nx;
    const punto_t u = por(hacia, 1 / d);
    // First shift: a sixth of the module plus half a rib, but not past the text. With a 0.80 m
    // module and a 0.12 m rib it is 0.193 m; straight across from a rib line that is 0.24 of the
    // module, enough for the 0.15 limit.
    const punto_t c1 = mas(*cruce, por(u, std::min(d, m / 6 + nervio / 2)));
    if (dal_posicion_en_modulo(c1, panel, HoV) >= 0.15) {
        *cruce = c1;
        return CIERTO;
    }
    const punto_t c2 = mas(*cruce, por(hacia, 0.5));
    if (dal_posicion_en_modulo(c2, panel, HoV) >= 0.1) {
        *cruce = c2;
        return CIERTO;
    }
    return FALSO;
}

// Only a length of exactly 0 means no hook. The search for the crossing merely asks whether there
// is a hook; both hooked states count the same there.
int dal_estado_gancho(double pata, int desnivel)
{
    if (pata == 0) return DAL_SIN_GANCHO;
    return desnivel ? DAL_GANCHO_DESNIVEL : DAL_GANCHO;
}

namespace {

// Distance from q to the nearest side of a region.
double distancia_a_lados(punto_t q, const lista_t *c)
{
    double d = 1e300;
    // Starting from the last vertex brings in the closing side, from last to first.
    const punto_t *ant = static_cast<const punto_t *>(l_dato(l_ultimo(c)));
    for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) {
        const punto_t *a = static_cast<const punto_t *>(l_dato(n));
        const punto_t e = menos(*a, *ant), w = menos(q, *ant);
        const double l2 = e.x * e.x + e.y * e.y;
        // The foot of the perpendicular is held within the side, so beyond an end the distance is
        // to the vertex; a side of zero length counts as a single point.
        double t = l2 > 0 ? (w.x * e.x + w.y * e.y) / l2 : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        d = std::min(d, largo(menos(q, mas(*ant, por(e, t)))));
        ant = a;
    }
    return d;
}

// The regions of a panel (outer first, then its holes), made at the first
// question and freed with it.
struct regiones_t {
    panyo_t *panel = NULL;
    lista_t **recs = NULL;
    uint16_t n = 0;
    BOOL hechas = FALSO;
    // The structure owns recs but not the panel. It is handed on by address: a copy would release
    // the same array a second time.
    ~regiones_t() { if (recs != NULL) pa_libera_array_recs(recs, n); }
};

// More than 0.075 m inside the panel (outside its holes); no panel, or one
// without regions: anywhere.
BOOL dentro_del_panyo(punto_t q, regiones_t *g)
{
    if (g->panel == NULL) return CIERTO;
    // hechas is set even when no regions come back, so the panel is asked once per search and not
    // at every gap between characters.
    if (!g->hechas) g->recs = pa_obtiene_recs(&g->n, g->panel, 0, NULL), g->hechas = CIERTO;
    if (g->recs == NULL || g->n < 1 || g->recs[0] == NULL || l_longitud(g->recs[0]) < 3) return CIERTO;
    if (r_punto_dentro_con_huecos(&q, g->n, g->recs, FALSO) != 1) return FALSO;
    for (int i = 0; i < g->n; i++)
        if (g->recs[i] != NULL && l_longitud(g->recs[i]) >= 2 && distancia_a_lados(q, g->recs[i]) <= 0.075)
            return FALSO;
    return CIERTO;
}

}  // namespace

// Chooses the point of the label the grouping line goes through. It tries the line at the bar's
// start, then the one at its end, each only where there is no hook, and after that the gaps
// between characters. If nothing suits, it settles for the label's own point and still returns
// CIERTO. FALSO is returned only for a text with nothing left once the brackets are removed.
BOOL dal_punto_cruce_texto(const char *texto, punto_t punto, double altura, double seno, double coseno,
                           punto_t inicio, punto_t fin, punto_t dir, punto_t dir2, panyo_t *panel, char HoV,
                           int ganchoI, int ganchoD, punto_t *cruce)
{
    if (texto == NULL || texto[0] == 0) {
        *cruce = por(mas(inicio, fin), 0.5);
        return CIERTO;
    }
    char limpio[256];
    dap_quita_corchetes(texto, limpio, sizeof limpio);
    const int n = (int)strlen(limpio);
    if (n == 0) {
        *cruce = punto;
        return FALSO;
    }
    const punto_t u = {coseno, seno};
    // Label width is reckoned at 0.8 of the letter height per character and centred on punto: 10
    // characters of 0.1 m take 0.80 m, 0.40 m to each side.
    const double l = n * 0.8 * altura;
    const punto_t s0 = menos(punto, por(u, l / 2)), s1 = mas(punto, por(u, l / 2));
    // the line through each end of the bar that has no hook there
    const struct {
        punto_t o, d;
        BOOL gancho;
    } lineas[2] = {{inicio, dir, ganchoI != DAL_SIN_GANCHO}, {fin, dir2, ganchoD != DAL_SIN_GANCHO}};
    for (const auto &ln : lineas) {
        if (ln.gancho || largo(ln.d) < 1e-12) continue;
        punto_t c;
        double t;
        // t is tested because corte accepts points beyond the label's ends.
        // dal_punto_entre_nervios may move c, so the work is done on a local copy until a point is
        // accepted.
        if (corte(ln.o, ln.d, s0, s1, &c, &t) && t >= 0 && t <= 1 && dal_punto_entre_nervios(&c, punto, panel, HoV)) {
            *cruce = c;
            return CIERTO;
        }
    }
    // the first gap between characters clear of the ribs and inside the
    // panel, walked from the label's end when the bar's start has a hook
    const BOOL desde_fin = ganchoI != DAL_SIN_GANCHO;
    regiones_t regiones;
    regiones.panel = panel;
    // The search begins strict. The first gap passed over with a position above 0.1 lowers the
    // limit to 0.1 for the gaps after it, not for itself: with positions 0.15 and then 0.12, the
    // second is taken if it is inside the panel.
    double umbral = 0.2;
    for (int k = 1; k < n; k++) {
        // k runs from 1 to n - 1, so neither end of the label is a candidate. With 10 characters
        // over 0.80 m, k = 3 is 0.24 m from the start, or from the end when walking backwards.
        const int j = desde_fin ? n - k : k;
        const punto_t g = mas(s0, por(u, l * j / n));
        const double pos = dal_posicion_en_modulo(g, panel, HoV);
        if (pos >= umbral && dentro_del_panyo(g, &regiones)) {
            *cruce = g;
            return CIERTO;
        }
        if (pos > 0.1) umbral = 0.1;
    }
    *cruce = punto;
    return CIERTO;
}

// Returns the first panel in floor order that belongs to the mesh, still owned by the floor. Mesh
// numbers of 0 or less match no panel.
panyo_t *dal_primer_panyo_malla(planta_uni_t *planta, int nMalla)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        if (pa != NULL && pa_lo_malla(pa) == nMalla && nMalla > 0) return pa;
    }
    return NULL;
}

// Folds the bar's angle from the panel's axes into one quarter turn and accepts about 2 degrees
// around either axis. A bar at 91 degrees folds to 1 and passes; one at 45 does not.
BOOL dal_barra_paralela_a_ejes(double dx, double dy, const panyo_t *panel)
{
    double a = std::atan2(dy, dx) - (panel != NULL ? pa_angulo(panel) : 0);
    a = std::fmod(a, DOS_PI);
    if (a < 0) a += DOS_PI;
    while (a > M_PI / 2 - 0.00005) a -= M_PI / 2;
    return a < 0.0349 || a >= 1.5359;
}

// Writes the distribution length beyond the end of the line farther from the bar label, so that
// the two texts keep apart; when both ends are equally far, q is taken.
void dal_texto_reparto(dal_trazo_t *t, punto_t p, punto_t q, punto_t punto_texto, int longitud, int capa)
{
    if (t->salida == NULL) return;
    const BOOL en_q = largo(menos(q, punto_texto)) >= largo(menos(p, punto_texto));
    const punto_t e = en_q ? q : p, o = en_q ? p : q;
    punto_t u = menos(e, o);
    const double l = largo(u);
    u = l > 1e-9 ? por(u, 1 / l) : punto_t{1, 0};
    // read left to right, or bottom to top
    punto_t r = u;
    if (r.x < -1e-9 || (std::fabs(r.x) <= 1e-9 && r.y < 0)) r = por(r, -1);
    const punto_t nrm = {-r.y, r.x};
    // u points outwards from the line and r is the reading direction. They oppose each other on a
    // line that leaves to the left, and the text must then finish at the end point instead of
    // starting there, or it would run back over the line.
    const BOOL adelante = r.x * u.x + r.y * u.y > 0;
    const double H = DAL_ALTURA_REPARTO;
    const punto_t at = mas(mas(e, por(u, H / 3)), por(nrm, H / 5));
    // Plots divide the coordinates and the letter sizes by the scale; the screen, or a scale below
    // 1, uses them as they are.
    const int dv = t->capas == NULL || t->divEscala < 1 ? 1 : t->divEscala;
    if (t->capas != NULL) fpx_activa_elemento(t->salida, (int16_t)capa, (int16_t)capa, t->capas);
    char texto[16];
    snprintf(texto, sizeof texto, "%d", longitud);
    // bottom-left when the text runs on from the end, bottom-right when it ends there
    vplan_texto(t->salida, texto, at.x / dv, at.y / dv, adelante ? 10 : 12, H / dv, 0.8 * H / dv, r.x, r.y, 0);
}

// Sends what a plot has collected, one layer after another, activating each layer once before its
// pieces. On the screen everything has already been drawn, so it only empties the lists. Pieces of
// an inactive layer are dropped.
void dal_escribe_trazo(dal_trazo_t *t, int capa_lineas, int capa_nervios)
{
    if (t->capas != NULL && t->salida != NULL) {
        const double dv = t->divEscala < 1 ? 1 : t->divEscala;
        if (capa_activa(t->capas, capa_lineas) && (!t->lineas.empty() || !t->circulos.empty())) {
            fpx_activa_elemento(t->salida, (int16_t)capa_lineas, (int16_t)capa_lineas, t->capas);
            for (const auto &s : t->lineas)
                vplan_linea(t->salida, s.first.x / dv, s.first.y / dv, s.second.x / dv, s.second.y / dv);
            for (const punto_t &c : t->circulos) vplan_circulo(t->salida, c.x / dv, c.y / dv, DAL_RADIO_MARCA / dv);
        }
        if (capa_activa(t->capas, capa_nervios) && !t->nervios.empty()) {
            fpx_activa_elemento(t->salida, (int16_t)capa_nervios, (int16_t)capa_nervios, t->capas);
            for (const auto &s : t->nervios)
                vplan_linea(t->salida, s.first.x / dv, s.first.y / dv, s.second.x / dv, s.second.y / dv);
        }
    }
    t->lineas.clear(), t->nervios.clear(), t->circulos.clear();
}

namespace {

struct alineacion_t {
    // Number by which dibuja_alineacion reads the alignment's bars; for a made-up grouping it is
    // just a count from 1 within the run.
    int numero;
    const fal_t *primera;   // its first record (place 1)
};

// What the helpers share during one call of dal_dibuja_agrupaciones. All its pointers are borrowed
// and good for that call alone; o and r may be NULL.
struct contexto_t {
    const dal_parametros_t *p;
    const opciones_vistas_armados_t *o;
    BOOL pantalla, reticular, agrupadas, distinta, con_linea, reparto, linea_visible;
    double s, c;
    int lado;
    int grupoI, grupoD;
    dal_trazo_t *trazo;
    dal_agrupacion_resultado_t *r;
};

// The records of one alignment of a made-up grouping, copied into a chain.
std::vector<fal_t> registros_ficticios(const fal_t *primera, const fal_t *fin)
{
    std::vector<fal_t> v;
    for (const fal_t *f = primera; f != NULL && f != fin; f = f->sig) {
        // The next record at place 1 opens another alignment, which must not be drawn with this
        // one.
        if (f != primera && std::abs((int)f->numero_en_paquete) <= 1) break;
        v.push_back(*f);
    }
    // The links are set once the vector is complete, since growing it moves the records. Returning
    // the vector keeps its storage and so the links; a copy would still point into the first one.
    for (size_t k = 0; k < v.size(); k++) v[k].sig = k + 1 < v.size() ? &v[k + 1] : NULL;
    return v;
}

// The outermost start and end, along the bar, of the grouping's bars in a
// chain (its bundle places in the drawn alignment).
void extremos_de_agrupacion(const fal_t *lista, const fal_t *hasta, int nAgrupacion, punto_t u, punto_t *ini,
                            punto_t *fin)
{
    for (const fal_t *f = lista; f != NULL && f != hasta; f = f->sig) {
        if (f->nAgrupacion != nAgrupacion) continue;
        const punto_t a = {f->xgi, f->ygi}, e = {f->xgd, f->ygd};
        // Only the sign of the projection counts, so u need not be of unit length. ini and fin
        // must come in with starting values, as they are moved outwards from there.
        if ((a.x - ini->x) * u.x + (a.y - ini->y) * u.y < 0) *ini = a;
        if ((e.x - fin->x) * u.x + (e.y - fin->y) * u.y > 0) *fin = e;
    }
}

// Draws one alignment of a run; with ini and fin, pushes them out to the
// grouping's outermost bars there.
void dibuja_alineacion(const alineacion_t &a, const fal_t *fin, const dal_parametros_t &q, dal_resultado_t *rr,
                       punto_t *extI = NULL, punto_t *extD = NULL)
{
    const punto_t u = {a.primera->xgd - a.primera->xgi, a.primera->ygd - a.primera->ygi};
    // A made-up grouping has only the records of the chain, so its alignment is cut out of it; for
    // others the bars are read again by alignment number.
    if (q.nAgrupacion == FAL_FICTICIA) {
        std::vector<fal_t> v = registros_ficticios(a.primera, fin);
        if (!v.empty()) dal_dibuja_barras_alineacion(v.data(), &q, rr);
        if (extI != NULL && !v.empty()) extremos_de_agrupacion(v.data(), NULL, FAL_FICTICIA, u, extI, extD);
        return;
    }
    fal_t *lista = NULL;
    int num = 0;
    if (fal_lee_barras_alineacion(a.numero, q.HoV, q.IoS, &lista, &num, FALSO, NULL)) {
        dal_parametros_t qa = q;
        qa.nAlin = a.numero;
        dal_dibuja_barras_alineacion(lista, &qa, rr);
        if (extI != NULL) extremos_de_agrupacion(lista, NULL, q.nAgrupacion, u, extI, extD);
    }
    // Released whether or not the reading succeeded.
    fal_libera_barras(lista);
}

punto_t inicio_barra(const fal_t *f) { return punto_t{f->xgi, f->ygi}; }
punto_t fin_barra(const fal_t *f) { return punto_t{f->xgd, f->ygd}; }

// One grouping line through the crossing cruce along dir: the bar marks on
// each bundle place's bar (first line only), the crossings with every
// alignment's bar in the line's order, the rib ticks and dashes of waffle
// groupings or the line with end marks of solid ones, and the leader.
void dibuja_linea(const contexto_t &x, punto_t cruce, punto_t dir, const std::vector<alineacion_t> &al, int lugares,
                  const dal_resultado_t &rr, BOOL primera_linea, punto_t extremos[2])
{
    const dal_parametros_t *p = x.p;
    dal_agrupacion_resultado_t *r = x.r;
    dal_trazo_t *t = x.trazo;
    const int n = (int)al.size();
    std::vector<punto_t> guardados;
    if (primera_linea)
        for (int i = 0; i < lugares; i++) {
            punto_t m;
            double tt;
            // The position along the bar is not tested, so a mark can fall beyond the bar's end. A
            // place whose two points coincide has no direction and is skipped.
            if (!corte(cruce, dir, rr.paquete[2 * i], rr.paquete[2 * i + 1], &m, &tt)) continue;
            if (x.pantalla) dp_circulo(m.x, m.y, DAL_RADIO_MARCA);
            else t->circulos.push_back(m);
            if (r != NULL) r->circulos++;
            // Marks are kept for the leader only in groupings of one or two alignments.
            if (n <= 2) guardados.push_back(m);
        }
    // crossings with every alignment's bar, in the order of the line
    std::vector<punto_t> cruces;
    for (const alineacion_t &a : al) {
        punto_t m;
        double tt;
        if (corte(cruce, dir, inicio_barra(a.primera), fin_barra(a.primera), &m, &tt)) cruces.push_back(m);
    }
    // One crossing makes no line. The bar marks are already drawn by now, but extremos keeps the
    // caller's values.
    if (cruces.size() < 2) return;
    // Alignments come in chain order, which may run against dir; without sorting, the first and
    // last crossings need not be the ends of the line.
    std::stable_sort(cruces.begin(), cruces.end(), [&](punto_t a, punto_t b) {
        return a.x * dir.x + a.y * dir.y < b.x * dir.x + b.y * dir.y;
    });
    extremos[0] = cruces.front(), extremos[1] = cruces.back();
    if (r != NULL) r->lineas_agrupacion++;
    const int lineas_antes = t->trazos;
    if (x.reticular) {
        if (x.pantalla) gcolor(1);
        const punto_t d = por(dir, 1 / largo(dir));
        // The tick is the line's direction turned 45 degrees, to one side for flat lines and to
        // the other for steep ones. Horizontal and vertical lines both get the slant (1, -1), so
        // all ticks lean alike.
        punto_t diag = std::fabs(d.x) >= std::fabs(d.y) ? punto_t{(d.x + d.y) / 2, -(d.x - d.y) / 2}
                                                        : punto_t{(d.x - d.y) / 2, (d.x + d.y) / 2};
        diag = por(diag, 1 / largo(diag));
        const BOOL ticks = x.pantalla || capa_activa(p->capas, dap_capa(p->IoS, p->HoV, p->tipoMalla == ARM_PREDETERMINADA,
                                                                        EL_MARC_NERV_AGRUP_HI));
        if (ticks)
            for (const punto_t &m : cruces) {
                segmento(t, menos(m, por(diag, TICK_NERVIO)), mas(m, por(diag, TICK_NERVIO)), &t->nervios);
                if (r != NULL) r->nervios++;
            }
        dal_segmentos_t trozos;
        dal_trocea_linea(cruces.front(), cruces.back(), n, &trozos, p->tipoMalla);
        for (const auto &sg : trozos) segmento(t, sg.first, sg.second, &t->lineas);
    } else {
        dal_linea_agrupacion(cruces.front(), cruces.back(), x.s, x.c, t, p->tipoMalla, n, CIERTO, DAL_TAM_MARCA);
        // The distribution length is written once, on the first line: 8 alignments give 8 × 25 =
        // 200.
        if (x.reparto && primera_linea) {
            const int capa = dap_capa(p->IoS, p->HoV, FALSO, EL_COTASAGRULOS_HI);
            dal_texto_reparto(t, cruces.front(), cruces.back(), rr.punto_rotulo, n * TIRA_MACIZA, capa);
            if (r != NULL) r->reparto = n * TIRA_MACIZA;
        }
    }
    // leader from a mark off the line to its first point
    for (auto g = guardados.rbegin(); g != guardados.rend(); ++g) {
        const punto_t a = cruces.front(), b = cruces.back(), ab = menos(b, a), ag = menos(*g, a);
        // Position of the mark projected on the line, 0 at its first point and 1 at its last. On a
        // 2 m line, a mark 0.5 m before the start gives -0.25 and gets a leader; the walk goes
        // from the last place back and stops at the first such mark.
        const double tt = (ag.x * ab.x + ag.y * ab.y) / (ab.x * ab.x + ab.y * ab.y);
        if (tt >= -1e-6 && tt <= 1 + 1e-6) continue;
        segmento(t, *g, a, &t->lineas);
        break;
    }
    if (x.pantalla) gcolor(10);
    if (r != NULL) r->lineas += t->trazos - lineas_antes;
}

// Draws one run of consecutive alignments. It gathers lengths by bundle place, decides between
// drawing bar by bar and one representative alignment, draws the bars, and then passes the
// grouping line through the label just placed. The bars must come first, because they supply the
// label, its position and the bundle points the line needs.
void dibuja_tramo(const contexto_t &x, const fal_t *ini, const fal_t *fin)
{
    const dal_parametros_t *p = x.p;
    dal_agrupacion_resultado_t *r = x.r;
    const BOOL ficticia = p->nAgrupacion == FAL_FICTICIA;
    std::vector<alineacion_t> al;
    int minimo[DAL_LUGARES], maximo[DAL_LUGARES], suma[DAL_LUGARES] = {}, cuenta[DAL_LUGARES] = {};
    int media[DAL_LUGARES] = {};
    for (int i = 0; i < DAL_LUGARES; i++) minimo[i] = 9999, maximo[i] = -9999;
    int lugares = 0, rotulada = 0, k = 0;
    const fal_t *ultima = ini;
    for (const fal_t *f = ini; f != fin; f = f->sig) {
        ultima = f;
        const int lugar = std::max(1, std::abs((int)f->numero_en_paquete));
        ASERTO_TEXTO(lugar <= DAL_LUGARES, "more than five bundle places");
        // A place beyond the arrays gives up the whole run before anything of it is drawn.
        if (lugar > DAL_LUGARES) {
            if (r != NULL) r->abortada = CIERTO;
            return;
        }
        if (lugar == 1) {
            al.push_back({ficticia ? ++k : (int)f->nAgrupacion, f});
            // The first alignment whose opening record already carries text keeps the label; if
            // there is none, the middle one is chosen below.
            if (rotulada == 0 && f->con_texto) rotulada = (int)al.size();
        }
        if (al.empty()) continue;   // a run that does not start a bundle: its places go to nothing
        lugares = std::max(lugares, lugar);
        const int l = dal_longitud_barra(f, x.s, x.c);
        minimo[lugar - 1] = std::min(minimo[lugar - 1], l);
        maximo[lugar - 1] = std::max(maximo[lugar - 1], l);
        suma[lugar - 1] += l, cuenta[lugar - 1]++;
    }
    const int n = (int)al.size();
    if (n == 0) return;
    // the label's alignment, chosen for this drawing only
    if (rotulada == 0) rotulada = std::min(n, dal_alineacion_rotulada(n, p->HoV, p->IoS, p->tipoMalla, x.lado));
    BOOL iguales = CIERTO;
    for (int i = 0; i < lugares; i++) {
        // Lengths that differ by less than 6 at a place count as equal and leave the mean at 0.
        // Thus 400 and 405 are equal, while 400 and 410 give a mean of 405 and make the run
        // unequal.
        if (cuenta[i] == 0 || maximo[i] < 1 || maximo[i] - minimo[i] < 6) media[i] = 0;
        else media[i] = suma[i] / cuenta[i], iguales = FALSO;
    }
    // directions of the grouping line and of the second line
    const BOOL segunda = x.grupoI != x.grupoD;
    // With equal bars the line follows the starts of the first and last alignments; with unequal
    // ones it follows the line stored in the run's first and last records.
    punto_t a0, a1;
    if (iguales) a0 = inicio_barra(al.front().primera), a1 = inicio_barra(al.back().primera);
    else a0 = punto_t{ini->lin_agrup[0], ini->lin_agrup[1]}, a1 = punto_t{ultima->lin_agrup[0], ultima->lin_agrup[1]};
    punto_t dir = menos(a1, a0);
    punto_t dir2 = segunda ? menos(punto_t{ultima->lin_agrup[2], ultima->lin_agrup[3]},
                                   punto_t{ini->lin_agrup[2], ini->lin_agrup[3]})
                           : dir;
    const punto_t travesia = {x.s, -x.c};   // across the bars
    // A single alignment, or ends that coincide, gives no direction of its own; the line then goes
    // square across the bars.
    if (largo(dir) < 1e-9) dir = travesia;
    if (largo(dir2) < 1e-9) dir2 = dir;
    // the lines run towards the side of the first alignment's bar where
    // the second alignment lies when that is its left; else the other way
    if (n > 1) {
        const fal_t *b0 = al[0].primera, *b1 = al[1].primera;
        // Cross product of the first bar with the step to the second. A bar from (0,0) to (4,0)
        // with the next starting at (0,-0.25) gives -1, so the direction (0,-0.25) is turned into
        // (0,0.25). The line thus runs the same way whichever side the alignments are numbered
        // from.
        const double lado = (b0->xgd - b0->xgi) * (b1->ygi - b0->ygi) - (b0->ygd - b0->ygi) * (b1->xgi - b0->xgi);
        if (lado < 0) dir = por(dir, -1), dir2 = por(dir2, -1);
    }

    // Every bar is drawn when the waffle option for it is on, or when the other option is on and
    // the bars differ. The finer comparison, with hooks and 5 cm steps, is made only if the
    // lengths already passed as equal.
    const BOOL barra_a_barra =
        x.reticular && (x.agrupadas || (x.distinta && (!iguales || !dal_todas_barras_de_agrupacion_iguales(
                                                                        ini, x.s, x.c, fin))));
    if (barra_a_barra) std::fill(media, media + DAL_LUGARES, 0);

    // The changes go into a copy because the caller's parameters serve the following runs too. The
    // copy points to arrays of this function and must not outlive it.
    dal_parametros_t q = *p;
    q.modo = DAL_DIBUJAR;
    q.long_media = media;
    dal_resultado_t rr = {};
    const fal_t *rot = al[rotulada - 1].primera;
    punto_t b0 = inicio_barra(rot), b1 = fin_barra(rot);
    if (barra_a_barra) {
        // Each alignment stands for itself here, so there are no extreme lengths to pass and the
        // number of bundles is 1.
        q.long_min = q.long_max = NULL, q.nPaquetes = 1;
        for (size_t i = 0; i < al.size(); i++) {
            const fal_t *hasta = i + 1 < al.size() ? al[i + 1].primera : fin;
            dibuja_alineacion(al[i], hasta, q, &rr);
        }
    } else {
        q.long_min = minimo, q.long_max = maximo, q.nPaquetes = n;
        // rotulada is 1-based, so al[rotulada] is the alignment after the labelled one and marks
        // where its records stop.
        const fal_t *hasta = rotulada < n ? al[rotulada].primera : fin;
        // a representative of several alignments: the line is sought from
        // the outermost bars of the grouping in the drawn alignment
        dibuja_alineacion(al[rotulada - 1], hasta, q, &rr, n > 1 ? &b0 : NULL, n > 1 ? &b1 : NULL);
    }
    if (r != NULL) {
        r->alineaciones = n, r->rotulada = rotulada, r->iguales = iguales, r->barra_a_barra = barra_a_barra;
        for (int i = 0; i < DAL_LUGARES; i++) r->longitud[i] = rr.longitud_marca[i];
        if (rr.hay_rotulo) snprintf(r->rotulo, sizeof r->rotulo, "%s", rr.rotulo);
    }

    // the grouping line
    if (barra_a_barra || n < 2 || !x.linea_visible || p->marcas == 2) return;
    const BOOL con_rotulo = x.reticular || x.con_linea;
    dal_trazo_t *t = x.trazo;
    // Without the line option a solid slab gets just the end marks, placed at the stored line's
    // ends and not through the label.
    if (!con_rotulo) {
        dal_linea_agrupacion(punto_t{ini->lin_agrup[0], ini->lin_agrup[1]},
                             punto_t{ultima->lin_agrup[0], ultima->lin_agrup[1]}, x.s, x.c, t, p->tipoMalla, n, FALSO,
                             DAL_TAM_MARCA);
        if (segunda)
            dal_linea_agrupacion(punto_t{ini->lin_agrup[2], ini->lin_agrup[3]},
                                 punto_t{ultima->lin_agrup[2], ultima->lin_agrup[3]}, x.s, x.c, t, p->tipoMalla, n,
                                 FALSO, DAL_TAM_MARCA);
        return;
    }
    // waffle and predefined drawings keep to the ribs of the mesh's first
    // panel when the line runs along its axes
    panyo_t *panel = NULL;
    // With no panel, every point counts as clear of ribs and inside. That holds for the screen,
    // for solid slabs and for lines that do not follow the panel's axes.
    if (!x.pantalla && x.reticular) {
        panel = dal_primer_panyo_malla(p->planta, p->nMalla);
        if (panel != NULL && !dal_barra_paralela_a_ejes(dir.x, dir.y, panel)) panel = NULL;
    }
    int gI = dal_estado_gancho(rot->pataI, rot->patI_desnivel), gD = dal_estado_gancho(rot->pataD, rot->patD_desnivel);
    // Ends and hook states are swapped together; otherwise a hook would be credited to the wrong
    // end and the crossing sought on the wrong line.
    if (x.lado < 0) std::swap(b0, b1), std::swap(gI, gD);
    if (r != NULL) r->barra[0] = b0, r->barra[1] = b1, r->con_panyo = panel != NULL;
    if (!rr.hay_rotulo) return;
    punto_t cruce;
    if (!dal_punto_cruce_texto(rr.rotulo, rr.punto_rotulo, ALTURA_ROTULO, x.s, x.c, b0, b1, dir, dir2, panel, p->HoV,
                               gI, gD, &cruce))
        return;
    punto_t ext[2] = {};
    dibuja_linea(x, cruce, dir, al, lugares, rr, CIERTO, ext);
    if (r != NULL) r->linea[0] = ext[0], r->linea[1] = ext[1];
    // the second line, sought from the bar's other end
    if (segunda) {
        punto_t cruce2;
        // The same search with ends, directions and hooks exchanged. If it lands on the first
        // crossing, it is repeated with both ends declared hooked, which skips the lines at the
        // bar ends and walks the gaps from the label's end.
        if (!dal_punto_cruce_texto(rr.rotulo, rr.punto_rotulo, ALTURA_ROTULO, x.s, x.c, b1, b0, dir2, dir, panel,
                                   p->HoV, gD, gI, &cruce2))
            return;
        // not through the first line's gap: the label walked from its end
        if (largo(menos(cruce2, cruce)) < 1e-6 &&
            !dal_punto_cruce_texto(rr.rotulo, rr.punto_rotulo, ALTURA_ROTULO, x.s, x.c, b1, b0, dir2, dir, panel,
                                   p->HoV, DAL_GANCHO, DAL_GANCHO, &cruce2))
            return;
        punto_t ext2[2] = {};
        dibuja_linea(x, cruce2, dir2, al, lugares, rr, FALSO, ext2);
        if (r != NULL) r->linea2[0] = ext2[0], r->linea2[1] = ext2[1];
    }
}

}  // namespace

// Splits the chain into runs of neighbouring alignments and draws each one. On a plot, a missing
// bar or text layer, or an inactive bar layer, stops it before drawing; the result, if asked for,
// has by then been cleared.
void dal_dibuja_agrupaciones(const fal_t *cadena, const dal_parametros_t *p, int grupoI, int grupoD,
                             dal_agrupacion_resultado_t *r)
{
    if (r != NULL) *r = dal_agrupacion_resultado_t{};
    if (cadena == NULL) return;
    ASERTO_TEXTO(p->tipoMalla == ARM_LOSA_MACIZA || p->tipoMalla == ARM_LOSA_CIM || p->tipoMalla == ARM_RETI ||
                     p->tipoMalla == ARM_PREDETERMINADA,
                 "tipoMalla == ARM_LOSA_MACIZA || tipoMalla == ARM_LOSA_CIM || tipoMalla == ARM_RETI || "
                 "tipoMalla == ARM_PREDETERMINADA");
    if (p->tipoMalla != ARM_LOSA_MACIZA && p->tipoMalla != ARM_LOSA_CIM && !es_reticular(p->tipoMalla)) return;
    contexto_t x = {};
    x.p = p;
    // Without a configuration all the options count as off.
    x.o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    x.pantalla = p->capas == NULL;
    if (!x.pantalla) {
        ASERTO_TEXTO(p->capa_barras >= 0 && p->capa_textos >= 0, "indPluma >= 0 && indPlumaT >= 0");
        if (p->capa_barras < 0 || p->capa_textos < 0 || !capa_activa(p->capas, p->capa_barras)) return;
    }
    // The options come in pairs: 1 for the screen, 0 for plots.
    const int ind = x.pantalla ? 1 : 0;
    const BOOL pred = p->tipoMalla == ARM_PREDETERMINADA;
    x.reticular = es_reticular(p->tipoMalla);
    x.agrupadas = x.o != NULL && x.o->reticular_agrupadas[ind];
    x.distinta = x.o != NULL && x.o->reticular_distinta_longitud[ind];
    x.con_linea = x.o != NULL && x.o->linea_agrupacion[ind];
    x.reparto = x.pantalla ? x.o != NULL && x.o->longitud_reparto
                           : capa_activa(p->capas, dap_capa(p->IoS, p->HoV, pred, EL_COTASAGRULOS_HI));
    const int capa_lineas = dap_capa(p->IoS, p->HoV, pred, EL_LIN_AGRUP_HI);
    const int capa_nervios = dap_capa(p->IoS, p->HoV, pred, EL_MARC_NERV_AGRUP_HI);
    x.linea_visible = x.pantalla || capa_activa(p->capas, capa_lineas);
    x.s = p->seno, x.c = p->coseno, x.lado = 1;
    // Sine, cosine and side are passed by address and may change here, so the runs must use those
    // of x and not those of p.
    dap_angulo_texto(p->HoV, p->angulo, &x.s, &x.c, &x.lado);
    x.grupoI = grupoI, x.grupoD = grupoD;
    dal_trazo_t t = {};
    t.salida = p->salida, t.capas = p->capas, t.divEscala = p->divEscala;
    x.trazo = &t;
    x.r = r;

    // Alignment numbers step by 3 between neighbours in waffles and by 1 in solid slabs. Solid
    // numbers 4, 4, 5, 6, 8 make the runs 4-4-5-6 and 8; waffle numbers 2, 5, 8, 9 make 2-5-8 and
    // 9.
    const int d = x.reticular ? 3 : 1;
    for (const fal_t *ini = cadena; ini != NULL;) {
        const fal_t *fin = ini->sig;
        // previa moves along with the chain, so each record is compared with the one before it and
        // not with the start of the run. Records with the same number, such as the places of one
        // bundle, stay together.
        for (int previa = ini->nAgrupacion; fin != NULL && (fin->nAgrupacion == previa || fin->nAgrupacion == previa + d);
             fin = fin->sig)
            previa = fin->nAgrupacion;
        dibuja_tramo(x, ini, fin);
        if (r != NULL && r->abortada) break;
        ini = fin;
    }
    // Written once for all the runs, so each layer is activated a single time; whatever was
    // collected before an abandoned run is still written.
    dal_escribe_trazo(&t, capa_lineas, capa_nervios);
}
