// p_viga.cpp - the span drawing object (see p_viga.h).
#include "p_viga.h"

#include <cmath>

#include <initializer_list>

#include "dcpcapa.h"
#include "p_comun.h"
#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "pretobra.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "vplan_primitivas.h"

// Turns one span of a frame into drawable geometry: an outline, an optional solid-end rectangle,
// an optional prestressed heel and up to two dimensions for the solid ends. trn_Crear builds them
// from the frame's span and the band's vertices, and later changes go to the frame first and are
// then read back into the drawing. Frame lengths are divided by the drawing scale on the way in
// and multiplied by it on the way out. The outline and dimensions live in zones shared through
// `objetos`, so those zones must outlive the span object. The cached limits decide whether
// anything is drawn, so geometry changes must end in trn_CalculaLimites.
#define MODULO_FUENTE "p_viga (PORTICO)"

#define TRN_TIPO_SIN_ELEGIR 99   // heel type not chosen yet
#define TRN_RAYADO 0.05          // hatching of a heel, metres

// Adapter with the untyped signature the polygon and zone drawing calls expect; whatever they are
// given as output must therefore really be a vplan_salida_t.
static void linea(void *salida, double x1, double y1, double x2, double y2)
{
    vplan_linea((vplan_salida_t *)salida, x1, y1, x2, y2);
}

// Depth at either end is enough to count as having depth; only a span with none at both ends is
// reduced to a line.
static BOOL sin_canto(const struct tramo *t)
{
    return !ES_MAYOR_CERO(t->datosTNormal.origen.alto) && !ES_MAYOR_CERO(t->datosTNormal.extremo.alto);
}

/* ---------------------------------------------------------------- polygons */

Plg2D *trn_PoligonoTramo(const struct tramo *tramo, double x0, double y0, double x1, double y1, int32_t div_escala)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL || div_escala <= 0) return NULL;
    Plg2D *plg = Plg2D_Crea();
    Plg2D_AnyadePunto(plg, x0, y0);
    if (!sin_canto(tramo)) {
        Plg2D_AnyadePunto(plg, x0, y0 - tramo->datosTNormal.origen.alto / div_escala);
        Plg2D_AnyadePunto(plg, x1, y1 - tramo->datosTNormal.extremo.alto / div_escala);
    }
    Plg2D_AnyadePunto(plg, x1, y1);
    return plg;
}

// Returns one rectangle whose sides are pulled in by f and g, or NULL when there is no solid end
// to show. With x from 0 to 5, y0 = 3, alto 0.30, alto_alas 0.05, f = 0.2, g = 0.1 and scale 1, it
// spans x 0.2 to 4.9 and y 2.70 to 2.95.
Plg2D *trn_PoligonoMacizado(const struct tramo *tramo, double x0, double y0, double x1, double y1,
                            int32_t div_escala, double f, double g)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL || div_escala <= 0 || sin_canto(tramo)) return NULL;
    if (!ES_MAYOR_CERO(f) && !ES_MAYOR_CERO(g)) return NULL;
    // The solid ends must leave some length between them; if they met or crossed, the rectangle
    // would have zero or negative width.
    if (!ES_MAYOR(std::hypot(x1 - x0, y1 - y0), f + g)) return NULL;
    double alto = 0., alto_alas = 0., enrase = 0.;
    vig_datos_seccion(&tramo->datosTNormal.origen, NULL, &alto, NULL, NULL, &alto_alas, &enrase);
    ASERTO(ES_CERO(enrase));
    const double desp = (alto - alto_alas) / div_escala;
    ASERTO(desp > 0.0);
    // Tested again after the assertion so that a section with no height left under alto_alas
    // yields no polygon instead of an inverted one.
    if (!(desp > 0.0)) return NULL;
    const double yinf = y0 - alto / div_escala;
    return com_PoligonoLimites(x0 + f, yinf, x1 - g, yinf + desp);
}

// NULL means no heel to draw, which covers a span without depth and a missing obra. Otherwise the
// caller owns a four-point polygon that rests on the line of the span's bottom face, moved at each
// end by the heel's own offsets.
Plg2D *trn_PoligonoTacon(const struct tramo *tramo, double x0, double y0, double x1, double y1, int32_t div_escala,
                         const struct obra_t *obra)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL || div_escala <= 0 || tramo->numTaconesPretensados == 0 || sin_canto(tramo)) return NULL;
    ASERTO(tramo->numTaconesPretensados <= 1);
    if (tramo->numTaconesPretensados > 1 || tramo->taconPretensado == NULL || obra == NULL) return NULL;
    const struct tacon_pretensado *tacon = tramo->taconPretensado;
    uint16_t canto_tacon = 0;
    const uint16_t numTipos = pretobra_dimensiones_familia(tacon->familia, NULL, &canto_tacon, NULL, NULL, obra);
    // The type is checked against its family only once chosen; the "not chosen" mark lies outside
    // the normal numbering and must not trip the assertion.
    if (tacon->tipo != TRN_TIPO_SIN_ELEGIR) ASERTO(tacon->tipo >= 1 && tacon->tipo <= numTipos);
    // The family gives the depth in millimetres: 220 becomes 0.22 m, and at a scale divisor of 50
    // it is drawn 0.0044 high.
    const double h = canto_tacon / 1000. / div_escala;
    const double xa = x0 + tacon->despOrigen.dl / div_escala;
    const double ya = y0 + tacon->despOrigen.dz / div_escala - tramo->datosTNormal.origen.alto / div_escala;
    const double xb = x1 + tacon->despExtremo.dl / div_escala;
    const double yb = y1 + tacon->despExtremo.dz / div_escala - tramo->datosTNormal.extremo.alto / div_escala;
    Plg2D *plg = Plg2D_Crea();
    Plg2D_AnyadePunto(plg, xa, ya);
    Plg2D_AnyadePunto(plg, xb, yb);
    Plg2D_AnyadePunto(plg, xb, yb + h);
    Plg2D_AnyadePunto(plg, xa, ya + h);
    return plg;
}

/* ---------------------------------------------------------------- solid-end dimensions */

static void cota_fija(Zona2D *zona, trn_cota_t *c, double x1, double x2, double y, const opc_portico_t *opc)
{
    c->existe = CIERTO;
    c->x1 = x1;
    c->x2 = x2;
    c->y = y;
    if (c->cota == NULL) c->cota = cota_Crea();
    const pcot_estilo_t e = pcot_estilo(&opc->formato1, opc);
    cota_Inicializa(c->cota, zona, x1, y, x2, y, e.alto, e.alto, e.alto, e.ancho, e.unidad, e.decimales, 0, FALSO, 0,
                    opc->div_escala, c->cota->dato);
}

// Takes the dimension out of the zone but keeps the cota object, so that a later cota_fija can
// fill it again without allocating.
static void cota_anula(Zona2D *zona, trn_cota_t *c)
{
    c->existe = FALSO;
    if (c->cota != NULL) cota_Borra(c->cota, zona);
}

// The dimension leaves the zone before its object is freed, so the zone is not left holding it;
// the pointer is cleared so a second call does nothing.
static void cota_libera(Zona2D *zona, trn_cota_t *c)
{
    cota_anula(zona, c);
    if (c->cota != NULL) cota_Libera(c->cota);
    c->cota = NULL;
}

// NULL unless the dimension is both wanted and initialised. Limits and drawing use this as their
// test for whether there is a dimension to handle.
static const struct limites_t *cota_limites(const trn_cota_t *c)
{
    if (!c->existe || c->cota == NULL || !cota_EstaInicializada(c->cota)) return NULL;
    return cota_GetLimites(c->cota);
}

// Sets only the ends with a positive length and leaves the other dimension as it was, so a caller
// that is updating must cancel both beforehand, as rehace_cotas does.
void trn_CotasMacizado(Zona2D *zona_cotas, double xizq, double xder, double yinf, trn_cota_t *cota_org,
                       trn_cota_t *cota_ext, double f, double g, const opc_portico_t *opc)
{
    ASERTO_PUNTERO(opc);
    ASERTO(cota_org != NULL && cota_ext != NULL);
    if (opc == NULL || cota_org == NULL || cota_ext == NULL) return;
    if (!ES_MAYOR_CERO(f) && !ES_MAYOR_CERO(g)) return;
    // The dimension line goes below the span by at least the text height, even when the configured
    // distance is smaller: with 0.002 and 0.004 it sits 0.004 under yinf.
    const double y = yinf - std::fmax(opc->dist_c[0], opc->texto_s10.alto);
    if (ES_MAYOR_CERO(f)) cota_fija(zona_cotas, cota_org, xizq, xizq + f, y, opc);
    if (ES_MAYOR_CERO(g)) cota_fija(zona_cotas, cota_ext, xder - g, xder, y, opc);
}

/* ---------------------------------------------------------------- life cycle */

static struct tramo *tramo_de(const tramo_dib_t *t)
{
    return t->bandas != NULL && t->bandas->port != NULL ? vig_tramo_portico(t->bandas->port, t->ind_port) : NULL;
}

// Falls back to 1 when there are no options or the divisor is not positive, so callers can divide
// by it without checking.
static int32_t div_de(const tramo_dib_t *t)
{
    return t->bandas != NULL && t->bandas->opc != NULL && t->bandas->opc->div_escala > 0 ? t->bandas->opc->div_escala
                                                                                         : 1;
}

// The outline has two possible homes: the zone, found by index, or `cara` for a span without
// depth. UINT32_MAX marks that nothing is in the zone; the result can be NULL and stays owned by
// its holder.
static Plg2D *contorno(const tramo_dib_t *t)
{
    return t->ind_poligono != UINT32_MAX ? Zona2D_GetPoligono(t->objetos->zona, t->ind_poligono) : t->cara;
}

// Both dimensions are cancelled first, so an end whose solid length has dropped to zero loses its
// old one. It needs the outline already built, because the dimensions are placed from its limits.
static void rehace_cotas(tramo_dib_t *t)
{
    cota_anula(t->objetos->zona_cotas, &t->cota_maciz_org);
    cota_anula(t->objetos->zona_cotas, &t->cota_maciz_ext);
    Plg2D *plg = contorno(t);
    if (plg == NULL || t->bandas->opc == NULL) return;
    double f = 0., g = 0.;
    trn_GetMacizado(t, &f, &g);
    const struct limites_t *lim = Plg2D_GetLimites(plg);
    trn_CotasMacizado(t->objetos->zona_cotas, lim->xmin, lim->xmax, lim->ymin, &t->cota_maciz_org,
                      &t->cota_maciz_ext, f, g, t->bandas->opc);
}

// Returns NULL if the span or its vertices are missing. `objetos` and `bandas` are kept by
// pointer, not copied, and must outlive the object, which trn_Destruir frees.
tramo_dib_t *trn_Crear(objetos_portico_t *objetos, const dib_bandas_t *bandas, uint16_t ind)
{
    ASERTO_PUNTERO(objetos);
    ASERTO_PUNTERO(bandas);
    if (objetos == NULL || bandas == NULL || bandas->port == NULL || bandas->vertices == NULL) return NULL;
    const struct tramo *tramo = vig_tramo_portico(bandas->port, ind);
    // Span ind runs from vertex ind to vertex ind + 1, so four vertices allow indices 0 to 2.
    if (tramo == NULL || (uint32_t)ind + 1 >= arr_GetNumElementos(bandas->vertices)) return NULL;
    tramo_dib_t *t = new tramo_dib_t{};
    t->objetos = objetos;
    t->bandas = bandas;
    t->ind_port = ind;
    // Zero is a valid zone index, so the value-initialised field must be overwritten before
    // contorno is used.
    t->ind_poligono = UINT32_MAX;
    t->limites = lim_crea();
    const int32_t d = div_de(t);
    double xa, ya, xb, yb;
    arr_GetPunto2D(bandas->vertices, ind, &xa, &ya);
    arr_GetPunto2D(bandas->vertices, ind + 1u, &xb, &yb);
    t->x0 = xa + tramo->despOrigen.dl / d;
    t->y0 = ya + tramo->despOrigen.dz / d;
    t->x1 = xb + tramo->despExtremo.dl / d;
    t->y1 = yb + tramo->despExtremo.dz / d;
    Plg2D *plg = trn_PoligonoTramo(tramo, t->x0, t->y0, t->x1, t->y1, d);
    // A two-point outline encloses no area, so it is kept in `cara`, owned by this object, instead
    // of being added to the zone.
    if (plg != NULL && Plg2D_GetNumPuntos(plg) < 3)
        t->cara = plg;
    else if (plg != NULL)
        t->ind_poligono = Zona2D_AnyadePoligono(objetos->zona, plg);
    double f = 0., g = 0.;
    trn_GetMacizado(t, &f, &g);
    t->macizado = trn_PoligonoMacizado(tramo, t->x0, t->y0, t->x1, t->y1, d, f, g);
    t->tacon = trn_PoligonoTacon(tramo, t->x0, t->y0, t->x1, t->y1, d, bandas->obra);
    // From here the order matters: the dimensions are placed from the outline, and the limits
    // gather the outline, solid part, heel and dimensions.
    rehace_cotas(t);
    trn_CalculaLimites(t);
    return t;
}

// The zones in `objetos` must still exist here, since the dimensions and the outline are removed
// from them. The outline is removed by index and only when it was added; `cara` is freed directly.
void trn_Destruir(tramo_dib_t *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    if (tramo->macizado != NULL) Plg2D_Libera(tramo->macizado);
    if (tramo->tacon != NULL) Plg2D_Libera(tramo->tacon);
    if (tramo->cara != NULL) Plg2D_Libera(tramo->cara);
    cota_libera(tramo->objetos->zona_cotas, &tramo->cota_maciz_org);
    cota_libera(tramo->objetos->zona_cotas, &tramo->cota_maciz_ext);
    lim_libera(tramo->limites);
    if (tramo->ind_poligono != UINT32_MAX) Zona2D_BorraPoligono(tramo->objetos->zona, tramo->ind_poligono);
    delete tramo;
}

/* ---------------------------------------------------------------- queries */

uint16_t trn_GetIndPort(const tramo_dib_t *tramo)
{
    ASERTO_PUNTERO(tramo);
    return tramo != NULL ? tramo->ind_port : 0;
}

void trn_GetXTramo(const tramo_dib_t *tramo, double *x_org, double *x_ext)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    if (x_org != NULL) *x_org = tramo->x0;
    if (x_ext != NULL) *x_ext = tramo->x1;
}

// Both ends count as inside, so at an x where two spans meet each of them answers CIERTO.
BOOL trn_ContieneX(const tramo_dib_t *tramo, double x)
{
    ASERTO_PUNTERO(tramo);
    return tramo != NULL && ES_MAYOR_IGUAL(x, tramo->x0) && ES_MENOR_IGUAL(x, tramo->x1);
}

BOOL trn_SePuedeMacizar(const tramo_dib_t *tramo)
{
    ASERTO_PUNTERO(tramo);
    const struct tramo *t = tramo != NULL ? tramo_de(tramo) : NULL;
    return t != NULL && vig_se_puede_macizar_tramo(t);
}

// Gives the solid lengths in drawing units: 0.5 m at a scale divisor of 50 comes out as 0.01. With
// no span in the frame both are 0, and either output may be NULL.
void trn_GetMacizado(const tramo_dib_t *tramo, double *f, double *g)
{
    ASERTO_PUNTERO(tramo);
    const struct tramo *t = tramo != NULL ? tramo_de(tramo) : NULL;
    double org = 0., ext = 0.;
    if (t != NULL) vig_macizados_tramo(t, &org, &ext);
    const int32_t d = tramo != NULL ? div_de(tramo) : 1;
    if (f != NULL) *f = org / d;
    if (g != NULL) *g = ext / d;
}

double trn_GetLuz(const tramo_dib_t *tramo)
{
    ASERTO_PUNTERO(tramo);
    const struct tramo *t = tramo != NULL ? tramo_de(tramo) : NULL;
    return t != NULL ? vig_primera_longitud_tramo(t) : 0.0;
}

// Each output array must have room for three values, and all six are required. The returned
// stirrup array is the span's own, not a copy, so the caller must not free it. On NULL input the
// arrays are left untouched.
array_t *trn_GetAreas(const tramo_dib_t *tramo, double *areaNecS, double *areaRealS, double *xS, double *areaNecI,
                      double *areaRealI, double *xI)
{
    ASERTO_PUNTERO(tramo);
    ASERTO_PUNTERO(areaNecS);
    ASERTO_PUNTERO(areaRealS);
    ASERTO_PUNTERO(xS);
    ASERTO_PUNTERO(areaNecI);
    ASERTO_PUNTERO(areaRealI);
    ASERTO_PUNTERO(xI);
    const struct tramo *t = tramo != NULL ? tramo_de(tramo) : NULL;
    if (t == NULL || areaNecS == NULL || areaRealS == NULL || xS == NULL || areaNecI == NULL ||
        areaRealI == NULL || xI == NULL)
        return NULL;
    ASERTO(t->calculado);
    for (uint16_t k = 0; k < 3; k++) {
        xS[k] = t->area_sup[k].dl_org;
        areaNecS[k] = t->area_sup[k].val_nec;
        areaRealS[k] = t->area_sup[k].val_real;
        xI[k] = t->area_inf[k].dl_org;
        areaNecI[k] = t->area_inf[k].val_nec;
        areaRealI[k] = t->area_inf[k].val_real;
    }
    return t->areasEstribos;
}

// Span over deflection, keeping the deflection's sign and limited to 999999 either way. A zero
// deflection gives 999999 instead of a division by zero: 500 cm over 1.25 cm is 400, over 0 it is
// 999999.
static double relacion(double luz_cm, double flecha_cm)
{
    if (flecha_cm == 0.0) return 999999.;
    return std::fmax(-999999., std::fmin(999999., luz_cm / flecha_cm));
}

// Outputs may be NULL, and they keep their previous values when the span is not found, so callers
// should initialise them.
void trn_GetFlechas(const tramo_dib_t *tramo, double *flecha1, double *flecha2, double *relacion1,
                    double *relacion2)
{
    ASERTO_PUNTERO(tramo);
    const struct tramo *t = tramo != NULL ? tramo_de(tramo) : NULL;
    if (t == NULL) return;
    const double L = vig_primera_longitud_tramo(t) * 100.;
    double scu = 0.;
    // Metres become centimetres rounded to three decimals: 0.0123456 m gives 1.235. The ratios use
    // these rounded figures, so they agree with the deflections returned, and one below 0.0005 cm
    // counts as zero. The second deflection comes back through scu.
    const double d1 = std::round(vig_flechas_tramo(t, &scu) * 100. * 1000.) / 1000.;
    const double d2 = std::round(scu * 100. * 1000.) / 1000.;
    if (flecha1 != NULL) *flecha1 = d1;
    if (flecha2 != NULL) *flecha2 = d2;
    if (relacion1 != NULL) *relacion1 = relacion(L, d1);
    if (relacion2 != NULL) *relacion2 = relacion(L, d2);
}

const struct limites_t *trn_GetLimites(const tramo_dib_t *tramo)
{
    ASERTO_PUNTERO(tramo);
    return tramo != NULL ? tramo->limites : NULL;
}

// Meant to be asked only for an end that has a dimension: the assertion flags the other case, and
// the result is then NULL.
const struct limites_t *trn_GetLimitesCotaMacizado(const tramo_dib_t *tramo, BOOL en_origen)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return NULL;
    const trn_cota_t *c = en_origen ? &tramo->cota_maciz_org : &tramo->cota_maciz_ext;
    if (en_origen)
        ASERTO_TEXTO(c->existe, "cota_EstaInicializada(tramo->cota_maciz_org)");
    else
        ASERTO_TEXTO(c->existe, "cota_EstaInicializada(tramo->cota_maciz_ext)");
    return cota_limites(c);
}

const trn_cota_t *trn_GetCotaMacizado(const tramo_dib_t *tramo, BOOL en_origen)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return NULL;
    return en_origen ? &tramo->cota_maciz_org : &tramo->cota_maciz_ext;
}

/* ---------------------------------------------------------------- changes */

void trn_CambiaMacizado(tramo_dib_t *tramo, double f, double g)
{
    ASERTO_PUNTERO(tramo);
    const struct tramo *t = tramo != NULL ? tramo_de(tramo) : NULL;
    if (t == NULL) return;
    const int32_t d = div_de(tramo);
    vig_pon_macizados_tramo(tramo->bandas->port, tramo->ind_port, f * d, g * d);
    double fm = 0., gm = 0.;
    trn_GetMacizado(tramo, &fm, &gm);   // what the frame took
    if (tramo->macizado != NULL) Plg2D_Libera(tramo->macizado);
    tramo->macizado = trn_PoligonoMacizado(t, tramo->x0, tramo->y0, tramo->x1, tramo->y1, d, fm, gm);
    rehace_cotas(tramo);
    trn_CalculaLimites(tramo);
}

// Results go into the frame's span, not into this object; trn_GetFlechas reads deflections from
// there. The drawing geometry is not rebuilt.
void trn_CalculaFlecha(tramo_dib_t *tramo, const double *opciones_flecha, BOOL calcular_flechas,
                       BOOL comparar_flechas)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL || tramo_de(tramo) == NULL) return;
    vig_calcula_tramo(tramo->bandas->port, tramo->ind_port, opciones_flecha, calcular_flechas, comparar_flechas,
                      tramo->bandas->obra);
}

// Starts from an empty record, so the limits can shrink as well as grow. Must be called after any
// change to the parts, because both drawing methods skip the span when these limits miss the clip.
void trn_CalculaLimites(tramo_dib_t *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    rec_Vacia(tramo->limites);
    Plg2D *plg = contorno(tramo);
    if (plg != NULL) rec_AmpliaConRectangulo(tramo->limites, Plg2D_GetLimites(plg));
    if (tramo->macizado != NULL) rec_AmpliaConRectangulo(tramo->limites, Plg2D_GetLimites(tramo->macizado));
    if (tramo->tacon != NULL) rec_AmpliaConRectangulo(tramo->limites, Plg2D_GetLimites(tramo->tacon));
    const struct limites_t *lo = cota_limites(&tramo->cota_maciz_org), *le = cota_limites(&tramo->cota_maciz_ext);
    if (lo != NULL) rec_AmpliaConRectangulo(tramo->limites, lo);
    if (le != NULL) rec_AmpliaConRectangulo(tramo->limites, le);
}

/* ---------------------------------------------------------------- drawing */

void trn_Dibujar(tramo_dib_t *tramo, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    if (clip != NULL && !rec_SeSolapan(tramo->limites, clip)) return;
    opc_portico_t *opc = tramo->bandas->opc;
    if (opc != NULL) dcpcapa_activa_capa(salida, &opc->capas[3]);
    Plg2D *plg = contorno(tramo);
    if (plg != NULL) {
        if (Plg2D_GetNumPuntos(plg) == 2) {   // no depth: the top face
            double xa, ya, xb, yb;
            Plg2D_GetPunto(plg, 0, &xa, &ya);
            Plg2D_GetPunto(plg, 1, &xb, &yb);
            Zona2D_DibujaSegmento(tramo->objetos->zona, xa, ya, xb, yb, CIERTO, salida, linea);
        } else {
            Zona2D_DibujaPoligono(tramo->objetos->zona, plg, CIERTO, salida, linea);
        }
    }
    if (tramo->tacon != NULL) {
        Plg2D_Dibuja(salida, tramo->tacon, linea);
        // The hatching step is a real length, so it is scaled like the geometry: 0.05 m at a
        // divisor of 50 is 0.001 on the drawing.
        Plg2D_Rayado(salida, tramo->tacon, TRN_RAYADO / div_de(tramo), linea);
    }
    trn_DibujarMacizado(tramo, clip, salida);
}

// Can be called on its own, hence its own clip test; it does not select a layer, so the one active
// in `salida` is used. Without options the rectangle is still drawn but the dimensions are not, as
// their style comes from them.
void trn_DibujarMacizado(tramo_dib_t *tramo, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    if (clip != NULL && !rec_SeSolapan(tramo->limites, clip)) return;
    if (tramo->macizado != NULL) Plg2D_Dibuja(salida, tramo->macizado, linea);
    opc_portico_t *opc = tramo->bandas->opc;
    if (opc == NULL) return;
    const pcot_estilo_t e = pcot_estilo(&opc->formato1, opc);
    for (trn_cota_t *c : {&tramo->cota_maciz_org, &tramo->cota_maciz_ext})
        if (cota_limites(c) != NULL)
            cota_Dibuja(c->cota, salida, 0, e.alto, e.ancho, e.unidad, e.decimales, e.alto / 2.0, e.alto / 4.0, 0,
                        div_de(tramo));
}
