// armmall.cpp - fuzz target of the mesh list ARMMALL.TMP as the slab
// reinforcement step reads its mesh blocks (slabs/reinforce/armlosas.h):
// the input is the list after the tables and the re-reinforcement flag.
// Its first line chooses the mesh it must match (a solid mesh of three
// slabs, or a waffle mesh of three); then up to four blocks, each "0" or
// "1" and the block, are read against that mesh, then the end marker.
#include <cstdint>
#include <cstdio>

#include "armlosas.h"
#include "armrech.h"
#include "fz_gancho.h"
#include "lclista.h"
#include "losamsg.h"
#include "velkconf.h"
#include "velkio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    Internacional.norma = 3;
    if (!fz_escribe("usr/VELK/FUZZ/ARMMALL.TMP", datos, tam)) return 0;
    static FILE *f = nullptr;
    static vs_malla_t malla;
    fz_lee(
        [] {
            f = lc_fopen("/usr/VELK/FUZZ/ARMMALL.TMP", "rb", "fuzz (VESTRIN)", __LINE__);
            static const lc_datos_losa_rect_t rect[3] = {{1, 4.0}, {0, 0.0}, {0, 0.0}};
            vs_malla_ali_t ali{};
            ali.ax = 0.8, ali.ay = 0.6;
            ali.anchoNervX = 0.12, ali.anchoNervY = 0.14, ali.deltaX = 0.8, ali.deltaY = 0.75;
            ali.numDeLosas = 3;
            ali.datos_losa_rect = rect;
            int tipo = 0;
            if (!lc_lista_int_ln(f, "malla", &tipo)) tipo = 0;
            ali.Reti_o_Losa = (tipo & 1) ? 'R' : 'L';
            ali.rearmar = (tipo & 2) ? 1 : 0;
            BOOL bien = CIERTO;
            for (uint16_t k = 0; bien && k < 4; k++) {
                ali.mallaabs = k;
                int armar = 0;
                if (!lc_lista_int_ln(f, "armar_malla", &armar) || (armar != 0 && armar != 1)) break;
                if (armar == 0) continue;
                vs_limpia_rechazo();
                int r = lc_lee_cabecera_malla_lista(f, &ali, &malla);
                for (uint16_t i = 0; r == VS_BIEN && i < malla.numdelosas; i++) r = lc_lee_losa_lista(f, &ali, &malla, i);
                if (r == VS_BIEN) r = lc_lee_agrupaciones_lista(f, &ali, &malla);
                lc_libera_malla_lista(&malla);
                bien = r == VS_BIEN;
            }
            if (bien) lc_lee_fin(f);
            lc_fclose(f);
            f = nullptr;
        },
        [] {
            lc_libera_malla_lista(&malla);
            if (f != nullptr) lc_fclose(f);
            f = nullptr;
        });
    return 0;
}
