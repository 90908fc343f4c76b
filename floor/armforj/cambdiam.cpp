// cambdiam.cpp - the current reinforcement given at a point (cambdiam.h).
#define MODULO_FUENTE "cambdiam (ARMFORJ)"

#include "cambdiam.h"

#include <vector>

#include "aliforj.h"
#include "armactun.h"
#include "bararmfo.h"
#include "captavt.h"
#include "entestad.h"
#include "listas.h"
#include "opfichar.h"
#include "planunia.h"
#include "sonido.h"

/* ---------------------------------------------------------------- the changes at a point */

BOOL cambdiam_asigna_en_punto(const punto_t *p, array_t *alivtas)
{
    // A null point or array counts as nothing changed, which comando reports with the failure
    // beep.
    if (p == NULL || alivtas == NULL) return FALSO;
    // The array of alignments is only an index for the search. It is freed with no element
    // destructor, so ali and b still point at live objects owned by the floor.
    array_t *alis = aliforj_array_de_alineaciones(alivtas, NULL);
    ali_forj_t *ali = NULL;
    barra_arm_t *b = aliforj_barra_mas_cercana(p, &ali, alis);
    arr_DestruirPunteros(alis, NULL);
    if (b == NULL || ali == NULL) return FALSO;
    // The alignment is drawn in exclusive-or, so this first call wipes the old bars and the second
    // draws the new ones. Changing a bar before the first call would leave its old lines on
    // screen.
    pua_dibuja_alineacion_xor(ali);
    bararmfo_asigna_ind_diametro(armact_diametro(0), b);
    bararmfo_asigna_num_barras(armact_num_barras(0), b);
    pua_dibuja_alineacion_xor(ali);
    return CIERTO;
}

BOOL cambdiam_cambia_en_punto(const punto_t *p, array_t *alivtas)
{
    if (p == NULL || alivtas == NULL) return FALSO;
    ali_forj_t *dos[2];
    ali_forj_t *ali = alivta_dos_mas_cercanas(p, dos, alivtas, NULL);
    lista_t *l = ali != NULL ? aliforj_barras_en_punto(p, ali) : NULL;
    if (l == NULL) return FALSO;
    // The bar pointers are copied out first because the loop below deletes bars from the
    // alignment, and the list can then be released at once.
    std::vector<barra_arm_t *> pila;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) pila.push_back((barra_arm_t *)l_dato(n));
    l_destruir(l);
    pua_dibuja_alineacion_xor(ali);
    barra_arm_t *ultima = NULL;   // the last bar of the stack when it was kept
    for (size_t i = 0; i < pila.size(); i++) {
        barra_arm_t *b = pila[i];
        // The position in the stack, not the bar's own layer number, picks the current layer.
        // Testing i > 2 first keeps armact_num_barras from being asked for a layer beyond the
        // third.
        if (i > 2 || armact_num_barras((int)i) == 0) {
            aliforj_borra_barra(b, ali);
            // Clearing ultima here means copies are added further down only when the last bar of
            // the stack was kept.
            ultima = NULL;
            continue;
        }
        bararmfo_asigna_ind_diametro(armact_diametro((int)i), b);
        bararmfo_asigna_num_barras(armact_num_barras((int)i), b);
        ultima = b;
    }
    if (ultima != NULL) {
        // Starts at the first layer the stack had no bar for. With one bar and current numbers 4,
        // 2, 0 the bar gets 4, one copy gets 2, and layer 2 is skipped.
        for (int c = (int)pila.size(); c < ARMACT_CAPAS; c++) {
            if (armact_num_barras(c) == 0) continue;
            barra_arm_t *copia = bararmfo_copia(ultima);
            bararmfo_asigna_ind_diametro(armact_diametro(c), copia);
            bararmfo_asigna_num_barras(armact_num_barras(c), copia);
            // The number follows the previous bar, not c, so a skipped layer leaves no gap: with
            // numbers 4, 0, 2 and a single bar of layer 0, the copy made for c = 2 is numbered 1.
            bararmfo_asigna_capa((uint8_t)(bararmfo_capa(ultima) + 1), copia);
            aliforj_inserta_barra_tras(copia, ultima, ali);
            ultima = copia;
        }
    }
    pua_dibuja_alineacion_xor(ali);
    return CIERTO;
}

/* ---------------------------------------------------------------- commands */

typedef BOOL (*cambio_t)(const punto_t *p, array_t *alivtas);

static int comando(char tecla, int opcion, void *planta, cambio_t cambio)
{
    plantarm_t *pla = planta != NULL ? (plantarm_t *)planta : opfichar_grupo_abierto();
    array_t *alivtas = pla != NULL ? pla_alivtas(pla) : NULL;
    if (opcion == -1 || alivtas == NULL) return -1;
    if (!armact_comprueba()) return -1;
    punto_t p = {0, 0};
    // A typed point comes back with tecla already set to the accept key, so typing a point and
    // pressing select take the same branch below.
    const int16_t zona = captavt_lee_punto(&p, &tecla);
    const BOOL hay = zona == ARM_EVENTO_TECLEADO || zona == ENTE_ZONA_DIBUJO;
    if (hay && tecla == ARM_TECLA_ACEPTAR) {
        if (cambio(&p, alivtas)) sonido_pitido(0);
        else sonido_pitido(2);
        return 1;
    }
    if (tecla == ARM_TECLA_ANULAR && zona == ENTE_ZONA_DIBUJO) armact_pedir_armado();
    return 0;
}

int cambdiam_asignar_armado(char tecla, int opcion, void *planta)
{
    return comando(tecla, opcion, planta, cambdiam_asigna_en_punto);
}

int cambdiam_cambiar_armado(char tecla, int opcion, void *planta)
{
    return comando(tecla, opcion, planta, cambdiam_cambia_en_punto);
}
