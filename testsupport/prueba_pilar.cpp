// prueba_pilar.cpp - fakes of the file forms the column records use: the
// base plates and their results (datancl_*, resancl_*, services not built
// yet); the pieces and profile references are the steel library's.
#define MODULO_FUENTE "prueba_pilar (PRUEBAS)"

#include "prueba_pilar.h"

#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

template <typename T> static T *nuevo(void)
{
    prueba_pilar_cuenta(1);
    return (T *)mem_calloc(1, sizeof(T));
}

template <typename T> static void libera(T *p)
{
    if (p == NULL) return;
    prueba_pilar_cuenta(-1);
    mem_free(p);
}



// --- base plates ---
datancl_t *datancl_lee(FILE *f)
{
    datancl_t *d = prueba_placa();
    d->valor = bin_lee_ushort(f);
    d->anclaje = bin_lee_bool(f);
    if (d->anclaje) {
        d->anchos_por_defecto = bin_lee_bool(f);
        d->ancho[0] = bin_lee_double(f);
        d->ancho[1] = bin_lee_double(f);
    }
    return d;
}
void datancl_graba(const datancl_t *d, FILE *f)
{
    bin_graba_ushort((uint16_t)d->valor, f);
    bin_graba_bool(d->anclaje ? CIERTO : FALSO, f);
    if (d->anclaje) {
        bin_graba_bool(d->anchos_por_defecto ? CIERTO : FALSO, f);
        bin_graba_double(d->ancho[0], f);
        bin_graba_double(d->ancho[1], f);
    }
}
int32_t datancl_tipo(const datancl_t *d) { return d->valor; }
BOOL datancl_anchos_anclaje(const datancl_t *d, BOOL *por_defecto, double *a1, double *a2)
{
    if (!d->anclaje) return FALSO;
    *por_defecto = d->anchos_por_defecto ? CIERTO : FALSO;
    *a1 = d->ancho[0];
    *a2 = d->ancho[1];
    return CIERTO;
}
resancl_t *prueba_res_placa(double valor)
{
    resancl_t *r = nuevo<resancl_t>();
    r->valor = valor;
    return r;
}
resancl_t *resancl_lee(const datancl_t *, FILE *f) { return prueba_res_placa(bin_lee_double(f)); }
void resancl_graba(const datancl_t *, const resancl_t *r, FILE *f) { bin_graba_double(r->valor, f); }

struct datancl_antiguo_t {
    uint16_t valor;
};
struct resancl_antiguo_t {
    double valor;
};
datancl_antiguo_t *datancl_lee_antiguo(FILE *f)
{
    datancl_antiguo_t *d = nuevo<datancl_antiguo_t>();
    d->valor = bin_lee_ushort(f);
    return d;
}
void datancl_libera_antiguo(datancl_antiguo_t *d) { libera(d); }
resancl_antiguo_t *resancl_lee_antiguo(FILE *f)
{
    resancl_antiguo_t *r = nuevo<resancl_antiguo_t>();
    r->valor = bin_lee_double(f);
    return r;
}
void resancl_libera_antiguo(resancl_antiguo_t *r) { libera(r); }
void prueba_graba_placa_antigua(uint16_t valor, FILE *f) { bin_graba_ushort(valor, f); }
void prueba_graba_res_placa_antigua(double valor, FILE *f) { bin_graba_double(valor, f); }

// --- tie arrangements ---
disp_cercos_t *prueba_disp_cercos(uint8_t numCercos)
{
    disp_cercos_t *d = (disp_cercos_t *)mem_calloc(1, sizeof(disp_cercos_t));
    d->numCercos = numCercos;
    d->cerco = numCercos > 0 ? (tab_cerco_t *)mem_calloc(numCercos, sizeof(tab_cerco_t)) : NULL;
    for (uint8_t c = 0; c < numCercos; c++) {
        d->cerco[c].numBarras = 2;
        d->cerco[c].barra = (uint8_t *)mem_calloc(2, 1);
        d->cerco[c].barra[0] = (uint8_t)(2 * c + 1);
        d->cerco[c].barra[1] = (uint8_t)(2 * c + 2);
    }
    return d;
}

// --- what the floor model asks of base plates ---
void dibancl_anchos_placa(const descpiez_t *p, const void *, const void *, int, const datancl_t *, const resancl_t *,
                          double *xi, double *xf, double *yi, double *yf)
{
    descpiez_distancias_bordes(p, vdefObra.datosRes.series_perfiles, xf, xi, yf, yi);
    for (double *v : {xi, xf, yi, yf}) *v += prueba_margen_placa;
}
uint16_t datancl_codigo_placa(const datancl_t *d) { return d != NULL ? (uint16_t)d->valor : 0; }
