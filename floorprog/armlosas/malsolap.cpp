// malsolap.cpp - laps of bottom bars centred on a lap polyline (see
// malsolap.h).
#include "malsolap.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "confgce.h"
#include "dalmalla.h"
#include "diarlopu.h"
#include "lineas.h"
#include "listas.h"
#include "modarml.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "sonido.h"
#include "tabarmlo.h"
#include "vdefobra.h"
#include "veassert.h"

// Moves laps of bottom bars so that they sit centred on their crossing with a polyline. Control
// goes down from the floor to a mesh, an alignment and one polyline segment; the innermost step
// changes bar ends in memory, and the mesh step then writes the alignment back. The floor step
// resets the refusal count and loads the length limit, and the mesh step fills s_malla before any
// bar is read, since erasing the drawing depends on it. One flag, cambio, passes through all
// levels so that a mesh is erased once and redrawn once.
#define MODULO_FUENTE "malsolap"

// Slack for segment parameters and for lengths alike, so a crossing exactly on a bar's end still
// counts after rounding.
#define TOL 1e-9

// The mesh being worked on, for erasing its drawing before its first move.
typedef struct malla_actual_t {
    int nMalla;
    double angulo, seno, coseno;
    int tipoMalla;
} malla_actual_t;

static malla_actual_t s_malla = {0, 0., 0., 1., 0};
static int s_rechazados = 0;
// Loaded by mal_centra_solapes; a direct call for one mesh or alignment works with the value the
// last floor run left.
static double s_longitudMaxima = 0.;   // 0: no limit known

int mal_solapes_rechazados(void) { return s_rechazados; }

/* ---------------------------------------------------------------- geometry */

static BOOL es_primera(const fal_t *f) { return std::abs(f->numero_en_paquete) == 1; }

// The crossing of segments a-b and p-q, ends included.
static BOOL cruce(const punto_t *a, const punto_t *b, const punto_t &p, const punto_t &q, punto_t *x)
{
    const double rx = b->x - a->x, ry = b->y - a->y, sx = q.x - p.x, sy = q.y - p.y;
    // t runs along a-b and u along p-q, both 0 to 1. With a (0,0), b (4,0), p (1,-1), q (1,1): d =
    // 8, t = 0.25, u = 0.5 and the crossing is (1,0).
    const double d = rx * sy - ry * sx;
    // Also guards the divisions below against a segment of no length; collinear segments that
    // overlap count as not crossing.
    if (std::fabs(d) < 1e-14) return FALSO;   // parallel
    const double t = ((p.x - a->x) * sy - (p.y - a->y) * sx) / d;
    const double u = ((p.x - a->x) * ry - (p.y - a->y) * rx) / d;
    if (t < -TOL || t > 1 + TOL || u < -TOL || u > 1 + TOL) return FALSO;
    x->x = a->x + t * rx, x->y = a->y + t * ry;
    return CIERTO;
}

// The foot of p's perpendicular falls on segment s-e.
static BOOL proyecta(const punto_t &p, const punto_t &s, const punto_t &e)
{
    const double dx = e.x - s.x, dy = e.y - s.y, l2 = dx * dx + dy * dy;
    if (l2 <= 0.) return FALSO;
    // Position of the foot along s-e, 0 at s and 1 at e. The distance aside does not matter, so a
    // neighbour bar drawn slightly off the line still counts as overlapping.
    const double t = ((p.x - s.x) * dx + (p.y - s.y) * dy) / l2;
    return t >= -TOL && t <= 1 + TOL;
}

static double distancia(const punto_t &p, const punto_t &q) { return std::hypot(p.x - q.x, p.y - q.y); }
static punto_t inicio(const fal_t *f) { return punto_t{f->xgi, f->ygi}; }
static punto_t fin(const fal_t *f) { return punto_t{f->xgd, f->ygd}; }

// The next first bar of a bundle after f in the list.
static fal_t *siguiente_primera(fal_t *f)
{
    for (fal_t *g = f != NULL ? f->sig : NULL; g != NULL; g = g->sig)
        if (es_primera(g)) return g;
    return NULL;
}

void mal_ajusta_paquete(fal_t *al)
{
    // The bundle's other bars must follow al in the list, up to the next first bar. Start and end
    // are judged apart: with al now 0 to 5.5, a bar from 1 to 6 keeps its start and has its end
    // set to 5.5.
    if (al == NULL) return;
    const punto_t s = inicio(al), e = fin(al);
    for (fal_t *g = al->sig; g != NULL && !es_primera(g); g = g->sig) {
        if (!proyecta(inicio(g), s, e)) g->xgi = s.x, g->ygi = s.y;
        if (!proyecta(fin(g), s, e)) g->xgd = e.x, g->ygd = e.y;
    }
}

/* ---------------------------------------------------------------- one lap */

// Whether the two bars' new lengths are acceptable: a bar that grows stays
// within the longest bar, and neither becomes shorter than the lap.
static BOOL longitudes_validas(double antes1, double despues1, double antes2, double despues2, double solape)
{
    for (auto [a, d] : {std::pair<double, double>{antes1, despues1}, {antes2, despues2}}) {
        // Judges growth, so a bar already over the limit may still shrink. With a limit of 12,
        // going from 11.8 to 12.3 is refused, while 12.5 to 12.2 passes.
        if (d > a + TOL && s_longitudMaxima > 0. && d > s_longitudMaxima + 0.001) return FALSO;
        if (d + TOL < solape) return FALSO;
    }
    return CIERTO;
}

// The mesh's drawing erased (drawn once more in exclusive-or) before its
// first move, when the view shows its bottom bars of this family; the
// reinforcement file is open again afterwards.
static void borra_malla(char HoV, BOOL *cambio, planta_uni_t *planta)
{
    // A second exclusive-or pass would bring the old lines back, so the flag lets this run once a
    // mesh. When the view hides these bars it stays FALSO, and the caller then skips its final
    // redraw too.
    if (cambio == NULL || *cambio) return;
    const opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    if (o == NULL || !o->ver_inferiores || !(HoV == 'H' ? o->ver_longitudinales : o->ver_transversales)) return;
    *cambio = CIERTO;
    if (vdefObra.nombre == NULL) return;
    dap_dibuja_malla(NULL, s_malla.nMalla, s_malla.angulo, s_malla.seno, s_malla.coseno, NULL, s_malla.tipoMalla, 1,
                     planta);
    int nLosas = 0, nH = 0, nV = 0;
    // The caller is still going through the alignments and needs the file to read the next ones
    // and write this one.
    fal_abre_fichero(vdefObra.nombre, s_malla.nMalla, 'L', &nLosas, &nH, &nV, NULL);
}

BOOL mal_centra_solape(fal_t *lista, const punto_t *a, const punto_t *b, char HoV, panyo_t *, BOOL *cambio,
                       planta_uni_t *planta)
{
    if (a == NULL || b == NULL) return FALSO;
    fal_t *anterior = NULL;
    fal_t *r = lista;
    while (r != NULL && !es_primera(r)) r = r->sig;
    // A continue still runs the loop step, so anterior is the first bar just before r even when
    // that bar was passed over.
    for (; r != NULL; anterior = r, r = siguiente_primera(r)) {
        fal_t *siguiente = siguiente_primera(r);
        const punto_t s = inicio(r), e = fin(r);
        punto_t x;
        if (!cruce(a, b, s, e, &x)) continue;
        const double dS = distancia(x, s), dE = distancia(x, e);
        BOOL conAnterior = FALSO, conSiguiente = FALSO;
        // The crossing's nearer end says which lap is meant: near the start the previous bar is
        // tried first, near the end the next one, with the other as fallback. The neighbour's end
        // must fall within r, which is what makes it a lap. Equal distances go to the end branch.
        if (dS < dE && dS <= MAL_DISTANCIA_SOLAPE) {
            if (anterior != NULL && proyecta(fin(anterior), s, e)) conAnterior = CIERTO;
            else if (siguiente != NULL && proyecta(inicio(siguiente), s, e)) conSiguiente = CIERTO;
        } else if (dE <= MAL_DISTANCIA_SOLAPE) {
            if (siguiente != NULL && proyecta(inicio(siguiente), s, e)) conSiguiente = CIERTO;
            else if (anterior != NULL && proyecta(fin(anterior), s, e)) conAnterior = CIERTO;
        }
        if (!conAnterior && !conSiguiente) continue;
        // From here both cases are one: primera ends inside the lap and segunda starts it.
        fal_t *primera = conAnterior ? anterior : r, *segunda = conAnterior ? r : siguiente;
        // the lap: from the later bar's start back to the earlier bar's end
        const punto_t finPrimera = fin(primera), inicioSegunda = inicio(segunda);
        if (distancia(conAnterior ? finPrimera : inicioSegunda, x) > MAL_DISTANCIA_SOLAPE) continue;
        // Half the lap goes to either side of x. Bars 0 to 6 and 5.4 to 11 crossed at 5.9 give vx
        // = -0.6, so the first now ends at 6.2 and the second starts at 5.6; the lap is still 0.6.
        const double vx = inicioSegunda.x - finPrimera.x, vy = inicioSegunda.y - finPrimera.y;
        const punto_t nuevoFin = {x.x - vx / 2, x.y - vy / 2}, nuevoInicio = {x.x + vx / 2, x.y + vy / 2};
        const double solape = std::hypot(vx, vy);
        if (!longitudes_validas(distancia(inicio(primera), finPrimera), distancia(inicio(primera), nuevoFin),
                                distancia(inicioSegunda, fin(segunda)), distancia(nuevoInicio, fin(segunda)), solape)) {
            // No bar has been touched yet, so a refusal needs no undoing and the search goes on
            // with the next first bar.
            s_rechazados++;
            continue;
        }
        borra_malla(HoV, cambio, planta);
        primera->xgd = nuevoFin.x, primera->ygd = nuevoFin.y;
        segunda->xgi = nuevoInicio.x, segunda->ygi = nuevoInicio.y;
        // r and its neighbour are the two first bars whose ends moved, so both bundles need
        // fitting.
        mal_ajusta_paquete(r);
        mal_ajusta_paquete(conAnterior ? anterior : siguiente);
        return CIERTO;
    }
    return FALSO;
}

BOOL mal_centra_solapes_alineacion(fal_t *lista, const linea_neg_t *polilinea, char HoV, panyo_t *panyo,
                                   BOOL *cambio, planta_uni_t *planta)
{
    if (polilinea == NULL || polilinea->puntos == NULL) return FALSO;
    for (int i = 1; i < polilinea->numPuntos; i++)
        if (mal_centra_solape(lista, &polilinea->puntos[i - 1], &polilinea->puntos[i], HoV, panyo, cambio, planta))
            return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- meshes */

BOOL mal_centra_solapes_malla(int nMalla, double coseno, double seno, const linea_neg_t *polilinea, panyo_t *panyo,
                              planta_uni_t *planta)
{
    if (!mal_copia_antes_de_cambiar(nMalla, FALSO, planta)) return FALSO;   // no copy: nothing written
    if (vdefObra.nombre == NULL || polilinea == NULL || polilinea->numPuntos < 2) return FALSO;
    int nLosas = 0, nH = 0, nV = 0;
    if (!fal_abre_fichero(vdefObra.nombre, nMalla, 'L', &nLosas, &nH, &nV, NULL)) return FALSO;
    s_malla.nMalla = nMalla;
    s_malla.angulo = panyo != NULL ? pa_angulo(panyo) : 0.;
    s_malla.seno = seno, s_malla.coseno = coseno;
    s_malla.tipoMalla = panyo != NULL && pa_losa(panyo) ? 0 : 2;
    const punto_t &f = polilinea->puntos[0], &l = polilinea->puntos[polilinea->numPuntos - 1];
    const double dx = l.x - f.x, dy = l.y - f.y;
    // The chord from first to last point, turned into the panel's axes; points in between have no
    // say. With coseno 1, seno 0 and a chord (1,4), du = 1 and dv = 4, so the bars crossed are
    // 'H'.
    const double du = dx * coseno + dy * seno, dv = -dx * seno + dy * coseno;
    const char HoV = std::fabs(du) <= std::fabs(dv) ? 'H' : 'V';
    const int numAlin = HoV == 'H' ? nH : nV;
    BOOL cambio = FALSO, movido = FALSO;
    for (int nAlin = 0; nAlin < numAlin; nAlin++) {
        fal_t *lista = NULL, **tabla = NULL;
        int num = 0;
        if (!fal_lee_barras_alineacion(nAlin, HoV, 'I', &lista, &num, FALSO, &tabla)) {
            fal_libera_barras(lista);
            free(tabla);
            continue;
        }
        if (num > 0 && tabla != NULL && mal_centra_solapes_alineacion(lista, polilinea, HoV, panyo, &cambio, planta)) {
            // The chain is rebuilt in table order, and that same list is then written and freed.
            for (int i = 0; i < num; i++) tabla[i]->sig = i + 1 < num ? tabla[i + 1] : NULL;
            lista = tabla[0];
            // Erasing the drawing reopened the file, which may have failed, so it is checked again
            // before writing; the group is marked as changed after a successful write.
            if (fal_fichero_abierto() && fal_graba_alineacion(nAlin, HoV, 'I', lista, CIERTO)) mal_marca_cambio();
            movido = CIERTO;
        }
        fal_libera_barras(lista);
        free(tabla);
    }
    fal_cierra_fichero();
    if (cambio)
        dap_dibuja_malla(NULL, nMalla, s_malla.angulo, seno, coseno, NULL, s_malla.tipoMalla, 1, planta);
    return movido;
}

void mal_centra_solapes(const linea_neg_t *polilinea, lista_t *panyos, planta_uni_t *planta)
{
    s_rechazados = 0;
    s_longitudMaxima = tabarmlo_longitud_maxima(vdefObra.normaHorm);
    std::vector<panyo_t *> lugares;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos))
        lugares.push_back((panyo_t *)l_dato(n));
    // An entry holds the mesh in its low 16 bits and the panel's place, counted from 1, in the
    // high ones: 0x00030007 is mesh 7 with the third panel, lugares[2]. Place 0 means no panel,
    // and the entry is skipped.
    for (uint32_t e : dap_lista_mallas(panyos, CIERTO)) {
        const int malla = (int)(e & 0xFFFF);
        const uint32_t lugar = e >> 16;
        if (malla == 0 || lugar == 0 || lugar > lugares.size()) continue;
        panyo_t *pa = lugares[lugar - 1];
        mal_centra_solapes_malla(malla, pa_coseno(pa), pa_seno(pa), polilinea, pa, planta);
    }
    if (s_rechazados > 0) sonido_pitido(SONIDO_INFORMACION);
}
