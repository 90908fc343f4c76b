// The shear-wall dialogs at size, on a screen of the benchmark's own:
//   - the reinforcement dialog of a side of 50 floors (6 m wide, meshed
//     20 x 6, 20 hypotheses, 20 combinations): its opening, which computes
//     the compliance of every floor, and one thickness typed in its top
//     row, which raises the floors below and checks them again.  Aim:
//     under 3 s together.
//   - the type editor on a type of 200 points and 300 segments (a grid of
//     straight segments): one segment drawn across the grid, with its
//     splits and the removal of duplicates (its thickness dialog accepted
//     as it opens; the time counts from its close, since without input
//     it waits for the engine's idle tick first), aim under 50 ms; the
//     plan view drawn again, aim under 20 ms.
// Prints the times; the dialogs are cancelled, nothing is written.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "armado2d.h"
#include "banco_dialogo.h"
#include "banco_materiales_muros.h"
#include "banco_obra_pantallas.h"
#include "bucledlg.h"
#include "cotas.h"
#include "cotpant.h"
#include "cpant.h"
#include "datcalc.h"
#include "datmater.h"
#include "dgarmpan.h"
#include "dimpanta.h"
#include "../columnentry/murosdlg/entpant.h"   // (environment/ has a header of that name)
#include "geoobra.h"
#include "lpant.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obragrup.h"
#include "opccalc.h"
#include "prueba_grupos_obra.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

reloj::time_point s_inicio;
double s_apertura = 0, s_cambio = 0, s_tramo = 0, s_redibujo = 0, s_espera = 0;
uint16_t s_tramos = 0, s_puntos = 0;

/* ---------------------------------------------------------------- the reinforcement dialog */

int16_t armado(qdlog d, qevt)
{
    static bool hecho = false;
    if (hecho) return 1;
    hecho = true;
    const auto t0 = reloj::now();
    s_apertura = ms(s_inicio, t0);
    qitem it = dlg_GetItem(d, DGARMPAN_PRIMER_ITEM);   // row 0: the top floor's left thickness
    dlg_SetTextoItem(d, it, "0.3");
    it->func(d, it, NULL);
    s_cambio = ms(t0, reloj::now());
    dlg_TerminaDlog(0);
    return 1;
}

void reinforcement(void)
{
    BancoMaterialesMuros mat(4200., 1., false);
    const uint16_t PLANTAS = 50, NTX = 20, NTY = 6, H = 20;
    BancoObraPantallas ob(mat, PLANTAS, H, 0);
    obra_t &o = ob.o;
    tabla_armado_t &V = ob.V, &Ht = ob.Ht;
    std::vector<double> coef((size_t)H * H, 0.0);
    for (uint16_t c = 0; c < H; c++) coef[(size_t)c * H + c] = 1.35;
    CoefsComb coefs{};
    coefs.numero = H, coefs.numHipTotal = H, coefs.coef = coef.data();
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
        dp[i].espesorIzq = dp[i].espesorDer = 0.1;
        dp[i].corteSuperior = 1;
        dp[i].armado = armado2d_Crea();
        armado2d_DeTablas(0, FALSO, 0, FALSO, &V, &Ht, dp[i].armado);
        esf[i].resize((size_t)(NTX + 1) * (NTY + 1) * 8 * H);
        for (size_t k = 0; k < esf[i].size(); k++) esf[i][k] = 0.5 * std::sin(0.001 * (double)k + i);
        dp[i].esf = esf[i].data();
    }
    p.datosPlanta = dp.data();
    dgarmpan_pon_observador(armado);
    s_inicio = reloj::now();
    dgarmpan_edita_lado(nullptr, &o, 0, 0, &p, &coefs, nullptr);
    dgarmpan_pon_observador(nullptr);
    for (uint16_t i = 0; i < PLANTAS; i++) armado2d_Libera(dp[i].armado);
    std::printf("armado de pantalla, %u plantas: apertura %.0f ms, un espesor %.0f ms, juntos %.2f s (objetivo < 3 s)\n",
                PLANTAS, s_apertura, s_cambio, (s_apertura + s_cambio) / 1000.0);
}

/* ---------------------------------------------------------------- the type editor */

reloj::time_point s_dialogo;   // when the thickness dialog took its first event

int16_t acepta(qdlog, qevt)
{
    s_dialogo = reloj::now();
    dlg_TerminaDlog(1);
    return 1;
}

int16_t editor(qdlog d, qevt)
{
    static bool hecho = false;
    if (hecho) return 1;
    hecho = true;
    qitem b = dlg_GetItem(d, ENTPANT_TRAMO);
    b->func(d, b, NULL);
    entpant_evento_vista(ENTPANT_EVENTO, ENTPANT_SELECCION, -0.5, 0.25);
    const auto t0 = reloj::now();
    entpant_evento_vista(ENTPANT_EVENTO, ENTPANT_SELECCION, 19.5, 4.75);   // across the grid
    const auto t1 = reloj::now();
    dlg_RedibujaItem(d, dlg_GetItem(d, 2));
    const auto t2 = reloj::now();
    // the segment's own work: from the thickness dialog's close to the
    // segment in place with its splits (the dialog waits for its first
    // event, the engine's idle tick when nothing is typed, before that)
    s_tramo = ms(s_dialogo, t1);
    s_espera = ms(t0, s_dialogo);
    s_redibujo = ms(t1, t2);
    s_tramos = entpant_geo_en_edicion()->SegBase.numero;
    s_puntos = entpant_geo_en_edicion()->PunBase.numero;
    dlg_TerminaDlog(0);
    return 1;
}

void type_editor(void)
{
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    obra_t o{};
    obra_crea(&o, CIERTO, FALSO);
    prueba_grupo_de_plantas(&o, 1);
    // 200 points on a grid of 20 x 10 at 1 m by 0.5 m; 300 segments along
    // its rows (190) and part of its columns (110).
    geo_t *g = cotpant_crea_cotas(TG_PANTALLA, &cpant_ganchos_pantalla, &cpant_ganchos_anchos, &o);
    pantalla_t *pt = geo_pantalla(g);
    cad_libera(pt->nombre);
    pt->nombre = cad_duplica("REJILLA");
    const cota_ref_t nulo = cota_punto_nulo();
    for (uint16_t f = 0; f < 10; f++)
        for (uint16_t c = 0; c < 20; c++) cota_anyade_coord(&nulo, c, &nulo, 0.5 * f, NULL, NULL, &g->PunBase, 0);
    auto punto = [](uint16_t f, uint16_t c) { return cota_ref((uint16_t)(f * 20 + c), CIERTO); };
    for (uint16_t f = 0; f < 10; f++)
        for (uint16_t c = 0; c + 1 < 20; c++)
            cota_anyade_seg(punto(f, c), punto(f, (uint16_t)(c + 1)), cpant_crea_anchos(pt->numPlantas, 100, 100),
                            CIERTO, NULL, &g->SegBase);
    for (uint16_t c = 0; c < 20 && g->SegBase.numero < 300; c++)
        for (uint16_t f = 0; f + 1 < 10 && g->SegBase.numero < 300; f++)
            cota_anyade_seg(punto(f, c), punto((uint16_t)(f + 1), c), cpant_crea_anchos(pt->numPlantas, 100, 100),
                            CIERTO, NULL, &g->SegBase);
    const uint16_t tramos = g->SegBase.numero, puntos = g->PunBase.numero;
    geo_pon_tipo(o.pantallas, 0, g, &o);
    cotpant_libera_cotas(g);
    mem_free(g);
    dimpanta_pon_observador(acepta);
    entpant_pon_observador(editor);
    entpant_edita_tipos(&o, 0);
    entpant_pon_observador(nullptr);
    dimpanta_pon_observador(nullptr);
    obra_libera(&o);
    std::printf("editor de tipos, %u puntos y %u tramos: un tramo con sus cortes %.1f ms (objetivo < 50 ms, "
                "quedan %u tramos y %u puntos; antes, el dialogo de espesores abierto %.0f ms); la planta de nuevo "
                "%.1f ms (objetivo < 20 ms)\n",
                puntos, tramos, s_tramo, s_tramos, s_puntos, s_espera, s_redibujo);
}

}   // namespace

int main()
{
    banco_unidad();   // the benchmark's drive, with the build's resources of the mode and settings
#ifdef VELK_UNIDAD_BUILD_DIR
    for (const char *c : {"Q8W", "CONFIG"}) {
        std::error_code ec;
        std::filesystem::create_directories(banco_unidad().en(std::string("usr/VELK/") + c), ec);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_BUILD_DIR) / "C" / "usr" / "VELK" / c,
                              banco_unidad().en(std::string("usr/VELK/") + c),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
    }
#endif
    vplan_salida_t *s = banco_abre_pantalla();
    type_editor();     // on the drive's materials, before the walls' own stand in for them
    dmater_libera();
    reinforcement();
    vplan_cierra_salida(s);
    return 0;
}
