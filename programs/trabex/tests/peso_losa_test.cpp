// The reinforcement tables a flat slab is designed from, as installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "armrech.h"
#include "datmater.h"
#include "esfpil.h"
#include "lbelige.h"
#include "tabgen.h"
#include "tablosas.h"
#include "obtramo.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "lcpnz.h"
#include "losals.h"
#include "plat_proceso.h"
#include "sesion_obra_nueva.h"
#include "obcmb.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"

namespace {

// The installed flat-slab tables of every code, at the 25 cm of an ordinary
// flat slab: the need over a column of such a slab (5.83 and 6.93 cm2/m,
// 4 to 6 m spans) gets a package, on the slab's base for that depth (the
// table's first), that covers it and is the least of the table's entries
// on that base that do, each area by hand: pi d^2 / 4 bars at 1000 / s a
// metre.
class TablasLosas : public UnidadTrabex {};

TEST_F(TablasLosas, UnaLosaDe25CmSobrePilaresTieneArmaduraEnLaTabla)
{
    const int idioma = Internacional.idioma;
    Internacional.idioma = 1;
    for (int norma = 1; norma <= 7; norma++) {
        dmater_libera();
        dmater_lee_datmater(norma, 1);
        const serie_diametros_t *s = &DatMater.serie[0];
        auto area = [s](uint8_t fi, uint16_t cada) {   // cm2/m
            if (cada == 0) return 0.0;
            const double d = s->diam[fi].diametro_mm / 10.0;
            return M_PI * d * d / 4.0 * 1000.0 / cada;
        };
        for (const BOOL cim : {FALSO, CIERTO})
            for (const char cara : {'I', 'S'}) {
                SCOPED_TRACE(std::to_string(norma) + cara + (cim ? " cimentacion" : ""));
                tabla_armado_t *t = tablosas_carga_primera_losas(norma, 0, s, cara, cim);
                ASSERT_NE(t, nullptr);
                const tab_ent_losas_t *base = nullptr;
                for (uint16_t i = 0; i < t->numEntradas && base == nullptr; i++)
                    if (t->lista.losas[i].cantoMin <= 0.25 + 1e-4 && 0.25 <= t->lista.losas[i].cantoMax + 1e-4)
                        base = &t->lista.losas[i];
                ASSERT_NE(base, nullptr);
                for (const double necesidad : {5.83, 6.93}) {
                    double menor = HUGE_VAL;
                    for (uint16_t i = 0; i < t->numEntradas; i++) {
                        const tab_ent_losas_t &e = t->lista.losas[i];
                        if (e.base.cada != base->base.cada || e.base.indDiam != base->base.indDiam) continue;
                        if (!(e.cantoMin <= 0.25 + 1e-4 && 0.25 <= e.cantoMax + 1e-4)) continue;
                        const double a = area(e.ref.indDiam, e.ref.cada);
                        if (a >= necesidad) menor = std::min(menor, a);
                    }
                    ASSERT_LT(menor, HUGE_VAL) << necesidad << " cm2/m";
                    lb_armado_t a{};
                    ASSERT_EQ(lb_elige_armado_losa(cara, t, base->base.indDiam, base->base.cada, 0.25, necesidad, FALSO,
                                                   norma, &a),
                              VS_BIEN)
                        << necesidad << ": " << vs_motivo();
                    double dada = 0;
                    for (int k = 0; k < 3 && a.cada[k] != 0; k++) dada += area((uint8_t)a.indfi[k], a.cada[k]);
                    EXPECT_GE(dada, necesidad);
                    EXPECT_NEAR(dada, menor, 1e-9) << necesidad << " cm2/m";
                }
                tab_libera(t);
            }
    }
    vs_limpia_rechazo();
    Internacional.idioma = idioma;
}


}   // namespace
