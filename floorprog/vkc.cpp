// vkc.cpp - the loads on the floor mode's screen (vkc.h).
#define MODULO_FUENTE "vkc (UNIDIR)"

#include "vkc.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "atrib.h"
#include "cargas.h"
#include "contorno.h"
#include "escalas.h"
#include "mc.h"
#include "opciones.h"
#include "planta.h"
#include "primitiv.h"
#include "recintos.h"
#include "veassert.h"
#include "vobjdib.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "zonas.h"

// Draws the loads of a floor as exclusive-or images, so one set of functions both paints and
// erases them. Model points become pixels, colours come from the load's CCE and the drawing mode,
// and each image is closed off by restoring the graphic attributes, either per drawing or once
// around a whole batch. Show, hide and highlight calls are toggles over that base: they keep flags
// saying what is on the screen and draw again only to change it, so flags and image must change
// together. Earth-pressure diagrams go through the vplan output channel instead of the direct
// pixel calls.
static BOOL s_visibles = CIERTO;
static int s_modo = VKC_NORMAL;
static BOOL s_lote = CIERTO;                 // single drawings set up their attributes
// Redraws read this node's data and pick the drawing function by s_tipo_carga, so the node must
// belong to the list of that kind and be cleared here before it is freed.
static nodo_lista_t *s_ncar_resaltada = NULL;
static BOOL s_marcando_iguales = FALSO;
static lista_t *s_poligono = NULL;           // the surface polygon being entered
static int s_tipo_carga = EDCARG_LINEAL;

// Only forgets the state: nothing is erased from the screen, and neither the highlighted node nor
// the entered polygon is freed.
void vkc_reinicia(void)
{
    s_visibles = CIERTO;
    s_modo = VKC_NORMAL;
    s_lote = CIERTO;
    s_ncar_resaltada = NULL;
    s_marcando_iguales = FALSO;
    s_poligono = NULL;
    s_tipo_carga = EDCARG_LINEAL;
}

// ---------------------------------------------------------------- modes and colours

void vkc_pon_modo_dibujo(int modo) { s_modo = modo; }
int vkc_modo_dibujo(void) { return s_modo; }

// cce counts from 1; values outside 1 to 8 fall back to colour 7. The outline colour applies in
// normal mode only, so a marked or highlighted surface load has outline and fill in one colour.
int16_t vkc_color_carga(int cce, BOOL contorno)
{
    static const int16_t por_cce[8] = {14, 15, 10, 13, 11, 12, 9, 8};
    switch (s_modo) {
    case VKC_NORMAL:
        if (contorno) return 9;
        return cce >= 1 && cce <= 8 ? por_cce[cce - 1] : 7;
    case VKC_MARCADO: return 2;
    case VKC_RESALTADO: return 12;
    default: ERROR_INTERNO(); return 7;
    }
}

// ---------------------------------------------------------------- screen helpers

// Pixel of a model point, y upwards.
static void a_pixel(const punto_t *p, double *x, double *y)
{
    *x = p->x;
    *y = p->y;
    // The conversion works in place on the two doubles, which is why the coordinates are copied
    // out first and the model point stays untouched.
    esc_PuntoAPixels(x, y);
}

// Turns a y that grows upwards into a screen row that grows downwards: with a height of 480, y = 0
// gives row 479 and y = 479 gives row 0.
static int16_t fila(double y) { return (int16_t)lround(d_YSIZE() - 1 - y); }

// Pairs with acaba, so a drawing must make its early returns before calling this, or the saved
// attributes would stay unrestored. Inside a batch both do nothing and colour and width carry over
// from one load to the next; each drawing therefore sets the ones it relies on.
static void empieza(void)
{
    if (!s_lote) return;
    gguardar();
    tguardar();
    gmodo_xor();
    d_ClipPantalla();
}

// Restores in the reverse order of empieza: text attributes first, then graphics.
static void acaba(void)
{
    if (!s_lote) return;
    treponer();
    greponer();
}

static void linea_pixel(double x1, double y1, double x2, double y2)
{
    d_linea((int16_t)lround(x1), fila(y1), (int16_t)lround(x2), fila(y2));
}

static void marca(double x, double y)
{
    const int16_t cx = (int16_t)lround(x), cy = fila(y);
    d_Rectangulo((int16_t)(cx - 1), (int16_t)(cy - 1), (int16_t)(cx + 1), (int16_t)(cy + 1));
}

// Only p gets a marker. Along a closed outline each vertex is the first point of one edge, so it
// is marked once; marking q as well would draw every marker twice and cancel it.
void vkc_lado_con_marca(const punto_t *p, const punto_t *q)
{
    if (p == NULL || q == NULL) return;
    double x1, y1, x2, y2;
    a_pixel(p, &x1, &y1);
    a_pixel(q, &x2, &y2);
    linea_pixel(x1, y1, x2, y2);
    marca(x1, y1);
}

void vkc_poligono_con_marcas(const lista_t *poligono)
{
    if (poligono == NULL || l_vacia(poligono)) return;
    for (nodo_lista_t *n = l_primero(poligono); n != NULL; n = l_siguiente(n, poligono)) {
        nodo_lista_t *s = l_siguiente(n, poligono);
        // The last point has no successor and is joined back to the first, which closes the
        // outline.
        if (s == NULL) s = l_primero(poligono);
        vkc_lado_con_marca((const punto_t *)l_dato(n), (const punto_t *)l_dato(s));
    }
}

// valor is converted to the display units and rounded to two decimals, halves going away from
// zero: 1.125 becomes 1.13 and -1.125 becomes -1.13. The %g format then drops trailing zeros and
// keeps six significant digits, so 12345.67 reads 12345.7.
void vkc_escribe_valor(double valor, double x, double y)
{
    double v = valor * mc_factor_unidades();
    v = (v < 0 ? -floor(-v * 100. + 0.5) : floor(v * 100. + 0.5)) / 100.;
    char texto[32];
    snprintf(texto, sizeof texto, "%g", v);
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL && s == vplan_salida_pantalla_actual()) {
        // On the screen the text is inverted like every other stroke of
        // the image, so that drawing it again takes it away.
        tguardar();
        tcolor(7);
        d_MueveA((int16_t)lround(x), (int16_t)(fila(y) - d_FONTY() / 2));
        d_TextoModo(texto, 3, PLAT_TRANSPARENT);
        treponer();
        return;
    }
    if (s == NULL) return;
    // Other outputs take model coordinates, so the pixel position and the text height, at least 10
    // pixels, are converted back to model units.
    const double alto = esc_PixelsAMetros(d_FONTY() > 10 ? d_FONTY() : 10);
    double px = x, py = y;
    esc_PixelsAPunto(&px, &py);
    vplan_pon_capa(s, 0);
    vplan_pon_color(s, 7);
    vplan_texto(s, texto, px, py, 7, alto, alto, 1., 0., 0);
    vplan_pon_color(s, 254);
}

// ---------------------------------------------------------------- single images

void vkc_dibuja_carga_puntual(void *carga)
{
    carga_puntual_t *c = (carga_puntual_t *)carga;
    if (c == NULL || c->elemento == NULL) return;
    empieza();
    gcolor(vkc_color_carga(c->hipotesis, FALSO));
    double x, y;
    a_pixel((const punto_t *)c->elemento, &x, &y);
    const int16_t cx = (int16_t)lround(x), cy = fila(y);
    for (int16_t r : {4, 3, 2, 1}) d_elipse(cx, cy, r, r);
    // The largest radius is 4, so the value starts one pixel beyond it.
    vkc_escribe_valor(c->valor, x + 5, y);
    acaba();
}

void vkc_dibuja_carga_lineal(void *carga)
{
    carga_lineal_t *c = (carga_lineal_t *)carga;
    if (c == NULL || c->origen == NULL || c->extremo == NULL) return;
    empieza();
    gcolor(vkc_color_carga(c->hipotesis, FALSO));
    ggrosor(1);
    double px, py, qx, qy;
    a_pixel(c->origen, &px, &py);
    a_pixel(c->extremo, &qx, &qy);
    // The line is thickened by three strokes shifted across its main direction: from (0, 0) to
    // (10, 2) the shift is in y. Shifting a horizontal line in x instead would lay the strokes
    // over each other, and in exclusive-or mode they would cancel.
    const BOOL en_y = fabs(px - qx) >= fabs(py - qy);
    for (int d : {-1, 0, 1}) {
        if (en_y)
            linea_pixel(px, py + d, qx, qy + d);
        else
            linea_pixel(px + d, py, qx + d, qy);
    }
    vkc_escribe_valor(c->valor, (px + qx) / 2., (py + qy) / 2. - 2.);
    acaba();
}

// Surface loads share the carga_puntual_t record with point loads, but their elemento is a
// contorno_carga_t rather than a point. Pass only surface loads here; the cast cannot tell them
// apart.
static recinto_huecos_t *recinto(const carga_puntual_t *c)
{
    if (c == NULL || c->elemento == NULL) return NULL;
    return co_recinto((const contorno_carga_t *)c->elemento);
}

void vkc_dibuja_contorno_superficial(void *carga)
{
    recinto_huecos_t *r = recinto((const carga_puntual_t *)carga);
    if (r == NULL) return;
    empieza();
    ggrosor(0);
    gcolor(vkc_color_carga(((carga_puntual_t *)carga)->hipotesis, CIERTO));
    vkc_poligono_con_marcas(co_exterior(r));
    lista_t *huecos = co_huecos(r);
    if (huecos != NULL)
        for (nodo_lista_t *n = l_primero(huecos); n != NULL; n = l_siguiente(n, huecos))
            vkc_poligono_con_marcas((const lista_t *)l_dato(n));
    acaba();
}

// The fill is a fan of lines from each outer vertex to the centre given by r_area, where the value
// is written. Holes are not taken into account, so the lines may cross them.
void vkc_dibuja_relleno_superficial(void *carga)
{
    carga_puntual_t *c = (carga_puntual_t *)carga;
    recinto_huecos_t *r = recinto(c);
    if (r == NULL) return;
    contorno_carga_t *co = (contorno_carga_t *)c->elemento;
    // Drawing can change the load: a contour without a point list receives an empty one, even when
    // the outline has fewer than three vertices and nothing is drawn.
    if (co_puntos(co) == NULL) co_asigna_puntos(l_crear(), co);
    lista_t *ext = co_exterior(r);
    if (ext == NULL || l_longitud(ext) < 3) return;
    empieza();
    ggrosor(0);
    gcolor(vkc_color_carga(c->hipotesis, FALSO));
    punto_t centro = {0., 0.};
    (void)r_area(ext, &centro);
    double cx, cy;
    a_pixel(&centro, &cx, &cy);
    for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) {
        double x, y;
        a_pixel((const punto_t *)l_dato(n), &x, &y);
        linea_pixel(x, y, cx, cy);
    }
    vkc_escribe_valor(c->valor, cx, cy);
    acaba();
}

void vkc_dibuja_carga_superficial(void *carga)
{
    vkc_dibuja_contorno_superficial(carga);
    vkc_dibuja_relleno_superficial(carga);
}

// The functions returned cast their void pointer without a check, so tipo must be the kind of the
// list the load comes from.
vkc_dibujo_t vkc_funcion_dibujo(int tipo)
{
    switch (tipo) {
    case EDCARG_PUNTUAL: return vkc_dibuja_carga_puntual;
    case EDCARG_LINEAL: return vkc_dibuja_carga_lineal;
    case EDCARG_SUPERFICIAL: return vkc_dibuja_carga_superficial;
    default: return NULL;
    }
}

// ---------------------------------------------------------------- every load

void vkc_pon_poligono_entrada(lista_t *poligono) { s_poligono = poligono; }
lista_t *vkc_poligono_entrada(void) { return s_poligono; }

static void cada(lista_t *l, vkc_dibujo_t dibujo)
{
    if (l == NULL) return;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) dibujo(l_dato(n));
}

// Sets the attributes up once for the whole batch and turns s_lote off so the single drawings
// leave them alone. There must be no return between here and the end: the saved attributes would
// not be restored, and later single drawings would skip their own set-up.
void vkc_dibuja_cargas(lista_t *cpun, lista_t *clin, lista_t *csup, int modo)
{
    if (modo != 2) return;
    gguardar();
    ginicializa();
    gmodo_xor();
    d_ClipPantalla();
    tguardar();
    tinicializa();
    ggrosor(1);
    s_lote = FALSO;
    cada(cpun, vkc_dibuja_carga_puntual);
    cada(clin, vkc_dibuja_carga_lineal);
    cada(csup, vkc_dibuja_carga_superficial);
    // One point makes no edge. The polygon is left open here, so its last point has neither a
    // closing edge nor a marker yet.
    if (s_poligono != NULL && l_longitud(s_poligono) >= 2) {
        gcolor(7);
        for (nodo_lista_t *n = l_primero(s_poligono); n != NULL; n = l_siguiente(n, s_poligono)) {
            nodo_lista_t *s = l_siguiente(n, s_poligono);
            if (s != NULL) vkc_lado_con_marca((const punto_t *)l_dato(n), (const punto_t *)l_dato(s));
        }
    }
    treponer();
    greponer();
    s_lote = CIERTO;
}

// ---------------------------------------------------------------- shown or hidden

BOOL mc_cargas_visibles(void) { return s_visibles; }

static BOOL hay_cargas(const planta_uni_t *pl)
{
    return pl != NULL && ((pl->cargasp != NULL && !l_vacia(pl->cargasp)) ||
                          (pl->cargasl != NULL && !l_vacia(pl->cargasl)) ||
                          (pl->cargass != NULL && !l_vacia(pl->cargass)));
}

// Toggles the images, so the same call serves to show and to hide. hay_cargas also covers a NULL
// floor, which keeps the list accesses from being reached.
static void todas(planta_uni_t *pl)
{
    if (hay_cargas(pl)) vkc_dibuja_cargas(pl->cargasp, pl->cargasl, pl->cargass, 2);
    vkc_dibuja_empujes(pl);
}

void mc_muestra_cargas(planta_uni_t *pl)
{
    // Without this test a second call would toggle the images again and erase them while the flag
    // still said they were shown.
    if (s_visibles) return;
    s_visibles = CIERTO;
    todas(pl);
}

void mc_oculta_cargas(planta_uni_t *pl)
{
    if (!s_visibles) return;
    s_visibles = FALSO;
    todas(pl);
}

// The highlights are toggled after the loads because they work by turning a normal image into a
// coloured one. Nothing is drawn while the loads are hidden.
void mc_redibuja_cargas(planta_uni_t *pl, int16_t modo)
{
    if (!s_visibles || pl == NULL) return;
    vkc_dibuja_cargas(pl->cargasp, pl->cargasl, pl->cargass, modo);
    if (s_ncar_resaltada != NULL) {
        vkc_dibujo_t f = vkc_funcion_dibujo(s_tipo_carga);
        if (f != NULL) mc_conmuta_resaltado(f, l_dato(s_ncar_resaltada), CIERTO);
    }
    if (s_marcando_iguales) mc_resalta_iguales(pl->cargasp, pl->cargasl, pl->cargass);
    if (modo == 2) vkc_dibuja_empujes(pl);
}

// ---------------------------------------------------------------- highlights

void mc_pon_tipo_carga(int tipo) { s_tipo_carga = tipo; }
int mc_tipo_carga(void) { return s_tipo_carga; }
nodo_lista_t *mc_carga_resaltada(void) { return s_ncar_resaltada; }
void mc_pon_carga_resaltada(nodo_lista_t *nodo) { s_ncar_resaltada = nodo; }
BOOL mc_marcando_iguales(void) { return s_marcando_iguales; }
void mc_pon_marcando_iguales(BOOL marcando) { s_marcando_iguales = marcando; }

// Expects the drawing mode to be normal on entry and leaves it normal. With pixel values over a
// background of 0, a load of colour 14 gives 14 ^ 14 ^ 12 = 12 when highlighted, and 12 ^ 14 ^ 12
// = 14 when toggled again.
void mc_conmuta_resaltado(vkc_dibujo_t dibujo, void *carga, BOOL fuerte)
{
    if (dibujo == NULL || carga == NULL) return;
    dibujo(carga);
    vkc_pon_modo_dibujo(fuerte ? VKC_RESALTADO : VKC_MARCADO);
    dibujo(carga);
    vkc_pon_modo_dibujo(VKC_NORMAL);
}

void mc_apaga_resaltado(int olvidar, lista_t *, lista_t *, lista_t *)
{
    if (s_ncar_resaltada != NULL) {
        vkc_dibujo_t f = vkc_funcion_dibujo(s_tipo_carga);
        if (f != NULL) mc_conmuta_resaltado(f, l_dato(s_ncar_resaltada), CIERTO);
    }
    // When the node is kept, the image is back to normal but the next redraw highlights it again;
    // calling this twice without forgetting would also light it up again.
    if (olvidar) s_ncar_resaltada = NULL;
}

static lista_t *lista_de_tipo(lista_t *cpun, lista_t *clin, lista_t *csup)
{
    return s_tipo_carga == EDCARG_PUNTUAL ? cpun : s_tipo_carga == EDCARG_LINEAL ? clin : csup;
}

// Being a toggle, it also removes the marks, provided kind, CCE and value are still those used to
// set them; after a change it would toggle a different set of loads.
void mc_resalta_iguales(lista_t *cpun, lista_t *clin, lista_t *csup)
{
    lista_t *l = lista_de_tipo(cpun, clin, csup);
    vkc_dibujo_t f = vkc_funcion_dibujo(s_tipo_carga);
    if (l == NULL || f == NULL) return;
    double vp, vl, vs;
    int8_t cce;
    mc_lee_valores_actuales(&vp, &vl, &vs, &cce, 127);
    const double actual = s_tipo_carga == EDCARG_PUNTUAL ? vp : s_tipo_carga == EDCARG_LINEAL ? vl : vs;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        void *c = l_dato(n);
        const double v = s_tipo_carga == EDCARG_LINEAL ? ((carga_lineal_t *)c)->valor : ((carga_puntual_t *)c)->valor;
        const int h = s_tipo_carga == EDCARG_LINEAL ? ((carga_lineal_t *)c)->hipotesis
                                                    : ((carga_puntual_t *)c)->hipotesis;
        if (h == cce && v == actual) mc_conmuta_resaltado(f, c, FALSO);
    }
}

// ---------------------------------------------------------------- earth pressures

int vkc_numero_flechas(double longitud)
{
    const double d = longitud < 0.5 ? longitud : 0.5;
    if (d <= 0.) return 0;
    return (int)floor(longitud / d + 0.00005) + 1;
}

// For a positive v the head length is half of it up to 0.25, then a fifth once that is larger; the
// width follows the length up to 0.2. So 0.3 gives 0.15 by 0.15, and 2 gives 0.4 by 0.2.
void vkc_cabeza_flecha(double v, double *largo, double *ancho)
{
    const double m = fmin(v / 2., 0.25);
    const double h = fmax(v / 5., m);
    if (largo != NULL) *largo = h;
    if (ancho != NULL) *ancho = fmin(h, 0.2);
}

// The outer line is the base line moved by v along its left normal, or to the right when v is
// negative. For (0, 0)-(4, 0) and v = 2 it runs from (0, 2) to (4, 2), with 9 arrows 0.5 apart.
BOOL vkc_dibuja_ley_empuje(double x1, double y1, double x2, double y2, double v, double *exterior)
{
    ASERTO_TEXTO(v != 0., "valor != 0.");
    if (v == 0.) return FALSO;
    const double dxl = x2 - x1, dyl = y2 - y1;
    const double L = sqrt(dxl * dxl + dyl * dyl);
    ASERTO_TEXTO(L > 0., "longitud > 0");
    if (!(L > 0.)) return FALSO;
    const double c = dxl / L, s = dyl / L;
    const double dx = -v * s, dy = v * c;
    if (exterior != NULL) {
        exterior[0] = x1 + dx;
        exterior[1] = y1 + dy;
        exterior[2] = x2 + dx;
        exterior[3] = y2 + dy;
    }
    const int n = vkc_numero_flechas(L);
    ASERTO_TEXTO(n > 1, "n_flechas > 1");
    // At least two arrows are needed, since the spacing divides by n - 1.
    if (n <= 1) return FALSO;
    const double t = L / (n - 1);
    double h, w;
    vkc_cabeza_flecha(v, &h, &w);
    vplan_salida_t *sal = vplan_salida_actual();
    // Without an output the call still succeeds, as exterior has already been filled.
    if (sal == NULL) return CIERTO;
    vplan_linea(sal, x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    for (int i = 0; i < n; i++) {
        const double px = x1 + i * t * c, py = y1 + i * t * s;
        vplan_linea_con_flechas(sal, px, py, px + dx, py + dy, 0, h, w, VPLAN_FLECHA_PUNTA, VPLAN_FLECHA_RELLENA);
    }
    return CIERTO;
}

// ind counts from 0 while the colour function counts from 1. Indices 8 to 127 are accepted and
// take the fallback colour 7 in normal mode.
static BOOL color_empuje(int ind, const char *aserto)
{
    ASERTO_TEXTO(ind >= 0 && ind < 128, aserto);
    if (ind < 0 || ind >= 128) return FALSO;
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL) vplan_pon_color(s, (BYTE)vkc_color_carga(ind + 1, FALSO));
    return CIERTO;
}

// Draws only when the current output is the screen. With escala 0.1, a minimum of 10 and an
// increment of 20 on (0, 0)-(4, 0), the first band covers y from 0 to 1 and the second from 1 to
// 3. If the minimum is zero or refused, the increment starts on the wall line itself.
void vkc_dibuja_empujes_cara(double x1, double y1, double x2, double y2, double minimo, double incremento,
                             int indCCEMinimo, int indCCEIncremento, double escala)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL || s != vplan_salida_pantalla_actual()) return;
    if (minimo != 0. && color_empuje(indCCEMinimo, "indCCEMinimo < 128")) {
        double e[4];
        if (vkc_dibuja_ley_empuje(x1, y1, x2, y2, minimo * escala, e)) {
            x1 = e[0];
            y1 = e[1];
            x2 = e[2];
            y2 = e[3];
        }
    }
    if (incremento != 0. && color_empuje(indCCEIncremento, "indCCEIncremento < 128"))
        vkc_dibuja_ley_empuje(x1, y1, x2, y2, incremento * escala, NULL);
}

static void cara(double x1, double y1, double x2, double y2, double minimo, double incremento, int indMin,
                 int indInc, double escala)
{
    vkc_dibuja_empujes_cara(x1, y1, x2, y2, minimo, incremento, indMin, indInc, escala);
}

void vkc_dibuja_empujes(planta_uni_t *pl)
{
    if (pl == NULL) return;
    vplan_salida_t *s = vplan_salida_actual();
    // Exclusive-or mode on the channel is what lets a second call erase the diagrams; it is
    // switched off again after the walls have been walked through.
    if (s != NULL) vplan_modo_xor(s, CIERTO);
    (void)mur_empujes_planta(pl, cara);
    if (s != NULL) vplan_modo_xor(s, FALSO);
}
