// dxccapt.cpp - object snaps on the templates.
#define MODULO_FUENTE "dxccapt (ENTORNO)"
#include "dxccapt.h"

#include <cmath>
#include <vector>

#include "bkteclado.h"
#include "convers.h"
#include "cursores.h"
#include "dxcfich.h"
#include "dxcopcap.h"
#include "dxfentf.h"
#include "dxflgrup.h"
#include "entestad.h"
#include "plat_reloj.h"
#include "recintos.h"
#include "veassert.h"

// Finds the snap point near the pointer, on the DXF templates or through the running mode's own
// function. dxc_captura is the entry for each pointer or key event; it asks the mode first and
// then dxc_busca_captura, which passes the records of the visible layers to a candidate function
// for the chosen kind. Candidates compete through the shared best distance and result, so a search
// must reset both before it scans. Crossings are the exception: their segments are collected
// during the scan and compared after it. Results are static storage, so a caller must copy what it
// wants to keep.
#define GRADOS (180.0 / M_PI)

static int16_t s_tipo = 1;
static BOOL s_elegido = FALSO;
static BOOL s_restringido = FALSO;
static BOOL s_aplicacion = FALSO;
static BOOL s_activas = FALSO;
static char s_tecla = '1';
// the search
static punto_t s_cursor;
static double s_xmin, s_ymin, s_xmax, s_ymax, s_radio, s_radio2;
static double s_mejor;
static BOOL s_hay;
static dxc_captura_t s_res;
namespace {   // the geometry's segment record has the same name
struct segmento_t {
    punto_t a, b;
};
}
static std::vector<segmento_t> s_cortes;
// the hover search
static BOOL s_temporizando = FALSO, s_hecha = FALSO;
static uint64_t s_desde = 0;
// A separate copy, because the next search overwrites s_res while the hover result must last until
// the pointer moves.
static dxc_captura_t s_reposo;
static BOOL s_hay_reposo = FALSO;
static BOOL s_hay_ultimo = FALSO;
static punto_t s_ultimo;

// The search variables are not touched here, since dxc_busca_captura sets them afresh on each run.
void dxc_reinicia_capturas(void)
{
    s_tipo = 1;
    s_elegido = s_restringido = s_aplicacion = s_activas = FALSO;
    s_tecla = '1';
    s_temporizando = s_hecha = s_hay_reposo = s_hay_ultimo = FALSO;
    s_cortes.clear();
    s_cortes.shrink_to_fit();
}

// ---------------------------------------------------------------- candidates

static BOOL fuera_ventana(const punto_t &a, const punto_t &b)
{
    // Rejects a segment only when both ends lie beyond the same side of the window. One that
    // passes a corner diagonally may still get through, and the distance test then decides. The
    // small tolerance keeps segments lying on the edge.
    const double t = 0.00001;
    return (a.x < s_xmin - t && b.x < s_xmin - t) || (a.x > s_xmax + t && b.x > s_xmax + t) ||
           (a.y < s_ymin - t && b.y < s_ymin - t) || (a.y > s_ymax + t && b.y > s_ymax + t);
}

static void segmento(const punto_t &a, const punto_t &b)
{
    if (fuera_ventana(a, b))
        return;
    // A crossing needs pairs, so the segment is only stored here and no distance is measured yet.
    if (s_tipo == 5) {
        s_cortes.push_back({a, b});
        return;
    }
    // The helper returns a squared distance, hence the root before comparing with the radius.
    const double d = std::sqrt(r_distancia_punto_segmento(&s_cursor, &a, &b));
    if (d < s_mejor && d <= s_radio) {
        s_mejor = d;
        s_hay = CIERTO;
        s_res.p1 = a;
        s_res.p2 = b;
    }
}

static void circulo(double cx, double cy, double r)
{
    const double D = std::hypot(s_cursor.x - cx, s_cursor.y - cy);
    const double d = std::fabs(D - r);
    if (d < s_mejor && d * d <= s_radio2) {
        s_mejor = d;
        s_hay = CIERTO;
        s_res.p1 = {cx, cy};
        s_res.d1 = r;
        // With the pointer exactly on the centre there is no direction to project along, and the
        // test avoids dividing by zero.
        s_res.punto = D > 0.0 ? punto_t{cx + r * (s_cursor.x - cx) / D, cy + r * (s_cursor.y - cy) / D} : punto_t{cx, cy};
    }
}

static void arco(double cx, double cy, double rx, double ry, double a1, double a2, BOOL eliptico)
{
    double th = std::atan2(s_cursor.y - cy, s_cursor.x - cx) * GRADOS;
    if (th < 0.0)
        th += 360.0;
    // Adding 360 to a tiny negative angle can round to exactly 360, which is brought back to 0.
    if (th >= 360.0)
        th -= 360.0;
    // Unrolls a sweep that crosses zero so that one range test serves: from 350 to 10 becomes 350
    // to 370, and a pointer at 5 is raised to 365 and falls inside.
    if (a1 > a2)
        a2 += 360.0;
    BOOL subido = FALSO;
    if (th < a1) {
        th += 360.0;
        subido = CIERTO;
    }
    const double D = std::hypot(s_cursor.x - cx, s_cursor.y - cy);
    double d;
    punto_t p;
    if (th < a1 || th > a2) {
        const double a = (subido ? a1 : a2) / GRADOS;
        p = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
        d = std::hypot(s_cursor.x - p.x, s_cursor.y - p.y);
    } else if (eliptico) {
        const double t = th / GRADOS;
        const punto_t P = {rx * std::cos(t), ry * std::sin(t)};
        d = std::fabs(D - std::hypot(P.x, P.y));
        p = {cx + P.x, cy + P.y};
    } else {
        d = std::fabs(D - rx);
        p = D > 0.0 ? punto_t{cx + rx * (s_cursor.x - cx) / D, cy + rx * (s_cursor.y - cy) / D} : punto_t{cx, cy};
    }
    if (d < s_mejor && d <= s_radio) {
        s_mejor = d;
        s_hay = CIERTO;
        s_res.p1 = {cx, cy};
        s_res.d1 = rx;
        s_res.d2 = ry;
        s_res.d3 = a1;
        s_res.d4 = a2;
        s_res.punto = p;
    }
}

// One record of a layer against the kind's candidates.
static void busca_en_registro(const dxfe_registro_t *registro, void *)
{
    const dxfe_registro_t &r = *registro;
    // Kinds 1, 4, 5 and 6 all work on segments and differ only in what is done once the scan ends;
    // kinds 2 and 3 each have their own record tags.
    const BOOL segmentos = s_tipo == 1 || s_tipo == 4 || s_tipo == 5 || s_tipo == 6;
    switch (r.tag) {
    case 'L':
        if (segmentos)
            segmento({r.v[0], r.v[1]}, {r.v[2], r.v[3]});
        break;
    case 'P':
        ASERTO_TEXTO(r.n > 1, "i > 1");
        if (segmentos)
            for (int32_t i = 1; i < r.n; i++)
                segmento({r.ptos[2 * i - 2], r.ptos[2 * i - 1]}, {r.ptos[2 * i], r.ptos[2 * i + 1]});
        break;
    case 'C':
        if (s_tipo == 2)
            circulo(r.v[0], r.v[1], std::fabs(r.v[2]));
        break;
    case 'A':
    case 'E':
        if (s_tipo == 3) {
            const double rx = std::fabs(r.v[2]), ry = r.tag == 'E' ? std::fabs(r.v[3]) : rx;
            arco(r.v[0], r.v[1], rx, ry, r.v[4], r.v[5], r.tag == 'E' ? CIERTO : FALSO);
        }
        break;
    default: break;
    }
}

// Scans one layer's records for the kind's candidates (Escape stops it).
static void busca_en_capa(FILE *f, int32_t posicion) { dxc_recorre_capa(f, posicion, busca_en_registro, NULL); }

static void busca_cortes(void)
{
    // Starting j after i tests each pair once, so 40 segments cost 780 tests. The cost grows with
    // the square of the count, which is why segments outside the window are not stored.
    for (size_t i = 0; i < s_cortes.size(); i++)
        for (size_t j = i + 1; j < s_cortes.size(); j++) {
            punto_t *c = p_corte(&s_cortes[i].a, &s_cortes[i].b, 0, &s_cortes[j].a, &s_cortes[j].b, 0);
            if (c == NULL)
                continue;
            const double d = std::hypot(c->x - s_cursor.x, c->y - s_cursor.y);
            if (d < s_mejor) {
                s_mejor = d;
                s_hay = CIERTO;
                s_res.punto = *c;
                s_res.p1 = s_cortes[i].a;
                s_res.p2 = s_cortes[i].b;
                s_res.d1 = s_cortes[j].a.x;
                s_res.d2 = s_cortes[j].a.y;
                s_res.d3 = s_cortes[j].b.x;
                s_res.d4 = s_cortes[j].b.y;
            }
            // The crossing point belongs to this loop and is freed after its coordinates are
            // copied.
            p_libera(c);
        }
    s_cortes.clear();
}

dxc_captura_t *dxc_busca_captura(double radio)
{
    if (!s_elegido)
        return NULL;
    // The wait cursor is undone by cur_Restaura after the scan, so no return may be placed between
    // the two.
    cur_Espera();
    s_mejor = 1.0e38;
    s_hay = FALSO;
    s_res = dxc_captura_t{};
    s_res.tipo = s_tipo;
    s_cortes.clear();
    // The search centre comes from the input state, not from a parameter; the point given to
    // dxc_captura reaches only the mode's function.
    s_cursor = ente_punto_pulsacion_tableta();
    s_radio = radio;
    s_radio2 = radio * radio;
    s_xmin = s_cursor.x - radio;
    s_xmax = s_cursor.x + radio;
    s_ymin = s_cursor.y - radio;
    s_ymax = s_cursor.y + radio;
    FILE *f = dxc_juego();
    const int16_t n = dxc_num_ficheros();
    for (int16_t nf = 0; f != NULL && nf < n; nf++) {
        dxc_fichero_t *d = dxc_fichero(nf, nf > 0 ? CIERTO : FALSO);
        if (d == NULL)
            break;
        if (d->visible && d->ncapas > 0)
            for (int16_t nc = 0; nc < d->ncapas; nc++) {
                dxc_capa_t *c = dxc_capa(d, nc, nc > 0 ? CIERTO : FALSO);
                if (c == NULL)
                    break;
                if (c->visible)
                    busca_en_capa(f, c->posicion);
                dxc_suelta(c);
            }
        dxc_suelta(d);
    }
    // Runs once all layers are read, so segments of different layers and drawings can cross each
    // other.
    if (s_tipo == 5)
        busca_cortes();
    cur_Restaura();
    if (!dxc_con_DXF()) {
        s_elegido = FALSO;
        ente_capturas_off();
    }
    if (!s_hay)
        return NULL;
    switch (s_tipo) {
    case 1: {
        // Kind 1 takes the foot of the perpendicular; when there is none, the nearer end serves
        // instead.
        punto_t *pie = p_pie_normal_segmento(&s_cursor, &s_res.p1, &s_res.p2);
        if (pie != NULL) {
            s_res.punto = *pie;
            p_libera(pie);
        } else {
            s_res.punto = p_dist2(&s_cursor, &s_res.p1) <= p_dist2(&s_cursor, &s_res.p2) ? s_res.p1 : s_res.p2;
        }
        break;
    }
    case 4:
        // Swaps the ends so that p1 is the nearer one, as callers of kind 4 expect. On a tie the
        // order stays.
        if (p_dist2(&s_cursor, &s_res.p2) < p_dist2(&s_cursor, &s_res.p1)) {
            const punto_t t = s_res.p1;
            s_res.p1 = s_res.p2;
            s_res.p2 = t;
        }
        s_res.punto = s_res.p1;
        break;
    case 6: s_res.punto = {(s_res.p1.x + s_res.p2.x) / 2.0, (s_res.p1.y + s_res.p2.y) / 2.0}; break;
    // These kinds had their points filled in during the search itself.
    case 2: case 3: case 5: break;
    default: ERROR_INTERNO(); return NULL;
    }
    return &s_res;
}

punto_t dxc_punto_de_captura(const dxc_captura_t *c)
{
    // A null result gives the origin, which looks like any real point at (0, 0), so callers should
    // test for null first.
    if (c == NULL)
        return punto_t{0.0, 0.0};
    return c->tipo == 2 || c->tipo == 3 || c->tipo == 4 ? c->p1 : c->punto;
}

// ---------------------------------------------------------------- the driver

static double r3(double v) { return mag_redondea_multiplo(v, 0.001); }
static void r3p(punto_t *p)
{
    p->x = r3(p->x);
    p->y = r3(p->y);
}

// The mode's own snap wins whenever it returns something, even if a template candidate lies
// nearer.
static dxc_captura_t *busca(const punto_t *punto, double radio, dxc_func_captura_t func, void *datos)
{
    if (func != NULL) {
        dxc_captura_t *c = func(punto, radio, datos);
        if (c != NULL)
            return c;
    }
    return dxc_busca_captura(radio);
}

// Rounds in place, so a result supplied by the mode's function is changed too. The angles of kind
// 3 are left alone, while in kind 5 d1 to d4 are coordinates and are rounded like the points.
static void redondea(dxc_captura_t *c)
{
    switch (c->tipo) {
    case 1: case 6: r3p(&c->punto); break;
    case 2: r3p(&c->p1); r3p(&c->punto); c->d1 = r3(c->d1); break;
    case 3: r3p(&c->p1); r3p(&c->punto); c->d1 = r3(c->d1); c->d2 = r3(c->d2); break;
    case 4: r3p(&c->p1); r3p(&c->p2); r3p(&c->punto); break;
    case 5:
        r3p(&c->p1); r3p(&c->p2); r3p(&c->punto);
        c->d1 = r3(c->d1); c->d2 = r3(c->d2); c->d3 = r3(c->d3); c->d4 = r3(c->d4);
        break;
    default: break;
    }
}

static void olvida_reposo(void)
{
    s_temporizando = s_hecha = s_hay_reposo = FALSO;
}

dxc_captura_t *dxc_captura(char tecla, const punto_t *punto, dxc_func_captura_t func_captura, void *datos)
{
    if (!s_activas)
        return NULL;
    // The capture key searches at once and drops any hover result. Only this path rounds what it
    // returns.
    if (tecla == s_tecla && punto != NULL) {
        olvida_reposo();
        dxc_captura_t *c = busca(punto, ente_radio_captura(), func_captura, datos);
        if (c != NULL)
            redondea(c);
        return c;
    }
    // There is no timer: the wait advances only when this function is called. With calls on one
    // point at 0, 100, 300 and 360 ms, the first records the point, the second starts the clock,
    // the third is 200 ms later and too early, and the fourth searches.
    if (punto != NULL && s_hay_ultimo && p_igual(punto, &s_ultimo)) {
        if (!s_hecha) {
            if (!s_temporizando) {
                s_temporizando = CIERTO;
                s_desde = plat_reloj_ms();
            } else if (plat_reloj_ms() - s_desde >= DXC_ESPERA_CAPTURA) {
                // Marked before the search, so one that finds nothing is not repeated while the
                // pointer rests.
                s_hecha = CIERTO;
                dxc_captura_t *c = busca(punto, ente_radio_captura(), func_captura, datos);
                s_hay_reposo = c != NULL ? CIERTO : FALSO;
                if (c != NULL)
                    s_reposo = *c;
            }
        }
    } else {
        olvida_reposo();
    }
    if (punto != NULL) {
        s_ultimo = *punto;
        s_hay_ultimo = CIERTO;
    } else {
        s_hay_ultimo = FALSO;
    }
    return s_hay_reposo ? &s_reposo : NULL;
}

// ---------------------------------------------------------------- switches

void dxc_boton_capturas(BOOL pulsado)
{
    if (pulsado) {
        dxc_opciones_captura();
    } else {
        // Only the choice is dropped; the kind keeps its value, but no template search runs until
        // one is chosen again.
        s_elegido = FALSO;
    }
}

BOOL dxc_hay_capturas(void) { return dxc_num_ficheros() > 0 || s_aplicacion ? CIERTO : FALSO; }

void dxc_captura_aplicacion(BOOL hay)
{
    s_aplicacion = hay;
    // The availability depends on this flag as well as on the open drawings, so it is passed on at
    // every change.
    ente_pon_capturas_disponibles(dxc_hay_capturas());
}

BOOL dxc_capturas_activas(void) { return s_activas; }
void dxc_pon_capturas_activas(BOOL activas) { s_activas = activas; }

void dxc_pon_tipo_captura(int16_t tipo)
{
    ASERTO(tipo >= 1 && tipo <= 6);
    // A refused kind leaves the earlier choice as it was; under the restriction this happens
    // silently for kinds 2 to 6.
    if (tipo < 1 || tipo > 6 || (s_restringido && tipo != 1))
        return;
    s_tipo = tipo;
    s_elegido = CIERTO;
}

int16_t dxc_tipo_captura(void) { return s_elegido ? s_tipo : 0; }
void dxc_pon_restriccion(BOOL restringido) { s_restringido = restringido; }
BOOL dxc_restriccion(void) { return s_restringido; }
void dxc_pon_tecla_captura(char tecla) { s_tecla = tecla; }
