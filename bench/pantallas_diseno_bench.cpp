// The design of one shear-wall side at size: 30 floors of a side 6 m wide
// meshed 20 x 6 (147 nodes a floor), 40 solver hypotheses (30 static, 10
// modes) and 60 combinations, a quarter of them with modal coefficients
// (six force sets each).  The smoothed forces of a floor are kept for the
// whole design, so each floor is smoothed once however many candidates the
// walks try.  Aim: under 5 s optimised; the shell checks per second are
// reported.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "armado2d.h"
#include "armapan.h"
#include "armplong.h"
#include "armpnucl.h"
#include "banco_materiales_muros.h"
#include "banco_obra_pantallas.h"
#include "banco_unidad.h"
#include "datcalc.h"
#include "datmater.h"
#include "lpant.h"
#include "obcmbtab.h"
#include "obra.h"
#include "opccalc.h"
#include "tabrec.h"

namespace {

using reloj = std::chrono::steady_clock;

}   // namespace

int main()
{
    BancoUnidad unidad;
    BancoMaterialesMuros mat(4200., 1., false);
    const uint16_t PLANTAS = 30, NTX = 20, NTY = 6, ESTATICAS = 30, MODOS = 10, H = ESTATICAS + MODOS, COMBS = 60;

    BancoObraPantallas ob(mat, PLANTAS, ESTATICAS, MODOS);
    ob.opc.continuidad_area = 2;
    obra_t &o = ob.o;

    std::vector<double> coef((size_t)COMBS * H, 0.0);
    for (uint16_t c = 0; c < COMBS; c++) {
        coef[(size_t)c * H + c % ESTATICAS] = 1.35;
        coef[(size_t)c * H + (c + 7) % ESTATICAS] = 0.9;
        if (c % 4 == 0)
            for (uint16_t m = 0; m < MODOS; m++) coef[(size_t)c * H + ESTATICAS + m] = 0.3;
    }
    CoefsComb coefs{};
    coefs.numero = COMBS, coefs.numHipTotal = H, coefs.coef = coef.data();

    datosPant_t p{};
    p.x2 = 6.0;
    p.numTriang_x = NTX;
    p.numPlantas = PLANTAS;
    p.numHipotesis = H;
    std::vector<datos_planta_pant_t> dp(PLANTAS);
    std::vector<std::vector<double>> esf(PLANTAS);
    for (uint16_t i = 0; i < PLANTAS; i++) {
        dp[i].z1 = 3.0 * i, dp[i].z2 = 3.0 * (i + 1);
        dp[i].numTriang_y = NTY;
        dp[i].espesorIzq = dp[i].espesorDer = 0.15;
        dp[i].corteSuperior = 1;
        dp[i].armado = armado2d_Crea();
        esf[i].resize((size_t)(NTX + 1) * (NTY + 1) * 8 * H);
        for (uint16_t c = 0; c <= NTX; c++)
            for (uint16_t f = 0; f <= NTY; f++)
                for (uint16_t h = 0; h < H; h++) {
                    double *v = &esf[i][(((size_t)c * (NTY + 1) + f) * H + h) * 8];
                    const double x = c / (double)NTX, nivel = (PLANTAS - i) / (double)PLANTAS;
                    v[0] = 2.0 * std::sin(3 * x + h);
                    v[1] = -20.0 * nivel + 10.0 * (x - 0.5) * std::cos(h);
                    v[2] = 8.0 * nivel * std::sin(h + f);
                    v[3] = 0.2 * std::cos(x * 5 + h);
                    v[4] = 0.6 * nivel * std::sin(x * 7 + h);
                    v[5] = 0.1 * std::sin(h * x);
                    v[6] = 2.0 * nivel * std::cos(h + x);
                    v[7] = 1.0 * std::sin(h - x);
                }
        dp[i].esf = esf[i].data();
    }
    p.datosPlanta = dp.data();

    const uint64_t c0 = ARMP_comprobaciones_lamina();
    const uint32_t s0 = ARMP_plantas_suavizadas();
    const auto t0 = reloj::now();
    const BOOL hecho = ARMP_dimensiona_pantalla(&p, &o, &coefs);
    const auto t1 = reloj::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    const uint64_t comprobaciones = ARMP_comprobaciones_lamina() - c0;
    int errores = 0;
    for (uint16_t i = 0; i < PLANTAS; i++) errores += dp[i].armado->error != PANT_NO_ERROR;
    std::printf("pantalla: %u plantas, %u hipotesis, %u combinaciones en %.2f s (%s, %d plantas con error; "
                "%llu comprobaciones de lamina, %.0f por segundo; %u plantas suavizadas; objetivo < 5 s)\n",
                PLANTAS, H, COMBS, s, hecho ? "dimensionada" : "rechazada", errores,
                (unsigned long long)comprobaciones, comprobaciones / s, ARMP_plantas_suavizadas() - s0);
    for (uint16_t i = 0; i < PLANTAS; i++) armado2d_Libera(dp[i].armado);
    return 0;
}
