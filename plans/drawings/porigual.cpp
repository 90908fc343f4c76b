// porigual.cpp - the equal frames of a beam plan's groups (porigual.h).
#define MODULO_FUENTE "porigual (PLANOS)"
#include "porigual.h"

#include <string>

#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"

// A single forward pass is enough: an entry may not exceed its own frame number, so the entry it
// points at has already been checked. {1, 1, 3, 3} passes; {1, 1, 2} fails because frame 2 is
// itself equal to 1.
BOOL porigual_validos(const int32_t *e, int32_t n)
{
    if (n < 0 || (n > 0 && e == NULL)) return FALSO;
    for (int32_t i = 0; i < n; i++) {
        const int32_t p = e[i], propio = i + 1;
        if (propio > PORIGUAL_MAX_NOMBRABLE) {
            if (p != propio) return FALSO;   // past a byte's reach: distinct only
            continue;
        }
        if (p < 1 || p > propio) return FALSO;
        if (p != propio && e[p - 1] != p) return FALSO;   // an earlier frame that is itself equal to another
    }
    return CIERTO;   // frame 1 is always distinct, so no group is without one
}

int32_t porigual_cuenta(const int32_t *e, int32_t n, int32_t p)
{
    if (e == NULL || p < 1 || p > n || e[p - 1] != p) return 0;
    int32_t c = 1;
    // Index p is frame p + 1, the first that can point back at p: {1, 1, 3, 1} with p = 1 gives 3.
    for (int32_t i = p; i < n; i++)
        if (e[i] == p) c++;
    return c;
}

BOOL porigual_lee(const char *ruta, int32_t numGrupos, const int32_t *numPorticos,
                  std::vector<std::vector<int32_t>> *iguales)
{
    iguales->assign(numGrupos > 0 ? (size_t)numGrupos : 0, {});
    int64_t total = 0;
    for (int32_t g = 0; g < numGrupos; g++) {
        const int32_t n = numPorticos != NULL && numPorticos[g] > 0 ? numPorticos[g] : 0;
        std::vector<int32_t> &v = (*iguales)[(size_t)g];
        v.resize((size_t)n);
        for (int32_t i = 0; i < n; i++) v[(size_t)i] = i + 1;   // distinct until the file says otherwise
        total += n;
    }
    // With no frames to read the file is not even looked for, so its absence is no failure here.
    if (total == 0) return CIERTO;
    const char *motivo = NULL;
    std::string bytes;
    FILE *f = ruta != NULL && vdir_existe_fichero(ruta) ? lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__) : NULL;
    if (f == NULL) {
        motivo = "no se puede leer";
    } else {
        char bloque[4096];
        // Stops once more than total bytes are held: an oversized file fails the length check
        // without being read whole.
        size_t k;
        while ((k = fread(bloque, 1, sizeof bloque, f)) > 0 && (int64_t)bytes.size() <= total) bytes.append(bloque, k);
        lc_fclose(f);
        if ((int64_t)bytes.size() != total) motivo = "su longitud no es la de los p\xA2rticos de los grupos";
    }
    // Entries go into a copy, so a bad group found late leaves *iguales all distinct.
    std::vector<std::vector<int32_t>> leidos = *iguales;
    size_t pos = 0;
    for (int32_t g = 0; motivo == NULL && g < numGrupos; g++) {
        std::vector<int32_t> &v = leidos[(size_t)g];
        // pos also advances over frames past 255, keeping the next group aligned; the length check
        // above keeps it inside bytes.
        for (size_t i = 0; i < v.size(); i++, pos++)
            if (i < PORIGUAL_MAX_NOMBRABLE) v[i] = (unsigned char)bytes[pos];
        if (!porigual_validos(v.data(), (int32_t)v.size())) motivo = "un p\xA2rtico igual a otro no v\xA0lido";
    }
    if (motivo != NULL) {
        aviso_interno("Fichero de p\xA2rticos iguales %s rechazado (%s): cada p\xA2rtico se dibuja aparte", FALSO,
                      ruta != NULL ? ruta : "", motivo);
        return FALSO;
    }
    *iguales = std::move(leidos);
    return CIERTO;
}
