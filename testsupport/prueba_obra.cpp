// prueba_obra.cpp - fakes of the subsystems the job record holds.
#include "prueba_obra.h"

#include <cstring>

#include <cstdio>
#include <map>
#include <vector>

#include "cpant.h"
#include "geoobra.h"
#include "obracond.h"
#include "obragrup.h"
#include "velkfile.h"
#include "velkspy.h"
#include "velkstr.h"


static int s_vivos = 0;

int prueba_obra_vivos(void) { return s_vivos; }
void prueba_obra_nace(void) { s_vivos++; }
void prueba_obra_muere(void) { s_vivos--; }

// The fixture's state of the combination stand-ins (prueba_acciones.cpp),
// here so that a test on the real services does not pull those in.
std::vector<prueba_hipotesis_t> prueba_hipotesis;
static int s_grupos_cmb[9] = {0};
void prueba_grupos_cmb(int tipo, int n)
{
    if (tipo >= 0 && tipo < 9) s_grupos_cmb[tipo] = n;
}
int prueba_grupos_cmb_de(int tipo) { return tipo >= 0 && tipo < 9 ? s_grupos_cmb[tipo] : 0; }

template <typename T> static T *nuevo(void)
{
    s_vivos++;
    return (T *)mem_calloc(1, sizeof(T));
}

template <typename T> static void libera(T *p)
{
    if (p == NULL) return;
    s_vivos--;
    mem_free(p);
}

// --- base plates ---
datancl_t *prueba_placa(void) { return nuevo<datancl_t>(); }
datancl_t *datancl_defecto(const descpiez_t *) { return nuevo<datancl_t>(); }
void datancl_libera(datancl_t *d) { libera(d); }

// --- pieces ---
static descpiez_t *pieza(int tipo, double L, double R, double B, double T)
{
    descpiez_t *p = nuevo<descpiez_t>();
    p->tipo = tipo;
    p->L = L;
    p->R = R;
    p->B = B;
    p->T = T;
    return p;
}
descpiez_t *descpiez_crea_rectangulo(double b, double h) { return pieza(DESCPIEZ_RECTANGULO, b / 2, b / 2, h / 2, h / 2); }
descpiez_t *descpiez_crea_circulo(double d) { return pieza(DESCPIEZ_CIRCULO, d / 2, d / 2, d / 2, d / 2); }
descpiez_t *prueba_pieza_metalica(double L, double R, double B, double T) { return pieza(DESCPIEZ_METALICA, L, R, B, T); }
int descpiez_tipo(const descpiez_t *p) { return p->tipo; }
descpiez_t *descpiez_copia(const descpiez_t *p, array_t *) { return pieza(p->tipo, p->L, p->R, p->B, p->T); }
void descpiez_libera(descpiez_t *p, array_t *, int) { libera(p); }
void descpiez_extension(const descpiez_t *p, array_t *, double *L, double *R, double *B, double *T)
{
    *L = p->L;
    *R = p->R;
    *B = p->B;
    *T = p->T;
}

// --- pieces and plates under code changes ---
void descpiez_cambia_norma_hormigon(descpiez_t *p, BOOL *avisado)
{
    if (p != NULL && p->tipo == DESCPIEZ_METALICA && !*avisado) *avisado = CIERTO;
}
void descpiez_cambia_acero_lam(descpiez_t *p, BOOL *avisado)
{
    if (p != NULL && p->tipo == DESCPIEZ_METALICA && !*avisado) *avisado = CIERTO;
}
datancl_t *datancl_copia(const datancl_t *d)
{
    datancl_t *c = nuevo<datancl_t>();
    *c = *d;
    return c;
}
void datancl_cambia_acero_lam(datancl_t *d, BOOL *avisado)
{
    d->valor++;
    *avisado = CIERTO;
}
// The plate reaches prueba_margen_placa beyond the piece on every side.
double prueba_margen_placa = 0.1;
void datancl_extension_arranque(const descpiez_t *p, const void *, array_t *, int, const datancl_t *, const void *, double *L,
                                double *R, double *B, double *T)
{
    *L = p->L + prueba_margen_placa;
    *R = p->R + prueba_margen_placa;
    *B = p->B + prueba_margen_placa;
    *T = p->T + prueba_margen_placa;
}

// --- slab reinforcement options: the real file, its writes counted ---
static int s_grabaciones_losas = 0;
static void cuenta_grabacion(const char *, const char *destino)
{
    if (destino != NULL && strstr(destino, "OPCLOSAS") != NULL) s_grabaciones_losas++;
}
void prueba_opciones_losas(int32_t norma, double longitud_maxima)
{
    fich_pon_gancho_sustitucion(cuenta_grabacion);
    tablaArm_t t;
    tabarmlo_inicializa(&t, norma);
    t.longitud_maxima = longitud_maxima;
    tabarmlo_graba_opciones(&t, norma);
}
tablaArm_t prueba_opciones_losas_guardadas(int32_t norma)
{
    tablaArm_t t;
    tabarmlo_inicializa(&t, norma);
    return t;
}
int prueba_grabaciones_opciones_losas(void) { return s_grabaciones_losas; }

// --- walls subsystem ---

void cotpant_libera(geo_t *geo, void *, void *)
{
    if (geo->pdatos != NULL && geo->ganchos != NULL && geo->ganchos->libera != NULL) geo->ganchos->libera(geo->pdatos);
    for (uint16_t s = 0; s < geo->SegBase.numero; s++) {
        void *d = geo->SegBase.lista[s].datos;
        if (d != NULL && geo->SegBase.ganchos != NULL && geo->SegBase.ganchos->libera != NULL) geo->SegBase.ganchos->libera(d);
    }
    if (geo->SegBase.lista != NULL) mem_free(geo->SegBase.lista);
    if (geo->PunBase.lista != NULL) mem_free(geo->PunBase.lista);
    int32_t tipo = geo->tipo;
    memset(geo, 0, sizeof *geo);
    geo->tipo = tipo;
    cgeo_reenlaza(geo);
}
void cotpant_mueve(geo_t *d, geo_t *o, void *, void *, obra_t *)
{
    *d = *o;
    cgeo_reenlaza(d);
    int32_t tipo = o->tipo;
    memset(o, 0, sizeof *o);
    o->tipo = tipo;
    cgeo_reenlaza(o);
}

// An absolute point at (x, y).
static void pon_xy(cota_punto_t *q, double x, double y)
{
    memset(q, 0, sizeof *q);
    q->tipo = COTA_COORD;
    q->coord.puntox = q->coord.puntoy = cota_punto_nulo();
    q->coord.incrx = x;
    q->coord.incry = y;
}

void prueba_geo_pantalla(geo_t *geo, const double (*xy)[2], uint16_t puntos, const uint16_t (*tramos)[2],
                         uint16_t numTramos, uint16_t izq, uint16_t der, void *pantalla)
{
    memset(geo, 0, sizeof *geo);
    geo->tipo = 0;
    geo->ganchos = &cpant_ganchos_pantalla;
    geo->pdatos = pantalla;
    geo->PunBase.numero = puntos;
    geo->PunBase.lista = (cota_punto_t *)mem_calloc(puntos, sizeof(cota_punto_t));
    for (uint16_t i = 0; i < puntos; i++) pon_xy(&geo->PunBase.lista[i], xy[i][0], xy[i][1]);
    geo->PunBase.primerNivel = geo->PunBase.ultimoNivel = USHRT_MAX;
    geo->nivelesCalculados = CIERTO;
    geo->SegBase.ganchos = &cpant_ganchos_anchos;
    geo->SegBase.numero = numTramos;
    geo->SegBase.lista = numTramos > 0 ? (cota_segmento_t *)mem_calloc(numTramos, sizeof(cota_segmento_t)) : NULL;
    uint16_t n = pantalla != NULL ? ((pantalla_t *)pantalla)->numPlantas : 0;
    for (uint16_t s = 0; s < numTramos; s++) {
        geo->SegBase.lista[s].origen = cota_ref(tramos[s][0], CIERTO);
        geo->SegBase.lista[s].extremo = cota_ref(tramos[s][1], CIERTO);
        geo->SegBase.lista[s].datos = cpant_crea_anchos(n, izq, der);
    }
    cgeo_reenlaza(geo);
}

void prueba_pantalla_recta(obra_t *obra, const char *nombre, double x1, double x2, double y, uint16_t gpi,
                           uint16_t gpf)
{
    void *d = NULL;
    cpant_crea_pantalla(&d, obra);
    pantalla_t *pt = (pantalla_t *)d;
    pt->gpi = gpi;
    pt->gpf = gpf;
    cad_libera(pt->nombre);
    pt->nombre = cad_duplica(nombre);
    obra_plantas_de_grupos(obra, gpi, gpf, &pt->primeraPlanta, &pt->numPlantas);
    const double xy[2][2] = {{x1, y}, {x2, y}};
    const uint16_t tramos[1][2] = {{0, 1}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 2, tramos, 1, 150, 150, pt);
    const uint16_t tipo = obra->pantallas->numGeoTipo;
    geo_pon_tipo(obra->pantallas, tipo, &g, obra);
    geoUsada_t u;
    obra_pantusada_defecto(obra, &u);
    u.geoTipo = tipo;
    obra_inserta_pantusada(obra, &u, prueba_anyade_punto(obra->puntos, 0, 0));
    obra_libera_geousada(obra, &u);
}

// --- column-entry mode ---
const char *pilar_ref_defecto(void) { return "P1"; }
BOOL prueba_descalcula_no_disponible = FALSO;
void dgcalc_borra_calculo(obra_t *obra)
{
    if (prueba_descalcula_no_disponible) return;   // as where the service is missing
    if (obra->con_resultados) obra_libera_resultados(obra);
    if (obra->calculada) obra_libera_calculo(obra);
}

// --- points: memberships and segments on the real records ---
uint16_t prueba_anyade_punto(cota_puntos_t *p, double x, double y, int32_t tipo, char direccion)
{
    uint16_t n = p->PunBase.numero;
    p->PunBase.lista = (cota_punto_t *)mem_realloc(p->PunBase.lista, (n + 1) * sizeof(cota_punto_t));
    cota_punto_t *q = &p->PunBase.lista[n];
    memset(q, 0, sizeof *q);
    q->tipo = tipo;
    if (tipo == COTA_HORVER) {
        q->horver.punto = cota_punto_nulo();
        q->horver.HoV = direccion;
        q->horver.incr = direccion == 'H' ? y : x;
    } else {
        q->tipo = COTA_COORD;
        q->coord.puntox = q->coord.puntoy = cota_punto_nulo();
        q->coord.incrx = x;
        q->coord.incry = y;
    }
    q->asoc = p->numAsoc > 0 ? (BOOL *)mem_calloc(p->numAsoc, sizeof(BOOL)) : NULL;
    p->PunBase.numero++;
    return n;
}
uint16_t prueba_anyade_segmento(cota_puntos_t *p, uint16_t asoc, cota_ref_t origen, cota_ref_t extremo)
{
    const BOOL de_base = asoc == USHRT_MAX ? CIERTO : FALSO;
    cota_segmentos_t *s = cota_segmentos(de_base, asoc, p);
    s->lista = (cota_segmento_t *)mem_realloc(s->lista, (s->numero + 1) * sizeof(cota_segmento_t));
    cota_segmento_t *sg = &s->lista[s->numero];
    sg->origen = origen;
    sg->extremo = extremo;
    sg->datos = NULL;
    sg->asoc = de_base && p->numAsoc > 0 ? (BOOL *)mem_calloc(p->numAsoc, sizeof(BOOL)) : NULL;
    return s->numero++;
}
bool prueba_punto_asociado(cota_puntos_t *p, uint16_t punto, uint16_t asoc)
{
    return punto < p->PunBase.numero && asoc < p->numAsoc && p->PunBase.lista[punto].asoc != NULL &&
           p->PunBase.lista[punto].asoc[asoc] != 0;
}
static void marca(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p, BOOL valor)
{
    if (punto >= p->PunBase.numero || p->PunBase.lista[punto].asoc == NULL) return;
    for (uint16_t k = a; k <= b && k < p->numAsoc; k++) p->PunBase.lista[punto].asoc[k] = valor;
}
void cota_asocia_punto(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p) { marca(punto, a, b, p, CIERTO); }
void cota_desasocia_punto(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p) { marca(punto, a, b, p, FALSO); }
void cota_cambia_grupos_punto(uint16_t punto, uint16_t gi, uint16_t gf, uint16_t ni, uint16_t nf, cota_puntos_t *p)
{
    cota_desasocia_punto(punto, gi, gf, p);
    cota_asocia_punto(punto, ni, nf, p);
}
static bool usa(const cota_segmentos_t &s, cota_ref_t r)
{
    for (uint16_t k = 0; k < s.numero; k++)
        if (cota_mismo_punto(s.lista[k].origen, r) || cota_mismo_punto(s.lista[k].extremo, r)) return true;
    return false;
}
static void baja_refs(cota_segmentos_t &s, cota_ref_t r)
{
    for (uint16_t k = 0; k < s.numero; k++) {
        if (s.lista[k].origen.base == r.base && s.lista[k].origen.ind > r.ind) s.lista[k].origen.ind--;
        if (s.lista[k].extremo.base == r.base && s.lista[k].extremo.ind > r.ind) s.lista[k].extremo.ind--;
    }
}
static int s_puntos_asoc_borrados = 0;
int prueba_puntos_asoc_borrados(void) { return s_puntos_asoc_borrados; }
BOOL cota_borra_punto_libre(cota_ref_t r, uint16_t asoc, cota_puntos_t *p)
{
    if (!r.base) {
        if (asoc < p->numAsoc && usa(p->SegAsoc[asoc], r)) return FALSO;
        s_puntos_asoc_borrados++;
        return CIERTO;
    }
    if (usa(p->SegBase, r)) return FALSO;
    for (uint16_t a = 0; a < p->numAsoc; a++)
        if (usa(p->SegAsoc[a], r)) return FALSO;
    uint16_t ind = r.ind;
    if (ind >= p->PunBase.numero) return FALSO;
    if (p->PunBase.lista[ind].asoc != NULL) mem_free(p->PunBase.lista[ind].asoc);
    memmove(&p->PunBase.lista[ind], &p->PunBase.lista[ind + 1], (p->PunBase.numero - ind - 1) * sizeof(cota_punto_t));
    if (--p->PunBase.numero == 0) {
        mem_free(p->PunBase.lista);
        p->PunBase.lista = NULL;
    }
    baja_refs(p->SegBase, r);
    for (uint16_t a = 0; a < p->numAsoc; a++) baja_refs(p->SegAsoc[a], r);
    return CIERTO;
}

// --- the records of other subsystems in the main job file ---
// Each fake's stored form begins with its own u16 version where the real
// one's does (from the job file version the real one takes it), then the
// fake's fields; an older job file gives the same fields without it.
#include "arrayfich.h"
#include "empter.h"
#include "entpil.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"

int prueba_cotas_superiores = 0, prueba_conversiones_perfiles = 0;

void (*prueba_durante_fichero)(void) = NULL;

// Profile series: as the job file holds them, a presence byte, then a u32
// count and a name each (the series are their names).
array_t *serperf_lee_series(FILE *f)
{
    if (!bin_lee_bool(f)) return NULL;
    uint32_t n = bin_lee_ulong(f);
    rest_exige(f, 2u * (uint64_t)n);
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(a, bin_lee_cadena(f));
    return a;
}
void serperf_graba_series(const array_t *series, FILE *f)
{
    bin_graba_bool(series != NULL ? CIERTO : FALSO, f);
    if (series == NULL) return;
    uint32_t n = arr_GetNumElementos(series);
    bin_graba_ulong(n, f);
    for (uint32_t i = 0; i < n; i++) bin_graba_cadena((const char *)arr_GetPuntero(series, i), f);
}
void serperf_libera(void *serie) { cad_libera((char *)serie); }
// Old profile tables: u16 count of tables (none: NULL).
struct tablas_perfiles_antiguas_t {
    uint16_t n;
};
tablas_perfiles_antiguas_t *antperf_lee_tablas(FILE *f, int, array_t **)
{
    uint16_t n = bin_lee_ushort(f);
    if (n == 0) return NULL;
    tablas_perfiles_antiguas_t *t = nuevo<tablas_perfiles_antiguas_t>();
    t->n = n;
    return t;
}
void antperf_convierte_perfiles_antiguos(tablas_perfiles_antiguas_t *t, array_t **, void (*mostrar)(const char *))
{
    prueba_conversiones_perfiles++;
    if (mostrar != NULL) mostrar("PERFILES.TXT");
    libera(t);
}

// Geometry: kind, data through its hooks, associations, points, segments
// (ends and data through the segment hooks), levels.
void cota_graba_geometria(const geo_t *g, FILE *f)
{
    bin_graba_long(g->tipo, f);
    bin_graba_bool(g->pdatos != NULL ? CIERTO : FALSO, f);
    if (g->pdatos != NULL) g->ganchos->graba(g->pdatos, f);
    bin_graba_ushort(g->numAsoc, f);
    bin_graba_ushort(g->PunBase.numero, f);
    for (uint16_t i = 0; i < g->PunBase.numero; i++) {
        bin_graba_long(g->PunBase.lista[i].tipo, f);
        const cota_punto_t *q = &g->PunBase.lista[i];
        double x = 0.0, y = 0.0;
        if (q->tipo != COTA_HORVER) cota_xy_punto(i, &g->PunBase, &x, &y);
        bin_graba_char(q->tipo == COTA_HORVER ? q->horver.HoV : '\0', f);
        bin_graba_double(x, f);
        bin_graba_double(y, f);
    }
    bin_graba_ushort(g->SegBase.numero, f);
    for (uint16_t s = 0; s < g->SegBase.numero; s++) {
        const cota_segmento_t *sg = &g->SegBase.lista[s];
        bin_graba_ulong((sg->origen.base ? 65536u : 0u) + sg->origen.ind, f);
        bin_graba_ulong((sg->extremo.base ? 65536u : 0u) + sg->extremo.ind, f);
        bin_graba_bool(sg->datos != NULL ? CIERTO : FALSO, f);
        if (sg->datos != NULL) g->SegBase.ganchos->graba(sg->datos, f);
    }
    bin_graba_ushort(g->numNiveles, f);
    bin_graba_bool(g->nivelesCalculados ? CIERTO : FALSO, f);
}
void cota_lee_geometria(geo_t *g, const void *ganchos_datos, const void *ganchos_segmentos, obra_t *obra, FILE *f,
                        uint16_t)
{
    g->ganchos = (const cota_ganchos_t *)ganchos_datos;
    g->SegBase.ganchos = (const cota_ganchos_t *)ganchos_segmentos;
    g->tipo = bin_lee_long(f);
    if (bin_lee_bool(f)) {
        if (g->ganchos->crea != NULL) g->ganchos->crea(&g->pdatos, obra);   // the holder the data are read into
        g->ganchos->lee(&g->pdatos, f);
    }
    g->numAsoc = bin_lee_ushort(f);
    uint16_t n = bin_lee_ushort(f);
    rest_exige(f, 21u * n);
    g->PunBase.numero = n;
    g->PunBase.lista = n > 0 ? (cota_punto_t *)mem_calloc(n, sizeof(cota_punto_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        int32_t tipo = bin_lee_long(f);
        char hov = bin_lee_char(f);
        double x = bin_lee_double(f), y = bin_lee_double(f);
        pon_xy(&g->PunBase.lista[i], x, y);
        if (tipo == COTA_HORVER) {
            g->PunBase.lista[i].tipo = COTA_HORVER;
            g->PunBase.lista[i].horver.punto = cota_punto_nulo();
            g->PunBase.lista[i].horver.HoV = hov;
        }
    }
    uint16_t ns = bin_lee_ushort(f);
    rest_exige(f, 9u * ns);
    g->SegBase.numero = ns;
    g->SegBase.lista = ns > 0 ? (cota_segmento_t *)mem_calloc(ns, sizeof(cota_segmento_t)) : NULL;
    for (uint16_t s = 0; s < ns; s++) {
        cota_segmento_t *sg = &g->SegBase.lista[s];
        uint32_t o = bin_lee_ulong(f), e = bin_lee_ulong(f);
        sg->origen = cota_ref((uint16_t)o, o >= 65536u ? CIERTO : FALSO);
        sg->extremo = cota_ref((uint16_t)e, e >= 65536u ? CIERTO : FALSO);
        if (bin_lee_bool(f)) g->SegBase.ganchos->lee(&sg->datos, f);
    }
    g->numNiveles = bin_lee_ushort(f);
    g->nivelesCalculados = bin_lee_bool(f);
    cgeo_reenlaza(g);
}

// The column-entry drawing's top level: only counted.
void obra_recuerda_cota_superior(obra_t *) { prueba_cotas_superiores++; }
void obra_actualiza_cota_superior(obra_t *) {}
