// igenvpor.cpp - equal frames (igenvpor.h).
#define MODULO_FUENTE "igenvpor (LOSAS)"

#include "igenvpor.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "alviact.h"
#include "compplan.h"
#include "fpe.h"
#include "obra.h"
#include "planta.h"
#include "progreso.h"
#include "textuni.h"
#include "veassert.h"
#include "velkmsg.h"

// Checks that the alignments sharing an id are equal and, on request, gives them all the same
// result envelopes. The floor-wide check goes through the ids, compares each group with its first
// member and, when equalizing, gathers the envelope numbers, reads and combines them, and writes
// at the end. Reads and writes pass through the shared buffers fpeMaximos and fpeMinimos, so each
// envelope must be copied out before the next is read.
BOOL igenvpor_todas_iguales(const array_t *fila)
{
    const uint32_t total = fila != NULL ? arr_GetNumElementos(fila) : 0;
    ASERTO_TEXTO(total > 1, "totalPort > 1");
    for (uint32_t i = 1; i < total; i++)
        if (!alvi_iguales((const aliviga_t *)arr_GetPuntero(fila, 0), (const aliviga_t *)arr_GetPuntero(fila, i)))
            return FALSO;
    return CIERTO;
}

namespace {
// One envelope to combine: its kind, its number in every alignment of the
// group and whether each is mirrored.
struct envolvente_t {
    // numeros and invertida run in parallel, one entry for each alignment in the group's order.
    // maximos and minimos hold the combined values in the alignment's direction.
    int tipo;
    std::vector<int> numeros;
    std::vector<bool> invertida;
    std::vector<double> maximos, minimos;
};
}

static int lee(int tipo, int n, bool invertir, double *maximos, double *minimos)
{
    FILE *f = fpe_fichero(tipo);
    if (f == NULL || n <= 0) return -1;
    // The envelope must lie inside the file: a frame numbered past it has none.
    const long pos = ftell(f);
    if (pos < 0 || fseek(f, 0, SEEK_END) != 0) return -1;
    const long fin = ftell(f);
    fseek(f, pos, SEEK_SET);
    // At 16 bytes a point, an envelope of 31 points needs 496 bytes from its position to the end
    // of the file.
    if (fpe_posicion(n, tipo) + 16L * fpe_num_valores(tipo) > fin) return -1;
    const int num = fpe_lee_o_graba(n, FALSO, f, tipo, fpeMaximos, fpeMinimos, FALSO);
    if (num <= 0 || num > FPE_MAX_VALORES) return -1;
    // Mirroring happens in the shared buffer before the copy, so the caller receives values that
    // run with the alignment.
    if (invertir) fpe_invierte();
    // Whole buffers are copied, so the caller's arrays must hold FPE_MAX_VALORES values whatever
    // the count returned.
    memcpy(maximos, fpeMaximos, sizeof fpeMaximos);
    memcpy(minimos, fpeMinimos, sizeof fpeMinimos);
    return num;
}

BOOL igenvpor_iguala_envolventes(const array_t *fila)
{
    const uint32_t total = fila != NULL ? arr_GetNumElementos(fila) : 0;
    if (total < 2) return FALSO;
    const aliviga_t *base = (const aliviga_t *)arr_GetPuntero(fila, 0);
    const uint16_t n = alvi_num_vigas(base);
    for (uint32_t a = 1; a < total; a++)
        if (alvi_num_vigas((const aliviga_t *)arr_GetPuntero(fila, a)) != n) return FALSO;
    std::vector<envolvente_t> envs;
    // Nodes: before every beam, and after the last one.
    int k = 0;
    BOOL ini = FALSO, fin = FALSO;
    alvi_extremos_con_datos(&ini, &fin, base);
    for (uint16_t j = 1; j <= n + 1; j++) {
        // With three beams, j = 1 is the start, 2 and 3 are the nodes after beams 1 and 2, and 4
        // is the end.
        const BOOL con = j == 1 ? ini : (j == n + 1 ? fin : alvi_nudo_con_datos((uint16_t)(j - 1), base));
        if (!con) continue;
        envolvente_t e{FPE_ENTRE_BARRAS, {}, {}, {}, {}};
        for (uint32_t a = 0; a < total; a++) {
            const aliviga_t *al = (const aliviga_t *)arr_GetPuntero(fila, a);
            BOOL ia = FALSO, fa = FALSO;
            alvi_extremos_con_datos(&ia, &fa, al);
            const BOOL esEntreActual = j == 1 ? ia : (j == n + 1 ? fa : alvi_nudo_con_datos((uint16_t)(j - 1), al));
            if (!esEntreActual) return FALSO;
            // k counts the nodes with data, not all nodes. If the start has none, the first inner
            // node that has data takes the initial number itself.
            e.numeros.push_back(alvi_nudo_inicial(al) + k);
            e.invertida.push_back(false);
        }
        envs.push_back(e);
        k++;
    }
    // Bars of every beam.
    for (uint16_t j = 0; j < n; j++) {
        const uint16_t b = alvi_num_barras_viga(j, base);
        for (uint32_t a = 1; a < total; a++)
            if (alvi_num_barras_viga(j, (const aliviga_t *)arr_GetPuntero(fila, a)) != b) return FALSO;
        for (uint16_t c = 1; c <= b; c++) {
            envolvente_t e{FPE_BARRAS, {}, {}, {}, {}};
            for (uint32_t a = 0; a < total; a++) {
                const aliviga_t *al = (const aliviga_t *)arr_GetPuntero(fila, a);
                const bool directo = alvi_sentido_directo((uint16_t)(j + 1), al);
                const int primera = alvi_primera_barra(j, al);
                // A beam running against its alignment has its bars numbered downwards: with first
                // bar 12, the third is 10, where a direct one gives 14.
                e.numeros.push_back(directo ? primera + (c - 1) : primera - (c - 1));
                e.invertida.push_back(!directo);
            }
            envs.push_back(e);
        }
    }
    // Read and combine everything first: nothing is written unless all fit.
    for (envolvente_t &e : envs) {
        int puntos = -1;
        for (size_t a = 0; a < e.numeros.size(); a++) {
            double mx[FPE_MAX_VALORES], mn[FPE_MAX_VALORES];
            const int np = lee(e.tipo, e.numeros[a], e.invertida[a], mx, mn);
            // The first envelope read sets the point count; a different count cannot be combined
            // point by point and rejects the group before any write.
            if (np <= 0 || (puntos >= 0 && np != puntos)) return FALSO;
            if (puntos < 0) {
                puntos = np;
                e.maximos.assign(mx, mx + np);
                e.minimos.assign(mn, mn + np);
                continue;
            }
            for (int p = 0; p < np; p++) {
                e.maximos[(size_t)p] = std::max(e.maximos[(size_t)p], mx[p]);
                e.minimos[(size_t)p] = std::min(e.minimos[(size_t)p], mn[p]);
            }
        }
    }
    for (const envolvente_t &e : envs)
        for (size_t a = 0; a < e.numeros.size(); a++) {
            // The combined values may be fewer than the buffer holds, so it is zeroed first, or
            // the tail would keep values from the previous envelope.
            std::fill(fpeMaximos, fpeMaximos + FPE_MAX_VALORES, 0.0);
            std::fill(fpeMinimos, fpeMinimos + FPE_MAX_VALORES, 0.0);
            std::copy(e.maximos.begin(), e.maximos.end(), fpeMaximos);
            std::copy(e.minimos.begin(), e.minimos.end(), fpeMinimos);
            // The values were combined in the alignment's direction; mirroring again returns them
            // to the bar's own.
            if (e.invertida[a]) fpe_invierte();
            fpe_lee_o_graba(e.numeros[a], CIERTO, fpe_fichero(e.tipo), e.tipo, fpeMaximos, fpeMinimos, CIERTO);
        }
    return CIERTO;
}

void igenvpor_lista_nombres(char *buffer, const array_t *fila, const planta_uni_t *planta)
{
    std::string s;
    const array_t *todas = pl_alivigas(planta);
    for (uint32_t i = 0; fila != NULL && i < arr_GetNumElementos(fila); i++) {
        // Positions count from 1, so 0 shows an alignment not found in the floor's row.
        int pos = 0;
        for (uint32_t k = 0; todas != NULL && k < arr_GetNumElementos(todas); k++)
            if (arr_GetPuntero(todas, k) == arr_GetPuntero(fila, i)) pos = (int)k + 1;
        char item[32];
        snprintf(item, sizeof item, "%s%d", i == 0 ? "" : ", ", pos);
        // The 5 characters held back are the length of ", ...", so the shortened list still fits
        // in 250.
        if (s.size() + strlen(item) > IGENVPOR_MAX_LISTA - 5) {
            s += ", ...";
            break;
        }
        s += item;
    }
    snprintf(buffer, IGENVPOR_MAX_LISTA + 1, "%s", s.c_str());
}

BOOL igenvpor_comprueba_porticos_iguales(planta_uni_t *planta, BOOL avisar, BOOL igualar, void *progreso)
{
    if (avisar) ASERTO_TEXTO(!igualar, "!igualar");
    BOOL bien = CIERTO;
    const uint16_t maximo = alvi_id_maximo(planta);
    // The test id != 0 ends the loop when the maximum is 65535, where the 16-bit counter wraps to
    // 0 and would start again.
    for (uint16_t id = 1; id != 0 && id <= maximo; id++) {
        array_t *fila = alvi_con_id(id, planta);
        if (fila == NULL) continue;
        BOOL iguales = igenvpor_todas_iguales(fila);
        // Envelopes are combined just for groups already found equal; a group that cannot be
        // combined is then reported like an unequal one.
        if (iguales && igualar && !igenvpor_iguala_envolventes(fila)) iguales = FALSO;
        if (!iguales) {
            char lista[IGENVPOR_MAX_LISTA + 1];
            igenvpor_lista_nombres(lista, fila, planta);
            if (avisar) fpl_error("#493#%s#494#", lista);
            else if (progreso != NULL) {
                const char *a = msg_texto(TU_CATALOGO_UNIDIR, 493), *b = msg_texto(TU_CATALOGO_UNIDIR, 494);
                prg_mensaje((progreso_t *)progreso, "%s%s%s", a != NULL ? a : "", lista, b != NULL ? b : "");
            }
            // The loop goes on after a failure, so later groups are still checked and reported.
            bien = FALSO;
        }
        arr_DestruirPunteros(fila, NULL);
    }
    return bien;
}
