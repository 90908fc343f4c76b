// lincota.cpp - dimension lines and their groups.  See lincota.h.
#define MODULO_FUENTE "lincota (PORTICOS)"

#include "lincota.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "p_comun.h"
#include "plat_proceso.h"
#include "rectng.h"
#include "replant.h"
#include "vcota.h"
#include "veassert.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_primitivas.h"

// Extension lengths up to this, in drawing units, count as none. lcota_LimitesLinea and
// lcota_DibujaLinea share the test, so the limits reach out for extension lines exactly when these
// are drawn.
#define TOLERANCIA 0.00005

/* --- helpers --- */

static BOOL lim_lleno(const struct limites_t *l) { return l != NULL && rec_Inicializado(l); }

// The text offset of a line (see the head).
static double offset_texto(const grupo_lineas_cota_t *g, int16_t lado)
{
    // The sign picks the side of the line. On the negative side the offset is never smaller than
    // the text height: with sep_texto 0.1 and alto_texto 0.25 the result is 0.1 with lado set and
    // -0.25 without it.
    return lado ? g->sep_texto : -(g->sep_texto > g->alto_texto ? g->sep_texto : g->alto_texto);
}

// The signed length of the extension lines.
static double extension(const linea_cota_t *l) { return l->lado ? -l->long_ext : l->long_ext; }

// The polygon of marks in real units.
static Plg2D *poligono_marcas(const linea_cota_t *l)
{
    // Marks and position are kept in drawing units and multiplied back here: on a horizontal line
    // at pos 2 with divisor 50, a mark at 3.5 becomes the point (175, 100). The caller frees the
    // polygon.
    const double e = (double)l->grupo->div_escala;
    Plg2D *p = Plg2D_Crea();
    for (double c : l->cotas) {
        if (l->orienta == LCOTA_HORIZONTAL) Plg2D_AnyadePunto(p, c * e, l->pos * e);
        else Plg2D_AnyadePunto(p, l->pos * e, c * e);
    }
    return p;
}

// A polygon whose limits are empty leaves lim as it was.
static void amplia_con_poligono(struct limites_t *lim, Plg2D *p)
{
    const struct limites_t *l = Plg2D_GetLimites(p);
    if (lim_lleno(l)) rec_AmpliaConRectangulo(lim, l);
}

// Adapter with the untyped signature that Plg2D_Dibuja and Zona2D_DibujaSegmento take as their
// callback; salida must really be a vplan_salida_t.
static void dibuja_tramo(void *salida, double x1, double y1, double x2, double y2)
{
    vplan_linea((vplan_salida_t *)salida, x1, y1, x2, y2);
}

/* --- lines --- */

static void lcota_LimitesLinea(linea_cota_t *l)
{
    // The limits are rebuilt from the polygons held in the zone, so ind_caja and poligonos must
    // already be filled in when this runs.
    grupo_lineas_cota_t *g = l->grupo;
    rec_Vacia(l->limites);
    Plg2D *caja = Zona2D_GetPoligono(g->zona, l->ind_caja);
    if (caja != NULL) amplia_con_poligono(l->limites, caja);
    for (uint32_t k : l->poligonos) {
        if (k == LCOTA_SIN_CAJA) continue;
        Plg2D *p = Zona2D_GetPoligono(g->zona, k);
        if (p != NULL) amplia_con_poligono(l->limites, p);
    }
    // One point is enough for all the extension lines, because the box already spans every mark
    // along the line. Its other coordinate is an existing minimum, so only the crosswise direction
    // grows: a horizontal line at pos 10 with long_ext 2 and lado set gives fin = 8, and ymin
    // drops to 8 if it was higher.
    if (fabs(l->long_ext) > TOLERANCIA && lim_lleno(l->limites)) {
        const double fin = l->pos + extension(l);
        if (l->orienta == LCOTA_HORIZONTAL) rec_AmpliaConPunto(l->limites, l->limites->xmin, fin);
        else rec_AmpliaConPunto(l->limites, fin, l->limites->ymin);
    }
}

// Builds a line and registers its box and text boxes in the group's zone, but does not put it in
// the group: lcota_AnyadeLinea stores it, counts it and widens the group limits.
static linea_cota_t *lcota_CreaLinea(grupo_lineas_cota_t *g, BOOL lado, int32_t orienta, double pos,
                                     const array_t *cotas, double long_ext)
{
    ASERTO(orienta == LCOTA_HORIZONTAL || orienta == LCOTA_VERTICAL);
    ASERTO((cotas) != NULL);
    // The asserted conditions are tested again, so bad input returns NULL before anything is
    // allocated or added to the zone.
    if ((orienta != LCOTA_HORIZONTAL && orienta != LCOTA_VERTICAL) || cotas == NULL) return NULL;
    const uint32_t num_cotas = arr_GetNumElementos(cotas);
    ASERTO(num_cotas > 1);
    if (num_cotas < 2) return NULL;

    linea_cota_t *l = new linea_cota_t;
    l->grupo = g;
    l->pos = pos;
    l->orienta = orienta;
    l->lado = lado ? 1 : 0;
    l->limites = lim_crea();
    rec_Vacia(l->limites);
    for (uint32_t i = 0; i < num_cotas; i++) l->cotas.push_back(arr_GetDouble(cotas, i));
    l->long_ext = long_ext;

    // The line's box, from the first and the last mark whatever their order.
    double a = l->cotas.front(), b = l->cotas.back();
    // Only the local copies are swapped; l->cotas keeps the caller's order. Marks running from 5
    // to 2 with radius 0.1 give a box from 1.9 to 5.1.
    if (a > b) std::swap(a, b);
    const double r = g->radio_marca;
    Plg2D *caja = orienta == LCOTA_HORIZONTAL ? com_PoligonoLimites(a - r, pos + r, b + r, pos - r)
                                              : com_PoligonoLimites(pos - r, b + r, pos + r, a - r);

    // Text positions, one an interval; dropped intervals get no box.
    Plg2D *marcas = poligono_marcas(l);
    replant_posiciones_t pos_textos;
    // With no output channel and a position list, this call only works out where the texts go. The
    // remaining arguments must stay the same as in lcota_DibujaLinea, or the boxes would no longer
    // match the drawn texts.
    replant_acota_poligono(NULL, marcas, NULL, NULL, g->div_escala, offset_texto(g, l->lado), g->radio_marca,
                           g->alto_texto, g->ancho_texto, g->unidad, g->decimales, g->capa_lineas, g->capa_textos,
                           &pos_textos);
    Plg2D_Libera(marcas);
    const int16_t estilo = g->capa_textos != NULL ? (int16_t)g->capa_textos->letra : 0;
    // Direction cosine and sine of the text: (1, 0) on a horizontal line, (0, 1) on a vertical
    // one.
    const double c = orienta == LCOTA_HORIZONTAL ? 1.0 : 0.0, s = 1.0 - c;
    // One slot an interval, so four marks give three. A slot skipped in the loop below keeps
    // LCOTA_SIN_CAJA, and every later walk over poligonos has to test for it.
    l->poligonos.assign(num_cotas - 1, LCOTA_SIN_CAJA);
    for (uint32_t k = 0; k + 1 < num_cotas && k < pos_textos.pos.size(); k++) {
        const replant_posicion_t &p = pos_textos.pos[k];
        if (!p.guardada) continue;
        // The measured text is the real length: marks at 2 and 3.5 with divisor 50 give 75. The
        // absolute value serves marks in descending order. The string belongs to this loop and is
        // freed once measured.
        char *texto = vcota_texto(fabs(l->cotas[k + 1] - l->cotas[k]) * g->div_escala, g->unidad, g->decimales);
        double largo = 0.0;
        vfont_longitud_texto(texto, g->alto_texto, g->ancho_texto, estilo, &largo);
        cad_libera(texto);
        if (largo <= 0.0 || g->alto_texto <= 0.0) continue;   // a text that takes no room
        // The line stores only the zone's index of the box; lcota_LiberaLinea later removes the
        // polygon through that index.
        l->poligonos[k] = Zona2D_AnyadePoligono(g->zona, com_PoligonoTexto(p.x, p.y, p.justi, g->alto_texto, largo, c, s));
    }
    l->ind_caja = Zona2D_AnyadePoligono(g->zona, caja);
    lcota_LimitesLinea(l);
    return l;
}

// Takes the line's polygons out of the zone before freeing the line. The group's slot, count and
// limits are left alone, so a caller that keeps the group must update them.
static void lcota_LiberaLinea(linea_cota_t *l)
{
    Zona2D *z = l->grupo->zona;
    for (uint32_t k : l->poligonos)
        if (k != LCOTA_SIN_CAJA) Zona2D_BorraPoligono(z, k);
    Zona2D_BorraPoligono(z, l->ind_caja);
    rec_Libera(l->limites);
    delete l;
}

// Limits, marks, position and zone polygons must all move together. The group limits are the
// caller's task.
static void lcota_DesplazaLinea(linea_cota_t *l, double dx, double dy)
{
    if (lim_lleno(l->limites)) rec_Desplaza(l->limites, dx, dy);
    const BOOL h = l->orienta == LCOTA_HORIZONTAL;
    // Marks lie along the line and pos across it, so the shift (1, 0.5) adds 1 to the marks and
    // 0.5 to pos on a horizontal line, and the reverse on a vertical one.
    for (double &c : l->cotas) c += h ? dx : dy;
    l->pos += h ? dy : dx;
    Zona2D *z = l->grupo->zona;
    // The polygons are shifted in place, so the indices held by the line stay valid.
    Plg2D *p = Zona2D_ModificaPoligono(z, l->ind_caja);
    if (p != NULL) Plg2D_Traslada(p, dx, dy);
    for (uint32_t k : l->poligonos) {
        if (k == LCOTA_SIN_CAJA) continue;
        p = Zona2D_ModificaPoligono(z, k);
        if (p != NULL) Plg2D_Traslada(p, dx, dy);
    }
}

// Starts again from empty limits, because widening alone could never shrink them after a line is
// deleted or moved inwards.
static void lcota_RecalculaLimites(grupo_lineas_cota_t *g)
{
    rec_Vacia(g->limites);
    for (linea_cota_t *l : g->lineas)
        if (l != NULL && lim_lleno(l->limites)) rec_AmpliaConRectangulo(g->limites, l->limites);
}

/* --- groups --- */

grupo_lineas_cota_t *lcota_CreaGrupo(Zona2D *zona, double sep_texto, double radio_marca, int16_t unidad,
                                     int16_t decimales, double alto_texto, double ancho_texto, int32_t div_escala,
                                     opcCapa_t *capa_lineas, opcCapa_t *capa_textos)
{
    ASERTO((zona) != NULL);
    ASERTO(div_escala > 0);
    if (zona == NULL || div_escala <= 0) return NULL;
    // The group owns its limits and its lines. The zone and the two layers are borrowed; the zone
    // must outlive the group, since freeing a line still removes polygons from it.
    grupo_lineas_cota_t *g = new grupo_lineas_cota_t;
    g->limites = lim_crea();
    rec_Vacia(g->limites);
    g->zona = zona;
    g->num_lineas = 0;
    g->div_escala = div_escala;
    g->sep_texto = sep_texto;
    g->radio_marca = radio_marca;
    g->unidad = unidad;
    g->decimales = decimales;
    g->alto_texto = alto_texto;
    g->ancho_texto = ancho_texto;
    g->capa_lineas = capa_lineas;
    g->capa_textos = capa_textos;
    return g;
}

void lcota_LiberaGrupo(grupo_lineas_cota_t *grupo)
{
    ASERTO((grupo) != NULL);
    if (grupo == NULL) return;
    int16_t num_lineas = 0, num_lineas_nulas = 0;
    // Lines go before the group because lcota_LiberaLinea reaches the zone through the line's
    // group pointer.
    for (linea_cota_t *l : grupo->lineas) {
        if (l == NULL) {
            num_lineas_nulas++;
            continue;
        }
        num_lineas++;
        lcota_LiberaLinea(l);
    }
    // Invariant of the group: num_lineas counts the occupied slots, so together with the empty
    // ones it equals the size of the array.
    ASERTO(grupo->num_lineas + num_lineas_nulas == (int16_t)grupo->lineas.size());
    rec_Libera(grupo->limites);
    delete grupo;
}

uint32_t lcota_AnyadeLinea(grupo_lineas_cota_t *grupo, BOOL lado, int32_t orienta, double pos,
                           const array_t *cotas, double long_ext)
{
    ASERTO((grupo) != NULL);
    if (grupo == NULL) return LCOTA_SIN_LINEA;
    linea_cota_t *l = lcota_CreaLinea(grupo, lado, orienta, pos, cotas, long_ext);
    if (l == NULL) return LCOTA_SIN_LINEA;
    grupo->num_lineas++;
    // The first empty slot is reused before the array grows: with slots 0 to 2 and slot 1 deleted,
    // the next line gets index 1. An index kept after its line was deleted may therefore come to
    // name another line.
    uint32_t i = 0;
    while (i < grupo->lineas.size() && grupo->lineas[i] != NULL) i++;   // lcota_es_hueco
    if (i == grupo->lineas.size()) grupo->lineas.push_back(l);
    else grupo->lineas[i] = l;
    // Adding a line can only enlarge the group, so widening is enough and no recalculation is
    // needed.
    if (lim_lleno(l->limites)) rec_AmpliaConRectangulo(grupo->limites, l->limites);
    return i;
}

// Checked lookup: an index past the end or an empty slot fails the assertion and gives NULL.
// lcota_GetLinea makes the same lookup without asserting.
static linea_cota_t *linea_de(const grupo_lineas_cota_t *grupo, uint32_t indice)
{
    ASERTO((grupo) != NULL);
    if (grupo == NULL) return NULL;
    linea_cota_t *auxlinea = indice < grupo->lineas.size() ? grupo->lineas[indice] : NULL;
    ASERTO((auxlinea) != NULL);
    return auxlinea;
}

void lcota_BorraLinea(grupo_lineas_cota_t *grupo, uint32_t indice)
{
    ASERTO((grupo) != NULL);
    if (grupo == NULL) return;
    ASERTO(grupo->num_lineas > 0);
    linea_cota_t *auxlinea = linea_de(grupo, indice);
    if (grupo->num_lineas <= 0 || auxlinea == NULL) return;
    lcota_LiberaLinea(auxlinea);
    // The slot is emptied rather than erased, so the indices callers hold for the other lines do
    // not shift.
    grupo->lineas[indice] = NULL;
    grupo->num_lineas--;
    lcota_RecalculaLimites(grupo);
}

const linea_cota_t *lcota_GetLinea(const grupo_lineas_cota_t *grupo, uint32_t indice)
{
    if (grupo == NULL || indice >= grupo->lineas.size()) return NULL;
    return grupo->lineas[indice];
}

/* --- queries --- */

void lcota_GetParametros(const grupo_lineas_cota_t *grupo, int32_t *div_escala, double *sep_texto,
                         double *radio_marca, int16_t *unidad, int16_t *decimales, double *alto_texto,
                         double *ancho_texto, opcCapa_t **capa_lineas, opcCapa_t **capa_textos)
{
    ASERTO((grupo) != NULL);
    if (grupo == NULL) return;
    // Each output pointer may be NULL when the caller does not want that value.
    if (div_escala != NULL) *div_escala = grupo->div_escala;
    if (sep_texto != NULL) *sep_texto = grupo->sep_texto;
    if (radio_marca != NULL) *radio_marca = grupo->radio_marca;
    if (unidad != NULL) *unidad = grupo->unidad;
    if (decimales != NULL) *decimales = grupo->decimales;
    if (alto_texto != NULL) *alto_texto = grupo->alto_texto;
    if (ancho_texto != NULL) *ancho_texto = grupo->ancho_texto;
    if (capa_lineas != NULL) *capa_lineas = grupo->capa_lineas;
    if (capa_textos != NULL) *capa_textos = grupo->capa_textos;
}

// The empty limits that a failed query gives.
static const struct limites_t *limites_vacios(void)
{
    // Minima above maxima mark the rectangle as empty. It is one static object shared by all
    // failed queries, so callers must not free it.
    static const struct limites_t s_vacios = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, 0};
    return &s_vacios;
}

const struct limites_t *lcota_GetLimitesGrupo(const grupo_lineas_cota_t *grupo)
{
    ASERTO((grupo) != NULL);
    return grupo != NULL ? grupo->limites : limites_vacios();
}

const struct limites_t *lcota_GetLimitesLinea(const grupo_lineas_cota_t *grupo, uint32_t indice)
{
    const linea_cota_t *l = linea_de(grupo, indice);
    return l != NULL ? l->limites : limites_vacios();
}

Zona2D *lcota_GetZona(const grupo_lineas_cota_t *grupo)
{
    ASERTO((grupo) != NULL);
    if (grupo == NULL) return NULL;
    ASERTO((grupo->zona) != NULL);
    return grupo->zona;
}

/* --- moves --- */

void lcota_DesplazaGrupo(grupo_lineas_cota_t *grupo, double dx, double dy)
{
    ASERTO((grupo) != NULL);
    if (grupo == NULL || grupo->num_lineas == 0) return;
    // Every line moves by the same amount, so the group limits can be shifted directly instead of
    // being recalculated.
    if (lim_lleno(grupo->limites)) rec_Desplaza(grupo->limites, dx, dy);
    for (linea_cota_t *l : grupo->lineas)
        if (l != NULL) lcota_DesplazaLinea(l, dx, dy);
}

void lcota_DesplazaLineaGrupo(grupo_lineas_cota_t *grupo, uint32_t indice, double dx, double dy)
{
    linea_cota_t *auxlinea = linea_de(grupo, indice);
    if (auxlinea == NULL || (dx == 0.0 && dy == 0.0)) return;
    lcota_DesplazaLinea(auxlinea, dx, dy);
    // Moving a single line may shrink the group as well as enlarge it, hence the full
    // recalculation.
    lcota_RecalculaLimites(grupo);
}

/* --- overlap --- */

BOOL lcota_LineaSolapaPoligono(const linea_cota_t *linea, Plg2D *poligono)
{
    ASERTO((linea) != NULL);
    ASERTO((poligono) != NULL);
    if (linea == NULL || poligono == NULL) return FALSO;
    const struct limites_t *lp = Plg2D_GetLimites(poligono);
    // Comparing limits first discards distant polygons without cutting any text box. Empty limits
    // on either side count as no overlap.
    if (!lim_lleno(linea->limites) || !lim_lleno(lp) || !rec_SeSolapan(linea->limites, lp)) return FALSO;
    // Only the text boxes are compared: a polygon that crosses just the line's own box or its
    // extension lines gives FALSO.
    for (uint32_t k : linea->poligonos) {
        if (k == LCOTA_SIN_CAJA) continue;
        Plg2D *p = Zona2D_GetPoligono(linea->grupo->zona, k);
        if (p != NULL && Plg2D_SeCortan(p, poligono)) return CIERTO;
    }
    return FALSO;
}

BOOL lcota_GrupoSolapaPoligono(const grupo_lineas_cota_t *grupo, Plg2D *poligono)
{
    ASERTO((grupo) != NULL);
    ASERTO((poligono) != NULL);
    if (grupo == NULL || poligono == NULL) return FALSO;
    const struct limites_t *lp = Plg2D_GetLimites(poligono);
    if (!lim_lleno(grupo->limites) || !lim_lleno(lp) || !rec_SeSolapan(grupo->limites, lp)) return FALSO;
    for (const linea_cota_t *l : grupo->lineas)
        if (l != NULL && lcota_LineaSolapaPoligono(l, poligono)) return CIERTO;
    return FALSO;
}

BOOL lcota_LineasSeSolapan(const linea_cota_t *linea1, const linea_cota_t *linea2)
{
    ASERTO((linea1) != NULL);
    ASERTO((linea2) != NULL);
    if (linea1 == NULL || linea2 == NULL) return FALSO;
    Zona2D *zona1 = linea1->grupo->zona, *zona2 = linea2->grupo->zona;
    ASERTO(zona1 == zona2);
    // Polygon indices mean something only within their own zone, so lines from different zones are
    // not compared.
    if (zona1 != zona2) return FALSO;
    if (!lim_lleno(linea1->limites) || !lim_lleno(linea2->limites) ||
        !rec_SeSolapan(linea1->limites, linea2->limites))
        return FALSO;
    // Each text box of one line is tried against each of the other, stopping at the first cut; as
    // above, the lines' own boxes take no part.
    for (uint32_t a : linea1->poligonos) {
        Plg2D *pa = a != LCOTA_SIN_CAJA ? Zona2D_GetPoligono(zona1, a) : NULL;
        if (pa == NULL) continue;
        for (uint32_t b : linea2->poligonos) {
            Plg2D *pb = b != LCOTA_SIN_CAJA ? Zona2D_GetPoligono(zona2, b) : NULL;
            if (pb != NULL && Plg2D_SeCortan(pa, pb)) return CIERTO;
        }
    }
    return FALSO;
}

BOOL lcota_GruposSeSolapan(const grupo_lineas_cota_t *grupo1, const grupo_lineas_cota_t *grupo2)
{
    ASERTO((grupo1) != NULL);
    ASERTO((grupo2) != NULL);
    if (grupo1 == NULL || grupo2 == NULL) return FALSO;
    ASERTO(grupo1->zona == grupo2->zona);
    ASERTO((grupo1->zona) != NULL);
    if (grupo1->zona != grupo2->zona || grupo1->zona == NULL) return FALSO;
    if (!lim_lleno(grupo1->limites) || !lim_lleno(grupo2->limites) ||
        !rec_SeSolapan(grupo1->limites, grupo2->limites))
        return FALSO;
    for (const linea_cota_t *l1 : grupo1->lineas) {
        // A line clear of the whole second group is dropped here, which saves the inner loop over
        // that group's lines.
        if (l1 == NULL || !lim_lleno(l1->limites) || !rec_SeSolapan(l1->limites, grupo2->limites)) continue;
        for (const linea_cota_t *l2 : grupo2->lineas)
            if (l2 != NULL && lcota_LineasSeSolapan(l1, l2)) return CIERTO;
    }
    return FALSO;
}

/* --- drawing --- */

void lcota_DibujaLinea(const linea_cota_t *linea, const struct limites_t *ventana, vplan_salida_t *salida)
{
    ASERTO((linea) != NULL);
    if (linea == NULL || salida == NULL) return;
    // The window selects whole lines: one whose limits touch it is drawn in full. With a NULL
    // window nothing is skipped, not even a line with empty limits.
    if (ventana != NULL && (!lim_lleno(linea->limites) || !rec_SeSolapan(linea->limites, ventana))) return;
    const grupo_lineas_cota_t *g = linea->grupo;
    ASERTO(linea->cotas.size() < (size_t)INT_MAX);

    Plg2D *marcas = poligono_marcas(linea);
    replant_acota_poligono(salida, marcas, NULL, NULL, g->div_escala, offset_texto(g, linea->lado), g->radio_marca,
                           g->alto_texto, g->ancho_texto, g->unidad, g->decimales, g->capa_lineas, g->capa_textos,
                           NULL);
    Plg2D_Libera(marcas);

    // With the environment variable DIBUJAR_LIMITES defined, the outlines of the text boxes are
    // drawn too, which shows what the overlap tests compare.
    if (plat_entorno_definido("DIBUJAR_LIMITES")) {
        for (uint32_t k : linea->poligonos) {
            Plg2D *p = k != LCOTA_SIN_CAJA ? Zona2D_GetPoligono(g->zona, k) : NULL;
            if (p != NULL) Plg2D_Dibuja(salida, p, dibuja_tramo);
        }
    }
    if (fabs(linea->long_ext) > TOLERANCIA) {
        // One extension line starts at each mark and runs to the same end that lcota_LimitesLinea
        // uses. For a positive long_ext it goes to the side opposite the text offset: at pos 10
        // with long_ext 2 and lado set it runs from 10 to 8.
        const double e = extension(linea);
        for (double c : linea->cotas) {
            if (linea->orienta == LCOTA_HORIZONTAL)
                Zona2D_DibujaSegmento(g->zona, c, linea->pos, c, linea->pos + e, CIERTO, salida, dibuja_tramo);
            else
                Zona2D_DibujaSegmento(g->zona, linea->pos, c, linea->pos + e, c, CIERTO, salida, dibuja_tramo);
        }
    }
}

void lcota_DibujaGrupo(const grupo_lineas_cota_t *grupo, const struct limites_t *ventana, vplan_salida_t *salida)
{
    ASERTO((grupo) != NULL);
    if (grupo == NULL || grupo->num_lineas == 0) return;
    // The group limits enclose those of its lines, so a window that misses them rules out every
    // line at once; lcota_DibujaLinea then repeats the test line by line.
    if (ventana != NULL && (!lim_lleno(grupo->limites) || !rec_SeSolapan(grupo->limites, ventana))) return;
    for (const linea_cota_t *l : grupo->lineas)
        if (l != NULL) lcota_DibujaLinea(l, ventana, salida);
}
