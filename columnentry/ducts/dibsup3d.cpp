// dibsup3d.cpp - the duct trees' 3D surfaces on an output (dibsup3d.h).
#include "dibsup3d.h"

#include <cstdio>
#include <cstdlib>

#include "atrib.h"
#include "odib.h"
#include "veassert.h"
#include "velkio.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"

// Draws the contours of 3D surfaces on an output as closed line loops in an oblique view. Whole
// trees go through arbol, which recurses into the subtrees and colours the end-element surfaces
// apart; a ready surface list goes straight to superficies. Both paths end in contorno, which
// projects the points. On the screen the graphic state is saved first and restored last.
#define MODULO_FUENTE "dibsup3d.cpp (ENTPIL2)"

static BOOL en_pantalla(const vplan_salida_t *s) { return s != NULL && s->m_salida == SALIDA_PANTALLA; }

static FILE *abre_traza(const char *nombre)
{
    // The trace is written just when ENPRUEBA is in the environment; otherwise the NULL returned
    // here turns off each later write.
    return getenv("ENPRUEBA") != NULL ? lc_fopen(nombre, "w", MODULO_FUENTE, __LINE__) : NULL;
}

static void pon_capa(vplan_salida_t *salida)
{
    vplan_atributos(salida, VPLAN_NOCAMBIAR, odib_capa(ODIB_CAPA_COND_VERT), VPLAN_PORCAPA, VPLAN_PORCAPA,
                    VPLAN_PORCAPA, VPLAN_PORCAPA);
}

static void contorno(vplan_salida_t *salida, const cond_contorno_t *c, int16_t zona, double divisor, FILE *traza)
{
    if (c->numPuntos == 0 || c->punto == NULL) return;
    if (en_pantalla(salida)) vplpanta_activa_zona(salida, zona);
    if (traza != NULL) fprintf(traza, "%hu vertices\n", c->numPuntos);
    for (uint16_t i = 0; i < c->numPuntos; i++) {
        const cond_punto3d_t &a = c->punto[i], &b = c->punto[(i + 1) % c->numPuntos];
        // Depth y shifts a point right by y and up by y / 2: (1, 2, 3) lands on (3, 4). The trace
        // gets these values before the division.
        const double ax = a.x + a.y, ay = a.z + a.y / 2, bx = b.x + b.y, by = b.z + b.y / 2;
        vplan_linea(salida, ax / divisor, ay / divisor, bx / divisor, by / divisor);
        if (traza != NULL) fprintf(traza, "(%lf, %lf, %lf) - (%lf, %lf)\n", a.x, a.y, a.z, ax, ay);
    }
}

static void superficies(vplan_salida_t *salida, const cond_superficies_t *s, int16_t zona, double divisor,
                        FILE *traza)
{
    for (uint16_t k = 0; k < s->numero && s->lista != NULL; k++)
        for (uint16_t j = 0; j < s->lista[k].numContornos && s->lista[k].contorno != NULL; j++)
            contorno(salida, &s->lista[k].contorno[j], zona, divisor, traza);
}

static void arbol(vplan_salida_t *salida, const cond_arbol_t *a, int16_t zona, FILE *traza)
{
    // Set again for every tree, since the tree drawn before leaves colour 4 behind.
    pon_capa(salida);
    superficies(salida, &a->rama.supTramo, zona, 1.0, traza);
    vplan_pon_color(salida, 4);
    superficies(salida, &a->rama.supElemExtremo, zona, 1.0, traza);
    for (uint16_t i = 0; i < a->numArboles; i++) arbol(salida, a->arbol[i], zona, traza);
}

void odib_dibuja_superficies_3d(vplan_salida_t *salida, const cond_instalacion_t *arboles, int16_t zona)
{
    ASERTO_PUNTERO(salida);
    ASERTO_PUNTERO(arboles);
    if (salida == NULL || arboles == NULL) return;
    if (zona != ZONA_PANTALLA && zona != ZONA_MAPA) {
        ASERTO_TEXTO(zona == ZONA_MAPA, "zona == ZONA_MAPA");
        zona = ZONA_MAPA;
    }
    const BOOL pantalla = en_pantalla(salida);
    if (pantalla) {
        gguardar();
        vplpanta_activa_zona(salida, zona);
        vplan_borra(salida);
    }
    FILE *traza = abre_traza("SUP3D.TXT");
    for (uint16_t i = 0; i < arboles->numArboles; i++) arbol(salida, arboles->arbol[i], zona, traza);
    if (pantalla) greponer();
    if (traza != NULL) lc_fclose(traza);
}

void odib_dibuja_ocultas_3d(vplan_salida_t *salida, const cond_superficies_t *sup, int16_t zona, uint16_t divisor)
{
    ASERTO_PUNTERO(salida);
    ASERTO_PUNTERO(sup);
    if (salida == NULL || sup == NULL) return;
    FILE *traza = abre_traza("OCULTA3D.TXT");
    const BOOL pantalla = en_pantalla(salida);
    // Nothing is erased, so the lines add to what is already drawn. Layer and colour 14 are set
    // for the screen alone; another output keeps the attributes it came with.
    if (pantalla) {
        gguardar();
        pon_capa(salida);
        vplan_pon_color(salida, 14);
    }
    superficies(salida, sup, zona, divisor == 0 ? 1.0 : (double)divisor, traza);
    if (pantalla) greponer();
    if (traza != NULL) lc_fclose(traza);
}
