// dibufil2.cpp - the row entries of a sheet's table.
#include "dibufil2.h"

#include <cassert>
#include <cstdlib>
#include <string>
#include <vector>

// Builds, copies, saves and reads one row entry: three indexes plus an owned datotabl_t made
// together with it. Copying and reading work on that inner record, so an entry has to come from
// dibufil2_crea or a function built on it. The element forms adapt destruction and duplication to
// the void pointers of pointer arrays.
dibufil2_t *dibufil2_crea(void)
{
    dibufil2_t *d = (dibufil2_t *)calloc(1, sizeof(dibufil2_t));
    assert(d != NULL);
    d->datos = datotabl_crea();
    d->indice_de_dibujo = DIBUFIL2_SIN_INDICE;
    d->indice_poligono = DIBUFIL2_SIN_INDICE;
    d->indice_dato = DIBUFIL2_SIN_INDICE;
    return d;
}

dibufil2_t *dibufil2_crea_con_datos(uint32_t indice_de_dibujo, uint32_t indice_poligono,
                                    uint32_t indice_dato, const datotabl_t *datos)
{
    assert(datos != NULL);
    dibufil2_t *d = dibufil2_crea();
    d->indice_de_dibujo = indice_de_dibujo;
    d->indice_poligono = indice_poligono;
    d->indice_dato = indice_dato;
    datotabl_copia(d->datos, datos);
    return d;
}

void dibufil2_destruye(dibufil2_t **d)
{
    assert(d != NULL && *d != NULL);
    datotabl_destruye(&(*d)->datos);
    free(*d);
    *d = NULL;
}

void dibufil2_copia(dibufil2_t *destino, const dibufil2_t *origen)
{
    assert(destino != NULL && origen != NULL);
    // Copying an entry onto itself would hand datotabl_copia one record as both source and
    // destination.
    if (destino == origen) return;
    destino->indice_de_dibujo = origen->indice_de_dibujo;
    destino->indice_poligono = origen->indice_poligono;
    destino->indice_dato = origen->indice_dato;
    datotabl_copia(destino->datos, origen->datos);
}

dibufil2_t *dibufil2_duplica(const dibufil2_t *origen)
{
    dibufil2_t *d = dibufil2_crea();
    dibufil2_copia(d, origen);
    return d;
}

// The slot's pointer arrives by value, so only the local copy is set to NULL and the slot keeps
// its old address.
void dibufil2_destruye_elemento(void *d)
{
    dibufil2_t *p = (dibufil2_t *)d;
    dibufil2_destruye(&p);
}

void *dibufil2_duplica_elemento(void *d)
{
    return dibufil2_duplica((const dibufil2_t *)d);
}

void dibufil2_graba(const dibufil2_t *d, FILE *fichero)
{
    assert(d != NULL && fichero != NULL);
    ctxt_graba_ulong(fichero, d->indice_de_dibujo);
    ctxt_graba_ulong(fichero, d->indice_poligono);
    ctxt_graba_ulong(fichero, d->indice_dato);
    ctxt_fin_linea(fichero);
    datotabl_graba(d->datos, fichero);
}

BOOL dibufil2_lee(dibufil2_t *d, ctxt_t *t)
{
    assert(d != NULL && t != NULL);
    std::vector<std::string> v;
    if (!ctxt_lee_valores(t, &v, 3)) return FALSO;
    // Wide enough to check a value against 4294967295 before it is narrowed to a 32-bit field.
    long long indices[3];
    for (int i = 0; i < 3; i++)
        if (!ctxt_a_long(t, v[(size_t)i], 0, UINT32_MAX, &indices[i])) return FALSO;
    // Read into a temporary: d is touched only when nothing more can fail.
    datotabl_t *datos = datotabl_crea();
    if (!datotabl_lee(datos, t)) {
        datotabl_destruye(&datos);
        return FALSO;
    }
    datotabl_destruye(&d->datos);
    d->datos = datos;
    d->indice_de_dibujo = (uint32_t)indices[0];
    d->indice_poligono = (uint32_t)indices[1];
    d->indice_dato = (uint32_t)indices[2];
    return CIERTO;
}

// Drawing 3 becomes 2. An unset 65535 must not become 65534, which would pass for a real index.
BOOL dibufil2_resta_dibujo(dibufil2_t *d)
{
    assert(d != NULL);
    if (d->indice_de_dibujo == 0 || d->indice_de_dibujo == DIBUFIL2_SIN_INDICE) return FALSO;
    d->indice_de_dibujo--;
    return CIERTO;
}
