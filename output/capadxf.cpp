// capadxf.cpp - the layer record of the output channels.
#define MODULO_FUENTE "capadxf (SALIDAS)"

#include "capadxf.h"

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define COMPRUEBA_CAPA(capa, valor)                                   \
    do {                                                              \
        ASERTO_PUNTERO(capa);                                         \
        if ((capa) == NULL) return valor;                             \
        ASERTO((capa)->activada);                                     \
    } while (0)

static void pon_valores_iniciales(capadxf_t *capa)
{
    capa->numero = 0;
    capa->pluma = 1;
    capa->tipo_linea = 0;
    capa->extra = 0;
    capa->color = 1;
}

/* ---------------------------------------------------------------- creation and release */

capadxf_t *capadxf_crea_vacia(void)
{
    capadxf_t *capa = static_cast<capadxf_t *>(mem_calloc(1, sizeof(capadxf_t)));
    capadxf_inicializa(capa, FALSO);
    return capa;
}

capadxf_t *capadxf_crea(BOOL activada, const char *nombre, BYTE color)
{
    capadxf_t *capa = capadxf_crea_vacia();
    capa->activada = activada;
    capa->nombre = nombre != NULL ? cad_duplica(nombre) : NULL;
    capa->color = color;
    return capa;
}

void capadxf_libera(capadxf_t *capa)
{
    ASERTO_PUNTERO(capa);
    if (capa == NULL) return;
    if (capa->nombre != NULL) cad_libera(capa->nombre);
    mem_free(capa);
}

/* ---------------------------------------------------------------- state */

void capadxf_activa(capadxf_t *capa)
{
    ASERTO_PUNTERO(capa);
    if (capa != NULL) capa->activada = CIERTO;
}

void capadxf_desactiva(capadxf_t *capa)
{
    ASERTO_PUNTERO(capa);
    if (capa == NULL) return;
    capa->activada = FALSO;
    if (capa->nombre != NULL) cad_libera(capa->nombre);
    capa->nombre = NULL;
}

BOOL capadxf_esta_activada(const capadxf_t *capa)
{
    ASERTO_PUNTERO(capa);
    return capa != NULL && capa->activada ? CIERTO : FALSO;
}

void capadxf_inicializa(capadxf_t *capa, BOOL activada)
{
    ASERTO_PUNTERO(capa);
    if (capa == NULL) return;
    if (capa->nombre != NULL) cad_libera(capa->nombre);
    capa->nombre = NULL;
    pon_valores_iniciales(capa);
    capa->activada = activada;
}

void capadxf_copia(capadxf_t *destino, const capadxf_t *origen)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(origen);
    if (destino == NULL || origen == NULL || destino == origen) return;
    if (destino->nombre != NULL) cad_libera(destino->nombre);
    destino->nombre = origen->nombre != NULL ? cad_duplica(origen->nombre) : NULL;
    destino->numero = origen->numero;
    destino->pluma = origen->pluma;
    destino->tipo_linea = origen->tipo_linea;
    destino->extra = origen->extra;
    destino->color = origen->color;
    destino->activada = CIERTO;
}

/* ---------------------------------------------------------------- fields */

const char *capadxf_nombre(const capadxf_t *capa)
{
    COMPRUEBA_CAPA(capa, "NO_NAME");
    return capa->nombre != NULL ? capa->nombre : "NO_NAME";
}

BYTE capadxf_numero(const capadxf_t *capa) { COMPRUEBA_CAPA(capa, 0); return capa->numero; }
BYTE capadxf_pluma(const capadxf_t *capa) { COMPRUEBA_CAPA(capa, 1); return capa->pluma; }
BYTE capadxf_tipo_linea(const capadxf_t *capa) { COMPRUEBA_CAPA(capa, 0); return capa->tipo_linea; }
BYTE capadxf_extra(const capadxf_t *capa) { COMPRUEBA_CAPA(capa, 0); return capa->extra; }
BYTE capadxf_color(const capadxf_t *capa) { COMPRUEBA_CAPA(capa, 1); return capa->color; }

void capadxf_pon_nombre(capadxf_t *capa, const char *nombre)
{
    COMPRUEBA_CAPA(capa, );
    char *copia = nombre != NULL ? cad_duplica(nombre) : NULL;
    if (capa->nombre != NULL) cad_libera(capa->nombre);
    capa->nombre = copia;
}

void capadxf_pon_numero(capadxf_t *capa, BYTE numero) { COMPRUEBA_CAPA(capa, ); capa->numero = numero; }
void capadxf_pon_pluma(capadxf_t *capa, BYTE pluma) { COMPRUEBA_CAPA(capa, ); capa->pluma = pluma; }
void capadxf_pon_tipo_linea(capadxf_t *capa, BYTE tipo) { COMPRUEBA_CAPA(capa, ); capa->tipo_linea = tipo; }
void capadxf_pon_extra(capadxf_t *capa, BYTE extra) { COMPRUEBA_CAPA(capa, ); capa->extra = extra; }
void capadxf_pon_color(capadxf_t *capa, BYTE color) { COMPRUEBA_CAPA(capa, ); capa->color = color; }
