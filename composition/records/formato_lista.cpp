// formato_lista.cpp - the installation's format list in plain types.
#include "formato_lista.h"

#include "velkperi.h"

// Holds the format list filled by perif_lee_formatos and hands it out entry by entry as strings
// and integers. fmtl_lee allocates the list, fmtl_entrada and fmtl_tamanyo write their outputs
// only when the place asked for exists, and fmtl_libera ends its life.
lista_formatos_t *fmtl_lee(void)
{
    lista_formatos_t *l = new lista_formatos_t{};
    perif_lee_formatos(l);   // refused: the five defaults, reported by the reader
    return l;
}

void fmtl_libera(lista_formatos_t **lista)
{
    if (lista == NULL || *lista == NULL) return;
    // What the reader allocated goes first, since it is reached through the list deleted next.
    perif_libera_formatos(*lista);
    delete *lista;
    *lista = NULL;
}

int32_t fmtl_num_entradas(const lista_formatos_t *lista) { return lista != NULL ? lista->numFormatos : 0; }

BOOL fmtl_entrada(const lista_formatos_t *lista, int32_t i, std::string *nombre, int32_t margenes[4],
                  int16_t *defecto, int16_t *num_planos)
{
    if (lista == NULL || i < 0 || i >= lista->numFormatos || lista->formato == NULL) return FALSO;
    const formato_t &f = lista->formato[i];
    *nombre = f.nombre;
    // The values go out undivided; formarray_crea does the scaling.
    margenes[0] = f.margenIzq;
    margenes[1] = f.margenDer;
    margenes[2] = f.margenSup;
    margenes[3] = f.margenInf;
    *defecto = f.numDefecto;
    *num_planos = f.dimPlano != NULL ? f.numPlanos : 0;
    return CIERTO;
}

BOOL fmtl_tamanyo(const lista_formatos_t *lista, int32_t i, int16_t k, std::string *nombre, int32_t *ancho,
                  int32_t *alto)
{
    if (lista == NULL || i < 0 || i >= lista->numFormatos || lista->formato == NULL) return FALSO;
    const formato_t &f = lista->formato[i];
    // The size table may be missing, so it is tested before k.
    if (f.dimPlano == NULL || k < 0 || k >= f.numPlanos) return FALSO;
    *nombre = f.dimPlano[k].nombre;
    *ancho = f.dimPlano[k].dimx;
    *alto = f.dimPlano[k].dimy;
    return CIERTO;
}
