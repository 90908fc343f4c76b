// planunia.cpp - drawing of the negative bars of floor alignments
// (planunia.h).
#include "planunia.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "alialvpl.h"
#include "armserv.h"
#include "atrib.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "lectarm.h"
#include "leefus.h"
#include "mensajes.h"
#include "opcdib.h"
#include "panyo.h"
#include "planta.h"
#include "plantarm.h"
#include "posdibar.h"
#include "recurgen.h"
#include "redibuja.h"
#include "sepnegfo.h"
#include "textuni.h"
#include "veassert.h"
#include "vfont.h"
#include "vobjdib.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Draws the negative bars of alignments on the screen or on a drawing: overlapping bars are
// gathered into groups, each group gets its rows, and lines, hooks and labels are placed from
// those rows. The row spacing, side and reading direction are module state, set by prepara and
// pua_geometria_filas before pua_punto_fila is used. The screen functions draw in exclusive-or, so
// repeating a call with the same bars and settings erases them. Hollow-core alignments use the
// same path, with s_grupos_alv switching their label text.
#define MODULO_FUENTE "planunia (ARMFORJ)"

namespace {

// Indexed by style minus one, for styles 1 to 18; pua_estilo_rotulo checks the range before
// reading it.
const pua_estilo_t s_estilos[PUA_NUM_ESTILOS] = {
    {0, 5, 0, 1}, {0, 5, 0, 0}, {1, 3, 0, 0}, {1, 5, 0, 0}, {1, 4, 0, 0}, {1, 3, 0, 1},
    {1, 5, 0, 1}, {1, 4, 0, 1}, {2, 3, 4, 0}, {2, 4, 3, 0}, {2, 1, 5, 0}, {2, 2, 5, 0},
    {2, 3, 0, 1}, {2, 5, 0, 1}, {2, 4, 0, 1}, {2, 3, 4, 1}, {2, 1, 0, 2}, {2, 2, 0, 2},
};

// Screen settings of the mode.
BOOL s_vistas[PUA_NUM_VISTAS] = {CIERTO, CIERTO, FALSO, CIERTO, FALSO, FALSO, FALSO, FALSO};
// Used for bars whose own style is 0.
int16_t s_estiloDefecto = 1;
BOOL s_acotarDefecto = FALSO;

// Row geometry and direction of the drawing in progress.
double s_base = 0.05, s_paso = 0.05;
double s_signo = 1.0;    // -1 when the direction was reversed for reading
double s_cos = 1.0, s_sen = 0.0;   // reading direction of the texts

// Slack for comparing the right ends of bars, so that rounding does not change a group's reference
// bar.
const double TOLERANCIA = 0.00005;

// The hollow-core alignment being drawn: its bar groups (NULL for a joist
// alignment) and whether wide groups keep their bar count in the labels.
const array_t *s_grupos_alv = NULL;
BOOL s_total_barras_alv = FALSO;
// Beyond this width (m) a group's bar count is left out of its labels.
const double ANCHO_CON_NUMERO = 0.7;

// The drawing of one alignment: channel, parameters and the alignment.
struct dibujo_t {
    vplan_salida_t *salida;
    const pua_parametros_t *par;
    const ali_forj_t *ali;
    // Also set for the limits channel, so that extents are computed with the same bars as the
    // screen shows.
    BOOL pantalla;
    // The alignment runs against the reading direction, so texts are turned and left and right
    // swap for the hook dimensions.
    BOOL invertida;
    double d;   // divisor
};

int num_filas(const barra_arm_t *b, const ali_forj_t *ali)
{
    // At least one row, so a bar with a count of 0 still gets a line and a place for its text.
    return std::max<int>(1, bararmfo_num_barras_tipo(b, ali->tipo_elementos));
}

void linea(const dibujo_t &g, const punto_t &p, const punto_t &q)
{
    // The divisor is applied only here and in texto; all other geometry stays in floor units.
    vplan_linea(g.salida, p.x / g.d, p.y / g.d, q.x / g.d, q.y / g.d);
}

void texto(const dibujo_t &g, const char *t, const punto_t &p, int just, double alto, uint8_t capa, BOOL cambiada)
{
    // Layer 0 means the text is switched off.
    if (capa == 0 || t == NULL || t[0] == '\0') return;
    vplan_pon_capa(g.salida, capa);
    if (g.pantalla) vplan_pon_color(g.salida, cambiada ? 5 : 1);
    vplan_texto(g.salida, t, p.x / g.d, p.y / g.d, (BYTE)just, alto / g.d, 0.8 * alto / g.d, s_cos, s_sen, 0);
}

double longitud_texto(const char *t, double alto)
{
    double l = 0;
    // Same width ratio of 0.8 as in texto, so the measured length matches what is drawn.
    vfont_longitud_texto(t, alto, 0.8 * alto, 0, &l);
    return l;
}

// The bar's total length (cm) as its labels give it.
uint16_t longitud_total(const barra_arm_t *b) { return bararmfo_longitud_total_cm(b, CIERTO); }

void texto_longitud(char *buf, size_t tam, double cm)
{
    // The length is passed in metres in both cases; only the format arguments differ.
    if (armserv_longitudes_en_metros()) opcdib_rotulo_longitud(buf, (uint16_t)tam, cm / 100.0, 0, 2);
    else opcdib_rotulo_longitud(buf, (uint16_t)tam, cm / 100.0, 1, 0);
}

// The arrangement text of a bar: number, diameter and, with longitud, its
// total length.
void texto_armado(char *buf, size_t tam, const barra_arm_t *b, BOOL longitud)
{
    char diam[32];
    armserv_texto_diametro(bararmfo_ind_diametro(b), diam, sizeof diam);
    if (s_grupos_alv != NULL) {
        // a hollow-core bar: its count field is the spacing (mm); the bars
        // over the first group's width lead the text unless the group is wide
        double ancho = 0.0;
        const uint32_t n = alialvpl_num_barras(s_grupos_alv, &ancho, b);
        // The count is left out when there is none, when it equals the USHRT_MAX filler, or when
        // the group is wide: at 0.6 m it is written, at 1.2 m only if s_total_barras_alv is set.
        const BOOL con_numero = n > 0 && n < USHRT_MAX && (ancho <= ANCHO_CON_NUMERO || s_total_barras_alv);
        const BOOL metros = armserv_longitudes_en_metros();
        // USHRT_MAX and DBL_MAX fill the arguments that have no value here. The spacing goes from
        // mm to metres: a count field of 200 is passed as 0.2.
        opcdib_rotulo(buf, (uint16_t)tam, NULL, USHRT_MAX, con_numero ? (uint16_t)n : USHRT_MAX, diam, USHRT_MAX, FALSO,
                      longitud ? longitud_total(b) / 100.0 : DBL_MAX, DBL_MAX, metros ? 0 : 1, metros ? 2 : 0,
                      bararmfo_num_barras(b) / 1000.0, 0, 2);
        return;
    }
    if (!longitud) {
        opcdib_rotulo_barras(buf, (uint16_t)tam, bararmfo_num_barras(b), diam);
        return;
    }
    const BOOL metros = armserv_longitudes_en_metros();
    opcdib_rotulo_barras_longitud(buf, (uint16_t)tam, bararmfo_num_barras(b), diam, longitud_total(b) / 100.0,
                                  metros ? 0 : 1, metros ? 2 : 0);
}

// A text of a bar at placement kind k (1..5), raised by elevacion.
void texto_barra(const dibujo_t &g, const barra_arm_t *b, const char *t, int k, double elevacion, double alto,
                 uint8_t capa)
{
    if (k == 0) return;
    if (k < 1 || k > 5) {
        ERROR_INTERNO();
        return;
    }
    const int n = num_filas(b, g.ali);
    // Placements 1 and 2 sit beside the bar's ends, centred on its rows; the others go on its last
    // row. A bar at row 2 with three rows gives row 3 for the former and row 4 for the latter.
    const double fila = k <= 2 ? b->posdib + (n - 1) / 2.0 : b->posdib + n - 1;
    double x;
    int just;
    switch (k) {
    case 1: x = b->x_origen, just = 15; break;
    case 2: x = b->x_extremo, just = 13; break;
    case 3: x = b->x_origen, just = 1; break;
    case 4: x = b->x_extremo, just = 3; break;
    default: x = (b->x_origen + b->x_extremo) / 2, just = 2; break;
    }
    // Placements 3 to 5 change justification, for example from 2 to 11, unless the text has a
    // parenthesis and is not raised.
    if (just <= 3 && (std::strchr(t, '(') == NULL || elevacion != 0)) just += 9;
    punto_t p = pua_punto_fila(g.ali, x, fila);
    // The shift is perpendicular to the reading direction, so a raised text moves up as read,
    // whatever the angle of the alignment.
    p.x += -elevacion * s_sen;
    p.y += elevacion * s_cos;
    texto(g, t, p, just, alto, capa, bararmfo_cambiada(b));
}

// Hook dimension of a tick p1 (on the bar line) - p2, placement k.
void cota_patilla(const dibujo_t &g, const barra_arm_t *b, uint16_t patilla, const punto_t &p1, const punto_t &p2,
                  int k)
{
    if (g.par->capa_extremos == 0) return;
    char t[16];
    std::snprintf(t, sizeof t, "%u", (unsigned)patilla);
    // On a reversed alignment left and right trade places as read: 1 becomes 3 and 3 becomes 1,
    // while 2 is unaffected.
    if (g.invertida && k != 2) k = 4 - k;
    const double t2 = g.par->t2;
    punto_t p;
    int just;
    if (k == 1 || k == 3) {
        // A hook shorter than the text height has its figure at the bar line, a longer one at its
        // middle. With t2 at 0.10, a hook of 8 cm takes the first case and one of 15 cm the
        // second.
        if (patilla / 100.0 < t2) p = p1, just = k == 1 ? 7 : 9;
        else p = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2}, just = k == 1 ? 13 : 15;
    } else if (k == 2) {
        p = p2, just = 8;
    } else {
        ERROR_INTERNO();
        return;
    }
    texto(g, t, p, just, t2, g.par->capa_extremos, bararmfo_cambiada(b));
}

// The rows of one bar; kIzq, kDer the hook dimension placements (0 none).
void dibuja_barra(const dibujo_t &g, const barra_arm_t *b, BOOL resaltada, int kIzq, int kDer, BOOL acotar)
{
    const int n = num_filas(b, g.ali);
    // The screen tells bars apart by colour, a drawing by layer.
    if (g.pantalla) vplan_pon_color(g.salida, resaltada ? 15 : (bararmfo_cambiada(b) ? 5 : 1));
    else vplan_pon_capa(g.salida, g.par->capa_lineas);
    // The thick pen is set back to 1 at the end, so it does not carry over to the texts and later
    // bars.
    if (g.par->grueso) vplan_pon_pluma(g.salida, 2);
    // ticks point away from the rows
    const double tx = s_sen * s_signo, ty = -s_cos * s_signo;
    // One line per row, from posdib upwards; posdib must already have been given by
    // pdb_asigna_niveles.
    for (int r = b->posdib; r < b->posdib + n; r++) {
        // Distance of the row from the alignment's axis: with base and step at 0.05, row 3 lies at
        // 0.15.
        const double off = (r - 1) * s_paso + s_base;
        punto_t a = pua_punto_fila(g.ali, b->x_origen, r), e = pua_punto_fila(g.ali, b->x_extremo, r);
        if (b->patilla_izq > 0) {
            // A hooked end is pushed outwards in proportion to its row's distance, so that the
            // hooks of stacked rows do not fall on one another: at 0.15 the shift is 0.06.
            a.x -= g.ali->cose * off / 2.5;
            a.y -= g.ali->seno * off / 2.5;
            // Hook lengths are in cm and coordinates in metres.
            const punto_t q = {a.x + tx * b->patilla_izq / 100.0, a.y + ty * b->patilla_izq / 100.0};
            linea(g, a, q);
            // The dimension is written on one row only: the last one for placement 3, otherwise
            // the first.
            const BOOL fila = kIzq == 3 ? r == b->posdib + n - 1 : r == b->posdib;
            if (acotar && !resaltada && kIzq != 0 && fila) cota_patilla(g, b, b->patilla_izq, a, q, kIzq);
        }
        if (b->patilla_der > 0) {
            e.x += g.ali->cose * off / 2.5;
            e.y += g.ali->seno * off / 2.5;
            const punto_t q = {e.x + tx * b->patilla_der / 100.0, e.y + ty * b->patilla_der / 100.0};
            linea(g, e, q);
            // Mirror image of the left end: here placement 1 selects the last row.
            const BOOL fila = kDer == 1 ? r == b->posdib + n - 1 : r == b->posdib;
            if (acotar && !resaltada && kDer != 0 && fila) cota_patilla(g, b, b->patilla_der, e, q, kDer);
        }
        // Drawn after the ends were shifted, so the line meets its hooks.
        linea(g, a, e);
    }
    if (g.par->grueso) vplan_pon_pluma(g.salida, 1);
}

// The end lengths of a bar (extremes 1 or 2).
void longitudes_extremos(const dibujo_t &g, const barra_arm_t *b, int extremos)
{
    if (g.par->capa_extremos == 0) return;
    uint16_t izq = 0, der = 0, pi = 0, pd = 0;
    double central = 0;
    aliforj_longitudes_barra(b, g.ali, &izq, &der, &pi, &pd, &central);
    const long total = longitud_total(b);
    long ti = 0, td = 0;
    // With one hook, the free end is labelled with all the rest of the bar: a total of 250 with a
    // left hook of 15 gives 235 on the right.
    if (b->patilla_izq > 0) td = total - b->patilla_izq;
    else if (b->patilla_der > 0) ti = total - b->patilla_der;
    else {
        // What the total has beyond the three measured parts, for instance by rounding, is shared
        // between the ends so that the labels add up to the total. Total 300, centre 30, left 130
        // and right 135 leave 5, split into 2 and 3.
        const long exceso = total - std::lround(central) - izq - der;
        const long mitad = exceso / 2, resto = exceso - mitad;
        double xbo = 0, xbe = 0;
        aliforj_abscisas(g.ali, &xbo, &xbe, NULL, NULL);
        // The end lying further from its end of the alignment takes the larger share: in that
        // example the left end gets 133 and the right 137, or 132 and 138 the other way round.
        const BOOL izqLejos = b->x_origen - xbo > xbe - b->x_extremo;
        // max and min rather than the halves themselves, because with a negative excess the second
        // half is the smaller one.
        ti = izq + (izqLejos ? std::max(mitad, resto) : std::min(mitad, resto));
        td = der + (izqLejos ? std::min(mitad, resto) : std::max(mitad, resto));
    }
    char t[32];
    // A hooked end gets no length here; its hook has its own dimension.
    if (ti != 0 && b->patilla_izq == 0) {
        texto_longitud(t, sizeof t, (double)ti);
        // Extremes 1 places the lengths beside the ends, 2 places them at the ends over the last
        // row.
        texto_barra(g, b, t, extremos == 1 ? 1 : 3, 0, g.par->t2, g.par->capa_extremos);
    }
    if (td != 0 && b->patilla_der == 0) {
        texto_longitud(t, sizeof t, (double)td);
        texto_barra(g, b, t, extremos == 1 ? 2 : 4, 0, g.par->t2, g.par->capa_extremos);
    }
}

// Bars flagged as changed appear only on the screen, and only with the hidden bars' view on; they
// never reach a drawing.
BOOL se_dibuja(const dibujo_t &g, const barra_arm_t *b) { return !bararmfo_cambiada(b) || (g.pantalla && g.par->ver_ocultas); }

void dibuja_grupo(const dibujo_t &g, array_t *grupo)
{
    // Gives the bars the rows that everything below reads. It comes before the visibility test, so
    // a group that is not drawn has its rows assigned as well.
    pdb_asigna_niveles(grupo, g.ali->tipo_elementos);
    const uint32_t n = arr_GetNumElementos(grupo);
    BOOL visible = FALSO;
    for (uint32_t i = 0; i < n; i++) visible = visible || !bararmfo_cambiada((barra_arm_t *)arr_GetPuntero(grupo, i));
    if (!visible && !(g.pantalla && g.par->ver_ocultas)) return;
    // The group is sorted by falling length, so this is its longest bar, and its style and hook
    // flag rule the whole group.
    const barra_arm_t *primera = (const barra_arm_t *)arr_GetPuntero(grupo, 0);
    int estilo = g.par->estilo;
    int acotar = g.par->acotar;
    // -1 asks for the style stored in the bars and must come together with -1 for the hook flag;
    // any other value imposes one style on all groups.
    if (estilo == -1) {
        ASERTO(acotar == -1);
        estilo = bararmfo_rotulo(primera) != 0 ? bararmfo_rotulo(primera) : s_estiloDefecto;
        acotar = bararmfo_acotar_patillas(primera) ? 1 : 0;
    } else {
        ASERTO(acotar == 0 || acotar == 1);
    }
    pua_estilo_t e = pua_estilo_rotulo(estilo);
    // pua_estilo_rotulo has already fallen back to style 1; the number must follow, because it is
    // compared with single styles below.
    if (estilo < 1 || estilo > PUA_NUM_ESTILOS) estilo = 1;
    // Must precede any drawing of the group, since the row positions depend on the spacing set
    // here.
    pua_geometria_filas(&e, g.par->t1, g.par->t2);
    // the last bar with each hook writes its dimension on its last row, the others on their first
    int ultIzq = -1, ultDer = -1;
    for (uint32_t i = 0; i < n; i++) {
        const barra_arm_t *b = (const barra_arm_t *)arr_GetPuntero(grupo, i);
        if (!se_dibuja(g, b)) continue;
        if (b->patilla_izq > 0) ultIzq = (int)i;
        if (b->patilla_der > 0) ultDer = (int)i;
    }
    // The bar reaching the highest row; the joined label is hung from it so that it clears the
    // whole group.
    const barra_arm_t *cima = NULL;
    std::string junto;
    BOOL cortado = FALSO;
    for (uint32_t i = 0; i < n; i++) {
        const barra_arm_t *b = (const barra_arm_t *)arr_GetPuntero(grupo, i);
        if (!se_dibuja(g, b)) continue;
        // Placement 3 on the left and 1 on the right select the bar's last row in dibuja_barra.
        const int kIzq = b->patilla_izq > 0 ? ((int)i == ultIzq ? 3 : 1) : 0;
        const int kDer = b->patilla_der > 0 ? ((int)i == ultDer ? 1 : 3) : 0;
        dibuja_barra(g, b, FALSO, kIzq, kDer, acotar == 1);
        if (cima == NULL || b->posdib + num_filas(b, g.ali) > cima->posdib + num_filas(cima, g.ali)) cima = b;
        // A copy for this bar alone, so that an exception does not alter the style of the next
        // ones.
        pua_estilo_t eb = e;
        // With hooks at both ends neither end is free for a text, so styles 11, 12, 17 and 18 are
        // replaced by layouts that do not need one.
        if (b->patilla_izq > 0 && b->patilla_der > 0) {
            if (estilo == 17 || estilo == 18) eb = {2, 5, 0, 1};
            else if (estilo == 11 || estilo == 12) eb = {1, 5, 0, 0};
        }
        char t[PUA_LARGO_ROTULO + 1];
        if (eb.tipo_rotulado == 0) {
            texto_armado(t, sizeof t, b, FALSO);
            // Texts of the group are chained with a plus sign: A and then B give "A+B". One that
            // would pass the limit is left out whole, and a shorter one after it may still be
            // added.
            std::string nuevo = junto.empty() ? std::string(t) : junto + "+" + t;
            if (nuevo.size() > PUA_LARGO_ROTULO) cortado = CIERTO;
            else junto = nuevo;
            // End lengths of this label type are written after the loop, so nothing else is done
            // for the bar here.
            continue;
        }
        // The total length is part of the text only for type 1; type 2 writes it separately below.
        texto_armado(t, sizeof t, b, eb.tipo_rotulado == 1);
        int k = eb.pos_texto_diametro;
        // A text beside a hooked end moves to the free end, and is dropped if both have hooks.
        if (b->patilla_izq > 0 && b->patilla_der > 0 && (k == 1 || k == 2)) k = 0;
        else if (b->patilla_izq > 0 && k == 1) k = 2;
        else if (b->patilla_der > 0 && k == 2) k = 1;
        double elevacion = 0;
        // A label longer than its bar would run into the lengths written beside the ends, so it is
        // raised by half their height. A non-zero elevation also affects the justification in
        // texto_barra.
        if (eb.pos_texto_longitud_extremos == 1 && longitud_texto(t, g.par->t1) > b->x_extremo - b->x_origen)
            elevacion = g.par->t2 / 2;
        texto_barra(g, b, t, k, elevacion, g.par->t1, g.par->capa_textos);
        if (eb.tipo_rotulado == 2 && eb.pos_texto_longitud != 0) {
            char l[32];
            texto_longitud(l, sizeof l, longitud_total(b));
            texto_barra(g, b, l, eb.pos_texto_longitud, 0, g.par->t1, g.par->capa_textos);
        }
        if (eb.pos_texto_longitud_extremos != 0) longitudes_extremos(g, b, eb.pos_texto_longitud_extremos);
    }
    // Reported once per group, however many texts were left out.
    if (cortado) aviso_interno("Los textos de armado de un grupo de barras no caben en %d caracteres; se recortan",
                               FALSO, PUA_LARGO_ROTULO);
    if (!junto.empty() && cima != NULL) texto_barra(g, cima, junto.c_str(), 5, 0, g.par->t1, g.par->capa_textos);
    if (e.tipo_rotulado == 0 && e.pos_texto_longitud_extremos != 0)
        for (uint32_t i = 0; i < n; i++) {
            const barra_arm_t *b = (const barra_arm_t *)arr_GetPuntero(grupo, i);
            if (se_dibuja(g, b)) longitudes_extremos(g, b, e.pos_texto_longitud_extremos);
        }
}

void prepara(dibujo_t &g, vplan_salida_t *salida, const ali_forj_t *ali, const pua_parametros_t *par)
{
    g.salida = salida;
    g.par = par;
    g.ali = ali;
    const int32_t tipo = vplan_salida(salida);
    // Other channel kinds are reported as an internal error; drawing then goes on as for a file.
    if (tipo != SALIDA_FILE && tipo != SALIDA_PANTALLA && tipo != SALIDA_LIMITES) ERROR_INTERNO();
    g.pantalla = tipo == SALIDA_PANTALLA || tipo == SALIDA_LIMITES;
    g.d = par->divisor > 0 ? par->divisor : 1.0;
    double c, s;
    // Gives the direction in which texts read correctly, and whether the alignment had to be
    // turned round for it.
    g.invertida = !vplan_orientacion_correcta_para_texto(ali->cose, ali->seno, &c, &s);
    s_cos = c;
    s_sen = s;
    // On a reversed alignment the rows change side, so they still lie above the axis as read.
    s_signo = g.invertida ? -1.0 : 1.0;
}

}   // namespace

/* ---------------------------------------------------------------- styles and rows */

pua_estilo_t pua_estilo_rotulo(int estilo)
{
    // 0 stands for the mode's default, and is not an error.
    if (estilo == 0) estilo = s_estiloDefecto;
    if (estilo < 1 || estilo > PUA_NUM_ESTILOS) {
        aviso_interno("Estilo de rotulado %d fuera de 1..%d; se dibuja con el estilo 1", FALSO, estilo,
                      PUA_NUM_ESTILOS);
        estilo = 1;
    }
    return s_estilos[estilo - 1];
}

void pua_geometria_filas(const pua_estilo_t *e, double t1, double t2)
{
    s_base = 0.05;
    s_paso = 0.05;
    const int ext = e->pos_texto_longitud_extremos;
    // Lengths written at the ends need a row step of their own text height at least.
    if (ext == 1 || ext == 2) {
        s_paso = t2;
        if (ext == 1) s_base = std::max(t2 / 2, 0.05);
    }
    // Rows carrying a label each need more room. With t1 at 0.15 and t2 at 0.10 the step is 0.20
    // when end lengths are shown, and 0.165 when they are not.
    if (e->tipo_rotulado == 1 || e->tipo_rotulado == 2) s_paso = ext == 1 || ext == 2 ? t1 + t2 / 2 : 1.1 * t1;
    const int a = e->pos_texto_diametro, b = e->pos_texto_longitud;
    // Texts beside an end are centred on their row, so the first row keeps half a text height away
    // from the axis: 0.075 for a t1 of 0.15.
    if (a == 1 || a == 2 || b == 1 || b == 2) s_base = std::max(t1 / 2, s_base);
}

void pua_paso_filas(double *base, double *paso)
{
    if (base != NULL) *base = s_base;
    if (paso != NULL) *paso = s_paso;
}

punto_t pua_punto_fila(const ali_forj_t *ali, double x, double fila)
{
    // Accepts fractional rows, which texto_barra uses to centre a text between rows.
    const double off = s_signo * ((fila - 1) * s_paso + s_base);
    const punto_t &o = ali->origen;
    // x is counted along the alignment starting from the origin's own x. With origin (2, 1),
    // direction (1, 0), base and step 0.05, x 5 and row 2 give (5, 1.10).
    return {o.x + (x - o.x) * ali->cose - off * ali->seno, o.y + (x - o.x) * ali->seno + off * ali->cose};
}

void pua_inserta_por_longitud(barra_arm_t *barra, array_t *lista)
{
    const uint16_t l = bararmfo_longitud_cm(barra);
    const uint32_t n = arr_GetNumElementos(lista);
    for (uint32_t i = 0; i < n; i++)
        if (bararmfo_longitud_cm((const barra_arm_t *)arr_GetPuntero(lista, i)) < l) {
            arr_InsertarPuntero(lista, i, barra);
            return;
        }
    arr_InsertarPuntero(lista, n, barra);
}

/* ---------------------------------------------------------------- drawing */

void pua_dibuja_alineacion(vplan_salida_t *salida, const ali_forj_t *ali, const pua_parametros_t *par)
{
    // A line layer of 0 switches off the whole alignment, texts included.
    if (salida == NULL || ali == NULL || par == NULL || par->capa_lineas == 0) return;
    const array_t *barras = aliforj_armado_negativos(ali);
    const uint32_t n = barras != NULL ? arr_GetNumElementos(barras) : 0;
    if (n == 0) return;
    dibujo_t g;
    prepara(g, salida, ali, par);
    if (vplan_salida(salida) == SALIDA_PANTALLA)
        ASERTO_TEXTO(par->capa_lineas <= 1 && par->capa_textos <= 1 && par->capa_extremos <= 1, "capa_dxf == 1");
    // Rows remembered from the alignment drawn before must not push these bars up.
    pdb_vacia_niveles();
    array_t *grupo = arr_Crear(0, elem_PUNTERO, 0);
    // Reference bar of the open group: the one whose right end comes first, with that end in E. A
    // bar joins the group by its overlap with R, not with every member.
    const barra_arm_t *R = NULL;
    double E = DBL_MAX;
    for (uint32_t i = 0; i < n; i++) {
        barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(barras, i);
        if (b == NULL) continue;
        if (R != NULL) {
            const int k = bararmfo_compara_solape(R, b);
            // Results 2 and 3 keep the bar in the open group; any other closes it.
            if (k == 2 || k == 3) {
                pua_inserta_por_longitud(b, grupo);
                // After a bar ending at 4.0, one ending at 3.5 becomes the reference, and the next
                // bar is compared with that one.
                if (b->x_extremo < E - TOLERANCIA) {
                    R = b;
                    E = b->x_extremo;
                }
                continue;
            }
            dibuja_grupo(g, grupo);
            // Frees the row without the bars, which belong to the alignment.
            arr_DestruirPunteros(grupo, NULL);
            grupo = arr_Crear(0, elem_PUNTERO, 0);
        }
        arr_InsertarPuntero(grupo, 0, b);
        R = b;
        E = b->x_extremo;
    }
    // The loop draws a group only when the next one begins, so the last is still pending here.
    if (arr_GetNumElementos(grupo) > 0) dibuja_grupo(g, grupo);
    arr_DestruirPunteros(grupo, NULL);
}

void pua_dibuja_marcas(vplan_salida_t *salida, double divisor, uint8_t capa)
{
    if (salida == NULL || capa == 0) return;
    const double d = divisor > 0 ? divisor : 1.0;
    vplan_pon_capa(salida, capa);
    for (uint32_t i = 1; i <= snf_num_marcas(); i++) {
        punto_t p[5];
        // A mark without geometry is skipped; the others are still drawn.
        if (!snf_geometria(i, &p[0], &p[1], &p[2], &p[3], &p[4])) continue;
        // One stroke from point 0 to point 1, then the closed outline 1-2-3-4.
        const int lados[5][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}};
        for (const auto &l : lados)
            vplan_linea(salida, p[l[0]].x / d, p[l[0]].y / d, p[l[1]].x / d, p[l[1]].y / d);
    }
}

void pua_dibuja_alivtas(vplan_salida_t *salida, const array_t *alivtas, const pua_parametros_t *par,
                        uint8_t capa_marcas)
{
    const uint32_t n = alivtas != NULL ? arr_GetNumElementos(alivtas) : 0;
    for (uint32_t i = 1; i <= n; i++) {
        // The row counts from 1, but arr_GetPuntero counts from 0.
        const alivta_t *avt = (const alivta_t *)arr_GetPuntero(alivtas, i - 1);
        if (avt != NULL) pua_dibuja_alineacion(salida, alivta_ali_forjado(avt), par);
    }
    pua_dibuja_marcas(salida, par != NULL ? par->divisor : 1.0, capa_marcas);
}

void pua_plano_grupo(vplan_salida_t *salida, double divisor, const uint8_t capas[5], double t1, double t2,
                     struct planta_uni_t *planta)
{
    if (salida == NULL || capas == NULL || planta == NULL || capas[0] == 0) return;
    BOOL unidireccional = FALSO;
    lista_t *panyos = pl_panyos(planta);
    // One panel of this kind is enough, so the search stops at the first.
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && !unidireccional; n = l_siguiente(n, panyos))
        unidireccional = pa_unidir(static_cast<const panyo_t *>(l_dato(n)));
    const uint16_t ngr = pl_nGrupo_planta(planta);
    if (!unidireccional || !pla_existe_aru(ngr)) return;
    const char *aviso = tu_texto(150);
    met_info2(aviso != NULL ? aviso : "", "#1346#");
    armserv_graba_planta(planta);   // the file read next belongs with the floor as saved
    array_t *alivtas = lectarm_lee_aru(ngr, CIERTO);
    // Zeroed first, so hidden bars and the thick pen stay off on drawings.
    pua_parametros_t par = {};
    par.divisor = divisor > 0 ? divisor : 1.0;
    par.capa_lineas = capas[0];
    // The second text layer stands in when the first is switched off.
    par.capa_textos = capas[1] != 0 ? capas[1] : capas[2];
    par.capa_extremos = capas[3];
    // Each group of bars keeps its own label style and hook flag on the drawing.
    par.estilo = -1, par.acotar = -1;
    par.t1 = t1, par.t2 = t2;
    if (alivtas != NULL) pua_dibuja_alivtas(salida, alivtas, &par, capas[4]);
    // Called even for a NULL row, because it also frees the equalization table. This and the
    // release of the marks come after the drawing, which uses them.
    pla_libera_alivtas(alivtas);
    snf_libera();
    met_fin_mensaje();
}

/* ---------------------------------------------------------------- the screen of the mode */

pua_parametros_t pua_parametros_pantalla(void)
{
    // Not zeroed, so each field must be set in this function; a field added to the structure needs
    // its line here.
    pua_parametros_t p;
    p.divisor = 1.0;
    p.capa_lineas = s_vistas[0] ? 1 : 0;
    p.capa_textos = s_vistas[1] ? 1 : 0;
    p.capa_extremos = s_vistas[2] ? 1 : 0;
    p.estilo = 1;   // the screen's fixed label style
    p.acotar = s_acotarDefecto ? 1 : 0;
    p.ver_ocultas = s_vistas[3];
    p.grueso = FALSO;
    armserv_aplica_opciones_generales(&p.t1, &p.t2);
    return p;
}

// The mode's screen layer: the floor mode's drawing, which defines the
// screen's layers, does not run in this mode, so the bars' layer is
// defined here once for each screen channel.
static const vplan_salida_t *s_pantallaConCapa = NULL;

static void capa_pantalla(vplan_salida_t *s)
{
    // Only the last channel is remembered, so the layer is defined once for as long as the same
    // one is in use.
    if (s == s_pantallaConCapa || vplan_salida(s) != SALIDA_PANTALLA) return;
    vplan_define_capa(s, 1, "NEGATIVOS", 1, 1, 0, 0);
    vplan_pon_capa(s, 1);
    s_pantallaConCapa = s;
}

static void inicia_xor(vplan_salida_t *s)
{
    // The layer is defined before the exclusive-or mode begins, and termina_xor has to follow each
    // call to restore the graphics state.
    capa_pantalla(s);
    gguardar();
    ggrosor(1);
    gmodo_xor();
    vplan_modo_xor(s, CIERTO);
}

static void termina_xor(vplan_salida_t *s)
{
    vplan_modo_xor(s, FALSO);
    greponer();
}

void pua_dibuja_todas(const array_t *alivtas)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    // The parameters are read afresh at every call. If a view or the text size changed between
    // drawing and erasing, remains would be left on the screen, so erase before changing them or
    // redraw everything.
    const pua_parametros_t p = pua_parametros_pantalla();
    inicia_xor(s);
    pua_dibuja_alivtas(s, alivtas, &p, s_vistas[0] ? 1 : 0);
    termina_xor(s);
}

void pua_dibuja_alineacion_xor(const ali_forj_t *ali)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    const pua_parametros_t p = pua_parametros_pantalla();
    inicia_xor(s);
    pua_dibuja_alineacion(s, ali, &p);
    termina_xor(s);
}

void pua_cambia_alineacion_xor(ali_forj_t **anterior, ali_forj_t *ali)
{
    // The same alignment is left alone; erasing and drawing it again would be wasted work. Either
    // side may be NULL, to show the first one or to remove the last.
    if (anterior == NULL || ali == *anterior) return;
    if (*anterior != NULL) pua_dibuja_alineacion_xor(*anterior);
    if (ali != NULL) pua_dibuja_alineacion_xor(ali);
    *anterior = ali;
}

void pua_resalta_barra(const barra_arm_t *barra, const ali_forj_t *ali, BOOL resaltar)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL || barra == NULL || ali == NULL) return;
    pua_parametros_t p = pua_parametros_pantalla();
    // The bar is highlighted even when the view of the lines is off.
    p.capa_lineas = 1;
    dibujo_t g;
    prepara(g, s, ali, &p);
    // Style 1 is also the one fixed for the screen, so the highlight falls on the rows already
    // drawn. The bar's posdib is used as the last drawing left it.
    pua_estilo_t e = pua_estilo_rotulo(1);
    pua_geometria_filas(&e, p.t1, p.t2);
    inicia_xor(s);
    dibuja_barra(g, barra, resaltar, 0, 0, FALSO);
    termina_xor(s);
}

/* ---------------------------------------------------------------- settings of the mode */

BOOL pua_vista(int i) { return i >= 0 && i < PUA_NUM_VISTAS ? s_vistas[i] : FALSO; }

void pua_asigna_vista(int i, BOOL v)
{
    if (i < 0 || i >= PUA_NUM_VISTAS) return;
    s_vistas[i] = v ? CIERTO : FALSO;
    // Views 4 to 7 are also passed on as text views 0 to 3 of the export file's drawing.
    if (i >= 4) leefus_asigna_vista_texto(i - 4, v);
}

int16_t pua_estilo_defecto(void) { return s_estiloDefecto; }
BOOL pua_acotar_defecto(void) { return s_acotarDefecto; }

void pua_asigna_defecto(int16_t estilo, BOOL acotar)
{
    // A style out of range is ignored and the former default stays, while the hook flag is stored
    // in any case.
    if (estilo >= 1 && estilo <= PUA_NUM_ESTILOS) s_estiloDefecto = estilo;
    s_acotarDefecto = acotar ? CIERTO : FALSO;
}

void pua_reinicia(void)
{
    const BOOL v[PUA_NUM_VISTAS] = {CIERTO, CIERTO, FALSO, CIERTO, FALSO, FALSO, FALSO, FALSO};
    // Goes through the setter so that the text views of the outline are reset too.
    for (int i = 0; i < PUA_NUM_VISTAS; i++) pua_asigna_vista(i, v[i]);
    s_estiloDefecto = 1;
    s_acotarDefecto = FALSO;
    // Forgetting the channel makes the next draw define its layer again.
    s_pantallaConCapa = NULL;
    s_base = s_paso = 0.05;
    s_signo = 1.0;
    s_cos = 1.0;
    s_sen = 0.0;
    pdb_vacia_niveles();
}

/* ---------------------------------------------------------------- dialog 301 */

int pua_opciones_vista(char, int opcion, void *)
{
    if (opcion == -1) return -1;
    qdlog dlg = res_LeeDialogo(PUA_RECURSOS, PUA_DIALOGO_VISTA, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return -1;
    for (int16_t i = 0; i < PUA_NUM_VISTAS; i++) dlg_MarcaItem(dlg_GetItem(dlg, i), pua_vista(i));
    if (dlg_EjecutaDlog(dlg) == 1) {
        for (int16_t i = 0; i < PUA_NUM_VISTAS; i++) pua_asigna_vista(i, dlg_ItemMarcado(dlg_GetItem(dlg, i)));
        // A full redraw, since the bars on the screen were drawn with the former views and can no
        // longer be erased by drawing them again.
        ls_redibuja();
    }
    dlg_LiberaDlog(dlg);
    return -1;
}

/* ---------------------------------------------------------------- hollow-core alignments */

// The alignment drawing's parameters from the hollow-core view options.
static pua_parametros_t parametros_alveoplacas(double divisor, const pua_vistas_alveoplacas_t *v)
{
    pua_parametros_t p = {};
    p.divisor = divisor;
    p.capa_lineas = v->capa_barras;
    p.capa_textos = v->capa_textos;
    p.capa_extremos = v->capa_extremos;
    // The style is always a number from 1 to 18 here, never -1, and the hook flag 0 or 1, as
    // dibuja_grupo requires of the pair.
    p.estilo = v->rotulo >= 1 && v->rotulo <= PUA_NUM_ESTILOS ? v->rotulo : 1;
    p.acotar = v->acotar_patillas ? 1 : 0;
    p.ver_ocultas = FALSO;
    p.grueso = FALSO;
    p.t1 = v->tam_textos;
    p.t2 = v->tam_extremos;
    return p;
}

static void dibuja_alineaciones_alveoplacas(vplan_salida_t *salida, double divisor, const array_t *alineaciones,
                                            const pua_vistas_alveoplacas_t *v)
{
    if (salida == NULL || v == NULL || v->capa_barras == 0) return;
    const pua_parametros_t p = parametros_alveoplacas(divisor, v);
    const uint32_t n = alineaciones != NULL ? arr_GetNumElementos(alineaciones) : 0;
    for (uint32_t i = 0; i < n; i++) {
        alineacion_alveoplaca_t *a = (alineacion_alveoplaca_t *)arr_GetPuntero(alineaciones, i);
        if (a == NULL) continue;
        // the labels count the bars over the first group only when there is one
        s_grupos_alv = a->grupos_barras != NULL && arr_GetNumElementos(a->grupos_barras) > 0 ? a->grupos_barras : NULL;
        s_total_barras_alv = v->numero_total_barras;
        pua_dibuja_alineacion(salida, alialvpl_ali_forjado(a), &p);
        // Reset after each alignment; otherwise a joist alignment drawn later would be labelled as
        // hollow-core, with its bar count read as a spacing.
        s_grupos_alv = NULL;
        s_total_barras_alv = FALSO;
    }
}

void pua_vistas_alveoplacas(vplan_salida_t *salida, const array_t *alineaciones, const pua_vistas_alveoplacas_t *vistas)
{
    dibuja_alineaciones_alveoplacas(salida, 1.0, alineaciones, vistas);
}

void pua_plano_alveoplacas(vplan_salida_t *salida, double divisor, const array_t *alineaciones,
                           const pua_vistas_alveoplacas_t *opciones)
{
    // A divisor of 0 or less is taken as 1, which draws at floor size.
    dibuja_alineaciones_alveoplacas(salida, divisor > 0 ? divisor : 1.0, alineaciones, opciones);
}
