// posdibar.cpp - drawing rows of negative bars (posdibar.h).
#include "posdibar.h"

#include <algorithm>

static const double TOLERANCIA = 0.00005;

// The slots borrow the bars: a later call compares against them, so a bar must stay alive until
// pdb_vacia_niveles drops its pointer.
static const barra_arm_t *s_niveles[PDB_NUM_NIVELES] = {NULL};

static BOOL contiene(const barra_arm_t *s, const barra_arm_t *b)
{
    return s->x_origen <= b->x_origen + TOLERANCIA && s->x_extremo >= b->x_extremo - TOLERANCIA;
}

void pdb_vacia_niveles(void) { std::fill(s_niveles, s_niveles + PDB_NUM_NIVELES, nullptr); }

int pdb_asigna_niveles(const array_t *grupo, int tipo_elemento)
{
    int maximo = 0;
    const uint32_t n = grupo != NULL ? arr_GetNumElementos(grupo) : 0;
    for (uint32_t i = 0; i < n; i++) {
        barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(grupo, i);
        if (b == NULL) continue;
        int capa = 1, s = 0;
        while (s < PDB_NUM_NIVELES && s_niveles[s] != NULL && bararmfo_compara_solape(s_niveles[s], b) != 0) {
            // A bar holding several slots is met once in each: if A fills slots 0 and 1 and B lies
            // inside it, B gets capa 3 and posdib 3.
            if (contiene(s_niveles[s], b)) capa++;
            s++;
        }
        if (s == PDB_NUM_NIVELES) break;   // every row taken: the rest keep theirs
        b->posdib = (uint8_t)(s + 1);
        b->capa = (uint8_t)std::min(capa, 255);
        const int filas = std::max<int>(1, bararmfo_num_barras_tipo(b, tipo_elemento));
        for (int k = s; k < s + filas && k < PDB_NUM_NIVELES; k++) s_niveles[k] = b;
        // Only the slots are capped, not this result: 4 rows from slot 5 fill slots 5 and 6 but
        // give 9.
        maximo = std::max(maximo, s + filas);
    }
    return maximo;
}
