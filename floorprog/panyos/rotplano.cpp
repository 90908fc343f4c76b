// rotplano.cpp - the texts of the floor-plan drawings.
#include "rotplano.h"

#include <algorithm>
#include <cstring>

#include "listas.h"
#include "micono.h"
#include "planunip.h"
#include "punto.h"
#include "veassert.h"
#include "vfont.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "rotplano (PANYOS)"

// The record takes punto, so the caller must pass a point of its own and not free it. Adding at
// the tail keeps the texts in the order of the calls. When no record can be made, nothing is added
// and the list is not created.
void ptx_anyade_lista_plano(punto_t *punto, double angulo, double altura, const char *texto)
{
    ptx_t *t = ptx_crea(punto, 0, 0, angulo, texto);
    if (t == NULL) return;
    t->altura = altura;
    if (puTextos == NULL) puTextos = l_crear();
    l_insertar_cola(t, puTextos);
}

static const int s_anclajes[9][2] = {{5, 10}, {0, 10}, {-5, 10}, {5, 5}, {0, 5}, {-5, 5}, {5, 0}, {0, 0}, {-5, 0}};

// A first pass measures W and H, because the start depends on both, and a second places the lines.
// For heights 0.2 and 0.3, angle 0 and anchor 5, igualar gives H = 0.6 and line centres 0.15 above
// and 0.15 below punto. With a_lista false and salida NULL it only measures.
void rotulo_dibuja_bloque(vplan_salida_t *salida, const punto_t *punto, int16_t anclaje, double angulo, double c,
                          double s, int16_t n, const char *const *textos, const double *alturas, BOOL igualar,
                          BOOL a_lista, double *ancho, double *alto)
{
    ASERTO_PUNTERO(punto);
    if (punto == NULL || n < 0 || (n > 0 && (textos == NULL || alturas == NULL))) return;
    if (anclaje == 0) anclaje = 5;
    ASERTO(anclaje >= 1 && anclaje <= 9);
    if (anclaje < 1 || anclaje > 9) anclaje = 5;
    double hmax = 0, H = 0, W = 0;
    if (igualar)
        for (int16_t i = 0; i < n; i++) hmax = std::max(hmax, alturas[i]);
    for (int16_t i = 0; i < n; i++) {
        H += std::max(alturas[i], hmax);
        double l = 0;
        vfont_longitud_texto(textos[i] != NULL ? textos[i] : "", alturas[i], 0.8 * alturas[i], 0, &l);
        W = std::max(W, l);
    }
    const double fx = s_anclajes[anclaje - 1][0] / 10.0, fy = s_anclajes[anclaje - 1][1] / 10.0;
    double x = punto->x + fx * W * c - fy * H * s;
    double y = punto->y + fx * W * s + fy * H * c;
    for (int16_t i = 0; i < n; i++) {
        const double h = alturas[i], medio = std::max(h, hmax) / 2;
        const char *t = textos[i] != NULL ? textos[i] : "";
        // Half a row before the text and half after it keep (x, y) on the row's centre, even when
        // rows differ in height.
        x += medio * s, y -= medio * c;
        if (a_lista) {
            // L is half the text's length, counted as one height per byte, to step back from the
            // centre to the left end.
            const double L = (double)strlen(t) * h / 2;
            ptx_anyade_lista_plano(p_crea(x + medio * s - L * c, y - medio * c - L * s), angulo, h, t);
        } else if (salida != NULL) {
            vplan_texto(salida, t, x, y, 14, h, 0.8 * h, c, s, 0);
        }
        x += medio * s, y -= medio * c;
    }
    if (ancho != NULL) *ancho = W;
    if (alto != NULL) *alto = H;
}
