// prueba_acciones.h - the fixture of the tests of this folder: Spanish
// catalogs and a small NCSE-94 locality table on the test's drive, so that
// a new seismic record finds its defaults.
//
// The table: province 0 has one locality, province 1 two (the second with
// a trailing blank; values separated by tabs or commas).
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "plat_base.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"

#define PRUEBA_TABLA_NCSE                                                                    \
    "0\t; version\r\n2\r\n1 Almeria\r\n0.14\t1.0\tAdra\r\n2\tGranada  \r\n0.23, 1.0, Baza\r\n" \
    "0.24\t1.1\tGuadix \r\n"

class PruebaAcciones : public testing::Test {
protected:
    void SetUp() override
    {
        internacional_ = Internacional;
        Internacional.idioma = 1;
        vdir_crea_ruta("/usr/VELK/CONFIG/NCSE94.LCS", FALSO);
        FILE *f = lc_fopen("/usr/VELK/CONFIG/NCSE94.LCS", "wb", "prueba", __LINE__);
        lc_fwrite(PRUEBA_TABLA_NCSE, 1, strlen(PRUEBA_TABLA_NCSE), f, "prueba", __LINE__);
        lc_fclose(f);
    }
    void TearDown() override { Internacional = internacional_; }

private:
    internacional_t internacional_{};
};
