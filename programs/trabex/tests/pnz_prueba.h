// pnz_prueba.h - the slab records of a job's punching model file (LS.pnz)
// read back, for the TRABEX tests of the slab road.  Header only.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lcpnz.h"
#include "losals.h"

// The area of a contour of a slab record, either way round.
inline double pnz_area(const std::vector<lc_pnz_punto_t> &p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); i++) {
        const lc_pnz_punto_t &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

// Every slab record of the LS.pnz of the job named obra, in file order
// (the mesh records passed over), its header in *cab.  A file that does
// not open or a record that does not read fails the test.
inline void pnz_losas(const char *obra, lc_pnz_cabecera_t *cab, std::vector<lc_pnz_losa_t> *losas)
{
    lc_fichero_ls_t *f = lc_abre_fichero_ls(obra, "pnz", "rb");
    ASSERT_NE(f, nullptr);
    uint32_t pos = 0;
    bool bien = lc_lee_pnz_cabecera(f, &pos, cab);
    EXPECT_TRUE(bien) << "the header";
    while (bien) {
        const char k = lc_lee_pnz_registro(f, &pos);
        if (k == 'M') {
            uint16_t grupo = 0;
            bien = lc_lee_pnz_malla(f, &pos, &grupo);
            EXPECT_TRUE(bien) << "a mesh record after slab " << losas->size();
        } else if (k == 'L') {
            losas->emplace_back();
            bien = lc_lee_pnz_losa(f, &pos, &losas->back());
            EXPECT_TRUE(bien) << "slab record " << losas->size();
        } else {
            break;
        }
    }
    lc_cierra_fichero_ls(f);
    ASSERT_TRUE(bien);
}
