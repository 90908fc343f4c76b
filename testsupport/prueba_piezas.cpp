// prueba_piezas.cpp - fakes of the steel library's column pieces and
// profile references, and of the steel members a fake steel piece stands
// for (prueba_obra.h, prueba_pilar.h), for the tests that run on the job's
// fakes without the steel library's pieces.  A test that links the real
// column library takes the real pieces instead (velk_prueba_obra_acero).
#define MODULO_FUENTE "prueba_piezas (PRUEBAS)"

#include "prueba_pilar.h"

#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// The fake pieces count as job records (prueba_obra_vivos), the profile
// references as column records (prueba_pilar_vivos).
static descpiez_t *nueva_pieza(void)
{
    prueba_obra_nace();
    return (descpiez_t *)mem_calloc(1, sizeof(descpiez_t));
}
template <typename T> static T *nuevo(void)
{
    prueba_pilar_cuenta(1);
    return (T *)mem_calloc(1, sizeof(T));
}

static int s_de_tablas_antiguas = 0;

int prueba_perfiles_de_tablas_antiguas(void) { return s_de_tablas_antiguas; }

// --- pieces ---
static descpiez_t *pieza(int tipo, double L, double R, double B, double T)
{
    descpiez_t *p = nueva_pieza();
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
void descpiez_libera(descpiez_t *p, array_t *, int)
{
    if (p == NULL) return;
    prueba_obra_muere();
    mem_free(p);
}
void descpiez_extension(const descpiez_t *p, array_t *, double *L, double *R, double *B, double *T)
{
    *L = p->L;
    *R = p->R;
    *B = p->B;
    *T = p->T;
}

// --- pieces under code changes ---
void descpiez_cambia_norma_hormigon(descpiez_t *p, BOOL *avisado)
{
    if (p != NULL && p->tipo == DESCPIEZ_METALICA && !*avisado) *avisado = CIERTO;
}
void descpiez_cambia_acero_lam(descpiez_t *p, BOOL *avisado)
{
    if (p != NULL && p->tipo == DESCPIEZ_METALICA && !*avisado) *avisado = CIERTO;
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
descpiez_t *descpiez_crea_metalica(const perfil_t *perfil, const array_t *, BOOL traspuesto)
{
    return prueba_pieza_metalica(perfil->indice, perfil->serie, traspuesto ? 1.0 : 0.0, 0.0);
}
miembro_metalico_t *descpiez_piezamet(const descpiez_t *p)
{
    return p != NULL && p->tipo == DESCPIEZ_METALICA ? (miembro_metalico_t *)p : NULL;
}
BOOL descpiez_traspuesta(const descpiez_t *p) { return p->B != 0.0 ? CIERTO : FALSO; }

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
// An old job's profile: the reference {tipo_tabla + PRUEBA_SERIE_ANTIGUA,
// numero}; number 99 is no profile.  The installed old tables are not read
// here: *tablas stays as it was.
perfil_t *pzmet_de_perfil_antiguo(array_t **, uint16_t numero, uint16_t tipo_tabla, antperf_datos_t **)
{
    if (numero == 99) return NULL;
    return prueba_perfil((uint16_t)(tipo_tabla + PRUEBA_SERIE_ANTIGUA), numero);
}
// The member of an old reference of a job file's tables: a steel piece as
// descpiez_crea_metalica of the reference perfil_de_tablas_antiguas gives
// (counted the same), which the fake member-form maker takes as its piece.
miembro_metalico_t *pzmetold_crea_de_tabla_antigua(array_t **, uint16_t serie_antigua, uint16_t perfil,
                                                   antperf_datos_t *tablas, const char *, const char *, const char *)
{
    if (tablas != NULL) s_de_tablas_antiguas++;
    return (miembro_metalico_t *)prueba_pieza_metalica(perfil, (double)(serie_antigua + PRUEBA_SERIE_ANTIGUA), 0.0, 0.0);
}
descpiez_t *descpiez_crea_metalica(miembro_metalico_t *miembro, BOOL traspuesta)
{
    descpiez_t *p = (descpiez_t *)miembro;
    p->B = traspuesta ? 1.0 : 0.0;
    return p;
}
perfil_t *perfil_de_tablas_antiguas(array_t *, uint16_t serie_antigua, uint16_t perfil, antperf_datos_t *tablas,
                                    int, int, int)
{
    if (tablas != NULL) s_de_tablas_antiguas++;
    return prueba_perfil((uint16_t)(serie_antigua + PRUEBA_SERIE_ANTIGUA), perfil);
}

// --- what the floor model asks of pieces and members ---
double descpiez_hdim_x(const descpiez_t *p) { return p->L + p->R; }
double descpiez_hdim_y(const descpiez_t *p) { return p->B + p->T; }
double descpiez_hdiam(const descpiez_t *p) { return p->L + p->R; }
BOOL descpiez_iguales(const descpiez_t *a, const descpiez_t *b)
{
    if (a == NULL || b == NULL) return a == b ? CIERTO : FALSO;
    return a->tipo == b->tipo && a->L == b->L && a->R == b->R && a->B == b->B && a->T == b->T ? CIERTO : FALSO;
}
BOOL pzmetopr_seccion_constante(const miembro_metalico_t *m) { return m != NULL ? CIERTO : FALSO; }
void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *m, const array_t *, BOOL, const double *, double,
                                      double *ox, double *oy, double *dx, double *dy)
{
    const descpiez_t *p = (const descpiez_t *)m;
    if (ox != NULL) *ox = (p->R - p->L) / 2;
    if (oy != NULL) *oy = (p->T - p->B) / 2;
    *dx = p->L + p->R;
    *dy = p->B + p->T;
}
char *pzmetlst_nombre(const miembro_metalico_t *m, const array_t *, uint16_t)
{
    const descpiez_t *p = (const descpiez_t *)m;
    return cad_formato("PERFIL %gx%g", p->L + p->R, p->B + p->T);
}
