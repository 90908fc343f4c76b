// prueba_obra.cpp - fakes of the subsystems the job record holds.
#include "prueba_obra.h"

#include <cstring>

#include <cstdio>
#include <map>
#include <vector>

#include "cpant.h"
#include "velkfile.h"
#include "velkspy.h"
#include "velkstr.h"

void prueba_libera_interno_puntos(cota_puntos_t *p);
static void asocia_insertada(cota_puntos_t *p, uint16_t nueva);
static void asocia_borrada(cota_puntos_t *p, uint16_t asoc);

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

// --- point set ---
void cota_inicia_puntos(cota_puntos_t *p, int16_t, void *, int16_t, const cota_operaciones_t *operaciones, void *captura,
                        void *datos_app, void *propietario)
{
    memset(p, 0, sizeof *p);
    p->operaciones = operaciones;
    p->captura = captura;
    p->datos_app = datos_app;
    p->propietario = propietario;
    s_vivos++;
}
void cota_vacia_puntos(cota_puntos_t *p, void *, void *)
{
    if (p->PunAsoc != NULL) mem_free(p->PunAsoc);
    if (p->niveles != NULL) mem_free(p->niveles);
    if (p->PunBase.lista != NULL) mem_free(p->PunBase.lista);
    p->PunAsoc = NULL;
    p->niveles = NULL;
    p->PunBase.lista = NULL;
    p->numAsoc = p->numNiveles = p->PunBase.numero = 0;
    prueba_libera_interno_puntos(p);
    s_vivos--;
}
// Levels [desde, desde+n) made room for (n > 0) or removed (n < 0).
static void mueve_niveles(cota_puntos_t *p, uint16_t desde, int n)
{
    uint16_t nuevo_num = (uint16_t)(p->numNiveles + n);
    double *v = nuevo_num > 0 ? (double *)mem_calloc(nuevo_num, sizeof(double)) : NULL;
    for (uint16_t i = 0, j = 0; i < p->numNiveles; i++) {
        if (n < 0 && i >= desde && i < desde - n) continue;
        if (n > 0 && i == desde) j += n;
        v[j++] = p->niveles[i];
    }
    if (p->niveles != NULL) mem_free(p->niveles);
    p->niveles = v;
    p->numNiveles = nuevo_num;
}
static void renumera_asocs(cota_puntos_t *p)
{
    // Each association keeps its number of levels; the first starts at 0.
    uint16_t sig = 0;
    for (uint16_t a = 0; a < p->numAsoc; a++) {
        uint16_t n = p->PunAsoc[a].ultimoNivel - p->PunAsoc[a].primerNivel;
        p->PunAsoc[a].primerNivel = sig;
        p->PunAsoc[a].ultimoNivel = sig + n;
        sig = sig + n + 1;
    }
}
void cota_inserta_asoc(uint16_t abajo, uint16_t numNiveles, cota_puntos_t *p, int16_t)
{
    uint16_t desde = abajo == 0 ? 0 : p->PunAsoc[abajo - 1].ultimoNivel + 1;
    cota_asoc_t *a = (cota_asoc_t *)mem_calloc(p->numAsoc + 1, sizeof(cota_asoc_t));
    for (uint16_t i = 0, j = 0; i <= p->numAsoc; i++) {
        if (i == abajo) {
            a[i].primerNivel = 0;
            a[i].ultimoNivel = numNiveles - 1;
        } else {
            a[i] = p->PunAsoc[j++];
        }
    }
    if (p->PunAsoc != NULL) mem_free(p->PunAsoc);
    p->PunAsoc = a;
    p->numAsoc++;
    mueve_niveles(p, desde, numNiveles);
    renumera_asocs(p);
    asocia_insertada(p, abajo);
}
void cota_borra_asoc(uint16_t asoc, cota_puntos_t *p)
{
    asocia_borrada(p, asoc);
    cota_asoc_t x = p->PunAsoc[asoc];
    mueve_niveles(p, x.primerNivel, -(int)(x.ultimoNivel - x.primerNivel + 1));
    for (uint16_t i = asoc; i + 1 < p->numAsoc; i++) p->PunAsoc[i] = p->PunAsoc[i + 1];
    p->numAsoc--;
    renumera_asocs(p);
}
void cota_suma_niveles_asoc(cota_puntos_t *p, uint16_t asoc, uint16_t n)
{
    mueve_niveles(p, p->PunAsoc[asoc].ultimoNivel + 1, n);
    p->PunAsoc[asoc].ultimoNivel += n;
    renumera_asocs(p);
}
void cota_resta_niveles_asoc(cota_puntos_t *p, uint16_t asoc, uint16_t n)
{
    mueve_niveles(p, p->PunAsoc[asoc].ultimoNivel + 1 - n, -(int)n);
    p->PunAsoc[asoc].ultimoNivel -= n;
    renumera_asocs(p);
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

void cgeo_reenlaza(geo_t *geo) { geo->SegBase.puntos = &geo->PunBase; }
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

void prueba_geo_pantalla(geo_t *geo, const double (*xy)[2], uint16_t puntos, const uint16_t (*tramos)[2],
                         uint16_t numTramos, uint16_t izq, uint16_t der, void *pantalla)
{
    memset(geo, 0, sizeof *geo);
    geo->tipo = 0;
    geo->ganchos = &cpant_ganchos_pantalla;
    geo->pdatos = pantalla;
    geo->PunBase.numero = puntos;
    geo->PunBase.lista = (cota_punto_base_t *)mem_calloc(puntos, sizeof(cota_punto_base_t));
    for (uint16_t i = 0; i < puntos; i++) {
        geo->PunBase.lista[i].x = xy[i][0];
        geo->PunBase.lista[i].y = xy[i][1];
    }
    geo->SegBase.ganchos = &cpant_ganchos_anchos;
    geo->SegBase.numero = numTramos;
    geo->SegBase.lista = numTramos > 0 ? (cota_segmento_t *)mem_calloc(numTramos, sizeof(cota_segmento_t)) : NULL;
    uint16_t n = pantalla != NULL ? ((pantalla_t *)pantalla)->numPlantas : 0;
    for (uint16_t s = 0; s < numTramos; s++) {
        geo->SegBase.lista[s].origen.ind = COTA_REF_BASE + tramos[s][0];
        geo->SegBase.lista[s].extremo.ind = COTA_REF_BASE + tramos[s][1];
        geo->SegBase.lista[s].datos = cpant_crea_anchos(n, izq, der);
    }
    cgeo_reenlaza(geo);
}

// --- column-entry mode ---
const char *pilar_ref_defecto(void) { return "P1"; }
void obra_descalcula(obra_t *obra)
{
    if (obra->con_resultados) obra_libera_resultados(obra);
    if (obra->calculada) obra_libera_calculo(obra);
}

// --- points: memberships and segments kept beside the set ---
struct interno_puntos_t {
    std::vector<std::vector<char>> asoc;       // per base point, per association
    cota_segmentos_t base{};
    std::vector<cota_segmentos_t> segs;        // per association
};
static interno_puntos_t *interno(cota_puntos_t *p)
{
    if (p->interno == NULL) p->interno = new interno_puntos_t();
    interno_puntos_t *i = (interno_puntos_t *)p->interno;
    i->segs.resize(p->numAsoc);
    for (auto &v : i->asoc) v.resize(p->numAsoc, 0);
    i->asoc.resize(p->PunBase.numero, std::vector<char>(p->numAsoc, 0));
    return i;
}
static void libera_segmentos(cota_segmentos_t *s)
{
    if (s->lista != NULL) mem_free(s->lista);
    s->lista = NULL;
    s->numero = 0;
}
void prueba_libera_interno_puntos(cota_puntos_t *p)
{
    interno_puntos_t *i = (interno_puntos_t *)p->interno;
    if (i == NULL) return;
    libera_segmentos(&i->base);
    for (auto &s : i->segs) libera_segmentos(&s);
    delete i;
    p->interno = NULL;
}
uint16_t prueba_anyade_punto(cota_puntos_t *p, double x, double y, int32_t tipo, char direccion)
{
    interno(p);
    uint16_t n = p->PunBase.numero;
    p->PunBase.lista = (cota_punto_base_t *)mem_realloc(p->PunBase.lista, (n + 1) * sizeof(cota_punto_base_t));
    p->PunBase.lista[n].tipo = tipo;
    p->PunBase.lista[n].direccion = direccion;
    p->PunBase.lista[n].x = x;
    p->PunBase.lista[n].y = y;
    p->PunBase.numero++;
    interno(p);
    return n;
}
uint16_t prueba_anyade_segmento(cota_puntos_t *p, uint16_t asoc, uint32_t origen, uint32_t extremo)
{
    cota_segmentos_t *s = cota_segmentos(asoc == USHRT_MAX ? CIERTO : FALSO, asoc, p);
    s->lista = (cota_segmento_t *)mem_realloc(s->lista, (s->numero + 1) * sizeof(cota_segmento_t));
    s->lista[s->numero].origen.ind = origen;
    s->lista[s->numero].extremo.ind = extremo;
    s->lista[s->numero].datos = NULL;
    return s->numero++;
}
bool prueba_punto_asociado(cota_puntos_t *p, uint16_t punto, uint16_t asoc)
{
    interno_puntos_t *i = interno(p);
    return punto < i->asoc.size() && asoc < i->asoc[punto].size() && i->asoc[punto][asoc] != 0;
}
void cota_asocia_punto(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p)
{
    interno_puntos_t *i = interno(p);
    for (uint16_t k = a; k <= b && punto < i->asoc.size() && k < p->numAsoc; k++) i->asoc[punto][k] = 1;
}
void cota_desasocia_punto(uint16_t punto, uint16_t a, uint16_t b, cota_puntos_t *p)
{
    interno_puntos_t *i = interno(p);
    for (uint16_t k = a; k <= b && punto < i->asoc.size() && k < p->numAsoc; k++) i->asoc[punto][k] = 0;
}
void cota_cambia_grupos_punto(uint16_t punto, uint16_t gi, uint16_t gf, uint16_t ni, uint16_t nf, cota_puntos_t *p)
{
    cota_desasocia_punto(punto, gi, gf, p);
    cota_asocia_punto(punto, ni, nf, p);
}
void cota_xy_punto(uint16_t ind, const cota_lista_puntos_t *l, double *x, double *y)
{
    *x = ind < l->numero ? l->lista[ind].x : 0.0;
    *y = ind < l->numero ? l->lista[ind].y : 0.0;
}
void cota_xy_punto_asoc(uint32_t r, const cota_lista_puntos_t *l, double *x, double *y)
{
    cota_xy_punto((uint16_t)(r >= COTA_REF_BASE ? r - COTA_REF_BASE : r), l, x, y);
}
cota_segmentos_t *cota_segmentos(BOOL de_base, uint16_t asoc, cota_puntos_t *p)
{
    interno_puntos_t *i = interno(p);
    if (de_base) return &i->base;
    return asoc < i->segs.size() ? &i->segs[asoc] : NULL;
}
void cota_borra_segmento(uint16_t seg, BOOL, uint16_t, cota_segmentos_t *s)
{
    memmove(&s->lista[seg], &s->lista[seg + 1], (s->numero - seg - 1) * sizeof(cota_segmento_t));
    if (--s->numero == 0) libera_segmentos(s);
}
static bool usa(const cota_segmentos_t &s, uint32_t r)
{
    for (uint16_t k = 0; k < s.numero; k++)
        if (s.lista[k].origen.ind == r || s.lista[k].extremo.ind == r) return true;
    return false;
}
static void baja_refs(cota_segmentos_t &s, uint32_t r)
{
    for (uint16_t k = 0; k < s.numero; k++) {
        if (s.lista[k].origen.ind > r) s.lista[k].origen.ind--;
        if (s.lista[k].extremo.ind > r) s.lista[k].extremo.ind--;
    }
}
static int s_puntos_asoc_borrados = 0;
int prueba_puntos_asoc_borrados(void) { return s_puntos_asoc_borrados; }
BOOL cota_borra_punto_libre(uint32_t r, uint16_t asoc, cota_puntos_t *p)
{
    interno_puntos_t *i = interno(p);
    if (r < COTA_REF_BASE) {
        if (asoc < i->segs.size() && usa(i->segs[asoc], r)) return FALSO;
        s_puntos_asoc_borrados++;
        return CIERTO;
    }
    if (usa(i->base, r)) return FALSO;
    for (auto &s : i->segs)
        if (usa(s, r)) return FALSO;
    uint16_t ind = (uint16_t)(r - COTA_REF_BASE);
    if (ind >= p->PunBase.numero) return FALSO;
    memmove(&p->PunBase.lista[ind], &p->PunBase.lista[ind + 1], (p->PunBase.numero - ind - 1) * sizeof(cota_punto_base_t));
    p->PunBase.numero--;
    i->asoc.erase(i->asoc.begin() + ind);
    baja_refs(i->base, r);
    for (auto &s : i->segs) baja_refs(s, r);
    return CIERTO;
}

// A new association is marked on a point marked on both its neighbours (it
// falls inside an element's range), and gets no segments.
static void asocia_insertada(cota_puntos_t *p, uint16_t nueva)
{
    if (p->interno == NULL) return;
    interno_puntos_t *i = (interno_puntos_t *)p->interno;
    for (auto &v : i->asoc) {
        bool abajo = nueva >= 1 && nueva - 1 < (int)v.size() && v[nueva - 1];
        bool arriba = nueva < v.size() && v[nueva];
        v.insert(v.begin() + std::min<size_t>(nueva, v.size()), abajo && arriba ? 1 : 0);
    }
    i->segs.insert(i->segs.begin() + std::min<size_t>(nueva, i->segs.size()), cota_segmentos_t{});
    interno(p);
}
static void asocia_borrada(cota_puntos_t *p, uint16_t asoc)
{
    if (p->interno == NULL) return;
    interno_puntos_t *i = (interno_puntos_t *)p->interno;
    for (auto &v : i->asoc)
        if (asoc < v.size()) v.erase(v.begin() + asoc);
    if (asoc < i->segs.size()) {
        libera_segmentos(&i->segs[asoc]);
        i->segs.erase(i->segs.begin() + asoc);
    }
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

// Point set: points (kind, direction, x, y), associations, levels, then a
// membership flag per point and association.
void cota_graba_puntos(const cota_puntos_t *p, FILE *f)
{
    cota_puntos_t *pp = const_cast<cota_puntos_t *>(p);
    bin_graba_ushort(p->PunBase.numero, f);
    for (uint16_t i = 0; i < p->PunBase.numero; i++) {
        const cota_punto_base_t *b = &p->PunBase.lista[i];
        bin_graba_long(b->tipo, f);
        bin_graba_char(b->direccion, f);
        bin_graba_double(b->x, f);
        bin_graba_double(b->y, f);
    }
    bin_graba_ushort(p->numAsoc, f);
    for (uint16_t a = 0; a < p->numAsoc; a++) {
        bin_graba_ushort(p->PunAsoc[a].primerNivel, f);
        bin_graba_ushort(p->PunAsoc[a].ultimoNivel, f);
    }
    bin_graba_ushort(p->numNiveles, f);
    for (uint16_t n = 0; n < p->numNiveles; n++) bin_graba_double(p->niveles[n], f);
    for (uint16_t i = 0; i < p->PunBase.numero; i++)
        for (uint16_t a = 0; a < p->numAsoc; a++) bin_graba_bool(prueba_punto_asociado(pp, i, a) ? CIERTO : FALSO, f);
}
void cota_lee_puntos(cota_puntos_t *p, FILE *f, uint16_t)
{
    s_vivos++;   // the set lives again
    uint16_t n = bin_lee_ushort(f);
    rest_exige(f, 21u * n);
    p->PunBase.numero = n;
    p->PunBase.lista = n > 0 ? (cota_punto_base_t *)mem_calloc(n, sizeof(cota_punto_base_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        cota_punto_base_t *b = &p->PunBase.lista[i];
        b->tipo = bin_lee_long(f);
        b->direccion = bin_lee_char(f);
        b->x = bin_lee_double(f);
        b->y = bin_lee_double(f);
    }
    uint16_t na = bin_lee_ushort(f);
    rest_exige(f, 4u * na);
    p->numAsoc = na;
    p->PunAsoc = na > 0 ? (cota_asoc_t *)mem_calloc(na, sizeof(cota_asoc_t)) : NULL;
    for (uint16_t a = 0; a < na; a++) {
        p->PunAsoc[a].primerNivel = bin_lee_ushort(f);
        p->PunAsoc[a].ultimoNivel = bin_lee_ushort(f);
    }
    uint16_t nn = bin_lee_ushort(f);
    rest_exige(f, 8u * nn);
    p->numNiveles = nn;
    p->niveles = nn > 0 ? (double *)mem_calloc(nn, sizeof(double)) : NULL;
    for (uint16_t k = 0; k < nn; k++) p->niveles[k] = bin_lee_double(f);
    rest_exige(f, (uint64_t)n * na);
    interno_puntos_t *in = interno(p);
    for (uint16_t i = 0; i < n; i++)
        for (uint16_t a = 0; a < na; a++) in->asoc[i][a] = bin_lee_bool(f) ? 1 : 0;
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
        bin_graba_char(g->PunBase.lista[i].direccion, f);
        bin_graba_double(g->PunBase.lista[i].x, f);
        bin_graba_double(g->PunBase.lista[i].y, f);
    }
    bin_graba_ushort(g->SegBase.numero, f);
    for (uint16_t s = 0; s < g->SegBase.numero; s++) {
        const cota_segmento_t *sg = &g->SegBase.lista[s];
        bin_graba_ulong(sg->origen.ind, f);
        bin_graba_ulong(sg->extremo.ind, f);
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
    g->PunBase.lista = n > 0 ? (cota_punto_base_t *)mem_calloc(n, sizeof(cota_punto_base_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        g->PunBase.lista[i].tipo = bin_lee_long(f);
        g->PunBase.lista[i].direccion = bin_lee_char(f);
        g->PunBase.lista[i].x = bin_lee_double(f);
        g->PunBase.lista[i].y = bin_lee_double(f);
    }
    uint16_t ns = bin_lee_ushort(f);
    rest_exige(f, 9u * ns);
    g->SegBase.numero = ns;
    g->SegBase.lista = ns > 0 ? (cota_segmento_t *)mem_calloc(ns, sizeof(cota_segmento_t)) : NULL;
    for (uint16_t s = 0; s < ns; s++) {
        cota_segmento_t *sg = &g->SegBase.lista[s];
        sg->origen.ind = bin_lee_ulong(f);
        sg->extremo.ind = bin_lee_ulong(f);
        if (bin_lee_bool(f)) g->SegBase.ganchos->lee(&sg->datos, f);
    }
    g->numNiveles = bin_lee_ushort(f);
    g->nivelesCalculados = bin_lee_bool(f);
    cgeo_reenlaza(g);
}

// The column-entry drawing's top level: only counted.
void obra_recuerda_cota_superior(obra_t *) { prueba_cotas_superiores++; }
void obra_actualiza_cota_superior(obra_t *) {}
