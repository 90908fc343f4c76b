// dibplant_alv.cpp - hollow-core panels in plan: the pieces with their
// borders and end lines, the data text of each piece and the lengths of
// bevelled pieces (see dibplant.h).
//
// Piece i lies between border groups indice_borde and indice_borde + 1; a
// group's first and last points are the ends of the side it draws.  On the
// screen everything is drawn in exclusive-or, so drawing a panel twice
// erases it; off the screen each part goes on the layer its view option
// names (on a sheet the option holds the element row, whose layer the sheet
// defined).
#define MODULO_FUENTE "dibplant (UNIDIR)"
#include "dibplant.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "alvplapa.h"
#include "atrib.h"
#include "confgce.h"
#include "escalas.h"
#include "obra.h"
#include "plotvars.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

// In metres, so 0.05 mm. It serves both as the limit under which a side counts as having no
// length, tested before dividing by that length, and as the margin within which two pieces count
// as equally long.
constexpr double TOL_LONGITUD = 0.00005;
constexpr double CAJA_COTA = 0.05;   // the box a bevelled length is placed from

// The settings of one drawing call, passed down by constant reference to the helpers below. The
// pointers are borrowed from the caller of dp_dibuja_alveoplaca, which also brings escala up to at
// least 1.0, so the helpers divide by it without testing it.
struct dibujo_alv_t {
    vplan_salida_t *salida;
    BOOL pantalla;
    double escala;
    const vistas_alveoplacas_t *vistas;
    alv_panyo_t *alv;
};

BOOL es_pantalla(const vplan_salida_t *s) { return vplan_salida(s) == SALIDA_PANTALLA; }

// The layer of a view option off the screen: a sheet's element row gives the
// layer the sheet defined for it; elsewhere the number is the layer.
void capa(const dibujo_alv_t &d, uint8_t opcion)
{
    // Option 0 leaves the current layer as it is, and so does a negative number from plv_capa. A
    // part drawn after such a call lands on whatever layer was set before it.
    if (d.pantalla || opcion == 0) return;
    const int16_t n = plvElementos != NULL ? plv_capa(opcion) : opcion;
    if (n >= 0) vplan_pon_capa(d.salida, (BYTE)n);
}

void linea(const dibujo_alv_t &d, const punto_t &p, const punto_t &q)
{
    // The division by escala is left to the moment of drawing, so all the geometry above works in
    // metres. At a scale of 50, a point at x = 5 m goes out at 0.1.
    vplan_linea(d.salida, p.x / d.escala, p.y / d.escala, q.x / d.escala, q.y / d.escala);
}

// DBL_MAX in either coordinate marks a point that was not set; such a support point gets no end
// line.
BOOL definido(const punto_t &p) { return p.x != DBL_MAX && p.y != DBL_MAX; }

const borde_alveoplaca_t *grupo(const alv_panyo_t *alv, uint32_t i) { return alvplapa_borde(alv, i); }
const punto_t &primero(const borde_alveoplaca_t *g) { return g->bordes[0]; }
// bordes holds two points per segment, so a group of 3 segments has 6 points and its last one is
// at index 5. Both helpers need a group with points; callers test g and g->bordes first.
const punto_t &ultimo(const borde_alveoplaca_t *g) { return g->bordes[2 * g->num_bordes - 1]; }

void dibuja_grupo(const dibujo_alv_t &d, const borde_alveoplaca_t *g)
{
    if (g == NULL || g->bordes == NULL) return;
    // Each segment has its own pair of points, 2k and 2k + 1. Consecutive segments share no point,
    // so a side may have gaps.
    for (uint16_t k = 0; k < g->num_bordes; k++) linea(d, g->bordes[2 * k], g->bordes[2 * k + 1]);
}

double ancho_tipo_cm(const alv_panyo_t *alv) { return alvplapa_ancho_placa_mm(alv) / 10.0; }

BOOL ancho_normal(const elemento_alveoplaca_t *e, const alv_panyo_t *alv)
{
    // Both widths are in centimetres. For a type 1200 mm wide, a piece of 120 is normal and one of
    // 119 is not.
    return std::fabs(e->ancho_cm - ancho_tipo_cm(alv)) < 0.5;
}

BOOL muestra_ancho(const elemento_alveoplaca_t *e, const alv_panyo_t *alv, const vistas_alveoplacas_t *v)
{
    // Mode 1 shows the width of any piece, mode 2 just that of pieces cut to another width, and
    // other values show none.
    return v->ver_ancho == 1 || (v->ver_ancho == 2 && !ancho_normal(e, alv));
}

BOOL alguna_opcion(const vistas_alveoplacas_t *v) { return v->ver_ancho != 0 || v->ver_referencia || v->ver_longitud; }

BOOL biselada(const elemento_alveoplaca_t *e) { return e->forma_alv == ALV_FORMA_FUERA_ENTREGA; }

// The length of a border group in centimetres, written beside its last point.
// siguiente: the next piece's group (anchored from the box's lower corner).
void dp_cota_placa_biselada(const dibujo_alv_t &d, const borde_alveoplaca_t *g, double a, double b, BOOL siguiente)
{
    if (g == NULL || g->bordes == NULL) return;
    const punto_t p0 = primero(g), p1 = ultimo(g);
    // The group is measured straight from its first point to its last, whatever segments lie
    // between. The test that follows keeps the direction cosines from dividing by zero.
    const double L = std::hypot(p1.x - p0.x, p1.y - p0.y);
    if (L <= TOL_LONGITUD) return;
    const double c = (p1.x - p0.x) / L, s = (p1.y - p0.y) / L;
    // back along the group by a, to its right by b
    punto_t q = {p1.x - a * c + b * s, p1.y - a * s - b * c};
    // from the box corner (upper right, or lower right) to its centre
    const double h = CAJA_COTA / 2.0;
    // The offset is given along the group and to its left. For a group from (0,0) to (4,0) with a
    // = 0.5 and b = 0, the anchor (3.5, 0) becomes the centre (3.475, -0.025), or (3.475, 0.025)
    // with siguiente, so the two texts fall on opposite sides of the line.
    const double du = -h, dv = siguiente ? h : -h;
    q.x += du * c - dv * s;
    q.y += du * s + dv * c;
    // The length is left out when its place would lie three quarters of the side or more from the
    // last point. With a = 0.5 a side of 4 m is written as "400", while one of 0.6 m gets nothing,
    // as 0.53 exceeds 0.45. The negated form also rejects a result that is not a number.
    if (!(0.75 * L > std::hypot(q.x - p1.x, q.y - p1.y))) return;
    char t[32];
    snprintf(t, sizeof t, "%.0f", L * 100.0);
    capa(d, d.vistas->capa_longitud_biseladas);
    const double alto = d.vistas->tam_longitud_biseladas / d.escala;
    vplan_texto(d.salida, t, q.x / d.escala, q.y / d.escala, siguiente ? 12 : 9, alto, 0.8 * alto, c, s, 0);
}

double entrega_lateral_m(const alv_panyo_t *alv) { return alv->datos_alv.entrega_lateral_cm / 100.0; }

// The bevelled lengths of piece i: its own group's and, when the next piece
// is not bevelled (or this is the last), the next group's.
void cotas_biseladas(const dibujo_alv_t &d, uint32_t i, const elemento_alveoplaca_t *e)
{
    const alv_panyo_t *alv = d.alv;
    const uint32_t n = alvplapa_num_elementos(alv);
    const elemento_alveoplaca_t *sig = i + 1 < n ? alvplapa_elemento(alv, i + 1) : NULL;
    // A bevelled next piece writes the length of the shared group itself, as its own group, so
    // writing it here too would give that side two lengths.
    const BOOL con_siguiente = sig == NULL || !biselada(sig);
    const double h = d.vistas->tam_longitud_biseladas;
    // At the first and last pieces the text is shifted by the side bearing, unless that side of
    // the panel is free; inner groups need no shift.
    const double b0 = (i == 0 && !alv->lateral_libre_inicio) ? entrega_lateral_m(alv) : 0.0;
    const double b1 = (i + 1 == n && !alv->lateral_libre_fin) ? entrega_lateral_m(alv) : 0.0;
    // When both lengths go on one piece too narrow for two text heights plus the bearing, the
    // first is set 1 m back instead of 0.5, so the two do not stand side by side. With a text
    // height of 0.20 and no bearing the limit is 40.04 cm: a 40 cm piece is staggered, a 60 cm one
    // is not.
    const double a0 = (con_siguiente && e->ancho_cm < 2.0 * 100.0 * h + 100.0 * b0 + 0.04) ? 1.0 : 0.5;
    dp_cota_placa_biselada(d, grupo(alv, e->indice_borde), a0, b0, FALSO);
    if (con_siguiente) dp_cota_placa_biselada(d, grupo(alv, e->indice_borde + 1u), 0.5, b1, CIERTO);
}

void dp_dibuja_placa_alveoplaca(const dibujo_alv_t &d, uint32_t i, const elemento_alveoplaca_t *e,
                                const elemento_alveoplaca_t *anterior, BOOL extremos, BOOL textos)
{
    // A piece with no panel assigned has neither borders nor texts. On the screen, with the
    // DP_DIB_ALV switch on, its axis is drawn in line type 4, and the type goes back to 0 for the
    // pieces that follow.
    if (e->indice_alveoplaca == ALV_INDICE_SIN_ASIGNAR) {
        if (d.pantalla && dp_interruptor(DP_DIB_ALV)) {
            vplan_pon_tipo_linea(d.salida, 4);
            linea(d, e->origen, e->extremo);
            vplan_pon_tipo_linea(d.salida, 0);
        }
        return;
    }
    const vistas_alveoplacas_t *v = d.vistas;
    // A zero here also turns off the bevelled lengths, whatever their own layer option says.
    if (v->capa_datos_placas != 0) {
        if (biselada(e) && v->capa_longitud_biseladas != 0) cotas_biseladas(d, i, e);
        // textos governs the data text alone; the bevelled lengths above are drawn without it.
        if (textos) {
            // The string is a fresh copy owned here, so it is freed after the test even when it is
            // empty and nothing is written.
            char *t = dp_texto_placa(e, anterior, d.alv, v);
            if (t != NULL && t[0] != '\0') {
                capa(d, v->capa_datos_placas);
                const double dx = e->extremo.x - e->origen.x, dy = e->extremo.y - e->origen.y;
                const double L = std::hypot(dx, dy);
                // A piece of no length has no direction, so its text is written horizontally.
                const double c = L > 0 ? dx / L : 1.0, s = L > 0 ? dy / L : 0.0;
                const double alto = v->tam_datos_placas / d.escala;
                vplan_texto(d.salida, t, (e->origen.x + e->extremo.x) / 2.0 / d.escala,
                            (e->origen.y + e->extremo.y) / 2.0 / d.escala, 14, alto, 0.8 * alto, c, s, 0);
            }
            mem_free(t);
        }
    }
    ASERTO_TEXTO(v->capa_bordes != 0, "vistas_alveoplacas->capa_bordes != 0");
    // The texts above may have changed the layer, so the one for the borders is set after them.
    capa(d, v->capa_bordes);
    vplan_pon_tipo_linea(d.salida, 0);
    const borde_alveoplaca_t *g = grupo(d.alv, e->indice_borde), *g2 = grupo(d.alv, e->indice_borde + 1u);
    // Just the piece's own group is drawn. The group at indice_borde + 1 is left to the next
    // piece, or to the end of dp_dibuja_alveoplaca for the last one; drawing it here as well would
    // erase it on the screen.
    dibuja_grupo(d, g);
    if (!extremos || g == NULL || g->bordes == NULL) return;
    // An end line runs from the end of this group to the support point and on to the same end of
    // the next group. The second stretch is dropped when the support point already coincides with
    // that end, and without a next group there is just the first.
    const auto extremo = [&](const punto_t &desde, const punto_t &punto, const punto_t *hasta) {
        if (!definido(punto)) return;
        linea(d, desde, punto);
        if (hasta != NULL && !p_igual(&punto, hasta)) linea(d, punto, *hasta);
    };
    const BOOL con_g2 = g2 != NULL && g2->bordes != NULL;
    extremo(primero(g), e->apoyo_origen, con_g2 ? &primero(g2) : NULL);
    extremo(ultimo(g), e->apoyo_extremo, con_g2 ? &ultimo(g2) : NULL);
}

// The check drawing of the bar groups: an arrowed line across the pieces
// each group covers, beside the bar for one bar, two lines for more.
void flecha(const dibujo_alv_t &d, const punto_t &p, const punto_t &q)
{
    linea(d, p, q);
    const double L = std::hypot(q.x - p.x, q.y - p.y);
    if (L <= TOL_LONGITUD) return;
    // The head reaches back 0.1 m, or a quarter of the line when that is shorter, and opens half
    // as much to each side. A 2 m line gets 0.1 and 0.05; a 0.2 m line gets 0.05 and 0.025.
    const double c = (q.x - p.x) / L, s = (q.y - p.y) / L, a = std::fmin(0.1, L / 4.0);
    for (double lado : {1.0, -1.0})
        linea(d, q, punto_t{q.x - a * c - lado * a * 0.5 * s, q.y - a * s + lado * a * 0.5 * c});
}

void dibuja_grupos_barras(const dibujo_alv_t &d)
{
    const alv_panyo_t *alv = d.alv;
    for (uint32_t k = 0; k < alvplapa_num_grupos_barras(alv); k++) {
        const grupo_barras_alveoplaca_t *g = alvplapa_grupo_barras(alv, k);
        ASERTO_TEXTO(g != NULL && g->num_barras_alveoplaca > 0, "grupo->num_barras_alveoplaca > 0");
        if (g == NULL || g->num_barras_alveoplaca == 0) continue;
        // A group is a run of consecutive bars given by its first index and its count, so the
        // first and last bars are enough to place the line. If either bar or its piece cannot be
        // found, the group is skipped.
        const barra_alveoplaca_t *b0 = alvplapa_barra(alv, g->primera_barra);
        const barra_alveoplaca_t *b1 = alvplapa_barra(alv, (uint32_t)g->primera_barra + g->num_barras_alveoplaca - 1u);
        if (b0 == NULL || b1 == NULL) continue;
        const elemento_alveoplaca_t *e0 = alvplapa_elemento(alv, b0->indice_elemento);
        const elemento_alveoplaca_t *e1 = alvplapa_elemento(alv, b1->indice_elemento);
        if (e0 == NULL || e1 == NULL) continue;
        const punto_t m0 = {(b0->origen.x + b0->extremo.x) / 2.0, (b0->origen.y + b0->extremo.y) / 2.0};
        const punto_t m1 = {(b1->origen.x + b1->extremo.x) / 2.0, (b1->origen.y + b1->extremo.y) / 2.0};
        const double dx = b0->extremo.x - b0->origen.x, dy = b0->extremo.y - b0->origen.y;
        const double L = std::hypot(dx, dy);
        const double ux = L > 0 ? dx / L : 1.0, uy = L > 0 ? dy / L : 0.0;
        // The line is moved along the first bar by half that bar's width, to alternate ends from
        // one group to the next, so that neighbouring groups do not overlap. With a width of 0.4
        // m, group 0 moves +0.2 and group 1 moves -0.2.
        const double off = (k % 2 == 0 ? 1.0 : -1.0) * b0->ancho_m / 2.0;
        const punto_t p = {m0.x + off * ux, m0.y + off * uy}, q = {m1.x + off * ux, m1.y + off * uy};
        if (g->num_barras_alveoplaca == 1) {
            vplan_pon_color(d.salida, 1);
            flecha(d, p, q);
        } else {
            vplan_pon_color(d.salida, 13);
            flecha(d, p, q);
            flecha(d, q, p);
        }
    }
}

}  // namespace

// Tells whether the data text of a piece would repeat that of the one before. It compares just the
// data the view options show, so dp_texto_placa can write a ditto mark in its place. A new item in
// that text needs its comparison here too.
BOOL dp_placa_igual_anterior(const elemento_alveoplaca_t *placa, const elemento_alveoplaca_t *anterior,
                             const alv_panyo_t *alv, const vistas_alveoplacas_t *v)
{
    if (placa == NULL || v == NULL) return FALSO;
    // With nothing before it, a piece can only count as equal when no option is on and there is no
    // text to repeat.
    if (anterior == NULL) return !alguna_opcion(v);
    if (v->ver_referencia &&
        (placa->indice_alveoplaca != anterior->indice_alveoplaca || placa->macizado != anterior->macizado))
        return FALSO;
    if (v->ver_ancho != 0) {
        if (placa->ancho_cm != anterior->ancho_cm) return FALSO;
        // In mode 2 a cut width is written out each time, even after a piece of the same width:
        // two 60 cm pieces in a row of a 120 cm type both show 60.
        if (v->ver_ancho == 2 && alv != NULL && !ancho_normal(placa, alv)) return FALSO;
    }
    if (v->ver_longitud) {
        if (biselada(placa) != biselada(anterior)) return FALSO;
        // Two bevelled pieces pass without comparing lengths, since their text carries no length.
        if (!biselada(placa) &&
            std::fabs(alvplapa_longitud_elemento(placa) - alvplapa_longitud_elemento(anterior)) > TOL_LONGITUD)
            return FALSO;
    }
    return CIERTO;
}

// Builds width, reference and length in that order, as in "60-P20(5.20)" for a 60 cm piece with
// the reference P20 and 5.2 m long. The result is a new string for the caller to free; a null
// piece or null options give an empty one. Without alv the width and the reference are left out.
char *dp_texto_placa(const elemento_alveoplaca_t *placa, const elemento_alveoplaca_t *anterior, alv_panyo_t *alv,
                     const vistas_alveoplacas_t *v)
{
    if (placa == NULL || v == NULL) return cad_duplica("");
    if (alguna_opcion(v) && dp_placa_igual_anterior(placa, anterior, alv, v)) return cad_duplica("''");
    std::string t;
    if (alv != NULL && muestra_ancho(placa, alv, v)) t += std::to_string(placa->ancho_cm);
    if (v->ver_referencia && alv != NULL) {
        char *ref = alvplapa_nombre_elemento(placa, alv, &vdefObra);
        if (!t.empty()) t += "-";
        if (ref != NULL) t += ref;
        mem_free(ref);
    }
    // A bevelled piece has sides of different lengths, which cotas_biseladas writes beside them.
    if (v->ver_longitud && !biselada(placa)) {
        char b[32];
        snprintf(b, sizeof b, "(%.2f)", alvplapa_longitud_elemento(placa));
        t += b;
    }
    return cad_duplica(t.c_str());
}

void dp_dibuja_alveoplaca(alv_panyo_t *alv, int16_t tipo_dibujo, vplan_salida_t *salida, double escala,
                          const vistas_alveoplacas_t *vistas, int16_t con_textos)
{
    ASERTO_TEXTO(alv != NULL && alv->elementos_alveoplaca != NULL, "alv_panyo->elementos_alveoplaca != NULL");
    if (alv == NULL || alvplapa_num_elementos(alv) == 0 || salida == NULL || vistas == NULL) return;
    // Written as a negation so that a scale that is not a number also becomes 1.0, as does
    // anything below 1.
    if (!(escala >= 1.0)) escala = 1.0;
    const BOOL pantalla = es_pantalla(salida);
    ASERTO_TEXTO(pantalla || tipo_dibujo == DIBPLANT_VIGUETAS_NORMAL, "tipo_dibujo == DIBPLANT_VIGUETAS_NORMAL");
    const dibujo_alv_t d = {salida, pantalla, escala, vistas, alv};
    if (pantalla) {
        // The graphics state saved here and the exclusive-or mode set next are undone in reverse
        // order at the end of the function; a return added between the two would leave the screen
        // in exclusive-or.
        gguardar();
        vplan_modo_xor(salida, CIERTO);
        // The bar groups set colours of their own, so they are drawn before the panel's colour is
        // chosen.
        if (dp_interruptor(DP_DIB_ALV) && alvplapa_num_grupos_barras(alv) > 0) dibuja_grupos_barras(d);
        BYTE color = 4;
        if (tipo_dibujo == 1) color = 14;
        else if (tipo_dibujo == 2) color = 12;
        else if (tipo_dibujo != DIBPLANT_VIGUETAS_NORMAL) ERROR_INTERNO();
        vplan_pon_color(salida, color);
    }
    // With no layer for the borders nothing of the pieces is drawn, texts included; the assertion
    // in dp_dibuja_placa_alveoplaca relies on this test.
    if (vistas->capa_bordes != 0) {
        const double pixels_metro = 1.0 / esc_PixelsAMetros(1.0);
        // On the screen the end lines are drawn once the minimum bearing covers 2.5 pixels. A
        // bearing of 5 cm is 2 pixels at 40 pixels per metre and is left out, and 3 pixels at 60
        // and is drawn.
        const BOOL extremos = !pantalla || alv->datos_alv.entrega_minima_cm / 100.0 * pixels_metro >= 2.5;
        const uint32_t n = alvplapa_num_elementos(alv);
        const elemento_alveoplaca_t *anterior = NULL;
        for (uint32_t i = 0; i < n; i++) {
            const elemento_alveoplaca_t *e = alvplapa_elemento(alv, i);
            if (e == NULL) continue;
            dp_dibuja_placa_alveoplaca(d, i, e, anterior, extremos, con_textos != 0);
            anterior = e;
        }
        // Closes the panel with the far side of the last piece, which no following piece draws.
        // The layer is set again because pieces without an assigned panel return before setting
        // it.
        if (anterior != NULL) {
            capa(d, vistas->capa_bordes);
            dibuja_grupo(d, grupo(alv, anterior->indice_borde + 1u));
        }
    }
    if (pantalla) {
        vplan_modo_xor(salida, FALSO);
        greponer();
    }
}
