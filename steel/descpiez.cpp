// descpiez.cpp - the column piece record: creation, checks, copy,
// comparison, extents and the binary form.
//
// The steel member inside a steel piece is reached only through the member
// operations of pzmetstr.h; this module never looks inside it.
#define MODULO_FUENTE "descpiez.c (DESCPIEZ)"

#include "descpiez.h"

#include <cmath>
#include <climits>

#include "defperf.h"
#include "paramsec.h"
#include "pzmetdib.h"
#include "pzmetopr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"

struct hrect_t {
    double ancho_x, ancho_y;
};
struct hcirc_t {
    double diametro;
};
struct metal_t {
    miembro_metalico_t *piezamet;
    BOOL traspuesta;
};

struct descpiez_t {
    int32_t tipo;
    hrect_t *hrect;
    hcirc_t *hcirc;
    metal_t *metal;
    perfil_t *gener;
};

static BOOL dimension_valida(double v) { return 0.001 < v && v < 100.0 ? CIERTO : FALSO; }

static BOOL tipo_generico_valido(uint16_t t)
{
    return t == DEFPERF_REDONDO_MACIZO_GENERICO || t == DEFPERF_RECTANGULO_MACIZO_GENERICO || t == DEFPERF_PERFIL_GENERICO
               ? CIERTO
               : FALSO;
}

BOOL descpiez_integridad(const descpiez_t *pieza, const array_t *series_perfiles)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return FALSO;
    const int n = (pieza->hrect != NULL) + (pieza->hcirc != NULL) + (pieza->metal != NULL) + (pieza->gener != NULL);
    BOOL bien = n == 1 ? CIERTO : FALSO;
    ASERTO(n == 1);
    switch (pieza->tipo) {
    case DESCPIEZ_RECTANGULO:
        ASERTO(pieza->hrect != NULL);
        if (pieza->hrect == NULL) return FALSO;
        ASERTO(dimension_valida(pieza->hrect->ancho_x));
        ASERTO(dimension_valida(pieza->hrect->ancho_y));
        return bien && dimension_valida(pieza->hrect->ancho_x) && dimension_valida(pieza->hrect->ancho_y);
    case DESCPIEZ_CIRCULO:
        ASERTO(pieza->hcirc != NULL);
        if (pieza->hcirc == NULL) return FALSO;
        ASERTO(dimension_valida(pieza->hcirc->diametro));
        return bien && dimension_valida(pieza->hcirc->diametro);
    case DESCPIEZ_METALICA:
        ASERTO(pieza->metal != NULL && pieza->metal->piezamet != NULL);
        return bien && pieza->metal != NULL && pieza->metal->piezamet != NULL;
    case DESCPIEZ_GENERICA:
        ASERTO(pieza->gener != NULL);
        if (pieza->gener == NULL) return FALSO;
        ASERTO(tipo_generico_valido(pieza->gener->tipo_perfil));
        if (series_perfiles != NULL && !descperf_comprueba(pieza->gener, series_perfiles)) bien = FALSO;
        return bien && tipo_generico_valido(pieza->gener->tipo_perfil);
    default:
        ERROR_INTERNO();
        return FALSO;
    }
}

/* ---------------------------------------------------------------- creation and life */

static descpiez_t *nueva(int32_t tipo)
{
    descpiez_t *p = (descpiez_t *)mem_calloc(1, sizeof(descpiez_t));
    p->tipo = tipo;
    return p;
}

descpiez_t *descpiez_crea_rectangulo(double b, double h)
{
    descpiez_t *p = nueva(DESCPIEZ_RECTANGULO);
    p->hrect = (hrect_t *)mem_calloc(1, sizeof(hrect_t));
    p->hrect->ancho_x = b;
    p->hrect->ancho_y = h;
    descpiez_integridad(p, NULL);
    return p;
}

descpiez_t *descpiez_crea_circulo(double diametro)
{
    descpiez_t *p = nueva(DESCPIEZ_CIRCULO);
    p->hcirc = (hcirc_t *)mem_calloc(1, sizeof(hcirc_t));
    p->hcirc->diametro = diametro;
    descpiez_integridad(p, NULL);
    return p;
}

descpiez_t *descpiez_crea_metalica(miembro_metalico_t *pieza, BOOL traspuesta)
{
    descpiez_t *p = nueva(DESCPIEZ_METALICA);
    p->metal = (metal_t *)mem_calloc(1, sizeof(metal_t));
    p->metal->piezamet = pieza;
    p->metal->traspuesta = traspuesta ? CIERTO : FALSO;
    descpiez_integridad(p, NULL);
    return p;
}

descpiez_t *descpiez_crea_generica(uint16_t tipo_perfil, int32_t tipo_datos_perfil, uint16_t indice_serie,
                                   uint16_t indice_perfil, const char *nombre, const array_t *datos,
                                   const array_t *series_perfiles)
{
    descpiez_t *p = nueva(DESCPIEZ_GENERICA);
    p->gener = descperf_crea(tipo_perfil, tipo_datos_perfil, indice_serie, indice_perfil, nombre, datos, series_perfiles);
    descpiez_integridad(p, series_perfiles);
    return p;
}

static descpiez_t *generica_de(const perfil_t *d, const array_t *series_perfiles)
{
    return descpiez_crea_generica(d->tipo_perfil, d->tipo_datos_perfil, d->indice_serie, d->indice_perfil,
                                  d->nombre_perfil_debug, d->datos_perfil, series_perfiles);
}

void descpiez_libera(descpiez_t *pieza, array_t *series_perfiles, int)
{
    if (pieza == NULL) return;
    descpiez_integridad(pieza, series_perfiles);
    if (pieza->hrect != NULL) mem_free(pieza->hrect);
    if (pieza->hcirc != NULL) mem_free(pieza->hcirc);
    if (pieza->metal != NULL) {
        if (pieza->metal->piezamet != NULL) pzmetstr_libera(pieza->metal->piezamet);
        mem_free(pieza->metal);
    }
    if (pieza->gener != NULL) descperf_libera(&pieza->gener);
    mem_free(pieza);
}

descpiez_t *descpiez_copia(const descpiez_t *pieza, array_t *series_perfiles)
{
    if (!descpiez_integridad(pieza, series_perfiles) && pieza == NULL) return NULL;
    switch (pieza->tipo) {
    case DESCPIEZ_RECTANGULO:
        if (pieza->hrect != NULL) return descpiez_crea_rectangulo(pieza->hrect->ancho_x, pieza->hrect->ancho_y);
        break;
    case DESCPIEZ_CIRCULO:
        if (pieza->hcirc != NULL) return descpiez_crea_circulo(pieza->hcirc->diametro);
        break;
    case DESCPIEZ_METALICA:
        if (pieza->metal != NULL && pieza->metal->piezamet != NULL)
            return descpiez_crea_metalica(pzmetstr_copia(pieza->metal->piezamet, series_perfiles), pieza->metal->traspuesta);
        break;
    case DESCPIEZ_GENERICA:
        if (pieza->gener != NULL) return generica_de(pieza->gener, series_perfiles);
        break;
    }
    // A piece that failed its check (and was let through) copies as the
    // smallest valid section rather than as a broken record.
    return descpiez_crea_rectangulo(0.3, 0.3);
}

/* ---------------------------------------------------------------- access */

int descpiez_tipo(const descpiez_t *pieza)
{
    ASERTO_PUNTERO(pieza);
    return pieza != NULL ? pieza->tipo : DESCPIEZ_RECTANGULO;
}

double descpiez_hdim_x(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_RECTANGULO && pieza->hrect != NULL);
    return pieza != NULL && pieza->hrect != NULL ? pieza->hrect->ancho_x : 0.0;
}

double descpiez_hdim_y(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_RECTANGULO && pieza->hrect != NULL);
    return pieza != NULL && pieza->hrect != NULL ? pieza->hrect->ancho_y : 0.0;
}

double descpiez_hdiam(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_CIRCULO && pieza->hcirc != NULL);
    return pieza != NULL && pieza->hcirc != NULL ? pieza->hcirc->diametro : 0.0;
}

miembro_metalico_t *descpiez_piezamet(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL);
    return pieza != NULL && pieza->metal != NULL ? pieza->metal->piezamet : NULL;
}

BOOL descpiez_traspuesta(const descpiez_t *pieza)
{
    ASERTO_PUNTERO(pieza);
    return pieza != NULL && pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL ? pieza->metal->traspuesta : FALSO;
}

const perfil_t *descpiez_perfil_generico(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_GENERICA && pieza->gener != NULL);
    return pieza != NULL ? pieza->gener : NULL;
}

void descpiez_cambia_norma_hormigon(descpiez_t *pieza, BOOL *avisado)
{
    if (pieza != NULL && pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL && pieza->metal->piezamet != NULL)
        pzmetopr_actualiza_norma_hormigon(pieza->metal->piezamet, avisado);
}

void descpiez_cambia_acero_lam(descpiez_t *pieza, BOOL *avisado)
{
    if (pieza != NULL && pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL && pieza->metal->piezamet != NULL)
        pzmetopr_actualiza_norma_acero(pieza->metal->piezamet, avisado);
}

/* ---------------------------------------------------------------- comparison */

BOOL descpiez_iguales(const descpiez_t *p1, const descpiez_t *p2)
{
    descpiez_integridad(p1, NULL);
    descpiez_integridad(p2, NULL);
    if (p1 == NULL || p2 == NULL) return p1 == p2 ? CIERTO : FALSO;
    if (p1->tipo != p2->tipo) return FALSO;
    switch (p1->tipo) {
    case DESCPIEZ_RECTANGULO:
        if (p1->hrect == NULL || p2->hrect == NULL) return FALSO;
        return std::fabs(p1->hrect->ancho_x - p2->hrect->ancho_x) <= 1e-6 &&
                       std::fabs(p1->hrect->ancho_y - p2->hrect->ancho_y) <= 1e-6
                   ? CIERTO
                   : FALSO;
    case DESCPIEZ_CIRCULO:
        if (p1->hcirc == NULL || p2->hcirc == NULL) return FALSO;
        return std::fabs(p1->hcirc->diametro - p2->hcirc->diametro) <= 1e-6 ? CIERTO : FALSO;
    case DESCPIEZ_METALICA:
        if (p1->metal == NULL || p2->metal == NULL) return FALSO;
        if (p1->metal->traspuesta != p2->metal->traspuesta) return FALSO;
        return pzmetstr_piezamet_iguales(p1->metal->piezamet, p2->metal->piezamet);
    case DESCPIEZ_GENERICA: {
        if (p1->gener == NULL || p2->gener == NULL) return FALSO;
        if (!descperf_iguales(p1->gener, p2->gener)) return FALSO;
        ASERTO(descperf_tipo_perfil_igual(p1->gener, p2->gener));
        return CIERTO;
    }
    default:
        return FALSO;
    }
}

/* ---------------------------------------------------------------- properties and extents */

static double dato_generico(const perfil_t *d, const array_t *series, int clase)
{
    return descperf_valor_dato(d, series, defperf_indice_tipo_dato_real(d->tipo_perfil, clase));
}

static void rectangulo(double x, double y, double *area, double *ix, double *iy, double *it, double *bx, double *by)
{
    if (area != NULL) *area = x * y;
    if (ix != NULL) *ix = x * y * y * y / 12.0;
    if (iy != NULL) *iy = y * x * x * x / 12.0;
    if (it != NULL) *it = paramsec_inercia_torsion_rectangulo(y, x);
    if (bx != NULL) *bx = x;
    if (by != NULL) *by = y;
}

static void circulo(double d, double *area, double *ix, double *iy, double *it, double *bx, double *by)
{
    const double pi = 3.14159265358979323846;
    if (area != NULL) *area = pi * d * d / 4.0;
    if (ix != NULL) *ix = pi * d * d * d * d / 64.0;
    if (iy != NULL) *iy = pi * d * d * d * d / 64.0;
    if (it != NULL) *it = pi * d * d * d * d / 32.0;
    if (bx != NULL) *bx = d;
    if (by != NULL) *by = d;
}

void descpiez_propiedades(const descpiez_t *pieza, const array_t *series_perfiles, double *area, double *ix,
                          double *iy, double *it, double *xg, double *yg, double *bx, double *by)
{
    descpiez_integridad(pieza, NULL);
    ASERTO(pieza == NULL || pieza->tipo != DESCPIEZ_METALICA);
    if (xg != NULL) *xg = 0.0;
    if (yg != NULL) *yg = 0.0;
    if (pieza == NULL) return;
    if (pieza->tipo == DESCPIEZ_RECTANGULO && pieza->hrect != NULL) {
        rectangulo(pieza->hrect->ancho_x, pieza->hrect->ancho_y, area, ix, iy, it, bx, by);
    } else if (pieza->tipo == DESCPIEZ_CIRCULO && pieza->hcirc != NULL) {
        circulo(pieza->hcirc->diametro, area, ix, iy, it, bx, by);
    } else if (pieza->tipo == DESCPIEZ_GENERICA && pieza->gener != NULL) {
        const perfil_t *d = pieza->gener;
        if (d->tipo_perfil == DEFPERF_REDONDO_MACIZO_GENERICO) {
            circulo(dato_generico(d, series_perfiles, 30), area, ix, iy, it, bx, by);
        } else if (d->tipo_perfil == DEFPERF_RECTANGULO_MACIZO_GENERICO) {
            rectangulo(dato_generico(d, series_perfiles, 7), dato_generico(d, series_perfiles, 8), area, ix, iy, it, bx, by);
        } else {
            const double a = dato_generico(d, series_perfiles, 13);
            ASERTO_TEXTO(a > 0., "A > 0.");
            const double lado = a > 0.0 ? std::sqrt(a) : 0.0;
            if (area != NULL) *area = a;
            if (ix != NULL) *ix = dato_generico(d, series_perfiles, 14);
            if (iy != NULL) *iy = dato_generico(d, series_perfiles, 15);
            if (it != NULL) *it = dato_generico(d, series_perfiles, 16);
            if (bx != NULL) *bx = lado;
            if (by != NULL) *by = lado;
        }
    }
}

void descpiez_extension(const descpiez_t *pieza, array_t *series_perfiles, double *L, double *R, double *B, double *T)
{
    descpiez_integridad(pieza, NULL);
    if (pieza != NULL && pieza->tipo == DESCPIEZ_METALICA) {
        double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
        pzmetdib_extension(descpiez_piezamet(pieza), series_perfiles, NULL, 0.0, 1.0, 0.0, descpiez_traspuesta(pieza),
                           0.0, 0.0, &xmin, &xmax, &ymin, &ymax);
        *L = -xmin;
        *R = xmax;
        *B = -ymin;
        *T = ymax;
        return;
    }
    double bx = 0.0, by = 0.0;
    descpiez_propiedades(pieza, series_perfiles, NULL, NULL, NULL, NULL, NULL, NULL, &bx, &by);
    *L = *R = bx / 2.0;
    *B = *T = by / 2.0;
}

/* ---------------------------------------------------------------- files */

void descpiez_graba(const descpiez_t *pieza, array_t *series_perfiles, int, FILE *fichero)
{
    descpiez_integridad(pieza, series_perfiles);
    bin_graba_byte(DESCPIEZ_VERSION_FICHERO, fichero);
    bin_graba_ushort((uint16_t)pieza->tipo, fichero);
    switch (pieza->tipo) {
    case DESCPIEZ_RECTANGULO:
        bin_graba_double(pieza->hrect->ancho_x, fichero);
        bin_graba_double(pieza->hrect->ancho_y, fichero);
        break;
    case DESCPIEZ_CIRCULO:
        bin_graba_double(pieza->hcirc->diametro, fichero);
        break;
    case DESCPIEZ_METALICA:
        pzmetstr_graba(pieza->metal->piezamet, series_perfiles, NULL, fichero);
        bin_graba_bool(pieza->metal->traspuesta ? CIERTO : FALSO, fichero);
        break;
    case DESCPIEZ_GENERICA:
        descperf_graba(pieza->gener, fichero, series_perfiles);
        break;
    default:
        ERROR_INTERNO();
        break;
    }
}

descpiez_t *descpiez_lee(array_t *series_perfiles, int, FILE *fichero)
{
    const BYTE version = bin_lee_byte(fichero);
    ASERTO_TEXTO(version <= (unsigned char)DESCPIEZ_VERSION_FICHERO, "version <= (unsigned char)DESCPIEZ_VERSION_FICHERO");
    const uint16_t tipo = bin_lee_ushort(fichero);
    switch (tipo) {
    case DESCPIEZ_RECTANGULO: {
        const double x = bin_lee_double(fichero);
        return descpiez_crea_rectangulo(x, bin_lee_double(fichero));
    }
    case DESCPIEZ_CIRCULO:
        return descpiez_crea_circulo(bin_lee_double(fichero));
    case DESCPIEZ_METALICA: {
        miembro_metalico_t *m = pzmetstr_lee(series_perfiles, fichero, NULL);
        return descpiez_crea_metalica(m, bin_lee_bool(fichero));
    }
    case DESCPIEZ_GENERICA: {
        perfil_t *d;
        if (version == 0) {
            const uint16_t tipo_perfil = bin_lee_ushort(fichero);
            d = descperf_lee(fichero, series_perfiles, &tipo_perfil);
        } else {
            d = descperf_lee(fichero, series_perfiles, NULL);
        }
        descpiez_t *p = generica_de(d, series_perfiles);
        descperf_libera(&d);
        return p;
    }
    default:
        ERROR_INTERNO();
        return descpiez_crea_rectangulo(0.3, 0.3);
    }
}

/* ---------------------------------------------------------------- setters */

BOOL descpiez_asigna_hdim_x(descpiez_t *pieza, double valor)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_RECTANGULO);
    if (pieza == NULL || pieza->hrect == NULL || !dimension_valida(valor)) return FALSO;
    pieza->hrect->ancho_x = valor;
    return CIERTO;
}

BOOL descpiez_asigna_hdim_y(descpiez_t *pieza, double valor)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_RECTANGULO);
    if (pieza == NULL || pieza->hrect == NULL || !dimension_valida(valor)) return FALSO;
    pieza->hrect->ancho_y = valor;
    return CIERTO;
}

BOOL descpiez_asigna_hdiam(descpiez_t *pieza, double valor)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_CIRCULO);
    if (pieza == NULL || pieza->hcirc == NULL || !dimension_valida(valor)) return FALSO;
    pieza->hcirc->diametro = valor;
    return CIERTO;
}

BOOL descpiez_asigna_traspuesta(descpiez_t *pieza, BOOL traspuesta)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_METALICA);
    if (pieza == NULL || pieza->metal == NULL) return FALSO;
    pieza->metal->traspuesta = traspuesta ? CIERTO : FALSO;
    return CIERTO;
}

BOOL descpiez_seccion_constante(const descpiez_t *pieza)
{
    descpiez_integridad(pieza, NULL);
    if (pieza == NULL || pieza->tipo != DESCPIEZ_METALICA) return CIERTO;
    return pzmetopr_seccion_constante(pieza->metal->piezamet);
}
