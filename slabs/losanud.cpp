// losanud.cpp - node files and alignment sets of the slab model program.
#define MODULO_FUENTE "loscomun (LOSALIB2)"
#include "losanud.h"

#include <climits>
#include <cmath>
#include <string>

#include "velkspy.h"
#include "veassert.h"
#include "velkio.h"

// Keeps two indexed sets, each with a node file, a numbering table and horizontal and vertical
// alignments, and answers queries on them. Opening a file makes its index current in s_GoC, which
// lc_elem_alin_marcado_hv uses to pick the alignments; closing leaves s_GoC as it is.
// lc_termina_fichero_nudos writes the header last, so the hypothesis count must be set by then.
// The node-to-slab queries depend instead on the mesh registered with lc_pon_malla_nudos.
FILE *s_pfNodos[2] = {NULL, NULL};
uint16_t s_GoC = 0;
uint32_t *s_numNudosCont[2] = {NULL, NULL};
uint16_t s_numHipotesisFrontEstaticas = 0;

lc_alineacion_t *s_pAlinHorz[2] = {NULL, NULL};
lc_alineacion_t *s_pAlinVert[2] = {NULL, NULL};
uint16_t s_numAlinsHorz[2] = {0, 0};
uint16_t s_numAlinsVert[2] = {0, 0};

static const char *const extension_nudos[2] = {"nod", "tmp"};

void lc_abre_fichero_nudos(const char *directorio, uint16_t indFich, BOOL crear)
{
    ASERTO(indFich < 2);
    // Repeats the asserted condition so that a bad index does not reach the two-entry arrays even
    // if ASERTO returns.
    if (indFich >= 2) return;
    std::string ruta = std::string(directorio) + "/LS." + extension_nudos[indFich];
    lc_abre_fichero_nudos_en(ruta.c_str(), indFich, crear);
}

void lc_abre_fichero_nudos_en(const char *ruta, uint16_t indFich, BOOL crear)
{
    ASERTO(s_GoC != 2);
    ASERTO(indFich < 2);
    if (indFich >= 2) return;
    s_GoC = indFich;
    s_pfNodos[indFich] = lc_fopen(ruta, crear ? "w+b" : "r+b", MODULO_FUENTE, __LINE__);
    ASERTO(s_pfNodos[indFich]);
    if (s_numNudosCont[s_GoC] != NULL) s_numNudosCont[s_GoC][0] = s_numNudosCont[s_GoC][1] = 0;
}

void lc_cierra_fichero_nudos(uint16_t indFich)
{
    ASERTO(indFich < 2);
    if (indFich >= 2 || s_pfNodos[indFich] == NULL) return;
    lc_fclose(s_pfNodos[indFich]);
    s_pfNodos[indFich] = NULL;
}

void lc_termina_fichero_nudos(uint16_t indFich)
{
    ASERTO(s_GoC != 2);
    ASERTO(indFich < 2);
    if (indFich >= 2 || s_pfNodos[indFich] == NULL) return;
    // Built byte by byte, low byte first, so the layout does not depend on the host: 258
    // hypotheses give 2, 1, 0, 0, 0, 0.
    const uint8_t cabecera[LC_CABECERA_NUDOS] = {(uint8_t)(s_numHipotesisFrontEstaticas & 0xFF),
                                                 (uint8_t)(s_numHipotesisFrontEstaticas >> 8), 0, 0, 0, 0};
    // Goes back to the start because the file position is normally past the records by now; the
    // six bytes leave the records from offset 6 on untouched.
    lc_fseek64(s_pfNodos[indFich], 0, SEEK_SET);
    lc_fwrite(cabecera, 1, sizeof cabecera, s_pfNodos[indFich], MODULO_FUENTE, __LINE__);
    lc_cierra_fichero_nudos(indFich);
}

char lc_caracter_icf(int codigo)
{
    switch (codigo) {
    case 0: return ' ';
    case LC_ICF_INI: return 'I';
    case LC_ICF_CONT: return 'C';
    case LC_ICF_FIN: return 'F';
    default: error_interno("codigo de elemento valido", MODULO_FUENTE, __LINE__); return 0;
    }
}

BOOL lc_elem_alin_marcado(const lc_alineacion_t *a, uint16_t i)
{
    ASERTO(i < a->numElems);
    if (i >= a->numElems) return FALSO;
    const lc_elemento_t *e = &a->pElemAlin[i];
    return e->Coord_o_Ptr != LC_COP_COORD && e->CoordLoc >= LC_MARCA_COORD;
}

BOOL lc_elem_alin_marcado_hv(char HoV, uint16_t alin, uint16_t i)
{
    ASERTO(s_GoC != 2);
    if (s_GoC >= 2) return FALSO;
    ASERTO(HoV == 'H' || HoV == 'V');
    const bool h = HoV == 'H';
    ASERTO(alin < (h ? s_numAlinsHorz : s_numAlinsVert)[s_GoC]);
    // A freed set has count 0, so every alin is refused here before its NULL array is indexed.
    if (alin >= (h ? s_numAlinsHorz : s_numAlinsVert)[s_GoC]) return FALSO;
    return lc_elem_alin_marcado(&(h ? s_pAlinHorz : s_pAlinVert)[s_GoC][alin], i);
}

void lc_libera_alineaciones_conjunto(uint16_t c)
{
    ASERTO(c < 2);
    if (c >= 2) return;
    // Each alignment is released before the array that holds it. Pointers and counts are then
    // cleared together, so a second call finds nothing to free.
    for (uint16_t i = 0; s_pAlinHorz[c] != NULL && i < s_numAlinsHorz[c]; i++) lc_libera_alineacion(&s_pAlinHorz[c][i]);
    for (uint16_t i = 0; s_pAlinVert[c] != NULL && i < s_numAlinsVert[c]; i++) lc_libera_alineacion(&s_pAlinVert[c][i]);
    mem_free(s_pAlinHorz[c]), mem_free(s_pAlinVert[c]);
    s_pAlinHorz[c] = s_pAlinVert[c] = NULL;
    s_numAlinsHorz[c] = s_numAlinsVert[c] = 0;
}

int32_t lc_abscisa_alin_cm(char HoV, double a, double b, const lc_geometria_t *m, double limite)
{
    ASERTO(HoV == 'H' || HoV == 'V');
    const double c = HoV == 'H' ? a * m->cos_alfa + b * m->sen_alfa : a * m->cos_beta + b * m->sen_beta;
    // Rounding to 1e-6 m first removes the noise of the products, so that 1.235 m becomes 123.5
    // cm, or very nearly, and is recognised as a half below.
    const double d = std::floor(c * 1e6 + 0.5) / 1e6 * 100;
    // a projection past the 32-bit range (or not a number) saturates: the
    // range checks refuse it, and a cast would be undefined
    if (!(d > (double)INT32_MIN + 1 && d < (double)INT32_MAX - 1)) return d > 0 ? INT32_MAX : INT32_MIN;
    // floor makes "down" mean towards minus infinity. With 123.5 the base is 123: a limite of 200
    // gives 123, a limite of 100 gives 124. For -0.5 the base is -1, so the choice is between -1
    // and 0. The band of 0.00001 either side of the half absorbs floating-point error.
    const double base = std::floor(d);
    if (d < base + 0.49999) return (int32_t)base;
    if (d > base + 0.50001) return (int32_t)base + 1;
    return d < limite ? (int32_t)base : (int32_t)base + 1;
}

static uint16_t s_mallaNudos = 0, s_losasMallaNudos = 0;
static const uint32_t *s_tablaMallaNudos = NULL;
static const char *s_seCalculaMallaNudos = NULL;

void lc_pon_malla_nudos(uint16_t mallaabs, uint16_t numDeLosas, const uint32_t *tabla, const char *seCalculaMalla)
{
    // Either pointer missing clears all four values, so the queries need to test only the table.
    // The pointers are kept, not their contents, and must stay valid while queries are made.
    const bool hay = tabla != NULL && seCalculaMalla != NULL;
    s_mallaNudos = hay ? mallaabs : 0;
    s_losasMallaNudos = hay ? numDeLosas : 0;
    s_tablaMallaNudos = hay ? tabla : NULL;
    s_seCalculaMallaNudos = hay ? seCalculaMalla : NULL;
}

BOOL lc_es_nudo_de_calculo(int32_t nudo, uint16_t mallaabs)
{
    const uint32_t *t = s_tablaMallaNudos;
    if (t == NULL || mallaabs != s_mallaNudos || nudo < 0) return FALSO;
    const uint32_t v = (uint32_t)nudo;
    if (v < t[1]) return FALSO;
    // With two slabs, table {0, 5, 12, 20} and flags "SN", node 7 falls in 5..11 and gives CIERTO,
    // node 12 falls in the second slab and gives FALSO, and node 20 matches none. A slab with
    // equal limits owns no node.
    for (uint32_t i = 1; i <= s_losasMallaNudos; i++)
        if (t[i] <= v && v < t[i + 1]) return s_seCalculaMallaNudos[i - 1] == 'S' ? CIERTO : FALSO;
    return FALSO;
}

uint16_t lc_losa_de_nudo(int32_t nudo)
{
    const uint32_t *t = s_tablaMallaNudos;
    ASERTO_TEXTO(t != NULL, "s_numNudosCont[0] != NULL");
    if (t == NULL || nudo < 0) return LC_SIN_LOSA_NUDO;
    const uint32_t v = (uint32_t)nudo;
    // Here i counts from 0, so slab i spans t[i + 1] up to t[i + 2]. With table {0, 5, 12, 20},
    // node 12 passes slab 0 and returns 1; node 3 fails the assertion at once; node 20 runs out of
    // the loop into the internal error.
    for (uint16_t i = 0; i < s_losasMallaNudos; i++) {
        ASERTO_TEXTO(t[i + 1] <= v, "s_numNudosCont[0][i + 1] <= nudo");
        if (t[i + 1] > v) return LC_SIN_LOSA_NUDO;
        if (v < t[i + 2]) return i;
    }
    error_interno("nudo de una losa de la malla", MODULO_FUENTE, __LINE__);
    return LC_SIN_LOSA_NUDO;
}
