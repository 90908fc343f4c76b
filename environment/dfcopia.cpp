// dfcopia.cpp - copying a job's files: the space check and the safe copy.
#define MODULO_FUENTE "dfcopia (ENTORNO)"

#include "dfcopia.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cursores.h"
#include "dfobra.h"
#include "dlginfo.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"

// Copies a set of files in stages: check the names, check the old files, check the space, write
// temporaries, swap them in, delete leftovers. dfich_CopiaObraRutas builds the lists for a whole
// job, hands them to dfich_CopiaFicheros and then writes the title into the finished copy. Origins
// and destinations are matched by index, so both lists must keep the same order and length. The
// only state kept between calls is this drive query, where NULL selects the real one.
static dfich_espacio_t s_espacio = NULL;

void dfich_PonEspacioDisco(dfich_espacio_t func) { s_espacio = func; }

void dfich_FormateaBytes(uint64_t bytes, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    char d[32];
    snprintf(d, sizeof d, "%llu", static_cast<unsigned long long>(bytes));
    std::string r;
    size_t n = strlen(d);
    for (size_t i = 0; i < n; i++) {
        // A dot goes in where the digits left are a multiple of three: 1234567 gives 1.234.567.
        // The test on i keeps 123456 from starting with a dot.
        if (i > 0 && (n - i) % 3 == 0) r += '.';
        r += d[i];
    }
    snprintf(texto, tam, "%s", r.c_str());
}

/* ---------------------------------------------------------------- space check */

int16_t dfich_CompruebaEspacio(int16_t n, const char *const ficheros[], int unidad)
{
    uint32_t totales = 0, libres = 0, sectores = 0, bytes_sector = 0;
    BOOL correcto = (s_espacio != NULL ? s_espacio : vdir_espacio_disco)(unidad, &totales, &libres, &sectores,
                                                                           &bytes_sector);
    ASERTO(correcto);
    // Everything in 64 bits: a cluster of 64 KB times the clusters of a
    // large disk does not fit 32.
    uint64_t cluster = static_cast<uint64_t>(sectores) * bytes_sector;
    // Avoids dividing by zero below when the query leaves the sizes at zero.
    if (cluster == 0) cluster = 1;
    uint64_t necesarios = 0;
    for (int16_t i = 0; i < n && ficheros != NULL; i++) {
        if (ficheros[i] == NULL || !vdir_existe_fichero(ficheros[i])) continue;
        int32_t largo = vdir_longitud_fichero(ficheros[i]);
        uint64_t t = largo > 0 ? static_cast<uint64_t>(largo) : 0;
        // Rounds up to whole clusters: with clusters of 4096, a file of 5000 bytes takes (5000 +
        // 4095) / 4096 = 2. An empty file takes none.
        necesarios += (t + cluster - 1) / cluster;
    }
    char letra = static_cast<char>('A' + unidad - 1);
    char pedidos[40], hay[40];
    dfich_FormateaBytes(necesarios * cluster, pedidos, sizeof pedidos);
    // The total is tested before the free space, because a copy larger than the whole drive will
    // not fit whatever is deleted; each case has its own question. Space held by the old job is
    // not deducted, since it stays there while the temporaries are written.
    if (static_cast<uint64_t>(totales) < necesarios) {
        dfich_FormateaBytes(static_cast<uint64_t>(totales) * cluster, hay, sizeof hay);
        return di_DlogSiNoEntorno("#1094#", letra, pedidos, letra, hay) ? 1 : 0;
    }
    if (static_cast<uint64_t>(libres) >= necesarios) return 1;
    dfich_FormateaBytes(static_cast<uint64_t>(libres) * cluster, hay, sizeof hay);
    return di_DlogSiNoEntorno("#1095#", letra, pedidos, letra, hay) ? 1 : 0;
}

/* ---------------------------------------------------------------- the copy */

// A file whose permission bits allow no writing (whoever runs the program).
static bool solo_lectura(const char *ruta)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    std::error_code ec;
    auto p = std::filesystem::status(sistema, ec).permissions();
    // A file whose status cannot be read does not count as read-only, so it does not stop the copy
    // here.
    if (ec) return false;
    return (p & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

// Ignores case, so an old file whose name differs from a destination only in case is not deleted
// after the copy has taken that name.
static bool es_destino(const char *ruta, int16_t n, const char *const destinos[])
{
    for (int16_t i = 0; i < n; i++)
        if (destinos[i] != NULL && cad_cadenas_iguales_may_o_min(ruta, destinos[i])) return true;
    return false;
}

BOOL dfich_CopiaFicheros(int16_t n, const char *const origenes[], const char *const destinos[], int unidad,
                         int16_t nviejos, const char *const viejos[])
{
    ASERTO(n >= 0 && origenes != NULL && destinos != NULL);
    if (n < 0 || origenes == NULL || destinos == NULL) return FALSO;
    for (int16_t i = 0; i < n; i++) {
        ASERTO(destinos[i] != NULL && strpbrk(destinos[i], "*?,") == NULL);
        ASERTO(origenes[i] != NULL && destinos[i] != NULL && !cad_cadenas_iguales_may_o_min(origenes[i], destinos[i]));
        // An origin equal to its destination, in any case, is refused before anything is touched.
        if (origenes[i] == NULL || destinos[i] == NULL || cad_cadenas_iguales_may_o_min(origenes[i], destinos[i]))
            return FALSO;
    }
    // The old job must be deletable as a whole before anything is written.
    for (int16_t i = 0; i < nviejos && viejos != NULL; i++) {
        if (viejos[i] == NULL || !vdir_existe_fichero(viejos[i])) continue;
        if (solo_lectura(viejos[i])) {
            di_DlogErrorEntorno("#995#", 0, viejos[i]);
            return FALSO;
        }
    }
    // From here on, each return has to restore the cursor first.
    cur_Espera();
    if (!dfich_CompruebaEspacio(n, origenes, unidad)) {
        cur_Restaura();
        return FALSO;
    }
    // 1. Every file under a temporary name beside its destination.
    std::vector<std::string> temporales(static_cast<size_t>(n));
    for (int16_t i = 0; i < n; i++) {
        // A missing origin leaves its entry in temporales empty, and the swap loop skips it by
        // that.
        if (!vdir_existe_fichero(origenes[i])) continue;
        vdir_crea_directorios_de_fichero(destinos[i]);
        char *temporal = NULL;
        FILE *f = fich_abre_temporal(destinos[i], "wb", &temporal);
        // The file is opened only to reserve the name; it is closed before fich_copia writes to it
        // by path.
        lc_fclose(f);
        fich_copia(origenes[i], temporal);
        temporales[static_cast<size_t>(i)] = temporal;
        cad_libera(temporal);
    }
    // 2. Each one put in place whole, over the old file of its name.
    for (int16_t i = 0; i < n; i++)
        if (!temporales[static_cast<size_t>(i)].empty()) fich_sustituye(temporales[static_cast<size_t>(i)].c_str(), destinos[i]);
    // 3. What is left of the old job goes last.
    for (int16_t i = 0; i < nviejos && viejos != NULL; i++)
        if (viejos[i] != NULL && vdir_existe_fichero(viejos[i]) && !es_destino(viejos[i], n, destinos))
            vdir_borra_fichero(viejos[i]);
    cur_Restaura();
    return CIERTO;
}

/* ---------------------------------------------------------------- a whole job */

BOOL dfich_CopiaObraRutas(const char *forgExt, const char *fdstExt, int unidad, const char *titulo,
                          int32_t offsetTitulo, int16_t tamComent)
{
    ASERTO(forgExt != NULL && fdstExt != NULL);
    if (forgExt == NULL || fdstExt == NULL) return FALSO;
    ASERTO(strpbrk(fdstExt, "*?,") == NULL);
    ASERTO(!cad_cadenas_iguales_may_o_min(forgExt, fdstExt));
    if (strpbrk(fdstExt, "*?,") != NULL || cad_cadenas_iguales_may_o_min(forgExt, fdstExt)) return FALSO;
    char **org = NULL, **dst = NULL, **viejos = NULL;
    int16_t n = dfich_FicherosObra(forgExt, fdstExt, &org, &dst, 0, DFICH_COPIA);
    // Without a primary file at the destination there is no old job to list, and nviejos is 0.
    int16_t nviejos = vdir_existe_fichero(fdstExt) ? dfich_FicherosObra(fdstExt, NULL, &viejos, NULL, 0, DFICH_BORRADO) : 0;
    BOOL hecho = dfich_CopiaFicheros(n, org, dst, unidad, nviejos, viejos);
    // The lists are released whether or not the copy was made; only the title depends on hecho.
    dfich_LiberaFicheros(n, org);
    dfich_LiberaFicheros(n, dst);
    dfich_LiberaFicheros(nviejos, viejos);
    if (hecho && offsetTitulo >= 0 && titulo != NULL && tamComent > 0 && vdir_existe_fichero(fdstExt)) {
        // Opened for update, because a write mode would empty the file just copied.
        FILE *f = lc_fopen(fdstExt, "r+b", MODULO_FUENTE, __LINE__);
        lc_fseek(f, offsetTitulo, SEEK_SET);
        size_t n_titulo = strlen(titulo);
        if (n_titulo > static_cast<size_t>(tamComent)) n_titulo = static_cast<size_t>(tamComent);
        lc_fwrite(titulo, 1, n_titulo, f, MODULO_FUENTE, __LINE__);
        // The zero must fall inside the field. With tamComent 40, a title of 50 characters is cut
        // to 40 and the zero goes back over the last one, at offset + 39; a title of 10 needs no
        // seek and gets its zero at offset + 10.
        if (n_titulo == static_cast<size_t>(tamComent)) lc_fseek(f, offsetTitulo + tamComent - 1, SEEK_SET);
        lc_fwrite("", 1, 1, f, MODULO_FUENTE, __LINE__);
        lc_fclose(f);
    }
    return hecho;
}
