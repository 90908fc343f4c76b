// malsel.cpp - bar picking and rectangle selection (malsel.h).
#define MODULO_FUENTE "malsel (UNIDIR)"
#include "malsel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "atrib.h"
#include "calc2.h"
#include "cap.h"
#include "confgce.h"
#include "entestad.h"
#include "cursores.h"
#include "dalbarra.h"
#include "escalas.h"
#include "ldib.h"
#include "listas.h"
#include "modarml.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "primitiv.h"
#include "recintos.h"
#include "sonido.h"
#include "veassert.h"
#include "velkspy.h"

namespace {

// The receiver's state, by value.
BOOL s_hay_esquina = FALSO;
// Meaningful only while s_hay_esquina is set, that is between the first and the second click of a
// rectangle.
punto_t s_esquina{0, 0};
BOOL s_hay_cursor = FALSO;
// Where the band now stands on the screen. s_hay_cursor must be set exactly while the band is
// drawn: the XOR erase repeats the drawing from these values, so a wrong flag would paint a stray
// band.
punto_t s_cursor{0, 0};
// Kept after a finished selection, so that the command can still ask for the panel; cleared by a
// reset, by mal_olvida_panyo or when a rectangle is dropped.
panyo_t *s_panyo = NULL;
float s_coseno = 1, s_seno = 0;   // bar direction of the rectangle

const double EPS_PARAMETRO = 0.00005;

// Position parameter of the foot of p on the line a + t (b - a).
double parametro(punto_t p, punto_t a, punto_t b)
{
    // With a (0,0), b (4,0) and p (1,3) the result is 4/16 = 0.25; the offset 3 plays no part. On
    // a segment of no length it gives 0 for the point itself and -1 for any other, which
    // proyecta_en rejects.
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return (p.x == a.x && p.y == a.y) ? 0 : -1;
    return ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
}

BOOL proyecta_en(punto_t p, punto_t a, punto_t b)
{
    // The tolerance is a length, so it is divided by the segment's length to compare with t: for a
    // length of 4 it becomes 0.0000125 at each end.
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    const double t = parametro(p, a, b), tol = l > 0 ? EPS_PARAMETRO / l : EPS_PARAMETRO;
    return t >= -tol && t <= 1 + tol;
}

// Foot of p on the line through o along (c, s).
punto_t pie(punto_t p, punto_t o, double c, double s)
{
    const double t = (p.x - o.x) * c + (p.y - o.y) * s;
    return punto_t{o.x + t * c, o.y + t * s};
}

// Leaves s_hay_cursor as it is; the caller clears it or draws a new band. Must run before the
// corner or the direction changes, or the second XOR would not fall on the first.
void borra_banda(void)
{
    if (s_hay_cursor) mal_dibuja_seleccion(s_hay_esquina ? &s_esquina : NULL, &s_cursor, s_coseno, s_seno);
}

// Expects c1 to be the lower corner in both x and y; points on the border count as inside.
BOOL en_caja(punto_t p, punto_t c1, punto_t c2)
{
    return p.x >= c1.x && p.x <= c2.x && p.y >= c1.y && p.y <= c2.y;
}

BOOL segmentos_cortan(punto_t a, punto_t b, punto_t c, punto_t d)
{
    // Side of r seen from p towards q: 1 left, -1 right, 0 on the line within the tolerance.
    auto orient = [](punto_t p, punto_t q, punto_t r) {
        const double v = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        return v > 1e-12 ? 1 : (v < -1e-12 ? -1 : 0);
    };
    auto sobre = [](punto_t p, punto_t q, punto_t r) {
        return std::min(p.x, q.x) - 1e-12 <= r.x && r.x <= std::max(p.x, q.x) + 1e-12 &&
               std::min(p.y, q.y) - 1e-12 <= r.y && r.y <= std::max(p.y, q.y) + 1e-12;
    };
    const int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    // Each segment has the other's ends on different sides. For (0,0)-(4,0) and (2,-1)-(2,1) the
    // signs are -1, 1 and 1, -1: they cut. Collinear segments give four zeros and are settled by
    // the overlap tests below.
    if (o1 != o2 && o3 != o4) return CIERTO;
    return (o1 == 0 && sobre(a, b, c)) || (o2 == 0 && sobre(a, b, d)) || (o3 == 0 && sobre(c, d, a)) ||
           (o4 == 0 && sobre(c, d, b));
}

// The mesh number of a panel (0 none) and its data for the commands.
void datos_panyo(panyo_t *pa, mal_busqueda_t *b)
{
    // Without a panel the mesh is 0 and the direction (1, 0), so the values stay usable; callers
    // test nMalla. The screen spacing goes last because it depends on the type just set.
    b->panyo = pa;
    b->nMalla = pa != NULL ? pa_lo_malla(pa) : 0;
    b->tipo = pa != NULL ? (int)pa_lo_tipo_armado(pa) : 0;
    b->angulo = pa != NULL ? pa_angulo(pa) : 0;
    b->seno = pa != NULL ? pa_seno(pa) : 0;
    b->coseno = pa != NULL ? pa_coseno(pa) : 1;
    b->sepPantalla = dal_separacion_pantalla(b->tipo);
}

const char *obra_de(planta_uni_t *planta)
{
    const obra_t *o = planta != NULL ? pl_obra(planta) : NULL;
    return o != NULL ? o->nombre : NULL;
}

// The event as the running operation reads it, from the key it was handed:
// 1 the pointer over the drawing (its model point), 8 a point typed in the
// status line (taken as the first button), else the pointer's zone.
int16_t evento_operacion(punto_t *p, char *tecla)
{
    // Buttons and key '0' never consult the typed point; it is asked for only on other keys, away
    // from the drawing.
    const BOOL boton = *tecla == '1' || *tecla == '2' || *tecla == '4';
    const int16_t zona = ente_zona_pulsacion();
    if (zona == ENTE_ZONA_DIBUJO) {   // a button or the pointer moving over the drawing
        *p = ente_punto_pulsacion();
        return 1;
    }
    punto_t *tecleado = NULL;
    if (!boton && *tecla != '0' && c2_punto_tecleado(&tecleado) == 1 && tecleado != NULL) {
        *p = *tecleado;
        // The point is handed over with its ownership: copied first, then freed here.
        p_libera(tecleado);
        *tecla = '1';
        return 8;
    }
    return zona;
}

}  // namespace

/* ---------------------------------------------------------------- the slab results */

BOOL mal_alineacion_en_punto(int mallaIndice, double x, double y, char HoV, int *nAlin, int *nAlinVecina)
{
    uint16_t a = 0, v = 0;
    // The index counts from 0 while mesh numbers count from 1, so callers pass nMalla - 1. A
    // negative index is stopped before the unsigned cast, where -1 would turn into 65535. On
    // failure both alignments may read 0, which is also a valid number: the return value decides.
    const int r = mallaIndice >= 0 ? ldib_alineacion_en_punto((uint16_t)mallaIndice, x, y, HoV, &a, &v) : 0;
    if (nAlin != NULL) *nAlin = a;
    if (nAlinVecina != NULL) *nAlinVecina = v;
    return r != 0;
}

/* ---------------------------------------------------------------- list helpers */

fal_t *mal_anterior(fal_t *lista, const fal_t *al)
{
    // NULL also when al is the head of the list or is not in it.
    if (lista == NULL || al == NULL) return NULL;
    for (fal_t *b = lista; b != NULL; b = b->sig)
        if (b->sig == al) return b;
    return NULL;
}

BOOL mal_barra_en_seleccion(const fal_t *al, const mal_seleccion_t *s)
{
    if (al == NULL || s == NULL) return FALSO;
    const punto_t i{al->xgi, al->ygi}, d{al->xgd, al->ygd};
    const BOOL ini = proyecta_en(i, s->p1, s->p2), fin = proyecta_en(d, s->p1, s->p2);
    // Window: both ends must project onto p1-p2. Crossing: one end is enough, or the bar spans the
    // whole selection. For a selection from 2 to 5, a bar from 1 to 4 is taken only by crossing;
    // one from 0 to 9 has both ends outside and is caught by p1 falling on it. Only the position
    // along the axis is tested, not the distance from it.
    if (s->ventana == 1) return ini && fin;
    return ini || fin || proyecta_en(s->p1, i, d);
}

BOOL mal_segmento_en_caja(punto_t a, punto_t b, punto_t c1, punto_t c2)
{
    // A segment wholly inside cuts no side, hence the test of its ends first.
    if (en_caja(a, c1, c2) || en_caja(b, c1, c2)) return CIERTO;
    const punto_t e[4] = {c1, punto_t{c2.x, c1.y}, c2, punto_t{c1.x, c2.y}};
    for (int k = 0; k < 4; k++)
        if (segmentos_cortan(a, b, e[k], e[(k + 1) % 4])) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- panels */

panyo_t *mal_panyo_mas_cercano(const punto_t *punto, const lista_t *panyos)
{
    if (punto == NULL || panyos == NULL) return NULL;
    panyo_t *mejor = NULL;
    double dmin = DBL_MAX;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        // Panels that are not bidirectional never win, however near they are.
        if (pa == NULL || !pa_bidireccional(pa)) continue;
        const lista_t *c = pa_contorno_exterior(pa);
        if (c == NULL) continue;
        const punto_t *primero = NULL, *anterior = NULL;
        double d = DBL_MAX;
        for (nodo_lista_t *m = l_primero(c); m != NULL; m = l_siguiente(m, c)) {
            const punto_t *q = static_cast<const punto_t *>(l_dato(m));
            if (primero == NULL) primero = q;
            if (anterior != NULL) d = std::min(d, r_distancia_punto_segmento(punto, anterior, q));
            anterior = q;
        }
        // Closes the contour from its last vertex to the first. An empty contour keeps DBL_MAX and
        // so is never chosen.
        if (primero != NULL && anterior != NULL) d = std::min(d, r_distancia_punto_segmento(punto, anterior, primero));
        if (d < dmin) dmin = d, mejor = pa;   // the first with the smallest distance
    }
    return mejor;
}

panyo_t *mal_panyo_en_punto(const punto_t *punto, planta_uni_t *planta)
{
    if (planta == NULL || punto == NULL) return NULL;
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    if (pa == NULL) pa = mal_panyo_mas_cercano(punto, pl_panyos(planta));
    // A point on a drop panel answers with the waffle panel it belongs to, or with the drop panel
    // itself when it has none.
    if (pa != NULL && pa_tipo_panyo(pa) == PANYO_ABACO) {
        panyo_t *r = pa_reticular_del_abaco(pa);
        if (r != NULL) pa = r;
    }
    return pa;
}

/* ---------------------------------------------------------------- picking */

fal_t *mal_busca_barra(const punto_t *punto, planta_uni_t *planta, mal_busqueda_t *b, fal_t **lista, int distancia,
                       int modo)
{
    ASERTO_PUNTERO(b);
    if (lista != NULL) *lista = NULL;
    if (b == NULL || punto == NULL) return NULL;
    *b = mal_busqueda_t{};
    b->planta = planta;
    panyo_t *pa = planta != NULL ? pa_busca_panyo_en_punto(punto, pl_panyos(planta)) : NULL;
    if (pa == NULL && planta != NULL) pa = mal_panyo_mas_cercano(punto, pl_panyos(planta));
    datos_panyo(pa, b);
    if (b->nMalla == 0) return NULL;
    // Stays -1 when the copy or the opening of the file fails; a point on no valid alignment gives
    // 0 instead.
    b->nAlin = -1;
    mal_cara_y_direccion(&b->IoS, &b->HoV);
    if (!mal_copia_antes_de_cambiar(b->nMalla, FALSO, planta)) return NULL;
    int nLosas = 0, nAlinH = 0, nAlinV = 0;
    if (!fal_abre_fichero(obra_de(planta), b->nMalla, 'L', &nLosas, &nAlinH, &nAlinV, NULL)) return NULL;
    sonido_pitido(0);
    // Alignments count from 0 within their direction, so the limit comes from the count of the
    // direction in use.
    const int ultima = (b->HoV == 'H' ? nAlinH : nAlinV) - 1;
    int nAlin = 0, vecina = 0;
    if (!mal_alineacion_en_punto(b->nMalla - 1, punto->x, punto->y, b->HoV, &nAlin, &vecina) || nAlin > ultima ||
        nAlin < 0) {
        b->nAlin = 0;
        fal_cierra_fichero();
        return NULL;
    }
    b->nAlin = nAlin;
    fal_t *l = NULL;
    int num = 0;
    fal_lee_barras_alineacion(nAlin, b->HoV, b->IoS, &l, &num, FALSO, NULL);
    dal_parametros_t p{};
    // The drawing routine does the search: it walks the bars as laid out on screen and reports in
    // r the one picked or, in mode 2, a count.
    p.modo = modo == 2 ? DAL_CONTAR : DAL_ELEGIR;
    p.angulo = b->angulo, p.seno = b->seno, p.coseno = b->coseno;
    p.separacion = b->sepPantalla;
    p.HoV = b->HoV, p.IoS = b->IoS;
    p.tipoMalla = b->tipo;
    p.punto = *punto;
    p.distancia = distancia;
    p.nMalla = b->nMalla, p.nAlin = nAlin;
    p.planta = planta;
    p.divEscala = 1;
    dal_resultado_t r{};
    if (l != NULL) dal_dibuja_barras_alineacion(l, &p, &r);
    // Counting returns NULL even when it succeeds: the answer is in b->carriles and the list, if
    // asked for, passes to the caller. The mesh file stays open.
    if (modo == 2) {
        if (l != NULL) b->carriles = (int)std::lround(r.distancia);
        if (lista != NULL) *lista = l;
        else fal_libera_barras(l);
        return NULL;
    }
    // A miss frees the list and closes the file; a hit leaves the file open and the list, which
    // holds the returned bar, to the caller.
    if (r.elegida == NULL) {
        fal_libera_barras(l);
        fal_cierra_fichero();
        return NULL;
    }
    for (int k = 0; k < 4; k++) b->extremos[k] = r.extremos[k];
    if (lista != NULL) *lista = l;
    return r.elegida;
}

/* ---------------------------------------------------------------- the rubber band */

int mal_dibuja_seleccion(const punto_t *origen, const punto_t *cursor, double coseno, double seno)
{
    if (cursor == NULL) return 0;
    // XOR drawing: a second call with the same arguments erases the first. The mode must be
    // restored before leaving.
    gguardar_xor(13);
    int r = 0;
    if (origen == NULL) {
        punto_t c1, c2;
        cap_caja_captura(cursor, &c1, &c2);
        double x1 = c1.x, y1 = c1.y, x2 = c2.x, y2 = c2.y;
        esc_PuntoAPixelsReal(&x1, &y1);
        esc_PuntoAPixelsReal(&x2, &y2);
        d_linea_clip(x1, y1, x2, y1);
        d_linea_clip(x2, y1, x2, y2);
        d_linea_clip(x2, y2, x1, y2);
        d_linea_clip(x1, y2, x1, y1);
    } else {
        const punto_t o = *origen, c = *cursor;
        // The sign of the advance along the bar direction tells the kind of selection: 1 forwards,
        // 2 backwards with a broken line, 0 when only the capture box is drawn.
        const double t = (c.x - o.x) * coseno + (c.y - o.y) * seno;
        r = t >= 0 ? 1 : 2;
        if (r == 2) glinea(0xD739);
        // The sides follow the bar direction, not the screen axes. With direction (1, 0), o (0,0)
        // and c (3,2), the feet are a (3,0) and b (0,2), and the outline runs o, a, c, b.
        const punto_t a = pie(c, o, coseno, seno), b = pie(o, c, coseno, seno);
        const punto_t v[4] = {o, a, c, b};
        for (int k = 0; k < 4; k++) {
            double x1 = v[k].x, y1 = v[k].y, x2 = v[(k + 1) % 4].x, y2 = v[(k + 1) % 4].y;
            esc_PuntoAPixelsReal(&x1, &y1);
            esc_PuntoAPixelsReal(&x2, &y2);
            d_linea_clip(x1, y1, x2, y2);
        }
    }
    greponer();
    return r;
}

/* ---------------------------------------------------------------- the receiver */

panyo_t *mal_panyo_seleccion(void) { return s_panyo; }
void mal_olvida_panyo(void) { s_panyo = NULL; }

void mal_sel_redibuja(planta_uni_t *)
{
    // a full redraw cleared the band: drawn again, it is there to be erased
    if (s_hay_cursor) mal_dibuja_seleccion(s_hay_esquina ? &s_esquina : NULL, &s_cursor, s_coseno, s_seno);
}

void mal_sel_reinicia(void)
{
    // Erased while the flags still describe the band on the screen; after the next line it could
    // no longer be found.
    borra_banda();
    s_hay_esquina = s_hay_cursor = FALSO;
    s_panyo = NULL;
}

// Returns -1 after a reset, 0 when the user ends it, 1 to go on and 2 with a selection: a single
// bar (registro filled, sel->desde -1) or a rectangle (registro NULL). On 2 the mesh file is left
// open, and a list handed out is the caller's to free.
int mal_selecciona_barras(int tecla, int evento, mal_seleccion_t *sel, fal_t **registro, fal_t **lista, int *nAlin,
                          planta_uni_t *planta)
{
    if (registro != NULL) *registro = NULL;
    if (lista != NULL) *lista = NULL;
    if (evento == -1) {
        c2_punto_tecleado(NULL);
        mal_sel_reinicia();
        cur_Cruz();
        return -1;
    }
    punto_t p{0, 0};
    char t = (char)tecla;
    const int16_t zona = evento_operacion(&p, &t);
    if (zona != 1 && zona != 8) {
        // The pointer left the drawing: the band goes but the corner is kept, so the rectangle
        // resumes when it comes back.
        borra_banda();
        s_hay_cursor = FALSO;
        return 1;
    }
    // Redrawn only on a real move, old band out before the new one goes in.
    if (!s_hay_cursor || s_cursor.x != p.x || s_cursor.y != p.y) {
        borra_banda();
        mal_dibuja_seleccion(s_hay_esquina ? &s_esquina : NULL, &p, s_coseno, s_seno);
        s_cursor = p, s_hay_cursor = CIERTO;
    }
    if (t == '1') {
        borra_banda();
        s_hay_cursor = FALSO;
        if (s_hay_esquina) {
            const punto_t esquina = s_esquina;
            // Same sign rule as the band, so the selection matches the line style the user saw.
            const int adelante = ((p.x - esquina.x) * s_coseno + (p.y - esquina.y) * s_seno) >= 0;
            s_hay_esquina = FALSO;
            const int nMalla = s_panyo != NULL ? pa_lo_malla(s_panyo) : 0;
            char IoS, HoV;
            mal_cara_y_direccion(&IoS, &HoV);
            int nLosas = 0, nH = 0, nV = 0;
            if (nMalla == 0 || !fal_abre_fichero(obra_de(planta), nMalla, 'L', &nLosas, &nH, &nV, NULL)) {
                s_panyo = NULL;
                return 1;   // nothing can be read: nothing selected, ready for the next click
            }
            const int ultima = (HoV == 'H' ? nH : nV) - 1;
            int a = 0, a2 = 0, b = 0, b2 = 0;
            mal_alineacion_en_punto(nMalla - 1, esquina.x, esquina.y, HoV, &a, &a2);
            mal_alineacion_en_punto(nMalla - 1, p.x, p.y, HoV, &b, &b2);
            int desde, hasta;
            // Each corner brings its alignment and the neighbouring one, and the range takes the
            // inner of each pair: 3 and 4 against 8 and 7 give 4 to 7. Corners at 3 (neighbour 4)
            // and 4 (neighbour 3) give desde 4, hasta 3: an empty range.
            if (a == b) desde = hasta = a;
            else if (a < b) desde = std::max(a, a2), hasta = std::min(b, b2);
            else desde = std::max(b, b2), hasta = std::min(a, a2);
            desde = std::min(desde, ultima), hasta = std::min(hasta, ultima);
            sonido_pitido(0);
            if (sel != NULL) {
                sel->desde = (int16_t)desde, sel->hasta = (int16_t)hasta;
                sel->ventana = adelante ? 1 : 0;
                sel->p1 = esquina;
                // p1-p2 becomes the axis along the bars that mal_barra_en_seleccion projects on:
                // direction (1, 0), corner (1,1) and click (5,3) give p2 (5,1).
                sel->p2 = pie(p, esquina, s_coseno, s_seno);
            }
            return 2;
        }
        mal_busqueda_t b{};
        fal_t *l = NULL;
        // The first click tries for a bar; only when none is hit does it become the corner of a
        // rectangle.
        fal_t *al = mal_busca_barra(&p, planta, &b, &l, 0, 1);
        if (al != NULL) {
            punto_t c1, c2;
            cap_caja_captura(&p, &c1, &c2);
            // The picked bar counts only if it touches the capture box round the click. Otherwise
            // its list and the file are released here, as the click goes on to open a rectangle.
            if (!mal_segmento_en_caja(b.extremos[1], b.extremos[2], c1, c2)) {
                fal_libera_barras(l);
                fal_cierra_fichero();
                al = NULL, l = NULL;
            }
        }
        if (al != NULL) {
            s_panyo = b.panyo;
            if (sel != NULL) sel->desde = sel->hasta = -1, sel->p1 = p, sel->p2 = p, sel->ventana = 0;
            if (registro != NULL) *registro = al;
            if (lista != NULL) *lista = l;
            if (nAlin != NULL) *nAlin = b.nAlin;
            return 2;
        }
        panyo_t *pa = mal_panyo_en_punto(&p, planta);
        // No corner is set on a panel without mesh, so the next click starts afresh.
        if (pa == NULL || pa_lo_malla(pa) == 0) {
            sonido_pitido(2);
            return 1;
        }
        s_panyo = pa;
        s_esquina = p, s_hay_esquina = CIERTO;
        char IoS, HoV;
        mal_cara_y_direccion(&IoS, &HoV);
        const double c = pa_coseno(pa), s = pa_seno(pa);
        // Bars of direction V run a quarter turn from the panel's angle: (1, 0) becomes (0, 1).
        // The band is already erased here, so changing the direction leaves no remains.
        s_coseno = (float)(HoV == 'V' ? -s : c);
        s_seno = (float)(HoV == 'V' ? c : s);
        return 1;
    }
    // The second button steps back once: it drops a pending corner and goes on, or ends the
    // selection when there is none.
    if (t == '2' && zona == 1) {
        borra_banda();
        s_hay_cursor = FALSO;
        if (!s_hay_esquina) {
            cur_Cruz();
            return 0;
        }
        s_hay_esquina = FALSO;
        s_panyo = NULL;
    }
    return 1;
}
