// fichcnud.cpp - the node file of a floor group (see fichcnud.h).
#include "fichcnud.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "nudos.h"
#include "obra.h"
#include "obrapath.h"
#include "progvar.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkstr.h"

// Reads a group's node file in one forward pass and adds its nodes to the global node table. The
// signature decides whether a version number follows, and the version then decides the width of
// each record. Sizes are checked against the bytes left before they are used, and the relations
// between nodes are set in a second loop, once all the nodes have table numbers.
#define MODULO_FUENTE "fichcnud"

static const char FIRMA[5] = {'F', 'O', 'R', 'M', '\0'};

// The smallest size of a node record of a version, without its elements.
static uint64_t bytes_nudo(uint16_t version)
{
    // Version 17 gives 1 + 2 + 16 + 8 + 2 + 2 + 2 = 33 bytes, version 14 gives 23 and version 0
    // gives 15. This has to stay in step with the reads in fichcnud_lee_car, whose size checks
    // rest on it.
    return 1 + 2 + (version >= 16 ? 16 : 8) + (version >= 14 ? 8 : 0) + 2 + 2 + (version >= 17 ? 2 : 0);
}

BOOL fichcnud_lee_firma(FILE *f, const char *firma, size_t n)
{
    std::vector<char> leida(n);
    if (rest_bytes_restantes(f) >= (int64_t)n && fread(leida.data(), 1, n, f) == n && memcmp(leida.data(), firma, n) == 0)
        return CIERTO;
    // Goes back to the absolute start, not to where the call began, so the signature can only be
    // tested at the head of a file.
    lc_fseek(f, 0, SEEK_SET);
    return FALSO;
}

int fichcnud_lee_car(uint16_t ngr)
{
    char fichero[16];
    snprintf(fichero, sizeof fichero, "GR%03u.CAR", (unsigned)ngr);
    char *nombre = opath_fichero_res(vdefObra.nombre, fichero);
    const BOOL existe = nombre != NULL && vdir_existe_fichero(nombre);
    // A missing file asserts in other program modes, but the result is 0 in every mode.
    ASERTO_TEXTO(existe || progEje == PARMADOS, "b || (progEje == PARMADOS)");
    if (!existe) {
        cad_libera(nombre);
        return 0;
    }
    FILE *f = lc_fopen(nombre, "rb", MODULO_FUENTE, __LINE__);
    cad_libera(nombre);

    const uint16_t version = fichcnud_lee_firma(f, FIRMA, sizeof FIRMA) ? bin_lee_ushort(f) : 0;
    if (version > FICHCNUD_VERSION) {
        aviso_interno("Fichero %s de nudos de versi\xA2n %u posterior a la %u de este programa", FALSO,
                      vio_nombre_fichero(f, NULL), (unsigned)version, (unsigned)FICHCNUD_VERSION);
        vio_error_lectura(f);
    }

    const uint16_t n = bin_lee_ushort(f);
    // Checked before the vector is sized and the loop starts, so a false count is caught while the
    // table is still untouched.
    rest_exige(f, (uint64_t)n * bytes_nudo(version));
    if ((uint32_t)nu_num_nudos() + n > NU_MAX_NUDOS) {
        aviso_interno("Fichero %s: %u nudos no caben en la tabla de nudos", FALSO, vio_nombre_fichero(f, NULL),
                      (unsigned)n);
        vio_error_lectura(f);
    }
    const uint16_t primero = (uint16_t)(nu_num_nudos() + 1);
    std::vector<uint16_t> relacionados(n, 0);
    for (uint16_t i = 0; i < n; i++) {
        const int8_t tipo = (int8_t)bin_lee_byte(f);
        const int16_t codigo = bin_lee_short(f);
        punto_t p;
        if (version >= 16) {
            p.x = bin_lee_double(f);
            p.y = bin_lee_double(f);
        } else {
            float xy[2];
            lc_fread(xy, sizeof(float), 2, f, MODULO_FUENTE, __LINE__);
            p.x = xy[0];
            p.y = xy[1];
        }
        uint32_t datos[2] = {0, 0};
        if (version >= 14) {
            datos[0] = bin_lee_ulong(f);
            datos[1] = bin_lee_ulong(f);
        }
        const uint16_t num_elems = bin_lee_ushort(f);
        // Asks for the rest of this node plus the least the later nodes can take. In version 17
        // with 3 nodes, the first one having 5 elements, that is 20 + 2 + 2 + 2 * 33 = 90 bytes.
        rest_exige(f, (uint64_t)num_elems * 4 + 2 + (version >= 17 ? 2 : 0) +
                          (uint64_t)(n - i - 1) * bytes_nudo(version));
        lc_fseek(f, (long)num_elems * 4, SEEK_CUR);
        const uint16_t destino = bin_lee_ushort(f);
        if (version >= 17) relacionados[i] = bin_lee_ushort(f);
        // destino is passed on as the file numbers it, which matches the table numbers when the
        // table was empty before.
        const uint16_t nNudo = nu_crea(tipo, codigo, &p, datos, NULL, 0, (int16_t)destino);
        ASERTO_TEXTO(nNudo == primero + i, "nudo == numNudo");
    }
    for (uint16_t i = 0; i < n; i++) {
        const uint16_t r = relacionados[i];
        if (r == 0) continue;
        if (r > n) {
            aviso_interno("Fichero %s: el nudo %u se relaciona con el nudo %u, que no existe", FALSO,
                          vio_nombre_fichero(f, NULL), (unsigned)(i + 1), (unsigned)r);
            vio_error_lectura(f);
        }
        const uint16_t nNudo = (uint16_t)(primero + i);
        if (nu_super_tipo(nNudo) != N_VIGA) {
            aviso_interno("Fichero %s: el nudo %u no es de viga y se relaciona con el %u", FALSO,
                          vio_nombre_fichero(f, NULL), (unsigned)(i + 1), (unsigned)r);
            continue;
        }
        // File numbers start at 1, so they are shifted by the nodes already in the table: with 10
        // there, primero is 11 and related node 3 becomes 13.
        nu_asigna_relacionado(nNudo, (uint16_t)(primero - 1 + r));
    }
    lc_fclose(f);
    return 1;
}
