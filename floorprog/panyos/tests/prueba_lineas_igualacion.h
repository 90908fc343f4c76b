// prueba_lineas_igualacion.h - the fixture of the equalization-line tests: a
// floor of the test job on a headless screen, the floor mode's catalog, the
// boxes answered by key, the configuration record (which holds the
// operation's options) and the undo stack on the current floor; and a
// digest of the drawing zone's pixels, to see that what a state drew in
// exclusive-or is gone.  Header only.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "../../tests/cajas_dialogo.h"
#include "confgce.h"
#include "ope.h"
#include "prueba_floorprog.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "undoredo.h"
#include "unrece.h"
#include "velkmsg.h"

class PruebaLineasIgualacion : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        prueba_fp_reinicia();
        confgce_crea(1);
        unre_crea();
        unrece_registra(&ope_GrupoActual);
    }
    void TearDown() override
    {
        unre_libera();
        ope_GrupoActual = NULL;
        confgce_libera();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    // A digest of the drawing zone's pixels.
    static uint64_t pantalla()
    {
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < d_YSIZE(); y++)
            for (int x = 0; x < d_XSIZE(); x++)
                h = (h ^ (uint64_t)plat_dc_lee_pixel(bucle_GetHDC(), x, y)) * 1099511628211ull;
        return h;
    }
};
