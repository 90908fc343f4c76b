// bigpilar.cpp - column records of a floor group, their outline geometry
// and their name labels (see bigpilar.h).
//
// Every query on a real column goes through its column line in the job
// (vdefObra, glpilar.h); the per-floor record of a record is that of the
// storey arriving at its floor from below, or the first one at the floor
// where the column starts.
//
// Not built: bp_piezamet_area_maxima, the largest designed member over a
// column's span results.  A span result keeps its designed profile, not a
// member, and the member made from a profile (pzmetopr_pieza_con_perfil)
// belongs to the steel-member library, which this version does not hold
// (its slot among the column-design services stays empty).  Until then
// bp_piezamet_de_planta leaves nace and conResultados unused and gives the
// per-floor piece's own member, so a steel column is measured by it.
//
// Mended: a steel column above its start was placed with the member's
// centroid offset taken the wrong way (the middle of the section put at
// the axis plus the offset instead of minus it), so a channel or an angle
// was drawn off its place by twice the offset and its centre disagreed
// with the job's; the middle of the section is the axis less the offset.
//
// Readings:
//   - the point-in-outline test follows its cross-product rule as written:
//     on the counter-clockwise outlines a point on a side signs as the
//     interior does (inside even without tolerance); on a clockwise one it
//     is outside unless the tolerance skips the side;
//   - a placed label's box is centred on the given point, as the placement
//     rule and bp_punto_rotulo's centring say (its corner is not at it).
#include "bigpilar.h"
#include "indplan.h"

#include <cfloat>
#include <cmath>

#include "apoyo.h"
#include "circulo.h"
#include "defectos.h"
#include "geoobra.h"
#include "glpilar.h"
#include "obragrup.h"
#include "obramat.h"
#include "obrapil.h"
#include "piezas.h"
#include "pzmetcal.h"
#include "pzmetopr.h"
#include "pilares.h"
#include "placas.h"
#include "planta.h"
#include "progvar.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "vfont.h"
#include "viga.h"

#define MODULO_FUENTE "bigpilar (ceGEN)"

#define BP_TOL_CONTIENE 0.00005

static float s_alturaRotulo = -1.f;   // until set, the defaults' line 39

/* ---------------------------------------------------------------- making and freeing */

static double redondea3(double v)
{
    return (v >= 0 ? floor(v * 1000. + 0.5) : ceil(v * 1000. - 0.5)) / 1000.;
}

static const void *res_placa(const pilar_t *pilar)
{
    return pilar->result != NULL ? pilar->result->res_placa_anclaje : NULL;
}

// The base plate's extents about the column axis at the start floor.
static void anchos_placa(const planta_pilar_t *pl, const pilar_t *pilar, double *xi, double *xf, double *yi, double *yf)
{
    dibancl_anchos_anclaje(pl->pieza, NULL, obra_datos_acero(&vdefObra), CIERTO, pilar->dat_placa_anclaje,
                           (const resancl_t *)res_placa(pilar), xi, xf, yi, yf);
}

bigpilar_t *bp_crea(poligono_t *poligono, uint16_t glpilar, int16_t nplanta)
{
    ASERTO(nplanta >= 0);
    bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
    ASERTO(bp);
    if (bp == NULL)
        return NULL;
    bp->pilarOpantalla = 0;
    bp->poligono = poligono;
    bp->glpilar = glpilar;
    bp->posRotulo = 0;
    bp->nplanta = (int16_t)(nplanta - 1);
    bp->dimx = bp->dimy = bp->angulo = 0.;
    const pilar_t *pilar = gl_pilar(glpilar);
    if (pilar == NULL || pilar->numPlantas == 0)
        return bp;
    const int s = nplanta - 1, P = pilar->primeraPlanta;
    const BOOL nace = s == P - 1;
    const uint16_t planta = (uint16_t)(nace ? P : s);
    const planta_pilar_t *pl = bp_pilar_planta(bp);
    if (pl == NULL)
        return bp;   // a floor the line does not reach, reported
    double x = 0., y = 0.;
    obra_centro_pilar_planta(&vdefObra, (uint16_t)(glpilar - 1), planta, &x, &y);
    if (pl->pieza != NULL && descpiez_tipo(pl->pieza) == DESCPIEZ_METALICA) {
        const double a = bp_angulo(bp), c = cos(a), sn = sin(a);
        double ox = 0., oy = 0.;
        if (nace) {
            double xi = 0., xf = 0., yi = 0., yf = 0.;
            anchos_placa(pl, pilar, &xi, &xf, &yi, &yf);
            ox = (xi - xf) / 2.;
            oy = (yi - yf) / 2.;
        } else {
            miembro_metalico_t *m = bp_pieza(bp);
            ASERTO(pzmetopr_seccion_constante(bp_pieza(bp)) == CIERTO);
            double cx = 0., cy = 0., dx = 0., dy = 0.;
            if (m != NULL)
                pzmetcal_propiedades_en_posicion(m, obra_datos_acero(&vdefObra), bp_es_metalt(bp), NULL, 0.0, &cx, &cy, &dx,
                                                 &dy);
            ox = cx;   // the centroid (the axis) seen from the middle of the section
            oy = cy;
        }
        x -= ox * c - oy * sn;
        y -= oy * c + ox * sn;
    }
    double cxval = 0., cyval = 0.;
    obra_centro_geometrico_pilar_planta(&vdefObra, (uint16_t)(glpilar - 1), planta, nace, &cxval, &cyval);
    const double cx = x, cy = y;
    ASERTO(fabs(cx - cxval) < .000001);
    ASERTO(fabs(cy - cyval) < .000001);
    bp->centro.x = x;
    bp->centro.y = y;
    return bp;
}

bigpilar_t *bp_crea_de_pantalla(poligono_t *poligono, uint16_t ind, int16_t nplanta, double x, double y, double dx,
                                double dy, double angulo)
{
    bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
    ASERTO(bp);
    if (bp == NULL)
        return NULL;
    bp->pilarOpantalla = 1;
    bp->poligono = poligono;
    bp->glpilar = ind;
    bp->posRotulo = 0;
    bp->nplanta = (int16_t)(nplanta - 1);
    bp->centro.x = x;
    bp->centro.y = y;
    bp->dimx = dx;
    bp->dimy = dy;
    bp->angulo = angulo;
    return bp;
}

void bp_libera(bigpilar_t *bp)
{
    if (bp == NULL)
        return;
    if (bp->poligono != NULL)
        pg_libera(bp->poligono);
    mem_free(bp);
}

void bp_libera_lista(void *bp)
{
    bp_libera((bigpilar_t *)bp);
}

/* ---------------------------------------------------------------- kind and dimensions */

BOOL bp_es_de_pantalla(const bigpilar_t *bp)
{
    ASERTO(bp);
    return bp != NULL && bp->pilarOpantalla == 1 ? CIERTO : FALSO;
}

uint16_t bp_glpilar(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL)
        return 0;
    ASERTO(bp->pilarOpantalla == 0);
    return bp->glpilar;
}

uint16_t bp_ind_pantalla(const bigpilar_t *bp)
{
    ASERTO(bp && bp->pilarOpantalla == 1);
    return bp != NULL ? (uint16_t)(bp->glpilar - 1) : 0;
}

planta_pilar_t *bp_pilar_planta(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL)
        return NULL;
    ASERTO(bp->pilarOpantalla == 0);
    if (bp->pilarOpantalla != 0)
        return NULL;
    pilar_t *obPilar = gl_pilar(bp->glpilar);
    if (obPilar == NULL)
        return NULL;
    const int np = bp->nplanta == obPilar->primeraPlanta - 1 ? obPilar->primeraPlanta : bp->nplanta;
    const BOOL dentro = (np >= obPilar->primeraPlanta) && (np < obPilar->primeraPlanta + obPilar->numPlantas);
    ASERTO_TEXTO(dentro, "(np >= obPilar->primeraPlanta) && (np < obPilar->primeraPlanta + obPilar->numPlantas)");
    if (!dentro || obPilar->planta == NULL)
        return NULL;
    return &obPilar->planta[np - obPilar->primeraPlanta];
}

// Piece kind of the record's storey; -1 without one.
static int tipo_pieza(const bigpilar_t *bp)
{
    const planta_pilar_t *plPilar = bp_pilar_planta(bp);
    if (plPilar == NULL)
        return -1;
    ASERTO_PUNTERO(plPilar->pieza);
    return plPilar->pieza != NULL ? descpiez_tipo(plPilar->pieza) : -1;
}

int bp_tipo(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL || bp->pilarOpantalla == 1)
        return PIL_RECT;
    switch (tipo_pieza(bp)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: return PIL_RECT;
    case DESCPIEZ_HORMIGON_CIRCULAR: return PIL_CIRC;
    case DESCPIEZ_METALICA: return descpiez_traspuesta(bp_pilar_planta(bp)->pieza) == 1 ? PIL_METALT : PIL_METAL;
    default:
        ERROR_INTERNO();
        return 0;
    }
}

BOOL bp_es_circ(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL || bp->pilarOpantalla == 1)
        return FALSO;
    return tipo_pieza(bp) == DESCPIEZ_HORMIGON_CIRCULAR ? CIERTO : FALSO;
}

BOOL bp_es_rectangular(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL)
        return FALSO;
    return bp->pilarOpantalla == 1 || tipo_pieza(bp) == DESCPIEZ_HORMIGON_RECTANGULAR ? CIERTO : FALSO;
}

BOOL bp_es_metalico(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL || bp->pilarOpantalla == 1)
        return FALSO;
    return tipo_pieza(bp) == DESCPIEZ_METALICA ? CIERTO : FALSO;
}

BOOL bp_es_metalt(const bigpilar_t *bp)
{
    return bp_tipo(bp) == PIL_METALT ? CIERTO : FALSO;
}

double bp_radio(const bigpilar_t *bp)
{
    ASERTO(bp);
    const planta_pilar_t *plPilar = bp != NULL && bp->pilarOpantalla == 0 ? bp_pilar_planta(bp) : NULL;
    const BOOL circular = plPilar != NULL && plPilar->pieza != NULL && descpiez_tipo(plPilar->pieza) == DESCPIEZ_HORMIGON_CIRCULAR;
    ASERTO_TEXTO(circular, "plPilar->pieza->tipo == DESCPIEZ_HORMIGON_CIRCULAR");
    return circular ? descpiez_hdiam(plPilar->pieza) / 2. : 0.;
}

double bp_angulo(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL)
        return 0.;
    if (bp->pilarOpantalla == 0 && progEje == PPREFRONT && bp_es_circ(bp)) {
        if (def_nivel_prueba() != 0)
            aviso_interno("Revision de pilares circulares: angulo de un pilar circular en el modo prefrontal. "
                          "Comunique este caso.", FALSO);
        return bp->angulo;
    }
    if (bp->pilarOpantalla == 1)
        return bp->angulo;
    const pilar_t *p = gl_pilar(bp->glpilar);
    return p != NULL ? p->giro : 0.;
}

void bp_dimensiones_planta(const planta_pilar_t *plPilar, const pilar_t *pilar, BOOL nace, double *dx, double *dy)
{
    ASERTO_PUNTERO(dx);
    ASERTO_PUNTERO(dy);
    ASERTO_PUNTERO(plPilar);
    if (dx == NULL || dy == NULL || plPilar == NULL || pilar == NULL)
        return;
    *dx = *dy = 0.;
    ASERTO_PUNTERO(plPilar->pieza);
    if (plPilar->pieza == NULL)
        return;
    switch (descpiez_tipo(plPilar->pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        *dx = descpiez_hdim_x(plPilar->pieza);
        *dy = descpiez_hdim_y(plPilar->pieza);
        break;
    case DESCPIEZ_METALICA:
        if (nace) {
            double xi = 0., xf = 0., yi = 0., yf = 0.;
            anchos_placa(plPilar, pilar, &xi, &xf, &yi, &yf);
            *dx = xi + xf;
            *dy = yi + yf;
        } else {
            miembro_metalico_t *piezamet = bp_piezamet_de_planta(plPilar, pilar, nace, FALSO);
            ASERTO(pzmetopr_seccion_constante(piezamet) == CIERTO);
            double ox = 0., oy = 0.;
            if (piezamet != NULL)
                pzmetcal_propiedades_en_posicion(piezamet, obra_datos_acero(&vdefObra),
                                                 descpiez_traspuesta(plPilar->pieza), NULL, 0.0, &ox, &oy, dx, dy);
        }
        *dx = redondea3(*dx);
        *dy = redondea3(*dy);
        break;
    default:
        ERROR_INTERNO();
        break;
    }
}

void bp_dimensiones(const bigpilar_t *bp, double *dx, double *dy)
{
    ASERTO_PUNTERO(bp);
    ASERTO_PUNTERO(dx);
    ASERTO_PUNTERO(dy);
    if (bp == NULL || dx == NULL || dy == NULL)
        return;
    *dx = *dy = 0.;
    if (bp->pilarOpantalla == 1) {
        *dx = bp->dimx;
        *dy = bp->dimy;
        return;
    }
    const planta_pilar_t *pl = bp_pilar_planta(bp);
    if (pl != NULL)
        bp_dimensiones_planta(pl, gl_pilar(bp->glpilar), bp_dib(bp) == NACE, dx, dy);
}

miembro_metalico_t *bp_piezamet_de_planta(const planta_pilar_t *plPilar, const pilar_t *obPilar, BOOL nace,
                                          BOOL conResultados)
{
    (void)nace;
    (void)conResultados;
    ASERTO_PUNTERO(plPilar);
    ASERTO_PUNTERO(obPilar);
    if (plPilar == NULL || plPilar->pieza == NULL)
        return NULL;
    return descpiez_piezamet(plPilar->pieza);
}

miembro_metalico_t *bp_pieza(const bigpilar_t *bp)
{
    const int tipo = bp != NULL ? bp_tipo(bp) : -1;
    ASERTO(bp && (bp_tipo(bp) == PIL_METAL || bp_tipo(bp) == PIL_METALT));
    if (tipo != PIL_METAL && tipo != PIL_METALT)
        return NULL;
    return bp_piezamet_de_planta(bp_pilar_planta(bp), gl_pilar(bp->glpilar), bp_dib(bp) == NACE, CIERTO);
}

double bp_area(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL)
        return 0.;
    const int tipo = bp->pilarOpantalla == 1 ? DESCPIEZ_HORMIGON_RECTANGULAR : tipo_pieza(bp);
    switch (tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
    case DESCPIEZ_METALICA:
        return bp->poligono != NULL ? fabs(pg_area(bp->poligono)) : 0.;
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        const double d = 2. * bp_radio(bp);
        return d * (d * M_PI) / 4.;
    }
    default:
        ERROR_INTERNO();
        return 0.;
    }
}

BOOL bp_piezas_iguales(const planta_pilar_t *pi1, const planta_pilar_t *pi2)
{
    ASERTO(pi1 && pi2);
    if (pi1 == NULL || pi2 == NULL)
        return FALSO;
    return descpiez_iguales(pi1->pieza, pi2->pieza);
}

/* ---------------------------------------------------------------- position, name, groups */

punto_t *bp_centro(bigpilar_t *bp)
{
    ASERTO(bp);
    return bp != NULL ? &bp->centro : NULL;
}

void bp_posicion(const bigpilar_t *bp, obra_t *obra, double *x, double *y)
{
    ASERTO(bp);
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (bp == NULL || x == NULL || y == NULL || obra == NULL)
        return;
    *x = *y = 0.;
    const pilar_t *p = gl_pilar(bp->glpilar);
    if (p == NULL)
        return;
    const uint16_t planta = (uint16_t)(bp->nplanta == p->primeraPlanta - 1 ? p->primeraPlanta : bp->nplanta);
    double ex[4], ey[4];
    obra_esquinas_pilar_planta(obra, (uint16_t)(bp->glpilar - 1), planta, ex, ey);
    obra_centro_pilar_planta(obra, (uint16_t)(bp->glpilar - 1), planta, x, y);
}

static const pantUsada_t *pant_usada(const bigpilar_t *bp)
{
    const geoObra_t *g = vdefObra.pantallas;
    if (g == NULL || bp->glpilar == 0 || bp->glpilar > g->numGeoUsadas)
        return NULL;
    return &g->geoUsada[bp->glpilar - 1].pantUsada;
}

const char *bp_nombre(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL)
        return "";
    if (bp->pilarOpantalla == 1) {
        const pantUsada_t *u = pant_usada(bp);
        return u != NULL && u->ref != NULL ? u->ref : "";
    }
    return gl_nombre(bp->glpilar);
}

void bp_grupos(const bigpilar_t *bp, uint16_t *ngi, uint16_t *ngf)
{
    ASERTO(bp && ngi && ngf);
    if (bp == NULL || ngi == NULL || ngf == NULL)
        return;
    if (bp->pilarOpantalla == 1) {
        const pantalla_t *p = bp_pantalla(bp, NULL);
        *ngi = p != NULL ? p->gpi : 0;
        *ngf = p != NULL ? p->gpf : 0;
        return;
    }
    *ngi = gl_grupo_inicial(bp->glpilar);
    *ngf = gl_grupo_final(bp->glpilar);
}

char bp_cimentacion_o_apeo(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL)
        return '\0';
    if (bp->pilarOpantalla == 1) {
        const pantUsada_t *u = pant_usada(bp);
        return u != NULL ? u->cimentacion_o_apeo : '\0';
    }
    return gl_cimentacion_o_apeo(bp->glpilar);
}

uint16_t bp_primera_planta_pantalla(const bigpilar_t *bp)
{
    ASERTO(bp_es_de_pantalla(bp));
    const pantalla_t *p = bp != NULL && bp->pilarOpantalla == 1 ? bp_pantalla(bp, NULL) : NULL;
    return p != NULL ? p->primeraPlanta : 0;
}

double bp_angulo_pantalla(const bigpilar_t *bp)
{
    ASERTO(bp_es_de_pantalla(bp));
    const pantUsada_t *u = bp != NULL && bp->pilarOpantalla == 1 ? pant_usada(bp) : NULL;
    return u != NULL ? u->giro : 0.;
}

pantalla_t *bp_pantalla(const bigpilar_t *bp, const pantUsada_t **pantUsada)
{
    if (pantUsada != NULL)
        *pantUsada = NULL;
    ASERTO(bp);
    if (bp == NULL)
        return NULL;
    ASERTO(bp->pilarOpantalla == 1);
    const BOOL valido = vdefObra.pantallas != NULL && bp->glpilar > 0 && bp->glpilar <= vdefObra.pantallas->numGeoUsadas;
    ASERTO_TEXTO(valido, "bp->glpilar > 0 && bp->glpilar <= vdefObra.pantallas->numGeoUsadas");
    if (bp->pilarOpantalla != 1 || !valido)
        return NULL;
    if (pantUsada != NULL)
        *pantUsada = pant_usada(bp);
    return geo_pantalla_usada(vdefObra.pantallas, (uint16_t)(bp->glpilar - 1));
}

int16_t bp_placa_anclaje(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL || bp->pilarOpantalla == 1)
        return 0;
    const pilar_t *p = gl_pilar(bp->glpilar);
    if (p == NULL || p->dat_placa_anclaje == NULL || bp->nplanta != p->primeraPlanta - 1)
        return 0;
    return (int16_t)datancl_calcular_placa(p->dat_placa_anclaje);
}

poligono_t *bp_poligono(const bigpilar_t *bp)
{
    ASERTO(bp);
    return bp != NULL ? bp->poligono : NULL;
}

void bp_asigna_poligono(poligono_t *pg, bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp != NULL)
        bp->poligono = pg;
}

int bp_dib(const bigpilar_t *bp)
{
    ASERTO(bp);
    if (bp == NULL)
        return CONTINUA;
    const uint16_t ngr = obra_grupo_de_planta(&vdefObra, (uint16_t)(bp->nplanta + 1));
    uint16_t ngi = 0, ngf = 0;
    if (bp->pilarOpantalla == 1) {
        const pantalla_t *p = bp_pantalla(bp, NULL);
        if (p == NULL)
            return CONTINUA;
        if (bp->nplanta == p->primeraPlanta - 1)
            return NACE;
        ngi = p->gpi;
        ngf = p->gpf;
    } else {
        const pilar_t *p = gl_pilar(bp->glpilar);
        if (p == NULL)
            return CONTINUA;
        if (bp->nplanta == p->primeraPlanta - 1)
            return NACE;
        ngi = gl_grupo_inicial(bp->glpilar);
        ngf = gl_grupo_final(bp->glpilar);
    }
    ASERTO(ngr >= ngi && ngr <= ngf);
    return ngr == ngf ? MUERE : CONTINUA;
}

/* ---------------------------------------------------------------- lists */

bigpilar_t *pl_pilar_n(int32_t n, planta_uni_t *pl)
{
    if (n == 0)
        return NULL;
    nodo_lista_t *nodo = pl != NULL && n > 0 && n <= l_longitud(pl_pilares(pl)) ? l_nodo_posicion(n, pl_pilares(pl)) : NULL;
    ASERTO_TEXTO(nodo != NULL, "n");
    return nodo != NULL ? (bigpilar_t *)l_dato(nodo) : NULL;
}

int32_t pl_posicion_pilar(const bigpilar_t *bp, planta_uni_t *pl)
{
    if (bp == NULL)
        return 0;
    nodo_lista_t *nodo = pl != NULL ? l_buscar(l_condicion_igual, (void *)bp, pl_pilares(pl)) : NULL;
    const int32_t n = nodo != NULL ? l_posicion_nodo(nodo, pl_pilares(pl)) : 0;
    ASERTO(n);
    return n;
}

bigpilar_t *bp_de_glpilar(uint16_t glpilar, const lista_t *lbps)
{
    ASERTO(lbps);
    if (lbps == NULL)
        return NULL;
    for (nodo_lista_t *n = l_primero(lbps); n != NULL; n = l_siguiente(n, lbps)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp->pilarOpantalla == 0 && bp->glpilar == glpilar)
            return bp;
    }
    return NULL;
}

// The column support of a beam end is this record.
static BOOL apoya_en(const apoyo_t *ap, const bigpilar_t *bp)
{
    return ap != NULL && ap_tipo(ap) == APO_PILAR && ap_elemento(ap) == bp;
}

lista_t *bp_vigas_apoyadas(const bigpilar_t *bp, const lista_t *vigas)
{
    lista_t *r = l_crear();
    if (vigas == NULL)
        return r;
    if (const std::vector<viga_t *> *en = ipl_vigas_en_pilar(bp, vigas)) {
        for (viga_t *vi : *en) l_insertar_cola(vi, r);
        return r;
    }
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        const uint16_t nt = vi_num_trozos_viga(vi);
        if (nt == 0)
            continue;
        const apoyo_t *org = trv_origen(vi_trozo_viga(0, vi));
        const apoyo_t *ext = trv_extremo(vi_trozo_viga((uint16_t)(nt - 1), vi));
        if (apoya_en(org, bp) || apoya_en(ext, bp))
            l_insertar_cola(vi, r);   // once, whatever its two ends are
    }
    return r;
}

/* ---------------------------------------------------------------- job-wide questions */

BOOL bp_hay_cargas_en_pilares(void)
{
    for (uint16_t i = 0; i < vdefObra.numPilares; i++)
        if (vdefObra.pilar[i].numCargasVert != 0 || vdefObra.pilar[i].numCargasHorz != 0)
            return CIERTO;
    return FALSO;
}

BOOL bp_hay_pilares_metalicos(void)
{
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t *p = &vdefObra.pilar[i];
        for (uint16_t k = 0; k < p->numPlantas; k++)
            if (p->planta[k].pieza != NULL && descpiez_tipo(p->planta[k].pieza) == DESCPIEZ_METALICA)
                return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- outline: corners and extents */

static BOOL es_circulo(const bigpilar_t *bp)
{
    return bp->poligono == NULL;
}

void bp_limites(double *xmin, double *xmax, double *ymin, double *ymax, const bigpilar_t *bp)
{
    ASERTO_TEXTO(bp, "bp");
    *xmin = *ymin = DBL_MAX;
    *xmax = *ymax = -DBL_MAX;
    if (bp == NULL)
        return;
    if (es_circulo(bp)) {
        const double r = bp_radio(bp);
        *xmin = bp->centro.x - r;
        *xmax = bp->centro.x + r;
        *ymin = bp->centro.y - r;
        *ymax = bp->centro.y + r;
        return;
    }
    for (int32_t i = 1; i <= 4 && i <= pg_caras(bp->poligono); i++) {
        const punto_t *v = pg_vertice(i, bp->poligono);
        *xmin = fmin(*xmin, v->x);
        *xmax = fmax(*xmax, v->x);
        *ymin = fmin(*ymin, v->y);
        *ymax = fmax(*ymax, v->y);
    }
}

void bp_esquinas(const bigpilar_t *bp, punto_t esquinas[4])
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL)
        return;
    if (es_circulo(bp)) {
        double x0, x1, y0, y1;
        bp_limites(&x0, &x1, &y0, &y1, bp);
        esquinas[0] = {x0, y0};
        esquinas[1] = {x1, y0};
        esquinas[2] = {x1, y1};
        esquinas[3] = {x0, y1};
        return;
    }
    for (int32_t i = 1; i <= 4; i++) {
        const punto_t *v = i <= pg_caras(bp->poligono) ? pg_vertice(i, bp->poligono) : NULL;
        esquinas[i - 1] = v != NULL ? *v : punto_t{0., 0.};
    }
}

void bp_punto_posicion(const bigpilar_t *bp, int16_t pos, punto_t *p)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL || p == NULL)
        return;
    if (pos == 0)
        pos = 5;
    if (pos == 5) {
        *p = bp->centro;
        return;
    }
    double w, d, a;
    if (es_circulo(bp)) {
        w = d = 2. * bp_radio(bp);
        a = 0.;
    } else {
        bp_dimensiones(bp, &w, &d);
        a = bp_angulo(bp);
    }
    p_cambia_posicion(&bp->centro, 5, w, d, cos(a), sin(a), pos, p);
}

/* ---------------------------------------------------------------- outline: containment */

BOOL bp_contiene_punto_eps(const punto_t *p, const bigpilar_t *bp, double tol)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL || p == NULL)
        return FALSO;
    if (es_circulo(bp)) {
        const double r = bp_radio(bp) + tol;
        return p_dist2(p, &bp->centro) < r * r ? CIERTO : FALSO;
    }
    if (pg_caras(bp->poligono) < 4)
        return FALSO;
    const punto_t *P[4];
    for (int i = 0; i < 4; i++)
        P[i] = pg_vertice(i + 1, bp->poligono);
    int referencia = -1;
    for (int k = 0; k < 4; k++) {
        const punto_t *a = P[(k + 3) % 4], *b = P[k];   // P4->P1 first, then P1->P2, ...
        const double G = (b->y - a->y) * p->x + (a->x - b->x) * p->y + (b->x * a->y - a->x * b->y);
        if (tol != 0. && fabs(G) < tol)
            continue;
        const int s = G > 0 ? 1 : 0;
        if (referencia < 0)
            referencia = s;
        else if (s != referencia)
            return FALSO;
    }
    return CIERTO;
}

BOOL bp_contiene_punto(const punto_t *p, const bigpilar_t *bp)
{
    return bp_contiene_punto_eps(p, bp, 0.);
}

BOOL bp_contiene_punto_tol(const punto_t *p, const bigpilar_t *bp)
{
    return bp_contiene_punto_eps(p, bp, BP_TOL_CONTIENE);
}

BOOL bp_punto_en_contorno(const punto_t *p, const bigpilar_t *bp)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL || p == NULL)
        return FALSO;
    if (es_circulo(bp))
        return cir_punto_en_circunferencia(p, &bp->centro, bp_radio(bp));
    return pg_punto_en_contorno(p, bp->poligono);
}

BOOL bp_es_vertice(const punto_t *p, const bigpilar_t *bp)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL || p == NULL)
        return FALSO;
    ASERTO(!bp_es_circ(bp));
    if (es_circulo(bp))
        return FALSO;
    for (int32_t i = 1; i <= pg_caras(bp->poligono); i++)
        if (p_igual(p, pg_vertice(i, bp->poligono)))
            return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- outline: cuts */

lista_t *bp_contorno(const punto_t *p, const punto_t *q, int16_t recta, const bigpilar_t *bp)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL)
        return l_crear();
    if (es_circulo(bp))
        return cir_corte_recta(p, q, recta ? CIR_RECTA : CIR_SEGMENTO, &bp->centro, bp_radio(bp));
    return pg_cortes(p, q, recta, bp->poligono);
}

BOOL bp_cortado_por_recta(const punto_t *p, const punto_t *q, int16_t recta, const bigpilar_t *bp)
{
    ASERTO(bp != NULL);
    if (bp == NULL)
        return FALSO;
    const double eps = p_cambia_EPS(1e-8);
    lista_t *cortes = bp_contorno(p, q, recta, bp);
    p_cambia_EPS(eps);
    const int32_t n = l_longitud(cortes);
    BOOL cruza = FALSO;
    if (n >= 2) {
        cruza = CIERTO;
    } else if (n == 1 && !recta) {
        const punto_t *c = (const punto_t *)l_cabeza(cortes);
        if (es_circulo(bp)) {
            cruza = (bp_contiene_punto(p, bp) && !bp_punto_en_contorno(p, bp)) ||
                    (bp_contiene_punto(q, bp) && !bp_punto_en_contorno(q, bp));
        } else if (!bp_es_vertice(c, bp)) {
            cruza = CIERTO;
        } else {
            cruza = (!bp_es_vertice(p, bp) && bp_contiene_punto(p, bp)) ||
                    (!bp_es_vertice(q, bp) && bp_contiene_punto(q, bp));
        }
    }
    l_destruir_con_datos((l_destructor_t)p_libera, cortes);
    return cruza;
}

/* ---------------------------------------------------------------- outline: nearest points */

static punto_t *punto_circulo(const bigpilar_t *bp, double theta)
{
    const double r = bp_radio(bp);
    return p_crea(bp->centro.x + r * cos(theta), bp->centro.y + r * sin(theta));
}

static punto_t *vertice_extremo(const punto_t *p, const bigpilar_t *bp, BOOL cercano)
{
    int32_t mejor = 1;
    double d = p_dist2(p, pg_vertice(1, bp->poligono));
    for (int32_t i = 2; i <= 4 && i <= pg_caras(bp->poligono); i++) {
        const double di = p_dist2(p, pg_vertice(i, bp->poligono));
        if (cercano ? di < d : di > d) {
            d = di;
            mejor = i;
        }
    }
    return p_copia(pg_vertice(mejor, bp->poligono));
}

punto_t *bp_punto_mas_cercano(const punto_t *p, const bigpilar_t *bp)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL || p == NULL)
        return NULL;
    if (es_circulo(bp))
        return punto_circulo(bp, p_angulo(&bp->centro, p));
    return vertice_extremo(p, bp, CIERTO);
}

punto_t *bp_punto_mas_lejano(const punto_t *p, const bigpilar_t *bp)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL || p == NULL)
        return NULL;
    if (es_circulo(bp))
        return punto_circulo(bp, p_angulo(p, &bp->centro));
    return vertice_extremo(p, bp, FALSO);
}

void bp_punto_cercano_recta(const bigpilar_t *bp, const punto_t *o, const punto_t *e, const punto_t *ref,
                            double distancia_proxima, punto_t *cercano)
{
    ASERTO_TEXTO(bp, "bp");
    ASERTO_PUNTERO(cercano);
    if (ref != NULL)
        ASERTO(distancia_proxima > 0.);
    else
        ASERTO(distancia_proxima == 0.);
    if (bp == NULL || cercano == NULL)
        return;
    if (es_circulo(bp)) {
        punto_t *p_normal = p_pie_normal(&bp->centro, o, e);
        ASERTO_PUNTERO(p_normal);
        if (p_normal == NULL)
            return;
        lista_t *c = cir_corte_recta(&bp->centro, p_normal, CIR_SEGMENTO, &bp->centro, bp_radio(bp));
        if (!l_vacia(c))
            *cercano = *(punto_t *)l_cabeza(c);
        l_destruir_con_datos((l_destructor_t)p_libera, c);
        p_libera(p_normal);
        return;
    }
    const punto_t *mejor = pg_vertice(1, bp->poligono);
    double dmin = sqrt(r_distancia_normal(mejor, o, e, 1));
    for (int32_t i = 2; i <= pg_caras(bp->poligono); i++) {
        const punto_t *v = pg_vertice(i, bp->poligono);
        const double d = sqrt(r_distancia_normal(v, o, e, 1));
        if (d < dmin - distancia_proxima ||
            (ref != NULL && d >= dmin - distancia_proxima && d < dmin + distancia_proxima &&
             p_dist2(v, ref) < p_dist2(mejor, ref))) {
            mejor = v;
            dmin = d;
        }
    }
    *cercano = *mejor;
}

void bp_proyeccion(const bigpilar_t *bp, const punto_t *ejeO, const punto_t *ejeE, double cos_, double sin_,
                   punto_t *proyeccion[2])
{
    ASERTO_TEXTO(bp, "bp");
    ASERTO_PUNTERO(proyeccion);
    ASERTO(!p_igual(ejeO, ejeE));
    if (bp == NULL || proyeccion == NULL)
        return;
    punto_t a, b;
    if (es_circulo(bp)) {
        const double r = bp_radio(bp);
        a = {bp->centro.x - r * cos_, bp->centro.y - r * sin_};
        b = {bp->centro.x + r * cos_, bp->centro.y + r * sin_};
    } else {
        double umin = DBL_MAX, umax = -DBL_MAX;
        a = b = *pg_vertice(1, bp->poligono);
        for (int32_t i = 1; i <= 4 && i <= pg_caras(bp->poligono); i++) {
            const punto_t *v = pg_vertice(i, bp->poligono);
            double u, w;
            p_cambio_ejes(v->x, v->y, cos_, sin_, &u, &w);
            if (u < umin) { umin = u; a = *v; }
            if (u > umax) { umax = u; b = *v; }
        }
    }
    proyeccion[0] = p_pie_normal(&a, ejeO, ejeE);
    proyeccion[1] = p_pie_normal(&b, ejeO, ejeE);
    ASERTO(proyeccion[0] && proyeccion[1]);
}

/* ---------------------------------------------------------------- labels */

float bp_altura_rotulo(void)
{
    return s_alturaRotulo >= 0.f ? s_alturaRotulo : (float)def_real_linea(39);
}

void bp_asigna_altura_rotulo(float h)
{
    s_alturaRotulo = h;
}

// Width of the name's box: its length in the plot font, h high.
static double ancho_nombre(const bigpilar_t *bp)
{
    const double h = bp_altura_rotulo();
    double l = 0.;
    vfont_longitud_texto(bp_nombre(bp), h, 0.8 * h, 0, &l);
    return l;
}

int8_t bp_rotulo(const bigpilar_t *bp, punto_t *despl)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL)
        return 0;
    if (despl != NULL)
        *despl = bp->desplRotulo;
    return bp->posRotulo;
}

void bp_asigna_rotulo(const punto_t *despl, int8_t pos, bigpilar_t *bp)
{
    const punto_t *p = despl;
    ASERTO(p && bp);
    if (p == NULL || bp == NULL)
        return;
    bp->desplRotulo = *despl;
    bp->posRotulo = pos;
}

BOOL bp_rotulo_visible(const bigpilar_t *bp)
{
    ASERTO_TEXTO(bp, "bp");
    return bp != NULL && bp->posRotulo >= 0 ? CIERTO : FALSO;
}

void bp_copia_rotulos(const lista_t *origen, const lista_t *destino)
{
    ASERTO(origen && destino);
    if (origen == NULL || destino == NULL)
        return;
    lista_t *temporal = NULL;
    if (l_longitud(origen) > l_longitud(destino)) {
        temporal = l_crear();
        for (nodo_lista_t *n = l_primero(origen); n != NULL; n = l_siguiente(n, origen))
            if (((bigpilar_t *)l_dato(n))->pilarOpantalla == 0)
                l_insertar_cola(l_dato(n), temporal);
        origen = temporal;
    }
    ASERTO(l_longitud(origen) == l_longitud(destino));
    nodo_lista_t *a = l_primero(origen), *b = l_primero(destino);
    for (; a != NULL && b != NULL; a = l_siguiente(a, origen), b = l_siguiente(b, destino)) {
        const bigpilar_t *o = (const bigpilar_t *)l_dato(a);
        bigpilar_t *d = (bigpilar_t *)l_dato(b);
        d->desplRotulo = o->desplRotulo;
        d->posRotulo = o->posRotulo;
    }
    if (temporal != NULL)
        l_destruir(temporal);
}

int16_t bp_zona_punto(const punto_t *p, const bigpilar_t *bp, int16_t *tipo_)
{
    ASERTO_TEXTO(bp, "bp");
    int16_t tipo = 0, k = 0;
    if (bp != NULL && p != NULL) {
        punto_t c[4];
        bp_esquinas(bp, c);
        for (int i = 0; i < 4 && tipo == 0; i++) {
            if (p_lado_recta(p, &c[i], &c[(i + 1) % 4]) != 1)
                continue;
            tipo = 1;
            k = (int16_t)i;
            if (p_lado_recta(p, &c[(i + 1) % 4], &c[(i + 2) % 4]) == 1) {
                tipo = 2;
            } else if (i == 0 && p_lado_recta(p, &c[3], &c[0]) == 1) {
                tipo = 2;
                k = 3;
            }
        }
    }
    if (tipo_ != NULL)
        *tipo_ = tipo;
    static const int16_t lados[4] = {2, 6, 8, 4}, esquinas[4] = {3, 9, 7, 1};
    return tipo == 0 ? 5 : tipo == 1 ? lados[k] : esquinas[k];
}

punto_t *bp_coloca_rotulo(punto_t *p, bigpilar_t *bp, BOOL visible, double ancho, double alto)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL || p == NULL) {
        if (p != NULL)
            p_libera(p);
        return bp != NULL ? &bp->desplRotulo : NULL;
    }
    const int16_t pos = bp_zona_punto(p, bp, NULL);
    bp->posRotulo = (int8_t)(visible ? pos : -pos);
    punto_t a;
    bp_punto_posicion(bp, pos, &a);
    if (ancho == 0. && alto == 0.) {
        alto = bp_altura_rotulo();
        ancho = ancho_nombre(bp);
    }
    punto_t t;
    p_cambia_posicion(p, 5, ancho, alto, 1., 0., (int16_t)(10 - pos), &t);
    bp->desplRotulo.x = t.x - a.x;
    bp->desplRotulo.y = t.y - a.y;
    p_libera(p);
    return &bp->desplRotulo;
}

int16_t bp_punto_rotulo(const bigpilar_t *bp, BOOL centrado, punto_t *p)
{
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL || p == NULL)
        return 5;
    int16_t pos = (int16_t)abs(bp->posRotulo);
    if (pos == 0)
        pos = 5;
    bp_punto_posicion(bp, pos, p);
    p->x += bp->desplRotulo.x;
    p->y += bp->desplRotulo.y;
    if (centrado)
        p_cambia_posicion(p, (int16_t)(10 - pos), ancho_nombre(bp), bp_altura_rotulo(), 1., 0., 5, p);
    return (int16_t)(10 - pos);
}

void bp_inicia_rotulo(void *sin_uso, punto_t *p, bigpilar_t *bp)
{
    (void)sin_uso;
    ASERTO_TEXTO(bp, "bp");
    if (bp == NULL)
        return;
    if (p != NULL) {
        bp_coloca_rotulo(p, bp, 1, 0., 0.);
        return;
    }
    double d;
    if (es_circulo(bp)) {
        d = 2. * bp_radio(bp);
    } else {
        double dx;
        bp_dimensiones(bp, &dx, &d);
    }
    bp_coloca_rotulo(p_crea(bp->centro.x, bp->centro.y + bp_altura_rotulo() / 2. + d), bp, 1, 0., 0.);
}
