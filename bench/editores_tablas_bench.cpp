// The slab and wall table editors on large tables: for each of the flat-slab,
// waffle, one-way, drop-panel and wall editors, the job's table gets n lines
// (1,000 to 16,000; 5,000 for the aim) and the editor is opened (until its
// dialog is up and drawn), one cell is edited and the table validated, then
// the editor is left with Cancel.  Each step is its own benchmark, timed by
// hand within one run of the editor.  Aims: each step at 5,000 lines under
// 20 ms; growth from 1,000 to 16,000 lines no worse than n log n (over this
// range n log n fits an exponent of about 1.12).  Opening costs about the
// same at any size: the dialog's making and first drawing.
//
// The tables are as hard for the checks as each allows: the grouped tables
// have 20 groups whose lines share the group's ratio with depth ranges
// apart (every line is compared and none refused), the one-way lines are
// all different.  A drop-panel table cannot hold 5,000 lines of different
// ratios (a count is one byte): its lines take every ratio the table's
// diameters give, in no order, and the lines past those repeat the last one,
// so the check refuses the last different line with the first repeat, the
// latest first pair such a table can have; the box is answered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "banco_unidad.h"
#include "cajas_dialogo.h"
#include "convers.h"
#include "crecimiento.h"
#include "datmater.h"
#include "dgtabaco.h"
#include "dgtablo.h"
#include "dgtcomun.h"
#include "dgtpanta.h"
#include "dgtreti.h"
#include "dgtuni.h"
#include "obra.h"
#include "prueba_guion.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "tabgen.h"
#include "tabpant.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkspy.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int GRUPOS = 20;
const double SIN_LIMITE = 9.999;
obra_t s_obra{};

struct editor_t {
    const char *nombre;
    int16_t tipo;
    void (*llena)(tabla_armado_t *t, uint16_t n);
    int16_t (*abre)(void);
    void (*edita)(void);
    BOOL (*valida)(void);
};

tabla_armado_t **slot(int16_t tipo) { return dgtcomun_tabla_tipo(&s_obra.datosRes, tipo, USHRT_MAX); }

// The table's diameters, least and greatest area.
void extremos(const tabla_armado_t *t, int16_t tipo, uint8_t *menor, uint8_t *mayor)
{
    *menor = *mayor = (uint8_t)t->diametros.indDiam[0];
    for (uint16_t k = 0; k < t->diametros.numDiams; k++) {
        const uint8_t d = (uint8_t)t->diametros.indDiam[k];
        const double a = dgtcomun_area_diametro(&s_obra.datosRes, tipo, d, USHRT_MAX);
        if (a < dgtcomun_area_diametro(&s_obra.datosRes, tipo, *menor, USHRT_MAX)) *menor = d;
        if (a > dgtcomun_area_diametro(&s_obra.datosRes, tipo, *mayor, USHRT_MAX)) *mayor = d;
    }
}

template <class E>
E *lista_nueva(tabla_armado_t *t, uint16_t n)
{
    if (t->lista.v != nullptr) mem_free(t->lista.v);
    t->lista.v = mem_calloc(n, sizeof(E));
    t->numEntradas = n;
    return (E *)t->lista.v;
}

// Flat slabs and walls: group g's base every 100 (g + 1) mm, its lines of
// one second-face ratio with depths 20 mm apart.
void llena_losas(tabla_armado_t *t, uint16_t n, int16_t tipo)
{
    uint8_t d0, d1;
    extremos(t, tipo, &d0, &d1);
    tab_ent_losas_t *l = lista_nueva<tab_ent_losas_t>(t, n);
    for (uint16_t k = 0; k < n; k++) {
        const uint16_t g = (uint16_t)(k % GRUPOS), i = (uint16_t)(k / GRUPOS);
        const uint16_t cada = (uint16_t)(100 * (g + 1));
        l[k] = {{cada, d0}, {cada, d1}, i * 0.020, i * 0.020 + 0.010};
    }
}
void llena_planas(tabla_armado_t *t, uint16_t n) { llena_losas(t, n, TABLA_ARM_LOSAS_INF_NORMALES); }
void llena_pantallas(tabla_armado_t *t, uint16_t n) { llena_losas(t, n, TABLA_ARM_PANTALLAS_V); }

// Waffle slabs: group g's base g + 1 bars, lines of different reinforcement.
void llena_reticulares(tabla_armado_t *t, uint16_t n)
{
    uint8_t d0, d1;
    extremos(t, TABLA_ARM_RETI_INF, &d0, &d1);
    tab_ent_reti_t *l = lista_nueva<tab_ent_reti_t>(t, n);
    for (uint16_t k = 0; k < n; k++) {
        const uint16_t g = (uint16_t)(k % GRUPOS), i = (uint16_t)(k / GRUPOS);
        const uint8_t n2 = (uint8_t)(i / 250);
        l[k] = {{(uint8_t)(g + 1), d0}, {(uint8_t)(i % 250 + 1), d0}, {n2, n2 != 0 ? d1 : (uint8_t)0}, 0.0, SIN_LIMITE};
    }
}

// One-way slabs: every line's bars different.
void llena_unidireccionales(tabla_armado_t *t, uint16_t n)
{
    uint8_t d0, d1;
    extremos(t, TABLA_UNIDIRECCIONAL_SUP, &d0, &d1);
    tab_ent_reti_t *l = lista_nueva<tab_ent_reti_t>(t, n);
    for (uint16_t k = 0; k < n; k++)
        l[k] = {{(uint8_t)(k % 200 + 1), d0}, {(uint8_t)(k / 200 + 1), d1}, {0, 0}, 0.0, SIN_LIMITE};
}

// Drop panels: every ratio the diameters give (apart by more than the
// precision), shuffled, then the last one repeated.
void llena_abacos(tabla_armado_t *t, uint16_t n)
{
    struct cuantia_t {
        double c;
        tab_barras_t b;
    };
    std::vector<cuantia_t> todas;
    for (uint16_t k = 0; k < t->diametros.numDiams; k++) {
        const uint8_t d = (uint8_t)t->diametros.indDiam[k];
        for (int b = 1; b <= 255; b++)
            todas.push_back({b * dgtcomun_area_diametro(&s_obra.datosRes, TABLA_ARM_ABACOS_SUP, d, USHRT_MAX),
                             {(uint8_t)b, d}});
    }
    std::sort(todas.begin(), todas.end(), [](const cuantia_t &a, const cuantia_t &b) { return a.c < b.c; });
    std::vector<tab_barras_t> distintas;
    double ultima = -1.0;
    for (const cuantia_t &c : todas)
        if (prec_son_distintos(c.c, ultima)) {
            distintas.push_back(c.b);
            ultima = c.c;
        }
    std::vector<tab_barras_t> orden;
    for (size_t k = 0; k < distintas.size(); k++) orden.push_back(distintas[(k * 7919u) % distintas.size()]);
    tab_ent_abacos_t *l = lista_nueva<tab_ent_abacos_t>(t, n);
    for (uint16_t k = 0; k < n; k++) l[k] = {orden[std::min<size_t>(k, orden.size() - 1)], 0.0, SIN_LIMITE};
    static bool dicho = false;
    if (!dicho) std::printf("Drop panels: %zu different ratios; larger tables are refused at their first repeat\n", orden.size());
    dicho = true;
}

int16_t abre_planas(void) { return dgtablo_edita(&s_obra.datosRes, s_obra.normaHorm, TABLA_ARM_LOSAS_INF_NORMALES); }
int16_t abre_reticulares(void) { return dgtreti_edita(&s_obra.datosRes, s_obra.normaHorm, TABLA_ARM_RETI_INF); }
int16_t abre_unidireccionales(void) { return dgtuni_edita(&s_obra.datosRes, s_obra.normaHorm, TABLA_UNIDIRECCIONAL_SUP); }
int16_t abre_abacos(void) { return dgtabaco_edita(&s_obra.datosRes, s_obra.normaHorm, TABLA_ARM_ABACOS_SUP); }
int16_t abre_pantallas(void) { return dgtpanta_edita(&s_obra.datosRes.tablaPantV, s_obra.normaHorm, TABPANT_PANTALLAS); }

// One cell: the upper depth of the first line (of the group shown).
void edita_planas(void) { dgtablo_cambia_celda(8, 0, 4, "15"); }
void edita_reticulares(void) { dgtreti_cambia_celda(8, 0, 6, "15"); }
void edita_unidireccionales(void) { dgtuni_cambia_celda(0, 8, "15"); }
void edita_abacos(void) { dgtabaco_cambia_celda(0, 4, "50"); }
void edita_pantallas(void) { dgtpanta_cambia_celda(8, 0, 4, "15"); }

const editor_t EDITORES[] = {
    {"planas", TABLA_ARM_LOSAS_INF_NORMALES, llena_planas, abre_planas, edita_planas, dgtablo_valida},
    {"reticulares", TABLA_ARM_RETI_INF, llena_reticulares, abre_reticulares, edita_reticulares, dgtreti_valida},
    {"unidireccionales", TABLA_UNIDIRECCIONAL_SUP, llena_unidireccionales, abre_unidireccionales,
     edita_unidireccionales, dgtuni_valida},
    {"abacos", TABLA_ARM_ABACOS_SUP, llena_abacos, abre_abacos, edita_abacos, dgtabaco_valida},
    {"pantallas", TABLA_ARM_PANTALLAS_V, llena_pantallas, abre_pantallas, edita_pantallas, dgtpanta_valida},
};

struct pasos_t {
    double abrir, editar, validar;
    BOOL valida;
    bool cambiada;
};

// One run of the editor: opened, one cell edited, validated, cancelled.
// The step's timer is made due before the editor opens, so that it runs as
// soon as the dialog is up and drawn.
pasos_t corre(const editor_t &e)
{
    pasos_t p{};
    tabla_armado_t *antes = tab_copia(*slot(e.tipo));
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    plat_temporizador_pon(bucle_GetVentanaPrincipal(), GuionPrueba::ID, PLAT_TIEMPO_MINIMO);
    std::this_thread::sleep_for(std::chrono::milliseconds(PLAT_TIEMPO_MINIMO + 2));
    reloj::time_point t0 = reloj::now();
    guion.paso([&] {
        const reloj::time_point t1 = reloj::now();
        e.edita();
        const reloj::time_point t2 = reloj::now();
        p.valida = e.valida();
        const reloj::time_point t3 = reloj::now();
        p.abrir = ms(t0, t1);
        p.editar = ms(t1, t2);
        p.validar = ms(t2, t3);
        p.cambiada = !tab_iguales(*slot(e.tipo), antes);
        dlg_TerminaDlog(0);
    });
    e.abre();
    guion.quita();
    tab_libera(antes);
    return p;
}

// A box shown (the drop panels' refusal) is kept and ended at once, with no
// key left over for the editor.
int16_t caja_respondida(qdlog, qevt) { return 1; }
int16_t cierra_caja(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, caja_respondida);
    std::string texto;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (di_TextoDeItem(it) != nullptr) texto += di_TextoDeItem(it);
    cajas_mostradas.push_back(texto);
    dlg_TerminaDlog(1);
    return 1;
}

std::map<std::string, std::map<int64_t, double>> s_medianas;   // editor and step, lines: median ms
std::map<std::string, std::string> s_avisos;

const char *PASOS[] = {"abrir", "editar", "validar"};

void banco(benchmark::State &st, const editor_t *e, int paso)
{
    const uint16_t n = (uint16_t)st.range(0);
    e->llena(*slot(e->tipo), n);
    std::vector<double> tiempos;
    for (auto _ : st) {
        const pasos_t p = corre(*e);
        const double t = paso == 0 ? p.abrir : paso == 1 ? p.editar : p.validar;
        st.SetIterationTime(t / 1000);
        tiempos.push_back(t);
        if (!p.cambiada) s_avisos[e->nombre] = "the edit changed nothing";
        if (cajas_mostradas.size() > 1 || (cajas_mostradas.size() == 1 && e->tipo != TABLA_ARM_ABACOS_SUP))
            s_avisos[e->nombre] = "boxes shown: " + cajas_mostradas.front();
        cajas_mostradas.clear();
        if (!p.valida && e->tipo != TABLA_ARM_ABACOS_SUP) s_avisos[e->nombre] = "the table was refused";
    }
    st.SetComplexityN(n);
    std::sort(tiempos.begin(), tiempos.end());
    if (!tiempos.empty()) s_medianas[std::string(e->nombre) + " " + PASOS[paso]][n] = tiempos[tiempos.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    dmater_libera();
    prueba_registra_servicios_entpil();
    obra_crea(&s_obra, CIERTO, CIERTO);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    // the resource set in the user's language (the editors ask for the default one)
    if (res_AbreRecursos(DGTUNI_RECURSOS, 1) >= 0) res_CierraRecursos();
    cajas_abre();
    di_PonObservador(cierra_caja, nullptr);
    for (const editor_t &e : EDITORES)
        if (*slot(e.tipo) == nullptr) {
            std::printf("the job has no table of kind %d\n", e.tipo);
            return 1;
        }

    for (const editor_t &e : EDITORES)
        for (int paso = 0; paso < 3; paso++) {
            const std::string nombre = std::string("BM_") + e.nombre + "_" + PASOS[paso];
            benchmark::RegisterBenchmark(nombre.c_str(), banco, &e, paso)
                ->Arg(1000)
                ->Arg(2000)
                ->Arg(4000)
                ->Arg(5000)
                ->Arg(8000)
                ->Arg(16000)
                ->Iterations(9)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    const int r = crec_main(argc, argv, "time per step of the editor against the table's lines");

    int fallados = 0, medidos = 0;
    std::printf("\nAim: each step at 5,000 lines under 20 ms (the median of its runs)\n");
    for (const auto &[nombre, m] : s_medianas) {
        const auto c = m.find(5000);
        if (c == m.end()) continue;
        medidos++;
        fallados += c->second < 20 ? 0 : 1;
        std::printf("  %-28s %8.2f ms  %s\n", nombre.c_str(), c->second, c->second < 20 ? "met" : "MISSED");
    }
    std::printf("Aims: %d of %d met\n", medidos - fallados, medidos);
    for (const auto &[nombre, a] : s_avisos) std::printf("WARNING %s: %s\n", nombre.c_str(), a.c_str());

    cajas_cierra();
    pantalla_planta_cierra(&pantalla);
    obra_libera(&s_obra);
    dmater_libera();
    return r;
}
