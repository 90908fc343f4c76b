// sesenlace.cpp - the session recorder behind the dialog engine's hooks.
//
// The engine's hooks take its own argument types (BOOL flags, a key reader
// that returns the key); the small adapters below turn them into the
// exports' calls.
#include "sesenlace.h"

#include "cursores.h"
#include "dxenlace.h"
#include "escalas.h"
#include "punto.h"
#include "sesion.h"

static ses_datos_t s_datos = NULL;
static ses_cambia_t s_cambia = NULL;

static void datos_pantalla(punto_t *o, double *ancho, double *alto, double *escala)
{
    esc_DatosPantalla(o, ancho, alto, escala);
}

static void cambia_pantalla(const punto_t *p1, const punto_t *p2) { esc_CambiaVentanaPantalla(p1, p2); }

/* ---------------------------------------------------------------- loop hooks */

static void lee_escalas(void) { ses_LeeSesionEscalas(s_datos, s_cambia); }
static void dialogo(dialogo_t *q, const plat_msg_t *m, BOOL ocioso, BOOL grabar)
{
    ses_SesionDialogo(q, m, ocioso ? 1 : 0, grabar ? 1 : 0);
}
static void acelera(plat_hwnd_t h, int32_t *anterior, int32_t *contador) { ses_SesionAceleraBucle(h, anterior, contador); }
static void cierra_main(plat_hwnd_t h, BOOL reproducir, BOOL grabar)
{
    ses_SesionCierraMain(h, reproducir ? 1 : 0, grabar ? 1 : 0);
}
static void fin(void) { ses_FinSesion(); }

/* ---------------------------------------------------------------- cursor and key hooks */

static BOOL reproduciendo(void) { return ses_TipoSesion() == SES_REPRODUCIENDO; }
static int lee_tecla(void)
{
    int tecla = 0;
    ses_LeeTeclaSesion(&tecla);
    return tecla;
}
static void comienzo(void) { ses_ComienzoSesion(NULL, s_datos); }
static void reproducir(void) { ses_ReproducirSesion(NULL); }

/* ---------------------------------------------------------------- scale changes */

static void graba_escalas(void) { ses_GrabaSesionEscalas(s_datos); }

void ses_ConectaDialogos(ses_datos_t datos, ses_cambia_t cambia)
{
    s_datos = datos != NULL ? datos : datos_pantalla;
    s_cambia = cambia != NULL ? cambia : cambia_pantalla;
    ses_ganchos_t g = {lee_escalas, dialogo, acelera, cierra_main, fin};
    ses_PonGanchos(&g);
    cur_sesion_t c = {ses_GrabaCursorSesion, ses_LeeCursorSesion, reproduciendo, lee_tecla,
                      ses_GrabaTeclaSesion, comienzo, fin, reproducir, ses_PausaEnLaGrabacion};
    cur_PonSesion(&c);
    esc_PonGrabaSesion(graba_escalas);
}

void ses_DesconectaDialogos(void)
{
    ses_PonGanchos(NULL);
    cur_PonSesion(NULL);
    esc_PonGrabaSesion(NULL);
}
