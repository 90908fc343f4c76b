// dpa.cpp - panel data (dpa.h).
#define MODULO_FUENTE "dpa (UNIDIR)"

#include "dpa.h"

#include <cmath>
#include <cstring>

#include "calc2.h"
#include "cap.h"
#include "caseton.h"
#include "defectos.h"
#include "entestad.h"
#include "gp.h"
#include "mensajes.h"
#include "mpa.h"
#include "opp.h"
#include "panyo.h"
#include "planta.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"

#define TEXTO_ELIGE_PANYO "#1351#"
#define UNDO_DATOS "#573#"

// Millimetres of a length in metres, held to a 16-bit field.
static uint16_t milimetros(double m)
{
    const double r = std::floor(m * 1000 + 0.5);
    return (uint16_t)(r < 0 ? 0 : (r > 65535 ? 65535 : r));
}

BOOL dpa_carga_caseton(const char *nombre, struct planta_uni_t *)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return FALSO;
    caseton_t *cas = cas_lee_fichero(nombre, NULL, FALSO);
    if (cas == NULL) return FALSO;   // the reader said why
    mpa_defectos_t *d = mpa_defectos();
    memset(d->nombre_caseton, 0, sizeof d->nombre_caseton);
    strncpy(d->nombre_caseton, nombre, sizeof d->nombre_caseton - 1);
    def_asigna_palt(cas_canto(cas));
    d->reticula[0] = milimetros(cas_entreeje('X', cas));
    d->reticula[1] = milimetros(cas_entreeje('Y', cas));
    d->nervios[0] = milimetros(cas_ancho_nervio('X', cas));
    d->nervios[1] = milimetros(cas_ancho_nervio('Y', cas));
    cas_libera(cas);
    return CIERTO;
}

/* ---------------------------------------------------------------- panel data */

static panyo_t *s_pa_datos = NULL;

panyo_t *dpa_panyo_en_dialogo(void) { return s_pa_datos; }

int16_t dpa_datos_panyo(panyo_t *pa, int32_t numero, lista_t *panyos, struct planta_uni_t *planta)
{
    if (pa == NULL) return 0;
    opp_pon_mensaje_pendiente();
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_DATOS);
    s_pa_datos = pa;
    mpa_redibuja_panyo(pa, 1, planta);
    int16_t aceptado = 0;
    switch (pa_tipo_panyo(pa)) {
    case PANYO_UNIDIR: aceptado = dfu_dialogo_forjado_unidir(pa, numero, planta); break;
    case PANYO_RETICULAR:
    case PANYO_ABACO: aceptado = dpa_datos_reticular(pa, panyos, numero, planta); break;
    case PANYO_ALVEOPLACA: aceptado = dgdatalv_datos_panyo(pa, numero, planta); break;
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION: aceptado = dpa_datos_losa(pa, panyos, numero, planta); break;
    default: ERROR_INTERNO(); break;
    }
    if (s_pa_datos != NULL) mpa_redibuja_panyo(pa, 1, planta);
    s_pa_datos = NULL;
    if (aceptado) unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_DATOS);
    return aceptado;
}

int dpa_datos_panyos(char tecla, int estado, struct planta_uni_t *planta)
{
    if (estado == -1) {
        panyo_t *nada = NULL;
        mpa_fin_seleccion(&nada);
        return -1;
    }
    if (opp_toma_mensaje_pendiente()) {
        mens_pon_textos(TEXTO_ELIGE_PANYO, NULL, 7, 11);
        c2_punto_tecleado(NULL);
    }
    lista_t *panyos = pl_panyos(planta);
    double valor = 0;
    if (c2_valor_tecleado(&valor)) {
        const double n = std::floor(valor);
        panyo_t *pa = n >= 1 && n <= l_longitud(panyos) ? (panyo_t *)l_dato(l_nodo_posicion((int32_t)n, panyos)) : NULL;
        if (pa == NULL || pa_hueco(pa)) {
            sonido_pitido(2);
            return 0;
        }
        sonido_pitido(0);
        met_fin_mensaje();
        dpa_datos_panyo(pa, (int32_t)n, panyos, planta);
        opp_pon_mensaje_pendiente();
        return 0;
    }
    punto_t *t = NULL;
    punto_t p;
    if (c2_punto_tecleado(&t) && t != NULL) {
        p = *t;
        p_libera(t);
        tecla = CAP_TECLA_SELECCION;
    } else if (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        p = ente_punto_pulsacion();
    } else {
        return 0;
    }
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        opp_asigna_subopcion(0);
        return 0;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    panyo_t *pa = pa_busca_panyo_en_punto(&p, panyos);
    if (pa == NULL) return 0;
    if (pa_hueco(pa)) {
        sonido_pitido(2);
        return 2;
    }
    sonido_pitido(0);
    met_fin_mensaje();
    int32_t numero = 1;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && l_dato(n) != pa; n = l_siguiente(n, panyos)) numero++;
    dpa_datos_panyo(pa, numero, panyos, planta);
    return 2;
}

int16_t dpa_datos_losa(panyo_t *, lista_t *, int32_t, struct planta_uni_t *) { return 0; }
int16_t dpa_datos_reticular(panyo_t *, lista_t *, int32_t, struct planta_uni_t *) { return 0; }
