// barraest.cpp - the stirrup bar object (see barraest.h).
#include "barraest.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dcpcapa.h"
#include "defmath.h"
#include "obra.h"
#include "opcdib.h"
#include "p_estrib.h"
#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkstr.h"
#include "vfont.h"
#include "vigdatos.h"
#include "vigdib.h"
#include "vigestr.h"
#include "vigtramo.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "barraest (PORTICO)"

// The number of points is the only thing that tells a hoop from a leg. be_AgrupaTextos reads it
// from numPuntos of the set's own data and not from the polylines in be->barras, because
// be_CreaPoligonales drops repeated points and so may leave fewer.
#define BE_PUNTOS_CERCO 9   // a closed hoop; a leg has 8
#define BE_PUNTOS_RAMA 8
// Negative, so it can't meet a real position, which is a uint16_t. The set's data marks the same
// state with USHRT_MAX, and be_AgrupaTextos turns one into the other.
#define BE_SIN_POSICION (-1)

// The next identifier to hand out. be_Crear takes the value and then raises it, so the first
// object gets 0. The counter stops at UINT32_MAX, the value be_GetId also answers for a null
// object.
static uint32_t s_be_ultimo_id = 0;

namespace {

// One group of equal bars of the texts.
struct auxtexto {
    int32_t posicion;    // -1 for none
    uint16_t indiam;
    uint16_t numbarras;  // below 1000
    BOOL es_cerco;
};

// A word of the texts before it becomes a line.
struct palabra_aux {
    std::string texto;
    // The width the word is taken to fill, in drawing units. It can exceed the measured text,
    // since be_ComponeTexto adds room for short position numbers. be_UneTextos sums these widths,
    // and be_CreaTextos uses the sum for the rectangle.
    double longitud;
};

}   // namespace

/* ---------------------------------------------------------------- context */

static const opc_portico_t *opc_de(const barraest_t *be)
{
    // NULL when the object has no band or the band has no frame drawing. Callers must test it
    // before they read an option.
    const dib_bandas_t *b = be->estport != NULL ? est_GetPortico(be->estport) : NULL;
    return b != NULL ? b->opc : NULL;
}

static int32_t div_de(const barraest_t *be)
{
    // Falls back to 1 when there are no options or the scale is not positive, so the divisions by
    // it in this module never divide by zero.
    const opc_portico_t *opc = opc_de(be);
    return opc != NULL && opc->div_escala > 0 ? opc->div_escala : 1;
}

static Zona2D *zona_de(const barraest_t *be) { return be->estport != NULL ? est_GetZona(be->estport) : NULL; }

// Ends of the zone in drawing units. The set keeps its ends in metres from the span's origin, so
// they are scaled before x0 is added: with x0 = 10, dl_org = 2 and a scale of 50 the left end is
// 10 + 2 / 50 = 10.04.
static double x_izq(const barraest_t *be) { return be->x0 + be->port_estribo->dl_org / div_de(be); }
static double x_der(const barraest_t *be) { return be->x0 + be->port_estribo->dl_ext / div_de(be); }

// The stirrups the frame counts over [dl_org, dl_ext] at spacing sep.
static uint16_t cuenta_estribos(const struct estribo *e, double dl_org, double dl_ext, double sep)
{
    // The count is asked for on a shallow copy with the trial ends and spacing, so the frame's set
    // stays as it is until redefine decides to write it.
    struct estribo aux = *e;
    aux.dl_org = dl_org;
    aux.dl_ext = dl_ext;
    aux.desplEstribosIguales.dl = sep;
    const uint32_t n = vig_num_estribos_intervalo(&aux, dl_org, dl_ext);
    // The set stores its count in 16 bits, so a larger result is held at USHRT_MAX - 1, that is
    // 65534, instead of wrapping round to a small number.
    return (uint16_t)(n < USHRT_MAX ? n : USHRT_MAX - 1);
}

/* ---------------------------------------------------------------- shapes */

static void be_CreaPoligonales(barraest_t *be)
{
    const struct estribo *e = be->port_estribo;
    // No polylines are made when the band hides its stirrups, so a change of that option shows
    // only in objects built afterwards. A set without shapes also leaves be->barras empty, and
    // be_Dibujar then draws its texts alone.
    if (be->estport == NULL || !est_MuestraEstribos(be->estport) || e->numBarras == 0 || e->barra == NULL) return;
    const int32_t d = div_de(be);
    for (uint16_t i = 0; i < e->numBarras; i++) {
        const struct datos_barra &b = e->barra[i];
        ASERTO(b.numPuntos >= 2);
        if (b.numPuntos < 2 || b.punto == NULL) continue;
        array_t *pl = arr_Crear(0, elem_PUNTO2D, 0);
        BOOL en_tramo = CIERTO;
        double xa = 0., ya = 0.;
        for (uint16_t j = 0; j < b.numPuntos; j++) {
            // Every point is placed from the one origin x0, y0, which belongs to the set's span. A
            // point that refers to another span would land in the wrong place, hence the assertion
            // after the loop.
            if (b.punto[j].viga != e->viga) en_tramo = FALSO;
            const double x = be->x0 + b.punto[j].despl.dl / d, y = be->y0 + b.punto[j].despl.dz / d;
            // The comparison is exact and is made with the last point kept, since xa and ya change
            // only when a point is added. For points A, A, B the second A is skipped and the
            // polyline is A, B.
            if (j > 0 && x == xa && y == ya) continue;   // a repeated point
            arr_AnyadirPunto2D(pl, x, y);
            xa = x;
            ya = y;
        }
        ASERTO(en_tramo);
        // Fewer than two distinct points make no line. The array has not been given to be->barras
        // yet, so it must be freed here.
        if (arr_GetNumElementos(pl) < 2) {
            arr_Destruir(pl);
            continue;
        }
        // From here be->barras owns the polyline, and be_VaciaPoligonales frees it. Only the first
        // stirrup's shapes are stored; be_Dibujar makes the others by shifting them.
        arr_AnyadirPuntero(be->barras, pl);
    }
}

void be_VaciaPoligonales(barraest_t *be)
{
    // Frees each polyline but keeps the outer array, at length zero, so the object stays usable
    // and can be emptied twice. The stirrup box is emptied with the shapes because it was computed
    // from them.
    ASERTO_PUNTERO(be);
    if (be == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(be->barras); i++) {
        arr_Destruir((array_t *)arr_GetPuntero(be->barras, i));
        arr_SetPuntero(be->barras, i, NULL);
    }
    arr_Reducir(be->barras, 0);
    rec_Vacia(be->lim_estribos);
}

/* ---------------------------------------------------------------- texts */

static void be_AgrupaTextos(const barraest_t *be, std::vector<auxtexto> &grupos)
{
    // Builds the groups in one of two ways. With bar shapes, bars of the same position and kind
    // are counted together, in order of first appearance. Without them, the counts of the layout
    // give at most one group of hoops and one of legs.
    const struct estribo *e = be->port_estribo;
    if (e->numBarras > 0 && e->barra != NULL) {
        for (uint16_t i = 0; i < e->numBarras; i++) {
            const struct datos_barra &b = e->barra[i];
            const BOOL es_cerco = b.numPuntos == BE_PUNTOS_CERCO;
            if (!es_cerco) ASERTO(b.numPuntos == BE_PUNTOS_RAMA);
            const int32_t pos = b.posicion == USHRT_MAX ? BE_SIN_POSICION : (int32_t)b.posicion;
            BOOL unido = FALSO;
            for (auxtexto &g : grupos) {
                if (g.posicion != pos) continue;
                // Same position but another kind: the search goes on, so unnumbered hoops and legs
                // end in two groups. Two hoops and one leg, all without position, give a group of
                // 2 hoops and a group of 1 leg.
                if (g.es_cerco != es_cerco) {
                    // bars not numbered yet (a design's hoops and legs) go
                    // by their kind; one numbered position, hoop and leg, is wrong
                    const BOOL distinta = pos == BE_SIN_POSICION;
                    ASERTO_TEXTO(distinta, "auxtxtpos->posicion != pos");
                    continue;
                }
                ASERTO(g.indiam == b.indDiam);
                ASERTO(g.numbarras < 999);
                // The count stops at 999, so it never needs more than three digits in the text.
                if (g.numbarras < 999) g.numbarras++;
                unido = CIERTO;
                break;
            }
            if (!unido) grupos.push_back({pos, b.indDiam, 1, es_cerco});
        }
        return;
    }
    ASERTO(e->num_cercos + e->num_ramas > 0);
    // Total pieces are the product of the two layout numbers: num_cercos = 2 with cant_cercos = 1
    // gives 2 hoops. The factors are widened to 32 bits first, and the result is held at 999
    // before it goes back to 16 bits.
    const uint32_t cercos = (uint32_t)e->num_cercos * e->cant_cercos, ramas = (uint32_t)e->num_ramas * e->cant_ramas;
    ASERTO(cercos < 1000 && ramas < 1000);
    if (cercos > 0) grupos.push_back({BE_SIN_POSICION, e->ind_diam, (uint16_t)std::min<uint32_t>(cercos, 999), CIERTO});
    if (ramas > 0) grupos.push_back({BE_SIN_POSICION, e->ind_diam, (uint16_t)std::min<uint32_t>(ramas, 999), FALSO});
}

// The word of one group, with its measured length.
static std::string be_ComponeTexto(const barraest_t *be, const auxtexto &g, const char *sufijo, double *longitud)
{
    // Builds count, kind letter, optional position mark, diameter and suffix, in that order unless
    // the order option puts the mark first. The band and its options are used without a test, so
    // this may run only after be_CreaTextos has found the options present.
    const dib_bandas_t *bandas = est_GetPortico(be->estport);
    const opc_portico_t *opc = bandas->opc;
    const struct estribo *e = be->port_estribo;
    const BOOL cimentacion = bandas->port != NULL && bandas->port->esCimentacion;
    int32_t norma = 0;
    // The code number comes from the work when there is one. A drawing without a work is expected
    // to be a foundation, and then the international setting is used. Values outside 1 to 7 are an
    // internal error.
    if (bandas->obra != NULL) {
        norma = bandas->obra->normaHorm;
    } else {
        ASERTO(cimentacion);
        norma = Internacional.norma;
    }
    if (norma < 1 || norma > 7) ERROR_INTERNO();
    char prefijo[64];
    // Code 5 writes the bare count; the others add the kind letter. Two hoops read "2" under code
    // 5 and "2e" elsewhere.
    if (norma == 5)
        snprintf(prefijo, sizeof prefijo, "%d", (int)g.numbarras);
    else
        snprintf(prefijo, sizeof prefijo, "%d%c", (int)g.numbarras, g.es_cerco ? 'e' : 'r');
    ASERTO(strlen(prefijo) < 200);
    ASERTO(strlen(sufijo) < 200);
    std::string texto = prefijo;
    if (opc->escribir_posicion && g.posicion != BE_SIN_POSICION) {
        char marca[256];
        opcdib_rotulo_posicion(marca, sizeof marca, (uint16_t)g.posicion, opc->marca_llamador);
        // Order 0 puts the position mark between the count and the diameter; order 1 puts it in
        // front of the count. Another value is an internal error, after which the text is built as
        // for order 0.
        switch (opcdib_orden(NULL)) {
        case 0: texto += marca; break;
        case 1: texto = std::string(marca) + texto; break;
        default: ERROR_INTERNO(); texto += marca; break;
        }
    }
    const char *diam = vig_nombre_diametro(bandas->obra, e->indSerieVigas, cimentacion, e->tipo, e->ind_acero, g.indiam);
    texto += diam != NULL ? diam : "";
    texto += sufijo;
    vfont_longitud_texto(texto.c_str(), opc->texto_s7.alto, opc->texto_s7.alto_08, 0, longitud);
    // Positions of one or two digits are given the width of three, with "5" as the sample digit:
    // position 7 adds two digits and position 42 adds one. Only the length grows; the text itself
    // gets no blanks.
    if (opc->escribir_posicion && g.posicion != BE_SIN_POSICION && g.posicion < 100) {
        double cinco = 0.;
        vfont_longitud_texto("5", opc->texto_s7.alto, opc->texto_s7.alto_08, 0, &cinco);
        *longitud += g.posicion < 10 ? 2 * cinco : cinco;
    }
    return texto;
}

static void be_ComponeTextos(const barraest_t *be, const std::vector<auxtexto> &grupos, std::vector<palabra_aux> &pal)
{
    // Produces the words in reading order: count, groups, spacing. be_UneTextos joins only
    // neighbours, so this order is also the order of the finished text.
    const opc_portico_t *opc = opc_de(be);
    const struct estribo *e = be->port_estribo;
    char b[256];
    snprintf(b, sizeof b, "%dx", (int)e->numEstribosIguales);
    palabra_aux p{b, 0.};
    vfont_longitud_texto(b, opc->texto_s7.alto, opc->texto_s7.alto_08, 0, &p.longitud);
    pal.push_back(p);
    for (size_t i = 0; i < grupos.size(); i++) {
        palabra_aux g{};
        // The "+" is part of the word before it and is measured with it. When a line breaks
        // between two groups, the sign stays at the end of the upper line.
        g.texto = be_ComponeTexto(be, grupos[i], i + 1 < grupos.size() ? "+" : "", &g.longitud);
        pal.push_back(g);
    }
    if (e->numEstribosIguales >= 2) {
        opcdib_rotulo_separacion(b, sizeof b, e->desplEstribosIguales.dl, (int16_t)opc->formato3.unidad,
                                 (int16_t)opc->formato3.decimales);
        palabra_aux s{b, 0.};
        vfont_longitud_texto(b, opc->texto_s7.alto, opc->texto_s7.alto_08, 0, &s.longitud);
        pal.push_back(s);
    }
}

static void be_UneTextos(const barraest_t *be, std::vector<palabra_aux> &pal)
{
    // Joins neighbouring words in repeated passes until a pass joins nothing. After a join the
    // index moves on, so the new line is tried again only in the next pass. Widths 1, 1, 1 in a
    // zone of 4 become 2, 1 and then 3. The test is strict: words that fill the width exactly stay
    // apart.
    const double long_disponible = x_der(be) - x_izq(be);
    ASERTO(long_disponible > 0.0);
    BOOL unido = CIERTO;
    while (unido && pal.size() > 1) {
        unido = FALSO;
        for (size_t i = 0; i + 1 < pal.size(); i++) {
            if (pal[i].longitud + pal[i + 1].longitud < long_disponible) {
                pal[i].texto += pal[i + 1].texto;
                pal[i].longitud += pal[i + 1].longitud;
                pal.erase(pal.begin() + (long)i + 1);
                unido = CIERTO;
            }
        }
    }
}

static void be_CreaTextos(barraest_t *be)
{
    // The texts must have been emptied beforehand, since new lines are added to the array and old
    // ones would stay beside them. Sets without stirrups or options, or with a text height that is
    // not positive, get no text.
    ASERTO(arr_GetNumElementos(be->textos) == 0);
    const opc_portico_t *opc = opc_de(be);
    if (opc == NULL || be->port_estribo->numEstribosIguales == 0 || !(opc->texto_s7.alto > 0.0)) return;
    std::vector<auxtexto> grupos;
    be_AgrupaTextos(be, grupos);
    std::vector<palabra_aux> pal;
    be_ComponeTextos(be, grupos, pal);
    be_UneTextos(be, pal);
    const double h = opc->texto_s7.alto, x = (x_izq(be) + x_der(be)) / 2.;
    Zona2D *zona = zona_de(be);
    for (size_t i = 0; i < pal.size(); i++) {
        // The first line gets the greatest height. With three lines and h = 0.25 they stand 0.50,
        // 0.25 and 0 above the band's height, so the block grows upwards.
        const double y = est_GetY(be->estport) + h * (double)(pal.size() - 1 - i);
        palabra_t *w = pal_Crear(pal[i].texto.c_str(), x, y, 2, h, opc->texto_s7.alto_08, FALSO, NULL);
        // The joined width replaces the word's own one, so that the rectangle put into the zone
        // includes the room added for positions.
        w->longitud = pal[i].longitud;
        if (zona != NULL && w->longitud > 0.0)
            w->indice = Zona2D_AnyadePoligono(zona, com_PoligonoTexto(x, y, 2, h, w->longitud, 1., 0.));
        arr_AnyadirPuntero(be->textos, w);
    }
}

void be_VaciaTextos(barraest_t *be)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return;
    Zona2D *zona = zona_de(be);
    for (uint32_t i = 0; i < arr_GetNumElementos(be->textos); i++) {
        palabra_t *w = (palabra_t *)arr_GetPuntero(be->textos, i);
        // The rectangle lives in the band's zone, so it is removed there before the word is freed.
        // The index is then cleared and pal_Destruir gets no zone, as nothing is left to remove.
        // The zone must therefore still exist when an object is emptied or destroyed.
        if (w->indice != PAL_SIN_INDICE && zona != NULL) Zona2D_BorraPoligono(zona, w->indice);
        w->indice = PAL_SIN_INDICE;
        pal_Destruir(w, NULL);
        arr_SetPuntero(be->textos, i, NULL);
    }
    arr_Reducir(be->textos, 0);
    rec_Vacia(be->lim_textos);
}

static Plg2D *rectangulo(const barraest_t *be, const palabra_t *w)
{
    // The polygon belongs to the zone and must not be freed by the user of this function. NULL
    // means that there is no zone or that the line has no rectangle in it.
    Zona2D *zona = zona_de(be);
    return zona != NULL && w->indice != PAL_SIN_INDICE ? Zona2D_GetPoligono(zona, w->indice) : NULL;
}

/* ---------------------------------------------------------------- limits */

static void be_CalculaLimites(barraest_t *be)
{
    // Rebuilds both boxes from nothing, so it has to run after shapes and texts are in place.
    // Parts without shapes or rectangles leave their box empty.
    rec_Vacia(be->lim_estribos);
    for (uint32_t i = 0; i < arr_GetNumElementos(be->barras); i++) {
        const array_t *pl = (const array_t *)arr_GetPuntero(be->barras, i);
        for (uint32_t j = 0; j < arr_GetNumElementos(pl); j++) {
            double x, y;
            arr_GetPunto2D(pl, j, &x, &y);
            rec_AmpliaConPunto(be->lim_estribos, x, y);
        }
    }
    // The stored shapes are those of the first stirrup, so the box is stretched to the last one.
    // With 5 stirrups at 0.003 the right side moves by 4 * 0.003 = 0.012.
    if (rec_Inicializado(be->lim_estribos) && be->port_estribo->numEstribosIguales > 1)
        rec_AmpliaConPunto(be->lim_estribos,
                           be->lim_estribos->xmax + (be->port_estribo->numEstribosIguales - 1) * be->desp_estribos,
                           be->lim_estribos->ymax);
    rec_Vacia(be->lim_textos);
    for (uint32_t i = 0; i < arr_GetNumElementos(be->textos); i++) {
        Plg2D *plg = rectangulo(be, (const palabra_t *)arr_GetPuntero(be->textos, i));
        if (plg != NULL) rec_AmpliaConRectangulo(be->lim_textos, Plg2D_GetLimites(plg));
    }
}

/* ---------------------------------------------------------------- life cycle */

barraest_t *be_Crear(struct estribos_t *estport, uint32_t ind)
{
    ASERTO_PUNTERO(estport);
    const dib_bandas_t *bandas = estport != NULL ? est_GetPortico(estport) : NULL;
    // The set is looked up in the frame and only pointed to, so the frame must outlive the object.
    // Without band, frame or set nothing is allocated and NULL is returned.
    struct estribo *estribo = bandas != NULL && bandas->port != NULL ? vig_estribo_portico(bandas->port, ind) : NULL;
    ASERTO_PUNTERO(estribo);
    if (estribo == NULL) return NULL;
    ASERTO(s_be_ultimo_id < UINT32_MAX);
    barraest_t *be = new barraest_t{};
    be->id = s_be_ultimo_id < UINT32_MAX ? s_be_ultimo_id++ : UINT32_MAX;
    be->estport = estport;
    be->port_estribo = estribo;
    be->barras = arr_Crear(0, elem_PUNTERO, 0);
    be->textos = arr_Crear(0, elem_PUNTERO, 0);
    be->lim_textos = lim_crea();
    be->lim_estribos = lim_crea();
    be->marca = -1;
    const int32_t d = div_de(be);
    const struct tramo *t = vig_tramo_portico(bandas->port, estribo->viga);
    // The origin is the span's vertex in the drawing plus the span's own offset, scaled. If the
    // span or its vertex can't be found, x0 and y0 stay 0.
    if (t != NULL && bandas->vertices != NULL && estribo->viga < arr_GetNumElementos(bandas->vertices)) {
        double xv = 0., yv = 0.;
        arr_GetPunto2D(bandas->vertices, estribo->viga, &xv, &yv);
        be->x0 = xv + t->despOrigen.dl / d;
        be->y0 = yv + t->despOrigen.dz / d;
    }
    ASERTO(estribo->numEstribosIguales > 0);
    ASERTO(ES_MAYOR_CERO(estribo->desplEstribosIguales.dl));
    // An object is still returned for a set without stirrups or with no positive spacing. It has
    // empty arrays and boxes and a zero spacing, and the access functions work on it.
    if (estribo->numEstribosIguales == 0 || !ES_MAYOR_CERO(estribo->desplEstribosIguales.dl)) return be;
    be->desp_estribos = estribo->desplEstribosIguales.dl / d;
    const double W = (estribo->dl_ext - estribo->dl_org) / d;
    // Compares the zone's width with the length the stirrups cover. For W = 0.060, 5 stirrups and
    // a spacing of 0.014 the rest is 0.060 - 0.056 = 0.004, well inside the two spacings allowed.
    const double error = W - (estribo->numEstribosIguales - 1) * be->desp_estribos;
    ASERTO(ES_MENOR_IGUAL(std::fabs(error), be->desp_estribos * 2.0));
    be_CreaPoligonales(be);
    // The order matters: texts need a zone of positive width to be joined into lines, and the
    // boxes are measured from the finished shapes and texts.
    if (ES_MAYOR_CERO(W)) be_CreaTextos(be);
    be_CalculaLimites(be);
    return be;
}

void be_Destruir(barraest_t *be)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return;
    // The contents go first, because both calls walk the arrays and empty the boxes that are freed
    // after them. The stirrup set is left alone, since it belongs to the frame.
    be_VaciaPoligonales(be);
    be_VaciaTextos(be);
    arr_Destruir(be->barras);
    arr_Destruir(be->textos);
    lim_libera(be->lim_textos);
    lim_libera(be->lim_estribos);
    delete be;
}

void be_MarcaModificado(barraest_t *be)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return;
    // The texts stay, so the set can still be read in the drawing. The flag is written into the
    // frame's set, where be_Dibujar takes it up when it chooses the colour.
    be_VaciaPoligonales(be);
    be->port_estribo->sin_solucion = CIERTO;
}

/* ---------------------------------------------------------------- access */

struct estribo *be_GetEstribo(const barraest_t *be)
{
    ASERTO_PUNTERO(be);
    return be != NULL ? be->port_estribo : NULL;
}

uint32_t be_GetId(const barraest_t *be)
{
    ASERTO_PUNTERO(be);
    return be != NULL ? be->id : UINT32_MAX;
}

double be_GetSeparacion(const barraest_t *be)
{
    ASERTO_PUNTERO(be);
    return be != NULL ? be->desp_estribos : 0.0;
}

uint16_t be_GetNumEstribos(const barraest_t *be)
{
    ASERTO_PUNTERO(be);
    return be != NULL ? be->port_estribo->numEstribosIguales : 0;
}

uint16_t be_GetViga(const barraest_t *be)
{
    ASERTO_PUNTERO(be);
    return be != NULL ? be->port_estribo->viga : 0;
}

void be_GetCercosRamas(const barraest_t *be, uint16_t *num_cercos, uint16_t *cant_cercos, uint16_t *num_ramas,
                       uint16_t *cant_ramas, uint16_t *ind_diam)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return;
    const struct estribo *e = be->port_estribo;
    // Each output is optional: a null pointer skips that value. With a null object none of them is
    // written, so the caller's variables keep what they held.
    if (num_cercos != NULL) *num_cercos = e->num_cercos;
    if (cant_cercos != NULL) *cant_cercos = e->cant_cercos;
    if (num_ramas != NULL) *num_ramas = e->num_ramas;
    if (cant_ramas != NULL) *cant_ramas = e->cant_ramas;
    if (ind_diam != NULL) *ind_diam = e->ind_diam;
}

int32_t be_GetMarca(const barraest_t *be)
{
    ASERTO_PUNTERO(be);
    return be != NULL ? be->marca : -1;
}

void be_SetMarca(barraest_t *be, int32_t marca)
{
    ASERTO_PUNTERO(be);
    if (be != NULL) be->marca = marca;
}

uint32_t be_GetNumTextos(const barraest_t *be)
{
    ASERTO_PUNTERO(be);
    return be != NULL ? arr_GetNumElementos(be->textos) : 0;
}

const palabra_t *be_GetTexto(const barraest_t *be, uint32_t i)
{
    ASERTO_PUNTERO(be);
    if (be == NULL || i >= arr_GetNumElementos(be->textos)) return NULL;
    return (const palabra_t *)arr_GetPuntero(be->textos, i);
}

const struct limites_t *be_GetLimites(const barraest_t *be, int16_t tipo)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return NULL;
    // Hands out the object's own box, not a copy. Its values change with later edits or moves, and
    // it is gone after be_Destruir.
    switch (tipo) {
    case BE_LIMITES_TEXTOS: return be->lim_textos;
    case BE_LIMITES_ESTRIBOS: return be->lim_estribos;
    default: ERROR_INTERNO(); return NULL;
    }
}

double be_GetXZona(const barraest_t *be, int16_t tipo)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return 0.0;
    switch (tipo) {
    case BE_X_INICIO: return x_izq(be);
    case BE_X_CENTRO: return be->x0 + (be->port_estribo->dl_org + be->port_estribo->dl_ext) / 2. / div_de(be);
    case BE_X_FIN: return x_der(be);
    default: ERROR_INTERNO(); return 0.0;
    }
}

BOOL be_TieneFormas(const barraest_t *be)
{
    ASERTO_PUNTERO(be);
    return be != NULL && be->port_estribo->numBarras > 0 && be->port_estribo->barra != NULL;
}

double be_GetXEstribo(const barraest_t *be, int16_t tipo)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return 0.0;
    double dl = 0.;
    // The shapes give the abscissa of the first stirrup, which need not be the start of the zone.
    // The rest is counted from there: x1 = 10 with 5 stirrups at 0.02 puts the middle at 10.04 and
    // the last one at 10.08.
    if (!be_TieneFormas(be) || !vig_punto_medio_estribo(be->port_estribo, &dl, NULL, NULL))
        return be_GetXZona(be, tipo);   // no shapes: the zone's ends
    ASERTO(ES_MAYOR_IGUAL(dl, be->port_estribo->dl_org) && ES_MENOR_IGUAL(dl, be->port_estribo->dl_ext));
    const double x1 = be->x0 + dl / div_de(be);
    const double total = (be->port_estribo->numEstribosIguales - 1) * be->desp_estribos;
    switch (tipo) {
    case BE_X_INICIO: return x1;
    case BE_X_CENTRO: return x1 + total / 2.;
    case BE_X_FIN: return x1 + total;
    default: ERROR_INTERNO(); return 0.0;
    }
}

BOOL be_ContieneX(const barraest_t *be, double x)
{
    ASERTO_PUNTERO(be);
    return be != NULL && ES_MENOR_IGUAL(x_izq(be), x) && ES_MENOR_IGUAL(x, x_der(be));
}

/* ---------------------------------------------------------------- moves and drawing */

void be_DesplazaTextos(barraest_t *be, double dy)
{
    ASERTO_PUNTERO(be);
    if (be == NULL || dy == 0.0) return;
    Zona2D *zona = zona_de(be);
    for (uint32_t i = 0; i < arr_GetNumElementos(be->textos); i++) {
        palabra_t *w = (palabra_t *)arr_GetPuntero(be->textos, i);
        // Word, zone rectangle and text box hold the height separately, so all three must move by
        // the same dy. Otherwise overlap tests would answer for the old place.
        w->y += dy;
        Plg2D *plg = zona != NULL && w->indice != PAL_SIN_INDICE ? Zona2D_ModificaPoligono(zona, w->indice) : NULL;
        if (plg != NULL) Plg2D_Traslada(plg, 0.0, dy);
    }
    if (rec_Inicializado(be->lim_textos)) rec_Desplaza(be->lim_textos, 0.0, dy);
}

static void dibuja_polilinea(vplan_salida_t *salida, const array_t *pl, double dx)
{
    // Written as j + 1 < n because the count is unsigned; n - 1 would wrap round for an empty
    // polyline.
    for (uint32_t j = 0; j + 1 < arr_GetNumElementos(pl); j++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(pl, j, &x1, &y1);
        arr_GetPunto2D(pl, j + 1, &x2, &y2);
        vplan_linea(salida, x1 + dx, y1, x2 + dx, y2);
    }
}

void be_Dibujar(barraest_t *be, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return;
    const dib_bandas_t *bandas = est_GetPortico(be->estport);
    opc_portico_t *opc = bandas != NULL ? bandas->opc : NULL;
    if (opc == NULL) return;
    // A null clip means that everything is drawn. Shapes and texts are tested apart, since the
    // texts may lie in view while the stirrups are outside it, or the reverse.
    const BOOL ve_estribos = clip == NULL || rec_SeSolapan(be->lim_estribos, clip);
    const BOOL ve_textos = clip == NULL || rec_SeSolapan(be->lim_textos, clip);
    if (!ve_estribos && !ve_textos) return;
    const struct estribo *e = be->port_estribo;
    if (est_MuestraEstribos(be->estport) && ve_estribos && arr_GetNumElementos(be->barras) > 0) {
        dcpcapa_activa_capa(salida, &opc->capas[11]);
        com_PonColorEstado(opc->editando, FALSO, e->sin_solucion, e->modificado, salida);
        for (uint32_t i = 0; i < arr_GetNumElementos(be->barras); i++) {
            const array_t *pl = (const array_t *)arr_GetPuntero(be->barras, i);
            // Copy k is drawn k spacings to the right, so the stored shape appears in place for k
            // = 0. A count of zero still draws it once.
            for (uint16_t k = 0; k < (e->numEstribosIguales > 0 ? e->numEstribosIguales : 1); k++)
                dibuja_polilinea(salida, pl, k * be->desp_estribos);
        }
    }
    if (ve_textos) {
        dcpcapa_activa_capa(salida, &opc->capas[12]);
        com_PonColorEstado(opc->editando, FALSO, e->sin_solucion, e->modificado, salida);
        for (uint32_t i = 0; i < arr_GetNumElementos(be->textos); i++) {
            const palabra_t *w = (const palabra_t *)arr_GetPuntero(be->textos, i);
            vplan_texto_con_campo(salida, w->texto, w->x, w->y, w->justi, opc->texto_s7.alto, opc->texto_s7.alto_08,
                                  1., 0., 0);
        }
    }
}

/* ---------------------------------------------------------------- order and overlaps */

int be_Compara(const barraest_t *a, const barraest_t *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return 0;
    const struct estribo *ea = a->port_estribo, *eb = b->port_estribo;
    // Orders by span, then start, then end of the zone, with exact comparisons so that sorting
    // stays consistent. Two different objects equal in all three are an internal error, as one
    // zone would then hold two sets.
    if (ea->viga != eb->viga) return ea->viga < eb->viga ? -1 : 1;
    if (ea->dl_org != eb->dl_org) return ea->dl_org < eb->dl_org ? -1 : 1;
    if (ea->dl_ext != eb->dl_ext) return ea->dl_ext < eb->dl_ext ? -1 : 1;
    if (a != b) ERROR_INTERNO();
    return 0;
}

BOOL be_SolapaPoligono(const barraest_t *be, Plg2D *plg)
{
    ASERTO_PUNTERO(be);
    ASERTO_PUNTERO(plg);
    if (be == NULL || plg == NULL) return FALSO;
    // Only the rectangles of the text lines are tested; the stirrup shapes do not count as an
    // overlap here.
    for (uint32_t i = 0; i < arr_GetNumElementos(be->textos); i++) {
        Plg2D *r = rectangulo(be, (const palabra_t *)arr_GetPuntero(be->textos, i));
        if (r != NULL && Plg2D_SeCortan(r, plg)) return CIERTO;
    }
    return FALSO;
}

BOOL be_SeSolapan(const barraest_t *a, const barraest_t *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    ASERTO(a->estport == b->estport);
    // The boxes rule out most pairs cheaply, and only then is each text rectangle of b tested
    // against those of a. An object without text rectangles has an empty box and overlaps nothing.
    if (!rec_Inicializado(a->lim_textos) || !rec_Inicializado(b->lim_textos) ||
        !rec_SeSolapan(a->lim_textos, b->lim_textos))
        return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(b->textos); i++) {
        Plg2D *r = rectangulo(b, (const palabra_t *)arr_GetPuntero(b->textos, i));
        if (r != NULL && be_SolapaPoligono(a, r)) return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- changes */

// Lays the set anew over [dl_org, dl_ext] at spacing sep with the layout.
static void redefine(barraest_t *be, double sep, double dl_org, double dl_ext, uint16_t nc, uint16_t cc, uint16_t nr,
                     uint16_t cr, uint16_t diam)
{
    struct estribo *e = be->port_estribo;
    // The count is taken before anything is emptied or written. Texts must be gone before
    // be_CreaTextos runs again, and the set must be rewritten before the texts are, since they are
    // composed from it. The shapes are not rebuilt here.
    const uint16_t n = cuenta_estribos(e, dl_org, dl_ext, sep);
    ASERTO(n > 0);
    be_VaciaPoligonales(be);
    be_VaciaTextos(be);
    if (n > 0) vig_redefine_estribo(e, FALSO, n, sep, e->viga, dl_org, dl_ext, nc, cc, nr, cr, diam);
    // Read back from the set and not taken from sep, so the object agrees with the frame also when
    // n was 0 and the set was not rewritten.
    be->desp_estribos = e->desplEstribosIguales.dl / div_de(be);
    if (ES_MAYOR_CERO(x_der(be) - x_izq(be))) be_CreaTextos(be);
    be_CalculaLimites(be);
}

BOOL be_CambiaSeparacion(barraest_t *be, double separacion, uint16_t num_cercos, uint16_t cant_cercos,
                         uint16_t num_ramas, uint16_t cant_ramas, uint16_t ind_diam)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return FALSO;
    const struct estribo *e = be->port_estribo;
    const double sep_escal = separacion / div_de(be), xizq = x_izq(be), xder = x_der(be);
    ASERTO(ES_MENOR_IGUAL(sep_escal, xder - xizq));
    ASERTO(separacion > 0.0);
    if (!(separacion > 0.0)) return FALSO;
    // The spacing comes in metres and is compared in drawing units: 0.15 at a scale of 50 is
    // 0.003. FALSO tells the caller that nothing was touched; a spacing that is not positive gives
    // the same answer.
    if (SON_IGUALES(sep_escal, be->desp_estribos) && num_cercos == e->num_cercos && cant_cercos == e->cant_cercos &&
        num_ramas == e->num_ramas && cant_ramas == e->cant_ramas && ind_diam == e->ind_diam)
        return FALSO;
    redefine(be, separacion, e->dl_org, e->dl_ext, num_cercos, cant_cercos, num_ramas, cant_ramas, ind_diam);
    return CIERTO;
}

void be_CambiaExtremo(barraest_t *be, double desp, BOOL izquierdo)
{
    ASERTO_PUNTERO(be);
    if (be == NULL) return;
    const struct estribo *e = be->port_estribo;
    double org = e->dl_org, ext = e->dl_ext;
    // The move comes in drawing units and the set keeps metres, so it is multiplied by the scale:
    // 0.01 at a scale of 50 moves the end by 0.5. Ends that would meet or cross leave the set
    // unchanged.
    if (izquierdo)
        org += desp * div_de(be);
    else
        ext += desp * div_de(be);
    ASERTO(org < ext);
    if (!(org < ext)) return;
    // The set's present values are passed by value, so redefine may overwrite the same set while
    // it still works with them.
    redefine(be, e->desplEstribosIguales.dl, org, ext, e->num_cercos, e->cant_cercos, e->num_ramas, e->cant_ramas,
             e->ind_diam);
}
