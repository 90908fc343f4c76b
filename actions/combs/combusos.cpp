// combusos.cpp - one use of the combination module (see combusos.h).
#define MODULO_FUENTE "combusos (COMBS)"
#include "combusos.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "mcabase.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

// Reads the combination groups of one use from the open file and expands compound combinations
// into simple ones on demand. usos_Crea reads the header and lists the groups that serve the use;
// usos_SetGrupo then has to choose one, which builds the cumulative counts in acum that the
// coefficient reads search. The record remembers the last compound and the last simple
// combination, so reading all hypotheses of one combination touches the file once. File data comes
// through lee_en, which seeks before it reads and so does not depend on the position another use
// left; a NULL file, a failed seek or a short read gives false.
static bool lee_en(FILE *f, int64_t donde, void *buf, size_t n)
{
    return f != NULL && fseek(f, (long)donde, SEEK_SET) == 0 && fread(buf, 1, n, f) == n;
}

// Joins two little-endian bytes whatever the host's byte order: 0x18 0xFC gives 0xFC18, which is
// -1000.
static int16_t i16(const unsigned char *p) { return (int16_t)(p[0] | (p[1] << 8)); }

// Group records have a fixed size that depends on the number of codes. With g equal to numGrupos
// the result is the end of the group table.
static int64_t inicio_grupo(const usos_t *u, int32_t g)
{
    return MCA_TAM_CABECERA + (int64_t)mca_TamGrupo(u->numNormas) * g;
}

// The combinations of all groups follow the group table in one run, so k counts from the first
// combination of the file, not of the group.
static int64_t inicio_comb(const usos_t *u, int64_t k)
{
    return inicio_grupo(u, u->numGrupos) + (int64_t)mca_TamComb(u->nHipots) * k;
}

usos_t *usos_Crea(FILE *f, int32_t nHipots, int32_t norma, int32_t uso)
{
    usos_t *u = (usos_t *)mem_calloc(1, sizeof(usos_t));
    u->fichero = f;
    u->nHipots = nHipots;
    // -1 is needed because 0 is a valid index: zeroed memory marks would claim that combination 0
    // is already loaded.
    u->elegido = -1;
    u->comMemoria = u->simpleMemoria = -1;
    // At least one element is allocated, so a set without hypotheses still gets real buffers.
    u->coef1 = (double *)mem_calloc((size_t)std::max(nHipots, 1), sizeof(double));
    u->coef2 = (double *)mem_calloc((size_t)std::max(nHipots, 1), sizeof(double));
    u->coefs = (double *)mem_calloc((size_t)std::max(nHipots, 1), sizeof(double));
    u->pares = (int16_t *)mem_calloc((size_t)std::max(nHipots, 1) * 2, sizeof(int16_t));
    fseek(f, 0, SEEK_END);
    u->longitud = ftell(f);
    unsigned char cab[MCA_TAM_CABECERA];
    if (!lee_en(f, 0, cab, sizeof cab)) vio_error_lectura(f);
    u->numNormas = i16(cab + 2);
    u->numGrupos = i16(cab + 4);
    // A group table beyond the file's end is a damaged file: the read error
    // that names it.
    if (u->numNormas < 0 || u->numGrupos < 0 || inicio_grupo(u, u->numGrupos) > u->longitud) {
        usos_Libera(u);
        vio_error_lectura(f);
    }
    // A code the file does not hold leaves nGrupos 0, and usos_SetGrupo then does nothing.
    if (norma >= u->numNormas || u->numGrupos == 0) return u;
    u->grupos = (int32_t *)mem_calloc((size_t)u->numGrupos, sizeof(int32_t));
    for (int32_t g = 0; g < u->numGrupos; g++) {
        unsigned char m[2];
        // Each group has one 16-bit mask of uses per code, starting at byte 42. Code 3 is read at
        // byte 48, and use 7 tests bit 0x80 of it. A failed read ends the search and keeps the
        // groups found so far.
        if (!lee_en(f, inicio_grupo(u, g) + 42 + 2 * norma, m, 2)) break;
        if ((uint16_t)i16(m) & (1u << uso)) u->grupos[u->nGrupos++] = g;
    }
    return u;
}

// The file stays open, since the record only borrows it.
void usos_Libera(usos_t *u)
{
    if (u == NULL) return;
    if (u->grupos != NULL) mem_free(u->grupos);
    if (u->acum != NULL) mem_free(u->acum);
    mem_free(u->coef1);
    mem_free(u->coef2);
    mem_free(u->coefs);
    mem_free(u->pares);
    mem_free(u);
}

// An unreadable count is taken as 0 combinations.
static int16_t num_combs_grupo(const usos_t *u, int32_t g)
{
    unsigned char n[2];
    return lee_en(u->fichero, inicio_grupo(u, g) + 40, n, 2) ? i16(n) : 0;
}

void usos_SetGrupo(usos_t *u, int32_t indice)
{
    ASERTO_PUNTERO(u);
    if (u == NULL || u->nGrupos == 0) return;
    // An index out of range is clamped: with 5 groups, 9 chooses 4 and -1 chooses 0.
    if (indice < 0) indice = 0;
    if (indice >= u->nGrupos) indice = u->nGrupos - 1;
    u->elegido = indice;
    const int32_t g = u->grupos[indice];
    int64_t antes = 0;
    // The file position of a group is not looked up but summed from the counts of all groups
    // before it, including those that do not serve this use, because their records take up room
    // too.
    for (int32_t k = 0; k < g; k++) antes += std::max<int16_t>(num_combs_grupo(u, k), 0);
    u->combsAntes = (int32_t)std::min<int64_t>(antes, INT32_MAX);
    u->nCombsCom = std::max<int16_t>(num_combs_grupo(u, g), 0);
    if (u->acum != NULL) mem_free(u->acum);
    u->acum = u->nCombsCom > 0 ? (uint32_t *)mem_calloc((size_t)u->nCombsCom, sizeof(uint32_t)) : NULL;
    const uint32_t C = mca_TamComb(u->nHipots);
    std::vector<unsigned char> reg(C);
    uint64_t acum = 0;
    bool desborda = false, corto = false;
    for (int32_t j = 0; j < u->nCombsCom && !desborda; j++) {
        uint64_t n = 1;
        if (!lee_en(u->fichero, inicio_comb(u, (int64_t)u->combsAntes + j), reg.data(), C)) {
            corto = true;   // beyond the end: one simple combination of coefficients 0
        } else {
            for (int32_t h = 0; h < u->nHipots && !desborda; h++) {
                const unsigned char *p = &reg[MCA_TAM_NOMBRE_COMB + 4 * h];
                if (i16(p) != i16(p + 2)) {
                    n *= 2;
                    // Checked at every doubling, so the loop stops long before the 64-bit n could
                    // wrap.
                    desborda = n > UINT32_MAX;
                }
            }
        }
        acum += n;
        desborda = desborda || acum > USHRT_MAX;
        // Three compounds with 0, 2 and 1 differing hypotheses count 1, 4 and 2 simple ones, and
        // acum becomes 1, 5, 7.
        u->acum[j] = (uint32_t)acum;
    }
    if (corto) fprintf(stderr, "combinaciones: el grupo %d acaba tras el fin del fichero\n", (int)g);
    if (desborda) {
        fprintf(stderr, "combinaciones: el grupo %d tiene mas de %u combinaciones simples\n", (int)g, USHRT_MAX);
        // With no compounds usos_GetNCombs gives 0 and the later reads fall out of range, although
        // elegido still names the group.
        u->nCombsCom = 0;
    }
    // The same index means another combination in the new group, so both memories must be
    // forgotten.
    u->comMemoria = u->simpleMemoria = -1;
    for (int32_t h = 0; h < u->nHipots; h++) u->coef1[h] = u->coef2[h] = u->coefs[h] = 0.;
}

int32_t usos_GetNCombs(const usos_t *u)
{
    return u != NULL && u->nCombsCom > 0 ? (int32_t)u->acum[u->nCombsCom - 1] : 0;
}

// Loads compound combination j of the chosen group; a record beyond the
// file's end gives coefficients 0.
static void carga_compuesta(usos_t *u, int32_t j)
{
    if (u->comMemoria == j) return;
    // Noted before the read, so a failed read is remembered too and its warning is not repeated
    // for every hypothesis.
    u->comMemoria = j;
    std::vector<unsigned char> pares((size_t)u->nHipots * 4);
    // Without hypotheses there is nothing to read, and that counts as success.
    const bool bien = pares.empty() ||
                      lee_en(u->fichero, inicio_comb(u, (int64_t)u->combsAntes + j) + MCA_TAM_NOMBRE_COMB,
                             pares.data(), pares.size());
    if (!bien) fprintf(stderr, "combinaciones: combinacion %d tras el fin del fichero\n", (int)j);
    for (int32_t h = 0; h < u->nHipots; h++) {
        u->pares[2 * h] = bien ? i16(&pares[4 * h]) : 0;
        u->pares[2 * h + 1] = bien ? i16(&pares[4 * h + 2]) : 0;
        // Values are stored in thousandths: 1350 gives 1.35.
        u->coef1[h] = u->pares[2 * h] * 0.001;
        u->coef2[h] = u->pares[2 * h + 1] * 0.001;
    }
}

double usos_GetCoef(usos_t *u, int32_t k, int32_t nHp)
{
    ASERTO_PUNTERO(u);
    if (u == NULL) return 0.;
    ASERTO(u->nGrupos > 0);
    if (k != u->simpleMemoria) {
        const int32_t total = usos_GetNCombs(u);
        if (k < 0 || k >= total) {
            // While simpleMemoria is -1, coefs holds only zeros. That is why a k of -1 may skip
            // this whole block and still answer 0.
            for (int32_t h = 0; h < u->nHipots; h++) u->coefs[h] = 0.;
            u->simpleMemoria = -1;
        } else {
            uint32_t *fin = u->acum + u->nCombsCom;
            // With acum 1, 5, 7, k = 3 finds j = 1 and offset 3 - 1 = 2. upper_bound is needed
            // because k = 1 already belongs to compound 1; lower_bound would give 0.
            const int32_t j = (int32_t)(std::upper_bound(u->acum, fin, (uint32_t)k) - u->acum);
            const uint32_t offset = (uint32_t)k - (j > 0 ? u->acum[j - 1] : 0u);
            carga_compuesta(u, j);
            uint32_t b = 1;
            for (int32_t h = 0; h < u->nHipots; h++) {
                // The raw integers are compared, as in usos_SetGrupo, so both agree on which
                // hypotheses differ. b advances only on those: offset 2 gives the first differing
                // hypothesis coef1 and the second coef2.
                if (u->pares[2 * h] == u->pares[2 * h + 1]) {
                    u->coefs[h] = u->coef1[h];
                } else {
                    u->coefs[h] = (offset & b) ? u->coef2[h] : u->coef1[h];
                    b <<= 1;
                }
            }
            u->simpleMemoria = k;
        }
    }
    ASERTO(nHp >= 0 && nHp < u->nHipots);
    return nHp >= 0 && nHp < u->nHipots ? u->coefs[nHp] : 0.;
}

static void copia_cortado(const char *origen, size_t n, int32_t longitud, char *buffer)
{
    if (buffer == NULL || longitud <= 0) return;
    // The stored name may fill its field without a terminator. Trailing spaces are dropped before
    // the cut, and longitud includes the final zero: "ELU  " with longitud 3 gives "EL".
    size_t l = strnlen(origen, n);
    while (l > 0 && origen[l - 1] == ' ') l--;
    if (l > (size_t)longitud - 1) l = (size_t)longitud - 1;
    memcpy(buffer, origen, l);
    buffer[l] = '\0';
}

void usos_GetNombreGrupo(const usos_t *u, int32_t nGrupo, int32_t longitud, char *buffer)
{
    // An index out of range leaves n zeroed and so gives an empty name. The last byte is not read
    // into, which keeps n terminated.
    char n[MCA_TAM_NOMBRE_GRUPO] = {0};
    ASERTO(u != NULL && nGrupo >= 0 && nGrupo < u->nGrupos);
    if (u != NULL && nGrupo >= 0 && nGrupo < u->nGrupos)
        lee_en(u->fichero, inicio_grupo(u, u->grupos[nGrupo]), n, sizeof n - 1);
    copia_cortado(n, sizeof n, longitud, buffer);
}

void usos_GetNombreComb(usos_t *u, int32_t nCombCom, int32_t longitud, char *buffer)
{
    char n[MCA_TAM_NOMBRE_COMB] = {0};
    ASERTO(u != NULL && nCombCom >= 0 && nCombCom < u->nCombsCom);
    if (u != NULL && nCombCom >= 0 && nCombCom < u->nCombsCom)
        lee_en(u->fichero, inicio_comb(u, (int64_t)u->combsAntes + nCombCom), n, sizeof n - 1);
    copia_cortado(n, sizeof n, longitud, buffer);
}

static double coef_compuesta(usos_t *u, int32_t j, int32_t h, bool segundo)
{
    ASERTO_PUNTERO(u);
    if (u == NULL) return 0.;
    ASERTO(j >= 0L && j < u->nCombsCom);
    ASERTO(h >= 0 && h < u->nHipots);
    // Tested before the load, so a bad index answers 0 and leaves the combination in memory
    // untouched.
    if (j < 0 || j >= u->nCombsCom || h < 0 || h >= u->nHipots) return 0.;
    carga_compuesta(u, j);
    return segundo ? u->coef2[h] : u->coef1[h];
}

double usos_GetCoefCom1(usos_t *u, int32_t j, int32_t h) { return coef_compuesta(u, j, h, false); }
double usos_GetCoefCom2(usos_t *u, int32_t j, int32_t h) { return coef_compuesta(u, j, h, true); }
