// va.cpp - the current beam option (va.h).
#define MODULO_FUENTE "va (UNIDIR)"

#include "va.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "confgce.h"
#include "ctrlmenu.h"
#include "dsvdlg.h"
#include "entrviga.h"
#include "menutext.h"
#include "mensajes.h"
#include "obra.h"
#include "planta.h"
#include "punto.h"
#include "sonido.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"

#define FILA_ENTRADA_VIGAS 4
#define FILA_ENTRADA_MUROS 5
#define FILA_ENCUENTROS 19
#define TECLA_RETORNO 13
#define TECLA_ESCAPE 27

static int16_t s_ultima_opcion_viga = -1;
static BOOL s_eligiendo = FALSO;

void va_ultima_opcion_viga(int16_t fila) { s_ultima_opcion_viga = fila; }
int16_t va_fila_ultima_opcion_viga(void) { return s_ultima_opcion_viga; }
BOOL va_eligiendo_viga(void) { return s_eligiendo; }

void va_reinicia(void)
{
    s_ultima_opcion_viga = -1;
    s_eligiendo = FALSO;
}

int16_t va_edita_viga_actual(void)
{
    datosSeccionViga *sec = confgce_datos_viga_actual();
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return 0;
    ASERTO(sec->tipoViga != VMURO_OBRA && sec->tipoViga != ERROR_TIPO_VIGA);
    ASERTO(confgce_esta_seleccionada_VigaActual());
    return dsv_selecciona_tipo_viga(vdefObra.normaHorm, &vdefObra, sec, CIERTO, FALSO, 0.0, 0.0);
}

// The row to go back to after the dialog.
static int16_t fila_de_vuelta(void)
{
    int16_t fila = s_ultima_opcion_viga;
    if (fila == -1 || fila == FILA_ENCUENTROS) fila = FILA_ENTRADA_VIGAS;
    if (fila > 0 && (fila >= MENU_NUMOPS || menus[0][fila].selec != MENU_HABILITADA)) fila = FILA_ENTRADA_VIGAS;
    return fila;
}

// A pick on the plan while the option waits for one.
static int elige(void *contexto)
{
    planta_uni_t *planta = (planta_uni_t *)contexto;
    punto_t p = {0, 0};
    char tecla = 0;
    const int16_t ev = lee_evento_operacion(&p, &tecla);
    if (ev != 1 && ev != 8) return 0;
    if ((ev == 1 && tecla == '1') || (ev == 8 && tecla == TECLA_RETORNO)) {
        viga_t *vi = planta != NULL ? vi_viga_mas_cercana(&p, pl_vigas(planta), 0) : NULL;
        if (vi == NULL || vi_tipo(vi) == BABACO) {
            sonido_pitido(0);
            return 0;
        }
        s_eligiendo = FALSO;
        if (vi_tipo(vi) == VMURO_OBRA) {
            ev_toma_datos_muro_de_viga(vi, pl_obra(planta));
            ctrlm_activa_opcion(0, FILA_ENTRADA_MUROS, contexto);
            return 1;
        }
        vsec_copia_con_sentido(FALSO, FALSO, vi_seccion(vi), confgce_datos_viga_actual());
    } else if ((ev == 1 && tecla == '2') || (ev == 8 && tecla == TECLA_ESCAPE)) {
        s_eligiendo = FALSO;
    }
    return 0;
}

int va_opcion_viga_actual(char tecla, int opcion, void *contexto)
{
    (void)tecla;
    if (opcion == -1) {
        s_eligiendo = FALSO;
        return -1;
    }
    if (s_eligiendo) return elige(contexto);
    met_fin_mensaje();
    if (!confgce_esta_seleccionada_VigaActual()) confgce_selecciona_VigaActual();
    if (va_edita_viga_actual() == 2) {
        s_eligiendo = CIERTO;
        return 0;
    }
    const int16_t fila = fila_de_vuelta();
    if (fila <= 0) return -1;
    ctrlm_activa_opcion(0, fila, contexto);
    return 1;
}

void va_linea_info(const char *izq, const char *der, char *buf, int w)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL) return;
    if (izq == NULL) izq = "";
    if (der == NULL) der = "";
    ASERTO(w >= 0);
    if (w < 0) w = 0;
    const int n = w - (int)strlen(izq);
    int r;
    if ((int)strlen(der) < n) r = snprintf(buf, TAM_MAX_LINEA_INFO, "%s%*s ", izq, n, der);
    else r = snprintf(buf, TAM_MAX_LINEA_INFO, "%s %s ", izq, der);
    ASERTO(r >= 0 && r < TAM_MAX_LINEA_INFO);
}
