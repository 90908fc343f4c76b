// ausentes_portico.cpp - the answers for the frame stream and the records
// of a frame's reinforcement, which the second share of the frame
// detailing brings (ausentes_obra.h, vigdatos.h).
//
// The readers say once that the service is not available and answer
// FALSO or NULL, so that no frame and no options record is ever read; the
// caller goes on without them.  The writers write nothing and answer
// FALSO.  No record of these kinds exists in this version, so equality
// answers FALSO and freeing has nothing to free.
#include <climits>

#include "ausentes_obra.h"
#include "vigdatos.h"
#include "vigpasos.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

BOOL vig_graba_datos_portico(const struct portico *portico, struct idx_datos_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
    return FALSO;
}

BOOL vig_lee_datos_portico(struct portico *portico, struct idx_datos_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
    return FALSO;
}

BOOL vig_graba_datos_opciones(const struct opciones *opciones, struct idx_datos_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
    return FALSO;
}

struct opciones *vig_lee_datos_opciones(struct idx_datos_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

void vig_libera_datos_opciones(struct opciones *opciones) {}
void vig_libera_barra(void *barra) {}
BOOL vig_son_iguales_barras(const struct barra *barra1, const struct barra *barra2) { return FALSO; }
void vig_libera_estribo(void *estribo) {}
BOOL vig_son_iguales_estribos(const struct estribo *estribo1, const struct estribo *estribo2) { return FALSO; }
void vig_libera_celosia(void *celosia) {}
BOOL vig_son_iguales_celosias(const struct celosia *celosia1, const struct celosia *celosia2) { return FALSO; }

// The distribution of the second share: nothing placed.
uint16_t gr_distribuye(uint16_t num_objs, uint16_t num_posiciones, uint16_t *posiciones, uint16_t limite,
                       int estrategia)
{
    NO_DISPONIBLE_UNA_VEZ();
    return num_objs;
}

// The bar, stirrup and lattice accessors and the span geometry at a node:
// no stored record exists in this version.
uint16_t vig_get_viga_barra(const struct barra *barra)
{
    NO_DISPONIBLE_UNA_VEZ();
    return USHRT_MAX;
}

void vig_estribos_viga(const struct portico *portico, uint16_t viga, array_t *lista) { NO_DISPONIBLE_UNA_VEZ(); }
void vig_celosias_viga(const struct portico *portico, uint16_t viga, array_t *lista) { NO_DISPONIBLE_UNA_VEZ(); }

void geo_ancho_tramos(const array_t *tramos, const array_t *indices, double *yizq, double *yder)
{
    NO_DISPONIBLE_UNA_VEZ();
    *yizq = *yder = 0;
}

void geo_niveles_tramos(const array_t *tramos, const array_t *indices, int32_t tipo, double *z_cambio_seccion,
                        double *zinf, double *zsup)
{
    NO_DISPONIBLE_UNA_VEZ();
    *z_cambio_seccion = *zinf = *zsup = 0;
}
