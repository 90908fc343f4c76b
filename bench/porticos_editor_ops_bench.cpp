// porticos_editor_ops_bench.cpp - the frame editor's bar and stirrup-zone
// options at size: a frame of 30 spans of 5 m (0.30 x 0.60, columns 0.30
// wide on every node) with 20 bars a span (600 bars) and 5 stirrup zones a
// span (150 zones), drawn as the editor draws it, then 200 options run as
// the editor runs them once the user has picked: bars joined (two top bars
// of a span), bars divided at a typed distance, stirrup zones divided at a
// typed distance and neighbouring zones joined.  Every dialog the options
// open (the typed distances) is accepted as it stands, as a user pressing
// Enter.
// Aims, optimised: the whole run under 5 s; a stirrup edit under 50 ms; a
// bar join or division under 100 ms.  The counters give the slowest of each
// in milliseconds, the time of the 200 options and how many changed the
// frame (a join whose bars were already joined refuses).
// Measured here (optimised, idle machine): 1.8 s for the options, 195 of
// them changing the frame; the slowest bar option 29 ms, the slowest
// stirrup option 2.6 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "banco_dialogo.h"
#include "velknomb.h"
#include "banco_unidad.h"
#include "barra.h"
#include "bucledlg.h"
#include "datmater.h"
#include "dibport.h"
#include "dlgport.h"
#include "dxenlace.h"
#include "estribo.h"
#include "obra.h"
#include "opcomun.h"
#include "opdivarm.h"
#include "opdivest.h"
#include "opuniarm.h"
#include "opuniest.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "portico.h"
#include "prueba_portico.h"
#include "rectng.h"
#include "velkconf.h"
#include "velkstr.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigestr.h"
#include "vigopc.h"

namespace {

const uint16_t VANOS = 30;
const int BARRAS_VANO = 20;
const int ZONAS_VANO = 5;
const double LUZ = 5.0;
const char *const OBRA = "\\OBRAS\\BANCO\\BANCO.Q8E";

// Every dialog the options open is accepted at its first idle turn.
void acepta(struct dialogo_t *d, const plat_msg_t *, BOOL, BOOL)
{
    if (d != nullptr && d == dlg_GetDlogPtr()) dlg_TerminaDlog(1);
}

struct barra *barra_recta(int32_t tipo, uint16_t viga, double a, double b, double dz)
{
    struct punto ps[2] = {{viga, {a, 0.1, dz}, 0}, {viga, {b, 0.1, dz}, 0}};
    const struct punto *ptrs[2] = {&ps[0], &ps[1]};
    struct desplaz copias = {0, nullptr};
    return vig_crea_barra(tipo, 0, 1, &copias, 2, 0, 0, FALSO, FALSO, 1, a, b, 0., 0., 0, 2, ptrs, FALSO, FALSO,
                          FALSO);
}

// The frame: in each span ten bottom bars of 4.8 m to 3.9 m and ten top bars,
// five over each end of the span; five stirrup zones of 0.96 m at 0.15.
struct portico *crea_portico()
{
    struct portico *p = prueba_portico_crea(VANOS, LUZ, 3.0, "P");
    for (uint16_t v = 0; v <= VANOS; v++) prueba_portico_pilar(p, v, 0, 0.30, "P");
    if (p->barras == nullptr) p->barras = arr_CrearPunteros();
    for (uint16_t v = 0; v < VANOS; v++) {
        for (int k = 0; k < BARRAS_VANO / 2; k++) {
            const double d = 0.05 * k;
            arr_AnyadirPuntero(p->barras, barra_recta(BARRA_POS, v, 0.1 + d, LUZ - 0.1 - d, -0.55));
        }
        for (int k = 0; k < BARRAS_VANO / 2; k++) {
            const bool izq = k < BARRAS_VANO / 4;
            const double d = 0.05 * (k % (BARRAS_VANO / 4));
            arr_AnyadirPuntero(p->barras, izq ? barra_recta(BARRA_NEG, v, 0.1, 1.6 + d, -0.05)
                                              : barra_recta(BARRA_NEG, v, 3.4 - d, LUZ - 0.1, -0.05));
        }
        const double largo = (LUZ - 0.2) / ZONAS_VANO;
        for (int z = 0; z < ZONAS_VANO; z++) {
            const double a = 0.1 + z * largo, b = a + largo;
            prueba_portico_estribo(p, v, a, b);
            auto *s = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
            s->desplEstribosIguales.dl = 0.15;
            s->num_cercos = s->cant_cercos = 1;
            s->numEstribosIguales = (uint16_t)vig_num_estribos_intervalo(s, a, b);
        }
    }
    for (uint16_t v = 0; v < VANOS; v++) p->tramo[v].calculado = CIERTO;
    return p;
}

double ms_desde(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The bar object of the schedule whose frame bar is b, or NULL.
barra_dib_t *objeto(despiece_t *desp, const struct barra *b)
{
    for (uint32_t i = 0; i < desp_GetNumBarras(desp); i++)
        if (ba_GetBarraPort(desp_GetBarra(desp, i)) == b) return desp_GetBarra(desp, i);
    return nullptr;
}

// The first frame bar of kind tipo in span v that starts before xmax and
// ends after xmin (m along the span), skipping `salta`.
struct barra *busca(const struct portico *p, int32_t tipo, uint16_t v, double xmin, double xmax,
                    const struct barra *salta = nullptr)
{
    for (uint32_t k = 0; k < arr_GetNumElementos(p->barras); k++) {
        auto *b = (struct barra *)arr_GetPuntero(p->barras, k);
        if (b == salta || b->tipo != tipo) continue;
        double xo = 0, xe = 0;
        vig_x_barra(p, b, &xo, &xe);
        const double a = v * LUZ + xmin, c = v * LUZ + xmax;
        if (xo < c && xe > a && xo >= v * LUZ - 1e-6 && xe <= (v + 1) * LUZ + 1e-6) return b;
    }
    return nullptr;
}

void BM_DoscientasOpciones(benchmark::State &state)
{
    banco_unidad().copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    conf_lee_internacional(NULL);
    vplan_salida_t *pantalla = banco_abre_pantalla();
    dmater_libera();
    dmater_lee_datmater(1, 1);
    std::error_code ec;
    std::filesystem::create_directories(banco_unidad().en("OBRAS/BANCO"), ec);
    obra_t obra{};
    obra_crea(&obra, CIERTO, CIERTO);
    if (obra.nombre != nullptr) cad_libera(obra.nombre);
    obra.nombre = cad_duplica(OBRA);
    obra.normaHorm = 1;
    struct opciones oc = {};
    oc.DiamMaxVib = 0.05;
    oc.sepHorMin = oc.sepVerMin = 0.02;
    oc.recLat = oc.recSup = oc.recInf = 0.03;
    oc.recLat_cim = oc.recSup_cim = oc.recInf_cim = 0.05;
    oc.LongMaxBarras = 12;
    opc_portico_t opc = {};
    dlgp_opciones_editor(&opc);
    opcom_arbol_t arbol = {};
    arbol.portico = dlgp_portico;
    arbol.estribos = dibp_estribos;
    opcom_registra_arbol(&arbol);
    ses_ganchos_t h = {};
    h.SesionDialogo = acepta;
    ses_PonGanchos(&h);

    double peor_barra = 0, peor_estribo = 0, total = 0;
    int hechas = 0;
    for (auto _ : state) {
        struct portico *p = crea_portico();
        dib_portico_t *dib = dibp_crea(&obra, p, &opc, 1, 1, nullptr);
        if (dib == nullptr) {
            state.SkipWithError("the frame was not drawn");
            vig_libera_portico(p);
            break;
        }
        dlg_portico_t dlgp = {};
        dlgp.obra = &obra;
        dlgp.vig_port = p;
        dlgp.opc_calc = &oc;
        dlgp.opciones_dibujo = &opc;
        dlgp.portico = dib;
        dlgp.accion = acc_VACIA;
        hechas = 0;
        total = 0;
        for (int i = 0; i < 200; i++) {
            const uint16_t v = (uint16_t)((i * 7) % VANOS);
            const auto t0 = std::chrono::steady_clock::now();
            bool barra = true;
            BOOL r = FALSO;
            switch (i % 4) {
            case 0: {   // the two top bars of a span's left end joined
                armado_portico_t *arm = dibp_armado(dib);
                despiece_t *desp = arm_GetDespiece(arm, arm_PosicionBarra(BARRA_NEG, FALSO));
                struct barra *b1 = busca(p, BARRA_NEG, v, 0.0, 0.5);
                struct barra *b2 = busca(p, BARRA_NEG, v, 4.5, 5.0, b1);
                opcoma_datos_t d = {dib, arm, desp, objeto(desp, b2), objeto(desp, b1), &dlgp};
                if (d.barra != nullptr && d.barra_ant != nullptr) r = opunia_UneBarras(&d, nullptr);
                break;
            }
            case 1: {   // a bottom bar divided at its middle, the distance accepted
                armado_portico_t *arm = dibp_armado(dib);
                despiece_t *desp = arm_GetDespiece(arm, arm_PosicionBarra(BARRA_POS, FALSO));
                struct barra *b = busca(p, BARRA_POS, v, 2.4, 2.6);
                barra_dib_t *ba = b != nullptr ? objeto(desp, b) : nullptr;
                if (ba == nullptr) break;
                opdiva_datos_t d = {};
                d.comun = {dib, arm, desp, ba, nullptr, &dlgp};
                d.limites_campo = rec_Copia(ba_GetLimites(ba, 0));
                double xo, yo, xe, ye;
                rec_GetLimites(d.limites_campo, &xo, &yo, &xe, &ye);
                r = opdiva_DivideBarra(&dlgp, &d, (xo + xe) / 2, nullptr);
                if (d.limites_campo != nullptr) rec_Libera(d.limites_campo);
                break;
            }
            case 2: {   // a stirrup zone of the span divided near its middle
                barra = false;
                estribos_t *e = dibp_estribos(dib);
                for (uint32_t k = 0; k < est_GetNumEstribos(e); k++) {
                    barraest_t *be = est_GetEstribo(e, k);
                    const double xo = be_GetXZona(be, BE_X_INICIO), xe = be_GetXZona(be, BE_X_FIN);
                    if (xo < v * LUZ + 2.0 || xe > (v + 1) * LUZ) continue;
                    opcome_datos_t d = {dib, e, be, nullptr, &dlgp};
                    r = opdive_DivideIntervalo(&dlgp, &d, (xo + xe) / 2, nullptr);
                    break;
                }
                break;
            }
            default: {   // the first two zones of the span joined
                barra = false;
                estribos_t *e = dibp_estribos(dib);
                for (uint32_t k = 0; k + 1 < est_GetNumEstribos(e); k++) {
                    barraest_t *a = est_GetEstribo(e, k), *b = est_GetEstribo(e, k + 1);
                    const double xa = be_GetXZona(a, BE_X_INICIO), xb = be_GetXZona(b, BE_X_FIN);
                    if (xa < v * LUZ || xb > (v + 1) * LUZ) continue;
                    if (!opunie_SonUnibles(e, b, a)) continue;
                    opcome_datos_t d = {dib, e, b, a, &dlgp};
                    r = opunie_UneIntervalos(&dlgp, &d, nullptr);
                    break;
                }
                break;
            }
            }
            const double ms = ms_desde(t0);
            total += ms;
            if (barra)
                peor_barra = std::max(peor_barra, ms);
            else
                peor_estribo = std::max(peor_estribo, ms);
            if (r) hechas++;
        }
        dibp_libera(dib);
        vig_libera_portico(p);
    }
    state.counters["barra_max_ms"] = peor_barra;
    state.counters["estribo_max_ms"] = peor_estribo;
    state.counters["hechas"] = hechas;
    state.counters["opciones_ms"] = total;
    ses_PonGanchos(nullptr);
    opcom_registra_arbol(nullptr);
    if (pantalla != nullptr) vplan_cierra_salida(pantalla);
    port_libera_opciones(&opc);
    cad_libera(obra.nombre);
    obra.nombre = nullptr;
    obra_libera(&obra);
    dmater_libera();
}
BENCHMARK(BM_DoscientasOpciones)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
