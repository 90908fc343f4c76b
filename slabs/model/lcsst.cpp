// lcsst.cpp - the sub-structure files of the slab model (see lcsst.h).
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcsst.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "frtipos.h"
#include "lcrechazo.h"
#include "velkfrnt.h"
#include "velkdir.h"
#include "velkio.h"

// Counts what this run has added since lc_abre_ficheros_sst cleared it. Together with
// s_numSubInicial it gives the position of the record being closed, so it must be at least 1 when
// lc_fin_subestructura runs.
uint16_t s_SubEstructurasAdicionales = 0;

namespace {

// The element stream is open from lc_abre_ficheros_sst on; the other two stay NULL until a fixed
// DOF needs them.
FILE *s_elemento = NULL, *s_nodfijos = NULL, *s_coacc = NULL;
std::string s_rutaNodfijos, s_rutaCoacc;
uint16_t s_numSubInicial = 0, s_numHip = 0;
// This count and s_numFijos belong to the sub-structure in progress; lc_fin_subestructura stores
// them and sets them back to zero.
uint32_t s_numElem = 0;   // of the current sub-structure
uint32_t s_numFijos = 0;

// A file that cannot be examined counts as 0 bytes, so a missing NODFIJOS or COACC agrees with
// earlier records that have no fixed DOFs.
int64_t tamanyo(const char *ruta)
{
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    struct stat st;
    return stat(sistema, &st) == 0 ? (int64_t)st.st_size : 0;
}

// Writes the low byte first whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void graba_i32(FILE *f, int32_t v)
{
    const uint8_t b[4] = {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
    lc_fwrite(b, 1, 4, f, MODULO_FUENTE, __LINE__);
}

// The first fixed DOF opens the file: a new one when the model has no earlier sub-structures,
// otherwise at the end of the existing one.
void fijo(uint32_t grado)
{
    if (s_nodfijos == NULL)
        s_nodfijos = lc_fopen(s_rutaNodfijos.c_str(), s_numSubInicial == 0 ? "wb" : "ab", MODULO_FUENTE, __LINE__);
    if (grado > INT32_MAX) lc_rechaza(LC_RECHAZO_FICHERO, "Grado fijo %u del retal fuera de 32 bits", grado);
    graba_i32(s_nodfijos, (int32_t)grado);
    s_numFijos++;
}

}   // namespace

void lc_abre_ficheros_sst(const lc_rutas_sst_t *r, uint16_t numSubInicial, uint16_t numHip)
{
    // Tested before any file is opened, so this refusal leaves the files on disk as they were.
    if (getenv("SINVARLIGADAS") != NULL)
        lc_rechaza(LC_RECHAZO_FICHERO, "La variable SINVARLIGADAS est\xA0 puesta: los registros de PARAMETR.SST del modelo "
                   "de losas llevan NumVarLigadas");
    s_numSubInicial = numSubInicial, s_numHip = numHip;
    s_rutaNodfijos = r->nodfijos, s_rutaCoacc = r->coacc;
    s_numElem = s_numFijos = 0;
    s_SubEstructurasAdicionales = 0;
    if (numSubInicial > 0) {
        // the earlier sub-structures must account for every byte appended to
        if (tamanyo(r->parametr) < (int64_t)FR_TAM_REGISTRO_SST * numSubInicial)
            lc_rechaza(LC_RECHAZO_FICHERO, "PARAMETR.SST no tiene los %u registros que cuenta PARAMETR.PRV",
                       (unsigned)numSubInicial);
        fr_abre_param_sst_en(r->parametr, CIERTO);
        // What the earlier records account for: one with 6 fixed DOFs and 3 hypotheses stands for
        // 24 bytes of NODFIJOS and 6 * 3 * 8 = 144 of COACC. The sums are 64-bit so that many
        // records cannot overflow them.
        int64_t fijos = 0, valores = 0;
        for (uint16_t s = 0; s < numSubInicial; s++) {
            front_t f;
            fr_lee_front_sst(s, &f);
            fijos += f.NumGdlFijos;
            valores += (int64_t)f.NumGdlFijos * f.NumHip;
        }
        if (tamanyo(r->nodfijos) != 4 * fijos) {
            fr_cierra_param_sst();
            lc_rechaza(LC_RECHAZO_FICHERO, "NODFIJOS.SST tiene %lld bytes y los %u registros de PARAMETR.SST cuentan %lld: "
                       "es de otro c\xA0lculo", (long long)tamanyo(r->nodfijos), (unsigned)numSubInicial,
                       (long long)(4 * fijos));
        }
        if (tamanyo(r->coacc) != 8 * valores) {
            fr_cierra_param_sst();
            lc_rechaza(LC_RECHAZO_FICHERO, "COACC.SST tiene %lld bytes y los %u registros de PARAMETR.SST cuentan %lld: "
                       "es de otro c\xA0lculo", (long long)tamanyo(r->coacc), (unsigned)numSubInicial,
                       (long long)(8 * valores));
        }
        // "r+b" needs the file to exist, where "ab" would create an empty one, hence the explicit
        // move to the end.
        s_elemento = lc_fopen(r->elemento, "r+b", MODULO_FUENTE, __LINE__);
        lc_fseek64(s_elemento, 0, SEEK_END);
    } else {
        fr_abre_param_sst_en(r->parametr, FALSO);
        s_elemento = lc_fopen(r->elemento, "wb", MODULO_FUENTE, __LINE__);
    }
    s_nodfijos = s_coacc = NULL;
}

// Each stream is tested and then cleared, so calling this after a partial opening, or twice, does
// no harm.
void lc_cierra_ficheros_sst(void)
{
    if (s_elemento != NULL) lc_fclose(s_elemento);
    if (s_coacc != NULL) lc_fclose(s_coacc);
    if (s_nodfijos != NULL) lc_fclose(s_nodfijos);
    s_elemento = s_coacc = s_nodfijos = NULL;
    if (fr_param_sst_abierto()) fr_cierra_param_sst();
}

// Nodes count from 1 and have three DOFs each. A bar between nodes 1 and 4 gives the count 6, then
// 1, 2, 3, 10, 11, 12, then two zero bytes; nudo3 is ignored when num_nudos is 2.
void lc_graba_gdl_sst(uint16_t num_nudos, uint32_t nudo1, uint32_t nudo2, uint32_t nudo3)
{
    if (num_nudos != 2 && num_nudos != 3)
        lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: un elemento de %u nudos", (unsigned)num_nudos);
    const uint16_t nevab = (uint16_t)(3 * num_nudos);
    // The count is 6 or 9, so its high byte is always 0.
    const uint8_t b[2] = {(uint8_t)nevab, 0};
    lc_fwrite(b, 1, 2, s_elemento, MODULO_FUENTE, __LINE__);
    const uint32_t nudos[3] = {nudo1, nudo2, nudo3};
    for (uint16_t i = 0; i < num_nudos; i++)
        for (int k = 2; k >= 0; k--) graba_i32(s_elemento, (int32_t)(3 * nudos[i] - (uint32_t)k));
    const uint8_t cero[2] = {0, 0};
    lc_fwrite(cero, 1, 2, s_elemento, MODULO_FUENTE, __LINE__);
    s_numElem++;
}

// Appends raw bytes to the element stream without counting an element; only lc_graba_gdl_sst does
// that.
void lc_graba_bytes_sst(const void *buffer, size_t longitud)
{
    if (longitud > 0) lc_fwrite(buffer, 1, longitud, s_elemento, MODULO_FUENTE, __LINE__);
}

// For node 7, 'Z' fixes DOF 19, 'G' fixes 20 and 21, and 'A' all three. 'N' writes nothing and so
// does not open the file.
void lc_graba_coaccion_sst(uint32_t n, char coaccion)
{
    switch (coaccion) {
    case 'N': break;
    case 'Z': fijo(3 * n - 2); break;
    case 'G': fijo(3 * n - 1), fijo(3 * n); break;
    case 'A': fijo(3 * n - 2), fijo(3 * n - 1), fijo(3 * n); break;
    default:
        lc_rechaza(LC_RECHAZO_FICHERO, "El nudo %u del retal tiene la coacci\xA2n '%c' (N, Z, G o A)", n, coaccion);
    }
}

// Closes the sub-structure after its elements, restraints and uses. The limits are tested first,
// before the counts are narrowed to 16 bits and before COACC or PARAMETR receives anything.
void lc_fin_subestructura(uint32_t NumVar, uint32_t externos, uint16_t numUsos, int32_t retal_x, int32_t retal_y,
                          uint16_t malla, int relaciones)
{
    // the use record: its location vector (twice with relations), codes,
    // sub-structure, total, use, kind, a coefficient a hypothesis, offset
    const uint64_t uso = 2 + 4ull * externos * (relaciones ? 2 : 1) + 2 + 2 + 2 + 4 + 2 + 2 + 8ull * s_numHip + 24;
    const char *porque = externos > UINT16_MAX      ? "sus grados externos pasan de 65535"
                         : uso > FR_TAM_REGISTRO_MAX ? "su registro de uso pasa de los 15360 bytes del lector"
                         : s_numFijos > UINT16_MAX   ? "sus grados fijos pasan de 65535"
                                                     : NULL;
    if (porque != NULL)
        lc_rechaza(LC_RECHAZO_DATOS, "Malla %u, retal (%d, %d): %s (%u grados externos); baje RETAL", (unsigned)malla + 1,
                   (int)retal_x, (int)retal_y, porque, externos);
    if (s_numFijos > 0) {
        if (s_coacc == NULL)
            s_coacc = lc_fopen(s_rutaCoacc.c_str(), s_numSubInicial == 0 ? "wb" : "ab", MODULO_FUENTE, __LINE__);
        // One zero of 8 bytes for each fixed DOF and hypothesis: 6 fixed and 2 hypotheses make 96
        // bytes. This keeps COACC at the size that lc_abre_ficheros_sst checks against the
        // records.
        const std::vector<uint8_t> ceros((size_t)s_numFijos * s_numHip * 8, 0);
        if (!ceros.empty()) lc_fwrite(ceros.data(), 1, ceros.size(), s_coacc, MODULO_FUENTE, __LINE__);
    }
    front_t r;
    fr_inic_param_sst(&r, 0, 1);
    r.NumVar = NumVar;
    r.NumElem = s_numElem;
    r.NumHip = s_numHip;
    r.NumGdlFijos = (uint16_t)s_numFijos;
    // The largest element has three nodes of three DOFs.
    r.MaxNevab = 9;
    r.NumVarExternas = (uint16_t)externos;
    r.numUsos = numUsos;
    fr_toma_contadores_esf(1, &r.NumEsfuerzos, &r.MaxEsfuerzos);
    // Cleared once copied into the record, so that the next sub-structure does not inherit these
    // counts.
    fr_pon_contadores_esf(1, 0, 0);
    if (s_SubEstructurasAdicionales == 0)
        lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: un retal cerrado sin su uso");
    // Records count from 0: with 5 earlier ones, the first added goes to 5 - 1 + 1 = 5. A count of
    // 0 would overwrite record 4, which the test above prevents.
    fr_graba_param_sst((uint16_t)(s_numSubInicial - 1 + s_SubEstructurasAdicionales), &r);
    s_numElem = s_numFijos = 0;
}
