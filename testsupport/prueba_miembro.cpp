// prueba_miembro.cpp - the stand-in of the steel member record (pzmet*: services not built yet).
#include "prueba_miembro.h"

#include "piezas.h"
#include "velkbin.h"
#include "velkspy.h"

struct miembro_metalico_t {
    uint16_t marca;
};

static int s_vivos = 0, s_actualizados = 0;

miembro_metalico_t *prueba_miembro_crea(uint16_t marca)
{
    miembro_metalico_t *m = (miembro_metalico_t *)mem_calloc(1, sizeof(miembro_metalico_t));
    m->marca = marca;
    s_vivos++;
    return m;
}
uint16_t prueba_miembro_marca(const miembro_metalico_t *m) { return m->marca; }
int prueba_miembros_vivos(void) { return s_vivos; }
int prueba_miembros_actualizados(void) { return s_actualizados; }

miembro_metalico_t *pzmetstr_copia(const miembro_metalico_t *m, array_t *) { return prueba_miembro_crea(m->marca); }
void pzmetstr_libera(miembro_metalico_t *m)
{
    s_vivos--;
    mem_free(m);
}
BOOL pzmetstr_piezamet_iguales(const miembro_metalico_t *a, const miembro_metalico_t *b)
{
    return a->marca == b->marca ? CIERTO : FALSO;
}
void pzmetstr_graba(const miembro_metalico_t *m, array_t *, const double *, FILE *f) { bin_graba_ushort(m->marca, f); }
miembro_metalico_t *pzmetstr_lee(array_t *, FILE *f, const double *) { return prueba_miembro_crea(bin_lee_ushort(f)); }
void pzmetopr_actualiza_norma_acero(miembro_metalico_t *, BOOL *) { s_actualizados++; }
void pzmetopr_actualiza_norma_hormigon(miembro_metalico_t *, BOOL *) { s_actualizados++; }
void pzmetcal_extension(const miembro_metalico_t *m, array_t *, BOOL, void *, int, double *L, double *R, double *B,
                        double *T)
{
    *L = *R = *B = *T = m->marca / 100.0;
}
