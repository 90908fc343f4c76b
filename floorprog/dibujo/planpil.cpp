// planpil.cpp - column labels in drawings and on the screen.
#include "planpil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "bigpilar.h"
#include "micono.h"
#include "opgendib.h"
#include "planfpx.h"
#include "planunip.h"
#include "plotvars.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vikpixel.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "planpil (DIBUJO)"

static double largo(const char *t, double alto)
{
    double l = 0;
    vfont_longitud_texto(t != NULL ? t : "", alto, 0.8 * alto, 0, &l);
    return l;
}

static void linea_mundo(punto_t *a, punto_t *b) { vikp_linea(a, b); }

void pu_dibuja_caja_etiqueta(vplan_salida_t *salida, const punto_t *punto, int16_t justificacion, double c, double s,
                             const char *nombre, int16_t n, char *const *secciones, const int16_t *cuentas,
                             BOOL solo_marco, BOOL en_plano, double *ancho, double *alto, const BYTE *plumas,
                             int32_t divEscala)
{
    ASERTO_PUNTERO(punto);
    if (punto == NULL) return;
    if (en_plano) ASERTO_TEXTO(plumas != NULL, "pluma");
    else ASERTO_TEXTO(divEscala == 1, "divEscala_plano == 1");
    if (en_plano && plumas == NULL) return;
    if (justificacion == 0) justificacion = 5;
    const double h = m_altRefPilares, d = divEscala > 0 ? (double)divEscala : 1.0;
    const BOOL con_nombre = nombre != NULL && nombre[0] != '\0';
    if (n < 0 || secciones == NULL) n = 0;
    char texto_cuenta[16];
    double Ws = 0, Wc = 0;
    for (int16_t i = 0; i < n; i++) {
        Ws = std::max(Ws, largo(secciones[i], h / 2));
        if (cuentas != NULL && n > 1 && cuentas[i] > 1) {
            snprintf(texto_cuenta, sizeof texto_cuenta, "(%d)", (int)cuentas[i]);
            Wc = std::max(Wc, largo(texto_cuenta, h / 2));
        }
    }
    const double H = (con_nombre ? h : 0) + n * h / 2;
    const double W = std::max(Ws + Wc, con_nombre ? largo(nombre, h) : 0.0);
    if (ancho != NULL) *ancho = W;
    if (alto != NULL) *alto = H;
    punto_t arriba;
    p_cambia_posicion(punto, justificacion, W, H, c, s, 8, &arriba);
    if (!en_plano && solo_marco) {
        // the frame: the top edge's ends, then down by H across the direction
        punto_t q[4] = {{arriba.x - W / 2 * c, arriba.y - W / 2 * s},
                        {arriba.x + W / 2 * c, arriba.y + W / 2 * s},
                        {arriba.x + W / 2 * c + H * s, arriba.y + W / 2 * s - H * c},
                        {arriba.x - W / 2 * c + H * s, arriba.y - W / 2 * s - H * c}};
        for (int i = 0; i < 4; i++) d_DibujaEnPantalla(linea_mundo, &q[i], &q[(i + 1) % 4]);
        return;
    }
    double x = arriba.x, y = arriba.y;
    auto baja = [&](double t) { x += t * s, y -= t * c; };
    if (con_nombre) {
        if (en_plano) fpx_activa_elemento(salida, 4, 4, plumas);
        baja(h / 2);
        vplan_texto(salida, nombre, x / d, y / d, 14, h / d, 0.8 * h / d, c, s, 0);
        baja(h / 2);
    }
    for (int16_t i = 0; i < n; i++) {
        if (en_plano) fpx_activa_elemento(salida, 5, 5, plumas);
        baja(h / 4);
        const double xs = x - Wc / 2 * c, ys = y - Wc / 2 * s;
        vplan_texto(salida, secciones[i] != NULL ? secciones[i] : "", xs / d, ys / d, 14, h / 2 / d, 0.4 * h / d, c, s,
                    0);
        if (cuentas != NULL && n > 1 && cuentas[i] > 1) {
            snprintf(texto_cuenta, sizeof texto_cuenta, "(%d)", (int)cuentas[i]);
            const double xc = x + Ws / 2 * c, yc = y + Ws / 2 * s;
            vplan_texto(salida, texto_cuenta, xc / d, yc / d, 14, h / 2 / d, 0.4 * h / d, c, s, 0);
        }
        baja(h / 4);
    }
}

void pu_etiqueta_pilar(vplan_salida_t *salida, bigpilar_t *bp, const punto_t *punto, int16_t justificacion,
                       int16_t primera, int16_t ultima, BOOL en_plano, BOOL sin_nombre, BOOL solo_marco, double *ancho,
                       double *alto, const BYTE *plumas, int32_t divEscala)
{
    if (bp == NULL) return;
    if (ultima > primera) {
        if (bp_dib(bp) == NACE) primera++;
        else if (bp_dib(bp) == MUERE) ultima--;
    }
    char **secciones = NULL;
    int16_t *cuentas = NULL, n = 0;
    const pu_etiquetas_t *et = pu_etiquetas();
    if (et->secciones_pilar != NULL) n = et->secciones_pilar(bp, primera, ultima, &secciones, &cuentas);
    pu_dibuja_caja_etiqueta(salida, punto, justificacion, 1.0, 0.0, sin_nombre ? NULL : bp_nombre(bp), n, secciones,
                            cuentas, solo_marco, en_plano, ancho, alto, plumas, divEscala);
    for (int16_t i = 0; secciones != NULL && i < n; i++)
        if (secciones[i] != NULL) cad_libera(secciones[i]);
    if (secciones != NULL) mem_free(secciones);
    if (cuentas != NULL) mem_free(cuentas);
}

void pu_dibuja_nombres_pilares(vplan_salida_t *salida, lista_t *pilares, const BYTE *plumas, int16_t primera,
                               int16_t ultima, BOOL sin_nombre, int32_t divEscala)
{
    if (pilares == NULL || plumas == NULL || plumas[4] == 0) return;
    const double h = m_altRefPilares;
    const int16_t capa = plv_capa(4);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        punto_t despl = {0, 0};
        const int8_t pos = bp_rotulo(bp, &despl);
        if (pos < 0) continue;   // a hidden label
        punto_t P = {0, 0};
        bp_punto_posicion(bp, pos, &P);
        P.x += despl.x, P.y += despl.y;
        if (bp_es_de_pantalla(bp) || primera == 0 || ultima == 0) {
            const char *nombre = bp_nombre(bp);
            if (nombre == NULL) continue;
            const double w = (double)strlen(nombre) * h;
            ptx_t *t = ptx_crea(p_crea(P.x - w / 2, P.y - h / 2), 0, 0, 0.0, nombre);
            t->altura = h;
            fpx_dibuja_texto(salida, t, plumas[4], capa, (uint16_t)divEscala);
            ptx_libera(t);
        } else {
            pu_etiqueta_pilar(salida, bp, &P, pos, primera, ultima, CIERTO, sin_nombre, FALSO, NULL, NULL, plumas,
                              divEscala);
        }
    }
}
