// alivigas_trabajo.cpp - fuzz target of the work files through which a
// floor exchanges its beam alignments and its panels' joists (ovt.h): the
// input's first byte picks the half (even: alignments, odd: joists), the
// next four bytes are the record count, the rest the payload, put under a
// header with its length and checksum so that the records themselves are
// what the reader meets.  The floor has two beams and a one-way panel
// (identifier 0), so that records naming them are taken in.
#include <cstdint>
#include <cstdio>
#include <string>

#include "array.h"
#include "fz_gancho.h"
#include "listas.h"
#include "obra.h"
#include "ovt.h"
#include "panyo.h"
#include "planta.h"
#include "punto.h"
#include "velkdir.h"
#include "viga.h"

static uint32_t suma_fnv(const uint8_t *p, size_t n)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; i++) h = (h ^ p[i]) * 16777619u;
    return h;
}

static void pon_u32(std::string &b, uint32_t v)
{
    for (int i = 0; i < 4; i++) b.push_back((char)((v >> (8 * i)) & 0xFF));
}

static planta_uni_t *planta_fuzz(void)
{
    static planta_uni_t *pl = NULL;
    if (pl != NULL) return pl;
    pl = pl_crea(NULL, NULL, NULL, "FZ", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    for (int i = 0; i < 2; i++) {
        datosSeccionViga s;
        vsec_inicia(&s);
        s.ancho = 0.3;
        l_insertar_cola(vi_crea(0.0, NULL, 0, &s), pl_vigas(pl));
        vsec_libera_datos(&s);
    }
    pa_asigna_siguiente_id(0);
    l_insertar_cola(pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(1.0, 1.0), 0.0, NULL, "FZ", 0, 0, pl), pl_panyos(pl));
    return pl;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 5) return 0;
    fz_inicia();
    if (!fz_entra_carpeta_fuzz()) return 0;
    planta_uni_t *pl = planta_fuzz();
    const bool viguetas = (datos[0] & 1) != 0;
    const uint32_t n = (uint32_t)datos[1] | ((uint32_t)datos[2] << 8) | ((uint32_t)datos[3] << 16) |
                       ((uint32_t)datos[4] << 24);
    if (pl_alivigas(pl) == NULL) pl_asigna_alivigas(arr_Crear(0, elem_PUNTERO, 0), pl);
    pl_asigna_rehacer_alivigas(pl, 0);
    if (!ovt_intercambia_alivigas_viguetas(pl)) return 0;                 // alignments out
    if (viguetas && !ovt_intercambia_alivigas_viguetas(pl)) return 0;     // joists out
    const char *ruta = ovt_fichero(viguetas ? FALSO : CIERTO);
    if (ruta == NULL) return 0;
    std::string todo(viguetas ? "OVTV" : "OVTA");
    pon_u32(todo, 1);
    pon_u32(todo, n);
    pon_u32(todo, (uint32_t)(tam - 5));
    pon_u32(todo, suma_fnv(datos + 5, tam - 5));
    todo.append((const char *)datos + 5, tam - 5);
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    FILE *f = std::fopen(sistema, "wb");
    if (f == NULL) return 0;
    std::fwrite(todo.data(), 1, todo.size(), f);
    std::fclose(f);
    fz_lee([pl] { ovt_intercambia_alivigas_viguetas(pl); });
    ovt_recupera(pl);
    ovt_olvida(pl);
    pl_vacia_panyosPorRehacer(pl);
    return 0;
}
