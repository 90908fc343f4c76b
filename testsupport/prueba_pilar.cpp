// prueba_pilar.cpp - fakes of the file forms the column records use: the
// base plates and their results (datancl_*, resancl_*, services not built
// yet) and the pieces and profile references of the steel library, which
// the job's tests still take from here.
#define MODULO_FUENTE "prueba_pilar (PRUEBAS)"

#include "prueba_pilar.h"

#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

static int s_de_tablas_antiguas = 0;

int prueba_perfiles_de_tablas_antiguas(void) { return s_de_tablas_antiguas; }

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

// --- pieces ---
descpiez_t *descpiez_lee(array_t *, int, FILE *f)
{
    uint16_t tipo = bin_lee_ushort(f);
    double e[4];
    for (double &v : e) v = bin_lee_double(f);
    descpiez_t *p = prueba_pieza_metalica(e[0], e[1], e[2], e[3]);
    p->tipo = tipo;
    return p;
}
void descpiez_graba(const descpiez_t *p, array_t *, int, FILE *f)
{
    bin_graba_ushort((uint16_t)p->tipo, f);
    for (double v : {p->L, p->R, p->B, p->T}) bin_graba_double(v, f);
}
descpiez_t *descpiez_crea_metalica(const perfil_t *perfil, BOOL traspuesto)
{
    return prueba_pieza_metalica(perfil->indice, perfil->serie, traspuesto ? 1.0 : 0.0, 0.0);
}
miembro_metalico_t *descpiez_piezamet(const descpiez_t *p)
{
    return p != NULL && p->tipo == DESCPIEZ_METALICA ? (miembro_metalico_t *)p : NULL;
}
BOOL descpiez_traspuesta(const descpiez_t *p) { return p->B != 0.0 ? CIERTO : FALSO; }
void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *m, array_t *, BOOL, void *, int, double, double *ancho,
                                      double *canto)
{
    const descpiez_t *p = (const descpiez_t *)m;
    *ancho = p->L + p->R;
    *canto = p->B + p->T;
}

// --- profile references ---
perfil_t *prueba_perfil(uint16_t serie, uint16_t indice)
{
    perfil_t *p = nuevo<perfil_t>();
    p->serie = serie;
    p->indice = indice;
    return p;
}
perfil_t *perfil_lee_ref(array_t *, FILE *f, int)
{
    uint16_t serie = bin_lee_ushort(f);
    return prueba_perfil(serie, bin_lee_ushort(f));
}
void perfil_graba_ref(const perfil_t *p, array_t *, int, FILE *f)
{
    bin_graba_ushort(p->serie, f);
    bin_graba_ushort(p->indice, f);
}
perfil_t *perfil_de_tablas_antiguas(array_t *, uint16_t serie_antigua, uint16_t perfil, tablas_perfiles_antiguas_t *tablas,
                                    int, int, int)
{
    if (tablas != NULL) s_de_tablas_antiguas++;
    return prueba_perfil((uint16_t)(serie_antigua + PRUEBA_SERIE_ANTIGUA), perfil);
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

// --- what the floor model asks of pieces, members and base plates ---
double descpiez_hdim_x(const descpiez_t *p) { return p->L + p->R; }
double descpiez_hdim_y(const descpiez_t *p) { return p->B + p->T; }
double descpiez_hdiam(const descpiez_t *p) { return p->L + p->R; }
BOOL descpiez_iguales(const descpiez_t *a, const descpiez_t *b)
{
    if (a == NULL || b == NULL) return a == b ? CIERTO : FALSO;
    return a->tipo == b->tipo && a->L == b->L && a->R == b->R && a->B == b->B && a->T == b->T ? CIERTO : FALSO;
}
BOOL pzmetopr_seccion_constante(const miembro_metalico_t *m) { return m != NULL ? CIERTO : FALSO; }
void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *m, const void *, BOOL, const double *, double *ox,
                                      double *oy, double *dx, double *dy)
{
    const descpiez_t *p = (const descpiez_t *)m;
    *ox = (p->R - p->L) / 2;
    *oy = (p->T - p->B) / 2;
    *dx = p->L + p->R;
    *dy = p->B + p->T;
}
void dibancl_anchos_placa(const descpiez_t *p, const void *, const void *, int, const datancl_t *, const resancl_t *,
                          double *xi, double *xf, double *yi, double *yf)
{
    *xi = p->L + prueba_margen_placa;
    *xf = p->R + prueba_margen_placa;
    *yi = p->B + prueba_margen_placa;
    *yf = p->T + prueba_margen_placa;
}
uint16_t datancl_codigo_placa(const datancl_t *d) { return d != NULL ? (uint16_t)d->valor : 0; }
char *pzmet_nombre_seccion(const miembro_metalico_t *m, const void *)
{
    const descpiez_t *p = (const descpiez_t *)m;
    return cad_formato("PERFIL %gx%g", p->L + p->R, p->B + p->T);
}
