// feav.cpp - the beam-alignment error file and its listing (see feav.h).
#include "feav.h"

#include <cstdio>
#include <cstring>

#include "obra.h"
#include "obrapath.h"
#include "progvar.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Reads one group's list of beam-alignment errors from the job's binary file and prints the lists
// of several groups as text. Each read opens the file anew, works out the format from its first
// bytes, follows the group's index entry to its list and builds an array that the caller frees.
// The listing calls that reader once per group, so the two share no open file or state.
#define MODULO_FUENTE "feav (ceGEN)"

// Packed bytes on disk, 2 + 2 + 4 + 1 + 1, not the size of errAV_t; it serves to check that a list
// fits before it is read.
#define FEAV_TAM_ANTIGUO 10   // record of formats 0 to 2
#define FEAV_TAM_3 15         // record of format 3

char *feav_nombre_fichero(void)
{
    return opath_fichero_obra_res(vdefObra.nombre, ".EAV");
}

void feav_libera_errores(array_t *errores)
{
    if (errores == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(errores); i++) mem_free(arr_GetPuntero(errores, i));
    arr_DestruirSiExiste(errores);
}

// Reads at the current file position, so successive calls walk the list. The block starts zeroed,
// which leaves dato at 0 for the formats that do not store it.
static errAV_t *lee_registro(FILE *f, uint16_t formato)
{
    errAV_t *e = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
    e->alineacion = bin_lee_ushort(f);
    e->viga = bin_lee_ushort(f);
    if (formato >= 3) {
        e->valor = bin_lee_double(f);
        e->codigo = bin_lee_byte(f);
        e->valorAuxiliar = bin_lee_byte(f);
        e->dato = bin_lee_byte(f);
    } else {
        float v;
        lc_fread(&v, sizeof v, 1, f, MODULO_FUENTE, __LINE__);   // little-endian hosts only, as the layer
        e->valor = v;
        e->codigo = bin_lee_byte(f);
        e->valorAuxiliar = bin_lee_byte(f);
    }
    return e;
}

// CIERTO says only that the file exists: a damaged file or a group without a list also gives it,
// so callers must look at *errores.
BOOL feav_lee_errores_grupo(int nGrupo, array_t **errores)
{
    ASERTO_TEXTO(nGrupo >= 0, "nGrup >= 0");
    ASERTO(errores);
    char *nombre = feav_nombre_fichero();
    FILE *f = nombre != NULL ? lc_fopen_si_existe(nombre, "rb") : NULL;
    if (f == NULL) {
        cad_libera(nombre);
        return FALSO;
    }
    if (nGrupo < 0 || errores == NULL) {
        lc_fclose(f);
        cad_libera(nombre);
        return CIERTO;
    }
    const int32_t tam = vdir_longitud_fichero(nombre);
    uint16_t formato = 0;
    if (tam > 6) {
        char firma[2];
        lc_fread(firma, 1, 2, f, MODULO_FUENTE, __LINE__);
        // Without the mark these two bytes already belong to the first index entry, hence the
        // return to the start.
        if (firma[0] == '@' && firma[1] == '@') formato = bin_lee_ushort(f);
        else lc_fseek(f, 0, SEEK_SET);
    }
    if (formato > FORMATO_FEAV) {
        aviso_interno("%s: formato %u de errores de vigas desconocido", FALSO, nombre, (unsigned)formato);
        lc_fclose(f);
        cad_libera(nombre);
        return CIERTO;
    }
    int32_t inicio = 0, ultimo = 32000;
    if (formato != 0) {
        ultimo = bin_lee_ushort(f);
        inicio = 6;
    }
    const int primero = formato <= 1 ? 1 : 0;
    // Format 3, group 2: 6 + 2 * 4 = byte 14. Format 1, group 2: 6 + 1 * 4 = byte 10.
    const int64_t entrada = (int64_t)inicio + (int64_t)(nGrupo - primero) * 4;
    if (nGrupo >= primero && nGrupo <= ultimo && entrada + 4 <= tam) {
        lc_fseek(f, (int32_t)entrada, SEEK_SET);
        const int32_t offset = bin_lee_long(f);
        if (offset > 0 && (int64_t)offset + 2 <= tam) {
            lc_fseek(f, offset, SEEK_SET);
            const uint16_t n = bin_lee_ushort(f);
            const int64_t tamRegistro = formato >= 3 ? FEAV_TAM_3 : FEAV_TAM_ANTIGUO;
            // Three records of format 3 at offset 100 need 100 + 2 + 45 = 147 bytes.
            if ((int64_t)offset + 2 + n * tamRegistro > tam) {
                aviso_interno("%s: la lista del grupo %d tiene %u errores y el fichero no los contiene", FALSO,
                              nombre, nGrupo, (unsigned)n);
            } else {
                array_t *a = arr_Crear(0, elem_PUNTERO, 0);
                for (uint16_t i = 0; i < n; i++) {
                    errAV_t *e = lee_registro(f, formato);
                    if (progEje == PUNIDIR && e->codigo == '-') ASERTO_TEXTO(e->valor < .2, "feav < .2");
                    arr_AnyadirPuntero(a, e);
                }
                // The caller's previous array is freed here, so *errores must be NULL or a valid
                // array on entry.
                feav_libera_errores(*errores);
                *errores = a;
            }
        }
    }
    lc_fclose(f);
    cad_libera(nombre);
    return CIERTO;
}

void feav_escribe_lev(const char *nombre, int nGrupos)
{
    ASERTO(nombre);
    if (nombre == NULL) return;
    char *ruta = cad_formato("%s.LEV", nombre);
    FILE *f = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
    for (int g = 0; g <= nGrupos; g++) {
        // Starts at NULL for each group, so one without a list, or a missing file, is listed with
        // 0 errors.
        array_t *errores = NULL;
        feav_lee_errores_grupo(g, &errores);
        const uint32_t n = errores != NULL ? arr_GetNumElementos(errores) : 0;
        fprintf(f, "GRUPO %2d: %d Errores\r\n", g, (int)n);
        for (uint32_t i = 0; i < n; i++) {
            const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores, i);
            // codigo is printed as a number: '-' comes out as 45.
            fprintf(f, "Ali: %2d Viga %3d, Error %2d: %g, %d\r\n", e->alineacion, e->viga, e->codigo, e->valor,
                    e->dato);
        }
        fprintf(f, "\r\n");
        feav_libera_errores(errores);
    }
    lc_fclose(f);
    cad_libera(ruta);
}
